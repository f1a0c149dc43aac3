// The protocols that move settings between a form browser and the drivers that own them.
#pragma once

#include "platform/uefi/hii.h"

namespace uefi {

using QuestionId = uint16_t;
using FormId = uint16_t;

enum class BrowserAction : size_t {
  kChanging,
  kChanged,
  kRetrieve,
  kFormOpen,
  kFormClose,
  kSubmitted,
  kDefaultStandard = 0x1000,
  kDefaultManufacturing = 0x1001,
};

enum class BrowserActionRequest : size_t {
  kNone,
  kReset,
  kSubmit,
  kExit,
  kFormSubmitExit,
  kFormDiscardExit,
  kFormApply,
  kFormDiscard,
  kReconnect,
};

enum class IfrType : uint8_t {
  kUint8,
  kUint16,
  kUint32,
  kUint64,
  kBoolean,
  kTime,
  kDate,
  kString,
  kOther,
  kUndefined,
  kAction,
  kBuffer,
  kRef,
};

struct HiiConfigRoutingProtocol {
  static constexpr Guid kGuid = "587E72D7-CC50-4F79-8209-CA291FC1A10F"_guid;
  using Self = HiiConfigRoutingProtocol;

  Status(EFIAPI* ExtractConfig)(Self*, const char16_t* request, const char16_t** progress,
                                char16_t** results);
  void* ExportConfig;
  Status(EFIAPI* RouteConfig)(Self*, const char16_t* configuration, const char16_t** progress);
  Status(EFIAPI* BlockToConfig)(Self*, const char16_t* request, const uint8_t* block, size_t size,
                                char16_t** configuration, const char16_t** progress);
  Status(EFIAPI* ConfigToBlock)(Self*, const char16_t* configuration, uint8_t* block, size_t* size,
                                const char16_t** progress);
  void* GetAltConfig;
};

struct HiiConfigAccessProtocol {
  static constexpr Guid kGuid = "330D4706-F2A0-4E4F-A369-B66FA8D54385"_guid;
  using Self = HiiConfigAccessProtocol;

  Status(EFIAPI* ExtractConfig)(Self*, const char16_t* request, const char16_t** progress,
                                char16_t** results);
  Status(EFIAPI* RouteConfig)(Self*, const char16_t* configuration, const char16_t** progress);
  Status(EFIAPI* Callback)(Self*, BrowserAction, QuestionId, IfrType type, void* value,
                           BrowserActionRequest* request);
};

struct FormBrowser2Protocol {
  static constexpr Guid kGuid = "B9D4C360-BCFB-4F9B-9298-53C136982258"_guid;
  using Self = FormBrowser2Protocol;

  Status(EFIAPI* SendForm)(Self*, const HiiHandle* handles, size_t count, const Guid* formset, FormId form,
                           const void* screen_dimensions, BrowserActionRequest* request);
  Status(EFIAPI* BrowserCallback)(Self*, size_t* results_size, char16_t* results, bool retrieve,
                                  const Guid* varstore_guid, const char16_t* varstore_name);
};

}  // namespace uefi
