#include "board/forms/settings_profile.h"

#include <algorithm>

#include "board/forms/machine_facts.h"
#include "board/forms/variable_list.h"
#include "platform/settings.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"

namespace foyer::board {
namespace {

constexpr VariableName kProfileVariables[] = {kSetupVariable, kPlatformSettingsVariable, kOcSettingsVariable,
                                              kFanSettingsVariable, kNetworkStackVariable};

// A file is this header, the variables' values one after the other, and the CRC-32 of all that.
struct ProfileHeader {
  static constexpr uint32_t kSignature = 0x46525046;  // "FPRF"

  uint32_t signature;
  uint32_t model_crc;
  uint32_t processor_family;
};

uint32_t Crc32(ByteSpan bytes) {
  uint32_t crc = 0;
  IgnoreStatus(Boot().CalculateCrc32(bytes.data(), bytes.size(), &crc));
  return crc;
}

ProfileHeader HeaderOfThisMachine() {
  constexpr uint32_t kFamilyBits = 0x0FF00F00;
  return {ProfileHeader::kSignature, Crc32(ElementBytes(settings::kModel)),
          ProcessorSignature() & kFamilyBits};
}

Result<std::vector<MutableByteSpan>> LiveValues() {
  auto* setup = LocateProtocol<SetupInterfaceProtocol>();
  if (!setup) return Status::kNotReady;
  std::vector<MutableByteSpan> values;
  for (const VariableName& variable : kProfileVariables) {
    void* buffer = nullptr;
    size_t size = 0;
    TRY(setup->FindVariable(variable.name, &variable.vendor, &buffer, &size));
    values.emplace_back(static_cast<uint8_t*>(buffer), size);
  }
  return values;
}

Bytes BuildProfile(std::span<const MutableByteSpan> values) {
  ByteWriter file;
  file.Write(HeaderOfThisMachine());
  for (const ByteSpan value : values) file.Append(value);
  file.Write(Crc32(file.bytes()));
  return file.Finish();
}

ProfileResult LoadProfile(ByteSpan file, std::span<const MutableByteSpan> values) {
  if (file.size() < sizeof(ProfileHeader) + sizeof(uint32_t)) return ProfileResult::kDamaged;
  const ByteSpan content = file.first(file.size() - sizeof(uint32_t));
  const ProfileHeader header = *ReadAt<ProfileHeader>(content);
  const ProfileHeader expected = HeaderOfThisMachine();
  if (header.signature != expected.signature || *ReadAt<uint32_t>(file, content.size()) != Crc32(content))
    return ProfileResult::kDamaged;
  if (header.model_crc != expected.model_crc || file.size() != BuildProfile(values).size())
    return ProfileResult::kOtherPlatform;
  if (header.processor_family != expected.processor_family) return ProfileResult::kOtherCpuFamily;

  ByteReader reader(content.subspan(sizeof header));
  for (const MutableByteSpan value : values) std::ranges::copy(*reader.Take(value.size()), value.begin());
  return ProfileResult::kLoaded;
}

}  // namespace

ProfileResult EFIAPI HandleProfile(ProfileMode mode, uint64_t* size, void** buffer) {
  const Result<std::vector<MutableByteSpan>> values = LiveValues();
  if (mode == ProfileMode::kLoad) {
    return values ? LoadProfile({static_cast<const uint8_t*>(*buffer), *size}, *values)
                  : ProfileResult::kFailed;
  }
  static Bytes file;
  file = values ? BuildProfile(*values) : Bytes();
  *buffer = file.data();
  *size = file.size();
  return values ? ProfileResult::kLoaded : ProfileResult::kFailed;
}

Status LaunchProfilePage() {
  auto* setup = LocateProtocol<SetupInterfaceProtocol>();
  return setup ? setup->LaunchOcProfile(HandleProfile) : Status::kNotReady;
}

}  // namespace foyer::board
