// The variables through which the engine tells a board's forms about boot options, drives and drivers.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

// Counts of 16 bits, for boot services only.
inline constexpr Guid BootManagerVariableGuid = "B4909CF3-7B93-4751-9BD8-5BA8220B9BB2"_guid;
inline constexpr Guid BootNowCountVariableGuid = "052E6EB0-F240-42C5-8309-45874545C6B4"_guid;
inline constexpr Guid DriverManagerVariableGuid = "C0B4FB05-15E5-4588-9FE9-B3D39C067715"_guid;
inline constexpr VariableName kBootManagerVariable{u"BootManager", BootManagerVariableGuid};
inline constexpr VariableName kBootNowCountVariable{u"BootNowCount", BootNowCountVariableGuid};
inline constexpr VariableName kDriverManagerVariable{u"DriverManager", DriverManagerVariableGuid};

inline constexpr Guid BbsPopupVariableGuid = "B540A530-6978-4DA7-91CB-7207D764D262"_guid;
// 32 bits, for boot services only: kBootMenuChoiceMade once a choice was made in the boot menu.
inline constexpr VariableName kBbsPopupCalledVariable{u"BbsPopupCalled", BbsPopupVariableGuid};
inline constexpr uint32_t kBootMenuChoiceMade = 0x55AA55AA;

inline constexpr Guid LegacyDevOrderVariableGuid = "A56074DB-65FE-45F7-BD21-2D2BDD8E9652"_guid;
inline constexpr VariableName kLegacyDevOrderVariable{u"LegacyDevOrder", LegacyDevOrderVariableGuid};
inline constexpr VariableName kLegacyDevVariable{u"LegacyDev", LegacyDevOrderVariableGuid};
inline constexpr VariableName kLegacyGroupVariable{u"LegacyGroup", LegacyDevOrderVariableGuid};
// The device paths of the legacy devices that the user disabled, one after the other.
inline constexpr VariableName kDisabledDevsVariable{u"DisabledDevs", BootManagerVariableGuid};

inline constexpr Guid IdeSecDevVariableGuid = "3DD0DE67-02D7-4129-914A-9F377CC34B0D"_guid;
inline constexpr VariableName kIdeSecDevVariable{u"IDESecDev", IdeSecDevVariableGuid};

// "IDESecDev": the number of drives, and the state of the selected one.
struct DriveSecurityData {
  static constexpr size_t kPasswordLength = 32;

  uint16_t drive_count;
  uint16_t supported;
  uint16_t enabled;
  uint16_t locked;
  uint16_t frozen;
  uint16_t user_password_set;    // Bit 17 of the drive's second status word.
  uint16_t master_password_set;  // Bit 16.
  uint16_t show_master;
  char16_t user_password[kPasswordLength];
  char16_t master_password[kPasswordLength];
};
static_assert(offsetof(DriveSecurityData, user_password) == 16 && sizeof(DriveSecurityData) == 144);

// 64 bits: the number of controllers of the selected driver.
inline constexpr Guid DrvHealthCtrlCntVariableGuid = "58279C2D-FB19-466E-B42E-CD437016DC25"_guid;
inline constexpr VariableName kDrvHealthCtrlCntVariable{u"DrvHealthCtrlCnt", DrvHealthCtrlCntVariableGuid};

}  // namespace foyer
