// UEFI status codes.
#pragma once

#include <cstdint>

namespace uefi {

inline constexpr uint64_t kErrorBit = uint64_t{1} << 63;

enum class [[nodiscard]] Status : uint64_t {
  kSuccess = 0,
  kWarnUnknownGlyph,
  kWarnDeleteFailure,
  kWarnWriteFailure,
  kWarnBufferTooSmall,

  kLoadError = kErrorBit | 1,
  kInvalidParameter,
  kUnsupported,
  kBadBufferSize,
  kBufferTooSmall,
  kNotReady,
  kDeviceError,
  kWriteProtected,
  kOutOfResources,
  kVolumeCorrupted,
  kVolumeFull,
  kNoMedia,
  kMediaChanged,
  kNotFound,
  kAccessDenied,
  kNoResponse,
  kNoMapping,
  kTimeout,
  kNotStarted,
  kAlreadyStarted,
  kAborted,
  kIcmpError,
  kTftpError,
  kProtocolError,
  kIncompatibleVersion,
  kSecurityViolation,
  kCrcError,
  kEndOfMedia,
  kEndOfFile = kErrorBit | 31,
  kInvalidLanguage,
  kCompromisedData,

  kNetworkUnreachable = kErrorBit | 100,
  kHostUnreachable,
  kProtocolUnreachable,
  kPortUnreachable,
  kConnectionFin,
  kConnectionReset,
  kConnectionRefused,
};

// Warnings are not failures.
constexpr bool Failed(Status status) { return (static_cast<uint64_t>(status) & kErrorBit) != 0; }
constexpr bool Succeeded(Status status) { return !Failed(status); }

}  // namespace uefi
