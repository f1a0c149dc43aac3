// make_update key KEY                        Makes a private key, unless the file exists.
// make_update trust HEADER KEY...            Lists keys for the driver. Each is private, or public in DER.
// make_update identity FILE [next]           Writes this build's identity, or that of the version after it.
// make_update sign FILE KEY DRIVER VOLUME    Packs a flash driver and a firmware volume, and signs them.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/support/firmware_identity.h"
#include "platform/support/text.h"
#include "tools/common/tool.h"
#include "tools/update/update_builder.h"

namespace foyer::tools {
namespace {

// The host's build and the firmware's share the key, and may both get here at once. The first link wins.
void MakeKey(const std::filesystem::path& file) {
  if (exists(file)) return;
  const std::filesystem::path fresh = std::format("{}.{}", file.string(), getpid());
  umask(S_IRWXG | S_IRWXO);
  WriteFile(fresh, SigningKey::Generate().Serialize());
  std::error_code taken;
  create_hard_link(fresh, file, taken);
  remove(fresh);
  if (!exists(file)) Fail("cannot write {}", file.string());
}

PublicKey ReadPublicKey(const char* file) {
  // What `openssl ec -pubout -outform DER` writes: this size, with the point at its end.
  constexpr size_t kPublicKeyFileSize = 91;
  const Bytes contents = ReadFile(file);
  if (contents.size() != kPublicKeyFileSize) return SigningKey::Parse(contents).public_key();
  return *ReadAt<PublicKey>(contents, contents.size() - sizeof(PublicKey));
}

void WriteTrustedKeys(const char* header, std::span<char*> files) {
  std::string keys;
  for (const char* file : files) keys += std::format("    {{{:n:#04x}}},\n", ReadPublicKey(file));
  const std::string text = std::format(
      "// Generated from FOYER_TRUSTED_KEYS.\n#pragma once\n\n#include \"platform/libraries/signature.h\"\n\n"
      "namespace foyer::settings {{\ninline constexpr std::array<PublicKey, {}> "
      "kTrustedUpdateKeys{{{{\n{}}}}};\n}}\n",
      files.size(), keys);
  WriteFile(header, ElementBytes(text));
}

void WriteIdentity(const char* file, bool next) {
  FirmwareIdentity identity;
  const std::string version = Narrow(identity.version);
  if (next) identity.version = Widen(std::format("{:0{}}", std::atoi(version.c_str()) + 1, version.size()));
  WriteFile(file, identity.Serialize());
}

}  // namespace
}  // namespace foyer::tools

int main(int argc, char** argv) {
  using namespace foyer::tools;
  const std::string_view command = argc > 2 ? argv[1] : "";
  if (command == "key") {
    MakeKey(argv[2]);
  } else if (command == "trust") {
    WriteTrustedKeys(argv[2], std::span(argv + 3, argv + argc));
  } else if (command == "identity") {
    WriteIdentity(argv[2], argc > 3);
  } else if (command == "sign" && argc == 6) {
    WriteFile(argv[2], SignUpdate(BuildUpdateImage(ReadFile(argv[4]), ReadFile(argv[5])),
                                  SigningKey::Parse(ReadFile(argv[3]))));
  } else {
    Fail(
        "usage: make_update key KEY | trust HEADER KEY... | identity FILE [next] | sign FILE KEY DRIVER "
        "VOLUME");
  }
}
