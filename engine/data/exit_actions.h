// The actions that end or undo the edits made in setup.
#pragma once

#include "engine/data/variable_cache.h"

namespace foyer {

struct MessageBoxRecord;

// Leaving setup must reset the machine.
inline bool SetupResetFlag = false;
// Changes were saved since setup was entered.
inline bool SetupSavedFlag = false;

// Announced with SignalProtocolGuid. The first comes at the start of every save.
inline constexpr Guid SetupSaveResetGuid = "F7AE935C-E0CF-42C6-A634-E92D73AEB107"_guid;
inline constexpr Guid BootOrderChangedGuid = "1B6BC809-C986-4937-934F-1EA58622FE50"_guid;
inline constexpr Guid SetupSavedGuid = "D84BEFF0-159A-4B60-9AB9-AC5C474BD3B1"_guid;
inline constexpr Guid LoadDefaultsGuid = "855FBEB3-0535-4A69-9B6C-2A90E5739707"_guid;
inline constexpr Guid LoadPreviousValuesGuid = "AD138458-C1BF-4D2A-A806-6DFDA004024F"_guid;

// Writes every variable. False when a no-submit condition refused: its box has been shown, the edits are
// still there, and the caller must not leave setup.
[[nodiscard]] bool SaveChangesWithoutPrompt();

enum class Confirm : bool { kNo, kYes };

// Drops the edits, unsaved deletions of options included, and goes back to the language that setup started
// in.
void LoadPreviousValues(Confirm confirm = Confirm::kNo);

// Copies each control's default into the live cache. Passwords and the language stay. Callers go through
// RunLoadDefaultsRequestHook, whose default is DoLoadDefaults.
void LoadDefaults(const VarCache& defaults, const MessageBoxRecord* confirmation = nullptr);
void DoLoadDefaults(VarCache* defaults, const MessageBoxRecord* confirmation);

// Asks in a text-mode box. No question counts as yes.
bool Confirmed(const MessageBoxRecord* question);

// For the text-mode setup. Each asks first, and gives false when it was cancelled or refused. `page` is the
// one on show: its inconsistency checks must pass too.
struct SetupPageRecord;
bool SaveChanges(const MessageBoxRecord* confirmation, const SetupPageRecord* page = nullptr);
bool SaveAndReset(const SetupPageRecord* page = nullptr);
bool ExitWithoutSaving();

}  // namespace foyer
