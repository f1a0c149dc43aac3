// The Boot#### and Driver#### options, as loaded when the boot flow starts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/support/load_option.h"

namespace foyer {

struct BbsDeviceName {
  uint16_t bbs_index;
  std::u16string name;
};

struct BootOptionRecord : LoadOption {
  uint16_t number = 0;

  // A legacy option stands for a group of devices: where that lies in "LegacyDevOrder", and its members.
  size_t group_offset = 0;
  std::vector<BbsDeviceName> devices = {};

  // What the menus show. It starts as the stored description and may gain the disk's size, port and model.
  std::u16string name = std::u16string(description());
};

// Moves the entries that `sinks` picks behind the others, which keep their order.
void SinkBySwapping(std::span<uint16_t> order, auto sinks) {
  for (auto place = order.begin(); place != order.end(); ++place) {
    const auto staying = std::find_if_not(place, order.end(), sinks);
    if (staying == order.end()) return;
    std::iter_swap(place, staying);
  }
}

// Pointers to records last until the next enumeration or deletion.
class OptionTable {
 public:
  explicit OptionTable(OptionKind kind) : kind_(kind) {}

  OptionKind kind() const { return kind_; }
  std::span<BootOptionRecord> options() { return options_; }
  size_t size() const { return options_.size(); }
  BootOptionRecord* Find(uint16_t number);

  // The largest number that no option has. It stands in the cached orders for a disabled place.
  uint16_t disabled_marker() const { return disabled_marker_; }

  // The stored order variable; empty when there is none.
  std::vector<uint16_t> StoredOrder() const;
  // Moves the numbers of hidden options behind the others.
  void SinkHiddenOptions(std::span<uint16_t> order);

  void Clear();
  // Ignores a second option of the same number.
  void Add(BootOptionRecord option);

  // A removed option is remembered: a save deletes its variable, a discard brings it back.
  void Remove(uint16_t number);
  void CommitRemovals();
  void UndoRemovals();

 private:
  struct Removal {
    size_t position;
    BootOptionRecord option;
  };

  OptionKind kind_;
  std::vector<BootOptionRecord> options_;
  std::vector<Removal> removals_;
  uint16_t disabled_marker_ = UINT16_MAX;
};

OptionTable& BootOptions();
OptionTable& DriverOptions();

inline BootOptionRecord* FindBootOption(uint16_t number) { return BootOptions().Find(number); }
inline BootOptionRecord* FindDriverOption(uint16_t number) { return DriverOptions().Find(number); }

// Reloads both tables and the hot keys, skipping damaged variables, and rewrites both orders in normal form.
void EnumerateBootOptions();

std::u16string GetBootOptionDisplayName(const BootOptionRecord& option);

// Take an option out of its table and its cached order, and say so in a box. Legacy options stay.
void DeleteBootOption(uint16_t number);
void DeleteDriverOption(uint16_t number);

}  // namespace foyer
