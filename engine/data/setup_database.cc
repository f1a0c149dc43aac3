#include "engine/data/setup_database.h"

#include "engine/data/setup_tables.h"
#include "platform/support/device_path.h"
#include "platform/support/firmware_file.h"
#include "platform/support/protocol.h"
#include "platform/uefi/loaded_image.h"
#include "strings/common.h"

namespace foyer {
namespace {

SetupDataBlob database;

Result<PoolBuffer> ReadDatabaseSection(Handle image) {
  const auto* loaded = HandleProtocol<uefi::LoadedImageProtocol>(image);
  auto* volume = loaded ? HandleProtocol<uefi::FirmwareVolume2Protocol>(loaded->device) : nullptr;
  if (!volume) return Status::kUnsupported;
  const auto file = DevicePathCopy(loaded->file_path).Find<uefi::FirmwareFileNode>();
  if (!file) return Status::kNotFound;
  for (size_t instance = 0;; ++instance) {
    PoolBuffer section =
        TRY(ReadFvSection(*volume, file->name, uefi::SectionType::kFreeformSubtypeGuid, instance));
    if (ReadAt<Guid>(section).value_or({}) == SetupDataSectionGuid) return section;
  }
}

}  // namespace

Status LoadSetupDataBlob(Handle image) {
  const PoolBuffer section = TRY(ReadDatabaseSection(image));
  SetSetupDatabase(TRY(SetupDataBlob::Parse(ByteSpan(section).subspan(sizeof(Guid)))));
  return Status::kSuccess;
}

void SetSetupDatabase(SetupDataBlob blob) {
  database = std::move(blob);
  database.banner = {.line1 = str::kBannerLine1, .line2 = str::kBannerLine2};
}

const SetupDataBlob& SetupDatabase() { return database; }

void MapSetupDataBlob() {
  SetupTables& tables = Tables();
  tables.variables.assign_range(database.variables);
  tables.formsets.assign_range(database.formsets);
  tables.pages.clear();
  for (const DatabasePage& stored : database.pages) {
    SetupPageRecord& page = tables.pages.emplace_back(SetupPageRecord{PageDescription(stored)});
    for (const ControlDescription& control : stored.controls) {
      page.controls.push_back(std::make_shared<SetupControlRecord>(SetupControlRecord{control}));
    }
  }
}

}  // namespace foyer
