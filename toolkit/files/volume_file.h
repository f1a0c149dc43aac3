// Something readable on a device, opened by a name of the form device, number, ':', path.
#pragma once

#include <memory>
#include <string_view>

#include "platform/support/bytes.h"
#include "platform/support/result.h"
#include "platform/uefi/firmware_volume.h"

namespace foyer {

enum class SeekOrigin { kStart, kCurrent, kEnd };

class VolumeFile {
 public:
  virtual ~VolumeFile() = default;

  virtual uint64_t Size() = 0;
  // Fills the whole buffer, or gives kEndOfFile and reads nothing.
  virtual Status Read(MutableByteSpan buffer);
  // kNotFound beyond the end. From the end, the offset must be 0.
  virtual Status Seek(uint64_t offset, SeekOrigin origin);

 protected:
  // The range lies within the file.
  virtual Status ReadAt(uint64_t position, MutableByteSpan buffer) = 0;

 private:
  uint64_t position_ = 0;
};

// A device's number is its place among the devices of its kind at this moment. Other numbers are hexadecimal.
//
//   fs0:\path           a file on a volume
//   MY_USB:\path        the same, on the first volume whose label begins so; '_' also matches a space
//   fv0:file[:section]  a file of a firmware volume, by GUID or by name; without a file, the whole volume
//   a:address[:length]  memory
//   b0:start[:length]   a block device
//   l0:                 a load-file device
//
// Null when there is no such thing. SectionType::kAll stands for the whole of a firmware file.
std::unique_ptr<VolumeFile> OpenVolumeFile(std::string_view name, uint64_t mode,
                                           uefi::SectionType default_section);

}  // namespace foyer
