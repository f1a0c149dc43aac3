// The readable sources of a set of strings: a folder with one "<language>.txt" for each language.
//
//   # A comment
//   [section]                   The ids of a section go into a header of that name.
//   3 Banner = Version %s       In the first language: id, name and text.
//   Banner = Version %s         In the others: name and text.
//
// A text may be put in double quotes to keep blanks at its ends. \n, \r, \t, \e and \\ are escapes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/uefi/hii.h"

namespace foyer::tools {

// In the order of the packages. The first defines the strings.
inline constexpr std::string_view kLanguages[] = {"en-US", "fr-FR", "zh-cht", "chs",  "ja-JP",
                                                  "de-DE", "es-ES", "ru-RU",  "ko-KR"};

struct SourceString {
  std::string name;
  std::string section;
  std::vector<std::u16string> texts;  // One for each of kLanguages.
};

using StringTable = std::map<uefi::StringId, SourceString>;

// Fails the build on a string that is missing, unknown or given twice.
StringTable ReadStringSources(const std::filesystem::path& folder);

}  // namespace foyer::tools
