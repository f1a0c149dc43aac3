#include "toolkit/widgets/combo_box.h"

#include "toolkit/graphics/screen_scale.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/widgets/option_markup.h"

namespace foyer {
namespace {

using enum Property;

constexpr int kListGap = 2;

// The part of a combo box's properties that is meant for its list.
PropertyList ListProperties(const PropertyList& properties) {
  PropertyList list;
  for (const auto& [id, value] : properties) {
    const bool font = id == kFont || id == kFontSize || id == kDisabledTextColour;
    const bool rows =
        (id >= kListTextColour && id <= kRowHoveredFocusedBackground) || id == kRowPadding || id == kTextFit;
    const bool frame = (id >= kCornerRadius && id <= kFrameInset) || id == kFillColour || id == kShadowShown;
    if (font || rows || frame) list.Set(id, value);
    if (id == kHoveredBorderColour) list.Set(kBorderColour, value);
  }
  return list;
}

// Gives the sibling that came next, for Lower.
CView* Raise(CView& view) {
  CView* next = view.GetNextSibling();
  view.BringToFront();
  return next;
}

// The arrow keys follow the order of siblings, and a parent without a layout would not restore it.
void Lower(CView& view, CView* next) {
  CView* parent = view.GetParent();
  if (!parent || !next || next->GetParent() != parent || view.GetNextSibling()) return;
  while (next != &view) parent->MoveChildToEnd(*std::exchange(next, next->GetNextSibling()));
}

}  // namespace

CComboBox::CComboBox(CView& parent)
    : CControl(parent),
      label_(CreateTextLabel()),
      drop_button_(Create<CTextButton>(content_view())),
      list_(Create<CListBox>(view())) {
  content_view().SetClipsChildren(false);
  frame().border = kWhite;
  label_.format.multi_line = label_.format.word_wrap = false;
  label_.format.fit = TextFit::kEllipsis;
  OwnInner(drop_button_, [this](const OwnerEvent& event) { OnDropButtonEvent(event); });
  OwnInner(list_, [this](const OwnerEvent& event) { OnListEvent(event); });
  list_.view().SetVisible(false);
  view().SetFillShown(true);
  ShowDecoration();
}

CComboBox::~CComboBox() {
  if (open_) TimedRefreshAllowed = true;
}

void CComboBox::SetProperties(const PropertyList& properties) {
  style() = plain_style_;
  CControl::SetProperties(properties);
  plain_style_ = style();

  HideImage(view());
  drop_button_.style().image = style().image;
  CView& button = drop_button_.view();
  button.SetSize({properties.Get(kDropButtonWidth).value_or(button.GetWidth()),
                  properties.Get(kDropButtonHeight).value_or(button.GetHeight())});

  properties.Read(kTextAlignX, label_.format.vertical_alignment);
  properties.Read(kTextRightInset, label_.right_inset);
  if (const auto x = properties.Get(kTextX)) label_.view().SetX(*x);
  GiveFont(label_);
  TakeBackground(label_.view(), style().background[Look::kNormal]);
  PlaceParts();
  list_.SetProperties(ListProperties(properties));
  // Opening and closing set the list's again; a box that is not focusable leaves its parts as they are.
  if (properties.IsOn(kFocusable)) {
    drop_button_.SetFocusable(true);
    list_.SetFocusable(true);
  }
}

void CComboBox::PlaceParts() {
  const auto [width, height] = view().GetSize();
  const Point margin{view().GetHMargin(), view().GetVMargin()};
  CView& button = drop_button_.view();
  label_.view().SetSize({width - 6 * margin.x - button.GetWidth(), height - 2 * margin.y});
  button.SetPosition(
      {width - 3 * margin.x - button.GetWidth(), (height - button.GetHeight()) / 2 - margin.y});
  list_.view().SetWidth(width);
}

void CComboBox::OnWidthChanged() {
  CControl::OnWidthChanged();
  PlaceParts();
}

void CComboBox::OnHeightChanged() {
  CControl::OnHeightChanged();
  PlaceParts();
}

void CComboBox::SetValueType(ValueType type) {
  CControl::SetValueType(type);
  list_.SetValueType(type);
}

void CComboBox::SetValue(Value value) {
  list_.SetValue(value);
  CControl::SetValue(std::move(value));
  const size_t index = value_type() == ValueType::kOption && value_.number() ? *value_.number() : 0;
  const BoundOptions* options = list_.options();
  if (!options || index >= options->texts.size() || !options->texts[index]) return;
  ShowOption(*options, *options->texts[index]);
  ShowDecoration();
  UpdateStateColours();
}

void CComboBox::ShowOption(const BoundOptions& options, std::u16string_view option) {
  using enum Look;
  const std::u16string_view text = options.title ? *options.title : option;
  const auto marker = value_type() == ValueType::kOption ? FindStatusMarker(options) : std::nullopt;
  status_mode_ = marker && marker->in_force;
  const auto markup = status_mode_ ? std::nullopt : ParseColourMarkup(option);
  if (markup && !markup->text) return;

  style() = plain_style_;
  if (!status_mode_ && !markup) return label_.SetText(text);
  for (Look look : {kNormal, kFocused, kHovered, kHoveredFocused}) {
    style().text_colour[look] = markup ? markup->text_colour : marker->colour;
    if (markup && look != kHovered) style().fill[look] = markup->background;
  }
  label_.SetText(markup ? *markup->text : text.empty() ? text : marker->text);
}

// A status is only to be read, so it has no frame and no button.
void CComboBox::ShowDecoration() {
  const auto wanted = [&](Property part) {
    return !status_mode_ && properties().Get<bool>(part).value_or(true);
  };
  view().SetShadowShown(wanted(kShadowShown));
  view().SetBorderShown(wanted(kBorderShown));
  drop_button_.SetState(status_mode_ ? WidgetState::kHidden : GetState());
}

void CComboBox::SetState(WidgetState state) {
  if (state != WidgetState::kNormal) CloseList();
  CControl::SetState(state);
  ShowDecoration();
}

// A look counts only when it has a text colour.
void CComboBox::UpdateStateColours() {
  using enum Look;
  const PerLook<Colour>& text = style().text_colour;
  Look look = focused() && text[kFocused] ? kFocused : kNormal;
  if (hovered() && text[kHovered]) look = focused() ? kHoveredFocused : kHovered;
  if (GetState() == WidgetState::kDisabled && text[kDisabled]) look = kDisabled;
  TakeForeground(label_.view(), text[look == kHoveredFocused && !text[look] ? kHovered : look]);
  ShowFrameColours(look);
}

void CComboBox::OpenList() {
  list_.ShowHighlight(true);
  list_.view().SetFocusable(true);
  list_.view().SetVisible(true);
  PlaceList();
  // The list must lie over the neighbours of this box and of its row.
  if (CView* row = view().GetDelegateAncestor()) after_row_ = Raise(*row);
  after_box_ = Raise(view());
  // The list may lie over the field, where the second press of a double click would pick an option that
  // nobody has seen: it settles as a box does.
  GetScreenManager().opened_box = &list_.view();
  open_ = true;
  TimedRefreshAllowed = false;
}

// Below the field; else above it, and over it as far as is needed to keep the top rows within reach.
void CComboBox::PlaceList() {
  CView& list = list_.view();
  list.SetY(view().GetHeight() + ScaleY(kListGap));
  const CView* row = view().GetDelegateAncestor();
  const CView* room = row ? row->GetDelegateAncestor() : nullptr;
  if (!room || !properties().Get<bool>(kKeepInside).value_or(true)) return;
  if (list.GetBounds().bottom <= room->GetBounds().bottom) return;
  list.SetY(std::max(-list.GetHeight() - ScaleY(kListGap), view().RelativeY(*room)));
}

void CComboBox::CloseList() {
  if (!std::exchange(open_, false)) return;
  list_.view().SetVisible(false);
  list_.view().SetFocusable(false);
  list_.ReturnToSelected();
  Lower(view(), after_box_.get());
  if (CView* row = view().GetDelegateAncestor()) Lower(*row, after_row_.get());
  if (CView* parent = view().GetParent()) parent->Relink();
  view().PostEventUp(ViewEventCode::kArrangementChanged);
  view().PostEventUp(ViewEventCode::kRepaintRequest);
  TimedRefreshAllowed = true;
}

bool CComboBox::OnKey(KeyKind key) {
  if (open_ && (key == KeyKind::kLeft || key == KeyKind::kRight)) {
    CloseList();
    return true;
  }
  if (open_ || key == KeyKind::kPlus || key == KeyKind::kMinus) return list_.OnKey(key);
  if (key != KeyKind::kEnter) return CControl::OnKey(key);
  OpenList();
  return true;
}

void CComboBox::OnClick(const PointerEvent&) {
  if (!enabled()) return;
  UpdateStateColours();
  open_ ? CloseList() : OpenList();
}

void CComboBox::OnPointerUpElsewhere(const PointerEvent& event) {
  if (event.hit && event.hit != &drop_button_.view() && !event.hit->IsInside(list_.view())) CloseList();
}

void CComboBox::OnFocusOut() {
  CControl::OnFocusOut();
  CloseList();
}

void CComboBox::OnDropButtonEvent(const OwnerEvent& event) {
  if (event.code != OwnerEventCode::kActivate) return;
  if (open_) return CloseList();
  SetKeyFocus(view());
  if (!view().IsRemoved()) OpenList();
}

void CComboBox::OnListEvent(const OwnerEvent& event) {
  if (event.code == OwnerEventCode::kActivate || event.code == OwnerEventCode::kEscape) CloseList();
  if (event.code == OwnerEventCode::kActivate) NotifyOwner(event.code, event.payload);
}

}  // namespace foyer
