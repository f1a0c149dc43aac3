/*
 * Keeps one progress page whose state outlives the single call. The first create or update builds
 * the page; later ones change the fields it reads, show it and draw a frame. Closing ends the busy
 * state and shows the page that was up before. The protocol entry point checks its arguments and
 * then takes the same path.
 */
#include "frontend/dialogs/progress_box.h"

#include "engine/forms/hii_strings.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/bridge/pointer_adapter.h"
#include "frontend/dialogs/dialog_frame.h"
#include "platform/support/services.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "strings/dialogs.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

constexpr int kBarHeight = 14;
constexpr int kCaptionHeight = 22;

struct ProgressBox {
  SharedNode page;
  SharedNode previous_page;
  std::u16string title;
  std::u16string text;
  std::u16string caption;
  size_t percent = 0;
};

// The callbacks hold a reference to the box and read its fields when asked, so an update needs no
// new page, but the box must outlive the page. The empty escape handler gives Esc nothing to do.
PageDef BuildProgressPage(const ProgressBox& box) {
  return Dialog({
      .title = [&box] { return box.title; },
      .text = [&box] { return box.text; },
      .body = {PageDef(WidgetTypeId::kProgressBar, theme::ProgressBar())
                   .With(Property::kHeight, kBarHeight)
                   .Shows(ValueType::kInt64, [&box] { return box.percent; }),
               Label([&box] { return box.caption; }, theme::Line()).With(Property::kHeight, kCaptionHeight)},
      .escape = [] {},
  });
}

void SetBusy(bool busy) {
  if (CView* cursor = GetScreenManager().cursor_view.get()) cursor->SetVisible(!busy);
  PointerDeviceProtocol* pointer = SetupPointerDevice();
  IgnoreStatus(pointer->SetMode(pointer, busy ? PointerMode::kBusy : PointerMode::kSetup));
}

}  // namespace

void ShowProgressBox(ProgressAction action, std::u16string_view title, std::u16string_view text,
                     size_t percent) {
  ProgressBox& box = PerEntry<ProgressBox>();
  if (action == ProgressAction::kClose) {
    SetBusy(false);
    // Taking the stored page out lets a second close fall back to the main page instead of an old
    // one.
    const SharedNode previous = std::exchange(box.previous_page, nullptr);
    ShowPageNode(previous ? previous : MainPage());
    return;
  }
  if (action != ProgressAction::kCreate && action != ProgressAction::kUpdate) return;

  const bool opening = action == ProgressAction::kCreate;
  if (opening) SetBusy(true);
  box.title = title;
  box.text = text;
  box.percent = percent;
  box.caption = opening ? u"" : WideFormat(EngineText(str::kProgressPercent), static_cast<uint8_t>(percent));
  if (!box.page) box.page = BuildProgressPage(box);
  // Updates come while the box itself is shown. Storing it then would make closing return to the
  // box.
  if (!IsShownPage(box.page)) box.previous_page = LastShownNode();
  ShowPageNode(box.page);
  DrawOneFrame();
}

Status EFIAPI PostMgrGraphicalProgress(ProgressAction action, const char16_t* title, const char16_t* message,
                                       const char16_t*, size_t percent, void**, HotKey* key) {
  if (!System().con_out) return Status::kNotReady;
  if (action == ProgressAction::kUpdate && !key) return Status::kUnsupported;
  ShowProgressBox(action, TextAt(title), TextAt(message), percent);
  return Status::kSuccess;
}

}  // namespace foyer
