#include "engine/textui/list_box_control.h"

#include "engine/forms/controls.h"
#include "engine/forms/hii_strings.h"
#include "engine/textui/colour_escapes.h"
#include "engine/textui/text_layout.h"

namespace foyer {
namespace {

constexpr int kPadding = 4;  // The frame and one blank cell on either side.
constexpr int kTitlePadding = 7;
constexpr int kItemScreenMargin = 6;
constexpr int kSectionRows = 10;  // Kept free for the title and the help text.

}  // namespace

bool ListBoxItem::HasHotKey(const EngineKeyData& pressed) const {
  return (key.scan_code != uefi::ScanCode::kNone || key.character != 0) && KeyMatches(pressed, key);
}

ListBoxControl::ListBoxControl(std::u16string_view title, Mode mode)
    : PopupControl(title, mode == Mode::kMenu ? Layout::kSectioned : Layout::kWindow), mode_(mode) {
  RestoreScreenOnClose();
}

Status ListBoxControl::Initialize(const SetupControlRecord& record) {
  TRY(PopupControl::Initialize(record));
  SetTitle(StripEscapeSequences(HiiText(record.hii_handle, record.prompt)));
  const OptionList list = GetControlOptionList(record);
  std::vector<ListBoxItem> items;
  items.reserve(list.options.size());
  for (const ControlOption& option : list.options)
    items.push_back({.text = HiiText(list.package, option.text)});
  SetListBoxItems(std::move(items));
  return Status::kSuccess;
}

void ListBoxControl::SetListBoxItems(std::vector<ListBoxItem> items, std::u16string_view help) {
  if (!items_.empty()) RevertToSavedScreen();
  items_ = std::move(items);
  footer_ = help;
  shown_.clear();
  for (size_t index = 0; index < items_.size(); ++index) {
    if (!items_[index].hidden()) shown_.push_back(index);
  }
  line_ = 0;
  if (!shown_.empty() && !items_[current()].selectable()) MoveSelection(1);
  FitToItems();
}

void ListBoxControl::FitToItems() {
  int width = 0;
  for (const size_t index : shown_) width = std::max(width, TextCells(items_[index].text));
  width = std::min(width, ScreenColumns() - kItemScreenMargin);
  if (!footer_.empty()) width = std::max(width, WidestLineCells(footer_) + kPadding);
  if (!title_.empty()) width = std::max(width, TextCells(title_) + kTitlePadding);

  const int wanted_height = std::ssize(shown_) + 2;
  const int height = std::min(wanted_height, ScreenRows() - kSectionRows);
  const int scroll_bar = height < wanted_height;
  SetDimensions(width + kPadding + scroll_bar, height);
}

void ListBoxControl::SetCurrent(size_t index) {
  if (const auto found = std::ranges::find(shown_, index); found != shown_.end())
    line_ = found - shown_.begin();
}

void ListBoxControl::MoveSelection(int step) {
  const int count = shown_.size();
  for (int distance = 1; distance < count; ++distance) {
    const int line = (line_ + count + distance * step) % count;
    if (!items_[shown_[line]].selectable()) continue;
    line_ = line;
    return;
  }
}

void ListBoxControl::TurnPage(int direction) {
  if (mode_ != Mode::kOptions || shown_.empty()) return;
  line_ = std::clamp<int>(line_ + direction * (PageLines() - 1), 0, shown_.size() - 1);
}

Status ListBoxControl::Draw() {
  IgnoreStatus(PopupControl::Draw());
  const int lines = std::min<int>(shown_.size(), PageLines());
  first_line_ = std::clamp(first_line_, line_ - PageLines() + 1, line_);
  first_line_ = std::clamp<int>(first_line_, 0, shown_.size() - lines);
  for (int line = first_line_; line < first_line_ + lines; ++line) DrawItem(line);
  if (Scrolls()) DrawScrollBar();
  return Status::kSuccess;
}

void ListBoxControl::DrawItem(int line) const {
  const ListBoxItem& item = items_[shown_[line]];
  const int row = area_.row + 1 + line - first_line_;
  if (item.separator) {
    DrawFrameSeparator(area_.column, row, area_.width);
    if (Scrolls()) DrawRepeated(area_.last_column(), row, 1, glyph::kVertical);
    return;
  }
  TextAttribute item_colours = line == line_ ? attribute::kWhite : colours();
  if (item.state == PopupItemState::kDisabled) item_colours = background_ | attribute::kLightGrey;
  DrawStringAt(area_.column + 2, row, CutToWidth(item.text, area_.width - kPadding - Scrolls()),
               item_colours);
}

void ListBoxControl::DrawScrollBar() const {
  const int column = area_.last_column() - 1;
  const int track = PageLines() - 2;
  const int count = shown_.size();
  const int thumb = std::max(track * PageLines() / count, 1);
  const int thumb_start = (track - thumb) * first_line_ / (count - PageLines());
  DrawRepeated(column, area_.row + 1, 1, glyph::kArrowUp);
  DrawRepeated(column, area_.last_row() - 1, 1, glyph::kArrowDown);
  for (int offset = 0; offset < track; ++offset) {
    const bool in_thumb = offset >= thumb_start && offset < thumb_start + thumb;
    DrawRepeated(column, area_.row + 2 + offset, 1, in_thumb ? glyph::kFullBlock : glyph::kLightShade);
  }
}

Status ListBoxControl::HandleAction(ActionRecord& action) {
  if (!action.key()) return Status::kUnsupported;
  switch (const KeyKind meaning = action.Meaning()) {
    case KeyKind::kUp:
    case KeyKind::kDown:
      MoveSelection(meaning == KeyKind::kUp ? -1 : 1);
      break;
    case KeyKind::kPageUp:
    case KeyKind::kPageDown:
      TurnPage(meaning == KeyKind::kPageUp ? -1 : 1);
      break;
    case KeyKind::kEnter:
      if (!shown_.empty() && items_[current()].selectable()) Report(ItemChosen{current()});
      break;
    case KeyKind::kEscape:
      Report(Cancelled{});
      break;
    default:
      FireHotKey(*action.key());
  }
  return Status::kSuccess;
}

// Searches from the current item down, then the hidden items, then from the top.
void ListBoxControl::FireHotKey(const EngineKeyData& key) {
  std::vector<size_t> order(shown_.begin() + line_, shown_.end());
  for (size_t index = 0; index < items_.size(); ++index) {
    if (items_[index].state == PopupItemState::kHotKey) order.push_back(index);
  }
  order.insert(order.end(), shown_.begin(), shown_.begin() + line_);

  for (const size_t index : order) {
    if (items_[index].state == PopupItemState::kDisabled || !items_[index].HasHotKey(key)) continue;
    SetCurrent(index);
    Report(ItemChosen{index});
    return;
  }
}

}  // namespace foyer
