/*
 * Checks how names are resolved to files and devices, and what reads and seeks do at the end of
 * the data or after a failure. The tests plug in simulated volumes or install firmware protocols,
 * then open names through FileOpenByName or OpenVolumeFile. Two helpers turn each outcome into a
 * string, so that contents and failures can be compared alike.
 */
#include <gtest/gtest.h>

#include <format>
#include <list>

#include "engine/core/engine_state.h"
#include "platform/firmware_files.h"
#include "platform/support/firmware_file.h"
#include "platform/uefi/load_file.h"
#include "platform/uefi/loaded_image.h"
#include "tests/sim/firmware.h"
#include "tests/sim/firmware_volume.h"
#include "tests/sim/paths.h"
#include "tests/sim/volume.h"
#include "toolkit/files/file_object.h"
#include "tools/common/tool.h"

namespace foyer {
namespace {

using namespace std::literals;

class FileTest : public testing::Test {
 protected:
  // Runs once before the first test of the suite, so the tests share one firmware.
  static void SetUpTestSuite() { sim::StartFirmware(); }
};

// Tells a name that does not open, "(none)", from a file that opens but cannot be read, "(error)".
std::string ReadDevice(std::string_view name) {
  const auto file = OpenVolumeFile(name, uefi::kFileModeRead, uefi::SectionType::kRaw);
  if (!file) return "(none)";
  Bytes bytes(file->Size());
  return Succeeded(file->Read(bytes)) ? std::string(bytes.begin(), bytes.end()) : "(error)";
}

// A file that opens but fails to read gives an empty string here, not "(none)".
std::string ReadFile(std::string_view name) {
  std::optional<FileObject> file = FileOpenByName(name);
  return file ? std::string(std::from_range, file->ReadAll().value_or({})) : "(none)";
}

Status EFIAPI LoadThreeBytes(uefi::LoadFileProtocol*, const uefi::DevicePathProtocol*, bool, size_t* size,
                             void* buffer) {
  // Stores the needed size and compares the one passed in, so a caller with too small a buffer
  // learns to come back with 3 bytes.
  if (std::exchange(*size, 3) < 3) return Status::kBufferTooSmall;
  std::memcpy(buffer, "net", 3);
  return Status::kSuccess;
}

TEST_F(FileTest, LooksOnTheDriversVolumeFirstAndThenOnAllOthers) {
  std::list<sim::Volume> volumes(12);
  for (int number = 0; sim::Volume & volume : volumes)
    volume.Put(u"img\\a", ElementBytes(std::format("volume {}", number++)));
  volumes.back().Put(u"last", ElementBytes("only"sv));
  EXPECT_EQ(ReadFile("FILE://img\\a"), "volume 0");
  EXPECT_EQ(ReadFile("file://last"), "only");
  EXPECT_EQ(ReadFile("file://fs2:\\img\\a"), "volume 2");
  // A number too large for an integer must not wrap round to a volume that exists.
  EXPECT_EQ(ReadFile("file://fs99999999999999999999999:\\img\\a"), "(none)");
  EXPECT_EQ(ReadFile("last"), "(none)");

  // All twelve volumes hold this path, and so far the first one won. Naming the last as the
  // image's device makes it the first to be searched.
  uefi::LoadedImageProtocol image{.device = volumes.back().handle()};
  EXPECT_EQ(InstallProtocol<uefi::LoadedImageProtocol>(EngineImageHandle, &image), Status::kSuccess);
  EXPECT_EQ(ReadFile("file://img\\a"), "volume 11");
  for (const sim::Volume& volume : volumes) EXPECT_EQ(volume.open_files(), 0);
}

TEST_F(FileTest, NeitherAReadNorASeekPassesTheEnd) {
  sim::Volume volume;
  volume.Put(u"a", Bytes(100, 1));
  EXPECT_FALSE(FileOpenByName("droidsans.ttf"));
  for (const char* name : {"DroidSans.ttf", "file://a"}) {
    FileObject file = FileOpenByName(name).value();
    Bytes ten(10), five(5);
    ASSERT_EQ(file.Seek(file.Size() - 5, SeekOrigin::kStart), Status::kSuccess);
    // Only 5 bytes are left, so a read of 10 gives nothing instead of a part. It and the failed
    // seeks must leave the position alone, which the full read of 5 then proves.
    EXPECT_EQ(file.Read(ten), 0u);
    EXPECT_TRUE(Failed(file.Seek(6, SeekOrigin::kCurrent)));
    // Added without an overflow check, this offset would wrap round and step back by one.
    EXPECT_TRUE(Failed(file.Seek(UINT64_MAX, SeekOrigin::kCurrent)));
    EXPECT_EQ(file.Read(five), 5u) << name;
    EXPECT_EQ(file.Read(five), 0u);
  }
}

TEST_F(FileTest, AVolumeThatIsPulledOutFailsTheRead) {
  sim::Volume stick({.bus = sim::Volume::Bus::kUsb});
  stick.Put(u"a", Bytes(100, 1));
  FileObject file = FileOpenByName("file://a").value();
  stick.Remove();
  EXPECT_FALSE(file.ReadAll());
}

TEST_F(FileTest, OpensEveryKindOfDevice) {
  // The order of declaration gives the numbers: `disk` is fs0 and b0, `stick` is fs1 and b1.
  sim::Volume disk, stick({.label = u"MY USB STICK"});
  stick.Put(u"file.txt", ElementBytes("labelled"sv));
  std::ranges::copy("sector"sv, &stick.sectors[0x200]);
  const std::string memory = "some memory";
  uefi::LoadFileProtocol loader{.LoadFile = LoadThreeBytes};
  Handle handle = nullptr;
  EXPECT_EQ(InstallProtocol<uefi::LoadFileProtocol>(handle, &loader), Status::kSuccess);

  // Block names take an offset and a length in hexadecimal. The stick has 0x1000 bytes, so FFE
  // without a length gives the last two, FFE with 3 opens but fails to read, and 2000 does not
  // open. A label matches by its beginning, with an underscore for a space.
  const std::pair<std::string, std::string> cases[] = {
      {"MY_USB:\\file.txt", "labelled"},
      {"FS1:\\file.txt", "labelled"},
      {"fs0:\\file.txt", "(none)"},
      {"b1:200:6", "sector"},
      {"b1:FFE", "\0\0"s},
      {"b1:FFE:3", "(error)"},
      {"b1:2000", "(none)"},
      {"b2:0", "(none)"},
      {std::format("a:{:x}:4", uintptr_t(memory.data())), "some"},
      {"l0:", "net"},
      {"x0:", "(none)"},
      {"file.txt", "(none)"},
      {"", "(none)"},
  };
  for (const auto& [name, contents] : cases) EXPECT_EQ(ReadDevice(name), contents) << name;
}

TEST_F(FileTest, OpensFirmwareFilesByGuid) {
  sim::OpenVolume(sim::ParseVolume(tools::ReadFile(sim::BuildPath("foyer.fv"))));
  const std::string font(std::from_range, *ReadFvRawSection(FontFileGuid2));
  // Compared inside EXPECT_TRUE so that a failure does not print the whole font. The GUID is
  // accepted with or without dashes and in either case.
  EXPECT_TRUE(ReadDevice("fv0:\\5c617e2eb14841c2a6ba886bc6a09420") == font);
  EXPECT_TRUE(ReadDevice("fv0:5C617E2E-B148-41C2-A6BA-886BC6A09420:19") == font);
  // The whole file includes its section's header.
  EXPECT_EQ(ReadDevice("fv0:5C617E2E-B148-41C2-A6BA-886BC6A09420:0").find(font), sizeof(uefi::SectionHeader));
  // The file exists but has no section of this type.
  EXPECT_EQ(ReadDevice("fv0:5C617E2E-B148-41C2-A6BA-886BC6A09420:10"), "(none)");
  EXPECT_EQ(ReadDevice("fv0:nothing"), "(none)");
}

}  // namespace
}  // namespace foyer
