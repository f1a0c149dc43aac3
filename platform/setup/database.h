// The setup database as typed records: what the build writes and what the engine reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/setup/database_format.h"
#include "platform/setup/variables.h"
#include "platform/uefi/hii_config.h"

namespace foyer {

using uefi::HiiHandle;
using uefi::StringId;

// A position in the page list.
using PageIndex = uint16_t;
inline constexpr PageIndex kRootPage = 0;
inline constexpr PageIndex kNoPage = 0xFFFF;

struct DefaultStoreValue {
  uint16_t store_id;
  Bytes value;
};

// What is known of a control before it is bound to a driver's forms.
struct ControlDescription {
  ControlKind kind = ControlKind::kNone;
  ControlFlags flags;
  bool uses_engine_strings = false;
  StringId prompt = 0;
  StringId help = 0;
  PageIndex page = kRootPage;

  VariableIndex variable{};
  uefi::QuestionId question_id = 0;
  StringId device_path = 0;  // Of a device varstore in the question's scope.
  uint16_t value_size = 0;
  Bytes manufacturing_default;  // All defaults of a control have the same size.
  Bytes standard_default;
  std::vector<DefaultStoreValue> other_defaults;

  PageIndex target_page = kNoPage;  // Of a reference.
  uefi::QuestionId target_question = 0;

  // Offsets in the forms package of the control's opcode and of the condition scope around it.
  std::optional<size_t> opcode_offset;
  std::optional<size_t> condition_offset;
};

// What is known of a page before it is bound, apart from its controls.
struct PageDescription {
  uint16_t formset = 0;  // A position in the formset list.
  uefi::FormId form_id = 0;
  StringId title = 0;
  StringId frame_title = 0;  // For the text-mode title frame; 0 shows the banner.
  PageIndex index = kRootPage;
  PageIndex parent = kRootPage;
  PageFlags flags;
};

struct DatabasePage : PageDescription {
  std::vector<ControlDescription> controls;
};

struct SetupVariableRecord {
  std::u16string name;
  Guid guid{};
  uint32_t attributes = 0;
  uint32_t varstore_id = 0;
  VariableFlags flags;
  uint16_t varstore_info = 0;  // Of the last question read for it.
  uint16_t size = 0;
  HiiHandle hii_handle = nullptr;  // Of the first formset that uses it, once that is bound.
  // The name under which its driver's configuration strings know it, once the driver has refused `name`.
  mutable std::u16string config_name;

  VariableName id() const { return {name.c_str(), guid}; }
};

// Selected by the controls whose condition tests a variable with this GUID.
struct SpecialActionRecord {
  Guid guid{};           // For a boot-file action also the file to boot.
  std::u16string paths;  // Separated by "|".
  SpecialActionFlags flags;
  uint32_t kind = 0;
};

struct SetupDataBlob {
  // Checks every offset, count, size and index. A bad database, or one without variables, is
  // kVolumeCorrupted.
  static Result<SetupDataBlob> Parse(ByteSpan blob);

  Guid engine_formset{};
  SetupBannerRecord banner{};
  std::vector<DatabasePage> pages;
  std::vector<SetupVariableRecord> variables;
  std::vector<FormsetRecord> formsets;
  std::vector<uint32_t> package_lengths;  // Entry k - 1 belongs to formset k.
  std::vector<SpecialActionRecord> special_actions;
};

}  // namespace foyer
