#include "platform/support/firmware_identity.h"

#include "platform/firmware_files.h"
#include "platform/support/firmware_file.h"

namespace foyer {

FirmwareIdentity RunningFirmware() {
  return FirmwareIdentity::Parse(ReadFvRawSection(kIdentityFileGuid).value_or({})).value_or({});
}

}  // namespace foyer
