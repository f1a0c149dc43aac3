#include "toolkit/widgets/two_option_switch.h"

#include "engine/forms/hii_strings.h"
#include "strings/widgets.h"
#include "toolkit/graphics/screen_scale.h"

namespace foyer {
namespace {

using enum Property;

constexpr int kLegendSize = 14;
constexpr Colour kLegendColour = 0xFF1CECFE;

constexpr struct {
  Look look;
  ImageProperties on, off;
} kPictureProperties[] = {
    {Look::kNormal, {kOnImage, kOnPackage, kOnFile}, {kOffImage, kOffPackage, kOffFile}},
    {Look::kFocused,
     {kFocusedOnImage, kFocusedOnPackage, kFocusedOnFile},
     {kFocusedOffImage, kFocusedOffPackage, kFocusedOffFile}},
    {Look::kDisabled,
     {kDisabledOnImage, kDisabledOnPackage, kDisabledOnFile},
     {kDisabledOffImage, kDisabledOffPackage, kDisabledOffFile}},
    {Look::kHovered,
     {kHoveredOnImage, kHoveredOnPackage, kHoveredOnFile},
     {kHoveredOffImage, kHoveredOffPackage, kHoveredOffFile}},
    {Look::kHoveredFocused,
     {kHoveredFocusedOnImage, kHoveredFocusedOnPackage, kHoveredFocusedOnFile},
     {kHoveredFocusedOffImage, kHoveredFocusedOffPackage, kHoveredFocusedOffFile}},
};

}  // namespace

CTwoOptionSwitch::CTwoOptionSwitch(CView& parent)
    : CControl(parent), picture_(CView::Create(content_view())) {
  for (CTextLabel*& legend : legends_) {
    legend = &Create<CTextLabel>(picture_);
    legend->font_size = ScaleY(kLegendSize);
    legend->horizontal_alignment = HorizontalAlignment::kCentre;
    legend->view().SetForegroundColour(kLegendColour);
  }
}

void CTwoOptionSwitch::SetProperties(const PropertyList& properties) {
  CControl::SetProperties(properties);
  properties.Read(kLegends, legend_mode_);
  for (const auto& row : kPictureProperties) {
    auto& [on, off] = pictures_[row.look];
    row.on.Read(properties, on);
    row.off.Read(properties, off);
    if (!on.file || !off.file) on.file = off.file = std::nullopt;  // Files count only in pairs.
  }
  for (CTextLabel* legend : legends_) legend->view().SetVisible(legend_mode_ != SwitchLegends::kNone);
  NameLegends({str::kSwitchOn, str::kSwitchOff});
  UpdateStateColours();
}

void CTwoOptionSwitch::SetValue(Value value) {
  CControl::SetValue(std::move(value));
  const bool was_on = on_;
  if (value_.number()) on_ = static_cast<uint8_t>(*value_.number()) != 0;
  NameLegends({str::kSwitchOnCapitals, str::kSwitchOffCapitals});
  // The owner answers a click or Enter with the new value while the focus and the pointer stay, so nothing
  // else would show it.
  if (on_ != was_on) UpdateStateColours();
}

// The first names stay, and are fetched again each time, since the language may have changed since.
void CTwoOptionSwitch::NameLegends(const LegendNames& names) {
  if (legend_mode_ == SwitchLegends::kNone) return;
  if (!legend_names_) legend_names_ = names;
  const bool on_off = legend_mode_ == SwitchLegends::kOnOff;
  const std::u16string texts[] = {on_off ? EngineText(legend_names_->on) : u"PWM",
                                  on_off ? EngineText(legend_names_->off) : u"DC"};
  for (size_t side = 0; side < legends_.size(); ++side) {
    if (legends_[side]->text() != texts[side]) legends_[side]->SetText(texts[side]);
  }
}

void CTwoOptionSwitch::OnEvent(ViewEventCode code) {
  if (code == ViewEventCode::kLanguageChanged && legend_names_) NameLegends(*legend_names_);
  CControl::OnEvent(code);
}

void CTwoOptionSwitch::UpdateStateColours() {
  const Look look = inactive_look() ? Look::kDisabled : CurrentLook();
  const auto& [on, off] = pictures_[look];
  if (on && off) ShowImage(picture_, on_ ? on : off);
  for (CTextLabel* legend : legends_) TakeForeground(legend->view(), style().text_colour[look]);
}

void CTwoOptionSwitch::Activate() {
  if (view().GetFocusable()) NotifyOwner(OwnerEventCode::kActivate, Value(!on_));
}

void CTwoOptionSwitch::OnClick(const PointerEvent& event) {
  const int middle = view().GetWidth() / 2;
  if (enabled() && (on_ ? event.x > middle : event.x < middle)) Activate();
}

void CTwoOptionSwitch::OnHoverEnter(const PointerEvent& event) {
  if (!enabled() || hovered()) return;
  CControl::OnHoverEnter(event);
  Report(OwnerEventCode::kHoverEntered, Value(false));
}

void CTwoOptionSwitch::OnHoverLeave(const PointerEvent& event) {
  if (!enabled()) return;
  CControl::OnHoverLeave(event);
  Report(OwnerEventCode::kHoverLeft, Value(true));
}

void CTwoOptionSwitch::PlaceParts() {
  const auto [width, height] = content_view().GetSize();
  picture_.SetSize({width, height});
  for (CTextLabel* legend : legends_) legend->view().SetSize({width / 2, height});
  legends_[1]->view().SetX(width / 2);
}

void CTwoOptionSwitch::OnWidthChanged() {
  CControl::OnWidthChanged();
  PlaceParts();
}

void CTwoOptionSwitch::OnHeightChanged() {
  CControl::OnHeightChanged();
  PlaceParts();
}

}  // namespace foyer
