/*
 * Lays a text label over a state image. SetProperties styles the label; SetValue fills it and then
 * places it.
 */
#include "toolkit/containers/titled_image.h"

#include "toolkit/graphics/screen_scale.h"

namespace foyer {

void CTitledImage::SetProperties(const PropertyList& properties) {
  constexpr int kDefaultFontSize = 9;
  CStateImage::SetProperties(properties);
  title_.font_size = style().font_size ? style().font_size : ScaleY(kDefaultFontSize);
  title_.horizontal_alignment = HorizontalAlignment::kCentre;
  TakeBackground(title_.view(), style().background[Look::kNormal]);
  title_.view().SetForegroundColour(kWhite);
  title_.view().SetAutoSize(true);
}

void CTitledImage::SetValue(Value value) {
  CStateImage::SetValue(std::move(value));
  if (!value_.text()) return;
  title_.SetText(*value_.text());
  // Placed after the text is set, since the label sizes itself to the text and centring uses that
  // size.
  title_.view().SetPosition(TitlePosition());
}

Point CTitledImage::TitlePosition() const {
  const std::optional<int> x = properties().Get(Property::kTitleX);
  const std::optional<int> y = properties().Get(Property::kTitleY);
  // One given coordinate is enough; the other then counts as 0.
  if (x || y) return {x.value_or(0), y.value_or(0)};
  constexpr int kRightInset = 3;
  const Size room = content_view().GetSize();
  const Size title = title_.view().GetSize();
  // Room of 103 by 40 and a title of 40 by 10 give x 50 - 20 = 30 and y 20 - 5 = 15.
  return {(room.width - kRightInset) / 2 - title.width / 2, room.height / 2 - title.height / 2};
}

}  // namespace foyer
