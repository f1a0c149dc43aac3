// Takes an option out of the setup lists. Storage changes only when setup saves.
#include <algorithm>

#include "engine/boot/boot_list.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_manager.h"
#include "strings/boot.h"

namespace foyer {
namespace {

Status RemoveFromSetup(OptionTable& table, uint16_t number, VariableIndex order_index,
                       VariableIndex count_index) {
  if (!table.Find(number)) return Status::kNotFound;
  std::vector<uint16_t> order = ReadArray<uint16_t>(TRY(VarCacheGetCopy(order_index)));
  table.Remove(number);

  // A disabled option holds its place with the marker.
  auto place = std::ranges::find(order, number);
  if (place == order.end()) place = std::ranges::find(order, table.disabled_marker());
  if (place != order.end()) order.erase(place);
  order.resize(table.size(), table.disabled_marker());
  table.SinkHiddenOptions(order);
  TRY(LiveCache->Assign(order_index, ElementBytes(order)));
  return VarCacheWrite(count_index, 0, AsBytes<uint16_t>(table.size()));
}

void AnnounceSuccess(StringId message) {
  uint8_t button = kNoButton;
  IgnoreStatus(PostManager.ShowMessageBox(EngineText(str::kSuccessTitle).c_str(), EngineText(message).c_str(),
                                          MessageBoxType::kOk, &button));
}

}  // namespace

void DeleteBootOption(uint16_t number) {
  const BootOptionRecord* option = FindBootOption(number);
  if (option && option->legacy()) return;
  if (Succeeded(RemoveFromSetup(BootOptions(), number, VariableIndex::kBootOrder,
                                VariableIndex::kBootOptionCount)) &&
      Succeeded(VarCacheWrite(VariableIndex::kBootListCount, 0, AsBytes(CountBootListEntries())))) {
    AnnounceSuccess(str::kBootOptionDeleted);
  }
}

void DeleteDriverOption(uint16_t number) {
  if (Succeeded(RemoveFromSetup(DriverOptions(), number, VariableIndex::kDriverOrder,
                                VariableIndex::kDriverOptionCount))) {
    AnnounceSuccess(str::kDriverOptionDeleted);
  }
}

}  // namespace foyer
