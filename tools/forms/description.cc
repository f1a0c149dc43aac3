#include "tools/forms/description.h"

namespace foyer::tools {
namespace {

constexpr uint32_t kGreyedForUsers = 2;

Row Question(ControlKind kind, StringId prompt, Field field = {}) {
  return {.kind = kind, .prompt = prompt, .field = field};
}

}  // namespace

Condition Exceeds(Field field, Field limit) {
  return {.kind = Condition::Kind::kExceeds, .field = field, .limit = limit};
}
Condition operator!(Condition operand) { return {.kind = Condition::Kind::kNot, .operands = {operand}}; }
Condition operator&&(Condition left, Condition right) {
  return {.kind = Condition::Kind::kAnd, .operands = {left, right}};
}
Condition operator||(Condition left, Condition right) {
  return {.kind = Condition::Kind::kOr, .operands = {left, right}};
}

Row Row::Help(StringId text) && {
  help = text;
  return *this;
}
Row Row::HiddenIf(Condition condition) && {
  guards.push_back({uefi::IfrOp::kSuppressIf, std::move(condition)});
  return *this;
}
Row Row::GreyedIf(Condition condition) && {
  guards.push_back({uefi::IfrOp::kGrayOutIf, std::move(condition)});
  return *this;
}
Row Row::RefuseSaveIf(Condition condition, StringId error) && {
  checks.push_back({std::move(condition), error});
  return *this;
}
Row Row::ReadOnly() && {
  flags.read_only = true;
  return *this;
}
Row Row::NeedsReset() && {
  flags.reset_required = true;
  return *this;
}
Row Row::Interactive() && {
  flags.interactive = true;
  return *this;
}
Row Row::AdministratorOnly() && {
  flags.access = kGreyedForUsers;
  return *this;
}
Row Row::Step(uint64_t size) && {
  step = size;
  return *this;
}
Row Row::Hexadecimal() && {
  hexadecimal = true;
  return *this;
}
Row Row::Repeated(Field count) && { return std::move(*this).Select(count, kTemplateParameter); }
Row Row::Select(Field selector, uint16_t parameter) && {
  action = {selector, parameter};
  return *this;
}

Row Heading(StringId text) { return {.kind = ControlKind::kSubtitle, .prompt = text, .help = 0}; }
Row Separator() { return Label(":--:"); }
Row Label(Text prompt, Text value) {
  return {.kind = ControlKind::kText, .prompt = std::move(prompt), .help = 0, .value = std::move(value)};
}

Row Submenu(StringId title, uefi::FormId form, Rows rows) {
  return {.kind = ControlKind::kReference, .prompt = title, .form = form, .rows = std::move(rows)};
}

Row Link(StringId prompt) { return Question(ControlKind::kReference, prompt); }
Row Button(StringId prompt) { return Question(ControlKind::kAction, prompt).Interactive(); }

Row Choice(StringId prompt, Field field, std::vector<Option> options) {
  return {.kind = ControlKind::kOneOf, .prompt = prompt, .field = field, .options = std::move(options)};
}

Row Checkbox(StringId prompt, Field field) { return Question(ControlKind::kCheckbox, prompt, field); }

Row Number(StringId prompt, Field field, int64_t minimum, int64_t maximum) {
  return {.kind = ControlKind::kNumeric,
          .prompt = prompt,
          .field = field,
          .minimum = minimum,
          .maximum = maximum};
}

Row TextEntry(StringId prompt, Field field) { return Question(ControlKind::kString, prompt, field); }
Row Password(StringId prompt, Field field) { return Question(ControlKind::kPassword, prompt, field); }
Row ClockDate(StringId prompt) { return Question(ControlKind::kDate, prompt); }
Row ClockTime(StringId prompt) { return Question(ControlKind::kTime, prompt); }

}  // namespace foyer::tools
