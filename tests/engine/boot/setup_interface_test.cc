// The interface through which other drivers reach the settings while setup runs.
#include "engine/boot/setup_interface.h"

#include "engine/data/variable_cache.h"
#include "engine/textui/message_box_record.h"
#include "platform/protocols/post_manager.h"
#include "platform/protocols/setup_interface.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "tests/engine/textui/text_console_fixture.h"

namespace foyer {
namespace {

// Installs the interface once before each test, after the console that its message boxes need has
// been set up.
class SetupInterface : public TextConsoleFixture {
 protected:
  void SetUp() override {
    TextConsoleFixture::SetUp();
    InstallSetupInterface();
  }
  // Looks the interface up in the protocol database, as another driver would, and relies on its
  // being installed.
  static SetupInterfaceProtocol& Interface() { return *LocateProtocol<SetupInterfaceProtocol>(); }
};

TEST_F(SetupInterface, AVariableIsFoundByItsExactNameAndIsTheLiveCopy) {
  void* buffer = nullptr;
  size_t size = 0;
  ASSERT_EQ(Interface().FindVariable(u"Setup", &SetupVariableGuid, &buffer, &size), Status::kSuccess);
  // The same address, not just equal contents: the caller gets the cache's own storage, and a
  // write through the pointer takes effect without a further call.
  EXPECT_EQ(buffer, (*LiveCache)[VariableIndex::kSetup].data());
  EXPECT_EQ(size, (*LiveCache)[VariableIndex::kSetup].size());

  // A peer's write is what setup then saves.
  static_cast<uint8_t*>(buffer)[3] ^= 0xFF;
  uint8_t read = 0;
  ASSERT_EQ(VarCacheRead(VariableIndex::kSetup, 3, AsWritableBytes(read)), Status::kSuccess);
  EXPECT_EQ(read, static_cast<uint8_t*>(buffer)[3]);

  const Guid other_vendor = "00000000-0000-0000-0000-000000000001"_guid;
  // Capitals count, the vendor has to match as well, and a null name is reported as a bad
  // parameter and not as a missing variable.
  EXPECT_EQ(Interface().FindVariable(u"setup", &SetupVariableGuid, &buffer, &size), Status::kNotFound);
  EXPECT_EQ(Interface().FindVariable(u"Setup", &other_vendor, &buffer, &size), Status::kNotFound);
  EXPECT_EQ(Interface().FindVariable(nullptr, &SetupVariableGuid, &buffer, &size), Status::kInvalidParameter);
}

// The fixture has already installed the interface once, before the listener existed. The two
// further starts are each announced, yet still only one handle carries the interface.
TEST_F(SetupInterface, EveryStartOfSetupIsAnnouncedAndTheInterfaceIsThereOnce) {
  int announced = 0;
  Event listener = *Event::OnProtocol(SetupInterfaceReadyGuid, [&] { ++announced; });
  InstallSetupInterface();
  InstallSetupInterface();
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(LocateHandles(SetupInterfaceProtocol::kGuid).size(), 1u);
  EXPECT_EQ(Interface().Reserved(), 0u);
}

TEST_F(SetupInterface, APeersMessageBoxGivesTheChosenButton) {
  uint8_t chosen = 0;
  // The box waits for keys, so it runs through Call while the test types. The result is written
  // when the box closes, which is why Returned is checked before it is read.
  Call(
      [&] { chosen = Interface().ShowMessageBox(&kLoadPreviousValuesBox, uint8_t(MessageBoxType::kYesNo)); });
  EXPECT_TRUE(Shows(u"Load Previous Values?"));
  // The first button is selected at the start, so one step to the right gives button 1.
  Press(uefi::ScanCode::kRight);
  Type(u"\r");
  ASSERT_TRUE(Returned());
  EXPECT_EQ(chosen, 1);

  // With no record there is nothing to wait for, so this call can be made directly.
  EXPECT_EQ(Interface().ShowMessageBox(nullptr, 0), kNoButton);
}

}  // namespace
}  // namespace foyer
