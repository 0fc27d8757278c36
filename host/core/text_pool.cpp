#include "text_pool.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace {
class TextPool {
 public:
  TextPool() { numbers_.emplace(texts_.emplace_back(), 0); }
  std::uint32_t Number(std::string_view text, std::uint32_t limit) {
    if (text.empty()) return 0;
    auto at = numbers_.find(text);
    if (at != numbers_.end()) return at->second;
    if (texts_.size() > limit) throw std::length_error("the host's pool of texts is full");
    const auto number = static_cast<std::uint32_t>(texts_.size());
    numbers_.emplace(texts_.emplace_back(text), number);
    return number;
  }
  const std::string& Text(std::uint32_t number) const { return texts_[number]; }

 private:
  std::deque<std::string> texts_;  // never moved: the look-up's keys view them
  std::unordered_map<std::string_view, std::uint32_t> numbers_;
};

// Never destroyed: objects and tokens read after the statics are gone still
// find their texts.
TextPool& Pool() {
  static TextPool* pool = new TextPool;
  return *pool;
}
}  // namespace

std::uint32_t host::TextNumber(std::string_view text, std::uint32_t limit) { return Pool().Number(text, limit); }
const std::string& host::TextOf(std::uint32_t number) { return Pool().Text(number); }
