#include "frontend/dialogs/password_dialog.h"

#include "engine/forms/controls.h"
#include "engine/security/password_change.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/dialogs/confirm_box.h"
#include "frontend/dialogs/dialog_frame.h"
#include "strings/popups.h"
#include "toolkit/widgets/edit_box.h"

namespace foyer {
namespace {

struct Fields {
  NodeRef current;  // Only for a control that has a password.
  NodeRef fresh;
  NodeRef confirmation;
};

// The prompt of POST takes nothing but printable ASCII, so no password may hold anything else.
bool RefuseUntypable(const OwnerEvent& event) {
  char16_t* character = event.character();
  if (character && (*character < u' ' || *character > u'~')) *character = CEditBox::kRefusedCharacter;
  return true;
}

PageDef PasswordLine(StringId caption, const SetupControlRecord& control, NodeRef& field) {
  const LengthRange lengths{.maximum = static_cast<uint16_t>(IfrGetMaximum(control.opcode))};
  return DialogField(caption, PageDef(WidgetTypeId::kEditBox, theme::EditBox())
                                  .Limits([lengths] { return lengths; })
                                  .Shows(ValueType::kPassword, [] { return u""; })
                                  .OnKey(RefuseUntypable)
                                  .Keep(field));
}

std::u16string_view TypedInto(const NodeRef& field) {
  return field ? field->widget<CEditBox>()->typed_text() : std::u16string_view();
}

void PasswordPageOk(const SharedControl& control, const Fields& fields) {
  const Action again = [control] { ShowPasswordDialog(control); };
  switch (ChangePassword(*control, {.current = TypedInto(fields.current),
                                    .fresh = TypedInto(fields.fresh),
                                    .confirmation = TypedInto(fields.confirmation)})) {
    case PasswordResult::kStored:
      return ReturnToMainPage();
    case PasswordResult::kClearRequested:
      return ConfirmClearPassword(control, again);
    case PasswordResult::kInvalid:
      return ShowNoticeBox(kInvalidPasswordBox, again);
    case PasswordResult::kWrongCurrent:
      return ShowConfirmBox({.title = str::kErrorTitle, .message = str::kInvalidCurrentPassword}, again);
  }
}

}  // namespace

void ShowPasswordDialog(const SharedControl& control) {
  Fields fields;
  std::vector<PageDef> lines;
  if (HasPassword(*control))
    lines.push_back(PasswordLine(str::kEnterCurrentPassword, *control, fields.current));
  lines.push_back(PasswordLine(str::kCreateNewPassword, *control, fields.fresh));
  lines.push_back(PasswordLine(str::kConfirmNewPassword, *control, fields.confirmation));
  ShowPageNode(Dialog(
      {.title = str::kEnterPassword,
       .body = std::move(lines),
       .buttons = {OkButton([control, fields] { PasswordPageOk(control, fields); }), CancelButton()}}));
}

}  // namespace foyer
