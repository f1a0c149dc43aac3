// A control's value on its way to a driver's callback and back into the live cache.
#pragma once

#include "engine/data/setup_tables.h"
#include "engine/forms/browser/scratch_string.h"

namespace foyer {

// Leaves no copy of a password behind.
class CallbackValue {
 public:
  // Nothing for a control that gets no callbacks.
  static std::optional<uefi::IfrType> TypeOf(Opcode opcode);

  explicit CallbackValue(const SetupControlRecord& control) : control_(control) {}
  ~CallbackValue();

  // Takes the value from the live cache, or for a password from `typed` unless that is empty.
  Status Load(ByteSpan typed);
  void* argument() { return argument_.data(); }
  // Writes what the driver left in the argument into the live cache.
  Status Store();

 private:
  bool IsText() const { return control_.opcode.Is(IfrOp::kString, IfrOp::kPassword); }
  Status StoreText();

  const SetupControlRecord& control_;
  Bytes loaded_;
  Bytes argument_;
  bool was_typed_ = false;
  std::u16string text_;
  std::optional<ScratchString> string_;
};

}  // namespace foyer
