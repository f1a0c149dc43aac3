#include "toolkit/widgets/text_area.h"

#include <algorithm>

#include "platform/support/wipe.h"
#include "strings/widgets.h"
#include "toolkit/runtime/front_end_calls.h"

namespace foyer {
namespace {

constexpr int kMostLines = 9;
constexpr float kLineSpacing = 26;
// From a click in the widget to the place in its text.
constexpr Point kClickOffset{15, 5};

}  // namespace

CTextArea::CTextArea(CView& parent) : CTextControl(parent) {
  label_.format.vertical_alignment = VerticalAlignment::kTop;
  label_.format.line_spacing_extra = kLineSpacing;
  // The caret comes with the focus, so that only the field that takes the keys shows one.
}

CTextArea::~CTextArea() { Wipe(buffer_); }

void CTextArea::SetProperties(const PropertyList& properties) {
  CTextControl::SetProperties(properties);
  properties.Read(Property::kTextAlignX, label_.horizontal_alignment);
  if (const auto x = properties.Get(Property::kTextX)) label_.view().SetX(*x);
  label_.right_inset =
      2 * (properties.Get(Property::kMarginX).value_or(0) + properties.Get(Property::kTextX).value_or(0));
  GiveFont(label_);
  UpdateStateColours();
}

void CTextArea::SetValueType(ValueType type) {
  CTextControl::SetValueType(type);
  rules_ = EntryRules(type, bound_data());
  // A buffer that never moves leaves no copy of a password behind.
  if (type == ValueType::kPassword) buffer_.reserve(rules_.maximum_length());
}

void CTextArea::SetValue(Value value) {
  CTextControl::SetValue(std::move(value));
  std::optional<std::u16string> text = rules_.ToText(value_);
  Wipe(buffer_);
  buffer_.append(text.value_or(u""), 0, rules_.maximum_length());
  label_.caret_index = caret_ = std::min(caret_, buffer_.size());
  if (text) label_.SetText(rules_.Display(*text));
  if (text) Wipe(*text);
  FitAround(label_);
}

void CTextArea::ShowBuffer() {
  if (rules_.maximum_length() == 0) return;
  label_.caret_index = caret_ = std::min(caret_, buffer_.size());
  label_.SetText(rules_.Display(buffer_));
}

bool CTextArea::OnKey(KeyKind key) {
  switch (key) {
    case KeyKind::kTab:
    case KeyKind::kShiftTab:
      return false;
    case KeyKind::kLeft:
      if (caret_ > 0) --caret_;
      break;
    case KeyKind::kRight:
      if (caret_ < buffer_.size()) ++caret_;
      break;
    case KeyKind::kUp:
    case KeyKind::kDown:
      MoveCaretLine(key == KeyKind::kUp ? CaretMove::kUp : CaretMove::kDown);
      break;
    case KeyKind::kBackspace:
      if (caret_ > 0) buffer_.erase(--caret_, 1);
      break;
    default:
      if (GetLastKeyScanCode() != uefi::ScanCode::kNone || buffer_.size() >= rules_.maximum_length()) break;
      if (GetLastKeyChar() == 0) return false;
      Insert(GetLastKeyChar() == u'\r' ? u'\n' : GetLastKeyChar());
      return true;
  }
  ShowBuffer();
  return true;
}

void CTextArea::Insert(char16_t character) {
  buffer_.insert(caret_++, 1, character);
  ShowBuffer();
  if (LineCount() <= kMostLines) return;
  buffer_.erase(--caret_, 1);
  ShowBuffer();
  TheToolkitHost().ShowNotice(str::kLineLimitTitle, str::kLineLimit, *this);
}

int CTextArea::LineCount() const {
  return label_.layout().LineCount(label_.font(), label_.format, label_.TextRect().width()) +
         label_.text().ends_with(u'\n');
}

void CTextArea::MoveCaretLine(CaretMove move) {
  const TextLayout& layout = label_.layout();
  const std::vector<TextLine>& lines = layout.lines();
  const auto line = std::ranges::find_if(lines, [&](const TextLine& each) { return each.end >= caret_; });
  if (line == lines.end() || line == (move == CaretMove::kUp ? lines.begin() : lines.end() - 1)) return;

  const std::u16string_view before = std::u16string_view(layout.display_text()).substr(0, caret_);
  const int x = MeasureTextWidth(before.substr(std::min(line->start, before.size())), label_.font());
  caret_ = layout.IndexAtX(label_.font(), move, line - lines.begin() + (move == CaretMove::kUp ? -1 : 1), x);
}

void CTextArea::OnClick(const PointerEvent& event) {
  if (!enabled()) return;
  const Point at = Point{event.x, event.y} - kClickOffset;
  const std::vector<TextLine>& lines = label_.layout().lines();
  const auto line = std::ranges::find_if(lines, [&](const TextLine& each) { return each.baseline >= at.y; });
  caret_ = line == lines.end() ? buffer_.size()
                               : label_.layout().NearestIndexAtX(label_.font(), line - lines.begin(), at.x);
  caret_ = std::min(caret_, buffer_.size());
  ShowBuffer();
  TheToolkitHost().OskShow(OskMode::kText);
  UpdateStateColours();
}

void CTextArea::OnPointerUpElsewhere(const PointerEvent&) {
  if (enabled() && !TheToolkitHost().OskHoldsPress()) TheToolkitHost().OskHide();
}

void CTextArea::ShowCaret(bool shown) {
  label_.caret_shown = shown;
  label_.view().SetNeedsRepaint();
}

void CTextArea::OnFocusIn() {
  CTextControl::OnFocusIn();
  ShowCaret(true);
}

void CTextArea::OnFocusOut() {
  CTextControl::OnFocusOut();
  Value typed = buffer_.empty() ? Value() : TextToValue(buffer_, value_type(), rules_.format());
  if (typed) value_ = std::move(typed);
  ShowCaret(false);
  TheToolkitHost().OskHide();
}

void CTextArea::UpdateStateColours() {
  const bool disabled = GetState() == WidgetState::kDisabled;
  ShowColours(disabled ? Look::kDisabled : focused() ? Look::kFocused : Look::kNormal, label_);
}

}  // namespace foyer
