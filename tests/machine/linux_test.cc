// Debian's own Linux, started by the firmware from a GPT disk's system partition, checks from inside what the
// firmware hands an operating system: the logo table, the variables, boot options and requests to the
// firmware.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/post/passwords.h"
#include "platform/libraries/md5.h"
#include "platform/setup/boot_flow.h"
#include "platform/setup/variables.h"
#include "platform/support/bmp_format.h"
#include "platform/support/byte_writer.h"
#include "platform/support/load_option.h"
#include "platform/support/text.h"
#include "tests/machine/post_screen.h"
#include "tests/machine/qemu.h"
#include "tests/machine/setup_user.h"

namespace foyer::machine {
namespace {

// Linux takes much longer to start than the firmware, since the processor is emulated.
constexpr auto kLinuxLimit = 150s;

// The system partition's, so that the option can name it as an operating system's installer would.
constexpr char kPartitionGuidText[] = "6B1A6F0E-4B1E-4D39-9C0E-0F0E1A2B3C4D";
constexpr Guid kPartitionGuid = operator""_guid(kPartitionGuidText, sizeof kPartitionGuidText - 1);
constexpr uint64_t kPartitionStart = 2048, kPartitionSectors = 48 * 2048;
constexpr uint8_t kGuidPartitionTable = 2;  // The hard-drive node's partition format.
constexpr char kCommandLine[] = "console=ttyS0 initrd=\\linux\\initrd quiet";

constexpr char kVariables[] = "/sys/firmware/efi/efivars/";
constexpr char kGlobalVendor[] = "8be4df61-93ca-11d2-aa0d-00e098032b8c";

std::string Hex(ByteSpan bytes) {
  std::string text;
  for (const uint8_t byte : bytes) text += std::format("{:02x}", byte);
  return text;
}

// The file that the firmware would capture of that part of the screen.
Bytes BmpOf(const Screen& screen, Area area) {
  const BmpHeader header = BmpHeader::For(area.width, area.height, 24);
  Bytes file(header.file_size);
  std::ranges::copy(AsBytes(header), file.begin());
  for (int y = 0; y < area.height; ++y) {
    size_t at = header.pixel_offset + (area.height - 1 - y) * header.RowSize();
    for (int x = 0; x < area.width; ++x) {
      const uint32_t colour = screen.At(area.left + x, area.top + y);
      for (const int shift : {0, 8, 16}) file[at++] = uint8_t(colour >> shift);
    }
  }
  return file;
}

class Linux : public testing::Test {
 protected:
  static constexpr uint16_t kDebian = 1;

  Linux() {
    EXPECT_TRUE(machine::Run({FOYER_SOURCE_DIR "/tests/machine/linux_guest/make-disk.sh",
                              qemu.state() / "disk.img", kPartitionGuidText}));
    SetOption(kDebian, u"Debian", kCommandLine);
    Set(u"BootOrder", ElementBytes(std::vector<uint16_t>{kDebian}));
    const SetupPasswordData data{.quiet_boot = SetupPasswordData::kNativeLogo};
    qemu.nvram().Set(kPasswordVariable, AsBytes(data).first(SetupPasswordData::kStoredSize));
  }

  void Set(const std::u16string& name, ByteSpan value) {
    qemu.nvram().Set(GlobalVariable(name.c_str()), value);
  }

  // Starts Linux from the system partition with that command line, as an installer writes such an option.
  void SetOption(uint16_t number, std::u16string_view description, std::string_view command_line) {
    uefi::HardDriveNode partition{.partition_number = 1,
                                  .partition_start = kPartitionStart,
                                  .partition_size = kPartitionSectors,
                                  .partition_format = kGuidPartitionTable,
                                  .signature_type = uefi::HardDriveNode::kGuidSignature};
    std::ranges::copy(AsBytes(kPartitionGuid), partition.signature);
    const std::u16string options = Widen(command_line);
    const LoadOption option = LoadOption::Make(
        LoadOption::kActive, std::u16string(description),
        JoinDevicePaths(DevicePath().Append(partition), BuildFileDevicePath(nullptr, u"\\linux\\vmlinuz")),
        Bytes(std::from_range, ElementBytes(options)));
    Set(OptionVariableName(OptionKind::kBoot, number), option.Serialize());
  }

  // Switches the machine on, with the guest's second serial port as the test's line to it.
  void Start() {
    int line[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, line), 0);
    qemu.Start({"-chardev", std::format("socket,id=control,fd={}", line[1]), "-device",
                "isa-serial,chardev=control"});
    close(line[1]);
    if (control_ >= 0) close(control_);
    control_ = line[0];
    read_from_ = 0;
  }

  ~Linux() override {
    if (control_ >= 0) close(control_);
  }

  // Until Linux is ready for commands, after whatever was read last.
  [[nodiscard]] bool WaitForLinux() { return WaitFor("linux: ready").has_value(); }
  // Until the firmware takes keys, after whatever was read last.
  [[nodiscard]] bool WaitForPost() { return WaitFor("board: running POST").has_value(); }

  // Runs a command of busybox's shell in the guest and gives what it printed. It fails the test unless the
  // command succeeds.
  std::string Shell(std::string_view command) {
    Send(command);
    const size_t from = read_from_;
    const std::optional<std::string> status = WaitFor("linux: status ");
    if (!status) return {};
    EXPECT_EQ(*status, "0") << command;
    const std::string log = Log();
    std::string output = log.substr(from, log.rfind("linux: status ", read_from_) - from);
    while (output.ends_with('\n')) output.pop_back();
    return output;
  }

  // For a command that does not come back, such as a restart.
  void Send(std::string_view command) {
    const std::string line = std::string(command) + "\n";
    ASSERT_EQ(write(control_, line.data(), line.size()), std::ssize(line));
  }

  // The value of a variable, as efivarfs shows it: attributes, then the data.
  std::string ReadVariable(std::string_view name, std::string_view vendor = kGlobalVendor) {
    return Shell(std::format("od -An -v -tx1 {}{}-{} | tr -d ' \\n'", kVariables, name, vendor));
  }

  Qemu qemu;

 private:
  // The serial log, with the console's line ends as the guest's.
  std::string Log() const {
    std::string log = qemu.Serial();
    std::erase(log, '\r');
    return log;
  }

  // The rest of the line that starts with the text, after whatever was read last.
  std::optional<std::string> WaitFor(std::string_view text) {
    size_t at = std::string::npos, end = std::string::npos;
    std::string log;
    const bool found = qemu.WaitUntil(
        text,
        [&] {
          log = Log();
          at = log.find(text, read_from_);
          end = at == std::string::npos ? at : log.find('\n', at);
          return end != std::string::npos;
        },
        kLinuxLimit);
    if (!found) return std::nullopt;
    read_from_ = end + 1;
    return log.substr(at + text.size(), end - at - text.size());
  }

  int control_ = -1;
  size_t read_from_ = 0;
};

// Each boot goes straight from POST to Linux, as a machine that nobody touches does.
TEST_F(Linux, GetsTheLogoThatTheScreenShowsInEveryBoot) {
  constexpr int kBoots = 5;
  for (int boot = 0; boot < kBoots; ++boot) {
    SCOPED_TRACE(std::format("boot {}", boot + 1));
    Start();
    const std::optional<Screen> screen = qemu.WaitForStillScreen("the logo and the hint", ShowsLogoAndHint);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(WaitForLinux());
    constexpr std::string_view kTable = "/sys/firmware/acpi/bgrt/";
    EXPECT_EQ(Shell("dmesg | grep -c 'Ignoring BGRT' || true"), "0");
    ASSERT_EQ(Shell(std::format("cat {}status", kTable)), "1");
    Area area{};
    const std::string place =
        Shell(std::format("cat {0}xoffset {0}yoffset; od -An -tu4 -j18 -N8 {0}image", kTable));
    ASSERT_EQ(std::sscanf(place.c_str(), "%d %d %d %d", &area.left, &area.top, &area.width, &area.height), 4)
        << place;
    EXPECT_EQ(screen->Count(area, kLogoWhite), screen->Count(screen->bounds(), kLogoWhite));
    EXPECT_EQ(Shell(std::format("md5sum < {}image | cut -d' ' -f1", kTable)),
              Hex(Md5Digest({BmpOf(*screen, area)})));
    qemu.Stop();
  }
}

TEST_F(Linux, KeepsAVariableThatItWroteAcrossARestart) {
  constexpr std::string_view kVendor = "3b5e1c0a-7f0d-4c52-9a61-2f4b8c0d9e17";
  Start();
  ASSERT_TRUE(WaitForLinux());
  Shell(std::format("printf '\\007\\000\\000\\000kept' > {}LinuxTest-{}", kVariables, kVendor));
  Send("reboot -f");
  ASSERT_TRUE(WaitForLinux());
  EXPECT_EQ(ReadVariable("LinuxTest", kVendor), "070000006b657074");
}

TEST_F(Linux, AsksForSetupThroughOsIndicationsOnce) {
  Start();
  ASSERT_TRUE(WaitForLinux());
  const std::string supported = ReadVariable("OsIndicationsSupported");
  ASSERT_GE(supported.size(), 10u);
  EXPECT_EQ(std::stoul(supported.substr(8, 2), nullptr, 16) & 1, 1u) << supported;
  const std::string file = std::format("{}OsIndications-{}", kVariables, kGlobalVendor);
  Shell(std::format(
      "chattr -i {0} 2>/dev/null; printf '\\007\\000\\000\\000\\001\\000\\000\\000\\000\\000\\000\\000' "
      "> {0}",
      file));
  Send("reboot -f");
  SetupUser(qemu).WaitForRows();
  // Once only: the next start goes to Linux again.
  qemu.Reset();
  ASSERT_TRUE(WaitForLinux());
  const std::string indications = Shell(std::format("od -An -v -tx1 {} 2>/dev/null | tr -d ' \\n'", file));
  EXPECT_TRUE(indications.empty() || (std::stoul(indications.substr(8, 2), nullptr, 16) & 1) == 0)
      << indications;
}

// Made as an installer makes it, listed second: the boot menu starts it, then BootNext once.
TEST_F(Linux, BootsAnOptionThatEfibootmgrMadeFromTheMenuAndByBootNextOnce) {
  Start();
  ASSERT_TRUE(WaitForLinux());
  const std::string made = Shell(std::format(
      "efibootmgr -q -c -d /dev/sda -p 1 -L 'Made by Linux' -l '\\linux\\vmlinuz' -u '{} made' && "
      "efibootmgr | sed -n 's/^Boot\\([0-9A-F]*\\).*Made by Linux.*/\\1/p'",
      kCommandLine));
  ASSERT_EQ(made.size(), 4u) << made;
  Shell(std::format("efibootmgr -q -o 0001,{}", made));

  Send("reboot -f");
  ASSERT_TRUE(WaitForPost());
  qemu.Press("f8");
  ASSERT_TRUE(qemu.WaitForStillScreen("the boot menu", SetupUser::ShowsDialog));
  SetupUser(qemu).Press({"down"});
  qemu.Press("ret");
  ASSERT_TRUE(WaitForLinux());
  EXPECT_TRUE(Shell("cat /proc/cmdline").ends_with(" made"));
  EXPECT_TRUE(Shell("efibootmgr").contains("BootCurrent: " + made));

  Shell(std::format("efibootmgr -q -n {}", made));
  Send("reboot -f");
  ASSERT_TRUE(WaitForLinux());
  EXPECT_TRUE(Shell("cat /proc/cmdline").ends_with(" made"));
  EXPECT_FALSE(Shell("efibootmgr").contains("BootNext"));

  Send("reboot -f");
  ASSERT_TRUE(WaitForLinux());
  EXPECT_FALSE(Shell("cat /proc/cmdline").ends_with(" made"));
  EXPECT_TRUE(Shell("efibootmgr").contains("BootCurrent: 0001"));
}

}  // namespace
}  // namespace foyer::machine
