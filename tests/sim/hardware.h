// What platform/hardware.h reaches on the host: registers that keep what was written, unless a model answers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/hardware.h"

namespace foyer::sim {

struct Hardware {
  struct Write {
    uint64_t address;
    uint64_t value;

    friend bool operator==(Write, Write) = default;
  };

  // A port or a byte of memory that was never written reads as all ones, as on an empty bus.
  std::map<uint16_t, uint8_t> ports;
  std::map<uint64_t, uint8_t> memory;
  std::map<uint32_t, uint64_t> msrs;
  std::map<uint32_t, hardware::CpuidResult> cpuid;

  std::vector<Write> port_writes;
  // Runs after each write to memory, for a device with index and data registers.
  std::function<void(Write)> on_memory_write;

  std::string debug_console;
  bool halted = false;
};

inline Hardware Chipset;

}  // namespace foyer::sim
