// VLNEXP_API marks a class or function that the host runtime exports.
#pragma once
#if defined(_WIN32)
#if defined(VLNEXP_BUILDING)
#define VLNEXP_API __declspec(dllexport)
#else
#define VLNEXP_API __declspec(dllimport)
#endif
#else
#define VLNEXP_API __attribute__((visibility("default")))
#endif
