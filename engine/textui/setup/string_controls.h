// The controls whose text is typed into a popup: strings and passwords.
#pragma once

#include "engine/textui/setup/page_control.h"
#include "engine/textui/standard_boxes.h"

namespace foyer {

class StringControl : public PageControl {
 public:
  using PageControl::PageControl;

 private:
  std::optional<std::u16string> ValueText() const override;
  Status OnKey(KeyKind key, const ActionRecord&) override;
};

// Asks for the current password, when there is one, and then for the new one twice.
class PasswordControl : public PageControl {
 public:
  using PageControl::PageControl;

 private:
  Status OnKey(KeyKind key, const ActionRecord&) override;
  Status OnRefreshDue() override { return Status::kUnsupported; }

  // Gives the box that says why the password did not change, if one is due.
  const MessageBoxRecord* RunDialogue();
  bool Ask(StringId title, std::u16string& text);
};

}  // namespace foyer
