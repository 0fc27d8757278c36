#include "kz_tokens.h"

#include <deque>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace {
constexpr unsigned kKindBits = 3;
constexpr std::uint32_t kKindMask = (1u << kKindBits) - 1;
static_assert(ExprToken::kProc <= kKindMask);

// Every text that a token has carried, once each and numbered as they came;
// texts are few (names of elements, option values, equations), so the table
// stays for the process.
class TextTable {
 public:
  TextTable() { Number(""); }
  std::uint32_t Number(std::string_view text) {
    auto at = numbers_.find(text);
    if (at != numbers_.end()) return at->second;
    if (texts_.size() > (UINT32_MAX >> kKindBits)) throw std::length_error("the table of token texts is full");
    const auto number = static_cast<std::uint32_t>(texts_.size());
    numbers_.emplace(texts_.emplace_back(text), number);
    return number;
  }
  const std::string& Text(std::uint32_t number) const { return texts_[number]; }

 private:
  std::deque<std::string> texts_;  // never moved: the look-up's keys view them
  std::unordered_map<std::string_view, std::uint32_t> numbers_;
};

// Never destroyed: tokens read after the statics are gone still find their texts.
TextTable& Texts() {
  static TextTable* table = new TextTable;
  return *table;
}

bool CarriesText(ExprToken::Kind kind) {
  return kind == ExprToken::kText || kind == ExprToken::kIndex || kind == ExprToken::kProc;
}
}  // namespace

void RecordedTokens::push_back(const ExprToken& token) {
  Packed packed{};
  packed.head = token.kind;
  if (CarriesText(token.kind)) packed.head |= Texts().Number(token.text) << kKindBits;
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
  if (CarriesText(token.kind)) token.text = Texts().Text(packed.head >> kKindBits);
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

ExprToken RecordedTokens::at(std::size_t i) const {
  if (i >= size()) throw std::out_of_range("token " + std::to_string(i) + " of " + std::to_string(size()));
  return (*this)[i];
}
