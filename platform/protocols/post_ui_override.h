// Optional: a driver that installs this takes over the POST boxes and the password prompt.
#pragma once

#include "platform/protocols/post_manager.h"
#include "platform/uefi/system_table.h"

namespace foyer {

// What ShareState's first pointer is.
enum class SharedState : uint32_t {
  kHiiHandle = 0,
  kLanguages = 3,  // An array of SharedLanguage; the second pointer is its count, a size_t.
  kGraphicsOutput = 4,
  kPostState = 5,
  kQuietBootMode = 6,
  kFlags = 7,
  kBootOptionCount = 8,
  kDriverOptionCount = 9,
  kBgrtTable = 12,
  kBgrtTableKey = 13,
};

struct SharedLanguage {
  const char* code;
  const char16_t* wide_code;
  const char16_t* name;
  uefi::StringId name_id;
};

struct SharedFlags {
  uint8_t reserved[3];
  uint8_t owns_post_state;  // The override sets it to 1.
};

enum class PasswordKind : uint32_t { kBoot, kSetup };

struct PostUiOverrideProtocol {
  static constexpr uefi::Guid kGuid = "113FD31A-BE8B-418B-B034-7EAFE5C60C99"_guid;

  ShowMessageBoxFunction* ShowMessageBox;
  InitProgressBarFunction* InitProgressBar;
  AdvanceProgressBarFunction* AdvanceProgressBar;
  GetPostStateFunction* GetPostState;
  ShowInfoBoxFunction* ShowInfoBox;
  ShowPopupListFunction* ShowPopupList;
  ShowMessageBoxExFunction* ShowMessageBoxEx;
  ShowProgressBoxFunction* ShowProgressBox;
  ShowEditFieldsFunction* ShowEditFields;
  uefi::Status(EFIAPI* PasswordRead)(char16_t* buffer, size_t max_length, size_t column, size_t row);
  void(EFIAPI* PasswordPromptBox)(uefi::StringId title, size_t width, size_t* column, size_t* row);
  void(EFIAPI* PasswordErrorBox)(size_t width, uefi::StringId message, size_t column, size_t row, bool wait);
  void(EFIAPI* Initialize)(uefi::Handle image, uefi::SystemTable* system_table);
  void* reserved;
  void(EFIAPI* ShareState)(SharedState what, uint32_t version, void* first, void* second);
  // Runs a whole prompt. Gives the access level: 1 user, 2 administrator, anything else refused.
  uint32_t(EFIAPI* PromptPassword)(PasswordKind kind, size_t* tries, size_t reserved);
};
static_assert(sizeof(PostUiOverrideProtocol) == 16 * sizeof(void*));

}  // namespace foyer
