// The variables that an operating system can write. An input is a row of {which, 16-bit size, value}.
#include "engine/boot/boot_list.h"
#include "engine/boot/boot_options.h"
#include "engine/data/default_sets.h"
#include "engine/data/exit_actions.h"
#include "engine/data/setup_tables.h"
#include "engine/data/user_defaults.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/post/passwords.h"
#include "frontend/features/change_log.h"
#include "platform/setup/boot_variables.h"
#include "platform/setup/default_variables.h"
#include "platform/support/byte_writer.h"
#include "platform/support/device_path.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/machine.h"
#include "tests/sim/runtime_services.h"

namespace foyer::sim {
namespace {

Machine* machine;
std::vector<StoredVariable> sound_state;
std::vector<VariableName> writable;

std::vector<Bytes> Prepare() {
  machine = new Machine;
  const LoadOption option{.description = u"Loader", .path = BuildFileDevicePath(nullptr, u"\\loader.efi")};
  for (const char16_t* name : {u"Boot0000", u"Boot0001", u"Driver0000"})
    machine->SetVariable(GlobalVariable(name), option.Serialize());
  machine->StartDriver();
  EnumerateBootOptions();
  ReloadSetupData();
  SaveVarSnapshot();
  StoreChangeLog({u"Setting [old]->[new]"});
  for (const VariableName& absent :
       {GlobalVariable(u"Key0000"), kLegacyDevOrderVariable, kDisabledDevsVariable, kStdDefaultsVariable,
        kMfgDefaultsVariable, kDefaultBootOrderVariable, kDefaultDriverOrderVariable,
        kDefaultLegacyDevOrderVariable}) {
    if (!FindVariable(absent.name)) machine->SetVariable(absent, Bytes(16));
  }
  sound_state = Nvram;

  std::vector<Bytes> seeds;
  for (const StoredVariable& variable : sound_state) {
    if (!(variable.attributes & uefi::kVariableNonVolatile)) continue;
    ByteWriter seed;
    seed.Write(uint8_t(writable.size()));
    seed.Write(uint16_t(variable.value.size()));
    seed.Append(variable.value);
    seeds.push_back(seed.Finish());
    writable.push_back({variable.name.c_str(), variable.vendor});
  }
  return seeds;
}

Status StoreNext(ByteReader& input) {
  const VariableName& variable = writable[TRY(input.Read<uint8_t>()) % writable.size()];
  const size_t size = TRY(input.Read<uint16_t>());
  const ByteSpan value = TRY(input.Take(std::min(size, input.remaining())));
  if (value.empty()) return DeleteVariable(variable);
  machine->SetVariable(variable, value);
  return Status::kSuccess;
}

void Run(ByteSpan input) {
  Nvram = sound_state;
  for (ByteReader reader(input); Succeeded(StoreNext(reader));) {
  }

  EnumerateBootOptions();
  LoadDefaultSets();
  BuildVariableCache(&*StandardDefaults);
  std::ignore = ReadPasswordVariable();
  ReadStoredChangeLog();
  for (size_t position = 0; position < CountBootListEntries(); ++position) {
    std::ignore = GetBootListEntryName(position, BootListOrder::kCachedOrder);
    IsBootEntryDisabled(position, BootListOrder::kCachedOrder, DisabledTest::kCachedOrder);
  }
  VarCacheWrite(VariableIndex::kBootOrder, 0, AsBytes<uint16_t>(1));
  RestoreVarSnapshot();
  CollectChangeLog();
  LoadDefaults(*StandardDefaults, nullptr);
  machine->Run([] { std::ignore = SaveChangesWithoutPrompt(); });
  // The save may be refused in a box.
  while (!machine->Returned()) machine->Press(Key::kEnter);
}

}  // namespace

const FuzzTarget kVariablesTarget{"variables", Prepare, Run};

}  // namespace foyer::sim
