// Finds the engine's pages, and names the board's forms that the front end treats specially.
#pragma once

#include "engine/data/setup_tables.h"
#include "platform/setup/setup_bytes.h"

namespace foyer {

// Ids within the board's own form set. The same number means nothing in another driver's.
enum class BoardForm : uefi::FormId {
  kMenuRoot = 10001,  // Its children are the menu tabs.
  kFavourites = 10003,
  kMain = 10004,
  kNeverShown = 10005,
  kTweaker = 10009,
  kAdvanced = 10010,
  kMonitor = 10013,
  kBoot = 10015,
  kTool = 10017,
  kExit = 10018,
  // Rows about the drive, the controller or the group chosen on the way there.
  kDrive = 10022,
  kHealth = 10023,
  kHealthControllers = 10024,
  kLegacyGroup = 10027,
  kDriverOptions = 10028,
  kProcessor = 10038,
  kModuleDetails = 10075,  // A dense table of texts.
  kPower = 10082,
  kMemoryTimings = 10393,
};

constexpr uefi::FormId FormNumber(BoardForm form) { return std::to_underlying(form); }

const Guid& FormsetGuidOf(const SetupPageRecord& page);
bool IsBoardForm(const SetupPageRecord& page, BoardForm form);

// Null when no driver shows that form.
SetupPageRecord* FindFormById(BoardForm form);
SetupPageRecord* FindFormByIdAndGuid(uefi::FormId form, const Guid& formset);

// Whether the page has a driver and is one that the user may see.
bool IsPageShown(const SetupPageRecord& page);
bool IsTopLevelPage(const SetupPageRecord& page);
// The page, its parent and so on up to a top-level page. Ends also when the parents form a loop.
std::vector<PageIndex> PageAncestry(PageIndex page);
std::vector<PageIndex> MenuTabPages();

std::u16string PageTitle(const SetupPageRecord& page);

// From the live cache. A missing byte reads as 0.
uint8_t LiveSetupByte(SetupByte byte);

}  // namespace foyer
