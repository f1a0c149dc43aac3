// A load option as stored in Boot#### and Driver####.
#pragma once

#include <string>

#include "platform/support/device_path.h"
#include "platform/support/variables.h"

namespace foyer {

enum class OptionKind { kBoot, kDriver };

inline constexpr VariableName kBootOrderVariable = GlobalVariable(u"BootOrder");
inline constexpr VariableName kDriverOrderVariable = GlobalVariable(u"DriverOrder");
inline constexpr VariableName kBootNextVariable = GlobalVariable(u"BootNext");
inline constexpr VariableName kBootCurrentVariable = GlobalVariable(u"BootCurrent");

inline constexpr char16_t kRemovableMediaFile[] = u"\\EFI\\BOOT\\BOOTX64.EFI";

// "Boot0001", "Driver00A0"
std::u16string OptionVariableName(OptionKind kind, uint16_t number);

// The numbers in an order variable; none when it is missing.
std::vector<uint16_t> ReadOptionOrder(const VariableName& variable);

struct LoadOption {
  static constexpr uint32_t kActive = 0x01;
  static constexpr uint32_t kHidden = 0x08;

  // The operating system can write these, so Parse trusts nothing.
  static Result<LoadOption> Parse(ByteSpan variable);
  Bytes Serialize() const;

  bool active() const { return attributes & kActive; }
  bool hidden() const { return attributes & kHidden; }
  bool legacy() const { return IsLegacyPath(path); }

  // Whether the path begins with a BBS node.
  static bool IsLegacyPath(const DevicePath& path);

  uint32_t attributes = kActive;
  std::u16string description = {};
  DevicePath path = {};
  Bytes further_paths = {};  // The rest of the path list, unchecked.
  Bytes optional_data = {};
};

}  // namespace foyer
