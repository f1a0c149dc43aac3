// The records of a PE32+ image.
#pragma once

#include <cstddef>
#include <cstdint>

namespace foyer::tools::pe {

enum class Subsystem : uint16_t { kApplication = 10, kBootServiceDriver = 11 };

inline constexpr uint32_t kSectionAlignment = 4096;
inline constexpr uint32_t kFileAlignment = 512;

struct DataDirectory {
  uint32_t address = 0;
  uint32_t size = 0;
};
inline constexpr size_t kResourceDirectory = 2;
inline constexpr size_t kRelocationDirectory = 5;

struct OptionalHeader {
  uint16_t magic = 0x20B;
  uint8_t unused1[14] = {};
  uint32_t entry_point = 0;
  uint32_t base_of_code = 0;
  uint64_t image_base = 0;
  uint32_t section_alignment = kSectionAlignment;
  uint32_t file_alignment = kFileAlignment;
  uint8_t unused2[16] = {};
  uint32_t image_size = 0;
  uint32_t headers_size = kSectionAlignment;
  uint32_t checksum = 0;
  Subsystem subsystem{};
  uint16_t dll_characteristics = 0x100;  // Runs with no-execute data.
  uint8_t unused3[36] = {};
  uint32_t directory_count = 16;
  DataDirectory directories[16];
};
static_assert(sizeof(OptionalHeader) == 240);

struct Headers {
  char dos_magic[2] = {'M', 'Z'};
  uint8_t dos_unused[58] = {};
  uint32_t pe_offset = 64;
  char pe_magic[4] = {'P', 'E'};
  uint16_t machine = 0x8664;
  uint16_t section_count = 0;
  uint8_t unused[12] = {};
  uint16_t optional_header_size = sizeof(OptionalHeader);
  uint16_t characteristics = 0x22;  // Executable, may be loaded above 2 GiB.
  OptionalHeader optional;
};
static_assert(offsetof(Headers, pe_magic) == 64 && offsetof(Headers, optional) == 88);

inline constexpr uint32_t kContainsCode = 0x20;
inline constexpr uint32_t kContainsData = 0x40;
inline constexpr uint32_t kDiscardable = 0x02000000;
inline constexpr uint32_t kExecutable = 0x20000000;
inline constexpr uint32_t kReadable = 0x40000000;
inline constexpr uint32_t kWritable = 0x80000000;

struct SectionHeader {
  char name[8];
  uint32_t virtual_size;
  uint32_t address;
  uint32_t file_size;
  uint32_t file_offset;
  uint8_t unused[12];
  uint32_t characteristics;
};
static_assert(sizeof(SectionHeader) == 40);

// Followed by 16-bit entries: a type and an offset in the page.
struct RelocationBlock {
  static constexpr uint16_t kPadding = 0;
  static constexpr uint16_t kDir64 = 0xA000;

  uint32_t page;
  uint32_t size;
};

// A resource directory with its only entry.
struct ResourceFolder {
  static constexpr uint32_t kIndirect = 0x80000000;  // In `key`: a name. In `target`: a folder.

  uint8_t unused[12];
  uint16_t named_count;
  uint16_t numbered_count;
  uint32_t key;
  uint32_t target;
};

struct ResourceData {
  uint32_t address;
  uint32_t size;
  uint8_t unused[8];
};

}  // namespace foyer::tools::pe
