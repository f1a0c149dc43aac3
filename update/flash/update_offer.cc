#include "update/flash/update_offer.h"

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
  const Result<ByteSpan> image = LoadImageFlashDriver(file);
  if (!image) return Tell(str::kNotUefiBios);
  const Result<const FlashUpdateInfo*> verified = VerifyImageWithFlashDriver(*image);
  if (!verified) return Tell(u"Selected file is not a proper BIOS!");

  const FlashUpdateInfo& info = **verified;
  ShowImageInfo(info);
  const std::u16string details = WideFormat(u"%s%sBIOS information:\n  Model: %a\n  Ver. %a%a\n  Date: %a",
                                            first_line, first_line.empty() ? u"" : u"\n", +info.model,
                                            +info.major_version, +info.minor_version, +info.date);
  if (ShowMessageBox(str::kReallyUpdate, details, MessageBoxType::kYesNo) != kFirstButton) return;

  ReturnToMainPage();
  // A download has no place on a drive.
  if (first_line.empty())
    ShowImageName(WideFormat(u"%a-ZEVO-%a%a.CAP", +info.model, +info.major_version, +info.minor_version));
  std::u16string problem;
  if (Succeeded(FlashImage(*image, problem))) ResetAfterFlash();
  ShowMessageBox(u"BIOS update failed!", problem);
}

}  // namespace foyer
