/*
 * Turns the bytes of a version resource into a tree by recursive descent: each block reads its
 * header, key and value, then parses its children within its own length. One malformed block makes
 * the whole parse yield nullopt.
 */
#include "version_info.h"

namespace {
std::uint32_t U16(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }
// Rounds up to a multiple of four, counted from the resource's start: 69 gives 72, 72 stays.
std::size_t Aligned(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// The block at `at`, ending no later than `end`; the parse fails on any
// length that leaves those bounds.
std::optional<VersionNode> ParseBlock(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t end) {
  if (at + 6 > end) return std::nullopt;
  const std::size_t length = U16(bytes, at), valueLength = U16(bytes, at + 2);
  VersionNode block;
  block.isText = U16(bytes, at + 4) == 1;
  if (length < 6 || at + length > end) return std::nullopt;
  // From here the block's own length is the bound, so neither value nor children can run into a
  // sibling.
  end = at + length;
  std::size_t p = at + 6;
  for (; p + 2 <= end && U16(bytes, p) != 0; p += 2) block.key += U16(bytes, p) < 0x80 ? char(U16(bytes, p)) : '?';
  p = Aligned(p + 2);
  // A text's value length counts characters, a binary value's bytes.
  const std::size_t valueBytes = block.isText ? 2 * valueLength : valueLength;
  if (p + valueBytes > end) return std::nullopt;
  if (block.isText) {
    for (std::size_t c = 0; c < valueLength && U16(bytes, p + 2 * c) != 0; ++c)
      block.text += U16(bytes, p + 2 * c) < 0x80 ? char(U16(bytes, p + 2 * c)) : '?';
  } else {
    block.value.assign(bytes.begin() + p, bytes.begin() + p + valueBytes);
  }
  // A child's length leaves out the padding after it, hence the rounding; ParseBlock refuses
  // lengths under 6, so the loop always advances.
  for (p = Aligned(p + valueBytes); p < end; p = Aligned(p + U16(bytes, p))) {
    std::optional<VersionNode> child = ParseBlock(bytes, p, end);
    if (!child) return std::nullopt;
    block.children.push_back(std::move(*child));
  }
  return block;
}
}  // namespace

// The first child whose key matches exactly, case included, or null; the pointer lasts only while
// `children` is unchanged.
const VersionNode* VersionNode::Child(const std::string& name) const {
  for (const VersionNode& child : children)
    if (child.key == name) return &child;
  return nullptr;
}

// Bytes after the root block's length are ignored.
std::optional<VersionNode> ParseVersionResource(const std::vector<std::uint8_t>& bytes) {
  return ParseBlock(bytes, 0, bytes.size());
}
