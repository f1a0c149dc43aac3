/*
 * Finds an update file among the capsules that the firmware lists in its hand-off blocks, and
 * flashes it when the machine was booted for that. The file goes through CheckUpdate before
 * FlashImage sees it.
 */
#include "update/flash/capsule.h"

#include "frontend/dialogs/message_box.h"
#include "platform/support/hob_list.h"
#include "platform/update_file.h"
#include "strings/update.h"
#include "update/flash/flash_hand_off.h"

namespace foyer {
namespace {

// Only peeks at the first header, so a capsule without the wrapper is still read from its start.
// With the wrapper, the file's own header comes right behind the outer one.
Result<ByteSpan> UpdateFileIn(ByteSpan capsule, const Guid& wrapper) {
  ByteReader reader(capsule);
  if (const auto outer = TRY(reader.Peek<CapsuleHeader>()); outer.guid == wrapper)
    TRY(reader.Skip(outer.header_size));
  const auto header = TRY(reader.Peek<CapsuleHeader>());
  if (header.guid != UpdateCapsuleGuid) return Status::kNotFound;
  return reader.Take(header.file_size);  // The signature ends the file, so padding after it must go.
}

Status FlashCapsule() {
  const UpdateCheck check = CheckUpdate(TRY(FindUpdateCapsule()));
  if (!check) return check.status();
  std::u16string unused_message;
  return FlashImage(*check.image, unused_message);
}

}  // namespace

Result<ByteSpan> FindUpdateCapsule() {
  const uefi::HandoffHob* list = GetHobList();
  if (!list) return Status::kNotFound;
  const Guid wrapper = ReadVariable<Guid>(kUpdateCapsuleGuidVariable).value_or(kUsualWrapperGuid);
  for (const uefi::CapsuleHob* hob = NextCapsuleHob(list->header); hob; hob = NextCapsuleHob(hob->header)) {
    const ByteSpan capsule(reinterpret_cast<const uint8_t*>(hob->base), hob->length);
    // Capsules without an update file are passed over.
    if (const Result<ByteSpan> file = UpdateFileIn(capsule, wrapper)) return file;
  }
  return Status::kNotFound;
}

void FlashOnCapsuleBoot() {
  if (GetBootMode() != uefi::BootMode::kFlashUpdate) return;
  // ResetAfterFlash does not return, so the message below appears only after a failure.
  if (Succeeded(FlashCapsule())) ResetAfterFlash();
  ShowMessageBox(u"", str::kUpdateFailed);
}

}  // namespace foyer
