/*
 * Asks where the update comes from, with two tiles and a Next button. The choice lives in a shared
 * pointer that the callbacks of the tiles and the button all hold, so it lasts as long as they do.
 * A press on a tile marks it; a second press, or Next, opens the marked method.
 */
#include "update/flash/method_page.h"

#include "frontend/bridge/page_binding.h"
#include "frontend/dialogs/dialog_frame.h"
#include "images/update.h"
#include "strings/update.h"
#include "toolkit/containers/page_container.h"
#include "update/flash/storage_page.h"
#include "update/net/net_update.h"

namespace foyer {
namespace {

// Two tiles and one wide gap fill the dialog's width exactly.
constexpr Size kTileSize{(kDialogWidth - theme::kWideGap) / 2, 132};
constexpr int kIconSize = 44;
constexpr int kIconY = 24;
// The icon ends at 24 + 44 = 68, which leaves 8 above the caption.
constexpr int kCaptionY = 76;

enum class Method { kNone, kStorage, kInternet };
using Selection = std::shared_ptr<Method>;

// Does nothing for kNone, so Next has no method to open until a tile is marked.
void Open(Method method) {
  if (method == Method::kStorage) ShowStoragePage();
  if (method == Method::kInternet) EnterNetUpdate();
}

// The first press selects a method, and the second opens it.
PageDef Tile(const Selection& selection, Method method, ImageId icon, uefi::StringId caption) {
  const auto press = [=] {
    // The exchange stores the new method and returns the old one. From kNone, a press on storage
    // returns kNone and only marks the tile; the next press returns kStorage and opens it.
    // Pressing the other tile in between just moves the mark.
    if (std::exchange(*selection, method) == method) return Open(method);
    RefreshPage(*LastShownNode());
  };
  // Both marks lie in the same spot and exactly one shows. On the selected tile the comparison is
  // true, which hides the picture made with false and shows the one made with true.
  const auto mark = [=](ImageId image, bool when_selected) {
    return Picture(image, theme::kIconSize, theme::kIconSize)
        .At(theme::kWideGap, theme::kWideGap)
        .HiddenWhen([=] { return (*selection == method) != when_selected; })
        .PassesPointer();
  };
  // The pictures and the label lie on top of the button, so they let the pointer through to it.
  return Button(u"", press)
      .Sized(kTileSize.width, kTileSize.height)
      .Children({
          mark(img::kMethodUnselected, false),
          mark(img::kMethodSelected, true),
          Picture(icon, kIconSize, kIconSize).At((kTileSize.width - kIconSize) / 2, kIconY).PassesPointer(),
          Label(caption, theme::Line())
              .At(theme::kGap, kCaptionY)
              .Sized(kTileSize.width - 2 * theme::kGap, kTileSize.height - kCaptionY - theme::kGap)
              .With(Property::kTextAlignX, Alignment::kCentre)
              .PassesPointer(),
      });
}

}  // namespace

void ShowUpdateMethodPage() {
  const Selection selection = std::make_shared<Method>(Method::kNone);
  // The cards stand side by side: Left and Right go from one to the other, Up and Down leave the row.
  const PageDef tiles = Group()
                            .Sized(kDialogWidth, kTileSize.height)
                            .With(Property::kNavigationMode, PageNavigationMode::kRowLeftByBoth)
                            .Children({
                                Tile(selection, Method::kStorage, img::kStorageMethod, str::kViaStorage),
                                Tile(selection, Method::kInternet, img::kInternetMethod, str::kViaInternet)
                                    .At(kDialogWidth - kTileSize.width, 0),
                            });
  ShowPageNode(Dialog({.title = str::kUpdateMethodTitle,
                       .text = str::kSelectUpdateMethod,
                       .body = {tiles},
                       .buttons = {OkButton([selection] { Open(*selection); }).Text(str::kNext)}}));
}

}  // namespace foyer
