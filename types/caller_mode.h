// The mode a calling type builds each procedure declaration with, in both
// equation passes: 100 for the flash procedures, 25, 20, 10 or 5 for some
// local-parameter procedures, 0 for every other declaration. A declaration's
// row gives its mode as its last column, CALLER_MODE(100)
// (procedures/declarations.def), which specialises CallerMode for its class
// right after the class through KZ_CALLER_MODE.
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
