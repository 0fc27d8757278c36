// The host's pool of texts that many objects, tokens and journal entries
// share (names of members and elements, descriptions, option values): each
// kept once for the process and known by its number. Texts are few, so the
// pool never gives one back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace host {
// The text's number; the empty text is 0. Throws std::length_error once
// more than `limit` texts are kept, std::bad_alloc when memory runs out.
std::uint32_t TextNumber(std::string_view text, std::uint32_t limit = UINT32_MAX);
const std::string& TextOf(std::uint32_t number);
}  // namespace host
