// Foyer never writes flash itself. It checks an update's signature, and hands over to the driver that the
// update brings along.
#pragma once

#include <string>

#include "platform/protocols/flash_update.h"
#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

// The image within an update file, once it is found to be signed by a trusted key; else kSecurityViolation.
Result<ByteSpan> CheckUpdateSignature(ByteSpan file);

// Gives the signed image within the file, with its driver started. Nothing of a file is searched, loaded or
// run unless a trusted key has signed it; such a file gives kSecurityViolation.
Result<ByteSpan> LoadImageFlashDriver(ByteSpan file);

// Asks that driver whether the image is for this machine. Gives what it then knows of the image.
Result<const FlashUpdateInfo*> VerifyImageWithFlashDriver(ByteSpan image);

// Shows its progress on the storage page. After a failure `message` says why.
Status FlashImage(ByteSpan image, std::u16string& message);

// Says that the update is done, and resets when that is answered or five seconds have passed.
[[noreturn]] void ResetAfterFlash();

}  // namespace foyer
