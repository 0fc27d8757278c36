// Data that a type's statements cannot use: a name outside the list it must
// lie in, an element that an array of another instance lacks. A statement
// that meets such data skips it and notes it; when the run ends, one
// diagnostic says how much was skipped and what the first was.
//
//   SkippedData skipped(*this, "entries of the chemistry");
//   if (!Element(CTYPE, c)) skipped.Note("REAC(%d) names %s, which is no component", i, Shown(c).text);
#pragma once
#include "frame/host_services.h"
#include "kz_varparam.h"
#include "types/elements.h"

class SkippedData {
 public:
  // `what` names what is skipped, in the plural; with `report` false the
  // notes are taken but not reported.
  SkippedData(const KZ_Type& owner, const char* what, bool report = true)
      : owner_(owner), what_(what), report_(report) {}
  SkippedData(const SkippedData&) = delete;
  SkippedData& operator=(const SkippedData&) = delete;
  ~SkippedData();
  void Note(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int Count() const { return count_; }
  // The notes taken are not reported: what they skipped is refused as a
  // whole elsewhere.
  void Withhold() { report_ = false; }

 private:
  const KZ_Type& owner_;
  const char* what_;
  bool report_;
  int count_ = 0;
  char first_[kMessageLength / 2] = "";
};
