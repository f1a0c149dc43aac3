#include "engine/post/post_manager.h"

#include "engine/forms/hii_font.h"
#include "engine/forms/hii_protocols.h"
#include "engine/post/boot_flow.h"
#include "engine/post/boot_logo.h"
#include "engine/post/console.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/image_drawing.h"
#include "engine/post/post_override.h"
#include "engine/post/post_state.h"
#include "engine/post/progress_bar.h"
#include "engine/post/text_output.h"
#include "engine/textui/default_boxes.h"
#include "engine/textui/message_window.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

Status CheckConsole() { return System().con_out ? Status::kSuccess : Status::kNotReady; }
Status CheckMessagesAllowed() { return PostMessagesEnabled ? CheckConsole() : Status::kUnsupported; }

// A slot that shows a box: the override's when there is one, else the engine's.
template <auto OverrideSlot, auto DefaultBox, class... Arguments>
Status EFIAPI ShowBox(Arguments... arguments) {
  TRY(CheckConsole());
  const PostUiOverrideProtocol* ui = LocatePostUiOverride();
  return (ui ? ui->*OverrideSlot : DefaultBox)(arguments...);
}

Status EFIAPI PostMgrDisplayMessage(const char16_t* text) {
  TRY(CheckMessagesAllowed());
  PrintPostMessage(TextAt(text), /*new_line=*/true);
  return Status::kSuccess;
}

Status EFIAPI PostMgrDisplayMessageEx(const char16_t* text, size_t mode) {
  TRY(CheckMessagesAllowed());
  if (mode != PostManagerProtocol::kAtCursor) return Status::kUnsupported;
  PrintPostMessage(TextAt(text), /*new_line=*/false);
  return Status::kSuccess;
}

Status EFIAPI PostMgrDrawStringImage(const char16_t* text, size_t x, size_t y, Placement placement,
                                     uefi::BltPixel foreground, uefi::BltPixel background) {
  TRY(CheckConsole());
  RefreshGraphicsOutput();
  if (Failed(LocateHiiProtocols()) || !EngineGraphicsOutput || !QuietBootMode) return Status::kUnsupported;
  if (TextAt(text).empty()) return Status::kSuccess;
  StringImage rendered = TRY(HiiStringToImage(text, foreground, background));
  BltImage image({rendered.width, rendered.height}, std::move(rendered.pixels));
  BlitAtPlacement(image, {placement, intptr_t(x), intptr_t(y)});
  return Status::kSuccess;
}

// The text screen's logo is not text, so only a copy of the pixels brings it back.
Status EFIAPI MessageBoxOverLogo(const char16_t* title, const char16_t* message, MessageBoxType type,
                                 uint8_t* button) {
  Result<BltImage> screen = PostState == PostPhase::kTextScreen ? SaveGopScreen() : Status::kUnsupported;
  const Status status = TextMessageBox(title, message, type, button);
  if (screen) WriteScreen(*screen);
  return status;
}

Status EFIAPI PostMgrSwitchToPostScreen() {
  if (!PostMessagesEnabled || !QuietBootMode) return Status::kUnsupported;
  RefreshGraphicsOutput();
  if (!EngineGraphicsOutput) return Status::kUnsupported;
  QuietBootMode = 0;
  HideBootLogo();
  DrawPostLogo();
  return Status::kSuccess;
}

Status EFIAPI PostMgrSetCursor(size_t column, size_t row) {
  if (column >= TextColumns || row >= TextRows) return Status::kUnsupported;
  PostMessageWindow.cursor_column = column;
  PostMessageWindow.cursor_row = row;
  return Status::kSuccess;
}

Status EFIAPI PostMgrGetCursor(size_t* column, size_t* row) {
  if (!column || !row) return Status::kInvalidParameter;
  *column = std::min(PostMessageWindow.cursor_column, ScreenColumns() - 1);
  *row = std::min(PostMessageWindow.cursor_row, ScreenRows() - 1);
  return Status::kSuccess;
}

Status EFIAPI PostMgrInitProgressBar(size_t x, size_t y, size_t width, size_t height, size_t steps) {
  const PostUiOverrideProtocol* ui = LocatePostUiOverride();
  return ui ? ui->InitProgressBar(x, y, width, height, steps) : InitProgressBar(x, y, width, height, steps);
}

Status EFIAPI PostMgrAdvanceProgressBar() {
  const PostUiOverrideProtocol* ui = LocatePostUiOverride();
  return ui ? ui->AdvanceProgressBar() : AdvanceProgressBar();
}

uint32_t EFIAPI PostMgrGetPostState(void* first, void* second, void* third, void* fourth) {
  const PostUiOverrideProtocol* ui = LocatePostUiOverride();
  return ui && OverrideOwnsPostState() ? ui->GetPostState(first, second, third, fourth) : uint32_t(PostState);
}

Status EFIAPI PostMgrSetAttribute(uint8_t attribute) {
  PostMessageWindow.colours = attribute;
  return Status::kSuccess;
}

Status EFIAPI PostMgrGetAttribute(uint8_t* attribute) {
  if (!attribute) return Status::kInvalidParameter;
  *attribute = PostMessageWindow.colours;
  return Status::kSuccess;
}

Status EFIAPI PostMgrShowPopupList(HiiHandle package, StringId title, StringId help, PopupListItem* items,
                                   uint16_t count, uint16_t* selected) {
  if (PostState < PostPhase::kWaitingForKeys) return Status::kNotReady;
  return ShowBox<&PostUiOverrideProtocol::ShowPopupList, RunPopupList>(package, title, help, items, count,
                                                                       selected);
}

}  // namespace

constinit PostManagerProtocol PostManager{
    .RunBootFlow = PostMgrRunBootFlow,
    .DisplayMessage = PostMgrDisplayMessage,
    .DisplayMessageEx = PostMgrDisplayMessageEx,
    .DrawStringImage = PostMgrDrawStringImage,
    .ShowMessageBox = ShowBox<&PostUiOverrideProtocol::ShowMessageBox, MessageBoxOverLogo>,
    .SwitchToPostScreen = PostMgrSwitchToPostScreen,
    .SetCursor = PostMgrSetCursor,
    .GetCursor = PostMgrGetCursor,
    .InitProgressBar = PostMgrInitProgressBar,
    .AdvanceProgressBar = PostMgrAdvanceProgressBar,
    .GetPostState = PostMgrGetPostState,
    .ShowInfoBox = ShowBox<&PostUiOverrideProtocol::ShowInfoBox, TextInfoBox>,
    .SetAttribute = PostMgrSetAttribute,
    .ShowPopupList = PostMgrShowPopupList,
    .ShowMessageBoxEx = ShowBox<&PostUiOverrideProtocol::ShowMessageBoxEx, TextMessageBoxEx>,
    .ShowProgressBox = ShowBox<&PostUiOverrideProtocol::ShowProgressBox, TextProgressBox>,
    .GetAttribute = PostMgrGetAttribute,
    .ShowEditFields = ShowBox<&PostUiOverrideProtocol::ShowEditFields, TextEditFields>,
};

}  // namespace foyer
