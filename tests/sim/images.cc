/*
 * Loads images by their content: the bytes of an image are the key under which RegisterProgram
 * stored a function. LoadImage takes the bytes from memory or reads them through the device path,
 * and puts the matching program behind a new handle. StartImage then calls the function in this
 * process and unloads the image if it fails. A program must therefore be registered before it is
 * loaded.
 */
#include "tests/sim/images.h"

#include <algorithm>
#include <map>

#include "platform/support/firmware_file.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/hii.h"
#include "tests/sim/events.h"
#include "tests/sim/faults.h"

namespace foyer::sim {
namespace {

struct Program {
  std::string name;
  ProgramEntry entry;
  Bytes package_list;
};

// As it derives from the protocol, the object itself is the installed interface. `file` owns the
// path that the protocol's file_path points to.
struct Image : uefi::LoadedImageProtocol {
  Program* program;
  DevicePath file;
};

// Loaded images point to these entries, and installed package lists to their bytes. A map keeps
// entries in place as others are added, but registering a name again overwrites its entry, so do
// not do that while its image is loaded.
std::map<Bytes, Program> programs;
std::map<Handle, std::unique_ptr<Image>> images;

Result<PoolBuffer> ReadFromVolume(uefi::SimpleFileSystemProtocol& volume, const DevicePath& file) {
  constexpr size_t kLargestImage = 4096;
  std::u16string name;
  for (const DevicePathNode& node : file.nodes()) {
    if (node.kind != uefi::kFilePathNode) return Status::kNotFound;
    // The parts are joined as they stand: "\EFI" and "\a.efi" give "\EFI\a.efi". No separator is
    // added between nodes.
    name += TextIn(node.payload);
  }
  PoolBuffer contents = TRY(PoolAlloc(kLargestImage));
  uefi::FileProtocol* root = nullptr;
  uefi::FileProtocol* opened = nullptr;
  TRY(volume.OpenVolume(&volume, &root));
  // The status is kept rather than returned at once, so that the root is closed on failure too.
  // The read below does the same for the file.
  Status status =
      name.empty() ? Status::kNotFound : root->Open(root, &opened, name.c_str(), uefi::kFileModeRead, 0);
  IgnoreStatus(root->Close(root));
  TRY(status);
  // One read of at most 4096 bytes. `size` comes back as the count that was read, and the buffer
  // is cut to it, since trailing bytes would spoil the lookup by content.
  size_t size = contents.size();
  status = opened->Read(opened, &size, contents.data());
  IgnoreStatus(opened->Close(opened));
  TRY(status);
  IgnoreStatus(contents.Resize(size));
  return contents;
}

// Finds the device that `path` leads to, and the rest of the path.
void Resolve(const uefi::DevicePathProtocol* path, Image& image) {
  for (const Guid& kind : {uefi::FirmwareVolume2Protocol::kGuid, uefi::SimpleFileSystemProtocol::kGuid}) {
    // On success LocateDevicePath moves `path` on to what follows the device. A device found as a
    // firmware volume ends the search, so the rest of the path is not resolved a second time.
    if (path && !image.device) IgnoreStatus(Boot().LocateDevicePath(&kind, &path, &image.device));
  }
  image.file = DevicePathCopy(path);
  image.file_path = image.file.get();
}

Result<PoolBuffer> ReadImage(const Image& image) {
  if (auto* volume = HandleProtocol<uefi::SimpleFileSystemProtocol>(image.device))
    return ReadFromVolume(*volume, image.file);
  auto* volume = HandleProtocol<uefi::FirmwareVolume2Protocol>(image.device);
  const auto file = image.file.Find<uefi::FirmwareFileNode>();
  if (!volume || !file) return Status::kNotFound;
  return ReadFvSection(*volume, file->name, uefi::SectionType::kPe32);
}

Status EFIAPI LoadImage(bool, Handle parent, const uefi::DevicePathProtocol* path, const void* source,
                        size_t source_size, Handle* handle) {
  RequireTpl(uefi::Tpl::kCallback, "LoadImage");
  TRY(EnterService("LoadImage"));
  auto image =
      std::make_unique<Image>(uefi::LoadedImageProtocol{.parent = parent, .system_table = &System()});
  // Done even when the bytes come from `source`, as the program may ask its loaded image for the
  // device and the file.
  Resolve(path, *image);
  const Bytes bytes =
      source ? Bytes(std::from_range, std::span(static_cast<const uint8_t*>(source), source_size))
             : Bytes(std::from_range, TRY(ReadImage(*image)));
  if (!programs.contains(bytes)) return Status::kUnsupported;
  image->program = &programs.at(bytes);
  *handle = nullptr;
  TRY(InstallProtocol<uefi::LoadedImageProtocol>(*handle, image.get()));
  Bytes& package_list = image->program->package_list;
  if (!package_list.empty())
    IgnoreStatus(InstallProtocol(*handle, uefi::PackageListHeader::kGuid, package_list.data()));
  LoadedPrograms.push_back(image->program->name);
  // Moving the pointer leaves the object where it is, so the interface installed above stays
  // valid.
  images[*handle] = std::move(image);
  return Status::kSuccess;
}

Status EFIAPI UnloadImage(Handle handle) {
  // Extracting keeps the image alive until the return, as its address is needed to uninstall the
  // protocol.
  const auto image = images.extract(handle);
  if (!image) return Status::kInvalidParameter;
  // Fails harmlessly for a program without a package list, for which none was installed.
  IgnoreStatus(Boot().UninstallProtocolInterface(handle, &uefi::PackageListHeader::kGuid,
                                                 image.mapped()->program->package_list.data()));
  return UninstallProtocol<uefi::LoadedImageProtocol>(handle, image.mapped().get());
}

Status EFIAPI StartImage(Handle handle, size_t*, char16_t**) {
  RequireTpl(uefi::Tpl::kCallback, "StartImage");
  TRY(EnterService("StartImage"));
  if (!images.contains(handle)) return Status::kInvalidParameter;
  const Program& program = *images.at(handle)->program;
  // Recorded before the call, so a program that fails is listed too, and one that starts others
  // comes before them.
  StartedPrograms.push_back(program.name);
  // `program` belongs to `programs`, not to the image, so it outlives an unload from within the
  // entry.
  const Status status = program.entry(handle, &System());
  if (Failed(status)) IgnoreStatus(UnloadImage(handle));
  return status;
}

}  // namespace

void ProvideImageServices(uefi::BootServices& services) {
  services.LoadImage = LoadImage;
  services.StartImage = StartImage;
  services.UnloadImage = UnloadImage;
}

Bytes RegisterProgram(const std::string& name, ProgramEntry entry, Bytes package_list) {
  // As cmake/images.cmake writes it.
  const Bytes image(std::from_range, "host image: " + name + "\n");
  programs[image] = {name, std::move(entry), std::move(package_list)};
  return image;
}

}  // namespace foyer::sim
