/*
 * Checks how volumes are listed and named, how a path finds its volume, how a write replaces a
 * file, and what the file browser lists and accepts. Each test starts with a disk and a USB stick,
 * which the list numbers fs0 and fs1. Files are put on these volumes directly, then reached
 * through the functions under test.
 */
#include <gtest/gtest.h>

#include "frontend/files/file_browser.h"
#include "tests/sim/firmware.h"
#include "tests/sim/volume.h"

namespace foyer::sim {
namespace {

class FileSystemListTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartFirmware(); }

  Volume disk{{.label = u"A VERY LONG LABEL"}};
  Volume stick{{.bus = Volume::Bus::kUsb, .capacity = uint64_t{7680} << 20}};
};

TEST_F(FileSystemListTest, NamesVolumesAndCountsUsbDrivesApart) {
  // Listed as the third volume, but not among the USB drives.
  Volume optical({.bus = Volume::Bus::kUsbOptical});
  const FileSystemList list = FsListBuild();
  ASSERT_EQ(list.volumes.size(), 3u);
  EXPECT_EQ(list.volumes[0].display_name, u"fs0:\\");
  EXPECT_EQ(list.volumes[1].display_name, u"fs1:\\ [7680 MB]");
  const std::vector<ListedVolume> usb = list.UsbVolumes();
  ASSERT_EQ(usb.size(), 1u);
  EXPECT_EQ(usb[0].name, u"fs1:\\");
  EXPECT_EQ(usb[0].usb_display_name, u"fs1:\\ [USB 7680 MB]");

  EXPECT_EQ(FsIndexFromName(u"fs12:\\x"), 12u);
  EXPECT_EQ(FsIndexFromName(u"fs:\\x"), 0u);
  // A volume that does not exist, a path without its backslash, and ten times 2^64, which would
  // wrap to 0 and open fs0 if the overflow went unnoticed.
  for (const char16_t* path : {u"fs3:\\", u"fs1:", u"fs184467440737095516160:\\"})
    EXPECT_FALSE(FsOpenPath(list, path));
}

TEST_F(FileSystemListTest, AWriteReplacesTheWholeFileOrFails) {
  stick.Put(u"a", Bytes(100, 1));
  const OpenFile file = *FsOpenPath(FsListBuild(), u"fs1:\\a", kFsCreateMode);
  EXPECT_EQ(FsWriteBuffer(*file, Bytes(10, 2)), Status::kSuccess);
  // Nothing of the old 100 bytes is left behind the new ten.
  EXPECT_EQ(stick.Get(u"a"), Bytes(10, 2));
  stick.options.capacity = 20;
  EXPECT_EQ(FsWriteBuffer(*file, Bytes(30, 3)), Status::kVolumeFull);
}

TEST_F(FileSystemListTest, TheBrowserFiltersFilesAndKeepsItsPathWithinLimits) {
  const std::u16string long_name(200, u'x');
  for (const char16_t* name : {u"A\\a.cap.txt", u"A\\b.Cap", u"A\\C.CAP"}) disk.Put(name, Bytes(5));
  disk.MakeFolder(u"A\\" + long_name + u"\\" + long_name);
  FileBrowser browser({u".cap", u".CAP"});
  ASSERT_TRUE(browser.Open(u"fs0:\\A\\"));
  std::vector<std::u16string> names;
  for (const DirectoryEntry& entry : browser.entries()) names.push_back(entry.name);
  // A filter matches anywhere in the name and by exact case: "a.cap.txt" stays, "b.Cap" goes.
  EXPECT_EQ(names, (std::vector<std::u16string>{u"..", u"a.cap.txt", u"C.CAP", long_name}));
  EXPECT_EQ(browser.Rows()[2], u"05/17/2024 09:30              5        C.CAP");

  EXPECT_TRUE(browser.Enter({.name = long_name}));
  // The first step makes a path of 208 characters, this one would make 409.
  EXPECT_FALSE(browser.Enter({.name = long_name}));
  // Two steps reach the root, and the third succeeds but stays there.
  for (int level = 0; level < 3; ++level) EXPECT_TRUE(browser.Enter({.name = u".."}));
  EXPECT_EQ(browser.path(), u"fs0:\\");
}

}  // namespace
}  // namespace foyer::sim
