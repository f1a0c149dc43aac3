// The driver's only way to the hardware besides the system table. Each build implements it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace foyer::hardware {

uint8_t ReadPort8(uint16_t port);
void WritePort8(uint16_t port, uint8_t value);

uint64_t ReadMsr(uint32_t index);
void WriteMsr(uint32_t index, uint64_t value);

uint8_t ReadMmio8(uint64_t address);
uint32_t ReadMmio32(uint64_t address);
void WriteMmio8(uint64_t address, uint8_t value);
void WriteMmio32(uint64_t address, uint32_t value);

struct CpuidResult {
  uint32_t eax, ebx, ecx, edx;
};
CpuidResult Cpuid(uint32_t leaf);
inline constexpr uint32_t kExtendedSignatureLeaf = 0x80000001;

uint64_t ReadTimeStampCounter();

// Writes to the console that a developer watches: the first serial port.
void WriteDebugConsole(std::span<const char> text);

// Stops the machine until it is reset.
[[noreturn]] void Halt();

}  // namespace foyer::hardware
