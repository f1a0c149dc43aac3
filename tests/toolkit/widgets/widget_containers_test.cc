#include "tests/toolkit/widgets/widget_test.h"
#include "toolkit/containers/axis.h"
#include "toolkit/containers/fan_curve_chart.h"
#include "toolkit/containers/horizontal_list_container.h"
#include "toolkit/containers/pack_container.h"
#include "toolkit/containers/slide_in_panel.h"
#include "toolkit/widgets/state_image.h"
#include "toolkit/widgets/text_button.h"

namespace foyer {
namespace {

using enum Property;

class WidgetContainers : public WidgetTest {
 protected:
  // Each is 100 x 40.
  std::vector<CView*> AddButtons(CWidget& container, int count) {
    std::vector<CView*> views;
    while (count-- > 0)
      views.push_back(
          &screen.Add<CTextButton>(theme::Button().Sized(100, 40), *container.GetContentView()).view());
    return views;
  }
  static CView* Focus() { return GetFocusManager().Find(FocusKind::kCurrent); }
};

TEST_F(WidgetContainers, PackingWrapsRowsAndGoesRoundObstacles) {
  auto& pack = screen.Add<CPackContainer>(
      {{kWidth, 250}, {kAutoHeight, true}, {kStartX, 10}, {kStartY, 10}, {kGapX, 5}, {kGapY, 5}});
  const auto views = AddButtons(pack, 3);
  EXPECT_EQ(PositionOf(*views[1]), (Point{115, 10}));
  EXPECT_EQ(PositionOf(*views[2]), (Point{10, 55}));
  EXPECT_EQ(pack.view().GetHeight(), 105);
  views[2]->SetExcludedFromLayout(true);
  views[2]->SetY(10);
  pack.GetContentView()->Arrange();
  EXPECT_EQ(PositionOf(*views[0]), (Point{115, 10}));
  views[1]->Remove();
  EXPECT_EQ(pack.view().GetHeight(), 60);

  auto& bar =
      screen.Add<CPackContainer>({{kWidth, 400}, {kHeight, 50}, {kPackMode, PackMode::kFromBottomRight}});
  EXPECT_EQ(PositionOf(*AddButtons(bar, 2)[0]), (Point{400 - 10 - 100 - 15 - 100, 10}));
}

TEST_F(WidgetContainers, APackContainerMovesTheFocusAsItsModeSays) {
  const struct {
    PackMode mode;
    size_t after_left, after_tab;
  } cases[] = {{PackMode::kPassKeys, 0, 0}, {PackMode::kArrowsAndTab, 2, 0}, {PackMode::kArrows, 2, 2}};
  for (const auto& [mode, after_left, after_tab] : cases) {
    auto& row = screen.Add<CPackContainer>(theme::Row().With({{kY, 100}, {kWidth, 600}, {kPackMode, mode}}));
    const auto views = AddButtons(row, 3);
    screen.events.clear();
    SetKeyFocus(*views[0]);
    EXPECT_EQ(screen.events.front().code, OwnerEventCode::kNavigation);
    screen.Press(Key::kLeft);
    EXPECT_EQ(Focus(), views[after_left]);
    screen.Press(Key::kTab);
    EXPECT_EQ(Focus(), views[after_tab]);
    EXPECT_EQ(screen.ColourAt({590, 120}), theme::kAccentTint);
    row.view().Remove();
  }
}

TEST_F(WidgetContainers, AHorizontalListScrollsToItsFocusAndWrapsUnlessToldNotTo) {
  auto& list = screen.Add<CHorizontalListContainer>({{kWidth, 250}, {kHeight, 40}, {kActivateOnMove, true}});
  const auto views = AddButtons(list, 5);
  SetKeyFocus(*views[0]);
  screen.Press(Key::kLeft);
  screen.Wait(150ms);
  EXPECT_EQ(Focus(), views[4]);
  EXPECT_EQ(views[4]->GetBounds().right, 250);
  EXPECT_EQ(TakeActivations().size(), 1u);

  list.SetProperties({{kNoWrap, true}});
  screen.Press(Key::kRight);
  EXPECT_EQ(Focus(), views[4]);
}

TEST_F(WidgetContainers, APanelSlidesInFromItsCornerAndOutToTheLeft) {
  auto& panel = screen.Add<CSlideInPanel>(PropertyList().At(800, 0).Sized(200, 300));
  const auto views = AddButtons(panel, 2);
  screen.MoveTo({979, 5});
  EXPECT_FALSE(panel.is_open());
  screen.MoveTo({980, 20});
  screen.Wait(750ms);
  EXPECT_TRUE(views[1]->IsShown());
  SetKeyFocus(*views[0]);
  screen.Press(Key::kDown);
  EXPECT_EQ(Focus(), views[1]);

  screen.MoveTo({900, 200});
  screen.MoveTo({1010, 200});
  EXPECT_TRUE(panel.is_open());
  screen.MoveTo({900, 200});
  screen.MoveTo({700, 200});
  screen.Wait(750ms);
  EXPECT_FALSE(panel.view().GetVisible());
}

TEST_F(WidgetContainers, DraggedFanPointsStayInOrder) {
  using fan_plot::XOfTemperature;
  auto& chart =
      screen.Add<CFanCurveChart>({{kWidth, 516}, {kHeight, 267}, {kPlotInsetX, 10}, {kPlotInsetY, 10}});
  for (int i = 0; i < 5; ++i)
    screen.Add<CStateImage>(theme::FanPoint().At(XOfTemperature(25 * i), 240 - 60 * i),
                            *chart.GetContentView());
  chart.SetMode(FanMode::kManual);
  chart.SavePoints();
  const FanCurve saved = chart.GetPoints();
  const auto grip = [&](int i) {
    return Point{chart.GetPoints().temperature[i] + 10, chart.GetPoints().duty[i] + 10};
  };

  screen.MoveTo(grip(2));
  screen.ButtonDown();
  screen.MoveTo({500, 130});
  EXPECT_TRUE(screen.Shows(u"Temperature: 70°C\nFan Power Duty: 51%"));
  screen.ButtonUp();
  EXPECT_FALSE(screen.Shows(u"Temperature"));
  EXPECT_TRUE(chart.modified);
  EXPECT_EQ(TakeActivations().size(), 1u);

  screen.Drag(grip(1), {grip(1).x, 40});
  EXPECT_EQ(chart.GetPoints().duty, (std::array{240, 30, 30, 30, 0}));
  chart.RestorePoints();
  screen.Settle();
  EXPECT_EQ(chart.GetPoints().duty, saved.duty);
  EXPECT_EQ(chart.GetPoints().temperature, saved.temperature);
}

}  // namespace
}  // namespace foyer
