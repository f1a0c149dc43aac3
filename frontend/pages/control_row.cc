#include "frontend/pages/control_row.h"

#include "engine/forms/hii_strings.h"
#include "engine/security/password_change.h"
#include "frontend/bridge/control_events.h"
#include "frontend/bridge/control_values.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/timed_refresh.h"
#include "frontend/features/memory_items.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/advanced_navigation.h"
#include "images/setup.h"
#include "platform/setup/board_variables.h"
#include "strings/security.h"
#include "toolkit/graphics/screen_scale.h"
#include "toolkit/text/text_layout.h"

namespace foyer {
namespace {

constexpr int kRowX = 6;
constexpr int kRowWidth = 816;
constexpr int kPromptX = 18;
constexpr int kPromptWidth = 500;
constexpr int kRowEnd = kRowWidth - kPromptX;
constexpr int kValueX = kRowEnd - theme::kFieldWidth;
constexpr int kSeparatorHeight = 10;

// Rows that are only read lie closer together.
constexpr int kTextRowPadding = 3;
constexpr int kTextHeight = 25;
constexpr int kDenseTextHeight = 20;
constexpr int kTextValueX = kValueX + 10;  // Under the text of a field.
constexpr int kDenseValueX = 300;
constexpr int kHeadingHeight = 32;

constexpr int kChannelCellWidth = 50;
constexpr int kSingleCellWidth = 60;
constexpr uint8_t kLastChannel = 3;

bool IsOnForm(const SetupControlRecord& control, BoardForm form) {
  const SetupPageRecord* page = GetPageRecord(control.page);
  return page && IsBoardForm(*page, form);
}

// The names of boot options, devices and drivers, and what other drivers' forms say, can be of any length:
// rows that show them keep their height, and what does not fit gives way to an ellipsis.
bool ShowsOutsideText(const ControlRow& row) {
  const SetupPageRecord* page = GetPageRecord(row.control().page);
  return row.shown.source != row.shown.control || !page || FormsetGuidOf(*page) != SecureBootSetupGuid;
}

PageDef FitOutsideText(const ControlRow& row, const PageDef& item) {
  return ShowsOutsideText(row) ? item.With(Property::kTextFit, TextFit::kEllipsis) : item;
}

// The rows of a kind are styled alike: they share one copy of each of their styles. There are only a few.
void ShareStyle(PageNode& node) {
  static std::vector<PropertyList> styles;
  const auto same = std::ranges::find(styles, node.properties);
  node.properties = same != styles.end() ? *same : styles.emplace_back(node.properties);
}

// Gives the row the height of its tallest item, and centres the others.
void ArrangeRow(PageNode& row, int padding, int least_height) {
  int height = 0;
  for (const SharedNode& item : row.children()) height = std::max(height, item->view()->GetHeight());
  height = std::max(height, ScaleY(least_height)) + 2 * ScaleY(padding);
  if (row.view()->GetHeight() != height) row.view()->SetHeight(height);
  for (const SharedNode& item : row.children()) {
    const int y = (height - item->view()->GetHeight() + 1) / 2;
    if (item->view()->GetY() != y) item->view()->SetY(y);
  }
}

// A picker unfolds in its place, and the row grows with it.
void GrowRowWithPicker(PageNode& picker) {
  CView& view = *picker.view();
  view.AddListener(view, kHeightChanged, [row = NodeRef(picker.parent()->shared_from_this())] {
    if (row && row->view()) row->item.arrange(*row);
  });
}

PageDef Row(const std::vector<PageDef>& items, int padding = theme::kRowPadding,
            int least_height = theme::kControlHeight) {
  for (const PageDef& item : items) {
    // The row places its items itself.
    ShareStyle(item.With(Property::kExcludedFromLayout, true).node());
    const WidgetTypeId type = item.node().type;
    if (type == WidgetTypeId::kDatePicker || type == WidgetTypeId::kTimePicker)
      item.OnBuilt([node = &item.node()](CWidget&) { GrowRowWithPicker(*node); });
  }
  const PageDef row = PageDef(WidgetTypeId::kPackContainer, theme::Row().Remove(Property::kAutoHeight))
                          .With(Property::kX, kRowX)
                          .Sized(kRowWidth, least_height + 2 * padding)
                          .Children(items)
                          .Arrange([=](PageNode& row) { ArrangeRow(row, padding, least_height); });
  ShareStyle(row.node());
  return row;
}

PageDef Spanning(const PageDef& item, int left, int right) {
  return item.With(Property::kX, left).Width(right - left);
}

TextSource PromptOf(const SharedRow& row) {
  return [row] { return row->shown.PromptText(); };
}

PageDef Glyph(ImageId image, int x) {
  return Picture(image, theme::kIconSize, theme::kIconSize).With(Property::kX, x);
}

PageDef SubtitleRow(const SharedRow& row) {
  return Row({Spanning(FitOutsideText(*row, Label(PromptOf(row), theme::Heading())), kPromptX, kRowEnd)},
             theme::kRowPadding, row->shown.PromptText().empty() ? 0 : kHeadingHeight);
}

PageDef TextRow(const SharedRow& row) {
  if (row->shown.PromptText() == kSeparatorPrompt)
    return Row({Spanning(Separator().With(Property::kHeight, kSeparatorHeight), kPromptX, kRowEnd)},
               kTextRowPadding, 0);

  const bool dense = IsOnForm(row->control(), BoardForm::kModuleDetails);
  const int size = dense ? theme::kCaptionSize : theme::kBodySize;
  const int value_x = dense ? kDenseValueX : kTextValueX;
  const bool has_value = row->control().opcode.As<uefi::IfrText>().second_text != 0;
  const PageDef prompt = FitOutsideText(*row, Label(PromptOf(row), theme::Label(size, theme::kMutedText)));
  const PageDef value =
      FitOutsideText(*row, PageDef(WidgetTypeId::kLabel, theme::Label(size))).Shows(ValueType::kText, [row] {
        return GetItemValue(row->control());
      });
  const std::vector<PageDef> items =
      has_value
          ? std::vector{Spanning(prompt, kPromptX, value_x - theme::kGap), Spanning(value, value_x, kRowEnd)}
          : std::vector{Spanning(prompt, kPromptX, kRowEnd)};
  return dense ? Row(items, 0, kDenseTextHeight) : Row(items, kTextRowPadding, kTextHeight);
}

// For references, passwords and actions. A click anywhere in the row chooses it.
PageDef LinkRow(const SharedRow& row) {
  const SetupControlRecord& control = row->control();
  const bool leads_to_page = control.target_page != kNoPage && control.target_page != control.page;
  const ImageId glyph = control.kind == ControlKind::kPassword ? img::kPasswordGlyph
                        : leads_to_page                        ? img::kSubPageGlyph
                                                               : img::kActionGlyph;
  // Its text ends before the glyph.
  const PageDef link = FitOutsideText(
      *row,
      Button(
          PromptOf(row), [row] { OnControlActivated(SharedControl(row->shown.control)); }, theme::Link())
          .With(Property::kTextRightInset, theme::kIconSize + theme::kGap));
  if (control.kind != ControlKind::kPassword)
    return Row({Glyph(glyph, kRowEnd - theme::kIconSize), Spanning(link, kPromptX, kRowEnd)});
  // Whether a password is set can be seen without opening its dialog.
  const PageDef status = Label([row] -> std::u16string {
    return EngineText(HasPassword(row->control()) ? str::kPasswordInstalled : str::kPasswordNotInstalled);
  });
  return Row({Glyph(glyph, kRowEnd - theme::kIconSize), Spanning(link, kPromptX, kRowEnd),
              Spanning(status, kTextValueX, kRowEnd - theme::kIconSize - theme::kGap)});
}

PageDef ValueWidget(ControlKind kind) {
  // Made once, for all the rows of a kind to share.
  static const PropertyList kComboBox = theme::ComboBox().With(Property::kX, kValueX);
  static const PropertyList kSwitch = theme::Switch().With(Property::kX, kValueX);
  static const PropertyList kPicker = theme::Picker().With(Property::kX, kValueX);
  static const PropertyList kEditBox =
      theme::EditBox().With(Property::kX, kValueX).With(Property::kCommitOnChange, true);
  // Names and addresses have hyphens, so the step keys are only for numbers.
  static const PropertyList kTextBox = kEditBox.With(Property::kTypesStepKeys, true);
  switch (kind) {
    case ControlKind::kOneOf:
      return PageDef(WidgetTypeId::kComboBox, kComboBox);
    case ControlKind::kCheckbox:
      return PageDef(WidgetTypeId::kTwoOptionSwitch, kSwitch);
    case ControlKind::kDate:
      return PageDef(WidgetTypeId::kDatePicker, kPicker);
    case ControlKind::kTime:
      return PageDef(WidgetTypeId::kTimePicker, kPicker);
    case ControlKind::kString:
      return PageDef(WidgetTypeId::kEditBox, kTextBox);
    default:
      return PageDef(WidgetTypeId::kEditBox, kEditBox);
  }
}

// The widget gets its value again in any case: the edit may have been dropped, refused or changed by the
// driver.
void FinishEdit(const SharedRow& row, const OwnerEvent& event) {
  if (const SharedControl control = row->shown.control; event.value())
    OnControlEdited(*control, *event.value());
  if (row->value) row->value->RaiseUpdateLevel(UpdateLevel::kValue);
  RefreshCurrentPage();
}

PageDef ValueItem(const SharedRow& row) {
  return FitOutsideText(*row, ValueWidget(row->control().kind))
      .With(Property::kX, kValueX)
      .Keep(row->value)
      .Limits([row] { return BuildBoundData(row->control()); })
      .Shows(ControlValueType(row->control()), [row] { return GetItemValue(row->control()); })
      .On(OwnerEventCode::kActivate, [row](const OwnerEvent& event) { FinishEdit(row, event); })
      .On(OwnerEventCode::kEscape, [row](const OwnerEvent& event) { FinishEdit(row, event); })
      .On(OwnerEventCode::kPageNotice, [row](const OwnerEvent& event) {
        if (event.notice()) row->picker_open = *event.notice() == PageNotice::kHidden;
      });
}

// The last channel of a memory timing, or a higher number for an item with one reading, such as a voltage.
std::optional<uint8_t> MemoryItemKind(const SetupControlRecord& control) {
  if (control.kind != ControlKind::kOneOf && control.kind != ControlKind::kString) return std::nullopt;
  if (!IsOnForm(control, BoardForm::kTweaker) && !IsOnForm(control, BoardForm::kMemoryTimings))
    return std::nullopt;
  return FindMemInfoItem(control.prompt);
}

// What the hardware reports for the setting, left of its value.
std::vector<PageDef> MemoryCells(const SharedRow& row) {
  const std::optional<uint8_t> kind = MemoryItemKind(row->control());
  if (!kind) return {};
  const bool single = *kind > kLastChannel;
  const int width = single ? kSingleCellWidth : kChannelCellWidth;
  std::vector<PageDef> cells;
  for (int type = single ? *kind : 0; type <= *kind; ++type) {
    const TextSource text = [row, type] { return FormatMemInfoItem(row->control().prompt, type); };
    cells.push_back(Label(text, theme::Line(theme::kCaptionSize, theme::kMutedText))
                        .With(Property::kX, kValueX - theme::kGap - (*kind + 1 - type) * width)
                        .Sized(width, theme::kControlHeight)
                        .Keep(row->memory_cells.emplace_back()));
  }
  return cells;
}

PageDef SettingRow(const SharedRow& row) {
  std::vector<PageDef> items = MemoryCells(row);
  const int prompt_end =
      items.empty() ? kPromptX + kPromptWidth : *items[0].node().properties.Get(Property::kX);
  const PageDef prompt =
      FitOutsideText(*row, Label(PromptOf(row))).On(OwnerEventCode::kLabelClick, [row](const OwnerEvent&) {
        FocusPageNode(*row->node);
      });
  items.insert(items.begin(), Spanning(prompt, kPromptX, prompt_end));
  if (ControlValueType(row->control()) != ValueType::kNone) items.push_back(ValueItem(row));
  return Row(items);
}

PageDef RowOfKind(const SharedRow& row) {
  if (row->control().opcode.Is(IfrOp::kSubtitle)) return SubtitleRow(row);
  switch (row->control().kind) {
    case ControlKind::kSubtitle:
      return SubtitleRow(row);
    case ControlKind::kText:
    case ControlKind::kMemo:
      return TextRow(row);
    case ControlKind::kReference:
    case ControlKind::kPassword:
    case ControlKind::kAction:
      return LinkRow(row);
    default:
      return SettingRow(row);
  }
}

}  // namespace

PageDef BuildControlRow(const SharedRow& row) {
  const PageDef item = RowOfKind(row);
  ArmTimedRefresh(*row);
  return item.Keep(row->node)
      .State([row] { return ComputeConditionState(row->control()); })
      .On(OwnerEventCode::kNavigation, [row](const OwnerEvent& event) {
        if (row->picker_open) return;  // Its fields take the focus.
        if (const bool leaving = event.value(); leaving) return ShowHelpLine({});
        ShowHelpLine([row] { return row->shown.HelpText(); });
        RememberFocusedRow(*row);
      });
}

PageDef BuildBackRow(PageIndex page) {
  const PageDef link = Button([page] { return GetPagePathTitle(page); }, OnBackButton, theme::Link())
                           .With(Property::kTextColour, theme::kMutedText)
                           .With(Property::kTextX, theme::kIconSize + theme::kGap);
  return Row({Glyph(img::kBackGlyph, kPromptX), Spanning(link, kPromptX, kRowEnd)});
}

}  // namespace foyer
