// The host's flowsheet: it owns the instances, takes the user's input and
// drives every instance through the set-up sequence.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
#include "vlnexp_api.h"

#include "kz_counted_keys.h"
#include "kz_model.h"
#include "kz_tokens.h"

class KZ_GlobalStructureRefBase;
class UserSources;

class VLNEXP_API Flowsheet {
 public:
  Flowsheet();
  Flowsheet(const Flowsheet&) = delete;
  Flowsheet& operator=(const Flowsheet&) = delete;
  // Releases every instance the flowsheet holds, then its globals and global
  // structures, and forgets the columns it gave their variables.
  ~Flowsheet();

  // Takes over the reference a factory returned; null is refused.
  KZ_ModelType* Add(const char* name, KZ_ModelType* instance);
  KZ_ModelType* Find(const char* name) const;
  // Defines a global structure under a name, taking over the reference a
  // factory returned; null is refused.
  KZ_ModelType* AddStructure(const char* name, KZ_ModelType* structure);

  // Links the references of the instance and of everything it holds:
  // externals by name (the instance's own, as it stands alone, to the
  // objects of the holder PARENT), globals (created with their defaults when
  // the flowsheet has none yet), empty replaceable members with their
  // defaults. Returns how many stay unlinked (1 when memory ran out).
  int Link(KZ_ModelType* instance);

  // Where the host's own containers run out of memory, each entry point
  // reports it (host::OutOfMemory) and fails, and the process goes on.

  // The user's input. Each returns false, with a diagnostic, on bad input,
  // and then changes nothing.
  // `path` is a member path relative to the instance: "IN_WS.CONNECTED",
  // "W.SPEC", "Z(WATER)"; no part of it may be empty. A global reference on
  // the way ("NINTERVALSNC"), or a first name that is no member, stands for
  // the flowsheet's global of that name once Link has made it; "PARENT.T"
  // names an object of the holder of a standalone instance's externals. It names a
  // variable, parameter, set or attribute, never a port, sub-model, array or
  // the instance, nor a text's valid list (VALID), which its type gives it.
  // Values are read by the member's kind: a real is finite; an
  // integer whole and within an int; a specification 1, 2, 4 or 8; a text one
  // of the member's valid values where it has any (checked again once the
  // set-up has assigned the valid lists); a global-structure reference's
  // text empty or the name of a structure of its type that the flowsheet
  // defines by then; a set a list split at commas. Two paths name the same
  // member when their keys are equal (PathKey).
  // A path through an array element that does not exist yet ("STOIC(2, S)"
  // before SetDims has bound STOIC) is kept: SetUp gives the value once
  // SetDims or the assignments have made the element, before the next
  // instance's assignments run (a sub-model's member before the sub-model's
  // own), or after the last. Where the element never comes, or refuses the
  // value, SetUp reports it as a user value refused and goes on. A later
  // value for the same path replaces it.
  bool SetValue(KZ_ModelType* instance, const std::string& path, const std::string& value);
  // Fills the replaceable member at `path` with a new object of the library
  // type named, or its array with an array of that type
  // (HostLinks::FillVirtualWith); false, with a diagnostic, when the path
  // names no replaceable member or the type does not fit it. SetUp links
  // what it put in.
  bool FillSlot(KZ_ModelType* instance, const std::string& path, const std::string& type);
  // Gives the component list of the instance and of everything it holds; a
  // name may be neither empty, nor hold the set-literal quote '"' or a hidden
  // character (kz_user_text.h), nor have a blank at either end, and the
  // list names each component once, case ignored.
  bool SetComponents(KZ_ModelType* instance, const std::vector<std::string>& names);
  // Defines a component list of the flowsheet under a name, replacing one of
  // that name: a component-list member assigned the name as a text takes it.
  // The name and the components follow the rules of SetComponents.
  bool DefineComponentList(const std::string& name, const std::vector<std::string>& components);
  // Gives a component-list option of the instance and of everything it
  // holds. Its name follows the rules of a component's; once the options
  // the library's types read are known (ReadOptions), it is one of them,
  // else it is refused with the nearest. False also when no memory could be
  // had for the option.
  bool SetComponentOption(KZ_ModelType* instance, const std::string& option, const YWValue& value);
  // The names of the component-list options that the library's types read,
  // ended by a null, as the library exports them (option_names.h).
  void ReadOptions(const char* const* names);
  // The items of a list "A,B,C" ("" is no item); false, reported as `what`,
  // when an item is no name: empty, holding '"' or a hidden character
  // (kz_user_text.h), or with a blank at either end.
  static bool ListItems(const std::string& value, const char* what, std::vector<std::string>& items);
  // The form a member path is compared in: its names and index texts, each
  // without the blanks around it, case ignored, as the host finds members
  // and elements; two paths name the same member or element when their keys
  // are equal ("IN_F.Z( a )" and "in_f.z(A)"). A text that is no path is its
  // own key, case ignored.
  static std::string PathKey(const std::string& path);

  // Sets up the flowsheet's global structures, in the order of their names,
  // then the instance: Link, then SetDims, ExecuteAssignments, SetUpEquations
  // and JacPattern on each tree, owners first, so that an instance reads
  // structures whose assignments have run (under the options of
  // kz_host_options.h: with trees-first every tree's SetDims and assignments
  // come before any tree's SetUpEquations; with instance-first the
  // instance's tree comes before the structures'). Each instance's context
  // is its depth in its containment tree. When the instance stands alone, the
  // models that the holder PARENT made for its externals (kz_refs.h) take
  // its component list and are dimensioned and assigned in its rounds,
  // before it; they state no equations. SetDims and the assignments run again
  // while a round changes what they rest on, until one changes nothing
  // (kRoundsAtMost rounds at most): a global-structure reference in the tree
  // took another name, an internal index set gained elements in its second
  // pass, which its owner's statements in the first pass did not reach, or
  // an element made during the round's runs took a value of the user's for
  // the first time in the set-up, after the run that made it or, for a
  // member the element holds, as it was made (a run before may have looked
  // for it), or a statement gave for the first time in the set-up a set the
  // user left empty (until a statement gives it, the host shows such a set
  // as it shows one never given: a run may have read it so). A round none of
  // these asks for is not run.
  // A value the library refuses it replaces itself, and builds on the value
  // the member had before: the set-up takes nothing back.
  // Returns false, with a diagnostic, when a reference stays unlinked
  // (that tree is not set up then), the rounds do not settle (one line), a
  // text the assignments gave, from no value of the user's, is not in its
  // valid list once they have run (an empty list a member was given holds
  // none), a pass reports a failure, a cursor runs past its storage, or the
  // host ran out of memory on the way.
  bool SetUp(KZ_ModelType* instance);
  // The rounds of SetDims and assignments a tree's set-up runs at most.
  static constexpr int kRoundsAtMost = 8;
  // Whether the last SetUp reported a value the user gave once the
  // assignments had run: a text outside its valid list, or one that gave an
  // assigned text outside its own; a value kept for an element that refuses
  // it or never comes; or a value a type or the set-up cannot use
  // (host::RefuseUserValue: a value for an element of PARENT's arrays that
  // nothing reads, an input a type refuses). The set-up goes on: a refusal
  // alone does not make it fail.
  bool UserValueRefused() const { return userValueRefused_; }
  // Where in the journal the instance's last round of assignments in the
  // last SetUp began.
  size_t AssignmentsStart() const { return assignmentsStart_; }
  // Where in that round the models PARENT made ran their own assignments:
  // journal ranges, each from its first entry to past its last.
  const std::vector<std::pair<size_t, size_t>>& HeldAssignments() const { return heldAssignments_; }
  // How many models the rounds of the last SetUp listed to drive, a model
  // listed again counted again: a round lists its tree where it begins and
  // ends, and what a model's assignments change once more, so that the count
  // grows as the tree does.
  size_t ModelsListed() const { return modelsListed_; }
  // How many rounds of SetDims and assignments the last SetUp ran, over all
  // its trees.
  size_t RoundsRun() const { return roundsRun_; }
  // How many kept values the last SetUp read, counted where they are held,
  // whatever walk read them: each once in every walk over all of them (the
  // first of each round, the last of each tree, the drop of those forgotten
  // that follows it, and the finding again of those left after a drop), and
  // once more each time an element it is kept for is made (taken at once by
  // a member the element holds, by the element itself before the next model
  // is driven or the round ends); none once per element made or per model
  // driven.
  size_t KeptValuesVisited() const { return kept_.Visited(); }
  // How many keys the last SetUp read in the maps that find the kept values
  // (by instance, and by path within one), counted in the maps, whatever
  // walk read them: a look-up reads one, and a walk one more at each step.
  // An element made of an array that values are kept for elements of looks
  // up each of its owners up to the root, and in one that values are kept
  // for its own key and the first key at or after it, stepping once past
  // each key under it; each value left after a drop adds its keys again.
  // None is read once per key kept for each element made.
  size_t KeptKeysRead() const { return keysRead_; }

  // The instance and every model-type object it holds, owners first.
  static std::vector<KZ_ModelType*> Tree(KZ_ModelType* root);
  // Whether the object is live and lies in root's tree: its owners tell,
  // not a walk of the tree, so that it is cheap to ask often (at each step
  // of a round, of each entry of the journal).
  static bool InTree(const KZ_Containable* object, const KZ_Containable* root);
  // The group number read before the instance's equations were set up.
  int FirstBlock(const KZ_ModelType* instance) const;
  // What SetUpEquations returned for the instance.
  int EquationCount(const KZ_ModelType* instance) const;

 private:
  struct Entry {
    std::string name;
    KZ_ModelType* instance;
  };
  struct Pattern {
    int firstBlock = 0;
    int equations = 0;
    int nonZeros = 0;  // declared by the counting pass
  };
  // A value for an array element that did not exist when it was given; the
  // element that took it, once one has, known by its address and serial.
  struct Kept {
    KZ_ModelType* instance;
    std::string path, value;
    const KZ_Containable* givenTo = nullptr;
    std::uint32_t serial = 0;
    // Whether the element that took the value still stands.
    bool Given() const { return givenTo && KZ_Containable::IsLive(givenTo) && givenTo->Serial() == serial; }
  };
  // How reports name a model: its path, or, standing alone, the name the
  // flowsheet holds it under.
  std::string Named(const KZ_ModelType* model) const;
  // Whether the member takes the text: one of its valid values, or, for a
  // global-structure reference, a structure's name; reported when not.
  static bool ValidText(KZ_VarParamProp& member, const char* text, const std::string& path);
  // Gives the member the user's value.
  bool Apply(KZ_VarParamProp& member, const std::string& path, const std::string& value);
  // A tree the set-up drives, the instance's with `held`, where the models
  // PARENT made for it are set up with it.
  struct TreeSetUp {
    KZ_ModelType* root;
    bool held;
    bool linked = true;   // false where a reference stays unlinked: nothing of it is set up
    int outOfMemory = 0;  // the host's reports of memory run out before it began
  };
  // AssignTree, then StateEquations.
  bool SetUpTree(TreeSetUp& setUp);
  // Links the tree, dimensions and assigns it and checks its texts.
  bool AssignTree(TreeSetUp& setUp);
  // SetUpEquations and JacPattern over the tree assigned.
  bool StateEquations(const TreeSetUp& setUp);
  // False when the rounds do not settle.
  bool DimensionAndAssign(KZ_ModelType* root, bool held);
  // Gives the kept values of the tree's instances whose elements exist and
  // have not taken them (each resolved until an element takes it, and again
  // should that element go); or, with `last`, gives those whose elements the
  // last assignments made, forgets them and reports those whose elements do
  // not exist. A value refused, or an element missing, is a user value
  // refused.
  void ApplyKept(KZ_ModelType* root, bool last);
  // Gives, as ApplyKept does, the kept values of the elements made since it
  // last ran: no other can have found its element since. Each made during a
  // run takes its value after that run, which may have read the element.
  void ApplyKeptOfElementsMade(const KZ_ModelType* root);
  // An element just made: it takes the kept values of the members it holds
  // (those whose paths, from the element's owners within the tree, go
  // through it) at once, and its own kept value at the next ApplyKept.
  void ElementMade(const KZ_ModelType* root, const KZ_Containable& element);
  // A kept value an element made during the round's runs has just taken,
  // where a run before, its maker's too, may have looked for it and found
  // none: the first time a value of the user's is taken so in the set-up,
  // the round does not end the rounds.
  void NoteGivenLate(const Kept& kept);
  // Gives one kept value as ApplyKept does, with `within` only to a member
  // that element holds; true when the value is forgotten now.
  bool GiveKept(Kept& kept, bool last, const KZ_Containable* within);
  // The key (PathKey) of the member's path from `from`, one of its owners,
  // made from the names and indices on the way, not from the path's text.
  static std::string PathKeyFrom(const KZ_Containable* from, const KZ_Containable& member);
  // The key of one name, as PathKey makes it of a path's names.
  static std::string NameKey(std::string_view name);
  // Notes the arrays (NameKey) whose elements a kept value's path goes
  // through or ends in.
  void NoteKeptArrays(const std::vector<std::string>& steps);
  // Whether values are kept for elements of an array of this one's name.
  bool KeepsValuesForElementsOf(const KZ_Containable& array);
  // Whether a path's steps go through an array element to a member it holds.
  static bool WithinAnElement(const std::vector<std::string>& steps);
  // Drops the kept values forgotten, and finds the others again.
  void ForgetGivenKept();
  // An assigned text outside its valid list fails the set-up (false), but
  // where a value the user gave (`given`) holds the text, or is the list:
  // that value is refused, and the set-up goes on.
  bool AssignedTextValid(KZ_VarParamProp& member, const std::string& path, UserSources& given,
                         const KZ_ModelType* root);
  // Reports an element of PARENT's arrays that holds a value of the user's
  // but that nothing looked up during the set-up: the value goes nowhere.
  // It counts as a user value refused; the set-up goes on.
  void ParentElementsRead(const KZ_ModelType* root) const;
  // False where an assigned text fails the set-up (AssignedTextValid); a
  // text of the user's outside its valid list is refused.
  bool TextsValid(KZ_ModelType* root);
  std::vector<Entry> instances_;
  std::unordered_map<const KZ_ModelType*, Pattern> patterns_;
  // The values kept, one per instance and path; forgotten ones have no path
  // until ForgetGivenKept drops them. Every value read from them is counted
  // (KeptValuesVisited), so that no walk reads more than the count says.
  class KeptValues {
   public:
    Kept& operator[](size_t at) {
      ++visited_;
      return values_[at];
    }
    size_t size() const { return values_.size(); }
    void Add(Kept kept) { values_.push_back(std::move(kept)); }
    // Drops the values forgotten, each read.
    void DropForgotten() {
      visited_ += values_.size();
      std::erase_if(values_, [](const Kept& kept) { return kept.path.empty(); });
    }
    size_t Visited() const { return visited_; }
    void ForgetVisits() { visited_ = 0; }

   private:
    std::vector<Kept> values_;
    size_t visited_ = 0;
  };
  KeptValues kept_;
  // The values kept for one instance, by their paths' keys (PathKey): where
  // kept_ holds each, and apart, in the keys' order, those of the members
  // that array elements hold, so that those under one element (its key and
  // a dot) are found together. Every key read from them, or from the map of
  // instances that holds them, is counted (KeptKeysRead).
  struct KeptPaths {
    explicit KeptPaths(size_t& keysRead) : at(keysRead), withinElements(keysRead) {}
    CountedKeys<std::unordered_map<std::string, size_t>> at;
    CountedKeys<std::map<std::string, size_t>> withinElements;
  };
  size_t keysRead_ = 0;
  CountedKeys<std::unordered_map<const KZ_Containable*, KeptPaths>> keptAt_{keysRead_};
  // The names of the arrays whose elements kept values are for (NoteKeptArrays),
  // of any instance: an element of an array of another name has none, whatever
  // its owners, and an element made looks no further.
  std::unordered_set<std::string> keptArrays_;
  // The name of the array last asked of, as it is written, and the answer:
  // an array's elements are made one after another.
  std::optional<std::pair<std::string, bool>> lastArrayAsked_;
  size_t assignmentsStart_ = 0;
  size_t modelsListed_ = 0;
  size_t roundsRun_ = 0;
  // The kept values of elements made since ApplyKept last ran, by position.
  std::vector<size_t> keptOfElementsMade_;
  // The values (instance and path key) that an element made during a
  // round's runs took (NoteGivenLate), in this SetUp; whether one took its
  // value so for the first time in this round; whether this round's runs
  // have begun (an element its SetDims made was read by no run yet).
  std::set<std::pair<const KZ_ModelType*, std::string>> givenLate_;
  bool givenLateAnew_ = false;
  // The sets the user left empty that a statement has given in this SetUp,
  // by address and serial (LeftEmptyGivenAnew).
  std::set<std::pair<const KZ_Containable*, std::uint32_t>> leftEmptyGiven_;
  // Whether a statement of the round that began at `from` gave a set the
  // user left empty for the first time in the set-up.
  bool LeftEmptyGivenAnew(size_t from);
  bool runsBegan_ = false;
  bool userValueRefused_ = false;
  std::vector<std::pair<size_t, size_t>> heldAssignments_;
  // The texts the user gave, as given, by member (known by its address and
  // serial): one that holds another value now, the library took back, and
  // answers for.
  struct GivenText {
    std::uint32_t serial;
    std::string text;
  };
  std::unordered_map<const KZ_VarParamProp*, GivenText> textsGiven_;
  // Whether the user gave the text the value it holds; forgets the texts
  // whose members have gone.
  bool HoldsGivenText(const KZ_VarParamProp& text) const;
  void ForgetGoneTexts();
  // The options the library's types read, once known.
  std::optional<std::vector<std::string>> optionsRead_;
};
