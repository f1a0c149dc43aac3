// Reads the lists of texts that the screenshot tests leave beside their pictures, and finds the texts that
// Foyer shows in English whatever the language. Run it after them: `make screenshots` and `make test` do.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "platform/support/text.h"
#include "tests/sim/shown_texts.h"
#include "tools/common/tool.h"
#include "tools/strings/string_source.h"

namespace foyer::sim {
namespace {

namespace fs = std::filesystem;

// The texts of one screen in each language that it was taken in.
using Screens = std::map<std::string, std::map<std::string, std::set<std::string>>>;

// "x, y  text" a line.
std::set<std::string> ReadTexts(const fs::path& file) {
  std::set<std::string> texts;
  for (const std::string_view line : Split(tools::ReadTextFile(file), '\n')) {
    if (const size_t text = line.find("  "); text != line.npos) texts.emplace(line.substr(text + 2));
  }
  return texts;
}

Screens ReadScreens(const fs::path& folder) {
  Screens screens;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string stem = entry.path().stem().string();
    const size_t dot = stem.rfind('.');
    if (dot == stem.npos || !std::ranges::contains(tools::kLanguages, stem.substr(dot + 1))) continue;
    screens[stem.substr(0, dot)][stem.substr(dot + 1)] = ReadTexts(entry.path());
  }
  return screens;
}

// Names of things, which every language writes alike: the board's and the firmware's, the machine's devices,
// drives, files and boot options, the languages' own names, keys and technical terms.
const std::regex kNames(
    R"(^((UEFI|USB|SATA6G_\d|M\.2|DIMM_\w+|ZEVO|NOVAR|VY|DDR|CPU|PCI|NVMe|CSM|TPM|PXE|IPv[46]|HDD|SSD|AHCI|IOMMU|PWM|DC|)"
    R"(F\d+|[0-9A-F]+|\d\d/\d\d/\d{4}|Operating System|Rescue Stick|Demonstration|Simulated|Foyer|English|)"
    R"(Français|Deutsch|Español|Intel|AMD)\b|K\.R\.L\.V\.|fs\d+:).*)");
// "Not available" in the monitor's rows reads alike in every language for now.
const std::regex kAbsent(R"(.*: N/A$)");
// Numbers with their units, and signs, carry no words.
const std::regex kUnits(R"((\d)\s?(MHz|GHz|MB|GB|KB|RPM|mV|V|W|x|h|°C)(\b|$))");
const std::regex kWords("[A-Za-z]");

bool IsForAnyLanguage(const std::string& text) {
  return !std::regex_search(std::regex_replace(text, kUnits, "$1"), kWords) ||
         std::regex_match(text, kNames) || std::regex_match(text, kAbsent);
}

// Each fault as "screen: text".
std::vector<std::string> FindUntranslatedTexts(const Screens& screens) {
  std::vector<std::string> faults;
  for (const auto& [screen, languages] : screens) {
    if (languages.size() != std::size(tools::kLanguages)) continue;
    for (const std::string& text : languages.at("en-US")) {
      if (IsForAnyLanguage(text)) continue;
      if (std::ranges::all_of(languages, [&](const auto& other) { return other.second.contains(text); }))
        faults.push_back(std::format("{}: {}", screen, text));
    }
  }
  return faults;
}

TEST(ScreenTexts, TellNamesAndNumbersFromWords) {
  for (const char* same :
       {"42%", "3600 MHz", "+3.3V", "44°C", "12:30:05", "USB 3.0 Stick", "fs0:\\ [64 MB]", "-"})
    EXPECT_TRUE(IsForAnyLanguage(same)) << same;
  for (const char* word : {"On", "Failed", "BIOS information:", "Model: ", "Ver. 4013", "Please press DEL"})
    EXPECT_FALSE(IsForAnyLanguage(word)) << word;
}

TEST(ScreenTexts, FindATextThatNoLanguageTranslates) {
  Screens screens;
  for (const std::string_view language : tools::kLanguages) {
    screens["box"][std::string(language)] = {"42%", "Firmware Update", language == "ru-RU" ? "Да" : "Yes"};
  }
  screens["partial"]["en-US"] = {"Only English"};
  EXPECT_EQ(FindUntranslatedTexts(screens), std::vector<std::string>{"box: Firmware Update"});
}

TEST(ScreenTexts, EveryFoyerTextIsTranslated) {
  const Screens screens = ReadScreens(ScreenTextsFolder());
  const bool any_complete = std::ranges::any_of(
      screens, [](const auto& screen) { return screen.second.size() == std::size(tools::kLanguages); });
  if (!any_complete) GTEST_SKIP() << "no screenshot test has left its texts in " << ScreenTextsFolder();
  std::string faults;
  for (const std::string& fault : FindUntranslatedTexts(screens)) faults += fault + "\n";
  EXPECT_EQ(faults, "") << "the same in every language";
}

}  // namespace
}  // namespace foyer::sim
