// The Status Code Runtime protocol.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

inline constexpr uint32_t kProgressCode = 1;
inline constexpr uint32_t kErrorCode = 2;
inline constexpr uint32_t kDebugCode = 3;
inline constexpr uint32_t kErrorMinor = 0x40000000;
inline constexpr uint32_t kErrorMajor = 0x80000000;
inline constexpr uint32_t kErrorUnrecovered = 0x90000000;

// Status code values are a class, a subclass and an operation.
inline constexpr uint32_t kSoftwareDxeDriver = 0x03050000;
inline constexpr uint32_t kIllegalSoftwareState = 0x0007;
inline constexpr uint32_t kOutOfResourcesOperation = 0x0005;

struct StatusCodeData {
  uint16_t header_size;
  uint16_t size;
  Guid type;
};

struct StatusCodeStringData {
  static constexpr Guid kGuid = "92D11080-496F-4D95-BE7E-037488382B0A"_guid;
  static constexpr uint32_t kAscii = 0;

  StatusCodeData header;
  uint32_t string_type;
  const char* text;
  uint64_t unused;
};
static_assert(offsetof(StatusCodeStringData, text) == 24);

struct StatusCodeProtocol {
  static constexpr Guid kGuid = "D2B2B828-0826-48A7-B3DF-983C006024F0"_guid;

  Status(EFIAPI* ReportStatusCode)(uint32_t type, uint32_t value, uint32_t instance, const Guid* caller,
                                   const StatusCodeData* data);
};

}  // namespace uefi
