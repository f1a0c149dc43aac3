#include "engine/textui/setup/menu_control.h"

#include "engine/forms/hii_strings.h"
#include "engine/textui/colour_escapes.h"
#include "engine/textui/text_layout.h"

namespace foyer {
namespace {

constexpr TextAttribute kCurrentItemColours = attribute::kBlue | attribute::kOnLightGrey;
// A blank and a cell for an arrow, at either end.
constexpr int kBarMargins = 4;
constexpr int kLabelPadding = 2;

// kNoPage when the parents form a cycle.
PageIndex TopLevelAncestor(const SetupPageRecord& page) {
  const SetupPageRecord* ancestor = &page;
  for (size_t steps = Tables().pages.size(); ancestor && steps > 0; --steps) {
    if (ancestor->parent == kRootPage) return ancestor->index;
    ancestor = GetPageRecord(ancestor->parent);
  }
  return kNoPage;
}

}  // namespace

std::vector<PageIndex> MenuPages() {
  std::vector<PageIndex> pages;
  for (const SetupPageRecord& page : Tables().pages) {
    if (page.hii_handle && page.index != kRootPage && page.parent == kRootPage && !page.flags.not_top_level) {
      pages.push_back(page.index);
    }
  }
  return pages;
}

MenuControl::MenuControl(const SetupPageRecord& page)
    : on_sub_page_(page.parent != kRootPage), on_modal_page_(page.flags.modal) {
  const auto own = std::ranges::find(items_, TopLevelAncestor(page));
  if (own != items_.end()) current_ = own - items_.begin();
}

std::u16string MenuControl::Label(size_t item) const {
  const SetupPageRecord& page = *GetPageRecord(items_[item]);
  const std::u16string title = StripEscapeSequences(HiiText(page.hii_handle, page.title));
  return u' ' + Ellipsize(title, area_.width - kBarMargins - kLabelPadding) + u' ';
}

size_t MenuControl::EndOfBarPage(size_t first) const {
  size_t end = first + 1;
  for (int used = TextCells(Label(first)); end < items_.size(); ++end) {
    used += TextCells(Label(end));
    if (used >= area_.width - kBarMargins) break;
  }
  return end;
}

Status MenuControl::Draw() {
  DrawRepeated(area_.column, area_.row, area_.width, u' ', colours());
  MarkRowsDirty(area_.row, area_.row);
  if (items_.empty()) return Status::kSuccess;

  size_t first = 0;
  while (EndOfBarPage(first) <= current_) first = EndOfBarPage(first);
  const size_t end = EndOfBarPage(first);
  int column = area_.column + 1;
  for (size_t item = first; item < end; ++item) {
    const std::u16string label = Label(item);
    if (item == current_ || !on_sub_page_) {
      DrawStringAt(column, area_.row, label, item == current_ ? kCurrentItemColours : colours());
    }
    column += TextCells(label);
  }
  if (on_sub_page_) return Status::kSuccess;
  if (first > 0) DrawRepeated(area_.column, area_.row, 1, glyph::kArrowLeft);
  if (end < items_.size()) DrawRepeated(area_.last_column(), area_.row, 1, glyph::kArrowRight);
  return Status::kSuccess;
}

Status MenuControl::HandleAction(ActionRecord& action) {
  const KeyKind key = action.Meaning();
  if (on_modal_page_ || (key != KeyKind::kLeft && key != KeyKind::kRight)) return Status::kUnsupported;
  if (on_sub_page_ || items_.empty()) return Status::kSuccess;
  const size_t step = key == KeyKind::kRight ? 1 : items_.size() - 1;
  Report(ItemChosen{items_[(current_ + step) % items_.size()]});
  return Status::kSuccess;
}

}  // namespace foyer
