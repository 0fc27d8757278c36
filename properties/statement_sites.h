// Where each statement of a type stands, for types whose forms share their
// statement bodies but number, name and identify them each in a table of
// their own. A row names a statement by a key of the shared bodies (and, for
// a statement stated once per liquid, the liquid 1 or 2), then gives its
// number, its name (null for an unnamed statement, named "KZ_Eqn" and its
// number) and, for a procedure call, its call identifier:
//
//   constexpr StatementRow<Flash3Statement> kRows[] = {
//       {Flash3Statement::kPhaseFractions, 0, 1, "Phase_fractions"},
//       {Flash3Statement::kPolymerEnthalpy, 1, 35, nullptr, 88014992}, ...};
//   constexpr StatementSites<Flash3Statement> kSites(kRows);
//   w.Call(Decl<...>, block, kSites(Flash3Statement::kPolymerEnthalpy, 1).name, ...)  // "KZ_Eqn35"
//
// A table may come in parts, rows that several forms list alike first:
// kSites(kSharedRows, kRows). It is checked while compiling: rows in rising
// statement numbers, the call identifiers rising with them, no statement
// twice.
#pragma once
#include <cstddef>

template <class Key>
struct StatementRow {
  Key key;
  int liquid;  // 1 or 2 for a statement stated per liquid, else 0
  int number;
  const char* name;
  int id = 0;
};

struct StatementSite {
  int number = 0;
  int id = 0;
  char name[32] = {};
};

// Key::kCount ends the keys.
template <class Key>
class StatementSites {
 public:
  template <std::size_t... N>
  consteval explicit StatementSites(const StatementRow<Key> (&... parts)[N]) {
    int lastNumber = 0;
    int lastId = 0;
    auto add = [&](const auto& rows) {
      for (const StatementRow<Key>& row : rows) {
        if (row.number <= lastNumber) throw "statement numbers must rise";
        if (row.id != 0 && row.id <= lastId) throw "call identifiers must rise with the statement numbers";
        if (row.liquid < 0 || row.liquid > 2) throw "a liquid is 1 or 2";
        StatementSite& site = sites_[Index(row.key, row.liquid)];
        if (site.number != 0) throw "a statement listed twice";
        site.number = lastNumber = row.number;
        site.id = row.id;
        if (row.id != 0) lastId = row.id;
        Name(site.name, row.name, row.number);
      }
    };
    (add(parts), ...);
  }
  constexpr const StatementSite& operator()(Key key, int liquid = 0) const { return sites_[Index(key, liquid)]; }

 private:
  static constexpr std::size_t Index(Key key, int liquid) { return static_cast<std::size_t>(key) * 3 + liquid; }
  // The row's name, or "KZ_Eqn" and the number.
  static constexpr void Name(char (&out)[32], const char* name, int number) {
    std::size_t n = 0;
    if (name) {
      for (; name[n] != '\0'; ++n) {
        if (n + 1 == sizeof out) throw "a statement name too long";
        out[n] = name[n];
      }
      return;
    }
    for (const char* prefix = "KZ_Eqn"; *prefix != '\0'; ++prefix) out[n++] = *prefix;
    char digits[12] = {};
    int count = 0;
    for (; number > 0; number /= 10) digits[count++] = static_cast<char>('0' + number % 10);
    while (count > 0) out[n++] = digits[--count];
  }
  StatementSite sites_[static_cast<std::size_t>(Key::kCount) * 3] = {};
};
