#include "engine/textui/text_screen.h"

#include <utility>

#include "engine/post/text_output.h"
#include "platform/support/services.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

std::optional<RowRange> dirty_rows;

}  // namespace

void MarkRowsDirty(int first, int last) {
  if (first > last) std::swap(first, last);
  if (dirty_rows) {
    first = std::min(first, dirty_rows->first);
    last = std::max(last, dirty_rows->last);
  }
  dirty_rows = {first, last};
}

void MarkAllRowsDirty() { MarkRowsDirty(0, ScreenRows() - 1); }

std::optional<RowRange> TakeDirtyRows() {
  const std::optional<RowRange> rows = std::exchange(dirty_rows, std::nullopt);
  if (!rows || rows->first >= ScreenRows() || rows->last < 0) return std::nullopt;
  return RowRange{std::max(rows->first, 0), std::min(rows->last, ScreenRows() - 1)};
}

void ResetTextScreenBuffer() { LiveTextScreen.fill(kBlankCell); }

void ClearTextScreen() {
  ResetTextScreenBuffer();
  if (uefi::SimpleTextOutputProtocol* console = System().con_out) {
    IgnoreStatus(console->Reset(console, false));
    IgnoreStatus(console->SetAttribute(console, kBlankCell.attribute));
    IgnoreStatus(console->ClearScreen(console));
    // Otherwise a text drawn again where it stood before would be taken as already shown.
    ShadowTextScreen.fill(kBlankCell);
  }
  MarkAllRowsDirty();
}

SavedTextScreen SaveTextScreen() { return std::make_unique<const TextScreenBuffer>(LiveTextScreen); }

void RestoreTextScreen(SavedTextScreen saved) {
  if (!saved) return;
  LiveTextScreen = *saved;
  ForgetConsoleContents();
  MarkAllRowsDirty();
  FlushTextScreen();
}

}  // namespace foyer
