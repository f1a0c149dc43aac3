/*
 * Finds a setting by its variable and byte offset in a constant table, and turns its stored bytes
 * into the name at that index in the setting's list.
 */
#include "frontend/features/panel_settings.h"

#include <algorithm>
#include <utility>

#include "engine/forms/hii_strings.h"
#include "frontend/features/performance_profile.h"
#include "platform/setup/setup_bytes.h"
#include "toolkit/views/typed_value.h"

namespace foyer {
namespace {

const PanelSetting kPanelSettings[] = {
    // The easy mode's VY System Tuning.
    {VariableIndex::kSetup, std::to_underlying(SetupByte::kPerformanceProfile), str::kSystemTuning,
     kPerformanceProfileNames},
};

}  // namespace

std::u16string PanelSetting::ValueText(ByteSpan value) const {
  const uint64_t number = *Value::OfNumberBytes(value).number();
  // With the four profile names, a stored 3 gives the last of them, while 4 is out of range and
  // reads as "4".
  if (number < values.size()) return EngineText(values[number]);
  return *ValueToText(number, ValueType::kUint64, ValueDisplayFormat::kUnsignedDecimal);
}

const PanelSetting* FindPanelSetting(VariableIndex variable, size_t offset) {
  const auto found = std::ranges::find_if(kPanelSettings, [&](const PanelSetting& setting) {
    return setting.variable == variable && setting.offset == offset;
  });
  return found == std::end(kPanelSettings) ? nullptr : found;
}

}  // namespace foyer
