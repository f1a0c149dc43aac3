#include "engine/textui/setup/setup_frame.h"

#include <numeric>

#include "engine/forms/expressions/conditions.h"
#include "engine/textui/setup/control_kinds.h"
#include "engine/textui/setup/screen_layout.h"
#include "engine/textui/setup/setup_application.h"

namespace foyer {
namespace {

const TextRect& FrameArea() { return CurrentLayout().controls.area; }
int ControlWidth() { return FrameArea().width - 2 * kControlInset; }

}  // namespace

void SetupFrame::Fill(const SetupPageRecord& page) {
  const std::optional<int> was_selected = std::exchange(selected_, {});
  page_ = page.index;
  controls_.clear();
  for (ShownControl& shown : page.index == kRootPage ? RootPageItems() : ListShownControls(page)) {
    AddControl(std::move(shown));
  }
  first_ = std::max(std::min<int>(first_, std::ssize(controls_) - 1), 0);
  if (was_selected && *was_selected < std::ssize(controls_)) Select(*was_selected);
}

void SetupFrame::AddControl(ShownControl shown) {
  std::unique_ptr<PageControl> control = CreatePageControl(application_, std::move(shown));
  if (!control) return;
  control->SetDimensions(ControlWidth(), 1);
  controls_.push_back(std::move(control));
}

void SetupFrame::SelectQuestion(uefi::QuestionId question) {
  const auto found = std::ranges::find(controls_, question, [](const auto& c) { return c->control().key_a; });
  if (found != controls_.end()) Select(found - controls_.begin());
}

void SetupFrame::SelectFirst() {
  DropSelection();
  first_ = 0;
}

void SetupFrame::Measure() {
  heights_.clear();
  for (const std::unique_ptr<PageControl>& control : controls_) {
    const int wanted = control->IsShown() ? control->GetControlHeight(ControlWidth()).value_or(1) : 0;
    heights_.push_back(std::min(wanted, FrameArea().height));
  }
}

std::optional<int> SetupFrame::NextShown(int from, int direction) const {
  for (int position = from + direction; position >= 0 && position < std::ssize(heights_);
       position += direction) {
    if (heights_[position] > 0) return position;
  }
  return std::nullopt;
}

int SetupFrame::FarEndOfWindow(int near_end, int direction) const {
  int far_end = near_end;
  int used = heights_[near_end];
  while (const std::optional<int> next = NextShown(far_end, direction)) {
    used += heights_[*next];
    if (used > FrameArea().height) break;
    far_end = *next;
  }
  return far_end;
}

// The window reaches from `edge` in that direction.
void SetupFrame::AnchorWindow(int edge, int direction) {
  first_ = direction > 0 ? edge : FarEndOfWindow(edge, -1);
}

bool SetupFrame::Select(int position) {
  if (Failed(controls_[position]->SetFocus(true))) return false;
  if (selected_ != position) DropSelection();
  selected_ = position;
  return true;
}

bool SetupFrame::SelectInWindow(int from, int direction) {
  for (int position = from, end = last(); position >= first_ && position <= end; position += direction) {
    if (Select(position)) return true;
  }
  return false;
}

void SetupFrame::DropSelection() {
  if (selected()) IgnoreStatus(selected()->SetFocus(false));
  selected_.reset();
}

// Afterwards the selection can have the focus and is in the window, and there is one if the window allows it.
void SetupFrame::Settle() {
  Measure();
  if (selected_ && !Select(*selected_)) DropSelection();
  if (std::reduce(heights_.begin(), heights_.end()) <= FrameArea().height) first_ = 0;
  if (heights_[first_] == 0) first_ = NextShown(first_, 1).value_or(NextShown(first_, -1).value_or(0));
  if (!selected_) {
    SelectInWindow(first_, 1);
  } else if (*selected_ < first_ || *selected_ > last()) {
    AnchorWindow(*selected_, *selected_ < first_ ? 1 : -1);
  }
}

Status SetupFrame::MoveSelection(int direction) {
  const int edge = direction > 0 ? last() : first_;
  if (SelectInWindow(selected_.value_or(edge) + direction, direction)) return Status::kSuccess;

  // Scrolls by one control even when that cannot be selected, so that every text can be read.
  if (const std::optional<int> next = NextShown(edge, direction)) {
    AnchorWindow(*next, -direction);
    Select(*next);
  } else {
    const std::optional<int> other_end = NextShown(direction > 0 ? -1 : std::ssize(controls_), direction);
    if (!other_end) return Status::kUnsupported;
    AnchorWindow(*other_end, direction);
    SelectInWindow(*other_end, direction);
  }
  if (selected_ && (*selected_ < first_ || *selected_ > last())) DropSelection();
  return Status::kSuccess;
}

// False when the window was at that end already.
bool SetupFrame::TurnPage(int direction) {
  const std::optional<int> next = NextShown(direction > 0 ? last() : first_, direction);
  if (next) AnchorWindow(*next, direction);
  if (!SelectInWindow(direction > 0 ? last() : first_, -direction)) DropSelection();
  return next.has_value();
}

Status SetupFrame::Navigate(KeyKind key) {
  Settle();
  switch (key) {
    case KeyKind::kUp:
    case KeyKind::kDown:
      return MoveSelection(key == KeyKind::kDown ? 1 : -1);
    case KeyKind::kPageUp:
    case KeyKind::kPageDown:
      TurnPage(key == KeyKind::kPageDown ? 1 : -1);
      return Status::kSuccess;
    case KeyKind::kHome:
    case KeyKind::kEnd:
      while (TurnPage(key == KeyKind::kEnd ? 1 : -1)) {
      }
      return Status::kSuccess;
    default:
      return Status::kUnsupported;
  }
}

Status SetupFrame::HandleAction(ActionRecord& action) {
  if (controls_.empty()) return Status::kUnsupported;
  if (action.ticks()) {
    bool taken = false;
    for (const std::unique_ptr<PageControl>& control : controls_)
      taken |= Succeeded(control->HandleAction(action));
    return taken ? Status::kSuccess : Status::kUnsupported;
  }
  // The selected control's own pointer handling (a double click on it, a drag in its open list) is reached
  // from here; what it does not take goes on to the click areas of the application.
  if (action.pointer()) return selected() ? selected()->HandleAction(action) : Status::kUnsupported;
  if (!action.key()) return Status::kUnsupported;
  if (selected() && Succeeded(selected()->HandleAction(action))) return Status::kSuccess;
  if (HasActiveControl()) return Status::kSuccess;  // An open list keeps even the keys that it refuses.

  // An inconsistent page cannot be left, but the user must be able to reach the value that is wrong.
  const KeyKind key = action.Meaning();
  if ((key != KeyKind::kNone || application_.IsHotKey(*action.key())) &&
      CheckInconsistentIf(*GetPageRecord(page_))) {
    action.Clear();
  }
  return Navigate(key);
}

Status SetupFrame::Draw() {
  if (HasActiveControl()) return selected()->Draw();
  const TextRect& area = FrameArea();
  FillTextRectangle({area.column, area.row, area.width + 1, area.height}, CurrentLayout().controls.colours());
  MarkRowsDirty(area.row, area.last_row());
  if (controls_.empty()) return Status::kUnsupported;

  Settle();
  int row = area.row;
  for (int position = first_, end = last(); position <= end; row += heights_[position++]) {
    if (heights_[position] == 0) continue;
    PageControl& control = *controls_[position];
    control.SetPosition(area.column + kControlInset, row);
    control.SetDimensions(ControlWidth(), heights_[position]);
    IgnoreStatus(control.Draw());
  }
  DrawScrollBar();
  return Status::kSuccess;
}

void SetupFrame::DrawScrollBar() const {
  const TextRect& area = FrameArea();
  const int content = std::reduce(heights_.begin(), heights_.end());
  if (content <= area.height) return;
  const int above = std::reduce(heights_.begin(), heights_.begin() + first_);
  const int length = area.height - 1;  // With both arrows.
  const int track = length - 2;
  const int thumb = std::clamp((length - 1) * length / content, 1, track);
  const int thumb_start = std::min(length * above / content, track - thumb);

  const auto put = [&](int offset, char16_t character) {
    DrawRepeated(area.column + area.width, area.row + offset, 1, character);
  };
  put(0, glyph::kArrowUp);
  for (int cell = 0; cell < track; ++cell) {
    put(1 + cell, cell >= thumb_start && cell < thumb_start + thumb ? glyph::kFullBlock : glyph::kLightShade);
  }
  put(length - 1, glyph::kArrowDown);
}

}  // namespace foyer
