// A simulated machine with programs to boot, and a setup that only counts its visits.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine_state.h"
#include "engine/core/front_end.h"
#include "engine/post/passwords.h"
#include "engine/post/setup_entry.h"
#include "engine/textui/password_encoder.h"
#include "platform/setup/variables.h"
#include "platform/support/load_option.h"
#include "platform/support/text.h"
#include "platform/uefi/edid.h"
#include "tests/sim/images.h"
#include "tests/sim/machine.h"
#include "tests/sim/volume.h"

namespace foyer {

using namespace std::chrono_literals;
using sim::Key;

class PostFixture : public testing::Test, FrontEnd {
 protected:
  explicit PostFixture(const sim::MachineOptions& options = {}) : machine(options) {}

  [[noreturn]] static Status Stay() {
    while (true) sim::Idle(10ms);
  }
  static Status Fail() { return Status::kLoadError; }

  // Puts a program on the disk and gives its path. Its start is noted in `story`.
  DevicePath AddProgram(const std::string& name, std::function<Status()> behaviour,
                        std::u16string file = {}) {
    if (file.empty()) file = u"\\" + Widen(name);
    disk.Put(file, sim::RegisterProgram(name, [=, this](Handle, uefi::SystemTable*) {
               story += name + ";";
               return behaviour();
             }));
    return BuildFileDevicePath(disk.handle(), file);
  }

  void AddOption(uint16_t number, const std::string& name, std::function<Status()> behaviour = Fail,
                 uint32_t attributes = LoadOption::kActive) {
    const LoadOption option = LoadOption::Make(attributes, Widen(name), AddProgram(name, behaviour));
    SetGlobal(OptionVariableName(OptionKind::kBoot, number), option.Serialize());
  }

  void SetGlobal(const std::u16string& name, ByteSpan value) {
    machine.SetVariable(GlobalVariable(name.c_str()), value);
  }
  void SetOrder(const std::vector<uint16_t>& order) { SetGlobal(u"BootOrder", ElementBytes(order)); }
  std::vector<uint16_t> StoredOrder() const { return ReadArray<uint16_t>(machine.Variable(u"BootOrder")); }

  void SetPasswords(std::u16string_view user, std::u16string_view administrator, uint8_t quiet_boot = 1) {
    const SetupPasswordData data{Encode(user), Encode(administrator), quiet_boot};
    machine.SetVariable(kPasswordVariable, AsBytes(data).first(SetupPasswordData::kStoredSize));
  }
  void SetQuietBoot(uint8_t mode) { SetPasswords({}, {}, mode); }

  // Has the display say, through EDID Active, that its native mode is 1920 x 1080. Clearing the protocol
  // that it gives takes that back.
  static uefi::EdidActiveProtocol& AnnounceFullHdDisplay() {
    static uefi::EdidBlock block{
        .features = uefi::EdidBlock::kFirstTimingPreferred,
        .timings = {{.width_low = 0x80, .horizontal_high = 0x70, .height_low = 0x38, .vertical_high = 0x40}}};
    static uefi::EdidActiveProtocol edid{sizeof block, AsBytes(block).data()};
    Handle screen = LocateHandles(uefi::GraphicsOutputProtocol::kGuid).front();
    EXPECT_EQ(InstallProtocol<uefi::EdidActiveProtocol>(screen, &edid), Status::kSuccess);
    return edid;
  }

  template <class Protocol>
  static void Install(Protocol& protocol) {
    Handle handle = nullptr;
    EXPECT_EQ(InstallProtocol<Protocol>(handle, &protocol), Status::kSuccess);
  }

  void StartDriver() {
    IgnoreStatus(machine.StartDriver());
    InstalledFrontEnd = this;
  }

  // Types the password when one is given, and returns while POST waits for keys.
  void PowerOn(std::u16string_view password = {}) {
    StartDriver();
    if (!password.empty()) machine.Type(std::u16string(password) + u'\r');
    machine.PowerOn();
  }

  // What was started by the time that the POST wait has long run out.
  std::string Story() {
    machine.Wait(12s);
    return story;
  }

  sim::Machine machine;
  sim::Volume& disk = *new sim::Volume;  // The firmware keeps it.
  std::string story;
  std::function<Status()> in_setup = Stay;

 private:
  static PasswordField Encode(std::u16string_view text) {
    PasswordField field{};
    std::ranges::copy(text, field.begin());
    if (!text.empty()) ScramblePassword(field);
    return field;
  }

  Status RunGraphicalSetup() override {
    PrepareEnterSetup();
    story += PostState == PostPhase::kBootMenu ? "menu;" : "setup;";
    return in_setup();
  }
};

}  // namespace foyer
