#include "engine/textui/setup/setup_page.h"

#include "engine/data/setup_database.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/parser/package_changes.h"
#include "engine/textui/setup/screen_layout.h"
#include "engine/textui/setup/setup_application.h"
#include "strings/text_setup.h"

namespace foyer {
namespace {

void Place(SetupControl& control, const FrameLayoutRecord& frame) {
  control.SetPosition(frame.area.column, frame.area.row);
  control.SetDimensions(frame.area.width, frame.area.height);
  control.SetAttributes(frame.foreground, frame.background);
}

void DrawTextFrame(const FrameLayoutRecord& frame, std::u16string_view text, TextAlignment alignment) {
  SubtitleControl label;
  Place(label, frame);
  label.SetText(text);
  IgnoreStatus(label.SetSubtitleStyle(alignment));
  IgnoreStatus(label.Draw());
}

// Between the frames, where boxes may have been.
void DrawGround(const ScreenLayout& layout) {
  for (int row = layout.menu_bar.area.row + 1; row < layout.status_line.area.row; ++row) {
    DrawRepeated(0, row, layout.columns, u' ', layout.controls.colours());
  }
  MarkAllRowsDirty();
}

}  // namespace

SetupPage::SetupPage(SetupApplication& application, PageIndex index)
    : application_(application), index_(index), frame_(application) {
  help_.MakeScrollable();
}

void SetupPage::BuildIfChanged() {
  if (!changed_ || HasActiveControl()) return;
  changed_ = false;
  frame_.Fill(record());
  if (wanted_question_ != 0) frame_.SelectQuestion(std::exchange(wanted_question_, 0));
  menu_.emplace(record()).SetCallback([this](const CallbackRecord& chosen) {
    application_.ShowMenuPage(std::get<ItemChosen>(chosen).index);
  });
}

Status SetupPage::Draw() {
  if (ShowTextsInLiveLanguage()) MarkChanged();  // A new language shows at once, as in the graphical setup.
  BuildIfChanged();
  if (HasActiveControl()) return frame_.Draw();
  const ScreenLayout& layout = CurrentLayout();
  const SetupBannerRecord& banner = SetupDatabase().banner;
  DrawGround(layout);
  DrawTextFrame(
      layout.title,
      record().frame_title ? HiiText(record().hii_handle, record().frame_title) : EngineText(banner.line1),
      TextAlignment::kCentre);
  Place(*menu_, layout.menu_bar);
  IgnoreStatus(menu_->Draw());
  IgnoreStatus(frame_.Draw());

  Place(help_, layout.help);
  help_.SetDimensions(layout.help.area.width - 1, layout.help.area.height);
  help_.SetText(frame_.selected() ? frame_.selected()->HelpText() : u"");
  IgnoreStatus(help_.Draw());
  DrawTextFrame(layout.key_help, EngineText(str::kKeyHelp), TextAlignment::kLeft);
  DrawTextFrame(layout.status_line, EngineText(banner.line2), TextAlignment::kCentre);
  return Status::kSuccess;
}

void SetupPage::LeaveSubPage() {
  if (record().parent == index_ || CheckInconsistentIf(record())) return;
  frame_.SelectFirst();
  const std::optional<PageIndex> previous = application_.history().FindParentPage(index_);
  if (!previous || !application_.ShowPage(*previous)) application_.ShowPage(record().parent);
}

Status SetupPage::OnEscape() {
  if (record().parent == kRootPage) {
    const std::optional<PageIndex> previous = application_.history().FindParentPage(index_);
    return previous && application_.ShowPage(*previous) ? Status::kSuccess : Status::kNotFound;
  }
  if (record().parent == index_) return Status::kUnsupported;
  LeaveSubPage();
  return Status::kSuccess;
}

Status SetupPage::Dispatch(ActionRecord& action) {
  for (CallbackObject* part : std::initializer_list<CallbackObject*>{&frame_, &help_, &*menu_}) {
    if (Succeeded(part->HandleAction(action))) return Status::kSuccess;
  }
  if (record().flags.modal && action.key()) action.Clear();
  if (record().flags.modal || HasActiveControl()) return Status::kUnsupported;
  return action.Meaning() == KeyKind::kEscape ? OnEscape() : Status::kUnsupported;
}

Status SetupPage::HandleAction(ActionRecord& action) {
  BuildIfChanged();
  // A box that opens meanwhile reads its keys into the reader's record, which `action` may be.
  ActionRecord own = action;
  const Status status = Dispatch(own);
  action = own;
  if (Succeeded(status)) application_.history().PushPageHistory(index_, CurrentPageIndex);
  if (!HasActiveControl()) ApplyPackageNotifications();
  return status;
}

}  // namespace foyer
