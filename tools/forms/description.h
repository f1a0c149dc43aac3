// The language in which a board describes its setup pages.
//
//   Submenu(kPower, kPowerForm, {
//       Switch(kWakeByAlarm, settings.wake_by_alarm),
//       Number(kWakeHour, settings.wake_hour, 0, 23).HiddenIf(Is(settings.wake_by_alarm, 0)),
//   })
//
// A row is named by its prompt string. The help of kName is the string kNameHelp. Its question id is the
// prompt's id, so favourites outlive an update as long as the strings keep their ids. Its default is the
// value that its field has in the variable's definition.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/setup/special_actions.h"
#include "platform/setup/variable_definition.h"
#include "platform/uefi/ifr.h"

namespace foyer::tools {

// A translated string, or a text that is the same in every language.
struct Text {
  Text(StringId id = 0) : id(id) {}
  Text(std::string literal) : literal(std::move(literal)) {}
  Text(const char* literal) : literal(literal) {}
  // A text with an id of its own, so that the board can rewrite it at run time.
  Text(StringId id, std::string literal) : id(id), literal(std::move(literal)) {}

  StringId id = 0;
  std::optional<std::string> literal;
};

// A member of the constant that a VariableDefinition has as its layout.
struct Field {
  Field() = default;
  template <Plain T>
    requires(!std::is_same_v<T, Field>)
  Field(const T& member) : bytes(AsBytes(member)), is_signed(std::is_signed_v<T>) {}

  ByteSpan bytes;
  bool is_signed = false;
};

struct Condition {
  enum class Kind { kEquals, kExceeds, kNot, kAnd, kOr };

  Kind kind;
  Field field;
  uint16_t value = 0;
  Field limit;
  std::vector<Condition> operands;
};

Condition Is(Field field, auto value) {
  return {.kind = Condition::Kind::kEquals, .field = field, .value = static_cast<uint16_t>(value)};
}
Condition Exceeds(Field field, Field limit);
Condition operator!(Condition operand);
Condition operator&&(Condition left, Condition right);
Condition operator||(Condition left, Condition right);

struct Option {
  Option(Text text, auto value) : text(std::move(text)), value(static_cast<uint64_t>(value)) {}

  Text text;
  uint64_t value;
};

struct Row {
  struct Guard {
    uefi::IfrOp op;
    Condition condition;
  };
  struct Check {
    Condition condition;
    StringId error;
  };
  struct SpecialAction {
    Field field;
    uint16_t parameter;
  };

  // Each of these gives the changed row.
  Row Help(StringId text) &&;  // For rows that share one.
  Row HiddenIf(Condition condition) &&;
  Row GreyedIf(Condition condition) &&;
  Row RefuseSaveIf(Condition condition, StringId error) &&;
  Row ReadOnly() &&;
  Row NeedsReset() &&;
  Row Interactive() &&;        // The board's callback sees its changes.
  Row AdministratorOnly() &&;  // Greyed for a user. Such a row cannot have conditions.
  Row Step(uint64_t size) &&;
  Row Hexadecimal() &&;
  // Selects the special action of the field's variable.
  Row Runs(Field field, auto parameter) && {
    return std::move(*this).Select(field, static_cast<uint16_t>(parameter));
  }
  // Makes the row a template, shown as often as the field counts.
  Row Repeated(Field count) &&;

  ControlKind kind = ControlKind::kNone;
  Text prompt;
  std::optional<StringId> help;
  Text value;  // Of a text row.
  Field field;
  std::vector<Option> options;
  int64_t minimum = 0;
  int64_t maximum = 0;
  uint64_t step = 1;
  bool hexadecimal = false;
  ControlFlags flags = {.active = true};
  std::optional<SpecialAction> action;
  std::vector<Guard> guards;  // Outermost first.
  std::vector<Check> checks;

  // Of a submenu: the page that it opens.
  uefi::FormId form = 0;
  std::vector<Row> rows;

 private:
  Row Select(Field field, uint16_t parameter) &&;
};

using Rows = std::vector<Row>;

Row Heading(StringId text);
Row Separator();
Row Label(Text prompt, Text value = "");
Row Submenu(StringId title, uefi::FormId form, Rows rows);
Row Link(StringId prompt);    // Opens no page of its own: give it a special action.
Row Button(StringId prompt);  // Calls the board's callback.
Row Choice(StringId prompt, Field field, std::vector<Option> options);
Row Checkbox(StringId prompt, Field field);
Row Number(StringId prompt, Field field, int64_t minimum, int64_t maximum);
Row TextEntry(StringId prompt, Field field);
Row Password(StringId prompt, Field field);
Row ClockDate(StringId prompt);
Row ClockTime(StringId prompt);

struct SpecialActionDefinition {
  Field field;  // Any field of the variable whose GUID selects the action.
  SpecialActionKind kind = SpecialActionKind::kNone;
  SpecialActionFlags flags = {.by_kind = true};
  std::u16string paths;
};

struct FormSetDescription {
  FormsetRecord formset;
  std::span<const VariableDefinition> variables;
  std::vector<SpecialActionDefinition> special_actions;

  Row menu;  // The submenu whose submenus are the tabs.

  // A form that is never shown. It gets a question for each field that a condition tests and no row edits,
  // and for each of `hidden_settings`, so that loading defaults resets those too.
  uefi::FormId hidden_form;
  std::vector<Field> hidden_settings;
};

}  // namespace foyer::tools
