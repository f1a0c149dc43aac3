#include "engine/textui/password_prompt.h"

#include "engine/core/hook_table.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/passwords.h"
#include "engine/post/post_keys.h"
#include "engine/post/post_override.h"
#include "engine/post/text_output.h"
#include "engine/textui/action_reader.h"
#include "engine/textui/text_drawing.h"
#include "engine/textui/text_layout.h"
#include "platform/protocols/console_control.h"
#include "platform/protocols/password_stages.h"
#include "platform/support/protocol.h"
#include "platform/support/report.h"
#include "platform/support/text.h"
#include "platform/support/wipe.h"
#include "strings/text_boxes.h"

namespace foyer {
namespace {

constexpr uint32_t kPasswordRequestedCode = 0x03051006;
constexpr uint32_t kInvalidPasswordCode = 0x03051001;

constexpr TextAttribute kBoxColours = attribute::kWhite | attribute::kOnBlue;
constexpr TextAttribute kEntryColours = attribute::kBlue | attribute::kOnLightGrey;
constexpr int kEntryPadding = 4;
constexpr int kTitlePadding = 6;
constexpr int kRowsBelowTitle = 4;

void WaitForEnter() {
  uefi::InputKey key{};
  while (uefi::SimpleTextInputProtocol* input = System().con_in) {
    WaitForConsoleKey();
    if (Succeeded(input->ReadKeyStroke(input, &key)) && key.character == u'\r') return;
  }
}

void PrepareConsole() {
  if (auto* control = LocateProtocol<ConsoleControlProtocol>())
    IgnoreStatus(control->SetMode(control, ScreenMode::kText));
  const std::optional<TextSize> size = ConsoleTextSize();
  if (!size) {
    AdoptConsoleTextSize();
  } else if (size->columns != TextColumns || size->rows != TextRows) {
    IgnoreStatus(SelectTextMode());
  }
  ClearGraphicsScreen();
  FlushTextScreen();
}

void DrawMaskedEntry(EntryPosition at, size_t length, size_t max_length) {
  FillTextRectangle({int(at.column), int(at.row), int(max_length), 1}, kEntryColours);
  DrawRepeated(at.column, at.row, length, u'*');
  FlushTextRows(at.row, at.row);
  ShowTextCursor(at.column + std::min(length, max_length - 1), at.row, kEntryColours);
}

// Besides the encoded form, a field may hold the upper-cased text itself, if another driver stored it so.
AccessLevel LevelOfEntry(std::span<const char16_t, kPasswordLength> entry) {
  std::optional<SetupPasswordData> stored = ReadPasswordVariable();
  if (!stored) return AccessLevel::kNone;
  Bytes encoded = EncodePasswordCopy({entry.begin(), std::ranges::find(entry, u'\0')}, sizeof(PasswordField));
  const auto matches = [&](const PasswordField& field) {
    return field != PasswordField{} && (std::ranges::equal(AsBytes(field), encoded) ||
                                        std::ranges::equal(field, entry, {}, {}, ToUpperAscii));
  };

  AccessLevel level = AccessLevel::kNone;
  if (matches(stored->administrator)) {
    level = AccessLevel::kAdministrator;
  } else if (matches(stored->user)) {
    // With no administrator, nobody is above the user.
    level = stored->administrator == PasswordField{} ? AccessLevel::kAdministrator : AccessLevel::kUser;
  }
  Wipe(encoded);
  Wipe(AsWritableBytes(*stored));
  return level;
}

// The first entry starts with what was typed ahead for the box.
AccessLevel AskForPassword(size_t& tries, EntryPosition at, std::span<const EngineKeyData> typed_ahead) {
  std::array<char16_t, kPasswordLength + 1> entry{};
  const ScopedWipe wipe(entry);
  while (tries != 0) {
    const Status status = PasswordRead(entry, at, std::exchange(typed_ahead, {}));
    if (status == Status::kAborted) continue;
    if (Failed(status)) break;
    const AccessLevel level = LevelOfEntry(std::span(entry).first<kPasswordLength>());
    if (level != AccessLevel::kNone) return level;
    PasswordErrorBox(kPasswordLength, str::kInvalidPassword, at, tries != 1);
    --tries;
  }
  return AccessLevel::kNone;
}

}  // namespace

void SetSystemAccess(AccessLevel level) {
  SystemAccessLevel = level;
  if (level == AccessLevel::kNone) return;
  const uint8_t is_user = level == AccessLevel::kUser;
  IgnoreStatus(ReplaceVariable(kSystemAccessVariable, uefi::kVariableBootService, AsBytes(is_user)));
}

AccessLevel PasswordPromptLoop(size_t& tries) {
  SignalProtocolGuid(PasswordPromptStartGuid);
  IgnoreStatus(ReportStatus(uefi::kProgressCode, kPasswordRequestedCode));
  // Keys typed ahead of the box are taken whole or dropped whole. After the key that asked for setup nothing
  // but this box reads a key, so what was typed since is kept and taken, however soon it came. A box that no
  // key asked for drops a text that is being typed when it comes up up to the first pause of the keys.
  const bool typing_seen = KeyIsWaiting();
  RunPollPostKeysHook();  // A hot key pressed before the prompt still counts.
  ResetConsoleInput();
  std::optional<std::vector<EngineKeyData>> typed_for_setup = TakeKeysTypedForSetup();
  const bool asked_for_by_key = typed_for_setup.has_value();
  std::vector<EngineKeyData> typed_ahead = std::move(typed_for_setup).value_or(std::vector<EngineKeyData>{});
  const ScopedWipe wipe(typed_ahead);

  const SavedTextScreen saved = SaveTextScreen();
  const size_t width = std::max<size_t>(TextCells(EngineText(str::kInvalidPassword)), kPasswordLength);
  const EntryPosition at = PasswordPromptBox(str::kEnterPassword, width);
  if (!asked_for_by_key) SettleNewBox(typing_seen);
  const AccessLevel level = AskForPassword(tries, at, typed_ahead);
  if (level == AccessLevel::kNone) {
    SignalProtocolGuid(PasswordFailedGuid);
    IgnoreStatus(ReportStatus(uefi::kErrorCode | uefi::kErrorMajor, kInvalidPasswordCode));
    PasswordErrorBox(kPasswordLength, str::kInvalidPassword, at, false);
  } else {
    ClearTextScreen();
    FlushTextScreen();
    SetSystemAccess(level);
    SignalProtocolGuid(level == AccessLevel::kAdministrator ? AdminPasswordAcceptedGuid
                                                            : UserPasswordAcceptedGuid);
  }
  SignalProtocolGuid(PasswordCheckGuid);
  LiveTextScreen = *saved;
  return level;
}

EntryPosition PasswordPromptBox(StringId title, size_t width) {
  if (PostUiOverrideProtocol* override = LocatePostUiOverride()) {
    EntryPosition at;
    override->PasswordPromptBox(title, width, &at.column, &at.row);
    return at;
  }
  PrepareConsole();

  const std::u16string text = EngineText(title);
  const int widest = std::max(ScreenColumns() - 2, 1);
  const int wanted = std::max<int>(width + kEntryPadding, TextCells(text) + kTitlePadding);
  const int title_rows = (wanted + widest - 1) / widest;
  const int box_width = std::min(wanted, widest);
  const TextRect box{.column = (widest - box_width) / 2,
                     .row = (ScreenRows() - kRowsBelowTitle - 1) / 2,
                     .width = box_width,
                     .height = title_rows + kRowsBelowTitle};
  DrawWindow(box, kBoxColours, {.shadowed = false});
  DrawTextLines({box.column + 2, box.row, box.width - 3, title_rows}, text);
  FlushTextRows(box.row, box.last_row());
  return {.column = size_t(box.column + 2), .row = size_t(box.row + title_rows + 1)};
}

Status PasswordRead(std::span<char16_t> buffer, EntryPosition at,
                    std::span<const EngineKeyData> typed_ahead) {
  if (buffer.size() < 2) return Status::kInvalidParameter;
  const size_t max_length = buffer.size() - 1;
  Wipe(buffer);
  if (PostUiOverrideProtocol* override = LocatePostUiOverride())
    return override->PasswordRead(buffer.data(), max_length, at.column, at.row);

  for (size_t length = 0;;) {
    DrawMaskedEntry(at, length, max_length);
    Result<EngineKeyData> pressed = Status::kNotReady;
    if (!typed_ahead.empty()) {
      pressed = typed_ahead.front();
      typed_ahead = typed_ahead.subspan(1);
    } else {
      while (pressed.status() == Status::kNotReady) pressed = ReadKeyWithTimeout(TypeAhead::kKeep);
      if (pressed && SettlingBoxDropsKey()) continue;
    }
    const EngineKeyData key = TRY(pressed);

    if (key.character == u'\r' || (key.character == 0 && key.scan_code == uefi::ScanCode::kEscape)) {
      ResetConsoleInput();
      if (key.character == u'\r') return Status::kSuccess;
      Wipe(buffer);
      return Status::kAborted;
    }
    if (key.character == u'\b' && length > 0) buffer[--length] = 0;
    if (key.character >= u' ' && key.character <= u'~' && length < max_length)
      buffer[length++] = key.character;
    if (key.character == 0 && key.scan_code == uefi::ScanCode::kNone) RunInvalidKeyHook();
  }
}

void PasswordErrorBox(size_t width, StringId message, EntryPosition at, bool wait) {
  if (PostUiOverrideProtocol* override = LocatePostUiOverride()) {
    override->PasswordErrorBox(width, message, at.column, at.row, wait);
    return;
  }
  const std::u16string text = EngineText(message);
  const TextRect line{int(at.column), int(at.row), std::max<int>(width, TextCells(text)), 1};
  FillTextRectangle(line, kBoxColours);
  DrawStringAt(line.column, line.row, text);
  FlushTextRows(line.row, line.row);
  if (!wait) return;
  WaitForEnter();
  FillTextRectangle(line, kBoxColours);
  FlushTextRows(line.row, line.row);
}

}  // namespace foyer
