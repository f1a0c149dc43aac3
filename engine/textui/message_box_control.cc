#include "engine/textui/message_box_control.h"

#include <utility>

#include "engine/forms/hii_strings.h"
#include "engine/post/text_output.h"
#include "engine/textui/text_layout.h"
#include "platform/support/wide_format.h"
#include "strings/text_boxes.h"

namespace foyer {
namespace {

using enum MessageBoxType;

constexpr int kWidestBox = 45;
constexpr int kWidestButton = 10;
constexpr int kPadding = 4;  // The frame and one blank cell on either side, across and down.
constexpr int kLegendPadding = 8;

TextAttribute AttributeOf(BoxColour colour) {
  using namespace attribute;
  switch (colour) {
    case BoxColour::kBlueOnGrey:
      return kBlue | kOnLightGrey;
    case BoxColour::kSuccess:
      return kWhite | kOnGreen;
    case BoxColour::kError:
    case BoxColour::kCritical:
      return kWhite | kOnRed;
    case BoxColour::kWhiteOnGrey:
    case BoxColour::kPlain:
      return kWhite | kOnLightGrey;
    default:
      return kWhite | kOnBlue;
  }
}

std::vector<std::u16string> StandardButtons(MessageBoxType kind) {
  const auto text = [](StringId id) { return std::u16string(CutToWidth(EngineText(id), kWidestButton)); };
  if (kind == kOk) return {text(str::kOk)};
  if (kind == kOkCancel) return {text(str::kOk), text(str::kCancel)};
  if (kind == kYesNo) return {text(str::kYes), text(str::kNo)};
  return {};
}

// The bar grows by whole percents, in as many steps as fit and come (almost) out even.
int PercentPerBlock(int cells) {
  int steps = std::max(cells, 1);
  while (100 % steps != 0 && 99 % steps != 0 && 98 % steps != 0) --steps;
  return 100 / steps;
}

}  // namespace

MessageBoxType MessageBoxControl::ButtonKindOf(MessageBoxType type) {
  const auto kind = MessageBoxType(std::to_underlying(type) & 0x0F);
  return kind > kProgress ? kOk : kind;
}

MessageBoxControl::MessageBoxControl(Content content)
    : PopupControl(content.title, Layout::kWindow),
      kind_(ButtonKindOf(content.type)),
      legend_(content.legend),
      buttons_(kind_ == kCustomButtons ? std::move(content.custom_buttons) : StandardButtons(kind_)) {
  if (PostState == PostPhase::kGraphicalUi) RestoreScreenOnClose();
  if (PostState == PostPhase::kBooting) {
    ClearGraphicsScreen();
    ClearTextScreen();
  }
  const TextAttribute box_colours = AttributeOf(content.colour);
  SetAttributes(box_colours & attribute::kForegroundMask, box_colours & attribute::kBackgroundMask);

  label_.SetText(content.message);
  label_.SetAttributes(foreground_, background_);
  IgnoreStatus(label_.SetSubtitleStyle(TextAlignment::kCentre));
  IgnoreStatus(label_.SetSubtitleStyle(TextAlignment(std::to_underlying(content.type) >> 4 & 0x0F)));

  const int width = WidthFor(content);
  SetDimensions(width, *label_.GetControlHeight(width - 2) + kPadding + ExtraRows());
}

int MessageBoxControl::WidthFor(const Content& content) const {
  int width = std::max(WidestLineCells(content.message), TextCells(title_)) + kPadding;
  if (kind_ != kProgress && TextCells(legend_) + kPadding > width)
    width = TextCells(legend_) + kLegendPadding;
  return std::min(std::max(width, ButtonRowWidth()), kWidestBox);
}

// The least width at which the buttons touch neither each other nor the frame.
int MessageBoxControl::ButtonRowWidth() const {
  int widest = 0;
  for (const std::u16string& button : buttons_) widest = std::max(widest, TextCells(button));
  if (kind_ == kProgress) return TextCells(u"100%") + kPadding;
  if (kind_ == kCustomButtons) return (widest + 2) * buttons_.size();
  return (widest + 1) * (buttons_.size() + 1);
}

int MessageBoxControl::ButtonColumn(size_t index) const {
  if (kind_ == kOk) return area_.column + area_.width / 2;
  if (kind_ != kCustomButtons) return area_.column + (index + 1) * (area_.width / 3) - 2;
  const int slot = area_.width / buttons_.size();
  return area_.column + index * slot + std::max(slot - TextCells(buttons_[index]), 2) / 2;
}

// A separator, and the row of the buttons or the bar.
int MessageBoxControl::ExtraRows() const { return kind_ == kNoButtons ? 0 : 2; }

Status MessageBoxControl::Draw() {
  if (covered_.empty()) RememberCoveredCells();
  IgnoreStatus(PopupControl::Draw());

  label_.SetPosition(area_.column + 1, area_.row + 2);
  label_.SetDimensions(area_.width - 2, area_.height - 3 - ExtraRows());
  IgnoreStatus(label_.Draw());

  if (kind_ != kNoButtons) DrawFrameSeparator(area_.column, area_.last_row() - 2, area_.width);
  if (kind_ == kProgress) DrawProgressBar();
  DrawButtons();
  if (!legend_.empty() && (kind_ == kNoButtons || kind_ == kProgress))
    DrawPopupTitle(legend_, area_.last_row());

  for (CoveredCell& cell : covered_) cell.drawn = LiveTextScreen[cell.index];
  FlushTextScreen();
  return Status::kSuccess;
}

void MessageBoxControl::RememberCoveredCells() {
  const TextRect extent = Extent();
  for (int index = 0; index < CellIndex(0, ScreenRows()); ++index) {
    if (!extent.Contains(index % ScreenColumns(), index / ScreenColumns())) continue;
    covered_.push_back({.index = index, .before = LiveTextScreen[index]});
    // An earlier box in this place may have been painted over by graphics, so take nothing as shown.
    ShadowTextScreen[index] = {};
  }
}

void MessageBoxControl::DrawButtons() const {
  for (size_t index = 0; index < buttons_.size(); ++index) {
    const int room = kind_ == kCustomButtons ? area_.width / std::ssize(buttons_) - 2 : kWidestButton;
    DrawStringAt(ButtonColumn(index), area_.last_row() - 1, CutToWidth(buttons_[index], room),
                 index == selected_ ? attribute::kWhite : colours());
  }
}

void MessageBoxControl::DrawProgressBar() const {
  const int cells = area_.width - 2;
  const int blocks = percentage_ == 100 ? cells : std::min(percentage_ / PercentPerBlock(cells), cells);
  DrawRepeated(area_.column + 1, area_.last_row() - 1, blocks, glyph::kFullBlock,
               background_ | attribute::kCyan);
  DrawStringAligned(area_.column, area_.column + area_.width, area_.last_row() - 2, TextAlignment::kCentre,
                    WideFormat(u"%d%%", percentage_));
}

Status MessageBoxControl::HandleAction(ActionRecord& action) {
  if (!action.key()) return Status::kUnsupported;
  switch (action.Meaning()) {
    case KeyKind::kLeft:
      if (selected_ > 0) --selected_;
      return Draw();
    case KeyKind::kRight:
      if (selected_ + 1 < std::ssize(buttons_)) ++selected_;
      return Draw();
    case KeyKind::kEnter:
      if (kind_ != kNoButtons) Report(ButtonChosen{selected_});
      break;
    case KeyKind::kEscape:
      Report(ButtonChosen{kSecondButton});
      action.Clear();
      break;
    default:
      break;
  }
  return Status::kSuccess;
}

void MessageBoxControl::Erase() {
  for (const CoveredCell& cell : std::exchange(covered_, {})) {
    if (LiveTextScreen[cell.index] == cell.drawn) LiveTextScreen[cell.index] = cell.before;
  }
  const TextRect extent = Extent();
  FlushTextRows(extent.row, extent.last_row());
}

}  // namespace foyer
