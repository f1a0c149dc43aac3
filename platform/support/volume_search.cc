#include "platform/support/volume_search.h"

#include "platform/libraries/lzma_decoder.h"
#include "platform/support/byte_reader.h"
#include "platform/support/protocol.h"
#include "platform/uefi/decompress.h"

namespace foyer {
namespace {

using uefi::SectionType;

constexpr size_t kVolumeAlignment = 4096;
constexpr int kDeepestNesting = 16;

struct VolumeExtension {
  Guid name;
  uint32_t size;
};

struct File {
  Guid name;
  uefi::FileType type;
  ByteSpan body;
};

struct Section {
  SectionType type;
  ByteSpan whole;
  ByteSpan body;
};

// What lies between the reader and the end of a record that began at `start`. Moves on to the next record.
Result<ByteSpan> TakeBody(ByteReader& reader, size_t start, uint64_t size, size_t alignment) {
  const size_t header_size = reader.position() - start;
  if (size < header_size) return Status::kVolumeCorrupted;
  const ByteSpan body = TRY(reader.Take(size - header_size));
  TRY(reader.Skip(std::min(reader.remaining(), AlignUp(reader.position(), alignment) - reader.position())));
  return body;
}

Result<File> ReadFile(ByteReader& volume) {
  constexpr uint8_t kFreeSpace = 0xFF;
  constexpr uint8_t kLargeFile = 0x01;
  const size_t start = volume.position();
  const auto header = TRY(volume.Read<uefi::FileHeader>());
  if (header.state == kFreeSpace) return Status::kNotFound;
  const uint64_t size = header.attributes & kLargeFile ? TRY(volume.Read<uint64_t>()) : header.size.value();
  return File{header.name, header.type, TRY(TakeBody(volume, start, size, header.kAlignment))};
}

Result<Section> ReadSection(ByteReader& run) {
  const ByteSpan rest = run.Rest();
  const size_t start = run.position();
  const auto header = TRY(run.Read<uefi::SectionHeader>());
  const size_t size =
      header.size.value() == uefi::Uint24::kMax ? TRY(run.Read<uint32_t>()) : header.size.value();
  const ByteSpan body = TRY(TakeBody(run, start, size, header.kAlignment));
  return Section{header.type, rest.first(size), body};
}

// Stands at the volume's first file.
Result<ByteReader> OpenVolume(ByteSpan volume, const uefi::VolumeHeader& header) {
  size_t first_file = header.header_length;
  if (header.extended_header_offset != 0) {
    const auto extension = TRY(ReadAt<VolumeExtension>(volume, header.extended_header_offset));
    if (extension.size < sizeof extension) return Status::kVolumeCorrupted;
    first_file = size_t{header.extended_header_offset} + extension.size;
  }
  if (first_file < sizeof header) return Status::kVolumeCorrupted;
  ByteReader reader(volume);
  TRY(reader.Seek(AlignUp(first_file, uefi::FileHeader::kAlignment)));
  return reader;
}

Result<PoolBuffer> DecompressStandard(uefi::DecompressProtocol& decompress, ByteSpan packed) {
  uint32_t size = 0, scratch_size = 0;
  TRY(decompress.GetInfo(&decompress, packed.data(), packed.size(), &size, &scratch_size));
  PoolBuffer unpacked = TRY(PoolAlloc(size));
  PoolBuffer scratch = TRY(PoolAlloc(scratch_size));
  TRY(decompress.Decompress(&decompress, packed.data(), packed.size(), unpacked.data(), size, scratch.data(),
                            scratch_size));
  return unpacked;
}

// The results stay valid for as long as `unpacked` does.
struct Search {
  ByteSpan Keep(PoolBuffer buffer) { return unpacked.emplace_back(std::move(buffer)); }

  Result<File> FindFfsFileInVolumes(ByteSpan image, const Guid& name, int depth) {
    if (depth > kDeepestNesting) return Status::kNotFound;
    for (size_t offset = 0; const auto header = ReadAt<uefi::VolumeHeader>(image, offset);) {
      if (header->signature != header->kSignature) {
        offset += kVolumeAlignment;
        continue;
      }
      if (header->length < sizeof *header || header->length > image.size() - offset) break;
      Result<ByteReader> files = OpenVolume(image.subspan(offset, header->length), *header);
      if (const Result<File> file = files ? FindInFiles(*files, name, depth) : files.status()) return file;
      offset += header->length;
    }
    return Status::kNotFound;
  }

  Result<File> FindInFiles(ByteReader files, const Guid& name, int depth) {
    while (const Result<File> file = ReadFile(files)) {
      if (file->name == name) return file;
      if (file->type != uefi::FileType::kVolumeImage) continue;
      const Result<ByteSpan> inner = FindInRun(file->body, SectionType::kVolumeImage, depth + 1);
      if (const Result<File> found = inner ? FindFfsFileInVolumes(*inner, name, depth + 1) : inner.status())
        return found;
    }
    return Status::kNotFound;
  }

  Result<ByteSpan> FindInRun(ByteSpan sections, SectionType type, int depth) {
    if (depth > kDeepestNesting) return Status::kNotFound;
    ByteReader run(sections);
    while (const Result<Section> section = ReadSection(run)) {
      if (section->type == type) return section->body;
      if (section->type == SectionType::kGuidDefined) {
        if (const Result<ByteSpan> inner = ExtractSection(*section))
          return FindInRun(*inner, type, depth + 1);
      } else if (section->type == SectionType::kCompression) {
        const Result<ByteSpan> inner = DecompressSection(section->body);
        if (const Result<ByteSpan> found = inner ? FindInRun(*inner, type, depth + 1) : inner) return found;
      }
    }
    return Status::kNotFound;
  }

  Result<ByteSpan> ExtractSection(const Section& section) {
    auto* extractor = LocateProtocol<uefi::GuidedSectionExtractionProtocol>(TRY(ReadAt<Guid>(section.body)));
    if (!extractor) return Status::kNotFound;
    void* output = nullptr;
    size_t size = 0;
    uint32_t authentication = 0;
    TRY(extractor->ExtractSection(extractor, section.whole.data(), &output, &size, &authentication));
    return Keep({output, size});
  }

  Result<ByteSpan> DecompressSection(ByteSpan body) {
    auto* decompress = LocateProtocol<uefi::DecompressProtocol>();
    if (!decompress) return Status::kNotFound;
    ByteReader reader(body);
    const auto header = TRY(reader.Read<uefi::CompressionHeader>());
    if (header.type == header.kNone) return reader.Rest();
    return Keep(TRY(header.type == header.kStandard ? DecompressStandard(*decompress, reader.Rest())
                                                    : DecodeLzma(reader.Rest())));
  }

  std::vector<PoolBuffer> unpacked;
};

}  // namespace

Result<FoundSection> FfsFindSection(ByteSpan bytes, const std::optional<Guid>& name, SectionType type) {
  Search search;
  if (name) {
    const File file = TRY(search.FindFfsFileInVolumes(bytes, *name, 0));
    if (file.type == uefi::FileType::kRaw || file.type == uefi::FileType::kPad) return Status::kNotFound;
    bytes = file.body;
  }
  const ByteSpan data = TRY(search.FindInRun(bytes, type, 0));
  return FoundSection{data, std::move(search.unpacked)};
}

}  // namespace foyer
