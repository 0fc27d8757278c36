#include "text_pool.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace {
class TextPool {
 public:
  TextPool() { numbers_.emplace(texts_.emplace_back(), 0); }
  std::uint32_t Number(std::string_view text, std::uint32_t limit) {
    if (text.empty()) return 0;
    // The library names members and describes them from the same rows each
    // time it makes an object: a text met at an address before is most often
    // the same text again, which a comparison tells for less than a look-up.
    Seen& seen = seen_[(reinterpret_cast<std::uintptr_t>(text.data()) >> 3) % kSeen];
    if (seen.at == text.data() && seen.size == text.size() &&
        std::memcmp(texts_[seen.number].data(), text.data(), text.size()) == 0)
      return seen.number;
    auto at = numbers_.find(text);
    std::uint32_t number;
    if (at != numbers_.end()) {
      number = at->second;
    } else {
      if (texts_.size() > limit) throw std::length_error("the host's pool of texts is full");
      number = static_cast<std::uint32_t>(texts_.size());
      numbers_.emplace(texts_.emplace_back(text), number);
    }
    seen = {text.data(), text.size(), number};
    return number;
  }
  const std::string& Text(std::uint32_t number) const { return texts_[number]; }

 private:
  std::deque<std::string> texts_;  // never moved: the look-up's keys view them
  std::unordered_map<std::string_view, std::uint32_t> numbers_;
  // The text last numbered from each address, by a few bits of the address.
  struct Seen {
    const char* at = nullptr;
    std::size_t size = 0;
    std::uint32_t number = 0;
  };
  static constexpr std::size_t kSeen = 1024;
  Seen seen_[kSeen];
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
