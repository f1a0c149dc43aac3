// The variables that an operating system can write. An input is a row of {which, 16-bit size, value}.
#include "platform/setup/variables.h"

#include "engine/boot/boot_hot_keys.h"
#include "engine/boot/boot_list.h"
#include "engine/boot/boot_options.h"
#include "engine/data/default_sets.h"
#include "engine/data/exit_actions.h"
#include "engine/data/setup_tables.h"
#include "engine/data/user_defaults.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/languages.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/post/passwords.h"
#include "frontend/features/change_log.h"
#include "frontend/features/fan_tables.h"
#include "frontend/features/favourites.h"
#include "frontend/pages/start_page.h"
#include "platform/setup/boot_flow.h"
#include "platform/setup/boot_variables.h"
#include "platform/setup/default_variables.h"
#include "platform/setup/fan_settings.h"
#include "platform/support/byte_writer.h"
#include "platform/support/device_path.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/machine.h"
#include "tests/sim/runtime_services.h"
#include "update/flash/capsule.h"
#include "update/net/update_server.h"

namespace foyer::sim {
namespace {

Machine* machine;
std::vector<StoredVariable> sound_state;
// The first byte of a record, modulo the size, picks from this list. Its order follows the stored
// variables, so a change in what Prepare stores can give kept inputs another meaning.
std::vector<VariableName> writable;

// What the driver reads and need not find at a first start, with a value of the right size.
void AddAbsentVariables() {
  const Guid no_wrapper{};
  const std::pair<VariableName, Bytes> absent[] = {
      {GlobalVariable(u"Key0000"), Bytes(16)},
      {GlobalVariable(u"Key0001"), Bytes{0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x17, 0, 0, 0}},
      {kBootNextVariable, Bytes(2)},
      {kOsIndicationsVariable, Bytes(8)},
      {kPasswordVariable, Bytes(SetupPasswordData::kStoredSize)},
      {kLegacyDevOrderVariable, Bytes(16)},
      {kDisabledDevsVariable, Bytes(16)},
      {kStdDefaultsVariable, Bytes(16)},
      {kMfgDefaultsVariable, Bytes(16)},
      {kDefaultBootOrderVariable, Bytes(16)},
      {kDefaultDriverOrderVariable, Bytes(16)},
      {kDefaultLegacyDevOrderVariable, Bytes(16)},
      {kCheckFavDelAllVariable, Bytes{1}},
      {kStartPageOrderVariable, Bytes{9, 0, 8, 0, 7, 0, 6, 0, 5, 0}},
      {kFanCalibrateDataVariable, Bytes(sizeof(FanCalibration), 30)},
      {kFanCalibrateFlagVariable, Bytes(sizeof(FanCalibrationFlags), 1)},
      {kSetupHwmFeaturesVariable, Bytes(sizeof(DetectedFans), 1)},
      {kUpdateCapsuleGuidVariable, Bytes(std::from_range, AsBytes(no_wrapper))},
      {{u"FTMActiveFlag", FrontEndVariableGuid}, Bytes{0}},
      {kEnterVyUpdateVariable, Bytes{0}},
  };
  for (const auto& [variable, value] : absent) {
    // What is already stored keeps its value; only a gap is filled.
    if (!FindVariable(variable.name)) machine->SetVariable(variable, value);
  }
}

std::vector<Bytes> Prepare() {
  machine = new Machine;
  const LoadOption option =
      LoadOption::Make(LoadOption::kActive, u"Loader", BuildFileDevicePath(nullptr, u"\\loader.efi"));
  for (const char16_t* name : {u"Boot0000", u"Boot0001", u"Driver0000"})
    machine->SetVariable(GlobalVariable(name), option.Serialize());
  // The boot and driver options are stored before this, so that they are there when the driver
  // starts.
  IgnoreStatus(machine->StartDriver());
  EnumerateBootOptions();
  IgnoreStatus(ReloadSetupData());
  // From here to the favourites the product's own code does the storing, which gives the seeds
  // values in the shape that its readers expect.
  IgnoreStatus(SaveVarSnapshot());
  StoreChangeLog({u"Setting [old]->[new]"});
  LoadFavourites();
  StoreFavourites();
  AddAbsentVariables();
  // Taken last, since Run puts this state back for each input: a variable stored later would be
  // gone at the first one, and would have no seed.
  sound_state = Nvram;

  std::vector<Bytes> seeds;
  for (const StoredVariable& variable : sound_state) {
    // Volatile variables stay in the state but out of the list, so no record can name them.
    if (!(variable.attributes & uefi::kVariableNonVolatile)) continue;
    // The stored value itself would change nothing, so each seed has it with every bit turned over.
    ByteWriter seed;
    // The size before the push below is the index that this variable is about to get: the first
    // has 0. One byte can tell 256 of them apart.
    seed.Write(uint8_t(writable.size()));
    seed.Write(uint16_t(variable.value.size()));
    for (const uint8_t byte : variable.value) seed.Write(uint8_t(~byte));
    seeds.push_back(seed.Finish());
    writable.push_back({variable.name.c_str(), variable.vendor});
  }
  return seeds;
}

// Fails once the input has no complete index and size left, which ends the loop in Run. A size
// beyond the rest is cut to it: 500 with 3 bytes left stores 3.
Status StoreNext(ByteReader& input) {
  const VariableName& variable = writable[TRY(input.Read<uint8_t>()) % writable.size()];
  const size_t size = TRY(input.Read<uint16_t>());
  const ByteSpan value = TRY(input.Take(std::min(size, input.remaining())));
  // A size of 0, or a record that ends after its size, deletes the variable, so that absence is
  // tried too. A failed deletion ends the row as well.
  if (value.empty()) return DeleteVariable(variable);
  machine->SetVariable(variable, value);
  return Status::kSuccess;
}

// What the engine reads at each start and on entering setup.
void ReadAsTheEngine() {
  // The results here are dropped, since a reader may well refuse a value; what counts is that
  // reading it does no harm.
  EnumerateBootOptions();
  ReloadBootHotKeys();
  IgnoreStatus(LoadDefaultSets());
  IgnoreStatus(BuildVariableCache(&*StandardDefaults));
  std::ignore = ReadPasswordVariable();
  std::ignore = GetPasswordInstalledBits();
  std::ignore = ReadQuietBootSetting();
  CurrentPlatformLanguage(true);
  BuildLanguageList();
  for (size_t position = 0; position < CountBootListEntries(); ++position) {
    std::ignore = GetBootListEntryName(position, BootListOrder::kCachedOrder);
    IsBootEntryDisabled(position, BootListOrder::kCachedOrder, DisabledTest::kCachedOrder);
  }
}

// The front end's own variables, and those of an update.
void ReadAsTheFrontEndAndTheUpdate() {
  ReadStoredChangeLog();
  LoadFavourites();
  std::ignore = FavouriteControls();
  std::ignore = ReadTileOrder();
  LoadFanMonitorTables();
  for (const FanType fan : {FanType::kCpu, FanType::kChassis}) std::ignore = ActiveFanRecord(fan);
  std::ignore = ChooseUpdateServer();
  std::ignore = FindUpdateCapsule();
}

void Run(ByteSpan input) {
  // Puts back the variables that the last input changed, so that what is stored depends on this
  // input alone.
  Nvram = sound_state;
  for (ByteReader reader(input); Succeeded(StoreNext(reader));) {
  }

  ReadAsTheEngine();
  ReadAsTheFrontEndAndTheUpdate();
  // A change in the cache itself, besides those in the store, for the steps below to work on.
  IgnoreStatus(VarCacheWrite(VariableIndex::kBootOrder, 0, AsBytes<uint16_t>(1)));
  RestoreVarSnapshot();
  CollectChangeLog();
  LoadDefaults(*StandardDefaults, nullptr);
  // The save may wait for a key, so it runs under the machine, and the loop below presses Enter
  // until it has returned.
  machine->Run([] { std::ignore = SaveChangesWithoutPrompt(); });
  // The save may be refused in a box.
  while (!machine->Returned()) machine->Press(Key::kEnter);

  // The driver's caches then hold as much as before the input, so libFuzzer need not look for leaks each
  // time.
  Nvram = sound_state;
  // The reads fill the caches from the store, so the store has to be sound again before them.
  ReadAsTheEngine();
  ReadAsTheFrontEndAndTheUpdate();
}

}  // namespace

const FuzzTarget kVariablesTarget{"variables", Prepare, Run, /*leaks_at_exit=*/true};

}  // namespace foyer::sim
