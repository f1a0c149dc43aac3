#include "engine/textui/popup_control.h"

#include "engine/textui/text_layout.h"

namespace foyer {
namespace {

// FillTextRectangle spares the screen's last row and column; a centred popup spares the first too.
constexpr int kScreenEdges = 2;

// A corner of the frame and a blank, on either side.
constexpr int kTitleMargins = 4;

}  // namespace

PopupControl::PopupControl(std::u16string_view title, Layout layout) : title_(title), layout_(layout) {
  const TextColours colours = ControlColours();
  SetAttributes(colours.popup_foreground, colours.popup_background);
}

Status PopupControl::SetFocus(bool focused) {
  focused_ = focused;
  return Status::kSuccess;
}

void PopupControl::SetDimensions(int width, int height) {
  if (width > ScreenColumns()) width = ScreenColumns() - kScreenMargin;
  width = std::min(width, ScreenColumns() - kScreenEdges);
  height = std::min(height, ScreenRows() - kScreenEdges);
  area_ = {.column = (ScreenColumns() - width) / 2,
           .row = std::max((ScreenRows() - height) / 2, TitleRows()),
           .width = width,
           .height = height};
}

Status PopupControl::Draw() {
  SetDimensions(area_.width, area_.height);  // The text mode may have changed.
  if (layout_ == Layout::kSectioned) {
    DrawSections();
  } else {
    DrawWindow(area_, colours());
    if (!title_.empty()) DrawPopupTitle(title_, area_.row);
  }
  const TextRect extent = Extent();
  MarkRowsDirty(extent.row, extent.last_row());
  return Status::kSuccess;
}

TextRect PopupControl::Extent() const {
  if (layout_ == Layout::kWindow)
    return {area_.column, area_.row, area_.width + kShadowColumns, area_.height + kShadowRows};
  const int footer_lines = FooterLines().size();
  const int footer_rows = footer_lines > 0 ? footer_lines + 1 : 0;
  return {area_.column, area_.row - TitleRows(), area_.width, TitleRows() + area_.height + footer_rows};
}

void PopupControl::DrawPopupTitle(std::u16string_view text, int row) const {
  DrawStringAligned(0, ScreenColumns(), row, TextAlignment::kCentre,
                    u" " + Ellipsize(text, area_.width - kTitleMargins) + u" ");
}

void PopupControl::RevertToSavedScreen() const {
  if (!saved_screen_) return;
  LiveTextScreen = *saved_screen_;
  const TextRect extent = Extent();
  MarkRowsDirty(extent.row, extent.last_row());
}

int PopupControl::TitleRows() const { return layout_ == Layout::kSectioned && !title_.empty() ? 2 : 0; }

// As many as fit above the end of the screen.
std::vector<std::u16string_view> PopupControl::FooterLines() const {
  std::vector<std::u16string_view> lines = SplitLines(footer_);
  const int room = ScreenRows() - kScreenEdges - (area_.row + area_.height);
  lines.resize(std::clamp<int>(room, 0, lines.size()));
  return lines;
}

void PopupControl::DrawSections() const {
  FillTextRectangle(Extent(), colours());
  DrawBoxFrame(Extent());
  if (!title_.empty()) {
    DrawPopupTitle(title_, area_.row - 1);
    DrawFrameSeparator(area_.column, area_.row, area_.width);
  }
  const std::vector<std::u16string_view> lines = FooterLines();
  int row = area_.last_row();
  if (!lines.empty()) DrawFrameSeparator(area_.column, row, area_.width);
  for (const std::u16string_view line : lines) DrawPopupTitle(line, ++row);
}

}  // namespace foyer
