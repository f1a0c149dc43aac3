// The board's hooks, run by the boots and saves that they belong to.
#include "engine/boot/setup_interface.h"
#include "engine/core/hook_table.h"
#include "engine/data/default_sets.h"
#include "engine/data/exit_actions.h"
#include "platform/protocols/boot_peers.h"
#include "platform/protocols/hash_service.h"
#include "platform/protocols/legacy_tables.h"
#include "platform/protocols/storage_bus.h"
#include "platform/protocols/tpm_policy.h"
#include "platform/settings.h"
#include "platform/setup/board_variables.h"
#include "platform/setup/default_variables.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/byte_writer.h"
#include "platform/support/hex_text.h"
#include "platform/uefi/acpi.h"
#include "platform/uefi/signature_list.h"
#include "tests/engine/post/post_fixture.h"
#include "tests/sim/hardware.h"
#include "tests/sim/legacy_bios.h"
#include "tests/sim/runtime_services.h"

namespace foyer {
namespace {

// Points at the running test's story. The protocols' functions are lambdas without captures, as
// only those convert to plain function pointers, so they reach the story through this.
std::string* calls = nullptr;

class BoardHooks : public PostFixture {
 protected:
  // Each test has a story of its own, so the pointer is set anew for each; it must not be used
  // after the fixture is gone.
  BoardHooks() { calls = &story; }

  // As setup is when it has started.
  void OpenSetupData() {
    // The driver comes first, then the cache is filled, and only then does the hook run on it. A
    // failed ASSERT leaves this helper alone, and the calling test goes on.
    StartDriver();
    ASSERT_EQ(ReloadSetupData(), Status::kSuccess);
    RunSetupDataReadyHook();
  }

  // Reads the cached copy, which can differ from what Stored() reads until a save. The result is
  // dereferenced unchecked, so the setup data must be open.
  static uint8_t Live(size_t setup_byte) { return *VarCacheRead<uint8_t>(VariableIndex::kSetup, setup_byte); }
  uint8_t Stored(SetupByte byte) const { return machine.Variable(u"Setup").at(std::to_underlying(byte)); }
};

// `size` counts the header's 28 bytes too and must not be below them, or `content` wraps. A size
// of 100 leaves 72 bytes, by default one signature: 16 bytes of owner and 56 of data.
Bytes List(Guid type, size_t size, uint8_t fill, std::optional<uint32_t> signature_size = {}) {
  ByteWriter list;
  const uint32_t content = size - sizeof(uefi::SignatureListHeader);
  list.Write(uefi::SignatureListHeader{type, uint32_t(size), 0, signature_size.value_or(content)});
  list.Append(Bytes(content, fill));
  return list.Finish();
}

Bytes operator+(Bytes first, const Bytes& second) {
  first.append_range(second);
  return first;
}

TEST_F(BoardHooks, PeersAreCalledAroundABootAndMayStartABootManagerFirst) {
  static StartImageHookProtocol hook{[]() EFIAPI { return *calls += "before;", Status::kSuccess; },
                                     []() EFIAPI { return *calls += "after;", Status::kSuccess; }};
  static OsBootPolicyProtocol policy{
      .OnSetupEntry = []() EFIAPI { *calls += "entering;"; },
      .AppliesToThisBoot = []() EFIAPI { return true; },
      .GetPolicy = [](OsBootPolicy* out) EFIAPI { return *out = {1, u"Vendor"}, Status::kSuccess; }};
  static int polls = 0;
  static KeyPollPeerProtocol poller{.Poll = [](KeyPollPeerProtocol*, size_t)
                                                EFIAPI { return ++polls, Status::kSuccess; }};
  Install(hook);
  Install(policy);
  Install(poller);
  // No option names this program, so it can only be found through the vendor name that the policy
  // gives. It fails, which lets the option have its turn between the same two hook calls.
  AddProgram("manager", Fail, u"\\EFI\\Vendor\\Boot\\bootmgfw.efi");
  AddOption(1, "os");
  PowerOn();
  EXPECT_EQ(Story(), "before;manager;os;after;entering;setup;");
  EXPECT_GT(polls, 0);
}

TEST_F(BoardHooks, AnOldRootPointerIsPaddedAndWipedAgainBeforeALegacyBoot) {
  constexpr uint64_t kPlace = 0xF0100;
  static std::vector<Bytes> placed;
  static LegacyTablesProtocol tables{
      .Place = [](const void* table, size_t, size_t length, LegacyTableLocation* where) EFIAPI {
        // The bytes are copied during the call, so a later change of the caller's buffer cannot
        // alter what is compared.
        placed.emplace_back(std::from_range, ByteSpan(static_cast<const uint8_t*>(table), length));
        if (where) *where = {kPlace, length};
        return Status::kSuccess;
      }};
  Install(tables);
  Bytes root_pointer(20, 0xAA);
  EXPECT_EQ(Boot().InstallConfigurationTable(&uefi::kAcpi10TableGuid, root_pointer.data()), Status::kSuccess);
  sim::LegacyBios bios;
  AddOption(1, "os");
  SetOrder({1});
  bios.AddOption(2, u"Disks", uefi::BbsDeviceType::kHardDisk,
                 {bios.AddDevice(uefi::BbsDeviceType::kHardDisk, "Disk")});
  // The boot has to change the second register for its writes and put both back; 5 differs from
  // the value that is looked for during the wipe.
  sim::Chipset.msrs = {{0xC0010010, 1}, {0x26C, 5}};
  int wiped = 0;
  sim::Chipset.on_memory_write = [&](sim::Hardware::Write write) {
    // The subtraction is unsigned: an address below kPlace wraps to a huge number, so one
    // comparison checks both ends. A zero counts only if the register holds the wanted value at
    // that moment.
    wiped +=
        write.address - kPlace < 36 && write.value == 0 && sim::Chipset.msrs[0x26C] == 0x1818181818181818;
  };
  // Starting the board creates the Setup variable, which the next line changes in place and does
  // not check for.
  machine.StartBoard();
  sim::FindVariable(u"Setup")->value[std::to_underlying(SetupByte::kCsmState)] = kCsmOn;
  PowerOn();
  Story();
  // The 20 bytes gain 16 zeros, which makes the 36 that must be wiped later.
  EXPECT_EQ(placed, (std::vector<Bytes>{root_pointer + Bytes(16), {'I', 'F', 'E', '$', 0}}));
  EXPECT_EQ(wiped, 36);
  EXPECT_EQ(sim::Chipset.msrs[0x26C], 5u);
  EXPECT_EQ(sim::Chipset.msrs[0xC0010010], 1u);
}

TEST_F(BoardHooks, TheFirstSaveDecidesOnTheLegacyBiosAndEverySaveIsCounted) {
  const auto want_secure_boot = [](uint8_t wanted) {
    (*SetupIfFindVariable(kSecureBootSetupVariable))[0] = wanted;
  };
  // Gives the check at the end, that this variable is empty, something to prove.
  machine.SetVariable(kDefaultBootOrderVariable, AsBytes(uint16_t{1}));
  OpenSetupData();
  (*SetupIfFindVariable(kSetupVariable))[std::to_underlying(SetupByte::kCsmChoice)] = 0;
  want_secure_boot(1);
  ASSERT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(Stored(SetupByte::kCsmState), kCsmOff);
  // The wish changes, but the first save has already decided, so the state stays off until the
  // ready hook runs again.
  want_secure_boot(0);
  ASSERT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(Stored(SetupByte::kCsmState), kCsmOff);

  RunSetupDataReadyHook();
  ASSERT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(Stored(SetupByte::kCsmState), kCsmOn);
  EXPECT_TRUE(machine.Variable(u"DefaultBootOrder").empty());
  // Three saves, as a little-endian 32-bit number.
  EXPECT_EQ(machine.Variable(u"SetUpdateCountVar"), (Bytes{3, 0, 0, 0}));
}

TEST_F(BoardHooks, KeyVariablesAreJudgedWithinTheirBounds) {
  // Reads all of the key; one that is all sevens is a test key.
  static HashServiceProtocol hashes{
      .Hash = [](HashServiceProtocol*, const Guid*, const void* key, size_t size, uint8_t* digest) EFIAPI {
        // Any other key leaves the digest untouched. A size of zero would match too, as zero
        // sevens are then all of it.
        if (std::ranges::count(ByteSpan(static_cast<const uint8_t*>(key), size), 7) == ptrdiff_t(size)) {
          std::ranges::copy(HexTextToBytes(settings::kTestKeyDigests[1]), digest);
        }
        return Status::kSuccess;
      }};
  Install(hashes);
  OpenSetupData();
  const Bytes factory = List(uefi::kCertX509Guid, 100, 1);
  const Bytes other = List(uefi::kCertSha256Guid, 76, 2);
  SetGlobal(u"PKDefault", factory);
  // Fills the variable before each case, so finding it again shows that the key was given no
  // status.
  constexpr int kNothingWritten = 0xEE;
  // The factory list alone gives 2, and with other bytes around it 3. The 27 bytes of 0xFF are one
  // short of a header. A list cut by one byte is passed over after a good one, but alone it leaves
  // nothing to judge. Of 72 bytes of content, a signature size of 73 is too large and 3 cannot
  // hold the 16-byte owner.
  const std::pair<Bytes, int> cases[] = {
      {other, 1},
      {factory, 2},
      {other + factory, 3},
      {factory + Bytes(27, 0xFF), 3},
      {other + List(uefi::kCertRsa2048Guid, 300, 7), 4},
      {other + Bytes(factory.begin(), factory.end() - 1), 1},
      {List(uefi::kCertX509Guid, 100, 7, 73), 1},
      {List(uefi::kCertX509Guid, 100, 7, 3), 1},
      {List(uefi::kCertX509Guid, 100, 7, 0), kNothingWritten},
      {other + List(SetupVariableGuid, 100, 1), kNothingWritten},
      {Bytes(factory.begin(), factory.end() - 1), kNothingWritten},
      {Bytes(5), kNothingWritten},
  };
  for (const auto& entry : cases) {
    // The index of the case, which works only because the loop takes each entry by reference.
    SCOPED_TRACE(&entry - cases);
    const auto& [value, status] = entry;
    SetGlobal(u"PK", value);
    machine.SetVariable(kSecureVarPresentVariable, Bytes(6, kNothingWritten));
    LoadPreviousValues();
    const Bytes stored = machine.Variable(u"SecureVarPresent");
    EXPECT_EQ(stored.back(), status);
    // The cached copy must follow the stored one; a missing copy reads as empty and fails here.
    EXPECT_TRUE(std::ranges::equal(SetupIfFindVariable(kSecureVarPresentVariable).value_or({}), stored));
  }
}

TEST_F(BoardHooks, DefaultsLeaveTheTpmPageTruthful) {
  static TpmPolicyProtocol policy{.active_banks = 0b10110};
  policy.settings[19] = 42;
  Install(policy);
  // Differs from the active banks in bit 2, so the two sources can be told apart below.
  machine.SetVariable({u"PCRBitmap", "70FFF0FF-A543-45B9-8BE3-1BDB90412080"_guid}, Bytes{0b10010, 0, 0, 0});
  OpenSetupData();
  LoadDefaults(*StandardDefaults);
  EXPECT_EQ(Live(20), 42);
  Bytes banks;
  for (size_t byte = 28; byte <= 37; ++byte) banks.push_back(Live(byte));
  // The first five bytes follow the stored bitmap: bits 1 and 4 give 2 and 0x10. The last five
  // follow the active banks: bits 1, 2 and 4 give 2, 4 and, for the last bank, 1.
  EXPECT_EQ(banks, (Bytes{0, 2, 0, 0, 0x10, 0, 2, 4, 0, 1}));
}

TEST_F(BoardHooks, OnlyUnlockedSecuredDrivesAreToldBeforeTheReset) {
  // A list linked through the first field. Port numbers aside, each of the others differs from the
  // second drive in one value, so a single dropped condition would add a line to the story.
  static StorageDevice drives[] = {{&drives[1], 0, 0x40, 0b110},
                                   {&drives[2], 1, 0x40, 0b010},
                                   {&drives[3], 2, 0, 0b010},
                                   {nullptr, StorageDevice::kAbsent, 0x40, 0b010}};
  static StorageBusProtocol bus{drives, [](StorageDevice* drive, const AtaCommandBlock* command) EFIAPI {
                                  // Reads the command by byte offset, so the layout of the block
                                  // is checked along with its values.
                                  const ByteSpan bytes = AsBytes(*command);
                                  *calls += std::format("{}: {:x} {:x} {:x};", drive->port, bytes[12],
                                                        bytes[14], bytes[23]);
                                  return Status::kSuccess;
                                }};
  Install(bus);
  RunBeforeSetupResetHook();
  EXPECT_EQ(story, "1: 90 6 ef;");
}

}  // namespace
}  // namespace foyer
