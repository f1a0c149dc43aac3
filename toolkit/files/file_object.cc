#include "toolkit/files/file_object.h"

#include <algorithm>

#include "engine/core/engine_state.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/loaded_image.h"
#include "toolkit/files/embedded_files.h"

namespace foyer {
namespace {

bool NamesAVolume(std::string_view name) {
  if (!StartsWithIgnoringCase(name, "fs")) return false;
  const size_t number_end = name.find_first_not_of("0123456789", 2);
  if (number_end == 2 || number_end == name.npos) return false;
  const std::string_view rest = name.substr(number_end);
  return rest.starts_with(":\\") && rest.size() > 2;
}

// The names to try for a path, in order.
std::vector<std::string> PlacesToLook(std::string_view path) {
  const auto* image = HandleProtocol<uefi::LoadedImageProtocol>(EngineImageHandle);
  std::vector<std::string> names;
  if (NamesAVolume(path)) names.emplace_back(path);
  size_t number = 0;
  for (Handle volume : LocateHandles(uefi::SimpleFileSystemProtocol::kGuid)) {
    const bool own = image && volume == image->device;
    names.insert(own ? names.begin() : names.end(), Narrow(WideFormat(u"fs%d:\\", number++)).append(path));
  }
  return names;
}

}  // namespace

size_t FileObject::Read(MutableByteSpan buffer) {
  if (file_) return Succeeded(file_->Read(buffer)) ? buffer.size() : 0;
  if (buffer.size() > embedded_.size() - position_) return 0;
  std::ranges::copy(embedded_.subspan(position_, buffer.size()), buffer.begin());
  position_ += buffer.size();
  return buffer.size();
}

Status FileObject::Seek(uint64_t offset, SeekOrigin origin) {
  if (file_) return file_->Seek(offset, origin);
  const size_t base = origin == SeekOrigin::kCurrent ? position_ : 0;
  if (offset > embedded_.size() - base) return Status::kInvalidParameter;
  position_ = origin == SeekOrigin::kEnd ? embedded_.size() : base + offset;
  return Status::kSuccess;
}

Result<PoolBuffer> FileObject::ReadAll() {
  TRY(Seek(0, SeekOrigin::kStart));
  PoolBuffer contents = TRY(PoolAlloc(Size()));
  if (Read(contents) != contents.size()) return Status::kDeviceError;
  return contents;
}

std::optional<FileObject> FileOpenByName(std::string_view name, uint64_t mode) {
  constexpr std::string_view kScheme = "file://";
  if (!StartsWithIgnoringCase(name, kScheme))
    return FindEmbeddedFile(name).transform([](ByteSpan bytes) { return FileObject(bytes); });

  mode &= uefi::kFileModeRead | uefi::kFileModeWrite;
  for (const std::string& place : PlacesToLook(name.substr(kScheme.size()))) {
    if (auto file = OpenVolumeFile(place, mode, uefi::SectionType::kRaw)) return FileObject(std::move(file));
  }
  return std::nullopt;
}

}  // namespace foyer
