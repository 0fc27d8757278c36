// Recorded expression tokens: whole as the host hands them out, compact as it
// keeps them; and the equations and conditions they make up.
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>
#include "vlnexp_api.h"

class KZ_VarParam;
class KZ_ProcedureType;

// One token of a recorded expression.
struct VLNEXP_API ExprToken {
  enum Kind { kOp, kTerm, kIndex, kReal, kInteger, kText, kProc } kind;
  int code = 0;                           // kOp: the EOp; kProc: the output number
  KZ_VarParam* term = nullptr;            // kTerm
  KZ_ProcedureType* procedure = nullptr;  // kProc
  double real = 0.0;                      // kReal, kIndex (the loop index value)
  int integer = 0;                        // kInteger
  std::string text;                       // kText; kIndex: the index as text
};

// The tokens of one recorded expression. Each is kept in 16 bytes, its text
// once for the process in the host's table of texts, and is made whole as it
// is read.
class VLNEXP_API RecordedTokens {
 public:
  class iterator;

  void push_back(const ExprToken& token);

  std::size_t size() const { return tokens_.size(); }
  bool empty() const { return tokens_.empty(); }
  ExprToken operator[](std::size_t i) const;
  // Throws std::out_of_range past the end.
  ExprToken at(std::size_t i) const;
  ExprToken front() const { return (*this)[0]; }
  ExprToken back() const { return (*this)[size() - 1]; }
  iterator begin() const;
  iterator end() const;

 private:
  // The kind in the low three bits of `head` and the text's number in the
  // table above them; the integer, operator or output number in `code`; a
  // term, procedure or real in the word.
  struct Packed {
    std::uint32_t head;
    std::int32_t code;
    union {
      KZ_VarParam* term;
      KZ_ProcedureType* procedure;
      double real;
    };
  };
  static_assert(sizeof(Packed) <= 16);
  std::vector<Packed> tokens_;
};

// Each token is made whole as it is read, so the iterator hands out values:
// random access as C++20 iterators go, only an input iterator to the older
// algorithms, which take a reference into the sequence.
class RecordedTokens::iterator {
 public:
  using iterator_concept = std::random_access_iterator_tag;
  using iterator_category = std::input_iterator_tag;
  using value_type = ExprToken;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = ExprToken;

  iterator() = default;
  iterator(const RecordedTokens* tokens, std::size_t at) : tokens_(tokens), at_(at) {}
  ExprToken operator*() const { return (*tokens_)[at_]; }
  ExprToken operator[](difference_type n) const { return (*tokens_)[at_ + n]; }
  iterator& operator++() { return *this += 1; }
  iterator operator++(int) {
    iterator was = *this;
    ++*this;
    return was;
  }
  iterator& operator--() { return *this -= 1; }
  iterator operator--(int) {
    iterator was = *this;
    --*this;
    return was;
  }
  iterator& operator+=(difference_type n) {
    at_ += n;
    return *this;
  }
  iterator& operator-=(difference_type n) { return *this += -n; }
  friend iterator operator+(iterator it, difference_type n) { return it += n; }
  friend iterator operator+(difference_type n, iterator it) { return it += n; }
  friend iterator operator-(iterator it, difference_type n) { return it -= n; }
  friend difference_type operator-(const iterator& a, const iterator& b) {
    return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
  }
  friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }
  friend std::strong_ordering operator<=>(const iterator& a, const iterator& b) { return a.at_ <=> b.at_; }

 private:
  const RecordedTokens* tokens_ = nullptr;
  std::size_t at_ = 0;
};

inline RecordedTokens::iterator RecordedTokens::begin() const { return iterator(this, 0); }
inline RecordedTokens::iterator RecordedTokens::end() const { return iterator(this, size()); }

// A run-time condition as the host recorded it.
struct VLNEXP_API RecordedCondition {
  std::string name;
  int first = 0, depth = 0, last = -1;
  RecordedTokens tokens;
};

// An equation as the host recorded it, with the run-time branches it lies in.
struct VLNEXP_API RecordedEquation {
  std::string name;
  int index = 0, block = 0;
  RecordedTokens tokens;
  struct Guard {
    int condition;  // position in Conditions()
    bool thenBranch;
  };
  std::vector<Guard> guards;
};
