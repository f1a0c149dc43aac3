#include "frontend/pages/monitor_panel.h"

#include <array>

#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/pointer_adapter.h"
#include "frontend/features/board_info.h"
#include "images/setup.h"
#include "strings/advanced.h"

namespace foyer {
namespace {

constexpr int kTicksPerReading = 2;

constexpr int kMargin = 10;
constexpr int kInnerWidth = kMonitorPanelWidth - 2 * kMargin;
constexpr int kCellWidth = kInnerWidth / 2;
constexpr int kCellHeight = 48;
constexpr int kLineHeight = 20;
constexpr int kHeadingHeight = 40;

struct Reading {
  uefi::StringId section;
  uefi::StringId label;
  BoardValue item;
};

constexpr Reading kReadings[] = {
    {str::kMonitorCpu, str::kMonitorCpuFrequency, BoardValue::kProcessorMhz},
    {str::kMonitorCpu, str::kMonitorCpuTemperature, BoardValue::kCpuTemperature},
    {str::kMonitorCpu, str::kMonitorApuFrequency, BoardValue::kBaseClock},
    {str::kMonitorCpu, str::kMonitorRatio, BoardValue::kRatio},
    {str::kMonitorCpu, str::kMonitorCoreVoltage, BoardValue::kCoreVoltage},
    {str::kMonitorMemory, str::kMonitorMemoryFrequency, BoardValue::kMemoryMhz},
    {str::kMonitorMemory, str::kMonitorMemoryVoltage, BoardValue::kMemoryVoltage},
    {str::kMonitorMemory, str::kMonitorCapacity, BoardValue::kMemoryMegabytes},
    {str::kMonitorVoltage, str::kMonitor12V, BoardValue::kRail12V},
    {str::kMonitorVoltage, str::kMonitor5V, BoardValue::kRail5V},
    {str::kMonitorVoltage, str::kMonitor3V3, BoardValue::kRail3V3},
};
constexpr size_t kReadingCount = std::size(kReadings);

struct MonitorState {
  NodeRef panel;
  std::array<std::optional<uint64_t>, kReadingCount> values;  // Their texts follow the language.
  size_t next = 0;
};

void RefreshMonitorPanel(MonitorState& state) {
  if (IsPointerActive()) return;
  if (state.next == kReadingCount) {
    RefreshPage(*state.panel);
    state.next = 0;
  }
  state.values[state.next] = GetBoardValue(kReadings[state.next].item);
  ++state.next;
}

bool StartsSection(size_t index) {
  return index == 0 || index == kReadingCount || kReadings[index].section != kReadings[index - 1].section;
}

std::vector<PageDef> SectionHeading(uefi::StringId title, int y) {
  return {Area(theme::kRule).At(kMargin, y).Sized(kInnerWidth, 1),
          Label(title, theme::Line(theme::kBodySize)).At(kMargin, y).Sized(kInnerWidth, kHeadingHeight)};
}

std::vector<PageDef> Cell(TextSource label, TextSource value, Point at, int width) {
  return {Label(std::move(label), theme::Line(theme::kSmallSize, theme::kMutedText))
              .At(at.x, at.y)
              .Sized(width, kLineHeight),
          Label(std::move(value), theme::Line(theme::kCaptionSize))
              .At(at.x, at.y + kLineHeight)
              .Sized(width, kLineHeight)};
}

}  // namespace

PageDef BuildMonitorPanel(int height) {
  const auto state = std::make_shared<MonitorState>();
  constexpr int kTitleX = kMargin + theme::kIconSize + theme::kGap;
  const PageDef panel =
      Group()
          .Sized(kMonitorPanelWidth, height)
          .Children({
              Area(theme::kPanel).Sized(kMonitorPanelWidth, height),
              Area(theme::kRule).Sized(1, height),
              Picture(img::kMonitorIcon, theme::kIconSize, theme::kIconSize)
                  .At(kMargin, (kHeadingHeight - theme::kIconSize) / 2),
              Label(str::kHardwareMonitor, theme::Line(theme::kCaptionSize, theme::kMutedText))
                  .At(kTitleX, 0)
                  .Sized(kMonitorPanelWidth - kTitleX, kHeadingHeight),
          });

  // Two readings to a line; an odd last one has its line to itself.
  int y = kHeadingHeight;
  bool left = true;
  for (size_t index = 0; index < kReadingCount; ++index) {
    if (StartsSection(index)) {
      panel.Children(SectionHeading(kReadings[index].section, y));
      y += kHeadingHeight;
    }
    state->values[index] = GetBoardValue(kReadings[index].item);
    const bool alone = left && StartsSection(index + 1);
    panel.Children(Cell(
        kReadings[index].label,
        [state, index] { return FormatBoardText(kReadings[index].item, state->values[index]); },
        {left ? kMargin : kMargin + kCellWidth, y}, alone ? kInnerWidth : kCellWidth + theme::kTightGap));
    left = alone || !left;
    if (left) y += kCellHeight;
  }
  return panel.Keep(state->panel).With(Property::kRefreshTicks, kTicksPerReading).OnTick([state] {
    RefreshMonitorPanel(*state);
  });
}

}  // namespace foyer
