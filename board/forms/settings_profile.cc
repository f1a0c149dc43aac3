#include "board/forms/settings_profile.h"

#include <algorithm>

#include "board/forms/machine_facts.h"
#include "board/forms/variable_list.h"
#include "platform/settings.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"

namespace foyer::board {
namespace {

// A variable, or the part of one that a profile carries. Secure Boot stays out: the administrator alone
// turns it off, and a file on a stick must not do so for whoever loads it.
struct ProfilePart {
  static constexpr size_t kWhole = SIZE_MAX;

  VariableName variable;
  size_t offset = 0;
  size_t size = kWhole;
};

// What each form of the file holds, in order. A form never changes: a setting that a later profile carries
// comes in a form of its own, so that every file that was ever written still loads.
constexpr ProfilePart kFirstFormParts[] = {{kSetupVariable},
                                           {kPlatformSettingsVariable},
                                           {kOcSettingsVariable},
                                           {kFanSettingsVariable},
                                           {kNetworkStackVariable}};
constexpr ProfilePart kEverySettingParts[] = {
    {kSetupVariable},
    {kPlatformSettingsVariable},
    {kOcSettingsVariable},
    {kFanSettingsVariable},
    {kNetworkStackVariable},
    {kPostTimeoutVariable},
    {kPasswordVariable, offsetof(PasswordSettings, logo), sizeof kPasswords.logo},  // Not the passwords.
};

// A file is this header, the values of its form's parts one after the other, and the CRC-32 of all that.
struct ProfileHeader {
  uint32_t signature;  // Also tells the forms apart.
  uint32_t model_crc;
  uint32_t processor_family;
};
static_assert(sizeof(ProfileHeader) == 12);

struct ProfileForm {
  uint32_t signature;
  std::span<const ProfilePart> parts;
};
constexpr ProfileForm kFirstForm{0x46525046, kFirstFormParts};            // "FPRF"
constexpr ProfileForm kEverySettingForm{0x32525046, kEverySettingParts};  // "FPR2"
constexpr ProfileForm kForms[] = {kFirstForm, kEverySettingForm};
// What a save writes.
constexpr const ProfileForm& kNewestForm = kEverySettingForm;

uint32_t Crc32(ByteSpan bytes) {
  uint32_t crc = 0;
  IgnoreStatus(Boot().CalculateCrc32(bytes.data(), bytes.size(), &crc));
  return crc;
}

ProfileHeader HeaderOfThisMachine(const ProfileForm& form) {
  constexpr uint32_t kFamilyBits = 0x0FF00F00;
  return {form.signature, Crc32(ElementBytes(settings::kModel)), ProcessorSignature() & kFamilyBits};
}

// The live values of the form's parts, in its order.
Result<std::vector<MutableByteSpan>> LiveValues(const ProfileForm& form) {
  auto* setup = LocateProtocol<SetupInterfaceProtocol>();
  if (!setup) return Status::kNotReady;
  std::vector<MutableByteSpan> values;
  for (const auto& [variable, offset, size] : form.parts) {
    void* buffer = nullptr;
    size_t variable_size = 0;
    TRY(setup->FindVariable(variable.name, &variable.vendor, &buffer, &variable_size));
    const size_t part_size = size == ProfilePart::kWhole ? variable_size : size;
    if (offset > variable_size || part_size > variable_size - offset) return Status::kBadBufferSize;
    values.emplace_back(static_cast<uint8_t*>(buffer) + offset, part_size);
  }
  return values;
}

size_t ProfileSize(std::span<const MutableByteSpan> values) {
  size_t size = sizeof(ProfileHeader) + sizeof(uint32_t);
  for (const ByteSpan value : values) size += value.size();
  return size;
}

Result<Bytes> BuildProfile() {
  const std::vector<MutableByteSpan> values = TRY(LiveValues(kNewestForm));
  ByteWriter file;
  file.Write(HeaderOfThisMachine(kNewestForm));
  for (const ByteSpan value : values) file.Append(value);
  file.Write(Crc32(file.bytes()));
  return file.Finish();
}

const ProfileForm* FormOf(const ProfileHeader& header) {
  const auto found = std::ranges::find(kForms, header.signature, &ProfileForm::signature);
  return found == std::ranges::end(kForms) ? nullptr : &*found;
}

ProfileResult LoadProfile(ByteSpan file) {
  if (file.size() < sizeof(ProfileHeader) + sizeof(uint32_t)) return ProfileResult::kDamaged;
  const ByteSpan content = file.first(file.size() - sizeof(uint32_t));
  const ProfileHeader header = *ReadAt<ProfileHeader>(content);
  const ProfileForm* form = FormOf(header);
  if (!form || *ReadAt<uint32_t>(file, content.size()) != Crc32(content)) return ProfileResult::kDamaged;
  const Result<std::vector<MutableByteSpan>> values = LiveValues(*form);
  if (!values) return ProfileResult::kFailed;
  const ProfileHeader expected = HeaderOfThisMachine(*form);
  if (header.model_crc != expected.model_crc || file.size() != ProfileSize(*values))
    return ProfileResult::kOtherPlatform;
  if (header.processor_family != expected.processor_family) return ProfileResult::kOtherCpuFamily;

  // A profile of an older form leaves the settings that it does not carry as they are.
  ByteReader reader(content.subspan(sizeof header));
  for (const MutableByteSpan value : *values) std::ranges::copy(*reader.Take(value.size()), value.begin());
  return ProfileResult::kLoaded;
}

}  // namespace

ProfileResult EFIAPI HandleProfile(ProfileMode mode, uint64_t* size, void** buffer) {
  if (mode == ProfileMode::kLoad) return LoadProfile({static_cast<const uint8_t*>(*buffer), *size});
  static Bytes file;
  const Result<Bytes> built = BuildProfile();
  file = built ? *built : Bytes();
  *buffer = file.data();
  *size = file.size();
  return built ? ProfileResult::kLoaded : ProfileResult::kFailed;
}

Status LaunchProfilePage() {
  auto* setup = LocateProtocol<SetupInterfaceProtocol>();
  return setup ? setup->LaunchOcProfile(HandleProfile) : Status::kNotReady;
}

}  // namespace foyer::board
