// Installed by Foyer: the boot phase runs POST through it, and any driver shows messages and boxes with it.
#pragma once

#include "platform/protocols/key_code.h"
#include "platform/uefi/graphics_output.h"
#include "platform/uefi/hii.h"

namespace foyer {

// Where an image goes. The offsets count from the named edges; a centred direction ignores its offset.
enum class Placement : uint32_t {
  kTopLeft,
  kTopCentre,
  kTopRight,
  kCentreRight,
  kBottomRight,
  kBottomCentre,
  kBottomLeft,
  kCentreLeft,
  kCentre,  // A small image sits a little above the middle.
  kAbsolute,
};

// The low nibble chooses the buttons. A peer may add the text's alignment in the high nibble: 0 centre, 1
// left, 2 right.
enum class MessageBoxType : uint32_t { kNoButtons, kOk, kOkCancel, kYesNo, kCustomButtons, kProgress };

// Buttons are counted from the left. Esc gives the second, whatever the box.
inline constexpr uint8_t kFirstButton = 0;
inline constexpr uint8_t kSecondButton = 1;
inline constexpr uint8_t kNoButton = 255;

// Any other value is white on blue.
enum class BoxColour : uint32_t {
  kDefault = 0,
  kBlueOnGrey = 1,
  kSuccess = 3,
  kError = 4,
  kCritical = 5,
  kWhiteOnGrey = 6,
  kPlain = 7,
};
// Added to a BoxColour: the screen is cleared before the box is shown.
inline constexpr uint32_t kBoxClearsScreen = 0x1000;

struct HotKey {
  uefi::ScanCode scan_code = uefi::ScanCode::kNone;
  char16_t character = 0;
  uint32_t shift_state = 0;  // Both bits of a pair stand for either key.
};
static_assert(sizeof(HotKey) == 8);

enum class ProgressAction : uint8_t { kCreate = 1, kUpdate, kClose };

enum class PopupItemState : uint8_t {
  kNormal,
  kDisabled,       // Shown grey and skipped.
  kHotKey,         // Hidden; its key runs its callback and leaves the selection.
  kClosingHotKey,  // Hidden; its key ends the list with kAborted.
};

struct PopupListItem {
  static constexpr uefi::StringId kSeparator = 0;
  static constexpr uefi::StringId kHidden = 1;
  using Callback = void(EFIAPI*)(void* context, void* list, uint16_t* index);

  uefi::StringId token = kSeparator;
  uint16_t reserved = 0;
  HotKey key = {};
  Callback callback = nullptr;  // Choosing an item without one ends the list.
  void* context = nullptr;
  PopupItemState state = PopupItemState::kNormal;
};
static_assert(offsetof(PopupListItem, key) == 4 && offsetof(PopupListItem, callback) == 16);
static_assert(offsetof(PopupListItem, state) == 32 && sizeof(PopupListItem) == 40);

enum class EditFilter : uint8_t { kAny, kDigits, kLetters, kLettersAndDigits, kCallback };

struct EditField {
  uefi::StringId label;
  uint8_t max_length;
  EditFilter filter;
  uint8_t hidden;
  uint8_t reserved[3];
  char16_t* text;  // Room for max_length characters and a terminator; holds the preset text, then the entry.
};
static_assert(sizeof(EditField) == 16);

// Whether `character` may be added to the text of that field.
using EditFilterCallback = bool(EFIAPI*)(uint16_t field, char16_t character, const char16_t* text);

// The slots that an override or the graphical setup can take over.
using ShowMessageBoxFunction =
    uefi::Status EFIAPI(const char16_t* title, const char16_t* message, MessageBoxType type, uint8_t* button);
using InitProgressBarFunction =
    uefi::Status EFIAPI(size_t x, size_t y, size_t width, size_t height, size_t steps);
using AdvanceProgressBarFunction = uefi::Status EFIAPI();
using GetPostStateFunction = uint32_t EFIAPI(void*, void*, void*, void*);
using ShowInfoBoxFunction =
    uefi::Status EFIAPI(const char16_t* title, const char16_t* message, size_t seconds, uefi::Event* timer);
using ShowPopupListFunction =
    uefi::Status EFIAPI(uefi::HiiHandle package, uefi::StringId title, uefi::StringId help,
                        PopupListItem* items, uint16_t count, uint16_t* selected);
using ShowMessageBoxExFunction = uefi::Status
    EFIAPI(const char16_t* title, const char16_t* message, const char16_t* legend, BoxColour colour,
           MessageBoxType type, const uefi::StringId* buttons, uint16_t button_count, const HotKey* hot_keys,
           uint16_t hot_key_count, uint8_t* button, HotKey* hot_key);
using ShowProgressBoxFunction =
    uefi::Status EFIAPI(ProgressAction action, const char16_t* title, const char16_t* message,
                        const char16_t* legend, size_t percent, void** box, HotKey* key);
using ShowEditFieldsFunction =
    uefi::Status EFIAPI(uefi::HiiHandle package, uefi::StringId title, EditField* fields, uint16_t count,
                        EditFilterCallback filter);

struct PostManagerProtocol {
  static constexpr uefi::Guid kGuid = "8A91B1E1-56C7-4ADC-ABEB-1C2CA1729EFF"_guid;
  // The one mode of DisplayMessageEx: the cursor stays behind the text.
  static constexpr size_t kAtCursor = 1;

  // Waits for hot keys, runs setup when asked, and boots. Returns only under BootFlowCode::kFastBoot, or when
  // a booted image called it to open setup.
  uefi::Status(EFIAPI* RunBootFlow)();
  uefi::Status(EFIAPI* DisplayMessage)(const char16_t* text);
  uefi::Status(EFIAPI* DisplayMessageEx)(const char16_t* text, size_t mode);
  uefi::Status(EFIAPI* DrawStringImage)(const char16_t* text, size_t x, size_t y, Placement placement,
                                        uefi::BltPixel foreground, uefi::BltPixel background);
  ShowMessageBoxFunction* ShowMessageBox;
  uefi::Status(EFIAPI* SwitchToPostScreen)();
  uefi::Status(EFIAPI* SetCursor)(size_t column, size_t row);
  uefi::Status(EFIAPI* GetCursor)(size_t* column, size_t* row);
  InitProgressBarFunction* InitProgressBar;
  AdvanceProgressBarFunction* AdvanceProgressBar;
  GetPostStateFunction* GetPostState;
  ShowInfoBoxFunction* ShowInfoBox;
  uefi::Status(EFIAPI* SetAttribute)(uint8_t attribute);
  ShowPopupListFunction* ShowPopupList;  // A null package is Foyer's own.
  ShowMessageBoxExFunction* ShowMessageBoxEx;
  ShowProgressBoxFunction* ShowProgressBox;
  uefi::Status(EFIAPI* GetAttribute)(uint8_t* attribute);
  ShowEditFieldsFunction* ShowEditFields;
};
static_assert(sizeof(PostManagerProtocol) == 18 * sizeof(void*));

}  // namespace foyer
