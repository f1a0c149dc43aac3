// Foyer never writes flash itself. It checks an update's signature, and hands over to the driver that the
// update brings along.
#pragma once

#include <string>

#include "platform/protocols/flash_update.h"
#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

// What the flash would make of an update file, step by step.
struct [[nodiscard]] UpdateCheck {
  // The signed image within the file, with its driver started. Nothing of a file is searched, loaded or run
  // unless a trusted key has signed it; such a file gives kSecurityViolation.
  Result<ByteSpan> image;
  // What that driver knows of the image, once it has taken it as one for this machine.
  Result<const FlashUpdateInfo*> info;

  // The flash would take the image.
  explicit operator bool() const { return static_cast<bool>(info); }
  Status status() const { return image ? info.status() : image.status(); }
};

// The whole check that the flash makes of an update file. Whatever keeps, offers or flashes an update runs it
// first, and goes no further with a file that it refuses: a file that passes a part of it may still be one
// that would never be flashed.
UpdateCheck CheckUpdate(ByteSpan file);

// Shows its progress on the storage page. After a failure `message` says why.
Status FlashImage(ByteSpan image, std::u16string& message);

// Says that the update is done, and resets when that is answered or five seconds have passed.
[[noreturn]] void ResetAfterFlash();

}  // namespace foyer
