/*
 * Keeps one row widget for each option and three indexes into them: selected_, which a value sets
 * and Escape returns to; current_, which the keys move; and chosen_, the last choice made. Options
 * and properties both lead to BuildRows, which reuses the rows and brings the indexes into range.
 * Movement keys go through RowFor to MoveTo, which shifts the highlight and scrolls. Clicks,
 * Enter, '+' and '-' end in Choose, which notifies the owner or ends a modal box.
 */
#include "toolkit/widgets/list_box.h"

#include <algorithm>

#include "toolkit/containers/axis.h"
#include "toolkit/containers/linear_layout.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/widgets/option_markup.h"

namespace foyer {
namespace {

using enum Property;

constexpr size_t kMostVisibleRows = 10;
// From the box's edge to the rows.
constexpr Point kRowsInset{2, 4};

// In the order of rising precedence.
constexpr struct {
  Look look;
  Property text, background;
} kRowColours[] = {
    {Look::kNormal, kListTextColour, kListBackground},
    {Look::kFocused, kListFocusedTextColour, kListFocusedBackground},
    {Look::kHovered, kListHoveredTextColour, kListHoveredBackground},
    {Look::kNormal, kRowTextColour, kRowBackground},
    {Look::kFocused, kRowFocusedTextColour, kRowFocusedBackground},
    {Look::kHovered, kRowHoveredTextColour, kRowHoveredBackground},
    {Look::kHoveredFocused, kRowHoveredFocusedTextColour, kRowHoveredFocusedBackground},
};

}  // namespace

CListBox::CListBox(CView& parent)
    : CWidget(parent),
      scroller_(Create<CListScroller>(content_view(), Axes::kY)),
      list_(CView::Create(scroller_.view())) {
  scroller_.view().SetPosition(kRowsInset);
  scroller_.Attach(list_);
  list_.SetEventSink<CLinearLayout>();
  // The list grows with its rows while the scroller keeps to the height of the box; the difference
  // is what scrolls.
  list_.SetAutoHeight(true);
  view().SetFillShown(true);
  view().SetBorderShown(true);
  view().SetShadowShown(true);
  frame().border = kWhite;
  frame().fill = kBlack;
}

void CListBox::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  properties.Read(kFitToRows, fit_to_rows_);
  properties.Read(kTextFit, row_fit_);
  // Properties may come before the options, and then SetBoundData builds the rows. Otherwise the
  // rows are bound again, as their style and fit are read from here.
  if (options()) BuildRows();
}

void CListBox::SetBoundData(BoundData data) {
  // A page binds all its lists again after every change, and few of them have changed.
  const auto* fresh = std::get_if<BoundOptions>(&data);
  if (fresh && options() && *fresh == *options()) return;
  CWidget::SetBoundData(std::move(data));
  // The old index would mark an unrelated option. The selected and current indexes are kept, and
  // BuildRows limits them to the new rows.
  chosen_.reset();
  if (options()) BuildRows();
}

void CListBox::BuildRows() {
  const auto& texts = options()->texts;
  // A status marker gets no row: five texts with one give four rows. The rows take the first
  // texts, so the marker has to be the last.
  const size_t count = texts.size() - FindStatusMarker(*options()).has_value();
  // Without rows the indexes rest at 0, which is then no valid row. Code that uses current_ must
  // therefore check for an empty list first.
  const size_t last = count > 0 ? count - 1 : 0;
  selected_ = std::min(selected_, last);
  current_ = std::min(current_, last);
  if (chosen_ && *chosen_ >= count) chosen_.reset();
  {
    // Holds back the arranging until every row is bound. The block ends before the row positions
    // are read for the height below.
    const LayoutHold hold(&list_);
    // Rows leave from the end, so the index that each remaining row's click target holds stays
    // right.
    for (; rows_.size() > count; rows_.pop_back()) rows_.back()->view().Remove();
    while (rows_.size() < count) AddRow();
    const WidgetStyle plain = RowStyle();
    for (size_t i = 0; i < count; ++i) {
      BindRow(*rows_[i], texts[i].value_or(u""), plain);
      rows_[i]->SetHighlighted(highlight_shown_ && i == current_);
      rows_[i]->SetChosen(i == chosen_);
    }
    list_.AutoSize();
  }
  if (!fit_to_rows_ || count == 0) return;
  // The count is not 0 here, so the subtraction cannot wrap. With twelve rows of 20 and no gaps,
  // the tenth ends at 200, and the insets make the box 208 high.
  const CView& last_in_sight = rows_[PageSize() - 1]->view();
  view().SetHeight(last_in_sight.GetY() + last_in_sight.GetHeight() + 2 * kRowsInset.y);
}

void CListBox::AddRow() {
  CListRow& row = Create<CListRow>(list_, list_.GetWidth());
  row.SetValueType(ValueType::kText);
  // The size before the push is the new row's own index.
  row.SetClickTarget([this, index = rows_.size()] { RowClicked(index); });
  if (GetState() == WidgetState::kDisabled) row.SetState(WidgetState::kDisabled);
  rows_.push_back(&row);
}

WidgetStyle CListBox::RowStyle() const {
  WidgetStyle row = style();
  // Later entries overwrite earlier ones for the same look, so a row colour beats a list colour. A
  // colour of 0 counts as not set and lets the earlier one stand.
  for (const auto& [look, text, background] : kRowColours) {
    if (const Colour colour = properties().Get<Colour>(text).value_or(0)) row.text_colour[look] = colour;
    if (const Colour colour = properties().Get<Colour>(background).value_or(0)) row.background[look] = colour;
  }
  return row;
}

void CListBox::BindRow(CListRow& row, std::u16string_view option, const WidgetStyle& plain) {
  CTextLabel& label = row.text_label();
  label.font_key = plain.font;
  if (plain.font_size != 0) label.font_size = plain.font_size;
  label.margin_y = ScaleY(properties().Get(kRowPadding).value_or(0));
  label.format.vertical_alignment = VerticalAlignment::kCentre;
  label.format.fit = row_fit_;
  row.view().SetWidth(list_.GetWidth());
  label.view().SetX(CListRow::kTextInset);
  label.view().SetWidth(list_.GetWidth() - CListRow::kTextInset);

  const std::optional<ColourMarkup> markup = ParseColourMarkup(option);
  // Markup without a text leaves a row that already has a value with its old text and style. In
  // the other cases the style is reset first, so that colours from an earlier option do not linger
  // in a reused row.
  if (!markup || markup->text || !row.value()) row.style() = plain;
  // Without a background of its own, a chosen row looks like the others.
  row.SetChosenColours(properties().Get<Colour>(kRowChosenTextColour).value_or(kTransparent),
                       properties().Get<Colour>(kRowChosenBackground).value_or(kTransparent));
  if (!markup) {
    row.SetValue(option);
  } else if (markup->text) {
    // Set after the reset to the plain style, which would otherwise wipe them out. The focused and
    // hovered looks keep the list's colours.
    row.style().text_colour[Look::kNormal] = markup->text_colour;
    row.style().background[Look::kNormal] = markup->background;
    row.SetValue(*markup->text);
  }
  // A row without a text can be chosen, so it must be seen.
  if (label.text().empty()) row.view().SetHeight(label.HeightWithin(label.view().GetWidth()));
}

size_t CListBox::PageSize() const { return std::min(rows_.size(), kMostVisibleRows); }

void CListBox::SetValue(Value value) {
  CWidget::SetValue(std::move(value));
  if (value_type() != ValueType::kOption || !value_.number()) return;
  // The index is not checked here: MoveTo ignores one past the rows, and the next BuildRows limits
  // it.
  selected_ = *value_.number();
  ReturnToSelected();
}

void CListBox::ReturnToSelected() { MoveTo(selected_, Scroll::kJump); }

void CListBox::ShowHighlight(bool on) {
  highlight_shown_ = on;
  if (!rows_.empty()) rows_[current_]->SetHighlighted(on);
}

bool CListBox::IsCut(size_t index, ScrollEdge edge) const {
  return SticksOut(rows_[index]->view(), scroller_.view(), ScrollAxis::kVertical, edge);
}

void CListBox::MoveTo(size_t index, Scroll scroll) {
  // This also covers the empty list, so current_ is a valid row from here on.
  if (index >= rows_.size()) return;
  if (index != current_) rows_[current_]->SetHighlighted(false);
  current_ = index;
  rows_[index]->SetHighlighted(highlight_shown_);

  // Movement still under way is stopped first, so that the row is measured against a list at rest.
  StopScrolling();
  scroller_.StopGlide();
  // The start edge wins if both are cut. If neither is, the test below finds the row in sight and
  // nothing scrolls.
  const ScrollEdge edge = IsCut(index, ScrollEdge::kStart) ? ScrollEdge::kStart : ScrollEdge::kEnd;
  if (!IsCut(index, edge)) return;
  const CView& row = rows_[index]->view();
  if (scroll == Scroll::kJump) return ScrollIntoViewNow(list_, row, scroller_.view(), 0, edge);
  ScrollIntoView(list_, row, scroller_.view(), 0, ScrollAxis::kVertical, edge);
}

// Paging brings the first row that is cut off to the far edge of the box.
std::optional<size_t> CListBox::RowFor(KeyKind key) const {
  if (rows_.empty()) return std::nullopt;
  const size_t last = rows_.size() - 1;
  // Stops at 0 instead of wrapping: 9 back from row 3 is row 0.
  const auto back = [](size_t index, size_t by) { return index - std::min(index, by); };
  switch (key) {
    case KeyKind::kUp:
      return back(current_, 1);
    case KeyKind::kDown:
      return std::min(current_ + 1, last);
    case KeyKind::kHome:
      return 0;
    case KeyKind::kEnd:
      return last;
    case KeyKind::kPageUp:
      // Tests current_ first and row 0 last without the unsigned index wrapping. With ten rows to
      // a page and row 11 cut at the top, the result is row 2, so that row 11 becomes the last of
      // the page.
      for (size_t i = current_ + 1; i-- > 0;) {
        if (IsCut(i, ScrollEdge::kStart)) return back(i, PageSize() - 1);
      }
      return std::nullopt;
    case KeyKind::kPageDown:
      // The mirror case: if row 9 is the first one cut at the bottom, the result is row 18.
      for (size_t i = current_; i <= last; ++i) {
        if (IsCut(i, ScrollEdge::kEnd)) return std::min(i + PageSize() - 1, last);
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

bool CListBox::OnKey(KeyKind key) {
  switch (key) {
    case KeyKind::kUp:
    case KeyKind::kDown:
    case KeyKind::kPageUp:
    case KeyKind::kPageDown:
    case KeyKind::kHome:
    case KeyKind::kEnd:
      // The key counts as handled even when there is no row to move to.
      if (const std::optional<size_t> row = RowFor(key)) MoveTo(*row, Scroll::kGlide);
      return true;
    case KeyKind::kTab:
      return CWidget::OnKey(key);
    case KeyKind::kEnter:
      if (!rows_.empty()) RowClicked(current_);
      return true;
    case KeyKind::kPlus:
    case KeyKind::kMinus:
      if (!rows_.empty()) Step(key == KeyKind::kPlus);
      return true;
    case KeyKind::kEscape:
      // A list that cannot take the focus goes back without telling the owner. Otherwise the owner
      // is told first, and the list goes back if NotifyOwner returns true.
      if (!view().GetFocusable() || NotifyOwner(OwnerEventCode::kEscape)) ReturnToSelected();
      return true;
    default:
      return false;
  }
}

void CListBox::Step(bool forward) {
  // Counts from the current row and wraps, unlike the arrow keys. Adding the size less one steps
  // back without going below zero: of five rows, row 0 leads to (0 + 4) % 5 = 4.
  selected_ = (current_ + (forward ? 1 : rows_.size() - 1)) % rows_.size();
  // The row is current and in sight before the owner hears of the choice.
  ReturnToSelected();
  Choose(selected_);
}

void CListBox::RowClicked(size_t index) {
  if (view().GetFocusable()) Choose(index);
}

void CListBox::MarkChosen(std::optional<size_t> index) {
  // The index is checked because the stored one may lie past the rows.
  if (chosen_ && *chosen_ < rows_.size()) rows_[*chosen_]->SetChosen(false);
  chosen_ = index;
  if (chosen_ && *chosen_ < rows_.size()) rows_[*chosen_]->SetChosen(true);
}

void CListBox::Choose(size_t index) {
  // Without an owner callback a choice has no effect at all, not even the mark.
  if (!HasOwnerCallback()) return;
  MarkChosen(index);
  // Stored before the notification, so the owner's handler can already read it.
  SelectionResult = index;
  if (!ModalBoxActive) {
    NotifyOwner(OwnerEventCode::kActivate, Value(index));
    return;
  }
  // In a modal box the owner is not notified; the index stays in SelectionResult, and these two
  // flags signal the end.
  GetApplication().modal_quit = true;
  SelectionMade = true;
}

void CListBox::OnFocusIn() {
  CWidget::OnFocusIn();
  ShowHighlight(true);
}

void CListBox::OnFocusOut() {
  CWidget::OnFocusOut();
  ShowHighlight(false);
}

void CListBox::OnPointerUpElsewhere(const PointerEvent& event) {
  // A release over no view at all counts as outside.
  const bool outside = !event.hit || !event.hit->IsInside(view());
  if (outside && properties().IsOn(kCloseOnOutsideRelease) && view().GetFocusable())
    NotifyOwner(OwnerEventCode::kEscape);
}

void CListBox::OnWidthChanged() {
  CWidget::OnWidthChanged();
  // The insets apply on both sides: a content width of 200 leaves 196. List and scroller share it,
  // so there is nothing to scroll sideways.
  const int width = content_view().GetWidth() - 2 * kRowsInset.x;
  list_.SetWidth(width);
  scroller_.view().SetWidth(width);
}

void CListBox::OnHeightChanged() {
  CWidget::OnHeightChanged();
  scroller_.view().SetHeight(content_view().GetHeight() - 2 * kRowsInset.y);
}

}  // namespace foyer
