#include "frontend/pages/fan_page.h"

#include <algorithm>

#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/features/board_info.h"
#include "frontend/features/fan_tables.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/easy_mode.h"
#include "frontend/pages/fan_graph.h"
#include "frontend/pages/page_frame.h"
#include "images/fans.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/support/protocol.h"
#include "platform/support/wide_format.h"
#include "strings/fans.h"
#include "strings/favourites.h"
#include "toolkit/containers/fan_curve_chart.h"
#include "toolkit/widgets/image_check_button.h"

namespace foyer {
namespace {

using enum Property;

constexpr int kPadding = theme::kPageMargin;
constexpr int kHelpY = kHeaderHeight + theme::kWideGap;
constexpr int kCardsY = 148;
constexpr int kCardsHeight = kFooterTop - theme::kPageMargin - kCardsY;
constexpr int kListWidth = 224;
constexpr int kFanPitch = 44;
constexpr int kEditorX = theme::kPageMargin + kListWidth + theme::kWideGap;
constexpr int kEditorWidth = kDesignWidth - theme::kPageMargin - kEditorX;

constexpr int kPlotInset = 10;
constexpr Size kChartSize{fan_plot::kDesignSize.width + 2 * kPlotInset,
                          fan_plot::kDesignSize.height + 2 * kPlotInset};
constexpr Point kChart{(kEditorWidth - kChartSize.width) / 2, 80};
constexpr int kModesY = 400;
constexpr int kModeWidth = 131;
constexpr int kMarkThickness = 3;
constexpr int kActionsY = kCardsHeight - kPadding - theme::kButtonHeight;

constexpr struct Fan {
  FanType type;
  uefi::StringId name;
  BoardValue speed;
} kFans[] = {{FanType::kCpu, str::kCpuFanName, BoardValue::kCpuFanSpeed},
             {FanType::kChassis, str::kChassisFanName, BoardValue::kChassisFanSpeed}};

constexpr std::pair<FanMode, uefi::StringId> kModes[] = {{FanMode::kStandard, str::kStandardFanMode},
                                                         {FanMode::kSilent, str::kSilentFanMode},
                                                         {FanMode::kTurbo, str::kTurboFanMode},
                                                         {FanMode::kFullSpeed, str::kFullSpeedFanMode},
                                                         {FanMode::kManual, str::kManualFanMode}};

// Each fan's chart holds its mode and its edits. The other items show those of the selected one.
struct FanPage {
  NodeRef root;
  NodeRef charts[std::size(kFans)];
  NodeRef mode_buttons[std::size(kModes)];  // By mode.
  size_t selected = 0;
  bool locked = false;  // While the focus is in the list of fans.
  bool can_apply = false;
};

FanPage& Page() { return PerEntry<FanPage>(); }
const Fan& SelectedFan() { return kFans[Page().selected]; }
CFanCurveChart& ChartOf(size_t fan) { return *Page().charts[fan]->widget<CFanCurveChart>(); }
CFanCurveChart& Chart() { return ChartOf(Page().selected); }
// The heading is made before the charts, and refreshed once they are there.
bool ChartsMade() { return Page().charts[Page().selected]->widget<CFanCurveChart>() != nullptr; }

bool IsManual() { return Chart().mode() == FanMode::kManual; }
bool IsLocked() { return Page().locked; }
bool ManualCurveChanged() {
  return FanCurveFromGraph(Chart().GetPoints()) != FanCurveFromGraph(Chart().record().manual);
}

void Refresh() {
  if (!Page().root) return;
  for (size_t fan = 0; fan < std::size(kFans); ++fan) {
    ChartOf(fan).view().SetVisible(fan == Page().selected);
    for (CView& point : ChartOf(fan).GetContentView()->children()) point.SetAcceptsPointer(!IsLocked());
  }
  RefreshPage(*Page().root);
}

void ShowModeFocus() {
  Page().locked = false;
  Refresh();
  FocusPageNode(*Page().mode_buttons[std::to_underlying(Chart().mode())]);
}

void LockFanControls(bool lock) {
  Page().locked = lock;
  if (!lock) Page().can_apply = true;
  Refresh();
}

void SelectFanChart(size_t fan) {
  Page().selected = fan;
  ShowModeFocus();
}

// A fan stalls below its minimum duty, so the curve is lifted to that.
FanCurveRecord RaisedRecord(FanType fan) {
  FanCurveRecord record = ActiveFanRecord(fan);
  for (int32_t& degrees : record.manual.temperature)
    degrees = std::max<int32_t>(degrees, record.base_temperature);
  for (int32_t& duty : record.manual.duty) duty = std::max<int32_t>(duty, record.minimum_duty);
  record.manual.duty.back() = kFullDuty;
  return record;
}

void LoadChart(CFanCurveChart& chart, const FanCurveRecord& record) {
  chart.record() = RecordToGraph(record);
  chart.fan_off = record.fan_off;
  chart.control_type = record.control_type;
  chart.SetMode(record.mode);
  chart.SetPoints(chart.record().manual);
  chart.SavePoints();
}

void ApplyCurrentFan() {
  const CFanCurveChart& chart = Chart();
  ApplyFanSetting(SelectedFan().type, chart.mode(), FanCurveFromGraph(chart.GetPoints()), chart.control_type,
                  chart.fan_off);
  VyRefreshFanThumbnail();
}

void FanModeSelected(FanMode mode) {
  CFanCurveChart& chart = Chart();
  if (mode == FanMode::kManual) {
    SelectFanRecord(SelectedFan().type, chart.control_type);
    chart.SetPoints(FanCurveToGraph(ActiveFanRecord(SelectedFan().type).manual));
  }
  chart.SetMode(mode);
  Page().can_apply = IsManual() && chart.modified && ManualCurveChanged();
  ApplyCurrentFan();
  Refresh();
}

void EndEditing() {
  ShowModeFocus();
  Page().can_apply = false;
  Refresh();
}

void FanApply() {
  if (IsManual()) Chart().SavePoints();
  ApplyCurrentFan();
  EndEditing();
}

void FanUndo() {
  Chart().RestorePoints();
  EndEditing();
}

void FanChartChanged() {
  Page().can_apply = ManualCurveChanged();
  Refresh();
}

void FanOffToggled() {
  CFanCurveChart& chart = Chart();
  chart.fan_off = !chart.fan_off;
  chart.modified = Page().can_apply = true;
  chart.view().SetNeedsRepaint();
  Refresh();
}

void FanTypeSwitched(const Value& is_pwm) {
  const uint32_t type = *is_pwm.number() ? kPwmControl : kDcControl;
  SelectFanRecord(SelectedFan().type, type);
  FanCurveRecord record = RaisedRecord(SelectedFan().type);
  record.mode = Chart().mode();
  record.control_type = type;
  record.fan_off = type == kDcControl && Chart().fan_off;
  LoadChart(Chart(), record);
  FanApply();
}

void OptimizeAllFans() {
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<FanPageProtocol>(handle, nullptr));
  LoadFanMonitorTables();
  VyRefreshFanThumbnail();
  for (size_t fan = 0; fan < std::size(kFans); ++fan) LoadChart(ChartOf(fan), RaisedRecord(kFans[fan].type));
  ShowModeFocus();
}

PageDef FanList() {
  constexpr int kInner = kListWidth - 2 * theme::kWideGap;
  const PageDef list = Group().Sized(kListWidth, kCardsHeight).Add(Card().Sized(kListWidth, kCardsHeight));
  for (size_t fan = 0; fan < std::size(kFans); ++fan) {
    const int y = theme::kWideGap + fan * kFanPitch;
    list.Children({
        Button(kFans[fan].name, [fan] { SelectFanChart(fan); })
            .At(theme::kWideGap, y)
            .Width(kInner)
            .On(OwnerEventCode::kFocusGained, [](const OwnerEvent&) { LockFanControls(true); })
            .On(OwnerEventCode::kFocusLost, [](const OwnerEvent&) { LockFanControls(false); }),
        Area(theme::kAccent)
            .At(theme::kGap, y + theme::kTightGap)
            .Sized(kMarkThickness, theme::kButtonHeight - 2 * theme::kTightGap)
            .HiddenWhen([fan] { return Page().selected != fan; }),
    });
  }
  return list.Children({
      Separator().At(theme::kWideGap, kActionsY - theme::kPageMargin).Sized(kInner, theme::kGap),
      Button(str::kOptimizeAllFans, OptimizeAllFans).At(theme::kWideGap, kActionsY).Width(kInner),
  });
}

PageDef ChartArea() {
  constexpr Size kTick{48, 20};
  const auto tick = [&](std::u16string text, Point centre, Alignment alignment) {
    return Label(std::move(text), theme::Line(theme::kSmallSize, theme::kMutedText))
        .At(centre.x - kTick.width / 2, centre.y - kTick.height / 2)
        .Sized(kTick.width, kTick.height)
        .With(kTextAlignX, alignment);
  };
  const PageDef area =
      Group()
          .Sized(kEditorWidth, kModesY)
          .PassesPointer()  // It lies over the heading.
          .Add(Picture(img::kFanChartGrid, kChartSize.width, kChartSize.height).At(kChart.x, kChart.y));
  for (int degrees = 0; degrees <= 100; degrees += 20) {
    const int x = kChart.x + kPlotInset + fan_plot::XOfTemperature(degrees, fan_plot::kDesignSize);
    area.Add(tick(WideFormat(u"%d°C", degrees), {x, kChart.y + kChartSize.height + theme::kWideGap},
                  Alignment::kCentre));
  }
  for (int percent = 0; percent <= 100; percent += 25) {
    const int y = kChart.y + kPlotInset + fan_plot::YOfPercent(percent, fan_plot::kDesignSize);
    area.Add(
        tick(WideFormat(u"%d%%", percent), {kChart.x - kTick.width / 2 - theme::kGap, y}, Alignment::kEnd));
  }
  // Only the shown chart takes the focus, and only while its points can be moved.
  for (size_t fan = 0; fan < std::size(kFans); ++fan) {
    const PageDef curve =
        PageDef(WidgetTypeId::kFanCurveChart, {{kPlotInsetX, kPlotInset}, {kPlotInsetY, kPlotInset}})
            .At(kChart.x, kChart.y)
            .Sized(kChartSize.width, kChartSize.height)
            .Focusable()
            .State([fan] {
              if (fan != Page().selected) return WidgetState::kHidden;
              return ChartOf(fan).mode() == FanMode::kManual && !IsLocked() ? WidgetState::kNormal
                                                                            : WidgetState::kDisabled;
            })
            .OnActivate(FanChartChanged)
            .Keep(Page().charts[fan]);
    // The page sets the points' states, so it hides those that the chart's mode hides.
    for (size_t i = 0; i < FanCurve::kPoints; ++i) {
      curve.Add(PageDef(WidgetTypeId::kStateImage, theme::FanPoint()).State([fan, i] {
        const CFanCurveChart* chart = Page().charts[fan]->widget<CFanCurveChart>();
        return chart && chart->ShowsPoint(i) ? WidgetState::kNormal : WidgetState::kHidden;
      }));
    }
    area.Add(curve);
  }
  return area;
}

std::vector<PageDef> EditorHeading() {
  constexpr int kSwitchX = kEditorWidth - kPadding - theme::kSwitchWidth;
  constexpr int kSpeedWidth = 120;
  return {
      Label([] { return TextSource(SelectedFan().name)(); }, theme::Line(theme::kTitleSize))
          .At(kPadding, kPadding)
          .Sized((kEditorWidth - kSpeedWidth) / 2 - kPadding, theme::kControlHeight),
      Label([] { return FormatBoardText(SelectedFan().speed); },
            theme::Line(theme::kHeadingSize, theme::kMutedText))
          .At((kEditorWidth - kSpeedWidth) / 2, kPadding)
          .Sized(kSpeedWidth, theme::kControlHeight)
          .With(kTextAlignX, Alignment::kCentre),
      PageDef(WidgetTypeId::kTwoOptionSwitch, theme::Switch().With(kLegends, SwitchLegends::kPwmDc))
          .At(kSwitchX, kPadding)
          .Shows(ValueType::kBoolean, [] { return ChartsMade() && Chart().control_type == kPwmControl; })
          .State([] {
            if (!ChartsMade() || Chart().control_type == kAutomaticControl) return WidgetState::kHidden;
            return IsLocked() ? WidgetState::kDisabled : WidgetState::kNormal;
          })
          .OnChange(FanTypeSwitched),
  };
}

std::vector<PageDef> ModeButtons() {
  std::vector<PageDef> items;
  for (int x = kPadding; const auto& [mode, name] : kModes) {
    items.push_back(Button(name, [mode] { FanModeSelected(mode); })
                        .At(x, kModesY)
                        .Width(kModeWidth)
                        .DisabledWhen(IsLocked)
                        .Keep(Page().mode_buttons[std::to_underlying(mode)]));
    items.push_back(Area(theme::kAccent)
                        .At(x + theme::kGap, kModesY + theme::kButtonHeight + theme::kTightGap)
                        .Sized(kModeWidth - 2 * theme::kGap, kMarkThickness)
                        .HiddenWhen([mode] { return Chart().mode() != mode; }));
    x += kModeWidth + theme::kGap;
  }
  return items;
}

std::vector<PageDef> EditActions() {
  constexpr int kCheckSize = 24;
  constexpr int kApplyX = kEditorWidth - kPadding - theme::kButtonWidth;
  constexpr int kUndoX = kApplyX - theme::kGap - theme::kButtonWidth;
  const auto fan_off_state = [] {
    if (!Chart().record().fan_off_supported) return WidgetState::kHidden;
    return IsManual() && !IsLocked() ? WidgetState::kNormal : WidgetState::kDisabled;
  };
  const auto nothing_to_apply = [] { return IsLocked() || !Page().can_apply; };
  return {
      PageDef(WidgetTypeId::kImageCheckButton, theme::CheckButton())
          .At(kPadding, kActionsY + (theme::kButtonHeight - kCheckSize) / 2)
          .Shows(ValueType::kBoolean, [] { return Chart().fan_off; })
          .State(fan_off_state)
          .Arrange([](PageNode& node) { node.widget<CImageCheckButton>()->SetChecked(Chart().fan_off); })
          .OnActivate(FanOffToggled),
      Label(str::kFanOff, theme::Line())
          .At(kPadding + kCheckSize + theme::kGap, kActionsY)
          .Sized(kUndoX - 2 * kPadding - kCheckSize, theme::kButtonHeight)
          .State(fan_off_state),
      Button(str::kUndoCurve, FanUndo).At(kUndoX, kActionsY).DisabledWhen(nothing_to_apply),
      Button(str::kApplyCurve, FanApply, theme::PrimaryButton())
          .At(kApplyX, kActionsY)
          .DisabledWhen(nothing_to_apply),
  };
}

// In the order of the arrow keys: the heading's switch, the chart, the modes and the actions. The charts come
// before the items below them, which ask them as they are made.
PageDef CurveEditor() {
  return Group()
      .Sized(kEditorWidth, kCardsHeight)
      .Add(Card().Sized(kEditorWidth, kCardsHeight))
      .Children(EditorHeading())
      .Add(ChartArea())
      .Children(ModeButtons())
      .Children(EditActions());
}

PageDef BuildFanPage() {
  const PageDef help = Label(str::kFanPageHelp, theme::Label(theme::kBodySize, theme::kMutedText))
                           .At(theme::kPageMargin, kHelpY)
                           .Width(kDesignWidth - 2 * theme::kPageMargin);
  return FullPage(
             {.title = str::kFanPageTitle,
              .body = {help, FanList().At(theme::kPageMargin, kCardsY), CurveEditor().At(kEditorX, kCardsY)},
              .footer_buttons = {FooterButton(str::kExitEscButton, ReturnToMainPage)}})
      .OnEscape(ReturnToMainPage)
      .OnTick([] { RefreshPage(*Page().root); })
      .Keep(Page().root);
}

}  // namespace

void OpenFanPage() {
  LoadFanMonitorTables();
  Page() = {};
  const SharedNode page = BuildFanPage();
  CreatePageWidgets(*page);
  // A hidden chart makes its points only once it is shown, and each chart needs them to take its curve.
  for (size_t fan = 0; fan < std::size(kFans); ++fan) {
    Page().selected = fan;
    Refresh();
    LoadChart(ChartOf(fan), ActiveFanRecord(kFans[fan].type));
  }
  SelectFanChart(0);
  ShowPageNode(page);
}

void OpenFanPageKey() {
  if (IsAdvancedModeShown() || IsVyModeShown()) OpenFanPage();
}

}  // namespace foyer
