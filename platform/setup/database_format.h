// The stored form of the setup database: a freeform section of the driver's own firmware file.
//
// An "offset list" is a 32-bit count followed by that many 32-bit offsets.
#pragma once

#include "platform/uefi/hii.h"

namespace foyer {

inline constexpr uefi::Guid SetupDataSectionGuid = "FE612B72-203C-47B1-8560-A66D946EB371"_guid;

enum class ControlKind : uint16_t {
  kNone = 0,
  kReference = 1,
  kMemo = 2,
  kText = 3,
  kDate = 4,
  kTime = 5,
  kOneOf = 6,
  kSubtitle = 8,
  kInconsistentIf = 9,
  kCheckbox = 10,
  kNumeric = 11,
  kPassword = 13,
  kMenu = 14,
  kOrderedList = 15,
  kString = 19,
  kNoSubmitIf = 22,
  kAction = 27,
  kResetButton = 28,
  kRule = 29,
  kFormTypeCheckbox = 31,
};

struct PageFlags {
  uint32_t not_top_level : 1 = 0;
  uint32_t reserved1 : 3 = 0;
  uint32_t modal : 1 = 0;
  uint32_t driver_page : 1 = 0;  // Has no parent in the database and gets one at run time.
  uint32_t form_map : 1 = 0;
  uint32_t reserved2 : 25 = 0;
};
static_assert(sizeof(PageFlags) == 4);

struct ControlFlags {
  uint32_t active : 1 = 0;
  uint32_t access : 2 = 0;
  uint32_t reset_required : 1 = 0;
  uint32_t read_only : 1 = 0;
  uint32_t interactive : 1 = 0;
  uint32_t has_value_expression : 1 = 0;
  uint32_t reserved1 : 1 = 0;
  uint32_t refresh_interval : 8 = 0;
  uint32_t has_refresh_id : 1 = 0;
  uint32_t has_map_read_or_write : 1 = 0;
  uint32_t reserved2 : 14 = 0;
};
static_assert(sizeof(ControlFlags) == 4);

struct VariableFlags {
  uint32_t reserved1 : 1 = 0;
  uint32_t never_written : 1 = 0;
  uint32_t cache_only : 1 = 0;
  uint32_t reserved2 : 9 = 0;
  uint32_t efi_varstore : 1 = 0;
  uint32_t name_value : 1 = 0;
  uint32_t reserved3 : 18 = 0;
};
static_assert(sizeof(VariableFlags) == 4);

struct SpecialActionFlags {
  uint32_t by_kind : 1 = 0;
  uint32_t boot_firmware_file : 1 = 0;
  uint32_t boot_path : 1 = 0;
  uint32_t notify_before_expanding : 1 = 0;
  uint32_t reserved1 : 28 = 0;
};
static_assert(sizeof(SpecialActionFlags) == 4);

struct SetupBannerRecord {
  uint8_t reserved[8];
  uefi::StringId line1;
  uefi::StringId line2;
};

struct FormsetRecord {
  uefi::Guid guid;
  uint16_t formset_class;
  uint16_t subclass;

  friend constexpr bool operator==(const FormsetRecord&, const FormsetRecord&) = default;
};
static_assert(sizeof(FormsetRecord) == 20);

namespace database_format {

inline constexpr size_t kNameLength = 40;
inline constexpr size_t kControlAlignment = 8;
inline constexpr uint64_t kEngineStringsHandle = UINT64_MAX;

// Follows the section's GUID. The offsets count from its first byte.
struct Header {
  uint8_t reserved1[20];
  uefi::Guid engine_formset;
  uint32_t reserved2;
  uint32_t banner;
  uint32_t pages;            // An offset list; its offsets count from the header.
  uint32_t controls;         // Reached through the pages.
  uint32_t variables;        // This and the two lists below are offset lists that count from themselves.
  uint32_t package_lengths;  // One entry for each formset but the first, up to `special_actions`.
  uint32_t special_actions;
  uint32_t formsets;
};
static_assert(offsetof(Header, banner) == 40 && sizeof(Header) == 68);

// Followed by an offset list of its controls, counted from the control area.
struct Page {
  uint8_t hii_handle[8];
  uint16_t formset;
  uint16_t form_id;
  uefi::StringId frame_title;
  uefi::StringId title;
  uint16_t index;
  uint16_t parent;
  PageFlags flags;
  uint32_t reserved;
};
static_assert(sizeof(Page) == 28);

// Followed by the manufacturing default, the standard default, and for each further default its 16-bit store
// id and its value. Every value has `default_size` bytes.
struct Control {
  uint64_t hii_handle;  // 0 or kEngineStringsHandle.
  uint32_t variable;
  uint16_t question_id;
  uefi::StringId device_path;
  uint8_t default_store_count;
  uint8_t reserved1;
  uint16_t target_question;
  ControlKind kind;
  uint16_t page;
  uint16_t target_page;
  uint16_t reserved2;
  ControlFlags flags;
  uefi::StringId help;
  uint16_t reserved3[3];
  uint64_t opcode;    // From the start of the forms package; 0 for none.
  int64_t condition;  // From the opcode when there is one, else from the package; 0 for none.
  uint16_t value_size;
  uint16_t default_size;
  uefi::StringId prompt;
  uint16_t reserved4;
};
static_assert(offsetof(Control, flags) == 28 && offsetof(Control, opcode) == 40 && sizeof(Control) == 64);

struct Variable {
  uefi::Guid guid;
  char16_t name[kNameLength];
  uint32_t attributes;
  uint32_t varstore_id;
  VariableFlags flags;
  uint16_t varstore_info;
  uint16_t reserved1;
  uint64_t hii_handle;
  uint16_t size;
  uint8_t reserved2[6];
};
static_assert(offsetof(Variable, size) == 120 && sizeof(Variable) == 128);

// The length of a formset's forms package when the database was built.
struct PackageLength {
  uefi::Uint24 length;
  uint8_t reserved[5];
};
static_assert(sizeof(PackageLength) == 8);

struct SpecialAction {
  uefi::Guid guid;
  char16_t data[kNameLength];
  SpecialActionFlags flags;
  uint32_t kind;
};
static_assert(sizeof(SpecialAction) == 104);

}  // namespace database_format
}  // namespace foyer
