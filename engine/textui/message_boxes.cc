// The POST manager's boxes that show a message.
#include <list>
#include <span>
#include <utility>

#include "engine/textui/default_boxes.h"
#include "engine/textui/message_box_control.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

using Content = MessageBoxControl::Content;

constexpr size_t kMostCustomButtons = 4;

Content ContentOf(const char16_t* title, const char16_t* message, const char16_t* legend,
                  MessageBoxType type) {
  return {.title = std::u16string(TextAt(title)),
          .message = std::u16string(TextAt(message)),
          .legend = std::u16string(TextAt(legend)),
          .type = type};
}

HotKey HotKeyOf(const EngineKeyData& key) { return {key.scan_code, key.character, key.shift_state}; }

// Runs the box until a button is chosen, or `ends_box` takes a key, which gives kNoButton.
Result<uint8_t> RunMessageBoxModal(MessageBoxControl& box,
                                   const std::function<bool(const EngineKeyData&)>& ends_box = nullptr) {
  std::unique_ptr<ActionReader> own_reader;
  if (!ApplicationActionReader) own_reader = TRY(ActionReader::Create());
  ActionReader& reader = own_reader ? *own_reader : *ApplicationActionReader;
  reader.OpenBox();

  uint8_t button = kNoButton;
  box.SetCallback([&](const CallbackRecord& record) { button = std::get<ButtonChosen>(record).button; });
  while (button == kNoButton) {
    IgnoreStatus(box.Draw());
    ActionRecord& action = reader.Next();
    IgnoreStatus(box.HandleAction(action));
    if (ends_box && action.key() && ends_box(*action.key())) return kNoButton;
  }
  return button;
}

// A box that stays on the screen after its call. A later one takes its place, and goes with either timer.
class TimedBox {
 public:
  Status Show(Content content, size_t seconds, uefi::Event* timer_handle) {
    const ScopedTpl no_timers(uefi::Tpl::kCallback);
    Close();
    box_ = std::make_unique<MessageBoxControl>(std::move(content));
    IgnoreStatus(box_->Draw());
    if (seconds == 0) return Status::kSuccess;

    const auto slot = timers_.emplace(timers_.end());
    const Status status = Arm(slot, seconds);
    if (Failed(status)) {
      timers_.erase(slot);
    } else if (timer_handle) {
      *timer_handle = slot->get();
    }
    return status;
  }

 private:
  Status Arm(std::list<Event>::iterator slot, size_t seconds) {
    *slot = TRY(Event::OnSignal([this, slot] {
      Close();
      timers_.erase(slot);
    }));
    return slot->SetRelative(std::chrono::seconds(std::min<size_t>(seconds, UINT32_MAX)));
  }

  void Close() {
    if (const auto box = std::move(box_)) box->Erase();
  }

  std::unique_ptr<MessageBoxControl> box_;
  std::list<Event> timers_;
};

// A peer's text, by way of the engine string that is kept for it.
std::u16string StoredAs(StringId id, const char16_t* text) {
  HiiSetStringAllLanguages(kEnginePackage, id, TextAt(text));
  return std::u16string(TextAt(text));
}

}  // namespace

uint8_t ShowMessageBoxRecord(const MessageBoxRecord& record, MessageBoxType type) {
  MessageBoxControl box({.title = record.title == 0 ? u"" : HiiText(record.hii_handle, record.title),
                         .message = HiiText(record.hii_handle, record.message),
                         .type = type});
  return RunMessageBoxModal(box).value_or(kNoButton);
}

Status EFIAPI TextMessageBox(const char16_t* title, const char16_t* message, MessageBoxType type,
                             uint8_t* button) {
  MessageBoxControl box(ContentOf(title, message, nullptr, type));
  const Result<uint8_t> chosen = RunMessageBoxModal(box);
  // The slot puts the picture of the POST screen back. Its text must follow, or the box returns with a
  // scroll.
  if (PostState == PostPhase::kTextScreen) box.Erase();
  if (button) *button = chosen.value_or(kNoButton);
  return chosen.status();
}

Status EFIAPI TextMessageBoxEx(const char16_t* title, const char16_t* message, const char16_t* legend,
                               BoxColour colour, MessageBoxType type, const StringId* buttons,
                               uint16_t button_count, const HotKey* hot_keys, uint16_t hot_key_count,
                               uint8_t* button, HotKey* hot_key) {
  if (!System().con_in) return Status::kNotReady;
  const MessageBoxType kind = MessageBoxControl::ButtonKindOf(type);
  const bool custom = kind == MessageBoxType::kCustomButtons;
  if (!title || !message || (!buttons && (custom || button_count != 0)) || (!hot_keys && hot_key_count != 0))
    return Status::kInvalidParameter;
  if (custom && button_count > kMostCustomButtons) return Status::kUnsupported;

  Content content = ContentOf(title, message, legend, type);
  content.colour = BoxColour(std::to_underlying(colour) & ~kBoxClearsScreen);
  for (const StringId id : std::span(buttons, button_count)) content.custom_buttons.push_back(EngineText(id));
  MessageBoxControl box(std::move(content));
  if (std::to_underlying(colour) & kBoxClearsScreen) ClearTextScreen();

  const Result<uint8_t> chosen = RunMessageBoxModal(box, [&](const EngineKeyData& key) {
    const bool hot = std::any_of(hot_keys, hot_keys + hot_key_count,
                                 [&](const HotKey& candidate) { return KeyMatches(key, candidate); });
    if (hot && hot_key) *hot_key = HotKeyOf(key);
    return hot || kind == MessageBoxType::kNoButtons;
  });
  if (button && (!chosen || *chosen != kNoButton)) *button = chosen.value_or(kNoButton);
  return chosen.status();
}

Status EFIAPI TextProgressBox(ProgressAction action, const char16_t* title, const char16_t* message,
                              const char16_t* legend, size_t percent, void** handle, HotKey* key) {
  MessageBoxControl* box = nullptr;
  switch (action) {
    case ProgressAction::kCreate:
      if (!handle) return Status::kInvalidParameter;
      *handle = box = new MessageBoxControl({.title = StoredAs(str::kProgressBoxTitle, title),
                                             .message = StoredAs(str::kProgressBoxMessage, message),
                                             .legend = std::u16string(TextAt(legend)),
                                             .type = MessageBoxType::kProgress});
      return box->Draw();
    case ProgressAction::kUpdate:
      if (!handle || !*handle) return Status::kUnsupported;
      box = static_cast<MessageBoxControl*>(*handle);
      box->SetPercentage(percent);
      if (message) box->SetMessage(StoredAs(str::kProgressBoxMessage, message));
      IgnoreStatus(box->Draw());
      if (const Result<EngineKeyData> pressed = ReadKeyWithTimeout(); pressed && key)
        *key = HotKeyOf(*pressed);
      break;
    case ProgressAction::kClose:
      if (handle) delete static_cast<MessageBoxControl*>(std::exchange(*handle, nullptr));
      break;
  }
  return Status::kSuccess;
}

Status EFIAPI TextInfoBox(const char16_t* title, const char16_t* message, size_t seconds,
                          uefi::Event* timer) {
  static TimedBox info_box;
  return info_box.Show(ContentOf(title, message, nullptr, MessageBoxType::kNoButtons), seconds, timer);
}

Status ShowBootFlowBox(StringId message, size_t seconds) {
  static TimedBox boot_flow_box;
  return boot_flow_box.Show({.message = EngineText(message)}, seconds, nullptr);
}

}  // namespace foyer
