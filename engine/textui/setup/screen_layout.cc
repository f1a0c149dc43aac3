#include "engine/textui/setup/screen_layout.h"

#include "engine/post/text_output.h"

namespace foyer {
namespace {

using namespace attribute;

constexpr ScreenLayout kNarrowLayout = {
    .columns = 80,
    .rows = 24,
    .prompt_width = 24,
    .title = {{.column = 0, .row = 0, .width = 80, .height = 1}, kWhite, kOnBlue},
    .menu_bar = {{.column = 0, .row = 1, .width = 80, .height = 1}, kLightGrey, kOnBlue},
    .controls = {{.column = 1, .row = 3, .width = 51, .height = 20}, kBlue, kOnLightGrey},
    .help = {{.column = 54, .row = 3, .width = 25, .height = 9}, kBlue, kOnLightGrey},
    .key_help = {{.column = 54, .row = 13, .width = 25, .height = 9}, kBlue, kOnLightGrey},
    .status_line = {{.column = 0, .row = 23, .width = 80, .height = 1}, kLightGrey, kOnBlue},
    .controls_click_area = {.column = 1, .row = 3, .width = 52, .height = 19},
    .key_help_click_area = {.column = 54, .row = 13, .width = 25, .height = 9},
};

constexpr ScreenLayout kWideLayout = {
    .columns = 100,
    .rows = 31,
    .prompt_width = 37,
    .title = {{.column = 0, .row = 0, .width = 100, .height = 1}, kWhite, kOnBlue},
    .menu_bar = {{.column = 0, .row = 1, .width = 100, .height = 1}, kLightGrey, kOnBlue},
    .controls = {{.column = 1, .row = 3, .width = 64, .height = 26}, kBlue, kOnLightGrey},
    .help = {{.column = 67, .row = 3, .width = 32, .height = 11}, kBlue, kOnLightGrey},
    .key_help = {{.column = 67, .row = 16, .width = 32, .height = 13}, kBlue, kOnLightGrey},
    .status_line = {{.column = 0, .row = 30, .width = 100, .height = 1}, kLightGrey, kOnBlue},
    .controls_click_area = {.column = 1, .row = 3, .width = 65, .height = 27},
    .key_help_click_area = {.column = 67, .row = 16, .width = 33, .height = 14},
};

}  // namespace

const ScreenLayout& CurrentLayout() {
  return ScreenColumns() == kWideLayout.columns ? kWideLayout : kNarrowLayout;
}

void AdjustTextLayout() { IgnoreStatus(SelectTextMode()); }

}  // namespace foyer
