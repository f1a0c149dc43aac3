// The panels of the easy mode, each in its place on the page.
#pragma once

#include "frontend/pages/page_frame.h"

namespace foyer {

// The page is a grid of three rows on the left, and a column on the right.
namespace easy_grid {

inline constexpr int kGap = 12;
inline constexpr int kLeft = theme::kWideGap;
inline constexpr int kLeftWidth = 700;
inline constexpr int kFirstColumnWidth = 292;
inline constexpr int kSecondColumn = kLeft + kFirstColumnWidth + kGap;
inline constexpr int kRight = kLeft + kLeftWidth + kGap;
inline constexpr int kRightWidth = kDesignWidth - kLeft - kRight;

inline constexpr int kTop = kHeaderHeight + kGap;
inline constexpr int kMiddleRow = 260;
inline constexpr int kBottomRow = 464;
inline constexpr int kBottom = kFooterTop - kGap;
inline constexpr int kBootPanelTop = 348;

// Within a panel.
inline constexpr int kPadding = 14;
inline constexpr int kTitleY = 10;
inline constexpr int kContentY = 40;

}  // namespace easy_grid

// A card with a title. Children are placed within it.
inline PageDef EasyPanel(const Rect& place, TextSource title, int title_width = 0) {
  using namespace easy_grid;
  return Group()
      .At(place.left, place.top)
      .Sized(place.width(), place.height())
      .Children(
          {Card().Sized(place.width(), place.height()),
           Label(std::move(title), theme::Line())
               .At(kPadding, kTitleY)
               .Sized(title_width ? title_width : place.width() - 2 * kPadding, theme::kControlHeight)});
}

// Processor, memory, storage, temperatures and fan speeds.
std::vector<PageDef> EasyReadingPanels();
void VyReadAllSensors();
// Has the icon of each fan that turns do so, or stops them all.
void VyUpdateFanSpeeds(bool running);

PageDef EasyFanCurvePanel();

PageDef EasyMemoryProfilePanel();
// Asks the board which profile is in use, unless it is to show none.
void VyUpdateProfileStatus(bool disabled);

// The choice stays on the page until it is written.
PageDef EasyTuningPanel();
void VyReadPerformanceProfile();
void VyWritePerformanceProfile();

// It can grow over the tuning panel.
PageDef EasyBootPanel();
bool IsBootPanelEnlarged();
void VyBuildBootPriority();

}  // namespace foyer
