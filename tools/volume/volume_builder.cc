/*
 * Lays out firmware volumes from the bottom up: sections are joined into a file body, each body
 * gets a file header, and the files follow the volume header, padded to whole blocks. Sizes and
 * checksums depend on finished contents, so every header is completed only after what it describes
 * is known.
 */
#include "tools/volume/volume_builder.h"

#include <numeric>

#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

constexpr uint32_t kBlockSize = 4096;
constexpr uint8_t kErased = 0xFF;
// Readable, writable, lockable, memory mapped, erased bits are 1, 8-byte aligned.
constexpr uint32_t kVolumeAttributes = 0x0003FEFF;
constexpr uint8_t kVolumeRevision = 2;
constexpr uint8_t kNoFileChecksum = 0xAA;
// Header and data are valid; a state bit is set by clearing it.
constexpr uint8_t kFileStateValid = 0xF8;

// The field has 24 bits, so a size that does not fit stops the build instead of being cut.
uefi::Uint24 SizeField(size_t size) {
  if (size >= uefi::Uint24::kMax) Fail("{} bytes are too many for a firmware file", size);
  return uefi::Uint24::From(size);
}

// The value that makes all the words sum to zero.
template <class Word>
Word Checksum(ByteSpan bytes) {
  // The sum is taken in 32 bits and then cut to the word. Bytes that add up to 0x1234 give 0xCC,
  // and 0x34 + 0xCC ends in 00.
  const std::vector<Word> words = ReadArray<Word>(bytes);
  return Word(0 - std::accumulate(words.begin(), words.end(), 0u));
}

void WriteVolumeFile(ByteWriter& out, const VolumeFile& file) {
  const Bytes body = BuildSections(file.sections);
  uefi::FileHeader header{
      .name = file.name, .type = file.type, .size = SizeField(sizeof header + body.size())};
  // The header checksum is taken before the file checksum and the state are filled in, because it
  // must not count those two.
  header.header_checksum = Checksum<uint8_t>(AsBytes(header));
  header.file_checksum = kNoFileChecksum;
  header.state = kFileStateValid;
  out.PadTo(uefi::FileHeader::kAlignment, kErased);
  out.Write(header);
  out.Append(body);
}

}  // namespace

Section AlwaysDispatch() {
  constexpr uint8_t kTrue = 0x06;
  constexpr uint8_t kEnd = 0x08;
  return {uefi::SectionType::kDxeDependency, {kTrue, kEnd}};
}

Bytes BuildSections(const std::vector<Section>& sections) {
  ByteWriter out;
  for (const Section& section : sections) {
    // Only between sections: padding after the last one makes the file unreadable.
    out.PadTo(uefi::SectionHeader::kAlignment);
    out.Write(
        uefi::SectionHeader{SizeField(sizeof(uefi::SectionHeader) + section.data.size()), section.type});
    out.Append(section.data);
  }
  return out.Finish();
}

Bytes BuildVolume(const std::vector<VolumeFile>& files) {
  struct {
    uefi::VolumeHeader volume;
    uefi::VolumeBlockMapEntry block_map[2];
  } header{};
  ByteWriter out;
  // Only reserves the space, for the length and checksum are not known yet.
  out.Write(header);
  for (const VolumeFile& file : files) WriteVolumeFile(out, file);
  out.PadTo(kBlockSize, kErased);

  header.volume = {.file_system = uefi::kFirmwareFileSystem2Guid,
                   .length = out.size(),
                   .signature = uefi::VolumeHeader::kSignature,
                   .attributes = kVolumeAttributes,
                   .header_length = sizeof header,
                   .revision = kVolumeRevision};
  // A volume of 8192 bytes has 2 blocks of 4096. The second entry stays zero and ends the map.
  header.block_map[0] = {uint32_t(out.size() / kBlockSize), kBlockSize};
  // Must come last, while the checksum field itself is still zero, since it covers all the other
  // fields and the block map.
  header.volume.checksum = Checksum<uint16_t>(AsBytes(header));
  out.Patch(0, header);
  return out.Finish();
}

}  // namespace foyer::tools
