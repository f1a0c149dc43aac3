/*
 * Takes an update file from raw bytes to flashed firmware. CheckUpdate strips the capsule header,
 * verifies the signature, starts the driver inside the image and lets it judge that image.
 * FlashImage then works with whichever flash driver is installed and checks no signature itself,
 * so it must be given an image that CheckUpdate has accepted. ResetAfterFlash ends the session.
 */
#include "update/flash/flash_hand_off.h"

#include "engine/core/engine_state.h"
#include "frontend/dialogs/message_box.h"
#include "platform/firmware_files.h"
#include "platform/hardware.h"
#include "platform/protocols/console_control.h"
#include "platform/settings.h"
#include "platform/support/byte_reader.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/support/volume_search.h"
#include "platform/support/wide_format.h"
#include "platform/update_file.h"
#include "strings/update.h"
#include "trusted_keys.h"
#include "update/flash/storage_page.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;

// The progress callback has no argument to find these by.
const uint32_t* steps_left = nullptr;
uint32_t step_count = 0;

// A file that does not start with a fitting header is passed on whole, as a bare signed image. A
// header from SignUpdate has an image_offset of 32, so the first 32 bytes are dropped.
Result<ByteSpan> SkipCapsuleHeader(ByteSpan file) {
  const Result<CapsuleHeader> header = ReadAt<CapsuleHeader>(file);
  if (!header || header->guid != UpdateCapsuleGuid || header->file_size != file.size()) return file;
  if (header->image_offset >= file.size()) return Status::kInvalidParameter;
  return file.subspan(header->image_offset);
}

// The size test comes first so that the subtraction cannot wrap and the trailer can be read
// without a further check. The signed range is the image plus the mark, while the caller gets the
// image alone.
Result<ByteSpan> CheckSignature(ByteSpan signed_image) {
  if (signed_image.size() < sizeof(UpdateTrailer)) return Status::kSecurityViolation;
  const ByteSpan image = signed_image.first(signed_image.size() - sizeof(UpdateTrailer));
  const auto [mark, signature] = *ReadAt<UpdateTrailer>(signed_image, image.size());
  if (mark != UpdateTrailer::kMark ||
      !IsSignedByOneOf(settings::kTrustedUpdateKeys, signed_image.first(image.size() + sizeof mark),
                       signature))
    return Status::kSecurityViolation;
  return image;
}

// So that the protocol found afterwards can only be the new driver's.
void RetireFlashDrivers() {
  for (Handle handle : LocateHandles(FlashUpdateProtocol::kGuid))
    IgnoreStatus(UninstallProtocol<FlashUpdateProtocol>(handle, HandleProtocol<FlashUpdateProtocol>(handle)));
}

// Both steps are best effort, as either interface may be missing. The reset also drops keys that
// were pressed earlier, which could otherwise answer the next message box.
void LockInput(bool extended_verification) {
  if (auto* console = LocateProtocol<ConsoleControlProtocol>())
    IgnoreStatus(console->LockStdIn(console, settings::kConsoleLockPassword));
  if (auto* input = System().con_in) IgnoreStatus(input->Reset(input, extended_verification));
}

void EFIAPI IgnoreProgress() {}

// The driver counts down: with 40 steps in all and 30 left, 10 are done. The test keeps the
// unsigned subtraction from wrapping if the driver ever reports more steps than at the start.
void EFIAPI ReportFlashProgress() {
  if (*steps_left <= step_count) ShowFlashProgress({.done = step_count - *steps_left, .maximum = step_count});
}

void ColdResetNotify() { Runtime().ResetSystem(uefi::ResetType::kCold, Status::kSuccess, 0, nullptr); }

Result<ByteSpan> LoadImageFlashDriver(ByteSpan file) {
  const ByteSpan image = TRY(CheckSignature(TRY(SkipCapsuleHeader(file))));
  const FoundSection code = TRY(FfsFindSection(image, FlashDriverFileGuid, uefi::SectionType::kPe32));
  // Comes after the signature and the search, so a file refused by either leaves the installed
  // drivers alone.
  RetireFlashDrivers();
  Handle driver = nullptr;
  TRY(Boot().LoadImage(false, EngineImageHandle, nullptr, code.data.data(), code.data.size(), &driver));
  TRY(Boot().StartImage(driver, nullptr, nullptr));
  return image;
}

Result<const FlashUpdateInfo*> VerifyImageWithFlashDriver(ByteSpan image) {
  // Null when the driver started but installed no protocol.
  const auto* driver = LocateProtocol<FlashUpdateProtocol>();
  if (!driver) return Status::kNotFound;
  *driver->info->options = FlashUpdateInfo::kOptions;
  if (driver->Check(image.data(), IgnoreProgress, driver->kMode) != 0) return Status::kUnsupported;
  return driver->info;
}

}  // namespace

UpdateCheck CheckUpdate(ByteSpan file) {
  const Result<ByteSpan> image = LoadImageFlashDriver(file);
  // The failure is copied into `info`, so testing that alone is enough to know whether the update
  // passed.
  if (!image) return {.image = image, .info = image.status()};
  return {.image = image, .info = VerifyImageWithFlashDriver(*image)};
}

Status FlashImage(ByteSpan image, std::u16string& message) {
  constexpr size_t kMessageSize = 256;
  constexpr std::chrono::microseconds kTimeToSeeFullBar = 500ms;
  const auto* driver = LocateProtocol<FlashUpdateProtocol>();
  if (!driver) {
    message = u"Updating failed!";
    return Status::kNotFound;
  }
  LockInput(false);
  ShowFlashProgressPage();
  // Set before Flash runs, since the callback reads both variables. The count before the first
  // step serves as the total.
  steps_left = driver->info->steps_left;
  step_count = *steps_left;
  *driver->info->options = FlashUpdateInfo::kOptions;
  if (driver->Flash(image.data(), ReportFlashProgress, driver->kMode) != 0) {
    message = WideFormatN(kMessageSize, u"%a", +driver->info->error);
    HideFlashProgress();
    return Status::kUnsupported;
  }
  // Stall takes microseconds, here 500,000. The bar stays up after success and is hidden only on
  // failure.
  IgnoreStatus(Boot().Stall(kTimeToSeeFullBar.count()));
  return Status::kSuccess;
}

void ResetAfterFlash() {
  constexpr uint16_t kPostCodePort = 0x80;
  constexpr uint8_t kResetFailedCode = 0x55;
  Result<Event> timer = Event::OnSignal(ColdResetNotify, uefi::Tpl::kNotify);
  // Armed before the message box, which waits for an answer; the timer can then reset the machine
  // while the box is open. Without a timer, the answer alone leads to the reset.
  if (timer) IgnoreStatus(timer->SetRelative(5s));
  LockInput(true);
  ShowMessageBox(u"", str::kUpdateSucceeded);
  // Should the reset come back, the loop below keeps this function from ever returning.
  ColdResetNotify();
  while (true) hardware::WritePort8(kPostCodePort, kResetFailedCode);
}

}  // namespace foyer
