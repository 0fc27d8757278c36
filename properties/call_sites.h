// The call identifiers of a family of types whose forms share their statement
// bodies and statement names but give each procedure call an identifier of
// their own. One table serves the family: a row names a call by a key of the
// shared bodies and gives its identifier in each form, a column per form:
//
//   enum class PointCall { kRigEnthMolVap, ..., kCount };
//   enum class PointForm { kBubble, kDew, kCount };
//   constexpr CallRow<PointCall, PointForm> kRows[] = {
//       {PointCall::kRigEnthMolVap, {88963232, 88990112}}, ...};
//   constexpr CallSites<PointCall, PointForm> kPointCalls(kRows);
//   kPointCalls.Column(PointForm::kDew)(PointCall::kRigEnthMolVap)  // 88990112
//
// Where a form states the statement unnamed, its cell is {number, identifier}
// instead; a row may also key an unnamed statement that calls nothing, its
// cells {number, 0}. A form that never makes the statement has 0 in its
// column. The table is checked while compiling: rows in statement order, so
// that the identifiers and the numbers rise down every column; every
// statement listed once, made by at least one form.
#pragma once
#include <cstddef>

// One form's statement: its number where it is unnamed, else 0, and its call
// identifier (0: it calls nothing).
struct CallSite {
  constexpr CallSite(int id = 0) : id(id) {}
  constexpr CallSite(int number, int id) : number(number), id(id) {}
  int number = 0;
  int id = 0;
};

template <class Key, class Form>
struct CallRow {
  Key key;
  CallSite sites[static_cast<std::size_t>(Form::kCount)];
};

// The sites of one form, by key.
template <class Key>
class CallColumn {
 public:
  constexpr int operator()(Key key) const { return Site(key).id; }
  constexpr const CallSite& Site(Key key) const { return sites_[static_cast<std::size_t>(key)]; }

 private:
  template <class, class>
  friend class CallSites;
  CallSite sites_[static_cast<std::size_t>(Key::kCount)] = {};
};

// Key::kCount ends the keys, Form::kCount the forms.
template <class Key, class Form>
class CallSites {
  static constexpr std::size_t kForms = static_cast<std::size_t>(Form::kCount);
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::kCount);

 public:
  template <std::size_t N>
  consteval explicit CallSites(const CallRow<Key, Form> (&rows)[N]) {
    if (N != kKeys) throw "every call listed once";
    CallSite last[kForms] = {};
    bool listed[kKeys] = {};
    for (const CallRow<Key, Form>& row : rows) {
      const auto key = static_cast<std::size_t>(row.key);
      if (key >= kKeys) throw "a key out of range";
      if (listed[key]) throw "a call listed twice";
      listed[key] = true;
      bool made = false;
      for (std::size_t form = 0; form < kForms; ++form) {
        const CallSite& site = row.sites[form];
        if (site.id < 0) throw "a call identifier is never negative";
        if (site.number < 0) throw "a statement number is never negative";
        if (site.id == 0 && site.number == 0) continue;
        if (site.id != 0 && site.id <= last[form].id) throw "call identifiers must rise in statement order";
        if (site.number != 0 && site.number <= last[form].number) throw "statement numbers must rise";
        columns_[form].sites_[key] = site;
        if (site.id != 0) last[form].id = site.id;
        if (site.number != 0) last[form].number = site.number;
        made = true;
      }
      if (!made) throw "a statement that no form makes";
    }
  }
  constexpr const CallColumn<Key>& Column(Form form) const { return columns_[static_cast<std::size_t>(form)]; }

 private:
  CallColumn<Key> columns_[kForms] = {};
};
