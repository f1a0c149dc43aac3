// The firmware update from the USB stick, on the real platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/setup/boot_flow.h"
#include "platform/update_file.h"
#include "tests/machine/qemu.h"
#include "toolkit/widgets/theme.h"
#include "tools/common/tool.h"
#include "tools/update/update_builder.h"

namespace foyer::machine {
namespace {

constexpr uint32_t Rgb(Colour colour) { return WithAlpha(colour, 0); }

// Row n is clicked at y 340 + 27 * n, so row 1 is at 367.
constexpr int kDriveX = 220, kFileX = 900, kFirstRowY = 340, kRowHeight = 27;
constexpr Area kDialogArea{200, 150, 624, 470};
constexpr Area kRunningVersion{140, 152, 200, 22};
constexpr Area kChosenVersion{576, 152, 200, 22};
constexpr Area kBar{84, 660, 856, 30};

bool PageIsBare(const Screen& screen) { return screen.At(480, 190) == Rgb(theme::kPanel); }

// Goes row by row, so areas of equal size can be compared even at different places, as the two
// version fields are.
std::vector<uint32_t> PixelsIn(const Screen& screen, Area area) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) pixels.push_back(screen.At(area.left + x, area.top + y));
  }
  return pixels;
}

// Drives the storage page by pointer and keys. The helpers return bool so that a test can stop at
// the step that failed, and they share dialog_ground_, which tells a new dialog from the one
// already seen.
class UpdateFromStick : public testing::Test {
 protected:
  // Behind a dialog the page is dimmed, so the ground that shows is the dialog's. Each has another amount of
  // it.
  [[nodiscard]] bool WaitForAnotherDialog() {
    const auto ground = [](const Screen& screen) { return screen.Count(kDialogArea, Rgb(theme::kPanel)); };
    const std::optional<Screen> dialog =
        qemu_.WaitForStillScreen("another dialog", [&](const Screen& screen) {
          // Smaller differences are taken for the pointer covering part of the same dialog. With
          // dialog_ground_ at 0, a first dialog needs at least this much ground itself.
          constexpr int kCursorPixels = 400;
          return !PageIsBare(screen) && ground(screen) != 0 &&
                 std::abs(ground(screen) - dialog_ground_) >= kCursorPixels;
        });
    if (dialog) dialog_ground_ = ground(*dialog);
    return dialog.has_value();
  }

  [[nodiscard]] bool WaitForPage(std::string_view what) {
    return qemu_.WaitForStillScreen(what, PageIsBare).has_value();
  }

  [[nodiscard]] bool AnswerAndWaitForPage() {
    qemu_.Press("ret");
    // With no dialog left, the next may look just like an earlier one, as when the same question
    // is asked for each file in turn.
    dialog_ground_ = 0;
    return WaitForPage("the storage page");
  }

  // Opens the second drive, which is the stick. The first is the one through which QEMU hands over the board.
  [[nodiscard]] bool StartIntoStoragePage() {
    // Set before the start, since no key is pressed to enter setup on this path: the first dialog
    // is awaited right after POST.
    qemu_.nvram().Set(kEnterVyUpdateVariable, AsBytes(uint8_t{1}),
                      uefi::kVariableNonVolatile | uefi::kVariableBootService);
    qemu_.Start();
    dialog_ground_ = 0;
    if (!qemu_.WaitForPost() || !WaitForAnotherDialog()) return false;
    // The first of two Enters; AnswerAndWaitForPage sends the second and then expects the bare
    // page.
    qemu_.Press("ret");
    if (!AnswerAndWaitForPage()) return false;
    qemu_.Click(kDriveX, kFirstRowY + kRowHeight);
    const auto listed = [](const Screen& screen) {
      return screen.At(kFileX, kFirstRowY) != Rgb(theme::kField);
    };
    return qemu_.WaitForStillScreen("the stick's files", listed).has_value();
  }

  // Returns with the second dialog still open, either the next question or a refusal, and leaves
  // the answer to the caller.
  [[nodiscard]] bool ReadFile(int row) {
    qemu_.Click(kFileX, kFirstRowY + row * kRowHeight);
    if (!WaitForAnotherDialog()) return false;
    qemu_.Press("ret");
    return WaitForAnotherDialog();
  }

  Bytes Flash() const { return tools::ReadFile(qemu_.state() / "flash.img"); }

  Qemu qemu_;
  int dialog_ground_ = 0;
};

TEST_F(UpdateFromStick, FlashesResetsAndRunsTheNewVersion) {
  ASSERT_TRUE(StartIntoStoragePage());
  const Screen before = qemu_.Screenshot();
  // This first round is left with Esc, only to learn how the new version looks in its field. It
  // must differ from the running one, or the comparison after the restart would prove nothing.
  ASSERT_TRUE(ReadFile(0));
  qemu_.Press("esc");
  ASSERT_TRUE(WaitForPage("the file's version"));
  const auto new_version = PixelsIn(qemu_.Screenshot(), kChosenVersion);
  EXPECT_NE(PixelsIn(before, kRunningVersion), new_version);

  ASSERT_TRUE(ReadFile(0));
  qemu_.Press("ret");
  // Behind the last box the bar is dimmed, but still there.
  ASSERT_TRUE(qemu_.WaitForScreen("a full bar", [](const Screen& screen) {
    const uint32_t end = screen.At(kBar.left + kBar.width - 2, kBar.top + 14);
    // Red must be more than twice blue, a ratio that can hold in a dimmed colour too: 0x804020
    // passes with 128 > 64, while the grey 0x606060 fails with 96 > 192.
    return end >> 16 > 2 * (end & 0xFF);
  }));
  ASSERT_TRUE(qemu_.WaitForSerial("board: flashing: EFI_SUCCESS"));
  ASSERT_TRUE(qemu_.WaitForPost());
  // POST writes variables, so the machine is switched off only once it rests in setup.
  qemu_.Press("delete");
  ASSERT_TRUE(qemu_.WaitForScreen(
      "setup's header", [](const Screen& screen) { return screen.At(600, 4) == Rgb(theme::kPanel); }));
  qemu_.Stop();
  // Only the beginning is compared, as the flash image may be longer than the volume.
  EXPECT_TRUE(std::ranges::starts_with(Flash(), tools::ReadFile(FirmwareFile("generated/next_version.fv"))));

  ASSERT_TRUE(StartIntoStoragePage());
  EXPECT_EQ(PixelsIn(qemu_.Screenshot(), kRunningVersion), new_version);
}

// The second press comes while the file is read and checked, before the next question is on the screen.
TEST_F(UpdateFromStick, AKeyPressedTwiceAnswersOnlyTheQuestionThatWasShown) {
  const Bytes flash = Flash();
  ASSERT_TRUE(StartIntoStoragePage());
  // ReadFile does not fit here, since it would wait for the second dialog before another key could
  // be sent.
  qemu_.Click(kFileX, kFirstRowY);
  ASSERT_TRUE(WaitForAnotherDialog());
  qemu_.Press("ret");
  std::this_thread::sleep_for(50ms);  // After the pause of Press, 0.3 s in all.
  qemu_.PressAtOnce("ret");
  ASSERT_TRUE(WaitForAnotherDialog());
  // Time for a wrongly accepted key to start flashing; checked at once, the missing serial line
  // would mean little.
  std::this_thread::sleep_for(10s);
  EXPECT_FALSE(qemu_.Serial().contains("board: flashing"));
  EXPECT_FALSE(PageIsBare(qemu_.Screenshot())) << "The question has gone";
  qemu_.Press("esc");
  ASSERT_TRUE(qemu_.WaitForScreen("the storage page", PageIsBare));
  qemu_.Stop();
  EXPECT_TRUE(Flash() == flash);
}

TEST_F(UpdateFromStick, RefusesWhatIsNotSignedByUs) {
  const Bytes good = tools::ReadFile(FirmwareFile("demonstration.cap"));
  const Bytes image = tools::BuildUpdateImage(tools::ReadFile(FirmwareFile("flash_driver.efi")),
                                              tools::ReadFile(FirmwareFile("foyer.fv")));
  Bytes changed = good;
  changed[good.size() / 2] ^= 1;
  // In order: one bit flipped in the middle, signed with a freshly generated key, not signed at
  // all, and cut short by 4096 bytes.
  const Bytes files[] = {changed, tools::SignUpdate(image, tools::SigningKey::Generate()), image,
                         Bytes(good.begin(), good.end() - 4096)};
  // Must be a reference, because the name's number is the element's distance from the start of the
  // array, giving BAD0.CAP to BAD3.CAP.
  for (const Bytes& file : files) {
    const std::string name = std::format("BAD{}.CAP", &file - files);
    tools::WriteFile(qemu_.state() / name, file);
    qemu_.CopyToUsbDrive(qemu_.state() / name, name);
  }
  const Bytes flash = Flash();

  ASSERT_TRUE(StartIntoStoragePage());
  // Row 0 is the file the other tests use, so the four bad ones are expected in rows 1 to 4.
  for (int row = 1; row <= std::ssize(files); ++row) {
    ASSERT_TRUE(ReadFile(row));
    ASSERT_TRUE(AnswerAndWaitForPage());
    // All 200 * 22 = 4400 pixels are plain panel, so no version is shown as chosen.
    EXPECT_EQ(qemu_.Screenshot().Count(kChosenVersion, Rgb(theme::kPanel)),
              kChosenVersion.width * kChosenVersion.height);
  }
  // Only the one in the chip.
  const std::string serial = qemu_.Serial();
  EXPECT_NE(serial.find("flash driver started"), serial.npos);
  // The first and last match coincide only when there is a single one. The check before it is
  // needed because both searches also agree when nothing is found.
  EXPECT_EQ(serial.find("flash driver started"), serial.rfind("flash driver started"));
  qemu_.Stop();
  EXPECT_TRUE(Flash() == flash);
}

}  // namespace
}  // namespace foyer::machine
