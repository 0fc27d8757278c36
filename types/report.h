// Reports about an instance's input that its statements or equations pass
// over: one diagnostic, naming the instance by its member path (an instance
// at the root of its tree by its type). The assigner and the counting pass
// report; the expression pass, which walks the same statements again, does
// not (types/assigner.h, types/walkers.h):
//   r.Report("IRXNCFGMODEL has no element %d", icfg);
#pragma once
#include <cstdarg>

class KZ_Containable;
class KZ_Type;

// `subject` is the member whose value the report is about, or null.
void ReportAbout(const KZ_Type& instance, const KZ_Containable* subject, const char* format, va_list args);
// The same for a value that the statements cannot use: the host counts it as
// a value of the user's refused when the user gave the subject its value
// (without a subject, always), and as a note otherwise.
void RefuseAbout(const KZ_Type& instance, const KZ_Containable* subject, const char* format, va_list args);
// The two, given the format's arguments, about no member in particular.
void ReportFormatted(const KZ_Type& instance, const char* format, ...) __attribute__((format(printf, 2, 3)));
void RefuseFormatted(const KZ_Type& instance, const char* format, ...) __attribute__((format(printf, 2, 3)));
