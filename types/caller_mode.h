// The mode a calling type builds each procedure declaration with, in both
// equation passes: 100 for the flash procedures, 25, 20, 10 or 5 for some
// local-parameter procedures, 0 for every other declaration.
//   KZ_CALLER_MODE(PFLASH, 100)
// stands in the declarations' table of modes (procedures/caller_modes.h),
// which the declarations' header includes once the classes exist.
#pragma once

template <class D>
struct CallerMode {
  static constexpr int value = 0;
};

#define KZ_CALLER_MODE(NAME, MODE)     \
  template <>                          \
  struct CallerMode<KZProc_##NAME> {   \
    static constexpr int value = MODE; \
  };
