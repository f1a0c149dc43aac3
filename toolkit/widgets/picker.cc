#include "toolkit/widgets/picker.h"

#include "engine/forms/hii_strings.h"
#include "platform/support/wide_format.h"
#include "strings/text_boxes.h"
#include "strings/widgets.h"

namespace foyer {
namespace {

using enum Property;

struct ButtonPictures {
  void GiveTo(CTextButton& button, const PropertyList& properties) const {
    PerLook<ImageSource>& image = button.style().image;
    normal.Read(properties, image[Look::kNormal]);
    hovered.Read(properties, image[Look::kHovered]);
    focused.Read(properties, image[Look::kFocused]);
  }

  ImageProperties normal, hovered, focused;
};

constexpr ButtonPictures kUpPictures{{kUpImage, kUpPackage, kUpFile},
                                     {kHoveredUpImage, kHoveredUpPackage, kHoveredUpFile},
                                     {kFocusedUpImage, kFocusedUpPackage, kFocusedUpFile}};
constexpr ButtonPictures kDownPictures{{kDownImage, kDownPackage, kDownFile},
                                       {kHoveredDownImage, kHoveredDownPackage, kHoveredDownFile},
                                       {kFocusedDownImage, kFocusedDownPackage, kFocusedDownFile}};
constexpr ButtonPictures kSetPictures{{kSetImage, kSetPackage, kSetFile},
                                      {kHoveredSetImage, kHoveredSetPackage, kHoveredSetFile},
                                      {kFocusedSetImage, kFocusedSetPackage, kFocusedSetFile}};
constexpr ButtonPictures kCancelPictures{{kCancelImage, kCancelPackage, kCancelFile},
                                         {kHoveredCancelImage, kHoveredCancelPackage, kHoveredCancelFile},
                                         {kFocusedCancelImage, kFocusedCancelPackage, kFocusedCancelFile}};

constexpr int kFieldMarkThickness = 2;
constexpr int kFieldMarkInset = 14;

constexpr size_t kSetStop = CPicker::kFieldCount;
constexpr size_t kCancelStop = kSetStop + 1;
constexpr size_t kStopCount = kCancelStop + 1;

}  // namespace

CPicker::CPicker(CView& parent)
    : CControl(parent),
      value_line_(CreateTextLabel()),
      panel_(CView::Create(content_view())),
      layout_(panel_.SetEventSink<CPackLayout>()) {
  value_line_.format.multi_line = value_line_.format.word_wrap = false;
  value_line_.view().SetAutoHeight(true);
  panel_.SetVisible(false);

  const LayoutHold hold(&panel_);
  for (size_t i = 0; i < kFieldCount; ++i) up_buttons_[i] = CreateButton([this, i] { Step(i, true); });
  for (size_t i = 0; i < kFieldCount; ++i) {
    field_labels_[i] = &CreateTextLabel(panel_);
    field_marks_[i] = &CView::Create(field_labels_[i]->view());
    field_marks_[i]->SetVisible(false);
  }
  for (size_t i = 0; i < kFieldCount; ++i) down_buttons_[i] = CreateButton([this, i] { Step(i, false); });
  set_button_ = CreateButton([this] { Commit(); });
  cancel_button_ = CreateButton([this] { Cancel(); });
}

CTextButton* CPicker::CreateButton(std::function<void()> action) {
  CTextButton& button = Create<CTextButton>(panel_);
  OwnInner(button, [action = std::move(action)](const OwnerEvent& event) {
    if (event.code == OwnerEventCode::kActivate) action();
  });
  return &button;
}

void CPicker::SetProperties(const PropertyList& properties) {
  CControl::SetProperties(properties);
  properties.Read(kTextAlignX, value_line_.format.vertical_alignment);
  properties.Read(kTextRightInset, value_line_.right_inset);
  if (const auto x = properties.Get(kTextX)) value_line_.view().SetX(*x);
  for (CTextLabel* label : {&value_line_, field_labels_[0], field_labels_[1], field_labels_[2]}) {
    GiveFont(*label);
    TakeBackground(label->view(), style().background[Look::kNormal]);
  }
  const LayoutHold hold(&panel_);
  layout_.spacing = GridSpacing::From(properties);
  StyleButtons(properties);
}

// An arrow is as large as a field, and Set and Cancel share a row of three.
void CPicker::StyleButtons(const PropertyList& properties) {
  const Size field{properties.Get(kFieldWidth).value_or(0), properties.Get(kFieldHeight).value_or(0)};
  for (size_t i = 0; i < kFieldCount; ++i) {
    for (CView* part : {&up_buttons_[i]->view(), &field_labels_[i]->view(), &down_buttons_[i]->view()})
      part->SetSize(field);
    field_marks_[i]->SetPosition({kFieldMarkInset, field.height - kFieldMarkThickness});
    field_marks_[i]->SetSize({field.width - 2 * kFieldMarkInset, kFieldMarkThickness});
    field_marks_[i]->SetBackgroundColour(style().text_colour[Look::kFocused]);
    kUpPictures.GiveTo(*up_buttons_[i], properties);
    kDownPictures.GiveTo(*down_buttons_[i], properties);
  }

  PropertyList titled = {{kWidth, (3 * field.width + layout_.spacing.gap.x) / 2},
                         {kHeight, field.height},
                         {kTextAlignX, Alignment::kCentre},
                         {kTextAlignY, Alignment::kCentre}};
  for (const auto& [id, value] : properties) {
    if (id == kFont || id == kFontSize || id == kBackground || id == kTextColour ||
        (id >= kFocusedTextColour && id <= kHoveredTextColour))
      titled.Set(id, value);
  }
  set_button_->SetProperties(titled);
  cancel_button_->SetProperties(titled);
  kSetPictures.GiveTo(*set_button_, properties);
  kCancelPictures.GiveTo(*cancel_button_, properties);
}

void CPicker::SetValue(Value value) {
  CControl::SetValue(std::move(value));
  if (const auto text = ValueToText(value_, value_type())) value_line_.SetText(*text);
  FitHeight();
}

void CPicker::FitHeight() {
  if (!open_) return FitAround(value_line_);
  panel_.SetHeight(layout_.arranged_height());
  view().SetHeight(content_view().GetY() + panel_.GetHeight());
}

void CPicker::OnWidthChanged() {
  CControl::OnWidthChanged();
  StretchWidth(value_line_);
  panel_.SetWidth(content_view().GetWidth());
}

void CPicker::UpdateStateColours() {
  if (open_) return;
  const Colour colour = style().text_colour[CurrentLook()];
  TakeForeground(value_line_.view(), colour != kTransparent ? colour : style().text_colour[Look::kNormal]);
}

std::array<CView*, CPicker::kFieldCount + 2> CPicker::FocusViews() const {
  return {&field_labels_[0]->view(), &field_labels_[1]->view(), &field_labels_[2]->view(),
          &set_button_->view(), &cancel_button_->view()};
}

void CPicker::OpenPanel() {
  open_ = true;
  if (!NotifyOwner(OwnerEventCode::kPageNotice, PageNotice::kHidden)) return;
  fields_ = FieldsOf(value_.time() ? *value_.time() : uefi::Time{});
  for (size_t i = 0; i < kFieldCount; ++i) ShowField(i);
  set_button_->SetTitle(EngineText(str::kPickerSet));
  cancel_button_->SetTitle(EngineText(str::kCancel));
  for (CView& part : panel_.children()) {
    if (CWidget* button = part.GetDelegate()->AsWidget()) button->SetState(WidgetState::kNormal);
  }
  value_line_.view().SetVisible(false);
  panel_.SetVisible(true);
  FitHeight();
  GetFocusManager().InsertAfter(view(), FocusViews());
  FocusStop(0);
}

void CPicker::ClosePanel() {
  open_ = false;
  panel_.SetVisible(false);
  value_line_.view().SetVisible(true);
  FitHeight();
  SetKeyFocus(view());
  GetFocusManager().Remove(view(), FocusViews());
  NotifyOwner(OwnerEventCode::kPageNotice, PageNotice::kVisible);
}

void CPicker::Commit() {
  uefi::Time time = value_.time() ? *value_.time() : uefi::Time{};
  Store(fields_, time);
  value_ = time;
  if (NotifyOwner(OwnerEventCode::kActivate, Value(time))) ClosePanel();
}

void CPicker::Cancel() {
  if (NotifyOwner(OwnerEventCode::kActivate)) ClosePanel();
}

bool CPicker::OnKey(KeyKind key) {
  if (open_) return OnOpenKey(key);
  if (key != KeyKind::kEnter) return CControl::OnKey(key);
  if (!enabled()) return false;
  OpenPanel();
  return true;
}

bool CPicker::OnOpenKey(KeyKind key) {
  switch (key) {
    case KeyKind::kTab:
    case KeyKind::kShiftTab:
      FocusStop((focused_stop_ + (key == KeyKind::kTab ? 1 : kStopCount - 1)) % kStopCount);
      return true;
    case KeyKind::kEscape:
      ClosePanel();
      return true;
    default:
      break;
  }
  if (focused_stop_ >= kFieldCount) return OnButtonKey(key);
  switch (key) {
    case KeyKind::kLeft:
    case KeyKind::kRight:
      FocusStop((focused_stop_ + (key == KeyKind::kRight ? 1 : kFieldCount - 1)) % kFieldCount);
      return true;
    case KeyKind::kUp:
    case KeyKind::kDown:
      Step(focused_stop_, key == KeyKind::kUp);
      return true;
    case KeyKind::kEnter:
      Commit();
      return true;
    default:
      return false;
  }
}

// Set and Cancel stand side by side: every arrow goes to the other one.
bool CPicker::OnButtonKey(KeyKind key) {
  switch (key) {
    case KeyKind::kLeft:
    case KeyKind::kRight:
    case KeyKind::kUp:
    case KeyKind::kDown:
      FocusStop(focused_stop_ == kSetStop ? kCancelStop : kSetStop);
      return true;
    case KeyKind::kEnter:
      focused_stop_ == kSetStop ? Commit() : Cancel();
      return true;
    default:
      return false;
  }
}

// Set and Cancel turn the arrows and Tab into navigation events, which come here.
void CPicker::OnEvent(ViewEventCode code) {
  const std::optional<KeyKind> key = NavigationKeyOf(code);
  if (open_ && key && focused_stop_ >= kFieldCount && OnOpenKey(*key)) return;
  CControl::OnEvent(code);
}

void CPicker::OnPointerUpElsewhere(const PointerEvent& event) {
  if (enabled() && open_ && event.hit && !event.hit->IsInside(view())) ClosePanel();
}

void CPicker::FocusStop(size_t stop) {
  focused_stop_ = stop;
  for (size_t i = 0; i < kFieldCount; ++i) {
    CView& label = field_labels_[i]->view();
    label.SetShadowShown(i == stop);
    field_marks_[i]->SetVisible(i == stop);
    TakeForeground(label, style().text_colour[i == stop ? Look::kFocused : Look::kNormal]);
  }
  SetKeyFocus(*FocusViews()[stop]);
}

void CPicker::Step(size_t field, bool up) {
  const auto [first, last] = RangeOf(field, fields_);
  int& number = fields_[field];
  if (up) {
    number = number >= last ? first : number + 1;
  } else {
    number = number <= first ? last : number - 1;
  }
  ShowField(field);
}

// Centred by an offset, which unlike an alignment also moves the shadow that marks the focus.
void CPicker::ShowField(size_t field) {
  CTextLabel& label = *field_labels_[field];
  label.SetText(WideFormat(u"%02d", fields_[field]));
  label.left_offset = (label.view().GetWidth() - MeasureTextWidth(label.text(), label.font())) / 2;
}

}  // namespace foyer
