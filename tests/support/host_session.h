// Drives the built library as the host does: types are created through their
// exported factories, found by name in the loaded library.
#pragma once
#include <string>
#include <vector>

#include "frame/create.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"

// The exported factory of a type, or null when the library has none.
KZ_ModelType* CreateByFactory(const std::string& type);

// A new complete instance of a type, held by the flowsheet under `name`.
template <class T>
T* AddInstance(Flowsheet& sheet, const char* name = "B1") {
  T* instance = CreateForHost<T>(true);
  instance->AddRef();
  sheet.Add(name, instance);
  return instance;
}

// Journal entries of one kind whose object lies in `root`'s tree; those of
// objects destroyed since lie nowhere.
std::vector<JournalEntry> EntriesIn(const KZ_Containable* root, JournalEntry::Kind kind);

// The transcript lines of the host driver run on the built library, and its
// exit status (-1 when a signal ended it).
std::vector<std::string> RunDriver(const std::string& arguments, int* exitCode = nullptr);

// One line per procedure call of the model's expression pass, in order:
// "name mode M id I flag F: inputs -> outputs" (host::RenderCallArguments).
std::vector<std::string> CallLines(KZ_ModelType& model);

// A line as a plain form gives it: every holder prefix "PARENT." taken out,
// and a call line's identifier (" id N") taken out into `ids`.
std::string Unbound(std::string line, std::vector<int>& ids);

// The lines of the driver's transcript section ("Members:", "Assignments:", "Equations:").
std::vector<std::string> Section(const std::vector<std::string>& transcript, const std::string& heading);
