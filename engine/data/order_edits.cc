#include "engine/data/order_edits.h"

#include <algorithm>

#include "engine/boot/legacy_groups.h"
#include "platform/support/byte_writer.h"

namespace foyer {
namespace {

std::vector<uint16_t> EditCachedOrder(OptionTable& table, size_t offset, uint16_t chosen) {
  std::vector<uint16_t> order = CachedOrder(table);
  table.SinkHiddenOptions(order);
  const size_t hidden_count = std::ranges::count_if(order, [&](uint16_t number) {
    const BootOptionRecord* option = table.Find(number);
    return option && option->hidden();
  });
  EditOrder(order, offset / sizeof(uint16_t), chosen, table.disabled_marker(), hidden_count);
  return order;
}

Result<Bytes> UpdateBbsOrderList(size_t offset, uint16_t chosen) {
  const BootOptionRecord* option = CurrentLegacyGroup();
  if (!option) return Status::kNotFound;
  Bytes image(std::from_range, LiveCache->Value(VariableIndex::kLegacyDevOrder));
  LegacyGroup group = TRY(LegacyGroup::At(image, option->group_offset));
  const size_t first_place = option->group_offset + sizeof(LegacyGroup::Header);
  if (offset < first_place || offset >= option->group_offset + group.stored_size())
    return Status::kInvalidParameter;
  EditOrder(group.devices, (offset - first_place) / sizeof(uint16_t), chosen,
            BootOptions().disabled_marker());
  std::ranges::copy(group.Serialize(), image.begin() + option->group_offset);
  return image;
}

void MarkInactiveOptions(OptionTable& table, MutableByteSpan order) {
  for (size_t offset = 0; const Result<uint16_t> number = ReadAt<uint16_t>(order, offset);
       offset += sizeof(uint16_t)) {
    const BootOptionRecord* option = table.Find(*number);
    if (option && !option->active() && !option->hidden())
      IgnoreStatus(WriteAt(order, offset, table.disabled_marker()));
  }
}

void MarkDisabledDevices(MutableByteSpan image) {
  for (size_t offset = 0; Result<LegacyGroup> group = LegacyGroup::At(image, offset);
       offset += group->stored_size()) {
    std::ranges::replace_if(
        group->devices, [](uint16_t index) { return index & LegacyGroup::kDisabledDevice; },
        BootOptions().disabled_marker());
    std::ranges::copy(group->Serialize(), image.begin() + offset);
  }
}

}  // namespace

VariableIndex OrderVariableOf(const OptionTable& table) {
  return table.kind() == OptionKind::kBoot ? VariableIndex::kBootOrder : VariableIndex::kDriverOrder;
}

std::vector<uint16_t> CachedOrder(const OptionTable& table) {
  std::vector<uint16_t> order =
      ReadArray<uint16_t>(LiveCache ? LiveCache->Value(OrderVariableOf(table)) : ByteSpan());
  order.resize(table.size(), table.disabled_marker());
  return order;
}

Result<Bytes> EditOrderVariable(VariableIndex index, size_t offset, ByteSpan choice) {
  if (choice.size() != sizeof(uint16_t)) return Status::kInvalidParameter;
  const uint16_t chosen = TRY(ReadAt<uint16_t>(choice));
  if (index == VariableIndex::kLegacyDevOrder) return UpdateBbsOrderList(offset, chosen);
  const std::vector<uint16_t> order =
      EditCachedOrder(index == VariableIndex::kBootOrder ? BootOptions() : DriverOptions(), offset, chosen);
  return Bytes(std::from_range, ElementBytes(order));
}

void MarkDisabledPlaces(VarCache& cache) {
  MarkInactiveOptions(BootOptions(), cache[VariableIndex::kBootOrder]);
  MarkInactiveOptions(DriverOptions(), cache[VariableIndex::kDriverOrder]);
  MarkDisabledDevices(cache[VariableIndex::kLegacyDevOrder]);
}

void EditOrder(std::span<uint16_t> order, size_t place, uint16_t chosen, uint16_t disabled_marker,
               size_t hidden_count) {
  order = order.first(order.size() - hidden_count);
  if (place >= order.size() || order[place] == chosen) return;
  const auto old_place = std::ranges::find(order, chosen);

  if (chosen == disabled_marker) {
    std::shift_left(order.begin() + place, order.end(), 1);
    order.back() = disabled_marker;
  } else if (order[place] != disabled_marker) {
    if (old_place != order.end()) *old_place = order[place];
    order[place] = chosen;
  } else if (old_place == order.end()) {
    *std::ranges::find(order, disabled_marker) = chosen;
  } else {
    // Disabled places stay at the end, so the option becomes the last enabled one.
    const auto first_disabled = std::find(old_place, order.end(), disabled_marker);
    if (first_disabled != order.end()) std::rotate(old_place, old_place + 1, first_disabled);
  }
}

}  // namespace foyer
