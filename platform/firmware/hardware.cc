#include "platform/hardware.h"

namespace foyer::hardware {
namespace {

constexpr uint16_t kSerialData = 0x3F8;
constexpr uint16_t kSerialLineStatus = 0x3FD;
constexpr uint8_t kTransmitterEmpty = 0x20;
// This runs when the firmware's services may be gone, so the limit is a count rather than a timer.
constexpr int kSerialPollLimit = 100'000;

void WriteSerial(char character) {
  for (int i = 0; i < kSerialPollLimit && !(ReadPort8(kSerialLineStatus) & kTransmitterEmpty); ++i) {
  }
  WritePort8(kSerialData, character);
}

}  // namespace

uint8_t ReadPort8(uint16_t port) {
  uint8_t value;
  asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
  return value;
}

void WritePort8(uint16_t port, uint8_t value) { asm volatile("outb %0, %1" : : "a"(value), "Nd"(port)); }

uint64_t ReadMsr(uint32_t index) {
  uint32_t low, high;
  asm volatile("rdmsr" : "=a"(low), "=d"(high) : "c"(index));
  return uint64_t{high} << 32 | low;
}

void WriteMsr(uint32_t index, uint64_t value) {
  asm volatile("wrmsr" : : "a"(uint32_t(value)), "d"(uint32_t(value >> 32)), "c"(index) : "memory");
}

uint8_t ReadMmio8(uint64_t address) { return *reinterpret_cast<volatile uint8_t*>(address); }
uint32_t ReadMmio32(uint64_t address) { return *reinterpret_cast<volatile uint32_t*>(address); }
void WriteMmio8(uint64_t address, uint8_t value) { *reinterpret_cast<volatile uint8_t*>(address) = value; }
void WriteMmio32(uint64_t address, uint32_t value) { *reinterpret_cast<volatile uint32_t*>(address) = value; }

CpuidResult Cpuid(uint32_t leaf) {
  CpuidResult result;
  asm volatile("cpuid"
               : "=a"(result.eax), "=b"(result.ebx), "=c"(result.ecx), "=d"(result.edx)
               : "a"(leaf), "c"(0));
  return result;
}

uint64_t ReadTimeStampCounter() { return __builtin_ia32_rdtsc(); }

void WriteDebugConsole(std::span<const char> text) {
  for (const char character : text) {
    if (character == '\n') WriteSerial('\r');
    WriteSerial(character);
  }
}

void Halt() {
  for (;;) asm volatile("cli; hlt");
}

}  // namespace foyer::hardware
