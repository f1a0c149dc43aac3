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
inline constexpr VariableName kBootOptionSupportVariable = GlobalVariable(u"BootOptionSupport");

inline constexpr char16_t kRemovableMediaFile[] = u"\\EFI\\BOOT\\BOOTX64.EFI";

// "Boot0001", "Driver00A0"
std::u16string OptionVariableName(OptionKind kind, uint16_t number);

// The numbers in an order variable; none when it is missing.
std::vector<uint16_t> ReadOptionOrder(const VariableName& variable);

// The number in a name such as "Boot000A" or "Key0001": `prefix` as it stands and four upper-case hexadecimal
// digits. A name in another spelling is nobody's option: the operating system's tools pass it over too.
std::optional<uint16_t> NumberInOptionName(std::u16string_view name, std::u16string_view prefix);

// The global variables whose names are `prefix` and a number, as above.
struct NumberedVariable {
  std::u16string name;
  uint16_t number;
};
std::vector<NumberedVariable> FindNumberedVariables(std::u16string_view prefix);

// A load option as stored in Boot#### and Driver####. It exists only as parsed from a variable or as made
// whole from its parts, so every option the firmware holds is one it could store.
class LoadOption {
 public:
  static constexpr uint32_t kActive = 0x01;
  static constexpr uint32_t kHidden = 0x08;

  // The operating system can write these, so Parse trusts nothing.
  static Result<LoadOption> Parse(ByteSpan variable);
  // An option the firmware makes itself, with a single path.
  static LoadOption Make(uint32_t attributes, std::u16string description, DevicePath path,
                         Bytes optional_data = {});
  Bytes Serialize() const;

  // The same option with other attributes.
  LoadOption WithAttributes(uint32_t attributes) const;

  uint32_t attributes() const { return attributes_; }
  std::u16string_view description() const { return description_; }
  const DevicePath& path() const { return path_; }
  ByteSpan further_paths() const { return further_paths_; }  // The rest of the path list, unchecked.
  ByteSpan optional_data() const { return optional_data_; }

  bool active() const { return attributes_ & kActive; }
  bool hidden() const { return attributes_ & kHidden; }
  bool legacy() const { return IsLegacyPath(path_); }

  // Whether the path begins with a BBS node.
  static bool IsLegacyPath(const DevicePath& path);

 private:
  LoadOption() = default;

  uint32_t attributes_ = kActive;
  std::u16string description_;
  DevicePath path_;
  Bytes further_paths_;
  Bytes optional_data_;
};

// The start of a Key#### variable. The keys follow as uefi::InputKey.
struct [[gnu::packed]] KeyOptionHeader {
  uint8_t revision;
  uint8_t modifiers;  // From bit 0: shift, control, alt, logo, menu, system request.
  uint16_t reserved : 14;
  uint16_t key_count : 2;
  uint32_t option_crc;  // Of the whole Boot#### variable.
  uint16_t option;
};
static_assert(sizeof(KeyOptionHeader) == 10);

}  // namespace foyer
