// check_dll DLL CONTENT: inspects the cross-built Tavrelo240_1.dll without
// running it (it is a 32-bit Windows program): the entry points and data
// exports of every type of the library's type table, the export surface
// (export_surface.h), the content and version resources and the imported
// libraries and names (platform_imports.h). Prints every failure and exits
// with 1 if there was one.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "export_surface.h"
#include "pe_image.h"
#include "platform_imports.h"
#include "version_info.h"

namespace {

// Expanded from the library's type table, so a type added there is checked here without further
// change.
const std::vector<std::string> kLibraryTypes = {
#define LIBRARY_TYPE(NAME, KIND) #NAME,
#include "library/library_types.def"
};

// 2057 is 0x0809, the same language that the string table key and the translation entry carry
// below.
constexpr std::uint16_t kEnglishUk = 2057;
constexpr std::uint32_t kVersionResourceType = 16, kVersionResourceId = 1;

int failures = 0;
int checks = 0;

// A failure is counted and printed but does not stop the run, so one run reports as much as
// possible. Callers must therefore guard later reads themselves. The text states the desired
// condition, which reads as the broken rule after FAIL.
void Check(bool ok, const std::string& what) {
  ++checks;
  if (ok) return;
  ++failures;
  std::printf("FAIL %s\n", what.c_str());
}

// Reads four little-endian bytes, which must exist from at onwards. The top byte is widened to
// unsigned before the shift, since shifting it as an int could run into the sign bit. Bytes 80 FF
// FF FF give 0xFFFFFF80, which the copy turns into -128.
std::int32_t Signed(const Bytes& bytes, std::size_t at) {
  std::uint32_t value = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t{bytes[at + 3]} << 24;
  std::int32_t result;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

// Converts ASCII letters only and so does not depend on the locale. Import tables spell library
// names in varying case: KERNEL32.dll becomes kernel32.dll.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The cell whose address NAMEPropertyInfo returns: its code loads the
// address with `mov eax, imm32` (B8) before returning.
std::optional<std::uint32_t> PropertyInfoCell(const PeImage& dll, std::uint32_t function) {
  // If these 16 bytes cannot be read there is no cell, and the caller's checks fail instead of
  // reading further.
  std::optional<Bytes> code = dll.Read(function, 16);
  if (!code) return std::nullopt;
  // The opcode and its operand take five bytes, so the last position tried is 11. The operand is
  // an absolute address, while Read expects one relative to the image base: with base 0x10000000,
  // operand 0x10005020 gives 0x5020.
  for (std::size_t at = 0; at + 5 <= code->size(); ++at)
    if ((*code)[at] == 0xB8) return static_cast<std::uint32_t>(Signed(*code, at + 1)) - dll.ImageBase();
  return std::nullopt;
}

void CheckTypeTable(const PeImage& dll) {
  const auto& exports = dll.Exports();
  // Kept across all types, so that two types returning the same cell are noticed.
  std::set<std::uint32_t> cells;
  for (const std::string& name : kLibraryTypes) {
    for (const std::string& symbol :
         {name + "Factory", name + "PropertyInfo", "_Compatibility" + name, "_JacData" + name})
      Check(exports.count(symbol) == 1, symbol + " is exported");

    // The value is examined only if the symbol exists; its absence has already been reported
    // above.
    if (auto at = exports.find("_Compatibility" + name); at != exports.end()) {
      std::optional<Bytes> value = dll.Read(at->second, 4);
      Check(value && Signed(*value, 0) == 6, "_Compatibility" + name + " is 6");
    }
    if (auto at = exports.find("_JacData" + name); at != exports.end()) {
      // The block is a count followed by 22 values, so 23 integers of four bytes, 92 in all.
      std::optional<Bytes> block = dll.Read(at->second, 4 * 23);
      // Starts false for an unreadable block, so the range check cannot pass just because the loop
      // did not run.
      bool inRange = block.has_value();
      for (int i = 1; block && i <= 22; ++i)
        inRange = inRange && Signed(*block, 4 * i) >= -128 && Signed(*block, 4 * i) <= 127;
      Check(block && Signed(*block, 0) == 22, "_JacData" + name + " counts 22 values");
      Check(inRange, "_JacData" + name + " holds 22 values in -128..127");
    }
    if (auto at = exports.find(name + "PropertyInfo"); at != exports.end()) {
      std::optional<std::uint32_t> cell = PropertyInfoCell(dll, at->second);
      std::optional<Bytes> value = cell ? dll.Read(*cell, 4) : std::nullopt;
      Check(value && Signed(*value, 0) == 0, name + "PropertyInfo returns a cell that is zero at load");
      // insert reports false when an earlier type already returned this cell.
      Check(cell && cells.insert(*cell).second, name + "PropertyInfo returns a cell of its own");
    }
  }
}

// The export surface of every platform; the resources' stand-ins of
// platforms without resources stay off Windows.
void CheckExports(const PeImage& dll) {
  std::vector<std::string> names;
  for (const auto& [name, address] : dll.Exports()) names.push_back(name);
  // The surface rules only produce results; passing each one through Check adds it to the totals
  // and prints the failures.
  for (const SurfaceCheck& check : CheckExportSurface(names)) Check(check.ok, check.what);
  for (const char* standIn : {"TavreloContentXml", "TavreloContentXmlSize", "TavreloVersionBlock"})
    Check(dll.Exports().count(standIn) == 0, std::string(standIn) + " is not exported");
}

void CheckContent(const PeImage& dll, const std::string& contentFile) {
  // Binary mode prevents newline translation, which would spoil the byte comparison.
  std::ifstream in(contentFile, std::ios::binary);
  const Bytes expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that could not be opened has its fail bit set without end of file, so both conditions
  // are false and the check fails.
  Check(in.good() || in.eof(), "the content document " + contentFile + " can be read");
  std::optional<Bytes> resource = dll.Resource({"CONTENT"}, {"XML"}, kEnglishUk);
  Check(resource.has_value(), "resource CONTENT/XML in language 2057 is present");
  Check(resource && *resource == expected, "resource CONTENT/XML equals " + contentFile + " byte for byte");
}

void CheckVersion(const PeImage& dll) {
  // Type and name are identified by number here, unlike CONTENT/XML, which is found by name.
  std::optional<Bytes> resource = dll.Resource({"", kVersionResourceType}, {"", kVersionResourceId}, kEnglishUk);
  Check(resource.has_value(), "the version resource in language 2057 is present");
  std::optional<VersionNode> root = resource ? ParseVersionResource(*resource) : std::nullopt;
  Check(root && root->key == "VS_VERSION_INFO", "the version resource is a VS_VERSION_INFO block");
  // Everything below reads through root, so nothing more can be checked without it.
  if (!root) return;

  // The fixed part, word by word.
  const Bytes& fixed = root->value;
  Check(fixed.size() == 52, "the fixed part has 52 bytes");
  // The last field starts at 48 and ends at byte 51, so the exact size keeps every read inside the
  // block.
  if (fixed.size() == 52) {
    struct Field {
      const char* what;
      std::size_t at;
      std::uint32_t expected;
    };
    // A version takes two words, each holding two 16-bit numbers with the first in the upper half:
    // 24.0 is 24 << 16, and .0.63 is simply 63.
    const Field fields[] = {
        {"signature", 0, 0xFEEF04BD},
        {"file version 24.0", 8, 24u << 16},
        {"file version .0.63", 12, 63},
        {"product version 24.0", 16, 24u << 16},
        {"product version .0.0", 20, 0},
        {"flags mask", 24, 0x3F},
        {"flags", 28, 0},
        {"operating system", 32, 0x40004},
        {"file type", 36, 2},
        {"file subtype", 40, 0},
        {"file date (high)", 44, 0},
        {"file date (low)", 48, 0},
    };
    // The cast back to unsigned matters for the signature, whose top bit is set and which Signed
    // returns as a negative number.
    for (const Field& f : fields)
      Check(static_cast<std::uint32_t>(Signed(fixed, f.at)) == f.expected, std::string("fixed part: ") + f.what);
  }

  const VersionNode* files = root->Child("StringFileInfo");
  // The key spells language 0809 and code page 04b0 in hexadecimal. Each lookup tests its parent
  // first, so a missing level ends as a failed check and not as a null access.
  const VersionNode* table = files ? files->Child("080904b0") : nullptr;
  Check(files && files->children.size() == 1 && table, "one string table, 080904b0");
  if (table) {
    const std::pair<const char*, const char*> strings[] = {
        {"FileDescription", "Tavrelo240_1"},
        {"InternalName", "Tavrelo240_1"},
        {"ProductName", "Tavrelo240_1"},
        {"OriginalFilename", "Tavrelo240_1.dll"},
        {"FileVersion", "24, 0, 0, 63"},
        {"ProductVersion", "24, 0, 0, 0"},
        {"CompanyName", ""},
        {"LegalTrademarks", ""},
        {"PrivateBuild", ""},
        {"SpecialBuild", ""},
    };
    for (const auto& [key, value] : strings) {
      const VersionNode* entry = table->Child(key);
      Check(entry && entry->text == value, std::string("string ") + key + " is \"" + value + "\"");
    }
    // These two are checked for presence only; with the ten compared above they make the twelve
    // strings counted next.
    Check(table->Child("Comments") && table->Child("LegalCopyright"), "the comments and the legal notice");
    Check(table->children.size() == std::size(strings) + 2, "twelve strings");
  }
  const VersionNode* variables = root->Child("VarFileInfo");
  const VersionNode* translation = variables ? variables->Child("Translation") : nullptr;
  // Two little-endian 16-bit words: 09 08 is 0x0809 and B0 04 is 0x04B0, the same pair as in the
  // string table's key.
  Check(translation && translation->value == Bytes{0x09, 0x08, 0xB0, 0x04}, "translation 0x0809, 0x04B0");
}

// The libraries the DLL imports from: only the system's and the platform's
// two pieces, and from those only the names their interfaces give.
void CheckImports(const PeImage& dll) {
  // Entries must be lower case, because imported names are lowered before the lookup.
  const std::set<std::string> allowed = {"kernel32.dll", "msvcrt.dll", "vlnexp.dll", "pellicon240_1.dll"};
  std::set<std::string> imported;
  for (const ImportedLibrary& library : dll.Imports()) {
    const std::string name = Lower(library.library);
    imported.insert(name);
    Check(allowed.count(name) == 1, "imports " + library.library + ": only the system's, vlnexp and Pellicon240_1");
    // Individual names are checked for the platform's two pieces only; for the system libraries
    // the library name is enough.
    if (name == "vlnexp.dll" || name == "pellicon240_1.dll") {
      const PlatformPiece piece = name == "vlnexp.dll" ? PlatformPiece::kHost : PlatformPiece::kSibling;
      for (const SurfaceCheck& check : CheckPlatformImports(piece, library.names)) Check(check.ok, check.what);
    }
  }
  // The loop above rejects unexpected libraries but cannot notice an absent one, so the two
  // required ones are looked up afterwards.
  for (const char* platform : {"vlnexp.dll", "pellicon240_1.dll"})
    Check(imported.count(platform) == 1, std::string("imports ") + platform);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: check_dll DLL CONTENT_XML\n", stderr);
    // A usage error exits with 2, which tells it apart from failed checks.
    return 2;
  }
  // An exception ends the remaining checks and counts as a failure, so a file that cannot be
  // parsed still gives a FAIL line and exit code 1.
  try {
    const PeImage dll(argv[1]);
    Check(dll.IsDll(), std::string(argv[1]) + " is a DLL");
    CheckTypeTable(dll);
    CheckExports(dll);
    CheckContent(dll, argv[2]);
    CheckVersion(dll);
    CheckImports(dll);
  } catch (const std::exception& error) {
    std::printf("FAIL %s\n", error.what());
    return 1;
  }
  std::printf("%s: %d checks, %d failed\n", argv[1], checks, failures);
  return failures ? 1 : 0;
}
