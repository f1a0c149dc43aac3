// Draws every widget in its states. `make screenshots` keeps the pictures.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "images/widgets.h"
#include "platform/support/text.h"
#include "tests/toolkit/widgets/widget_test.h"
#include "toolkit/containers/fan_curve_chart.h"
#include "toolkit/containers/flow_container.h"
#include "toolkit/containers/horizontal_scroller.h"
#include "toolkit/containers/pack_container.h"
#include "toolkit/containers/titled_image.h"
#include "toolkit/containers/tree_node_container.h"
#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/widgets/clickable_label.h"
#include "toolkit/widgets/clock.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/date_picker.h"
#include "toolkit/widgets/edit_box.h"
#include "toolkit/widgets/frame_animation.h"
#include "toolkit/widgets/icon_button.h"
#include "toolkit/widgets/image_check_button.h"
#include "toolkit/widgets/line_graph.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/scale_gauge.h"
#include "toolkit/widgets/separator.h"
#include "toolkit/widgets/state_image.h"
#include "toolkit/widgets/text_area.h"
#include "toolkit/widgets/time_picker.h"
#include "toolkit/widgets/two_option_switch.h"

namespace foyer {
namespace {

using enum Property;
using enum ValueType;

constexpr uefi::Time kMoment{.year = 2025, .month = 3, .day = 7, .hour = 9, .minute = 5, .second = 59};

class Screenshots : public WidgetTest {
 protected:
  static constexpr int kFirstColumn = 136;
  static constexpr int kColumnPitch = 176;
  static constexpr int kWide = 166;

  Screenshots() {
    screen.root().SetBackgroundColour(theme::kGround);
    screen.MoveTo({1023, 767});
  }

  template <class Widget>
  Widget& Put(const PropertyList& style, ValueType type = {}, Value value = {}, BoundData data = {},
              CWidget* container = nullptr) {
    Widget& widget = screen.Add<Widget>(style, container ? *container->GetContentView() : screen.root());
    BindValue(widget, type, value, data);
    return widget;
  }

  void Caption(const char16_t* text, int x, int y) {
    Put<CLabel>(theme::Label(theme::kCaptionSize, theme::kMutedText).At(x, y).With(kWidth, 110), kText, text);
  }

  // One line of the sheet: normal, hovered, focused, hovered and focused, and disabled.
  template <class Widget>
  std::array<Widget*, 5> States(const char16_t* name, const PropertyList& style, ValueType type = {},
                                Value value = {}, BoundData data = {}) {
    std::array<Widget*, 5> line;
    Caption(name, theme::kPageMargin, y_ + 4);
    for (int i = 0; i < 5; ++i)
      line[i] = &Put<Widget>(style.At(kFirstColumn + i * kColumnPitch, y_), type, value, data);
    for (Widget* hovered : {line[1], line[3]}) hovered->OnHoverEnter({});
    for (Widget* focused : {line[2], line[3]}) focused->OnFocusIn();
    line[4]->SetState(WidgetState::kDisabled);
    screen.Settle();
    EXPECT_NE(PixelsOf(*line[2]), PixelsOf(*line[0])) << "The focus cannot be seen: " << ToUtf8(name);
    EXPECT_NE(PixelsOf(*line[4]), PixelsOf(*line[0])) << "It does not look disabled: " << ToUtf8(name);
    ExpectFocusMark(name, PixelsOf(*line[0]), PixelsOf(*line[1]), {PixelsOf(*line[2]), PixelsOf(*line[3])},
                    line[0]->view().GetHeight());
    y_ += std::max(line[0]->view().GetHeight(), theme::kControlHeight) + theme::kGap;
    return line;
  }

  // The accent marks the focus, so hover never adds it, and the focus adds at least a bar as long as the
  // widget is high, pointed at or not. A mere change of shade is no mark.
  static void ExpectFocusMark(const char16_t* name, const std::vector<Colour>& normal,
                              const std::vector<Colour>& hovered,
                              std::initializer_list<std::vector<Colour>> focused, int least) {
    const auto is_accent = [](Colour colour) {
      return colour == theme::kAccent || colour == theme::kBrightAccent;
    };
    const auto added = [&](const std::vector<Colour>& look, const std::vector<Colour>& under) {
      int count = 0;
      for (size_t i = 0; i < std::min(look.size(), under.size()); ++i)
        count += is_accent(look[i]) && !is_accent(under[i]);
      return count;
    };
    EXPECT_EQ(added(hovered, normal), 0) << "Hover shows the accent: " << ToUtf8(name);
    for (const std::vector<Colour>& look : focused)
      EXPECT_GE(added(look, hovered), least) << "The focus is not marked apart from hover: " << ToUtf8(name);
  }

  std::vector<Colour> PixelsOf(const CWidget& widget) const {
    const Rect area = widget.view().GetBounds();
    std::vector<Colour> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) pixels.push_back(screen.ColourAt({x, y}));
    }
    return pixels;
  }

  void Save(const std::string& name) {
    if (const char* folder = std::getenv("FOYER_SCREENSHOTS")) screen.SavePng(folder + ("/" + name) + ".png");
  }

  int y_ = 40;
};

TEST_F(Screenshots, WidgetStates) {
  for (int i = 0;
       const char16_t* state : {u"Normal", u"Hovered", u"Focused", u"Hovered, focused", u"Disabled"})
    Caption(state, kFirstColumn + i++ * kColumnPitch, 12);
  const auto wide = [](const PropertyList& style) { return style.With(kWidth, kWide); };

  States<CTextButton>(u"Button", theme::Button(), kText, u"Cancel");
  States<CTextButton>(u"Primary button", theme::PrimaryButton(), kText, u"Ok");
  States<CTextButton>(u"Tool button", theme::ToolButton(img::kClockIcon), kText, u"Hot Keys");
  States<CTextButton>(u"Tab", theme::Tab().Sized(120, 29), kText, u"Advanced");
  States<CTextButton>(u"Link", wide(theme::Link()), kText, u"CPU Configuration");
  States<CIconButton>(u"Icon button", theme::IconButton(img::kClockIcon), kText, u"Fast Boot");
  States<CClickableLabel>(u"Clickable label", wide(theme::ClickableLabel()), kText, u"Chassis fan");
  States<CTwoOptionSwitch>(u"Switch, on", theme::Switch(), kBoolean, true);
  States<CTwoOptionSwitch>(u"Switch, off", theme::Switch(), kBoolean, false);
  States<CImageCheckButton>(u"Check button", theme::CheckButton());
  for (auto* button : States<CImageCheckButton>(u"Checked", theme::CheckButton())) button->SetChecked(true);
  States<CComboBox>(u"Combo box", wide(theme::ComboBox()), kOption, 0, Options({u"Enabled", u"Disabled"}));
  States<CEditBox>(u"Edit box", wide(theme::EditBox()), kText, u"iqn.2025-03.org.example:storage.disk1",
                   LengthRange{0, 60});
  States<CEditBox>(u"Password", wide(theme::EditBox()), kPassword, u"secret", LengthRange{0, 20});
  States<CDatePicker>(u"Date picker", wide(theme::Picker()), kDate, kMoment);
  States<CClock>(u"Clock", theme::Clock());
  States<CTextArea>(u"Text area", theme::TextArea().Sized(kWide, 36), kText, u"A note", LengthRange{0, 20});
  States<CListBox>(u"List box", theme::ListBox().Sized(kWide, 62), kOption, 0,
                   Options({u"USB", u"NVMe", u"SATA"}));
  Save("widget-states");
}

TEST_F(Screenshots, WidgetsOnAPage) {
  const auto row = [&](const char16_t* prompt, int y) {
    auto& pack = Put<CPackContainer>(theme::Row().At(24, y).With(kWidth, 560));
    Put<CLabel>(theme::Prompt().With(kWidth, 270), kText, prompt, {}, &pack);
    return &pack;
  };
  Put<CLabel>(theme::Heading().At(40, 20).With(kWidth, 400), kText, u"Settings");
  Put<CSeparator>(theme::Separator().At(24, 48).Sized(560, 10));
  Put<CTwoOptionSwitch>(theme::Switch(), kBoolean, true, {}, row(u"Fast Boot", 60));
  Put<CEditBox>(theme::EditBox(), kUint8, 3, NumericRange{0, 30}, row(u"POST Delay Time", 100));
  auto& time =
      Put<CTimePicker>(theme::Picker().With(kFocusable, true), kTime, kMoment, {}, row(u"System Time", 140));
  auto& combo =
      Put<CComboBox>(theme::ComboBox(), kOption, 1, Options({u"Standard", u"Silent", u"Turbo", u"Manual"}),
                     row(u"Fan Profile", 290));
  SetKeyFocus(time.view());
  screen.Press(Key::kEnter);
  combo.OnFocusIn();
  combo.OpenList();
  combo.list().rows()[3]->OnHoverEnter({});

  Put<CStateImage>(theme::Card().At(612, 24).Sized(388, 430));
  Put<CScaleGauge>(theme::Gauge().At(630, 40), kUint16, 640);
  Put<CFrameAnimation>(theme::FanAnimation().At(900, 120));
  Put<CProgressBar>(theme::ProgressBar().At(636, 250).Sized(340, 10), kUint32, 62);
  auto& series = Put<CLineGraph>(theme::LineGraph().At(636, 290).Sized(340, 140).With(
      kGraphSettings, GraphSettings{.sample_maximum = 1000}));
  for (int x = 0; uint16_t& sample : series.samples())
    sample = 500 + 200 * std::sin(x / 40.0) + 70 * std::sin(x / 9.0), ++x;

  const FanCurve curve{{0, 120, 250, 370, 410}, {200, 200, 130, 40, 0}};
  const FanCurveRecord record{.standard = curve, .manual = curve};
  const PropertyList plot = {{kFanCurves, &record}, {kPlotInsetX, 10}, {kPlotInsetY, 10}};
  auto& chart = Put<CFanCurveChart>(theme::Card().With(plot).At(24, 480).Sized(516, 267));
  for (size_t i = 0; i < FanCurve::kPoints; ++i)
    Put<CStateImage>(theme::FanPoint().At(curve.temperature[i], curve.duty[i] - (i == 2) * 40), {}, {}, {},
                     &chart);
  chart.SetMode(FanMode::kManual);
  Put<CLineGraph>(theme::Card()
                      .With(theme::LineGraph())
                      .With(plot)
                      .At(560, 480)
                      .Sized(440, 267)
                      .With(kGraphSettings, GraphSettings{.curve_mode = true}));

  for (const char16_t* text : {u"Fast Boot", u"Turbo", u"Set", u"59", u"640"})
    EXPECT_TRUE(screen.Shows(text));
  EXPECT_EQ(screen.ColourAt({700, 255}), theme::kProgress);
  EXPECT_NE(screen.ColourAt({700, 400}), theme::kPanel) << "The series is not filled";
  Save("widgets-on-a-page");
}

TEST_F(Screenshots, Containers) {
  const auto list = [&](const char16_t* name, int x) {
    Caption(name, x, 12);
    Put<CStateImage>(theme::Card().At(x, 36).Sized(316, 216));
    return &Put<CVerticalListContainer>(PropertyList().At(x + 8, 44).Sized(300, 200));
  };
  CWidget* rows = list(u"List", 24);
  for (const char16_t* text :
       {u"CPU", u"Memory", u"Storage", u"USB", u"Network", u"Fans", u"Power", u"Security"})
    Put<CTextButton>(theme::Link().With(kWidth, 280), ValueType::kText, text, {}, rows);

  CWidget* tree = list(u"Tree", 356);
  const auto node = [&](const char16_t* title, bool has_children, CWidget* parent) {
    return &Put<CTreeNodeContainer>(theme::TreeRow(has_children).With(kWidth, 300), ValueType::kText, title,
                                    {}, parent);
  };
  auto* open = node(u"CPU Configuration", true, tree);
  CWidget* plain = node(u"Normal", false, open);
  CWidget* hovered = node(u"Hovered", false, open);
  CWidget* focused = node(u"Focused", false, open);
  CWidget* both = node(u"Hovered, focused", false, open);
  for (CWidget* row : {hovered, both}) row->OnHoverEnter({});
  for (CWidget* row : {focused, both}) row->OnFocusIn();
  node(u"Hidden", false, node(u"USB Configuration", true, tree));
  open->Expand();

  Caption(u"Flow", 688, 12);
  auto& flow = Put<CFlowContainer>(PropertyList{{kGapX, 8}, {kGapY, 8}}.At(688, 36).Sized(324, 216));
  Caption(u"Strip", 24, 276);
  auto& strip = Put<CHorizontalScroller>(
      PropertyList{{kAxis, ScrollAxis::kHorizontal}, {kListSpacing, 8}}.At(24, 300).Sized(500, 40));
  for (const char16_t* text : {u"NVMe", u"SATA", u"USB", u"Network", u"Optical"}) {
    Put<CTitledImage>(theme::Card().With(kFontSize, theme::kBodySize).Sized(100, 70), ValueType::kText, text,
                      {}, &flow);
    Put<CTextButton>(theme::Button(), ValueType::kText, text, {}, &strip);
  }
  EXPECT_TRUE(screen.Shows(u"Focused"));
  EXPECT_FALSE(screen.Shows(u"Hidden"));
  ExpectFocusMark(u"Tree row", PixelsOf(*plain), PixelsOf(*hovered), {PixelsOf(*focused), PixelsOf(*both)},
                  focused->view().GetHeight());
  Save("containers");
}

// As the Web Content Accessibility Guidelines define it.
double Contrast(Colour a, Colour b) {
  const auto luminance = [](Colour colour) {
    const auto linear = [&](int shift) {
      const double level = (colour >> shift & 0xFF) / 255.0;
      return level <= 0.04045 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0) + 0.05;
  };
  return std::max(luminance(a), luminance(b)) / std::min(luminance(a), luminance(b));
}

TEST(Theme, TextIsLegibleOnWhatItStandsOn) {
  using namespace theme;
  std::vector<std::pair<Colour, Colour>> pairs = {{theme::kText, kDeepAccent},
                                                  {theme::kText, kOutline},
                                                  {kOnAccent, kAccent},
                                                  {kOnAccent, kBrightAccent}};
  for (Colour ground : {kGround, kPanel, kField, kHover, kAccentTint}) {
    for (Colour text : {theme::kText, kMutedText, kDisabledText, kAccent, kGood, kCaution, kDanger})
      pairs.emplace_back(text, ground);
  }
  for (const auto& [text, ground] : pairs)
    EXPECT_GE(Contrast(text, ground), 4.5) << std::hex << text << " on " << ground;
}

// Drivers' texts colour themselves with these, and a status marker shows its red; a row under the pointer or
// with the focus keeps them. Black alone is as asked.
TEST(Theme, ColouredTextIsLegibleOnEveryGround) {
  using namespace theme;
  constexpr Colour kBlacks[] = {0xFF000000, 0xFF101010};
  for (Colour ground : {kGround, kPanel, kField, kHover, kAccentTint}) {
    for (Colour text : kSequenceColours) {
      if (std::ranges::find(kBlacks, text) == std::end(kBlacks))
        EXPECT_GE(Contrast(text, ground), 4.5) << std::hex << text << " on " << ground;
    }
    EXPECT_GE(Contrast(kMarkerRed, ground), 4.5) << std::hex << ground;
  }
}

}  // namespace
}  // namespace foyer
