#include "tests/sim/volume.h"

#include <algorithm>

#include "platform/support/text.h"

namespace foyer::sim {
namespace {

constexpr uefi::Time kFileTime{.year = 2024, .month = 5, .day = 17, .hour = 9, .minute = 30};

std::u16string LastPart(std::u16string_view path) {
  return std::u16string(path.substr(path.rfind(u'\\') + 1));
}

// Answers with a record that is followed by a name, as GetInfo and the reading of a folder do.
template <class Record>
Status GiveRecord(Record record, const std::u16string& name, size_t* size, void* buffer) {
  const ByteSpan text = ElementBytes(std::span(name.c_str(), name.size() + 1));
  record.size = sizeof record + text.size();
  if (std::exchange(*size, size_t{record.size}) < record.size) return Status::kBufferTooSmall;
  std::ranges::copy(text, std::ranges::copy(AsBytes(record), static_cast<uint8_t*>(buffer)).out);
  return Status::kSuccess;
}

DevicePath PathOf(const Volume::Options& options) {
  DevicePath path;
  path.Append(uefi::AcpiNode{.hid = uefi::AcpiNode::kPciRootHid});
  if (options.bus == Volume::Bus::kUsbBehindBridge) path.Append(uefi::PciNode{.device = 0x1C});
  if (options.bus == Volume::Bus::kSata) {
    path.Append(uefi::PciNode{.function = 2, .device = 0x1F});
    path.Append(uefi::SataNode{.port = options.port, .multiplier_port = 0xFFFF});
  } else {
    path.Append(uefi::PciNode{.device = 0x14}).Append(uefi::UsbNode{.parent_port = options.port});
  }
  constexpr uint8_t kBootEntry[20] = {};
  if (options.bus == Volume::Bus::kUsbOptical) path.Append({uefi::kCdRomNode, kBootEntry});
  return path;
}

}  // namespace

class Volume::File : public uefi::FileProtocol {
 public:
  File(Volume& volume, Key key, bool writable)
      : FileProtocol{.revision = 0x10000,
                     .Open = Thunk<&File::OnOpen>::Call,
                     .Close = Thunk<&File::OnClose>::Call,
                     .Delete = Thunk<&File::OnDelete>::Call,
                     .Read = Thunk<&File::OnRead>::Call,
                     .Write = Thunk<&File::OnWrite>::Call,
                     .GetPosition = Thunk<&File::OnGetPosition>::Call,
                     .SetPosition = Thunk<&File::OnSetPosition>::Call,
                     .GetInfo = Thunk<&File::OnGetInfo>::Call,
                     .SetInfo = Thunk<&File::OnSetInfo>::Call,
                     .Flush = Thunk<&File::OnFlush>::Call},
        volume_(volume),
        key_(std::move(key)),
        writable_(writable) {
    ++volume_.open_files_;
  }

 private:
  Result<Entry*> Find() {
    if (!volume_.handle_) return Status::kNoMedia;
    const auto found = volume_.entries_.find(key_);
    if (found == volume_.entries_.end()) return Status::kDeviceError;  // Deleted through another handle.
    return &found->second;
  }

  Result<Entry*> FindForWriting() {
    Entry* entry = TRY(Find());
    if (volume_.options.read_only) return Status::kWriteProtected;
    if (!writable_) return Status::kAccessDenied;
    return entry;
  }

  Status Resize(Entry& entry, uint64_t size) {
    if (size > entry.contents.size() + volume_.FreeSpace()) return Status::kVolumeFull;
    entry.contents.resize(size);
    return Status::kSuccess;
  }

  static Status GiveInfo(const Entry& entry, size_t* size, void* buffer) {
    const uefi::FileInfo info{.file_size = entry.contents.size(),
                              .physical_size = AlignUp(entry.contents.size(), kBlockSize),
                              .create_time = kFileTime,
                              .last_access_time = kFileTime,
                              .modification_time = kFileTime,
                              .attributes = entry.is_folder ? uefi::kFileDirectory : uefi::kFileArchive};
    return GiveRecord(info, entry.name, size, buffer);
  }

  Status OnOpen(FileProtocol** file, const char16_t* name, uint64_t mode, uint64_t attributes) {
    constexpr uint64_t kRead = uefi::kFileModeRead, kWrite = kRead | uefi::kFileModeWrite;
    TRY(Find());
    if (mode != kRead && mode != kWrite && mode != (kWrite | uefi::kFileModeCreate))
      return Status::kInvalidParameter;
    if (mode != kRead && volume_.options.read_only) return Status::kWriteProtected;
    const std::optional<Key> key = Resolve(key_, name);
    if (!key) return Status::kNotFound;
    if (!volume_.entries_.contains(*key)) {
      const auto folder = volume_.entries_.find(Key(key->begin(), key->end() - 1));
      if (!(mode & uefi::kFileModeCreate) || folder == volume_.entries_.end() || !folder->second.is_folder)
        return Status::kNotFound;
      volume_.entries_[*key] = {.name = LastPart(name),
                                .is_folder = (attributes & uefi::kFileDirectory) != 0};
    }
    *file = new File(volume_, *key, mode != kRead);
    return Status::kSuccess;
  }

  Status OnClose() {
    --volume_.open_files_;
    delete this;
    return Status::kSuccess;
  }

  Status OnDelete() {
    const bool deleted =
        FindForWriting() && !key_.empty() && volume_.EntriesIn(key_).empty() && volume_.entries_.erase(key_);
    IgnoreStatus(OnClose());
    return deleted ? Status::kSuccess : Status::kWarnDeleteFailure;
  }

  Status OnRead(size_t* size, void* buffer) {
    const Entry* entry = TRY(Find());
    if (entry->is_folder) return ReadFolder(size, buffer);
    TRY(volume_.read_error);
    if (position_ > entry->contents.size()) return Status::kDeviceError;
    *size = std::min(*size, entry->contents.size() - position_);
    std::copy_n(entry->contents.begin() + position_, *size, static_cast<uint8_t*>(buffer));
    position_ += *size;
    return Status::kSuccess;
  }

  Status ReadFolder(size_t* size, void* buffer) {
    static const Entry kDots[] = {{.name = u".", .is_folder = true}, {.name = u"..", .is_folder = true}};
    std::vector<const Entry*> entries = volume_.EntriesIn(key_);
    if (!key_.empty()) entries.insert(entries.begin(), {&kDots[0], &kDots[1]});
    if (position_ >= entries.size()) {
      *size = 0;
      return Status::kSuccess;
    }
    TRY(GiveInfo(*entries[position_], size, buffer));
    ++position_;
    return Status::kSuccess;
  }

  Status OnWrite(size_t* size, const void* buffer) {
    const size_t count = std::exchange(*size, 0);
    Entry* entry = TRY(FindForWriting());
    if (entry->is_folder) return Status::kUnsupported;
    TRY(volume_.write_error);
    // As a FAT driver does, it fills what space there is before it finds the volume full.
    const uint64_t largest = entry->contents.size() + volume_.FreeSpace();
    const size_t fits = position_ < largest ? std::min<uint64_t>(count, largest - position_) : 0;
    TRY(Resize(*entry, std::max(entry->contents.size(), position_ + fits)));
    std::copy_n(static_cast<const uint8_t*>(buffer), fits, entry->contents.begin() + position_);
    position_ += * size = fits;
    return fits == count ? Status::kSuccess : Status::kVolumeFull;
  }

  Status OnGetPosition(uint64_t* position) {
    if (TRY(Find())->is_folder) return Status::kUnsupported;
    *position = position_;
    return Status::kSuccess;
  }

  Status OnSetPosition(uint64_t position) {
    const Entry* entry = TRY(Find());
    if (entry->is_folder && position != 0) return Status::kUnsupported;
    position_ = position == uefi::kEndOfFilePosition ? entry->contents.size() : position;
    return Status::kSuccess;
  }

  Status OnGetInfo(const Guid* type, size_t* size, void* buffer) {
    const Entry* entry = TRY(Find());
    if (*type == uefi::FileInfo::kGuid) return GiveInfo(*entry, size, buffer);
    if (*type != uefi::FileSystemInfo::kGuid) return Status::kUnsupported;
    const uefi::FileSystemInfo info{.read_only = volume_.options.read_only,
                                    .volume_size = volume_.options.capacity,
                                    .free_space = volume_.FreeSpace(),
                                    .block_size = kBlockSize};
    return GiveRecord(info, volume_.options.label, size, buffer);
  }

  // Changes a file's size and nothing else.
  Status OnSetInfo(const Guid* type, size_t size, const void* buffer) {
    Entry* entry = TRY(FindForWriting());
    if (*type != uefi::FileInfo::kGuid) return Status::kUnsupported;
    return Resize(*entry, TRY(ReadAt<uefi::FileInfo>({static_cast<const uint8_t*>(buffer), size})).file_size);
  }

  Status OnFlush() { return FindForWriting().status(); }

  Volume& volume_;
  Key key_;
  bool writable_;
  size_t position_ = 0;
};

Volume::Volume(Options initial)
    : SimpleFileSystemProtocol{.revision = 0x10000, .OpenVolume = Thunk<&Volume::OnOpenVolume>::Call},
      DiskIoProtocol{.revision = 0x10000, .ReadDisk = Thunk<&Volume::OnReadDisk>::Call},
      BlockIoProtocol{
          .revision = 0x10000, .media = &media_, .ReadBlocks = Thunk<&Volume::OnReadBlocks>::Call},
      options(std::move(initial)),
      device_path_(PathOf(options)),
      media_{.media_id = 1,
             .removable = options.bus != Bus::kSata,
             .present = true,
             .read_only = options.read_only,
             .block_size = kBlockSize,
             .last_block = sectors.size() / kBlockSize - 1} {
  IgnoreStatus(InstallProtocol<uefi::DevicePathProtocol>(
      handle_, const_cast<uefi::DevicePathProtocol*>(device_path_.get())));
  IgnoreStatus(InstallProtocol<uefi::BlockIoProtocol>(handle_, this));
  IgnoreStatus(InstallProtocol<uefi::DiskIoProtocol>(handle_, this));
  IgnoreStatus(InstallProtocol<uefi::SimpleFileSystemProtocol>(handle_, this));
}

void Volume::Remove() {
  const Handle handle = std::exchange(handle_, nullptr);
  media_.present = false;
  IgnoreStatus(UninstallProtocol<uefi::SimpleFileSystemProtocol>(handle, this));
  IgnoreStatus(UninstallProtocol<uefi::DiskIoProtocol>(handle, this));
  IgnoreStatus(UninstallProtocol<uefi::BlockIoProtocol>(handle, this));
  IgnoreStatus(UninstallProtocol<uefi::DevicePathProtocol>(
      handle, const_cast<uefi::DevicePathProtocol*>(device_path_.get())));
}

std::optional<Volume::Key> Volume::Resolve(Key folder, std::u16string_view path) {
  if (path.starts_with(u'\\')) folder.clear();
  for (std::u16string_view part : Split(path, u'\\')) {
    if (part == u"..") {
      if (folder.empty()) return std::nullopt;
      folder.pop_back();
    } else if (!part.empty() && part != u".") {
      std::ranges::transform(part, std::back_inserter(folder.emplace_back()), ToUpperAscii);
    }
  }
  return folder;
}

std::vector<const Volume::Entry*> Volume::EntriesIn(const Key& folder) const {
  std::vector<const Entry*> found;
  for (const auto& [key, entry] : entries_) {
    if (key.size() == folder.size() + 1 && std::equal(folder.begin(), folder.end(), key.begin()))
      found.push_back(&entry);
  }
  return found;
}

Volume::Entry& Volume::Make(std::u16string_view path, bool is_folder) {
  if (const size_t last = path.rfind(u'\\'); last != path.npos) MakeFolder(path.substr(0, last));
  return entries_.try_emplace(Resolve({}, path).value(), LastPart(path), is_folder).first->second;
}

void Volume::Put(std::u16string_view path, ByteSpan contents) {
  Make(path, false).contents.assign_range(contents);
}

void Volume::MakeFolder(std::u16string_view path) { Make(path, true); }

std::optional<Bytes> Volume::Get(std::u16string_view path) const {
  const auto found = entries_.find(Resolve({}, path).value());
  if (found == entries_.end() || found->second.is_folder) return std::nullopt;
  return found->second.contents;
}

std::vector<std::u16string> Volume::List(std::u16string_view folder) const {
  std::vector<std::u16string> names;
  for (const Entry* entry : EntriesIn(Resolve({}, folder).value())) names.push_back(entry->name);
  return names;
}

uint64_t Volume::FreeSpace() const {
  uint64_t used = 0;
  for (const auto& [key, entry] : entries_) used += entry.contents.size();
  return options.capacity - std::min(used, options.capacity);
}

Status Volume::OnOpenVolume(uefi::FileProtocol** root) {
  if (!handle_) return Status::kNoMedia;
  *root = new File(*this, {}, true);
  return Status::kSuccess;
}

Status Volume::OnReadDisk(uint32_t media_id, uint64_t offset, size_t size, void* buffer) {
  if (!handle_) return Status::kNoMedia;
  if (media_id != media_.media_id) return Status::kMediaChanged;
  const Result<ByteSpan> bytes = SliceAt(sectors, offset, size);
  if (!bytes) return Status::kInvalidParameter;
  std::ranges::copy(*bytes, static_cast<uint8_t*>(buffer));
  return Status::kSuccess;
}

Status Volume::OnReadBlocks(uint32_t media_id, uint64_t block, size_t size, void* buffer) {
  return size % kBlockSize ? Status::kBadBufferSize : OnReadDisk(media_id, block * kBlockSize, size, buffer);
}

}  // namespace foyer::sim
