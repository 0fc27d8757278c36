// Set-indexed arrays. Elements follow the sets the array is bound to: an
// element is created through NewElement when its index enters a set, also in
// the middle of an assignment run, and destroyed when the index leaves. A new
// element that holds component lists gets the list of the array's owner.
// Elements are found by index through a table, so arrays of tens of thousands
// of elements follow their sets in linear time. An element that could not be
// made for want of memory is reported, and Find makes it again when it is
// looked up (once more when memory fails again). An array that answers every
// index (PARENT's, kz_refs.h) makes a missing element when Find asks for it,
// and so does every array under the stand-in's option find-any-index
// (kz_host_options.h). Outside the sets Find answers null otherwise, and the
// library's element operator stops, naming the array.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "vlnexp_api.h"

#include "kz_set.h"

class VLNEXP_API KZ_Matrix : public KZ_Type {
 public:
  KZ_Matrix();
  KZ_Matrix(const KZ_Matrix& other);
  KZ_Matrix& operator=(const KZ_Matrix& other);
  ~KZ_Matrix() override;
  static const char* KZ_ContainerId();
  const char* KZ_DefaultDESCRIPTION() const override { return KZ_ContainerId(); }
  bool IsAnArray() const override { return true; }

  virtual KZ_Type* NewElement() { return nullptr; }
  virtual int NewElements();
  virtual KZ_Type* CreateMissingArrayElement(const char* index);

  VLNEXP_STANDIN int Dimensions() const { return static_cast<int>(sets_.size()); }
  // The sets the array follows, one per position.
  VLNEXP_STANDIN const std::vector<KZ_Set*>& Sets() const { return sets_; }
  VLNEXP_STANDIN int ElementCount() const { return static_cast<int>(elements_.size()); }
  VLNEXP_STANDIN KZ_Type* ElementAt(int position) const { return elements_[position].object; }

  // Brings the elements in step with the bound sets.
  VLNEXP_STANDIN void Follow();
  // Whether a look-up (Find, FindIndex, the element operator) found or made
  // the element at `position` since ForgetLookUps: the flowsheet tells so
  // which elements of the arrays that answer every index were read.
  VLNEXP_STANDIN bool LookedUp(int position) const { return elements_[position].lookedUp; }
  VLNEXP_STANDIN void ForgetLookUps();
  VLNEXP_STANDIN bool AnswersEveryIndex() const { return answersEveryIndex_; }
  // Whether an element the sets ask for could not be made.
  VLNEXP_STANDIN bool LacksElements() const { return !unmade_.empty(); }
  VLNEXP_STANDIN void Unbind(KZ_Set* set);
  // Called with each element made, once its array holds it and before it is
  // dimensioned; none where null. The flowsheet gives it the user's values
  // kept for it there.
  using ElementMade = void (*)(KZ_Type& element, void* context);
  VLNEXP_STANDIN static void OnElementMade(ElementMade made, void* context);

  // The element for one index per position, as Find answers it: null
  // outside the sets; an element that could not be made, or any missing one
  // of an array that answers every index, is made now (once more when memory
  // fails again).
  VLNEXP_STANDIN KZ_Type* FindIndex(const std::vector<std::string>& index) const;
  // The element that stands for the index, by the table: null where there
  // is none; nothing is made and no look-up is marked.
  VLNEXP_STANDIN KZ_Type* ElementFor(const std::vector<std::string>& index) const;

  // The elements that are ports, in element order: how many, and the one at
  // `index`, which moves down past each port before it (null past the end).
  using KZ_Type::GetPort;
  using KZ_Type::PortCount;
  int PortCount(bool flag) const;
  KZ_Type* GetPort(int& index, bool flag);

 protected:
  VLNEXP_STANDIN void Bind(std::vector<KZ_Set*> sets);
  VLNEXP_STANDIN void AnswerEveryIndex() { answersEveryIndex_ = true; }
  // The element of a one-position index where the last one found or the one
  // after it has it, as loops over a set ask in order; null elsewhere.
  VLNEXP_STANDIN KZ_Type* FindNear(const char* index) const;
  // FindIndex of an index given as its positions' texts, none of which is
  // copied to find an element that is there: the arrays' own Find.
  VLNEXP_STANDIN KZ_Type* FindTexts(std::initializer_list<std::string_view> index) const;

 private:
  struct Element {
    KZ_Type* object;  // which holds its index
    std::string key;  // the index as a table key
    mutable bool lookedUp = false;
  };
  // Makes the element of an index, `key` its table key, and binds it in;
  // false when NewElement gives none.
  bool MakeElement(std::vector<std::string> index, const std::string& key);
  // FindIndex, which with `anyIndex` makes the element of an index outside
  // the sets too.
  VLNEXP_STANDIN KZ_Type* FindOrMake(const std::vector<std::string>& index, bool anyIndex) const;
  // The element whose table key is `key`, marked looked up; null where the
  // table has none.
  KZ_Type* Found(const std::string& key) const;
  void DestroyElements();
  std::vector<KZ_Set*> sets_;
  std::vector<Element> elements_;
  std::unordered_map<std::string, size_t> positions_;  // by index key
  std::unordered_set<std::string> unmade_;             // keys of elements that could not be made
  mutable size_t lastFound_ = 0;                       // the position of the last element found
  bool answersEveryIndex_ = false;
};

class VLNEXP_API KZ_BASE_I : public KZ_Matrix {
 public:
  KZ_BASE_I();
  KZ_BASE_I(const KZ_BASE_I& other);
  KZ_BASE_I& operator=(const KZ_BASE_I& other);
  ~KZ_BASE_I() override;
  void SetDim(KZ_Set& set);
  KZ_Type* Find(int i) const;
};

class VLNEXP_API KZ_BASE_S : public KZ_Matrix {
 public:
  KZ_BASE_S();
  KZ_BASE_S(const KZ_BASE_S& other);
  KZ_BASE_S& operator=(const KZ_BASE_S& other);
  ~KZ_BASE_S() override;
  void SetDim(KZ_Set& set);
  KZ_Type* Find(const char* s) const;
};
