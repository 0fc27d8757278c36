// A polymer stream made by its factory with the component-list options its
// attribute equations read ("Polymer", "Catalyst", "Segments", "SITES",
// "POLY-ATT", "CATA-ATT"), and what tests read of one of its blocks.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/model_session.h"

// Component-list options: name, items "A,B".
using PolymerOptions = std::vector<std::pair<std::string, std::string>>;

struct PolymerSession : FactorySession {
  explicit PolymerSession(const PolymerOptions& options, const std::vector<std::string>& components = {"W", "P"})
      : FactorySession("POLYMERSTREAM", components, options) {}

  using FactorySession::SetUp;
  // Sets up with the settings of both lists, `common` first.
  bool SetUp(const Settings& common, const Settings& more);
  // Sets up, writing what the set-up reported to `reported` instead of stderr.
  bool SetUp(const Settings& settings, std::string& reported);

  // The equations of block k, each "name: tokens" (a procedure equation's
  // tokens as CALL), in the order the host received them; or only those of
  // the statements `first` to `last`.
  std::vector<std::string> Block(int k) const;
  std::vector<std::string> Block(int k, int first, int last) const;
  // The name of each equation of block k, or of its statements `first` to `last`.
  std::vector<std::string> Names(int k) const;
  std::vector<std::string> Names(int k, int first, int last) const;
  // The statements of block k (or of its statements `first` to `last`) in
  // order, each once for a run of its equations (a loop's or a call's).
  std::vector<std::string> Runs(int k) const;
  std::vector<std::string> Runs(int k, int first, int last) const;
  // What the counting and the expression pass disagree on; empty when they agree.
  std::string Disagreement() const;
};

// Every polymer attribute the equations name, without and with sites, and
// every catalyst attribute.
extern const char* const kCompositeAttributes;
extern const char* const kSiteAttributes;
extern const char* const kCatalystAttributes;
