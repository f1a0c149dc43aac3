// Which firmware a volume holds. It is a file of the volume, so that an update can be told apart before it
// runs.
#pragma once

#include <string>

#include "platform/settings.h"
#include "platform/support/byte_reader.h"

namespace foyer {

struct FirmwareIdentity {
  // The file is the three texts, each with its terminator.
  static Result<FirmwareIdentity> Parse(ByteSpan file) {
    ByteReader reader(file);
    FirmwareIdentity identity;
    for (std::u16string* text : {&identity.model, &identity.version, &identity.release_date})
      *text = TRY(reader.ReadText<char16_t>());
    return identity;
  }
  Bytes Serialize() const {
    return {std::from_range, ElementBytes(model + u'\0' + version + u'\0' + release_date + u'\0')};
  }

  std::u16string model{settings::kModel};
  std::u16string version{settings::kVersion};
  std::u16string release_date{settings::kReleaseDate};
};

// That of the open firmware volume; without one, that of this build.
FirmwareIdentity RunningFirmware();

}  // namespace foyer
