// What tests of any type share besides their fixtures: the names of the
// equations a model registered, the values of variables, integer rows made of
// repeated and joined parts (for the tables that describe declarations and
// members), and an array argument of a procedure call from its elements.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "kz_model.h"
#include "kz_tokens.h"
#include "kz_varparam.h"

// The components most tests list.
inline const std::vector<std::string> kABC = {"A", "B", "C"};

// The names of the equations `model` registered, in order.
inline std::vector<std::string> EquationNames(const KZ_ModelType& model) {
  std::vector<std::string> names;
  for (const RecordedEquation& e : model.Equations()) names.push_back(e.name);
  return names;
}

// The current values of `variables`, as numbers.
inline std::vector<double> Values(const std::vector<KZ_VarParam*>& variables) {
  std::vector<double> values;
  for (const KZ_VarParam* v : variables) values.push_back(v->Real());
  return values;
}

// `count` entries of `value`.
inline std::vector<int> Repeat(int value, int count) { return std::vector<int>(count, value); }

// The parts one after another.
template <class T>
std::vector<T> JoinParts(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> joined;
  for (const std::vector<T>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}
inline std::vector<int> Join(std::initializer_list<std::vector<int>> parts) { return JoinParts(parts); }
// Lines of text, one part after another.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) { return JoinParts(parts); }

// Gives `call` an array argument of one dimension: its size, then its elements.
template <class Call, class V>
void GiveArrayArgument(Call& call, const std::vector<V*>& elements) {
  call.Argument();
  call.SetDimensionSize(static_cast<int>(elements.size()));
  for (V* e : elements) call.Element(*e);
}
