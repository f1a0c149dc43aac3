#include "engine/post/text_output.h"

#include <span>
#include <string>
#include <utility>

#include "engine/textui/text_layout.h"
#include "platform/support/services.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

using Console = uefi::SimpleTextOutputProtocol;

constexpr size_t kFallbackColumns = 80;
constexpr size_t kFallbackRows = 24;

// Up to this many unchanged cells are cheaper to write again than to move the cursor over.
constexpr int kLongestRewrite = 10;

// Writes one row of the live buffer with as few calls as it can.
class RowWriter {
 public:
  RowWriter(Console& console, int row, std::optional<TextAttribute>& console_colours)
      : console_(console),
        row_(row),
        console_colours_(console_colours),
        // Writing the last cell of the screen would make the console scroll.
        live_(&LiveTextScreen[CellIndex(0, row)], ScreenColumns() - (row == ScreenRows() - 1)),
        shown_(&ShadowTextScreen[CellIndex(0, row)], live_.size()) {}

  void Flush() {
    if (std::ranges::equal(live_, shown_)) return;
    IgnoreStatus(console_.EnableCursor(&console_, false));
    for (int start = 0; start < width();) start = FlushRun(start);
    std::ranges::copy(live_, shown_.begin());
  }

 private:
  int width() const { return live_.size(); }
  int NextGlyph(int column) const { return column + (IsWideGlyph(live_[column].character) ? 2 : 1); }

  // A cell is stale too when the console shows the right half of a wide glyph in it that is now gone.
  bool IsStale(int column) const {
    if (live_[column] != shown_[column]) return true;
    return column > 0 && live_[column - 1].character != shown_[column - 1].character &&
           shown_[column - 1].character != 0 && IsWideGlyph(shown_[column - 1].character);
  }

  // Handles the cells of one attribute from `start` on, and gives the column at which to go on.
  int FlushRun(int start) {
    std::optional<int> stale_start;
    int stale_end = start;
    int end = start;
    bool recoloured = false;
    while (end < width() && live_[end].attribute == live_[start].attribute) {
      const int column = std::exchange(end, NextGlyph(end));
      recoloured |= live_[column].attribute != shown_[column].attribute;
      if (!IsStale(column)) continue;
      stale_start = stale_start.value_or(column);
      stale_end = end;
    }

    if (recoloured || end - start <= kLongestRewrite) {
      Write(start, end);
    } else if (stale_start) {
      if (*stale_start - start > kLongestRewrite) return *stale_start;
      Write(start, end - stale_end > kLongestRewrite ? stale_end : end);
    }
    return end;
  }

  // The console gives each character of a call one cell, and lays a wide glyph over two of them. So a wide
  // glyph is followed by a blank, which falls outside what the call draws, and ends its call.
  void Write(int start, int end) {
    const TextAttribute colours = live_[start].attribute;
    if (std::exchange(console_colours_, colours) != colours)
      IgnoreStatus(console_.SetAttribute(&console_, colours));
    if (std::exchange(cursor_, end) != start)
      IgnoreStatus(console_.SetCursorPosition(&console_, start, row_));
    std::u16string text;
    for (int column = start; column < end; column = NextGlyph(column)) {
      const bool wide = NextGlyph(column) - column == 2;
      // Half a glyph cannot be shown, and a control character would move the cursor.
      const bool printable = live_[column].character >= u' ' && NextGlyph(column) <= width();
      text += printable ? live_[column].character : u' ';
      if (!wide) continue;
      text += u' ';
      IgnoreStatus(console_.OutputString(&console_, text.c_str()));
      text.clear();
    }
    if (!text.empty()) IgnoreStatus(console_.OutputString(&console_, text.c_str()));
  }

  Console& console_;
  const int row_;
  std::optional<TextAttribute>& console_colours_;
  const std::span<const TextCell> live_;
  const std::span<TextCell> shown_;
  std::optional<int> cursor_;
};

}  // namespace

void CreateTextScreenBuffers() {
  ForgetConsoleContents();
  ResetTextScreenBuffer();
}

void FlushTextScreen() {
  Console* console = System().con_out;
  if (!console) return;
  const std::optional<RowRange> rows = TakeDirtyRows();
  if (!rows) return;
  std::optional<TextAttribute> console_colours;
  for (int row = rows->first; row <= rows->last; ++row) RowWriter(*console, row, console_colours).Flush();
}

Status SelectTextMode() {
  Console* console = System().con_out;
  if (!console) return Status::kNotReady;
  IgnoreStatus(console->Reset(console, false));
  ForgetConsoleContents();
  for (int32_t mode = 0; mode < console->mode->max_mode; ++mode) {
    size_t columns = 0;
    size_t rows = 0;
    if (Failed(console->QueryMode(console, mode, &columns, &rows))) continue;
    if (columns != TextColumns || rows != TextRows) continue;
    if (Succeeded(console->SetMode(console, mode))) return Status::kSuccess;
    break;
  }
  TextColumns = kFallbackColumns;
  TextRows = kFallbackRows;
  return console->SetMode(console, 0);
}

std::optional<TextSize> ConsoleTextSize() {
  Console* console = System().con_out;
  TextSize size{};
  if (!console || Failed(console->QueryMode(console, console->mode->mode, &size.columns, &size.rows)))
    return std::nullopt;
  return size;
}

void AdoptConsoleTextSize() {
  const TextSize size = ConsoleTextSize().value_or(TextSize{kFallbackColumns, kFallbackRows});
  TextColumns = std::min(size.columns, kMaxTextColumns);
  TextRows = std::min(size.rows, kMaxTextRows);
}

void ShowTextCursor(int column, int row, TextAttribute colours) {
  Console* console = System().con_out;
  if (!console) return;
  IgnoreStatus(console->SetAttribute(console, colours));
  IgnoreStatus(console->SetCursorPosition(console, column, row));
  IgnoreStatus(console->EnableCursor(console, true));
}

void BlankConsole() {
  ForgetConsoleContents();
  Console* console = System().con_out;
  if (!console) return;
  IgnoreStatus(console->EnableCursor(console, false));
  IgnoreStatus(console->SetAttribute(console, attribute::kWhite));
  IgnoreStatus(console->ClearScreen(console));
}

void ClearGraphicsScreen() {
  if (!EngineGraphicsOutput) return;
  const uefi::GraphicsModeInfo& mode = *EngineGraphicsOutput->mode->info;
  uefi::BltPixel black{};
  IgnoreStatus(EngineGraphicsOutput->Blt(EngineGraphicsOutput, &black, uefi::BltOperation::kVideoFill, 0, 0,
                                         0, 0, mode.width, mode.height, 0));
  ForgetConsoleContents();
}

}  // namespace foyer
