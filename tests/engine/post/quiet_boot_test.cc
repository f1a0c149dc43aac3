// The quiet-boot logo as the operating system is told of it, and TAB, which trades it for the text screen.
#include <map>
#include <numeric>

#include "engine/images/bmp_codec.h"
#include "platform/firmware_files.h"
#include "platform/protocols/logo_invalidate.h"
#include "platform/support/bmp_format.h"
#include "platform/uefi/acpi.h"
#include "tests/engine/post/post_fixture.h"
#include "tests/sim/memory.h"

namespace foyer {
namespace {

constexpr uefi::BltPixel kRed{.red = 255};

// Keeps a copy of each table, by key, as a platform's ACPI driver does.
struct AcpiTables : uefi::AcpiTableProtocol {
  std::map<size_t, Bytes> tables;
  size_t next_key = 1;

  AcpiTables() : uefi::AcpiTableProtocol{InstallTable, UninstallTable} {}
  static AcpiTables& Of(uefi::AcpiTableProtocol* self) { return *static_cast<AcpiTables*>(self); }
  static Status EFIAPI InstallTable(uefi::AcpiTableProtocol* self, const void* table, size_t size,
                                    size_t* key) {
    const auto* bytes = static_cast<const uint8_t*>(table);
    Of(self).tables[*key = Of(self).next_key++] = Bytes(bytes, bytes + size);
    return Status::kSuccess;
  }
  static Status EFIAPI UninstallTable(uefi::AcpiTableProtocol* self, size_t key) {
    return Of(self).tables.erase(key) ? Status::kSuccess : Status::kNotFound;
  }

  // The one table there must be.
  const uefi::BgrtTable& Bgrt() const {
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.begin()->second.size(), sizeof(uefi::BgrtTable));
    return *reinterpret_cast<const uefi::BgrtTable*>(tables.begin()->second.data());
  }
  uint8_t ChecksumOfBgrt() const {
    const Bytes& bytes = tables.begin()->second;
    return std::accumulate(bytes.begin(), bytes.end(), uint8_t{0});
  }
};

class QuietBoot : public PostFixture {
 protected:
  QuietBoot() : PostFixture({.display_modes = {{1024, 768}, {1920, 1080}}}) {
    AnnounceFullHdDisplay();
    Install<uefi::AcpiTableProtocol>(acpi);

    BltImage logo = *BltImage::Create({200, 100});
    std::fill_n(logo.data(), 200 * 100, kRed);
    machine.EditVolume([&](std::vector<tools::VolumeFile>& files) {
      std::ranges::find(files, PostLogoFileGuid, &tools::VolumeFile::name)->sections[0].data =
          Bytes(std::from_range, *EncodeBmp(logo));
    });
  }

  AcpiTables& acpi = *new AcpiTables;  // The firmware keeps it.
};

TEST_F(QuietBoot, TheNativeLogoIsHandedOverAsItIsShown) {
  SetQuietBoot(SetupPasswordData::kNativeLogo);
  StartDriver();
  ASSERT_EQ(machine.display.width(), 1920u);
  const uefi::BgrtTable& bgrt = acpi.Bgrt();
  EXPECT_EQ(std::string_view(bgrt.header.signature, 4), "BGRT");
  EXPECT_EQ(bgrt.status, 1) << "displayed";
  EXPECT_EQ(acpi.ChecksumOfBgrt(), 0);

  // The operating system finds the logo's own pixels where the table says.
  const auto* file = reinterpret_cast<const uint8_t*>(bgrt.image_address);
  const Result<BltImage> image = DecodeBmpToBlt({file, reinterpret_cast<const BmpHeader*>(file)->file_size});
  ASSERT_TRUE(image);
  ASSERT_GT(image->size().width, 0u);
  for (size_t y = 0; y < image->size().height; ++y) {
    for (size_t x = 0; x < image->size().width; ++x) {
      const uefi::BltPixel on_screen = machine.display.At(bgrt.image_left + x, bgrt.image_top + y);
      ASSERT_EQ(image->data()[y * image->size().width + x].red, on_screen.red) << x << ", " << y;
    }
  }
  EXPECT_EQ(machine.display.At(bgrt.image_left, bgrt.image_top).red, 255);

  // Its pages are boot-services data, and no neighbour can share their range of the memory map: an
  // operating system that keeps something else of that range takes the rest before it reads the logo.
  const uintptr_t start = bgrt.image_address;
  const uintptr_t end = AlignUp(start + reinterpret_cast<const BmpHeader*>(file)->file_size, uefi::kPageSize);
  EXPECT_EQ(start % uefi::kPageSize, 0u);
  for (uintptr_t page = start; page < end; page += uefi::kPageSize) {
    ASSERT_EQ(sim::PageType(page), uefi::MemoryType::kBootServicesData) << page - start;
  }
  for (const uintptr_t guard : {start - 1, end}) {
    EXPECT_EQ(sim::PageType(guard), uefi::MemoryType::kBootServicesCode);
  }
}

TEST_F(QuietBoot, TabTradesTheLogoForTheTextScreenAndTellsTheOperatingSystem) {
  SetQuietBoot(SetupPasswordData::kNativeLogo);
  AddOption(1, "os", Stay);
  PowerOn();
  machine.Press(Key::kTab);
  EXPECT_EQ(acpi.Bgrt().status, 0);
  EXPECT_EQ(acpi.ChecksumOfBgrt(), 0);
  EXPECT_EQ(QuietBootMode, 0);
  EXPECT_EQ(PostState, PostPhase::kTextScreen);

  // A second clearing keeps the table sound.
  EXPECT_EQ(LocateProtocol<LogoInvalidateProtocol>()->InvalidateBootLogo(), Status::kSuccess);
  EXPECT_EQ(acpi.Bgrt().status, 0);
  EXPECT_EQ(acpi.ChecksumOfBgrt(), 0);
  EXPECT_EQ(Story(), "os;");
}

TEST_F(QuietBoot, TabOnTheTextScreenChangesNothing) {
  SetQuietBoot(0);
  AddOption(1, "os", Stay);
  PowerOn();
  machine.Press(Key::kTab);
  EXPECT_TRUE(acpi.tables.empty());
  EXPECT_EQ(Story(), "os;");
}

// The passwords and the quiet-boot byte are read from the same variable, and only at its own size.
TEST_F(QuietBoot, OnlyAVariableOfItsOwnSizeAsksForTheNativeMode) {
  Bytes longer(SetupPasswordData::kStoredSize + 1);
  longer[offsetof(SetupPasswordData, quiet_boot)] = SetupPasswordData::kNativeLogo;
  machine.StartBoard();  // It would give the variable its own size.
  machine.SetVariable(kPasswordVariable, longer);
  StartDriver();
  EXPECT_NE(QuietBootMode, 0);
  EXPECT_EQ(machine.display.width(), 1024u);
  EXPECT_TRUE(acpi.tables.empty());
}

TEST_F(QuietBoot, APlainLogoIsNotHandedOver) {
  SetQuietBoot(1);
  StartDriver();
  EXPECT_EQ(machine.display.width(), 1024u);
  EXPECT_TRUE(acpi.tables.empty());
}

// A display with 256 modes whose native one, 1920 x 1080, is the last.
class ManyModes : public PostFixture {
 protected:
  ManyModes() : PostFixture({.display_modes = Modes()}) { AnnounceFullHdDisplay(); }

  static std::vector<sim::Display::Resolution> Modes() {
    std::vector<sim::Display::Resolution> modes(255, {640, 480});
    modes[0] = {1024, 768};
    modes[1] = {1280, 720};
    modes.push_back({1920, 1080});
    return modes;
  }
};

TEST_F(ManyModes, ModeNumber255IsNeverChosen) {
  SetQuietBoot(SetupPasswordData::kNativeLogo);
  StartDriver();
  EXPECT_EQ(machine.display.width(), 1280u);
}

}  // namespace
}  // namespace foyer
