#include "update/flash/update_offer.h"

#include "engine/forms/hii_strings.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/dialogs/message_box.h"
#include "platform/support/wide_format.h"
#include "strings/update.h"
#include "update/flash/flash_hand_off.h"
#include "update/flash/storage_page.h"

namespace foyer {

namespace {

void Tell(const TextSource& problem) { ShowMessageBox(str::kUpdateBoxTitle, problem); }

}  // namespace

void OfferUpdate(ByteSpan file, std::u16string_view first_line) {
  const UpdateCheck check = CheckUpdate(file);
  if (!check.image) return Tell(str::kNotUefiBios);
  if (!check.info) return Tell(str::kNotProperBios);

  const FlashUpdateInfo& info = **check.info;
  ShowImageInfo(info);
  const std::u16string details =
      WideFormat(u"%s%s%s\n  %s%a\n  %s%a%a\n  %s%a", first_line, first_line.empty() ? u"" : u"\n",
                 EngineText(str::kBiosInformation), EngineText(str::kModelCaption), +info.model,
                 EngineText(str::kVersionShortCaption), +info.major_version, +info.minor_version,
                 EngineText(str::kDateCaption), +info.date);
  if (ShowMessageBox(str::kReallyUpdate, details, MessageBoxType::kYesNo) != kFirstButton) return;

  ReturnToMainPage();
  // A download has no place on a drive.
  if (first_line.empty())
    ShowImageName(WideFormat(u"%a-ZEVO-%a%a.CAP", +info.model, +info.major_version, +info.minor_version));
  std::u16string problem;
  if (Succeeded(FlashImage(*check.image, problem))) ResetAfterFlash();
  ShowMessageBox(str::kBiosUpdateFailed, problem);
}

}  // namespace foyer
