// The Secure Boot page, whose key rows say what the key variables hold now.
#include "platform/setup/board_variables.h"
#include "platform/support/byte_writer.h"
#include "platform/uefi/signature_list.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/images.h"
#include "tests/sim/volume.h"

namespace foyer::sim {
namespace {

const VariableName kDb{u"db", uefi::kImageSecurityDatabaseGuid};
const VariableName kPk = GlobalVariable(u"PK");

// One SHA-256 digest, as a list of signatures.
Bytes DigestList(uint8_t fill) {
  constexpr uint32_t kSignatureSize = sizeof(Guid) + 32;
  ByteWriter list;
  list.Write(uefi::SignatureListHeader{
      uefi::kCertSha256Guid, sizeof(uefi::SignatureListHeader) + kSignatureSize, 0, kSignatureSize});
  list.Append(Bytes(kSignatureSize, fill));
  return list.Finish();
}

class SecureBootPage : public SetupTest {
 protected:
  // A boot option whose program enrols a Platform Key and returns.
  void AddEnrolmentTool(Status result) {
    disk.Put(u"Enrol", RegisterProgram("Enrol", [result](Handle, uefi::SystemTable*) {
               EXPECT_EQ(WriteVariable(kPk, uefi::kVariableDefaultAttributes, DigestList(2)),
                         Status::kSuccess);
               return result;
             }));
    const LoadOption option =
        LoadOption::Make(LoadOption::kActive, u"Enrol", BuildFileDevicePath(disk.handle(), u"\\Enrol"));
    machine.SetVariable(GlobalVariable(u"Boot0001"), option.Serialize());
    machine.SetVariable(kBootOrderVariable, AsBytes(uint16_t{1}));
  }

  void OpenPage() {
    machine.OpenTab(u"Main");
    machine.Open(u"Security");
    machine.Open(u"Secure Boot");
  }

  std::optional<std::u16string> Db() const { return machine.ValueOf(u"Allowed Signatures (db)"); }
  std::optional<std::u16string> Pk() const { return machine.ValueOf(u"Platform Key (PK)"); }

  Volume disk;
};

TEST_F(SecureBootPage, ThePlatformStatesTheKeysAtItsStart) {
  machine.SetVariable(kDb, DigestList(1));
  machine.StartBoard();
  // Absent, absent, absent, present, absent, absent: dbx, dbt, dbr, db, KEK, PK.
  EXPECT_EQ(machine.Variable(kSecureVarPresentVariable.name), (Bytes{0, 0, 0, 1, 0, 0}));

  machine.EnterSetup();
  OpenPage();
  EXPECT_EQ(Db(), u"Custom");
  EXPECT_EQ(Pk(), u"Not Installed");
  EXPECT_EQ(machine.ValueOf(u"Forbidden Signatures (dbx)"), u"Not Installed");
}

TEST_F(SecureBootPage, AKeyThatAProgramEnrolledBeforeSetupIsShown) {
  AddEnrolmentTool(Status::kLoadError);
  machine.PowerOn();
  // Setup opens once every option has failed.
  ASSERT_TRUE(machine.WaitUntil([this] { return machine.Shows(u"Main"); }, 60s));
  EXPECT_EQ(StartedPrograms.back(), "Enrol");
  OpenPage();
  EXPECT_EQ(Pk(), u"Custom");
}

TEST_F(SecureBootPage, AKeyThatAProgramStartedFromSetupEnrolledIsShownOnItsReturn) {
  AddEnrolmentTool(Status::kSuccess);
  machine.EnterSetup();
  OpenPage();
  EXPECT_EQ(Pk(), u"Not Installed");
  machine.Press(Key::kEscape);
  machine.Press(Key::kEscape);
  machine.OpenTab(u"Boot");
  machine.Open(u"Enrol (0MB) ");
  ASSERT_EQ(StartedPrograms.back(), "Enrol");
  OpenPage();
  EXPECT_EQ(Pk(), u"Custom");
  EXPECT_EQ(machine.Variable(kSecureVarPresentVariable.name).back(), 1);

  // Nothing that the user set has changed.
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"You have not made any changes");
}

}  // namespace
}  // namespace foyer::sim
