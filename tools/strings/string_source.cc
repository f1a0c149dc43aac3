#include "tools/strings/string_source.h"

#include <charconv>
#include <set>

#include "platform/support/text.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

struct Line {
  std::string place;
  std::string section;
  std::string key;
  std::u16string text;
};

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::u16string Unescaped(std::string_view text, const std::string& place) {
  constexpr std::string_view kLetters = "nrte\\";
  constexpr std::string_view kMeanings = "\n\r\t\x1B\\";
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
    text = text.substr(1, text.size() - 2);
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    const size_t escape = ++i < text.size() ? kLetters.find(text[i]) : kLetters.npos;
    if (escape == kLetters.npos) Fail("{}: unknown escape", place);
    plain += kMeanings[escape];
  }
  return FromUtf8(plain);
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
  const std::string source = ReadTextFile(file);
  std::vector<Line> lines;
  std::string section;
  size_t number = 0;
  for (std::string_view line : Split(source, '\n')) {
    const std::string place = std::format("{}:{}", file.string(), ++number);
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[') && line.ends_with(']')) {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == line.npos) Fail("{}: expected \"name = text\"", place);
    lines.push_back({place, section, std::string(Trimmed(line.substr(0, equals))),
                     Unescaped(Trimmed(line.substr(equals + 1)), place)});
  }
  return lines;
}

StringTable DefineStrings(const std::vector<Line>& lines) {
  StringTable table;
  std::set<std::string> names;
  for (const Line& line : lines) {
    uefi::StringId id = 0;
    const auto [rest, error] = std::from_chars(line.key.data(), line.key.data() + line.key.size(), id);
    const std::string name(Trimmed(rest));
    if (error != std::errc() || id == 0 || name.empty()) Fail("{}: expected \"id name = text\"", line.place);
    if (table.contains(id)) Fail("{}: id {} is already {}", line.place, id, table[id].name);
    if (!names.insert(name).second) Fail("{}: {} is given twice", line.place, name);
    table[id] = {name, line.section, {line.text}};
  }
  return table;
}

void Translate(StringTable& table, const std::filesystem::path& file) {
  std::map<std::string, Line> lines;
  for (const Line& line : ReadLines(file)) {
    if (!lines.emplace(line.key, line).second) Fail("{}: {} is given twice", line.place, line.key);
  }
  for (auto& [id, string] : table) {
    const auto line = lines.extract(string.name);
    if (!line) Fail("{}: {} is missing", file.string(), string.name);
    string.texts.push_back(line.mapped().text);
  }
  if (!lines.empty()) Fail("{}: there is no string {}", lines.begin()->second.place, lines.begin()->first);
}

}  // namespace

StringTable ReadStringSources(const std::filesystem::path& folder) {
  const auto file = [&](std::string_view language) { return folder / std::format("{}.txt", language); };
  StringTable table = DefineStrings(ReadLines(file(kLanguages[0])));
  for (const std::string_view language : std::span(kLanguages).subspan(1)) Translate(table, file(language));
  return table;
}

}  // namespace foyer::tools
