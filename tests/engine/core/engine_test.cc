/*
 * Starts the engine's driver on a simulated machine and checks both outcomes of its entry. A good
 * start has to register its strings and install its protocols; a failed one has to return the
 * right status and take back whatever it had set up. The failures come from editing the driver's
 * file in the firmware volume before the start, or from making a boot service fail.
 */
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include "engine/forms/hii_strings.h"
#include "platform/firmware_files.h"
#include "platform/protocols/logo_invalidate.h"
#include "platform/protocols/post_manager.h"
#include "platform/setup/database_format.h"
#include "platform/support/protocol.h"
#include "platform/uefi/hii_config.h"
#include "strings/common.h"
#include "tests/sim/events.h"
#include "tests/sim/faults.h"
#include "tests/sim/handles.h"
#include "tests/sim/hii_database.h"
#include "tests/sim/machine.h"

namespace foyer::sim {
namespace {

// Expects the volume to contain the driver's file, since the result of the search is used
// unchecked.
void EditSections(Machine& machine, const std::function<void(std::vector<tools::Section>&)>& edit) {
  machine.EditVolume([&](auto& files) {
    edit(std::ranges::find(files, kDriverFileGuid, &tools::VolumeFile::name)->sections);
  });
}

// The counts are taken after the board has started, so that they show only what the driver leaves
// behind.
void ExpectFailureWithNothingLeft(Machine& machine, Status expected) {
  machine.EditVolume(
      [](auto& files) { std::erase_if(files, [](auto& file) { return file.name == FlashDriverFileGuid; }); });
  machine.StartBoard();
  const size_t interfaces = InstalledInterfaceCount();
  const size_t events = OpenEventCount();
  const size_t packages = PackageListCount();
  // Starting the driver adds two interfaces for the volume that remain even when its entry fails.
  // They are the only growth allowed.
  constexpr size_t kInterfacesOfTheVolume = 2;

  EXPECT_EQ(machine.StartDriver(), expected);
  EXPECT_EQ(InstalledInterfaceCount(), interfaces + kInterfacesOfTheVolume);
  EXPECT_EQ(OpenEventCount(), events);
  EXPECT_EQ(PackageListCount(), packages);
}

TEST(EngineEntry, RegistersItsStringsAndInstallsItsProtocols) {
  Machine machine;
  EditSections(machine, [](auto& sections) {
    // Placed first, so that the driver has to compare GUIDs and go on instead of taking the first
    // section of this type.
    sections.insert(sections.begin(),
                    {uefi::SectionType::kFreeformSubtypeGuid, Bytes(32, 0x11)});  // Someone else's.
  });
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  EXPECT_EQ(EngineText(str::kLanguageName), u"English");
  EXPECT_EQ(GetHiiString(kEnginePackage, str::kLanguageName, "ko-KR"), u"한국어");
  EXPECT_TRUE(LocateProtocol<PostManagerProtocol>());
  EXPECT_TRUE(LocateProtocol<uefi::FormBrowser2Protocol>());
  EXPECT_TRUE(LocateProtocol<LogoInvalidateProtocol>());
}

TEST(EngineEntry, FailsWithoutADatabase) {
  Machine machine;
  // The database is the last section of the driver's file.
  EditSections(machine, [](auto& sections) { sections.pop_back(); });
  ExpectFailureWithNothingLeft(machine, Status::kNotFound);
}

TEST(EngineEntry, FailsWithADamagedDatabase) {
  Machine machine;
  EditSections(machine, [](auto& sections) { sections.back().data.resize(sections.back().data.size() / 2); });
  ExpectFailureWithNothingLeft(machine, Status::kVolumeCorrupted);
}

TEST(EngineEntry, UndoesEverythingWhenItCannotWatchTheConsole) {
  Machine machine;
  // The board is started before the fault is armed, so that this start is not subject to it.
  machine.StartBoard();
  FailEvery("RegisterProtocolNotify", Status::kOutOfResources);
  ExpectFailureWithNothingLeft(machine, Status::kOutOfResources);
}

}  // namespace
}  // namespace foyer::sim
