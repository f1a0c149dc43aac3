// Builds firmware volumes.
#pragma once

#include "platform/support/bytes.h"
#include "platform/uefi/firmware_volume.h"

namespace foyer::tools {

struct Section {
  uefi::SectionType type;
  Bytes data;
};

struct VolumeFile {
  uefi::Guid name;
  uefi::FileType type;
  std::vector<Section> sections;
};

// The dependency expression of a driver that can start at any time.
Section AlwaysDispatch();

Bytes BuildSections(const std::vector<Section>& sections);
Bytes BuildVolume(const std::vector<VolumeFile>& files);

}  // namespace foyer::tools
