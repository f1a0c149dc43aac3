// A program to boot in tests. It reports on the serial console what it was started with, and the boot menu's
// mark. With load options
// that begin with "fail" it returns an error, with "enrol" it enrols a key and returns; otherwise it takes
// the machine over as an operating system does.
#include <algorithm>
#include <numeric>

#include "platform/hardware.h"
#include "platform/setup/boot_variables.h"
#include "platform/setup/variables.h"
#include "platform/support/bmp_format.h"
#include "platform/support/load_option.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/acpi.h"
#include "platform/uefi/loaded_image.h"
#include "platform/uefi/signature_list.h"
#include "tests/machine/programs/picture_hash.h"

namespace foyer {
namespace {

void Print(std::u16string_view format, const auto&... arguments) {
  hardware::WriteDebugConsole(ToUtf8(u"probe: " + WideFormat(format, arguments...) + u"\n"));
}

void ReportLogo(const uefi::BgrtTable& table) {
  const auto* file = reinterpret_cast<const uint8_t*>(table.image_address);
  const BmpHeader& bitmap = *reinterpret_cast<const BmpHeader*>(file);
  const uint32_t hash = PictureHash(bitmap.width, bitmap.height, [&](size_t x, size_t y) {
    const uint8_t* pixel = file + bitmap.pixel_offset + (bitmap.height - 1 - y) * bitmap.RowSize() + x * 3;
    return pixel[2] << 16 | pixel[1] << 8 | pixel[0];
  });
  const ByteSpan bytes = AsBytes(table);
  Print(u"logo sum %d area %d %d %d %d hash %x", uint8_t(std::accumulate(bytes.begin(), bytes.end(), 0)),
        +table.image_left, +table.image_top, +bitmap.width, +bitmap.height, hash);
}

// Walks the tables from the root, as an operating system does.
void ReportLogos() {
  constexpr size_t kExtendedRootOffset = 24;
  const ByteSpan pointer(static_cast<const uint8_t*>(FindConfigTable(uefi::kAcpi20TableGuid)),
                         kExtendedRootOffset + 8);
  const auto* root =
      reinterpret_cast<const uefi::AcpiTableHeader*>(*ReadAt<uint64_t>(pointer, kExtendedRootOffset));
  for (const uint64_t address :
       ReadArray<uint64_t>({reinterpret_cast<const uint8_t*>(root + 1), root->length - sizeof *root})) {
    const auto* table = reinterpret_cast<const uefi::BgrtTable*>(address);
    if (std::ranges::equal(table->header.signature, uefi::BgrtTable::kSignature)) ReportLogo(*table);
  }
}

// Enrols a digest in dbx as a key enrolment tool does while the platform has no Platform Key: with a
// time-based authenticated write, whose signature the firmware does not look at in setup mode.
Status EnrolForbiddenDigest() {
  struct [[gnu::packed]] EnrolledDigest {
    uefi::Time time_stamp{.year = 2026, .month = 1, .day = 1};
    uint32_t certificate_length = 24;  // A header and a type, and no signature.
    uint16_t certificate_revision = 0x0200;
    uint16_t certificate_type = 0x0EF1;  // A certificate of the type below.
    Guid pkcs7 = "4AAFD29D-68DF-49EE-8AA9-347D375665A7"_guid;
    uefi::SignatureListHeader list{uefi::kCertSha256Guid, sizeof list + 48, 0, 48};
    Guid owner{};
    uint8_t digest[32] = {7};
  } enrolled;
  static_assert(sizeof enrolled == 16 + 24 + 28 + 48);
  return Runtime().SetVariable(u"dbx", &uefi::kImageSecurityDatabaseGuid,
                               uefi::kVariableDefaultAttributes | uefi::kVariableTimeBasedAuthenticated,
                               sizeof enrolled, &enrolled);
}

// Nothing can be allocated afterwards.
[[noreturn]] void TakeOver(Handle image) {
  const auto exit_boot_services =
      reinterpret_cast<Status(EFIAPI*)(Handle, size_t key)>(Boot().ExitBootServices);
  static uefi::MemoryDescriptor map[1024];
  size_t key = 0;
  do {
    size_t size = sizeof map, descriptor_size = 0;
    uint32_t version = 0;
    // A map that cannot be read leaves a stale key, which ExitBootServices refuses, so the loop reads again.
    IgnoreStatus(Boot().GetMemoryMap(&size, map, &key, &descriptor_size, &version));
  } while (Failed(exit_boot_services(image, key)));

  char languages[128] = {};
  size_t size = sizeof languages - 1;
  // Languages that cannot be read stay empty, and the log shows that.
  IgnoreStatus(Runtime().GetVariable(kPlatformLangCodesVariable.name, &kPlatformLangCodesVariable.vendor,
                                     nullptr, &size, languages));
  for (const auto piece : std::initializer_list<std::string_view>{"probe: took over with languages ",
                                                                  languages, "\nprobe: done\n"}) {
    hardware::WriteDebugConsole(piece);
  }
  hardware::Halt();
}

}  // namespace

Status EFIAPI BootProbeEntry(Handle image, uefi::SystemTable* system_table) {
  SetSystemTable(system_table);
  const auto* loaded = HandleProtocol<uefi::LoadedImageProtocol>(image);
  const std::u16string options =
      TextIn({static_cast<const uint8_t*>(loaded->load_options), loaded->load_options_size});
  Print(u"started \"%s\" as option %d", options,
        ReadVariable<uint16_t>(kBootCurrentVariable).value_or(UINT16_MAX));
  Print(u"boot menu mark %x", ReadVariable<uint32_t>(kBbsPopupCalledVariable).value_or(0));
  if (options.starts_with(u"fail")) return Status::kLoadError;
  if (options.starts_with(u"enrol")) {
    const Status status = EnrolForbiddenDigest();
    Print(u"enrolled: %r", status);
    return status;
  }
  ReportLogos();
  TakeOver(image);
}

}  // namespace foyer
