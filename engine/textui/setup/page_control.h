// What the controls on a page of the text-mode setup have in common: a prompt, perhaps a value beside it, the
// focus, and the timed refresh.
#pragma once

#include "engine/data/control_instances.h"
#include "engine/textui/setup_control.h"

namespace foyer {

class SetupApplication;

// A driver's new forms wait until a control's handler has ended, so the control outlives whatever it calls.
class PageControl : public SetupControl {
 public:
  PageControl(SetupApplication& application, ShownControl shown);

  // Grayed-out controls count as shown.
  bool IsShown() const;
  // While it is, nothing else is drawn or refreshed.
  virtual bool IsEditing() const { return false; }
  virtual std::u16string HelpText() const { return shown_.HelpText(); }
  const SetupControlRecord& control() const { return *shown_.control; }

  // Refused while the control is hidden or grayed out.
  Status SetFocus(bool focused) override;
  Result<int> GetControlHeight(int width) const override;
  Status Draw() override;
  Status HandleAction(ActionRecord& action) override;

 protected:
  // What is shown beside the prompt. Without a value the prompt has the whole width.
  virtual std::optional<std::u16string> ValueText() const { return std::nullopt; }
  virtual std::u16string PromptText() const { return shown_.PromptText(); }
  virtual void DrawValue(const TextRect& area, TextAttribute colours);

  // A key while the control has the focus, or an activation by the pointer, which counts as Enter.
  virtual Status OnKey(KeyKind, const ActionRecord&) { return Status::kUnsupported; }
  // Each time its refresh interval has passed.
  virtual Status OnRefreshDue();
  virtual bool IsUnderPointer(const PointerEventRecord& pointer) const;

  bool locked() const { return control().flags.read_only; }
  virtual TextAttribute PromptColours() const;
  TextAttribute ValueColours(bool highlighted) const;
  static int ValueWidth(int width);

  SetupApplication& application_;
  const ShownControl shown_;
  const TextColours palette_ = ControlColours();
  bool grayed_ = false;  // As of the last Draw.

 private:
  Status CountTick();

  uint8_t refresh_countdown_;
};

}  // namespace foyer
