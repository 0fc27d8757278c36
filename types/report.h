// Reports about an instance's input that its statements or equations pass
// over: one diagnostic, naming the instance by its member path (an instance
// at the root of its tree by its type). The assigner and the counting pass
// report; the expression pass, which walks the same statements again, does
// not (types/assigner.h, types/walkers.h):
//   r.Report("IRXNCFGMODEL has no element %d", icfg);
#pragma once
#include <cstdarg>

class KZ_Type;

void ReportAbout(const KZ_Type& instance, const char* format, va_list args);
// The same for a value the user gave that the statements cannot use: the
// host counts it as a user value refused.
void RefuseAbout(const KZ_Type& instance, const char* format, va_list args);
// The two, given the format's arguments.
void ReportFormatted(const KZ_Type& instance, const char* format, ...) __attribute__((format(printf, 2, 3)));
void RefuseFormatted(const KZ_Type& instance, const char* format, ...) __attribute__((format(printf, 2, 3)));
