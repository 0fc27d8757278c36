// The version resource of a Windows image as a tree of named blocks: the
// root "VS_VERSION_INFO" holds the fixed part as its value, "StringFileInfo"
// a table per language and code page of texts, "VarFileInfo" the
// translations.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct VersionNode {
  std::string key;
  bool isText = false;
  std::vector<std::uint8_t> value;  // the bytes of a binary value
  std::string text;                 // a text value without its closing zero
  std::vector<VersionNode> children;

  const VersionNode* Child(const std::string& name) const;
};

// The blocks of the resource's bytes; nullopt when they do not form one.
std::optional<VersionNode> ParseVersionResource(const std::vector<std::uint8_t>& bytes);
