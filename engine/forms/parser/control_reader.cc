#include "engine/forms/parser/control_reader.h"

#include "engine/forms/browser/refresh_events.h"
#include "engine/forms/controls.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/special_controls.h"

namespace foyer {
namespace {

constexpr Guid FormTypeGuid = "7FDE1BF0-D936-4E50-AEF6-56A16D461CB6"_guid;

// This engine's own number for that store; the standard's is just one of the other stores.
constexpr uefi::DefaultId kManufacturingSlotId = 0x20;

constexpr unsigned kTicksPerSecond = 5;
constexpr unsigned kEveryTick = 1;

struct KindOfOpcode {
  IfrOp op;
  ControlKind kind;
};
constexpr KindOfOpcode kKinds[] = {
    {IfrOp::kSubtitle, ControlKind::kSubtitle},
    {IfrOp::kText, ControlKind::kText},
    {IfrOp::kOneOf, ControlKind::kOneOf},
    {IfrOp::kCheckbox, ControlKind::kCheckbox},
    {IfrOp::kNumeric, ControlKind::kNumeric},
    {IfrOp::kPassword, ControlKind::kPassword},
    {IfrOp::kAction, ControlKind::kAction},
    {IfrOp::kResetButton, ControlKind::kResetButton},
    {IfrOp::kRef, ControlKind::kReference},
    {IfrOp::kDate, ControlKind::kDate},
    {IfrOp::kTime, ControlKind::kTime},
    {IfrOp::kString, ControlKind::kString},
    {IfrOp::kOrderedList, ControlKind::kOrderedList},
    {IfrOp::kRule, ControlKind::kRule},
    {IfrOp::kInconsistentIf, ControlKind::kInconsistentIf},
    {IfrOp::kNoSubmitIf, ControlKind::kNoSubmitIf},
    {IfrOp::kLocked, ControlKind::kNone},
    {IfrOp::kModalTag, ControlKind::kNone},
};

bool HasFormType(Opcode checkbox) {
  for (const Opcode opcode : checkbox.scope()) {
    if (opcode.Is(IfrOp::kGuid) && opcode.As<uefi::IfrGuid>().guid == FormTypeGuid) return true;
  }
  return false;
}

// The value that follows the first `offset` bytes of the opcode; empty for a type that has none.
Bytes DecodeIfrValue(uefi::IfrType type, Opcode opcode, size_t offset) {
  Bytes value(std::from_range, opcode.BytesFrom(offset));
  if (type != uefi::IfrType::kBuffer) value.resize(IfrTypeWidth(type));
  return value;
}

// Of a default whose expression is a lone constant; empty for any other.
Bytes DecodeConstantExpression(Opcode default_opcode) {
  const Opcode constant = default_opcode.FindInScope(IfrOp::kValue).next();
  const std::optional<uefi::IfrType> type = IfrConstantType(constant);
  if (!type || !constant.next().Is(IfrOp::kEnd)) return {};
  return DecodeIfrValue(*type, constant, sizeof(uefi::IfrHeader));
}

Bytes DecodeDefault(const SetupControlRecord& control, Opcode opcode) {
  const uefi::IfrType type = opcode.As<uefi::IfrDefault>().type;
  Bytes value = type == uefi::IfrType::kOther ? DecodeConstantExpression(opcode)
                                              : DecodeIfrValue(type, opcode, sizeof(uefi::IfrDefault));
  const size_t width = IfrGetQuestionWidth(control.opcode);
  if (type == uefi::IfrType::kString && control.opcode.Is(IfrOp::kString)) {
    return StoredText(HiiText(control.hii_handle, *ReadAt<StringId>(value)), width);
  }
  if (!value.empty() && control.opcode.Is(IfrOp::kOneOf, IfrOp::kNumeric, IfrOp::kCheckbox))
    value.resize(width);
  return value;
}

void ReadDefault(SetupControlRecord& control, Opcode opcode) {
  const auto header = opcode.As<uefi::IfrDefault>();
  const bool is_computed = opcode.opens_scope() && header.type > uefi::IfrType::kBuffer;
  Bytes value = is_computed ? Bytes() : DecodeDefault(control, opcode);
  if (value.empty()) {
    if (is_computed || header.type == uefi::IfrType::kOther) control.flags.has_value_expression = 1;
    return;
  }
  control.value_size = value.size();
  if (header.id == uefi::kStandardDefaultId) control.standard_default = value;
  if (header.id == kManufacturingSlotId) control.manufacturing_default = value;
  control.other_defaults.push_back({header.id, std::move(value)});
}

void ReadOptionDefaults(SetupControlRecord& control, Opcode opcode) {
  using Option = uefi::IfrOneOfOption;
  const auto option = opcode.As<Option>();
  if (!(option.flags & (Option::kDefault | Option::kManufacturingDefault))) return;
  Bytes value = DecodeIfrValue(option.type, opcode, sizeof option);
  // The option's type need not be the question's, and a wider default would overwrite a neighbour.
  if (control.opcode.Is(IfrOp::kOneOf)) value.resize(IfrGetQuestionWidth(control.opcode));
  control.value_size = value.size();
  if (option.flags & Option::kDefault) control.standard_default = value;
  if (option.flags & Option::kManufacturingDefault) control.manufacturing_default = value;
}

void ReadCheckboxDefaults(SetupControlRecord& control) {
  const uint8_t flags = control.opcode.As<uefi::IfrCheckbox>().flags;
  const bool standard = flags & uefi::IfrCheckbox::kDefault;
  const bool manufacturing = flags & uefi::IfrCheckbox::kManufacturingDefault;
  if (!standard && !manufacturing) return;
  control.value_size = 1;
  control.standard_default = {standard};
  control.manufacturing_default = {manufacturing};
}

void ReadQuestionHeader(SetupControlRecord& control) {
  const auto question = control.opcode.As<uefi::IfrQuestion>();
  control.question_id = question.id;
  control.flags.read_only = bool(question.flags & uefi::IfrQuestion::kReadOnly);
  control.flags.interactive = bool(question.flags & uefi::IfrQuestion::kCallback);
  control.flags.reset_required = bool(question.flags & uefi::IfrQuestion::kResetRequired);

  if (control.opcode.Is(IfrOp::kCheckbox)) {
    ReadCheckboxDefaults(control);
  } else if (control.opcode.Is(IfrOp::kDate, IfrOp::kTime)) {
    const uint8_t storage = control.opcode.As<uefi::IfrDateTime>().flags & uefi::IfrDateTime::kStorageMask;
    if (storage == uefi::IfrDateTime::kStorageClock) control.flags.refresh_interval = kTicksPerSecond;
  } else if (control.opcode.Is(IfrOp::kAction)) {
    if (GetEnclosingSuppressIfValue(control) == kLivePromptValue) control.flags.refresh_interval = kEveryTick;
  }
}

void ReadScopeMember(SetupControlRecord& control, Opcode opcode) {
  switch (opcode.op()) {
    case IfrOp::kOneOfOption:
      return ReadOptionDefaults(control, opcode);
    case IfrOp::kDefault:
      return ReadDefault(control, opcode);
    case IfrOp::kLocked:
      control.flags.read_only = 1;
      return;
    case IfrOp::kRefresh:
      control.flags.refresh_interval =
          std::min<unsigned>(opcode.As<uefi::IfrRefresh>().seconds * kTicksPerSecond, UINT8_MAX);
      return;
    case IfrOp::kRefreshId:
      control.flags.has_refresh_id = 1;
      return;
    case IfrOp::kVarstoreDevice:
      control.device_path = opcode.As<uefi::IfrVarstoreDevice>().device_path;
      return;
    default:
      return;
  }
}

}  // namespace

std::optional<ControlKind> ControlKindOf(Opcode opcode) {
  const KindOfOpcode* row = std::ranges::find(kKinds, opcode.op(), &KindOfOpcode::op);
  if (row == std::end(kKinds)) return std::nullopt;
  return opcode.Is(IfrOp::kCheckbox) && HasFormType(opcode) ? ControlKind::kFormTypeCheckbox : row->kind;
}

void ReadQuestion(SetupControlRecord& control) {
  const Opcode opcode = control.opcode;
  if (opcode.Is(IfrOp::kRule)) control.question_id = opcode.As<uefi::IfrRule>().id;
  if (opcode.Is(IfrOp::kSubtitle)) control.prompt = IfrGetTitleToken(opcode);
  // A subtitle's scope holds other controls.
  if (!IsQuestion(opcode) && !opcode.Is(IfrOp::kText)) return;

  control.prompt = opcode.As<uefi::IfrStatement>().prompt;
  control.help = IfrGetHelpToken(opcode);
  if (IsQuestion(opcode)) ReadQuestionHeader(control);
  for (const Opcode member : opcode.scope()) ReadScopeMember(control, member);

  control.standard_default.resize(control.value_size);
  control.manufacturing_default.resize(control.value_size);
  for (DefaultStoreValue& other : control.other_defaults) other.value.resize(control.value_size);
}

Status AppendControl(SetupPageRecord& page, SetupControlRecord control) {
  control.page = page.index;
  control.key_a = HasQuestionId(control.opcode) ? control.question_id : 0;
  control.key_b = control.key_a == 0 ? control.prompt : 0;
  control.template_key = page.controls.size() + 1;
  InvalidateQuestionIndex();
  return RegisterRefreshEvent(
      page.controls.emplace_back(std::make_shared<SetupControlRecord>(std::move(control))));
}

}  // namespace foyer
