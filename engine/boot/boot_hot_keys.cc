#include "engine/boot/boot_hot_keys.h"

#include "engine/boot/boot_options.h"
#include "engine/post/key_map.h"

namespace foyer {
namespace {

struct BootHotKeyRecord {
  HotKey key;
  uint16_t option;
};

std::vector<BootHotKeyRecord> hot_keys;

uint32_t ShiftStateOf(const KeyOptionHeader& header) {
  constexpr uint32_t kModifiers[] = {uefi::kEitherShift, uefi::kEitherControl, uefi::kEitherAlt,
                                     uefi::kEitherLogo,  uefi::kMenuKey,       uefi::kSysRequest};
  uint32_t state = uefi::kShiftStateValid;
  for (size_t bit = 0; bit < std::size(kModifiers); ++bit) {
    if (header.modifiers >> bit & 1) state |= kModifiers[bit];
  }
  return state;
}

Status AddBootHotKey(const std::u16string& name) {
  const PoolBuffer variable = TRY(GetVariableAlloc(GlobalVariable(name.c_str())));
  ByteReader reader(variable);
  const auto header = TRY(reader.Read<KeyOptionHeader>());

  const PoolBuffer option =
      TRY(GetVariableAlloc(GlobalVariable(OptionVariableName(OptionKind::kBoot, header.option).c_str())));
  uint32_t crc = 0;
  TRY(Boot().CalculateCrc32(option.data(), option.size(), &crc));
  if (crc == 0 || crc != header.option_crc) return Status::kCrcError;

  HotKey key{.shift_state = ShiftStateOf(header)};
  for (size_t i = 0; i < header.key_count; ++i) {
    const auto stroke = TRY(reader.Read<uefi::InputKey>());
    key.scan_code = uefi::ScanCode(std::to_underlying(key.scan_code) | std::to_underlying(stroke.scan_code));
    key.character |= stroke.character;
  }
  hot_keys.push_back({key, header.option});
  return Status::kSuccess;
}

}  // namespace

void LoadBootHotKeys() {
  constexpr uint32_t kKeysSupported = 0x01;
  uint32_t attributes = uefi::kVariableBootService | uefi::kVariableRuntime;
  const uint32_t support = ReadVariable<uint32_t>(kBootOptionSupportVariable, &attributes).value_or(0);
  IgnoreStatus(WriteVariable(kBootOptionSupportVariable, attributes, AsBytes(support | kKeysSupported)));
  ReloadBootHotKeys();
}

void ReloadBootHotKeys() {
  ClearBootHotKeys();
  for (const NumberedVariable& variable : FindNumberedVariables(u"Key"))
    IgnoreStatus(AddBootHotKey(variable.name));
}

void ClearBootHotKeys() { hot_keys.clear(); }

std::optional<uint16_t> FindBootHotKey(const EngineKeyData& key) {
  for (const BootHotKeyRecord& record : hot_keys) {
    if (KeyMatches(key, record.key)) return record.option;
  }
  return std::nullopt;
}

}  // namespace foyer
