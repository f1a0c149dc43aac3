#include "frontend/pages/start_page.h"

#include <algorithm>

#include "engine/boot/boot_launch.h"
#include "frontend/bridge/front_end_start.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/bridge/pointer_adapter.h"
#include "frontend/pages/boot_pages.h"
#include "frontend/pages/page_frame.h"
#include "images/setup.h"
#include "platform/firmware_files.h"
#include "strings/advanced.h"

namespace foyer {
namespace {

constexpr int kLeft = 90;
constexpr int kRowWidth = 844;
constexpr int kTitleY = 200;
constexpr int kTitleSize = 50;
constexpr int kTilesY = 300;
constexpr Size kTileSize{156, 140};
constexpr int kTileGap = 16;
constexpr int kTileIconSize = 44;
constexpr int kTileIconY = 26;
constexpr int kTileCaptionY = 82;

void LaunchBuiltInShell() {
  IgnoreStatus(BootFromSetup([] {
    return Succeeded(BootFvFile(BuiltInShellFileGuid)) ? Status::kSuccess : BootFilePathOnAnyFs(u"shell.efi");
  }));
  ReturnToMainPage();
}

struct Tile {
  uint16_t number;  // As stored.
  ImageId icon;
  uefi::StringId caption;
  void (*action)();
};

constexpr Tile kTiles[] = {
    {5, img::kSetupTile, str::kStartSetupTile,
     [] {
       if (!StartSetupFrontEnd()) GetApplication().main_quit = true;
       SettleNewScreen();
     }},
    {6, img::kExitTile, str::kStartExitTile, [] { GetApplication().main_quit = true; }},
    {7, img::kShellTile, str::kStartShellTile, LaunchBuiltInShell},
    {8, img::kBootOrderTile, str::kStartBootOrderTile, ShowBootOrderPage},
    {9, img::kBbsTile, str::kStartBbsTile, ShowBbsMenuPage},
};

struct StartPage {
  IdList order = ReadTileOrder();
  SharedNode root;
};

PageDef BuildTile(const Tile& tile) {
  return Button(u"", tile.action)
      .Sized(kTileSize.width, kTileSize.height)
      .Children({Picture(tile.icon, kTileIconSize, kTileIconSize)
                     .At((kTileSize.width - kTileIconSize) / 2, kTileIconY)
                     .PassesPointer(),
                 Label(tile.caption, theme::Line())
                     .At(theme::kGap, kTileCaptionY)
                     .Sized(kTileSize.width - 2 * theme::kGap, kTileSize.height - kTileCaptionY - theme::kGap)
                     .With(Property::kTextAlignX, Alignment::kCentre)
                     .PassesPointer()});
}

PageDef BuildTileRow(StartPage& page) {
  const PageDef row = PageDef(WidgetTypeId::kHorizontalScroller, {{Property::kAxis, ScrollAxis::kHorizontal},
                                                                  {Property::kListSpacing, kTileGap}});
  for (const uint16_t number : page.order) {
    row.Add(BuildTile(*std::ranges::find(kTiles, number, &Tile::number)).OnBuilt([number](CWidget& tile) {
      tile.view().SetId(number);
    }));
  }
  return row.OnChange([&page](const Value& order) { page.order = *order.ids(); });
}

PageDef BuildStartPage(StartPage& page) {
  return BlankPage().Children({
      Label(str::kStartTitle, theme::Label(kTitleSize)).At(kLeft, kTitleY).Width(kRowWidth),
      BuildTileRow(page).At(kLeft, kTilesY).Sized(kRowWidth, kTileSize.height).Focusable(false),
      Label(str::kStartBanner, theme::Label(theme::kCaptionSize, theme::kMutedText))
          .At(kLeft, kTilesY + kTileSize.height + theme::kPageMargin)
          .Width(kRowWidth),
  });
}

}  // namespace

// An entry that names no tile gives way to the tile of the table at that place. Any order that does not then
// hold each tile once is dropped.
IdList ReadTileOrder() {
  IdList table_order;
  for (const Tile& tile : kTiles) table_order.push_back(tile.number);
  const auto stored = ReadVariable<std::array<uint16_t, std::size(kTiles)>>(kStartPageOrderVariable);
  if (!stored || std::ranges::max(*stored) > table_order.back()) return table_order;

  IdList order;
  auto next = stored->begin();
  for (const uint16_t own : table_order)
    order.push_back(std::ranges::contains(table_order, *next) ? *next++ : own);
  return std::ranges::is_permutation(order, table_order) ? order : table_order;
}

void ShowStartPage() {
  StartPage& page = PerEntry<StartPage>();
  if (!page.root) page.root = BuildStartPage(page);
  ShowAsMainPage(page.root);
  // It comes in place of a box that has just been answered: a second Enter or the second press of a double
  // click was meant for that box, and would start a tile that nobody had seen.
  SettleNewScreen();
}

void SaveStartPageOrder() {
  // Refused only by a full store: the tiles keep the order stored before.
  IgnoreStatus(ReplaceVariable(kStartPageOrderVariable, uefi::kVariableDefaultAttributes,
                               ElementBytes(PerEntry<StartPage>().order)));
}

}  // namespace foyer
