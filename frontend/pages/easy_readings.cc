// The easy mode's panels that only tell.
#include <algorithm>
#include <map>

#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/features/board_info.h"
#include "frontend/features/fan_tables.h"
#include "frontend/features/storage_lines.h"
#include "frontend/pages/easy_mode.h"
#include "frontend/pages/easy_panels.h"
#include "frontend/pages/fan_graph.h"
#include "frontend/pages/fan_page.h"
#include "images/fans.h"
#include "strings/easy_mode.h"
#include "toolkit/widgets/frame_animation.h"
#include "toolkit/widgets/line_graph.h"

namespace foyer {
namespace {

using namespace easy_grid;

constexpr int kSmallPanelWidth = 192;
constexpr int kMemoryPanelHeight = 100;

constexpr uint32_t kRotationTicks = 2;
constexpr uint16_t kHottestShown = 100;
constexpr uint64_t kSlowFanBelow = 1000;

constexpr Size kThumbnailSize{270, 169};
constexpr Size kThumbnailPlot{236, 143};

constexpr struct FanRow {
  uefi::StringId name;
  BoardValue speed;
} kFanRows[] = {{str::kCpuFanRow, BoardValue::kCpuFanSpeed},
                {str::kChassisFanRow, BoardValue::kChassisFanSpeed}};

// Sensors are slow, so each step reads only one of these.
constexpr BoardValue kRotation[] = {BoardValue::kCpuFanSpeed, BoardValue::kChassisFanSpeed,
                                    BoardValue::kCoreVoltage, BoardValue::kBoardTemperature};

// The value and not its text, which follows the language.
struct Reading {
  std::optional<uint64_t> value;
  NodeRef label;

  uint64_t number() const { return value.value_or(0); }
};

struct Readings {
  std::map<BoardValue, Reading> last;
  size_t rotation = 0;
  NodeRef temperature_graph;
  NodeRef fan_icons[std::size(kFanRows)];
  NodeRef thumbnail;
};

Readings& State() { return PerEntry<Readings>(); }

void ReadSensor(BoardValue item) {
  Reading& reading = State().last[item];
  reading.value = GetBoardValue(item);
  if (reading.label) RefreshPage(*reading.label);
}

uint16_t TemperatureSample() {
  return std::min<uint64_t>(State().last[BoardValue::kCpuTemperature].number(), kHottestShown);
}

void VyModeUpdateInfo() {
  Readings& state = State();
  ReadSensor(kRotation[state.rotation]);
  state.rotation = (state.rotation + 1) % std::size(kRotation);
  if (state.rotation != 0) return;

  VyUpdateFanSpeeds(true);
  ReadSensor(BoardValue::kCpuTemperature);
  CLineGraph& graph = *state.temperature_graph->widget<CLineGraph>();
  const std::span<uint16_t> samples = graph.samples();
  std::shift_left(samples.begin(), samples.end(), 1);
  samples.back() = TemperatureSample();
  graph.view().SetNeedsRepaint();
}

PageDef ReadingLabel(BoardValue item, int size, int width) {
  return Label([item] { return FormatBoardText(item, State().last[item].value); }, theme::Line(size))
      .Sized(width, size + theme::kGap)
      .Keep(State().last[item].label);
}

PageDef Caption(TextSource text, int width) {
  return Label(std::move(text), theme::Label(theme::kCaptionSize, theme::kMutedText)).Width(width);
}

PageDef ListPanel(const Rect& place, TextSource title, const std::vector<TextSource>& lines) {
  const int width = place.width() - 2 * kPadding;
  const PageDef list = Column(theme::kTightGap)
                           .At(kPadding, kContentY)
                           .Sized(width, place.height() - kContentY - theme::kTightGap);
  for (const TextSource& line : lines) list.Add(Caption(line, width));
  return EasyPanel(place, std::move(title)).Add(list);
}

PageDef InformationPanel() {
  const auto titled = [](TextSource title, TextSource text) {
    return TextSource([title = std::move(title), text = std::move(text)] { return title() + text(); });
  };
  return ListPanel({kLeft, kTop, kLeft + kFirstColumnWidth, kMiddleRow - kGap}, str::kInformation,
                   {FormatBoardLine, FormatProcessorName,
                    titled(str::kProcessorSpeed, [] { return FormatBoardText(BoardValue::kProcessorMhz); }),
                    titled(str::kMemorySummary, FormatMemorySummary)});
}

PageDef TemperaturePanel() {
  constexpr Rect kPlace{kSecondColumn, kTop, kSecondColumn + kSmallPanelWidth, kMiddleRow - kGap};
  constexpr int kWidth = kSmallPanelWidth - 2 * kPadding;
  constexpr int kGraphY = 74;
  return EasyPanel(kPlace, str::kCpuTemperature)
      .Children({
          ReadingLabel(BoardValue::kCpuTemperature, theme::kDisplaySize, kWidth)
              .At(kPadding, kContentY - theme::kTightGap),
          PageDef(WidgetTypeId::kLineGraph, theme::LineGraph())
              .At(kPadding, kGraphY)
              .Sized(kWidth, kPlace.height() - kGraphY - kPadding)
              .With(Property::kGraphSettings, GraphSettings{.sample_maximum = kHottestShown})
              .OnBuilt([](CWidget& widget) {
                auto& graph = static_cast<CLineGraph&>(widget);
                std::ranges::fill(graph.samples(), TemperatureSample());
                graph.StartRefreshTimer(kRotationTicks);
              })
              .OnTick(VyModeUpdateInfo)
              .Keep(State().temperature_graph),
      });
}

// Two of these share a row's height.
PageDef ReadingPanel(int index, uefi::StringId title, BoardValue item) {
  constexpr int kHeight = (kMiddleRow - kTop) / 2 - kGap;
  constexpr int kWidth = kSmallPanelWidth - 2 * kPadding;
  constexpr int kValueY = 33;
  return Group()
      .At(kLeft + kLeftWidth - kSmallPanelWidth, kTop + index * (kHeight + kGap))
      .Sized(kSmallPanelWidth, kHeight)
      .Children({Card().Sized(kSmallPanelWidth, kHeight),
                 Caption(title, kWidth + theme::kGap).At(kPadding, kGap),
                 ReadingLabel(item, theme::kTitleSize, kWidth).At(kPadding, kValueY)});
}

PageDef MemoryPanel() {
  std::vector<TextSource> lines;
  lines.reserve(kDimmSlotCount);
  for (uint8_t slot = 0; slot < kDimmSlotCount; ++slot)
    lines.push_back([slot] { return FormatDimmLine(slot); });
  return ListPanel(Rect::At({kLeft, kMiddleRow}, {kFirstColumnWidth, kMemoryPanelHeight}), str::kDramStatus,
                   lines);
}

PageDef StoragePanel() {
  std::vector<TextSource> lines;
  if (LiveSetupByte(SetupByte::kHideStorageList) != 1) {
    for (size_t port = 0; port < kStorageLineCount; ++port)
      lines.push_back([port] { return GetStorageLine(port); });
  }
  return ListPanel({kSecondColumn, kMiddleRow, kLeft + kLeftWidth, kBottomRow - kGap}, str::kSataInformation,
                   lines);
}

PageDef FanSpeedPanel() {
  constexpr int kFirstRowY = 62;
  constexpr int kRowPitch = 80;
  constexpr Point kText{64, 20};
  constexpr Point kIcon{kPadding + theme::kTightGap, 10};
  constexpr int kWidth = kFirstColumnWidth - kText.x - kPadding;
  const PageDef panel = EasyPanel({kLeft, kBottomRow, kLeft + kFirstColumnWidth, kBottom}, str::kFanProfile);
  for (size_t row = 0; row < std::size(kFanRows); ++row) {
    const int y = kFirstRowY + row * kRowPitch;
    panel.Children({
        PageDef(WidgetTypeId::kFrameAnimation, theme::FanAnimation())
            .At(kIcon.x, y + kIcon.y)
            .Keep(State().fan_icons[row]),
        Caption(kFanRows[row].name, kWidth).At(kText.x, y),
        ReadingLabel(kFanRows[row].speed, theme::kTitleSize, kWidth).At(kText.x, y + kText.y),
    });
  }
  return panel;
}

}  // namespace

std::vector<PageDef> EasyReadingPanels() {
  return {InformationPanel(),
          TemperaturePanel(),
          ReadingPanel(0, str::kCpuVoltage, BoardValue::kCoreVoltage),
          ReadingPanel(1, str::kBoardTemperature, BoardValue::kBoardTemperature),
          MemoryPanel(),
          StoragePanel(),
          FanSpeedPanel()};
}

void VyReadAllSensors() {
  for (BoardValue item : kRotation) ReadSensor(item);
  ReadSensor(BoardValue::kCpuTemperature);
}

void VyUpdateFanSpeeds(bool running) {
  using enum CFrameAnimation::Mode;
  for (size_t row = 0; row < std::size(kFanRows); ++row) {
    CFrameAnimation& icon = *State().fan_icons[row]->widget<CFrameAnimation>();
    const uint64_t speed = State().last[kFanRows[row].speed].number();
    icon.idle_image_id = speed == 0 ? img::kStoppedFan : 0;
    icon.SetMode(speed < kSlowFanBelow ? kTenFrames : kSixFrames);
    icon.Run(running && speed != 0);
  }
}

PageDef EasyFanCurvePanel() {
  constexpr Rect kPlace{kSecondColumn, kBottomRow, kLeft + kLeftWidth, kBottom};
  constexpr Point kThumbnail{(kPlace.width() - kThumbnailSize.width) / 2, 48};
  constexpr int kButtonWidth = 160;
  constexpr int kButtonX = kPlace.width() - kPadding - kButtonWidth;
  return EasyPanel(kPlace, str::kCpuFanCurve, kButtonX - kPadding)
      .Children({
          Picture(img::kFanThumbnailGrid, kThumbnailSize.width, kThumbnailSize.height)
              .At(kThumbnail.x, kThumbnail.y),
          PageDef(WidgetTypeId::kLineGraph, theme::LineGraph())
              .At(kThumbnail.x, kThumbnail.y)
              .Sized(kThumbnailSize.width, kThumbnailSize.height)
              .With({{Property::kGraphSettings, GraphSettings{.curve_mode = true}},
                     {Property::kPlotInsetX, (kThumbnailSize.width - kThumbnailPlot.width) / 2},
                     {Property::kPlotInsetY, (kThumbnailSize.height - kThumbnailPlot.height) / 2}})
              .Keep(State().thumbnail),
          Button(str::kOpenFanControl, OpenFanPage)
              .At(kButtonX, kTitleY)
              .Sized(kButtonWidth, theme::kControlHeight),
      });
}

void VyRefreshFanThumbnail() {
  CLineGraph* graph = State().thumbnail ? State().thumbnail->widget<CLineGraph>() : nullptr;
  if (!graph) return;
  graph->curves() = RecordToGraph(ActiveFanRecord(FanType::kCpu),
                                  {ScaleX(kThumbnailPlot.width), ScaleY(kThumbnailPlot.height)});
  graph->view().SetNeedsRepaint();
}

}  // namespace foyer
