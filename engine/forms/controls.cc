#include "engine/forms/controls.h"

#include <map>

#include "engine/forms/expressions/conditions.h"
#include "engine/forms/hii_strings.h"
#include "strings/common.h"

namespace foyer {
namespace {

// Conditions look questions up on every redraw, so a search of the pages would make that quadratic.
struct QuestionIndex {
  std::map<std::pair<PageIndex, uefi::QuestionId>, SharedControl> by_page;
  std::map<std::pair<HiiHandle, uefi::QuestionId>, SharedControl> by_driver;
};
std::optional<QuestionIndex> question_index;

const QuestionIndex& Questions() {
  if (question_index) return *question_index;
  QuestionIndex& index = question_index.emplace();
  for (const SharedControl& control : AllControls()) {
    if (!HasQuestionId(control->opcode)) continue;
    index.by_page.try_emplace({control->page, control->question_id}, control);
    index.by_driver.try_emplace({control->hii_handle, control->question_id}, control);
  }
  return index;
}

bool IsOfferedOption(const SetupControlRecord& control, Opcode opcode) {
  return opcode.Is(IfrOp::kOneOfOption) &&
         EvaluateOptionCondition(control, opcode) != ConditionResult::kSuppressed;
}

OptionValueType TypeOfOption(Opcode option) {
  uefi::IfrType type = option.As<uefi::IfrOneOfOption>().type;
  if (type > uefi::IfrType::kUint64) type = uefi::IfrType::kUint8;
  return {type, IfrTypeWidth(type)};
}

size_t NumberWidth(const SetupControlRecord& control) {
  return std::min(IfrGetQuestionWidth(control.opcode), sizeof(uint64_t));
}

}  // namespace

size_t GetControlValueWidth(const SetupControlRecord& control) {
  switch (control.kind) {
    case ControlKind::kText:
      return sizeof(StringId);
    case ControlKind::kDate:
      return sizeof(uefi::HiiDate);
    case ControlKind::kTime:
      return sizeof(uefi::HiiTime);
    case ControlKind::kOneOf:
    case ControlKind::kCheckbox:
    case ControlKind::kNumeric:
    case ControlKind::kPassword:
    case ControlKind::kString:
      return IfrGetQuestionWidth(control.opcode);
    case ControlKind::kOrderedList:
      return control.opcode.As<uefi::IfrOrderedList>().max_containers;
    default:
      return 0;
  }
}

size_t GetControlStorageWidth(const SetupControlRecord& control) {
  if (!control.opcode.Is(IfrOp::kOrderedList)) return IfrGetQuestionWidth(control.opcode);
  // With more options than places, the bytes beyond the places belong to other questions.
  const size_t places = std::min(GetControlOptionList(control).options.size(), GetControlValueWidth(control));
  return places * GetOptionValueType(control).width;
}

Status ReadControlValue(const SetupControlRecord& control, MutableByteSpan value, ValueSource source) {
  std::ranges::fill(value, 0);
  const SetupVariableRecord* variable = GetVariableRecord(control.variable);
  if (!variable || value.empty()) return Status::kSuccess;
  const Status status = VarCacheRead(control.variable, control.var_offset, value, source);
  // A variable that lives in the cache alone holds zeros until its first write.
  return variable->flags.cache_only ? Status::kSuccess : status;
}

Status WriteControlValue(const SetupControlRecord& control, ByteSpan value) {
  if (control.variable == kNoVariable || value.empty()) return Status::kSuccess;
  return VarCacheWrite(control.variable, control.var_offset, value);
}

Result<uint64_t> ReadControlNumber(const SetupControlRecord& control) {
  uint64_t number = 0;
  TRY(ReadControlValue(control, AsWritableBytes(number).first(NumberWidth(control))));
  return number;
}

Status WriteControlNumber(const SetupControlRecord& control, uint64_t number) {
  return WriteControlValue(control, AsBytes(number).first(NumberWidth(control)));
}

OptionList GetControlOptionList(const SetupControlRecord& control) {
  if (control.filled_options) return *control.filled_options;
  if (control.opcode.Is(IfrOp::kCheckbox)) return {kEnginePackage, {{str::kDisabled, 0}, {str::kEnabled, 1}}};
  OptionList list{control.hii_handle};
  for (const Opcode option : control.opcode.scope()) {
    if (!IsOfferedOption(control, option)) continue;
    list.options.push_back({option.As<uefi::IfrOneOfOption>().text,
                            option.NumberAt(sizeof(uefi::IfrOneOfOption), TypeOfOption(option).width)});
  }
  return list;
}

OptionValueType GetOptionValueType(const SetupControlRecord& control) {
  for (const Opcode option : control.opcode.scope()) {
    if (IsOfferedOption(control, option)) return TypeOfOption(option);
  }
  return TypeOfOption(Opcode());
}

Bytes StoredText(std::u16string_view text, size_t width) {
  Bytes stored(width);
  const ByteSpan source = ElementBytes(text);
  std::copy_n(source.begin(), std::min(source.size(), width), stored.begin());
  return stored;
}

bool IsEncodedPasswordControl(const SetupControlRecord& control) {
  return control.variable == VariableIndex::kPasswords || control.variable == VariableIndex::kDriveSecurity;
}

std::optional<size_t> FindQuestionIndex(PageIndex page, uefi::QuestionId question) {
  const SharedControl control = FindQuestion(page, question);
  if (!control || control->page != page) return std::nullopt;
  const std::vector<SharedControl>& controls = GetPageRecord(page)->controls;
  return std::ranges::find(controls, control) - controls.begin();
}

SharedControl FindQuestion(PageIndex page, uefi::QuestionId question) {
  const SetupPageRecord* record = GetPageRecord(page);
  if (!record || !record->hii_handle) return nullptr;
  const QuestionIndex& index = Questions();
  if (const auto near = index.by_page.find({page, question}); near != index.by_page.end())
    return near->second;
  const auto far = index.by_driver.find({record->hii_handle, question});
  return far != index.by_driver.end() ? far->second : nullptr;
}

SharedControl FindControl(ControlKey key) {
  const SetupPageRecord* page = GetPageRecord(key.page);
  if (!page || !page->hii_handle) return nullptr;
  const auto found = std::ranges::find(page->controls, key, &SetupControlRecord::key);
  return found != page->controls.end() ? *found : nullptr;
}

std::optional<VariableIndex> FindVariableByVarstoreId(uefi::VarstoreId id,
                                                      const SetupControlRecord& control) {
  for (const VariableIndex index : AllVariables()) {
    const SetupVariableRecord& variable = *GetVariableRecord(index);
    if (variable.hii_handle == control.hii_handle && variable.varstore_id == id) return index;
  }
  return std::nullopt;
}

std::vector<SharedControl> AllControls() {
  std::vector<SharedControl> controls;
  for (const SetupPageRecord& page : Tables().pages) {
    if (page.hii_handle) controls.insert(controls.end(), page.controls.begin(), page.controls.end());
  }
  return controls;
}

void InvalidateQuestionIndex() { question_index.reset(); }

}  // namespace foyer
