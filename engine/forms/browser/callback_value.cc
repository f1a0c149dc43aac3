#include "engine/forms/browser/callback_value.h"

#include "engine/forms/controls.h"
#include "engine/post/passwords.h"
#include "platform/support/byte_writer.h"
#include "platform/support/text.h"
#include "platform/support/wipe.h"

namespace foyer {

std::optional<uefi::IfrType> CallbackValue::TypeOf(Opcode opcode) {
  switch (opcode.op()) {
    case IfrOp::kOneOf:
    case IfrOp::kNumeric:
      return uefi::IfrType(opcode.As<uefi::IfrNumeric>().flags & uefi::IfrNumeric::kSizeMask);
    case IfrOp::kCheckbox:
      return uefi::IfrType::kBoolean;
    case IfrOp::kPassword:
    case IfrOp::kString:
      return uefi::IfrType::kString;
    case IfrOp::kAction:
      return uefi::IfrType::kOther;
    case IfrOp::kRef:
      return uefi::IfrType::kRef;
    case IfrOp::kDate:
      return uefi::IfrType::kDate;
    case IfrOp::kTime:
      return uefi::IfrType::kTime;
    case IfrOp::kOrderedList:
      return uefi::IfrType::kBuffer;
    default:
      return std::nullopt;
  }
}

CallbackValue::~CallbackValue() {
  Wipe(loaded_);
  Wipe(argument_);
  Wipe(text_);
}

Status CallbackValue::Load(ByteSpan typed) {
  loaded_.resize(GetControlStorageWidth(control_));
  argument_.resize(std::max(loaded_.size(), sizeof(uefi::IfrTypeValue)));
  if (control_.opcode.Is(IfrOp::kAction)) {
    return WriteAt(argument_, 0, StringId{control_.opcode.As<uefi::IfrAction>().config});
  }

  was_typed_ = control_.opcode.Is(IfrOp::kPassword) && !typed.empty();
  if (!was_typed_) TRY(ReadControlValue(control_, loaded_));
  if (!IsText()) {
    std::ranges::copy(loaded_, argument_.begin());
    return Status::kSuccess;
  }

  text_ = TextIn(was_typed_ ? typed : ByteSpan(loaded_));
  const StringId id = string_.emplace(control_.hii_handle, text_).id();
  return id == kNoString ? Status::kOutOfResources : WriteAt(argument_, 0, id);
}

Status CallbackValue::Store() {
  return IsText() ? StoreText() : WriteControlValue(control_, ByteSpan(argument_).first(loaded_.size()));
}

Status CallbackValue::StoreText() {
  // The string is gone when the driver replaced its packages during the call.
  std::u16string answer = GetHiiString(control_.hii_handle, *ReadAt<StringId>(argument_)).value_or(text_);
  const ScopedWipe wipe_answer(answer);
  // A password from the cache is encoded already.
  if (!was_typed_ && answer == text_) return WriteControlValue(control_, loaded_);

  const bool encode = control_.opcode.Is(IfrOp::kPassword) && IsEncodedPasswordControl(control_);
  Bytes stored = encode ? EncodePasswordCopy(answer, loaded_.size()) : StoredText(answer, loaded_.size());
  const ScopedWipe wipe_stored(stored);
  return WriteControlValue(control_, stored);
}

}  // namespace foyer
