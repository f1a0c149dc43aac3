#include "toolkit/widgets/scale_gauge.h"

#include <cmath>

#include "platform/support/wide_format.h"

namespace foyer {
namespace {

using enum Property;

constexpr float kFullScale = 900;
constexpr Point kPivot{100, 100};
// Needles and ticks are drawn pointing up, and angles count from the right.
constexpr int kUpToRight = 90;
// The value's text has its top left corner this far across and down the dial, below and right of the hub.
constexpr int kLabelPercent = 57;
// In whole numbers: 0.57 has no exact double, and 200 pixels would give 113.
constexpr int LabelOffset(int side) { return side * kLabelPercent / 100; }

constexpr int kMajorStep = 30;
constexpr int kMinorStep = 6;
constexpr int kMajorLength = 8;
constexpr int kMinorLength = 5;
constexpr double kRingRatio = 0.8;
constexpr Paint kMajorTick{.colour = 0xFFD06515, .stroke_width = 3, .anti_alias = true};
constexpr int kNumberSize = 10;
constexpr int kNumberDrop = 20;

constexpr ImageProperties kDial{kDialImage, kDialPackage, kDialFile};
constexpr ImageProperties kNeedles[] = {{kNeedle1Image, kNeedle1Package, kNeedle1File},
                                        {kNeedle2Image, kNeedle2Package, kNeedle2File}};

void ShowPicture(CView& view, const ImageProperties& picture, const PropertyList& properties) {
  ImageSource source;
  picture.Read(properties, source);
  ShowImage(view, source);
}

}  // namespace

CScaleGauge::CScaleGauge(CView& parent)
    : CWidget(parent),
      needles_{&CView::Create(content_view()), &CView::Create(content_view())},
      label_(Create<CTextLabel>(content_view())) {
  for (CView* needle : needles_) {
    needle->SetPivotX(kPivot.x);
    needle->SetPivotY(kPivot.y);
  }
  label_.view().SetAutoSize(true);
  label_.view().SetForegroundColour(style().text_colour[Look::kNormal]);
  label_.SetText(u"0");
}

void CScaleGauge::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  properties.Read(kStartAngle, start_angle_);
  properties.Read(kEndAngle, end_angle_);
  ShowPicture(view(), kDial, properties);
  for (size_t i = 0; i < needles_.size(); ++i) ShowPicture(*needles_[i], kNeedles[i], properties);
  TakeForeground(label_.view(), style().text_colour[Look::kNormal]);
  view().SetNeedsRepaint();
}

void CScaleGauge::SetValue(Value value) {
  CWidget::SetValue(std::move(value));
  const bool one_byte = value_type() == ValueType::kUint8 || value_type() == ValueType::kInt8;
  const uint64_t number =
      ReadTypedInt(value_.number() ? *value_.number() : 0, one_byte ? ValueType::kUint8 : ValueType::kUint16);
  const int angle = start_angle_ + kUpToRight + float(end_angle_ - start_angle_) * number / kFullScale;
  for (CView* needle : needles_) needle->SetRotation(angle);

  const auto* range = IsSigned(value_type()) ? std::get_if<NumericRange>(&bound_data()) : nullptr;
  const auto text =
      ValueToText(number, value_type(), range ? range->format : ValueDisplayFormat::kSignedDecimal);
  label_.SetText(IsNumeric(value_type()) ? *text : u"");
}

void CScaleGauge::OnDraw(Canvas& canvas) {
  const Point centre{view().GetWidth() / 2, view().GetHeight() / 2};
  const int top = static_cast<int>(std::lround(view().GetHeight() * (1 - kRingRatio) / 2));
  const int sweep = end_angle_ - start_angle_;
  const Paint minor_tick{.colour = style().text_colour[Look::kNormal], .stroke_width = 2, .anti_alias = true};

  const auto saved = canvas.Save();
  canvas.Rotate(kUpToRight + start_angle_, centre);
  for (int angle = 0; angle <= sweep; angle += kMinorStep) {
    const bool major = angle % kMajorStep == 0;
    canvas.DrawLine(Point{centre.x, top}, Point{centre.x, top + (major ? kMajorLength : kMinorLength)},
                    major ? kMajorTick : minor_tick);
    // 0 has no number, and the last tick of a full circle is its first.
    if (major && angle > 0 && !(angle == 360 && sweep == 360))
      DrawNumber(canvas, kFullScale * angle / sweep, top + kMajorLength + kNumberDrop);
    canvas.Rotate(kMinorStep, centre);
  }
}

void CScaleGauge::DrawNumber(Canvas& canvas, float number, int baseline) const {
  const std::u16string text = WideFormat(u"%d", static_cast<int>(number));
  const int x = (view().GetWidth() - kNumberSize * static_cast<int>(text.size()) / 2) / 2;
  canvas.DrawText(text, Point{x, baseline}, GetFontTable().Find(style().font, kNumberSize),
                  {.colour = style().text_colour[Look::kNormal]});
}

void CScaleGauge::OnWidthChanged() {
  CWidget::OnWidthChanged();
  for (CView* needle : needles_) needle->SetWidth(content_view().GetWidth());
  label_.view().SetX(LabelOffset(content_view().GetWidth()));
}

void CScaleGauge::OnHeightChanged() {
  CWidget::OnHeightChanged();
  for (CView* needle : needles_) needle->SetHeight(content_view().GetHeight());
  label_.view().SetY(LabelOffset(content_view().GetHeight()));
}

}  // namespace foyer
