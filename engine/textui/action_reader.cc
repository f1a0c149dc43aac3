#include "engine/textui/action_reader.h"

#include <algorithm>
#include <utility>

#include "engine/core/hook_table.h"
#include "engine/post/post_keys.h"
#include "engine/post/standard_keyboard.h"
#include "platform/support/byte_reader.h"
#include "platform/support/wait.h"

namespace foyer {
namespace {

constexpr std::chrono::milliseconds kTickPeriod{100};
constexpr std::chrono::milliseconds kKeyTimeout{50};

Status SleepUntilKey(KeyCodeProtocol& keyboard) {
  Event timer = TRY(Event::Create());
  TRY(timer.SetRelative(kKeyTimeout));
  uefi::Event events[] = {keyboard.wait_for_key, timer.get()};
  size_t signalled = 0;
  return Boot().WaitForEvent(std::size(events), events, &signalled);
}

}  // namespace

KeyKind ActionRecord::Meaning() const {
  if (key()) return RunMapKeyActionHook(*key());
  return pointer() ? RunMapMouseActionHook(pointer()) : KeyKind::kNone;
}

Result<std::unique_ptr<ActionReader>> ActionReader::Create() {
  std::unique_ptr<ActionReader> reader(new ActionReader);
  reader->timer_ = TRY(Event::OnSignal([self = reader.get()] { ++self->ticks_; }));
  TRY(reader->timer_.SetPeriodic(kTickPeriod));
  return reader;
}

Status ActionReader::Read() {
  if (action_.pending()) return Status::kSuccess;
  if (const uint32_t ticks = std::exchange(ticks_, 0)) {
    action_.payload = TimerTicks{ticks};
    return Status::kSuccess;
  }
  const Result<EngineKeyData> key = ReadKeyWithTimeout();
  if (!key || SettlingBoxDropsKey()) return Status::kUnsupported;
  action_.payload = *key;
  return Status::kSuccess;
}

ActionRecord& ActionReader::Next() {
  action_.Clear();
  if (std::exchange(box_opening_, false)) SettleNewBox();
  while (Failed(Read())) {
  }
  return action_;
}

Result<EngineKeyData> ReadKeyWithTimeout(TypeAhead type_ahead) {
  KeyCodeProtocol* keyboard = KeyboardForBoxes();
  if (!keyboard) return Status::kUnsupported;
  Result<EngineKeyData> key = Status::kNotReady;
  const auto read = [&] {
    key = type_ahead == TypeAhead::kDrop ? ReadKeyDroppingTypeAhead(*keyboard) : ReadWaitingKey(*keyboard);
    return bool(key);
  };
  // WaitForEvent is allowed only at the lowest level.
  if (CurrentTpl() > uefi::Tpl::kApplication) {
    IgnoreStatus(WaitUntil(kKeyTimeout, read));
  } else if (Succeeded(SleepUntilKey(*keyboard))) {
    read();
  }
  if (!key) return Status::kNotReady;
  return key;
}

bool IsSilentKey(const EngineKeyData& key) {
  // Some keyboard drivers put the position of the key on the keyboard here.
  constexpr size_t kKeyPositionOffset = 12;
  constexpr uint32_t kSilentPositions[] = {31, 85, 103};
  if (key.scan_code == uefi::ScanCode::kNone && key.character == 0) return true;
  return std::ranges::contains(kSilentPositions, *ReadAt<uint32_t>(AsBytes(key), kKeyPositionOffset));
}

}  // namespace foyer
