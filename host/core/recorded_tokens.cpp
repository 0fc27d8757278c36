/*
 * Stores expression tokens in packed form and rebuilds them on reading. push_back puts the kind in
 * the low bits of a head word, the number of a pooled text above it, and the value in the field
 * its kind uses. operator[] reverses this and returns a new token, so the two switches must agree
 * for every kind.
 */
#include "kz_tokens.h"

#include <stdexcept>

#include "text_pool.h"

namespace {
constexpr unsigned kKindBits = 3;
constexpr std::uint32_t kKindMask = (1u << kKindBits) - 1;
// A kind that needed a fourth bit would run into the text number.
static_assert(ExprToken::kProc <= kKindMask);

bool CarriesText(ExprToken::Kind kind) {
  return kind == ExprToken::kText || kind == ExprToken::kIndex || kind == ExprToken::kProc;
}
}  // namespace

void RecordedTokens::push_back(const ExprToken& token) {
  Packed packed{};
  packed.head = token.kind;
  // The bound is the largest number that survives the shift, 29 bits. Text 5 with kind 2 gives 5 *
  // 8 + 2 = 42.
  if (CarriesText(token.kind)) packed.head |= host::TextNumber(token.text, UINT32_MAX >> kKindBits) << kKindBits;
  switch (token.kind) {
    case ExprToken::kOp:
      packed.code = token.code;
      break;
    case ExprToken::kTerm:
      packed.term = token.term;
      break;
    case ExprToken::kIndex:
    case ExprToken::kReal:
      packed.real = token.real;
      break;
    case ExprToken::kInteger:
      packed.code = token.integer;
      break;
    case ExprToken::kText:
      break;
    case ExprToken::kProc:
      packed.code = token.code;
      packed.procedure = token.procedure;
      break;
  }
  tokens_.push_back(packed);
}

ExprToken RecordedTokens::operator[](std::size_t i) const {
  const Packed& packed = tokens_[i];
  ExprToken token{ExprToken::Kind(packed.head & kKindMask)};
  if (CarriesText(token.kind)) token.text = host::TextOf(packed.head >> kKindBits);
  switch (token.kind) {
    case ExprToken::kOp:
      token.code = packed.code;
      break;
    case ExprToken::kTerm:
      token.term = packed.term;
      break;
    case ExprToken::kIndex:
    case ExprToken::kReal:
      token.real = packed.real;
      break;
    case ExprToken::kInteger:
      token.integer = packed.code;
      break;
    case ExprToken::kText:
      break;
    case ExprToken::kProc:
      token.code = packed.code;
      token.procedure = packed.procedure;
      break;
  }
  return token;
}

// The checked form of operator[], which itself tests no range.
ExprToken RecordedTokens::at(std::size_t i) const {
  if (i >= size()) throw std::out_of_range("token " + std::to_string(i) + " of " + std::to_string(size()));
  return (*this)[i];
}
