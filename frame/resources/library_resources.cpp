/*
 * Defines constant data only: the content document with its byte count, and a version block that
 * points to the string table built here from the macros of version.h.
 */
#include "frame/resources/library_resources.h"

#include <iterator>

#include "frame/resources/version.h"

// The bytes of content.xml.
extern "C" const char TavreloContentXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<VLNExpDLLRscContent>\r\n"
    "</VLNExpDLLRscContent>\r\n";
// Less one for the closing zero that the literal adds.
extern "C" const std::size_t TavreloContentXmlSize = sizeof TavreloContentXml - 1;

namespace {
// Static storage keeps this table valid for as long as the block below points to it.
const VersionString versionStrings[] = {
    {"Comments", TAVRELO_COMMENTS},
    {"CompanyName", ""},
    {"FileDescription", TAVRELO_LIBRARY_NAME},
    {"FileVersion", TAVRELO_FILE_VERSION_TEXT},
    {"InternalName", TAVRELO_LIBRARY_NAME},
    {"LegalCopyright", TAVRELO_LEGAL_NOTICE},
    {"LegalTrademarks", ""},
    {"OriginalFilename", TAVRELO_FILE_NAME},
    {"PrivateBuild", ""},
    {"ProductName", TAVRELO_LIBRARY_NAME},
    {"ProductVersion", TAVRELO_PRODUCT_VERSION_TEXT},
    {"SpecialBuild", ""},
};
}  // namespace

// Each version macro expands to four numbers, such as 24, 0, 0, 63, so it needs braces of its own.
extern "C" const VersionBlock TavreloVersionBlock = {
    {TAVRELO_FILE_VERSION},       {TAVRELO_PRODUCT_VERSION}, TAVRELO_VERSION_FLAGS_MASK,
    TAVRELO_VERSION_FLAGS,        TAVRELO_VERSION_OS,        TAVRELO_VERSION_FILE_TYPE,
    TAVRELO_VERSION_FILE_SUBTYPE, TAVRELO_STRING_TABLE,      versionStrings,
    std::size(versionStrings),    TAVRELO_LANGUAGE,          TAVRELO_CODE_PAGE,
};
