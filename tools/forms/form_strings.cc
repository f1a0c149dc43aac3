#include "tools/forms/form_strings.h"

#include "platform/support/text.h"
#include "tools/common/tool.h"

namespace foyer::tools {

FormStrings::FormStrings(StringTable sources) : table_(std::move(sources)) {
  for (const auto& [id, string] : table_) by_name_[string.name] = id;
}

StringId FormStrings::IdOf(const Text& text) {
  if (!text.literal) return text.id;
  if (text.id != 0) {
    Define(text.id, *text.literal);
    return text.id;
  }
  const auto [entry, is_new] = literals_.emplace(*text.literal, kFirstLiteral + literals_.size());
  if (is_new) Define(entry->second, *text.literal);
  return entry->second;
}

void FormStrings::Define(StringId id, const std::string& literal) {
  const SourceString string{.name = literal, .texts = std::vector(std::size(kLanguages), FromUtf8(literal))};
  if (!table_.emplace(id, string).second) Fail("\"{}\": string id {} is taken", literal, id);
}

StringId FormStrings::HelpOf(const Row& row) const {
  if (row.help) return *row.help;
  const auto help = by_name_.find(NameOf(row) + "Help");
  if (help == by_name_.end()) Fail("{0}: there is no string {0}Help", NameOf(row));
  return help->second;
}

std::string FormStrings::NameOf(const Row& row) const {
  const auto string = table_.find(row.prompt.id);
  return string == table_.end() ? row.prompt.literal.value_or("a hidden question") : string->second.name;
}

}  // namespace foyer::tools
