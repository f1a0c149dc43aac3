// The boot menu of a board that has no graphical one.
#include <algorithm>

#include "engine/boot/boot_menu.h"
#include "engine/core/hook_table.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_keys.h"
#include "engine/post/text_output.h"
#include "engine/textui/text_drawing.h"
#include "platform/support/services.h"
#include "strings/boot.h"

namespace foyer {
namespace {

constexpr int kWindowRows = 8;
constexpr size_t kLongestName = 28;
constexpr TextRect kTitleFrame{.column = 17, .row = 7, .width = 35, .height = 3};
constexpr int kTitleColumn = 30;
constexpr int kNameColumn = 20;

std::u16string RowText(int position) {
  constexpr std::u16string_view kEllipsis = u"...";
  std::u16string name = BootMenuList[position].value_or(u"");
  if (name.size() > kLongestName) name.replace(kLongestName - kEllipsis.size(), name.npos, kEllipsis);
  return name;
}

void DrawMenu(int first, int selected) {
  const int count = BootMenuList.size();
  const int rows = std::min(count, kWindowRows);
  const TextRect list{kTitleFrame.column, kTitleFrame.last_row(), kTitleFrame.width, rows + 2};
  FillTextRectangle(list, attribute::kLightGrey);
  DrawBoxFrame(kTitleFrame);
  DrawBoxFrame(list);
  DrawFrameSeparator(list.column, list.row, list.width);
  DrawStringAt(kTitleColumn, kTitleFrame.row + 1, EngineText(str::kBbsMenuTitle), attribute::kWhite);
  for (int i = 0; i < rows; ++i) {
    DrawStringAt(kNameColumn, list.row + 1 + i, RowText(first + i),
                 first + i == selected ? attribute::kWhite : attribute::kLightGrey);
  }
  if (first > 0) PutHighlightCell(glyph::kArrowUp, list.last_column() - 1, list.row + 1);
  if (first + rows < count) PutHighlightCell(glyph::kArrowDown, list.last_column() - 1, list.last_row() - 1);
  FlushTextRows(kTitleFrame.row, list.last_row());
}

uefi::InputKey AwaitFreshKey(uefi::SimpleTextInputProtocol& input) {
  uefi::InputKey key{};
  while (Succeeded(input.ReadKeyStroke(&input, &key))) continue;
  do {
    WaitForConsoleKey();
  } while (Failed(input.ReadKeyStroke(&input, &key)));
  return key;
}

}  // namespace

void RunTextBootMenu() {
  if (!System().con_out || !System().con_in) return;
  IgnoreStatus(SelectTextMode());
  ClearGraphicsScreen();
  ClearTextScreen();
  CreateTextScreenBuffers();

  for (int first = 0, selected = 0;;) {
    DrawMenu(first, selected);
    const uefi::InputKey key = AwaitFreshKey(*System().con_in);
    if (key.scan_code == uefi::ScanCode::kEscape) {
      BootMenuChoice = 0;
      RunBeforeDefaultBootHook();
      return;
    }
    if (key.character == u'\r') {
      BootMenuChoice = selected;
      return;
    }
    if (key.scan_code == uefi::ScanCode::kUp && selected > 0) --selected;
    if (key.scan_code == uefi::ScanCode::kDown && selected + 1 < std::ssize(BootMenuList)) ++selected;
    first = std::clamp(first, selected - kWindowRows + 1, selected);
  }
}

}  // namespace foyer
