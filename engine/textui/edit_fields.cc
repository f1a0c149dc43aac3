// The POST manager's box of text fields.
#include <span>

#include "engine/post/text_output.h"
#include "engine/textui/default_boxes.h"
#include "engine/textui/popup_control.h"
#include "engine/textui/text_entry.h"
#include "engine/textui/text_layout.h"
#include "platform/support/text.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

constexpr int kFieldPadding = 12;
constexpr int kTitlePadding = 8;
constexpr int kLabelGap = 2;
constexpr int kBrackets = 2;

// The text of a buffer that need not hold a terminator within `max_length`.
std::u16string_view PresetText(const EditField& field) {
  return {field.text, std::find(field.text, field.text + field.max_length, u'\0')};
}

class EditFieldsBox : public PopupControl {
 public:
  EditFieldsBox(HiiHandle package, std::u16string_view title, std::span<const EditField> fields,
                EditFilterCallback filter)
      : PopupControl(title, Layout::kSectioned), fields_(fields), filter_(filter) {
    entries_.reserve(fields.size());
    for (const EditField& field : fields) {
      labels_.push_back(HiiText(package, field.label));
      entries_.emplace_back(field.max_length, field.hidden != 0).SetText(PresetText(field));
    }
  }

  // kUnsupported when the screen is too small for the box.
  Status Arrange() {
    int label = 0;
    for (const std::u16string& text : labels_) label = std::max(label, TextCells(text));
    const int entry = std::ranges::max(fields_, {}, &EditField::max_length).max_length;
    int width = label + entry + kFieldPadding;
    field_offset_ = label + kFieldPadding / 2;
    if (TextCells(title_) > width) {
      width = TextCells(title_) + kTitlePadding;
      field_offset_ = label + (width - entry - label - kBrackets) / 2;
    }
    const int height = fields_.size() + 2;
    SetDimensions(width, height);
    return area_.width == width && area_.height == height ? Status::kSuccess : Status::kUnsupported;
  }

  Status Run() {
    const std::unique_ptr<ActionReader> reader = TRY(ActionReader::Create());
    reader->OpenBox();
    RestoreScreenOnClose();
    while (!result_) {
      IgnoreStatus(Draw());
      FlushTextScreen();
      ShowTextCursor(FieldColumn() + 1 + TextCells(ShownText(current_)), FieldRow(current_),
                     attribute::kWhite);
      while (Failed(HandleAction(reader->Next()))) {
      }
    }
    TRY(*result_);
    for (size_t index = 0; index < fields_.size(); ++index)
      *std::ranges::copy(entries_[index].text(), fields_[index].text).out = 0;
    return Status::kSuccess;
  }

  Status Draw() override {
    IgnoreStatus(PopupControl::Draw());
    for (size_t index = 0; index < fields_.size(); ++index) DrawField(index);
    return Status::kSuccess;
  }

  Status HandleAction(ActionRecord& action) override {
    if (!action.key()) return Status::kUnsupported;
    const size_t count = fields_.size();
    switch (const KeyKind meaning = action.Meaning()) {
      case KeyKind::kEnter:
        if (current_ == count - 1) result_ = Status::kSuccess;
        [[fallthrough]];
      case KeyKind::kDown:
      case KeyKind::kTab:
        current_ = (current_ + 1) % count;
        break;
      case KeyKind::kUp:
        current_ = (current_ + count - 1) % count;
        break;
      case KeyKind::kHome:
        current_ = 0;
        break;
      case KeyKind::kEnd:
        current_ = count - 1;
        break;
      case KeyKind::kEscape:
        result_ = Status::kAborted;
        break;
      case KeyKind::kLeft:
      case KeyKind::kRight:
        break;
      default:
        if (action.key()->character < u' ' || PassesFilter(action.key()->character))
          entries_[current_].Edit(*action.key(), meaning);
    }
    return Status::kSuccess;
  }

 private:
  int FieldColumn() const { return area_.column + field_offset_; }
  int FieldRow(size_t index) const { return area_.row + 1 + index; }

  std::u16string ShownText(size_t index) const {
    return std::u16string(CutToWidth(entries_[index].ShownText(), fields_[index].max_length));
  }

  void DrawField(size_t index) const {
    const TextAttribute field_colours = index == current_ ? attribute::kWhite : colours();
    const int row = FieldRow(index);
    DrawStringAt(FieldColumn() - kLabelGap - TextCells(labels_[index]), row, labels_[index], field_colours);
    DrawStringAt(FieldColumn(), row, u"[" + std::u16string(fields_[index].max_length, u' ') + u"]",
                 field_colours);
    DrawStringAt(FieldColumn() + 1, row, ShownText(index), field_colours);
  }

  bool PassesFilter(char16_t character) const {
    const bool letter = ToUpperAscii(character) != ToLowerAscii(character);
    switch (fields_[current_].filter) {
      case EditFilter::kDigits:
        return IsDigit(character);
      case EditFilter::kLetters:
        return letter;
      case EditFilter::kLettersAndDigits:
        return letter || IsDigit(character);
      case EditFilter::kCallback:
        return !filter_ || filter_(current_, character, entries_[current_].text().c_str());
      default:
        return true;
    }
  }

  const std::span<const EditField> fields_;
  const EditFilterCallback filter_;
  std::vector<std::u16string> labels_;
  std::vector<TextEntry> entries_;
  int field_offset_ = 0;
  size_t current_ = 0;
  std::optional<Status> result_;
};

// Gives the level that was in force. Unlike RaiseTpl, it can also go down.
uefi::Tpl ExchangeTpl(uefi::Tpl level) {
  const uefi::Tpl previous = Boot().RaiseTpl(uefi::Tpl::kHighLevel);
  Boot().RestoreTpl(level);
  return previous;
}

Status RunEditFields(HiiHandle package, std::u16string_view title, std::span<const EditField> fields,
                     EditFilterCallback filter) {
  EditFieldsBox box(package, title, fields, filter);
  TRY(box.Arrange());
  return box.Run();
}

}  // namespace

Status EFIAPI TextEditFields(HiiHandle package, StringId title, EditField* fields, uint16_t count,
                             EditFilterCallback filter) {
  if (!package) return Status::kUnsupported;
  const auto unusable = [](const EditField& field) { return !field.text || field.max_length == 0; };
  if (!fields || count == 0 || std::any_of(fields, fields + count, unusable))
    return Status::kInvalidParameter;
  const std::optional<std::u16string> title_text = GetHiiString(package, title);
  if (!title_text) return Status::kUnsupported;

  uefi::SimpleTextOutputProtocol* console = System().con_out;
  const bool cursor_visible = console && console->mode->cursor_visible;
  const uefi::Tpl caller_level = ExchangeTpl(uefi::Tpl::kApplication);
  const Status status = RunEditFields(package, *title_text, {fields, count}, filter);
  ExchangeTpl(caller_level);
  if (console) IgnoreStatus(console->EnableCursor(console, cursor_visible));
  return status;
}

}  // namespace foyer
