// The strings of a form set: its translated sources and the literals that its description adds.
#pragma once

#include "tools/forms/description.h"
#include "tools/strings/string_source.h"

namespace foyer::tools {

class FormStrings {
 public:
  explicit FormStrings(StringTable sources);

  StringId IdOf(const Text& text);
  StringId HelpOf(const Row& row) const;
  // For error messages.
  std::string NameOf(const Row& row) const;

  const StringTable& table() const { return table_; }

 private:
  static constexpr StringId kFirstLiteral = 0x2000;

  void Define(StringId id, const std::string& literal);

  StringTable table_;
  std::map<std::string, StringId> by_name_;
  std::map<std::string, StringId> literals_;
};

}  // namespace foyer::tools
