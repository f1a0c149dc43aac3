/*
 * Answers port, MSR, memory and CPU accesses from the shared Chipset record, so code written for
 * hardware runs in a test. Port and memory writes are stored for later reads, and a reset or halt
 * is noted before the firmware is stopped.
 */
#include "tests/sim/hardware.h"

#include "tests/sim/runtime_services.h"
#include "tests/sim/scheduler.h"

namespace foyer::hardware {
namespace {

using sim::Chipset;

constexpr uint8_t kEmptyBus = 0xFF;
constexpr uint16_t kResetPort = 0xCF9;
constexpr uint8_t kResetProcessor = 0x04;
constexpr uint64_t kTicksPerMicrosecond = 3000;

void WriteMemory(uint64_t address, uint32_t value, size_t size) {
  // Lowest byte first: 0x12345678 puts 0x78 at `address`. The hook runs once, after all bytes are
  // stored.
  for (size_t i = 0; i < size; ++i) Chipset.memory[address + i] = value >> (8 * i);
  if (Chipset.on_memory_write) Chipset.on_memory_write({address, value});
}

}  // namespace

uint8_t ReadPort8(uint16_t port) {
  // Reading takes simulated time, so a polling loop can reach its timeout.
  sim::Spend(sim::Duration(1));
  if (Chipset.ports.contains(port)) return Chipset.ports[port];
  return port == kResetPort ? 0 : kEmptyBus;
}

void WritePort8(uint16_t port, uint8_t value) {
  Chipset.ports[port] = value;
  Chipset.port_writes.push_back({port, value});
  // 0x06 has the reset bit and stops the firmware; 0x02 is only stored.
  if (port == kResetPort && (value & kResetProcessor)) {
    sim::ResetRequest = uefi::ResetType::kCold;
    sim::StopFirmware();
  }
}

uint64_t ReadMsr(uint32_t index) { return Chipset.msrs[index]; }
void WriteMsr(uint32_t index, uint64_t value) { Chipset.msrs[index] = value; }

uint8_t ReadMmio8(uint64_t address) {
  return Chipset.memory.contains(address) ? Chipset.memory[address] : kEmptyBus;
}

uint32_t ReadMmio32(uint64_t address) {
  uint32_t value = 0;
  // Starts at the highest byte. Bytes not yet written read as 0xFF, so a lone 0x12 at `address`
  // gives 0xFFFFFF12.
  for (size_t i = sizeof value; i-- > 0;) value = value << 8 | ReadMmio8(address + i);
  return value;
}

void WriteMmio8(uint64_t address, uint8_t value) { WriteMemory(address, value, sizeof value); }
void WriteMmio32(uint64_t address, uint32_t value) { WriteMemory(address, value, sizeof value); }

CpuidResult Cpuid(uint32_t leaf) { return Chipset.cpuid[leaf]; }

uint64_t ReadTimeStampCounter() {
  // Time is spent before it is read, so a loop that waits on the counter moves forward. At 5
  // microseconds the result is 15000.
  sim::Spend(sim::Duration(1));
  return sim::Now().count() * kTicksPerMicrosecond;
}

void WriteDebugConsole(std::span<const char> text) { Chipset.debug_console.append_range(text); }

void Halt() {
  Chipset.halted = true;
  sim::StopFirmware();
}

}  // namespace foyer::hardware
