#include "tests/sim/update_files.h"

#include "platform/firmware_files.h"
#include "platform/support/firmware_identity.h"
#include "tests/sim/paths.h"
#include "tools/common/tool.h"
#include "tools/update/update_builder.h"

namespace foyer::sim {

Bytes SignedByUs(ByteSpan image) {
  return tools::SignUpdate(
      image, tools::SigningKey::Parse(tools::ReadFile(SourcePath("build/keys/development.der"))));
}

Bytes AnotherBoardsUpdate(ByteSpan flash_driver) {
  const Bytes identity = FirmwareIdentity{.model = u"Another Board"}.Serialize();
  const Bytes volume = tools::BuildVolume(
      {{kIdentityFileGuid, uefi::FileType::kFreeform, {{uefi::SectionType::kRaw, identity}}}});
  return SignedByUs(tools::BuildUpdateImage(flash_driver, volume));
}

}  // namespace foyer::sim
