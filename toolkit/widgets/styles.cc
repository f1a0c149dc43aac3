#include "toolkit/widgets/styles.h"

#include "images/containers.h"
#include "images/widgets.h"
#include "toolkit/text/text_layout.h"
#include "toolkit/views/view.h"

namespace foyer::theme {
namespace {

using enum Property;

// Invisible, but unlike kTransparent it counts as set, and so replaces the colour of another look.
constexpr Colour kClear = 0x00FFFFFF;

constexpr int kTextPadding = 10;
// Brings a line of body text to the middle of kControlHeight.
constexpr int kLineDrop = 3;

// The fill covers the inner half of the border, which leaves one crisp pixel at the widget's very edge.
PropertyList Frame(int radius) {
  return {{kFillShown, true},      {kBorderShown, true}, {kShadowShown, false},
          {kCornerRadius, radius}, {kBorderWidth, 2},    {kFrameInset, 1}};
}

PropertyList Text(Colour normal, Colour hovered, Colour focused) {
  return {{kFontSize, kBodySize},
          {kTextColour, normal},
          {kHoveredTextColour, hovered},
          {kFocusedTextColour, focused},
          {kHoveredFocusedTextColour, focused},
          {kHighlightTextColour, normal},
          {kDisabledTextColour, kDisabledText}};
}

// The frame that every control shares.
PropertyList Field() {
  return Frame(kControlRadius)
      .With(Text(kText, kText, kText))
      .With({{kFillColour, kField},
             {kBorderColour, kOutline},
             {kHoveredFillColour, kHover},
             {kHoveredBorderColour, kHoverOutline},
             {kFocusedFillColour, kAccentTint},
             {kFocusedBorderColour, kAccent},
             {kHoveredFocusedFillColour, kAccentTint},
             {kHoveredFocusedBorderColour, kBrightAccent},
             {kDisabledFillColour, kGround},
             {kDisabledBorderColour, kRule}});
}

PropertyList Frameless() {
  return Field()
      .With(Text(kMutedText, kText, kText))
      .With({{kFillColour, kClear},
             {kBorderColour, kClear},
             {kHoveredBorderColour, kHover},
             {kDisabledFillColour, kClear},
             {kDisabledBorderColour, kClear}});
}

PropertyList CentredTitle() { return {{kTextAlignX, Alignment::kCentre}, {kTextAlignY, Alignment::kCentre}}; }

PropertyList WithIcon(ImageId icon) {
  return {{kHeight, kControlHeight},
          {kIconPlacement, IconPlacement::kLeft},
          {Property::kIconSize, theme::kIconSize},
          {kFitToTitle, true},
          {kMarginX, kTightGap},
          {kIcon, icon},
          {kFocusedIcon, icon},
          {kHoveredIcon, icon},
          {kHoveredFocusedIcon, icon},
          {kDisabledIcon, icon}};
}

PropertyList Rows() {
  return {{Property::kRowPadding, 2},
          {kRowTextColour, kText},
          {kRowHoveredTextColour, kText},
          {kRowHoveredBackground, kOutline},
          {kRowFocusedTextColour, kOnAccent},
          {kRowFocusedBackground, kAccent},
          {kRowHoveredFocusedTextColour, kOnAccent},
          {kRowHoveredFocusedBackground, kBrightAccent}};
}

}  // namespace

PropertyList Label(int size, Colour colour) { return Line(size, colour).With(kAutoHeight, true); }

PropertyList Line(int size, Colour colour) {
  return {{kFontSize, size},
          {kTextColour, colour},
          {kDisabledTextColour, kDisabledText},
          {kTextAlignY, VerticalAlignment::kCentre}};
}

PropertyList Heading() { return Label(kHeadingSize); }

PropertyList Prompt() { return Label().With(kMarginY, kLineDrop); }

// Hover lays a band under it, and the focus an accent outline around it.
PropertyList ClickableLabel() {
  return Label().With(Frameless()).With(Text(kText, kText, kText)).With(kMarginX, kTightGap);
}

PropertyList Area(Colour colour) { return {{kBackground, colour}}; }

PropertyList Card() { return Frame(kPanelRadius).With({{kFillColour, kPanel}, {kBorderColour, kRule}}); }

PropertyList Picture(ImageId image, int width, int height) {
  return {{kWidth, width}, {kHeight, height}, {kImage, image}};
}

PropertyList Button() { return Field().Sized(kButtonWidth, kButtonHeight).With(CentredTitle()); }

// The bright fill is kept for the focus, so that it is plain which of two buttons Enter will press.
PropertyList PrimaryButton() {
  return Button()
      .With(Text(kText, kText, kOnAccent))
      .With({{kFillColour, kDeepAccent},
             {kBorderColour, kDeepAccent},
             {kHoveredFillColour, kDeepAccent},
             {kHoveredBorderColour, kHoverOutline},
             {kFocusedFillColour, kAccent},
             {kHoveredFocusedFillColour, kBrightAccent}});
}

PropertyList FlatButton() { return Frameless().With(CentredTitle()); }

PropertyList ToolButton(ImageId icon) { return Frameless().With(WithIcon(icon)); }

PropertyList DeviceButton(ImageId icon) {
  return Field().With(WithIcon(icon)).With({{kMarginX, kWideGap}, {kFitToTitle, false}});
}

PropertyList Tab() {
  return FlatButton().With({{kFocusedImage, img::kTabMark},
                            {kHoveredFocusedImage, img::kTabMark},
                            {kHighlightTextColour, kAccent},
                            {kFocusedTextColour, kBrightAccent},
                            {kHoveredFocusedTextColour, kBrightAccent},
                            {kFocusedBorderColour, kAccentTint},
                            {kHoveredFocusedBorderColour, kAccentTint}});
}

// Its text stays in line with the prompts of other rows, so it is marked below: grey under the pointer, in
// the accent while it has the focus.
PropertyList Link() {
  return Text(kText, kText, kAccent)
      .With({{kHeight, kControlHeight},
             {kMarginY, kLineDrop},
             {kAutoHeight, true},
             {kHoveredImage, img::kHoverMark},
             {kFocusedImage, img::kTabMark},
             {kHoveredFocusedImage, img::kTabMark}});
}

PropertyList IconButton(ImageId icon) {
  return Frameless()
      .With(Text(kText, kText, kAccent))
      .With(WithIcon(icon))
      .With({{kIndicatorImage, img::kRemoveMark}, {kHoveredIndicatorImage, img::kHoveredRemoveMark}});
}

PropertyList EditBox() {
  return Field().Sized(theme::kFieldWidth, kControlHeight).With(kTextX, kTextPadding);
}

PropertyList ComboBox() {
  constexpr int kArrowSize = 16;
  return EditBox().With(Rows()).With({{kMarginX, kTightGap},
                                      {kTextX, kTextPadding - kTightGap},
                                      {kDropButtonWidth, kArrowSize},
                                      {kDropButtonHeight, kArrowSize},
                                      {kImage, img::kDropArrow},
                                      {kHoveredImage, img::kHoveredDropArrow}});
}

PropertyList Picker() {
  constexpr int kFieldGap = 6;
  return Text(kText, kText, kAccent)
      .With({{kWidth, theme::kFieldWidth},
             {kMarginY, kLineDrop},
             {kTextX, kTextPadding},
             {Property::kFieldWidth, (theme::kFieldWidth - 2 * kFieldGap) / 3 - 1},
             {kFieldHeight, kControlHeight},
             {kGapX, kFieldGap},
             {kGapY, kTightGap},
             {kUpImage, img::kStepUp},
             {kHoveredUpImage, img::kHoveredStepUp},
             {kDownImage, img::kStepDown},
             {kHoveredDownImage, img::kHoveredStepDown},
             {kSetImage, img::kPickerButton},
             {kHoveredSetImage, img::kHoveredPickerButton},
             {kFocusedSetImage, img::kFocusedPickerButton},
             {kCancelImage, img::kPickerButton},
             {kHoveredCancelImage, img::kHoveredPickerButton},
             {kFocusedCancelImage, img::kFocusedPickerButton}});
}

PropertyList Switch() {
  return Text(kText, kText, kText)
      .Sized(kSwitchWidth, kControlHeight)
      .With({{kOnImage, img::kSwitchOn},
             {kOffImage, img::kSwitchOff},
             {kHoveredOnImage, img::kHoveredSwitchOn},
             {kHoveredOffImage, img::kHoveredSwitchOff},
             {kFocusedOnImage, img::kFocusedSwitchOn},
             {kFocusedOffImage, img::kFocusedSwitchOff},
             {kHoveredFocusedOnImage, img::kFocusedSwitchOn},
             {kHoveredFocusedOffImage, img::kFocusedSwitchOff},
             {kDisabledOnImage, img::kDisabledSwitchOn},
             {kDisabledOffImage, img::kDisabledSwitchOff}});
}

// Hover lays a pad under the box and brightens a checked one; the focus puts an accent ring around it.
PropertyList CheckButton() {
  return Picture(img::kUnchecked, 24, 24)
      .With(Frame(kPanelRadius))
      .With({{kFocusedImage, img::kCheckFocusRing},
             {kHoveredImage, img::kChecked},
             {kHoveredFocusedImage, img::kHoveredChecked},
             {kFillColour, kClear},
             {kFocusedFillColour, kClear},
             {kHoveredFillColour, kOutline},
             {kHoveredFocusedFillColour, kOutline},
             {kBorderColour, kClear},
             {kFocusedBorderColour, kClear},
             {kHoveredBorderColour, kClear},
             {kHoveredFocusedBorderColour, kClear}});
}

// What was chosen stays marked, in the deep accent, when the highlight moves on or the focus leaves.
PropertyList ListBox() {
  return Field().With(Rows()).With({{kFitToRows, false},
                                    {kDisabledBackground, kClear},
                                    {kRowChosenTextColour, kText},
                                    {kRowChosenBackground, kDeepAccent}});
}

// Its ground tells the states apart, and an outline marks the focus.
PropertyList TextArea() {
  return Text(kText, kText, kText)
      .With(Frame(kControlRadius))
      .With({{kFillColour, kClear},
             {kFocusedFillColour, kClear},
             {kHoveredFillColour, kClear},
             {kHoveredFocusedFillColour, kClear},
             {kBorderColour, kClear},
             {kFocusedBorderColour, kAccent},
             {kHoveredBorderColour, kClear},
             {kHoveredFocusedBorderColour, kBrightAccent},
             {kMarginX, kTightGap},
             {kMarginY, kGap},
             {kTextX, kTextPadding},
             {kBackground, kField},
             {kFocusedBackground, kAccentTint},
             {kDisabledBackground, kPanel}});
}

PropertyList ProgressBar() { return {{kBackground, kHover}, {kDisabledBackground, kHoverOutline}}; }

PropertyList Separator() { return {{kTextColour, kRule}}; }

PropertyList Clock() {
  return Frameless().With(Text(kText, kText, kAccent)).Sized(176, 36).With(kIcon, img::kClockIcon);
}

PropertyList Row() {
  return {{kAutoHeight, true}, {kStartX, kWideGap},          {kStartY, theme::kRowPadding},
          {kGapX, kGap},       {kHoveredBackground, kPanel}, {kFocusedBackground, kAccentTint}};
}

// A band under the pointer, and a tinted band with an accent bar at its start for the focus.
PropertyList TreeRow(bool has_children) {
  const PropertyList row = {{kAutoHeight, true},
                            {kFontSize, kBodySize},
                            {kFocusable, true},
                            {kHoveredBackground, kHover},
                            {kFocusedBackground, kAccentTint},
                            {kHoveredFocusedBackground, kAccentTint},
                            {kFocusedBorderColour, kAccent},
                            {kHoveredFocusedBorderColour, kBrightAccent}};
  if (!has_children)
    return row.With({{kActionImage, img::kRowAction}, {kHoveredActionImage, img::kHoveredRowAction}});
  return row.With(
      {{kExpandable, true}, {kCollapsedImage, img::kCollapsedRow}, {kExpandedImage, img::kExpandedRow}});
}

PropertyList LineGraph() { return {{kCurveColour, kAccent}}; }

PropertyList FanPoint() { return Picture(img::kFanPoint, 21, 21).With(kHoveredImage, img::kHoveredFanPoint); }

PropertyList FanAnimation() { return PropertyList().Sized(31, 31); }

PropertyList Gauge() {
  return PropertyList().Sized(200, 200).With({{kTextColour, kMutedText},
                                              {kStartAngle, 135},
                                              {kEndAngle, 405},
                                              {kDialImage, img::kGaugeDial},
                                              {kNeedle1Image, img::kGaugeNeedle},
                                              {kNeedle2Image, img::kGaugeHub}});
}

}  // namespace foyer::theme
