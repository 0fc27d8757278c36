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
// A form that never makes a call has 0 in its column. The table is checked
// while compiling: rows in statement order, so that the identifiers rise down
// every column; every call listed once, made by at least one form.
#pragma once
#include <cstddef>

template <class Key, class Form>
struct CallRow {
  Key key;
  int ids[static_cast<std::size_t>(Form::kCount)];
};

// The identifiers of one form, by call.
template <class Key>
class CallColumn {
 public:
  constexpr int operator()(Key key) const { return ids_[static_cast<std::size_t>(key)]; }

 private:
  template <class, class>
  friend class CallSites;
  int ids_[static_cast<std::size_t>(Key::kCount)] = {};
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
    int last[kForms] = {};
    bool listed[kKeys] = {};
    for (const CallRow<Key, Form>& row : rows) {
      const auto key = static_cast<std::size_t>(row.key);
      if (key >= kKeys) throw "a key out of range";
      if (listed[key]) throw "a call listed twice";
      listed[key] = true;
      bool made = false;
      for (std::size_t form = 0; form < kForms; ++form) {
        const int id = row.ids[form];
        if (id < 0) throw "a call identifier is never negative";
        if (id == 0) continue;
        if (id <= last[form]) throw "call identifiers must rise in statement order";
        columns_[form].ids_[key] = last[form] = id;
        made = true;
      }
      if (!made) throw "a call made by no form";
    }
  }
  constexpr const CallColumn<Key>& Column(Form form) const { return columns_[static_cast<std::size_t>(form)]; }

 private:
  CallColumn<Key> columns_[kForms] = {};
};
