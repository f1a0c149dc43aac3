// The build settings: everything that a board maker changes without touching the code.
#pragma once

#include <cstdint>
#include <string_view>

namespace foyer::settings {

// Identity

inline constexpr std::u16string_view kModel = u"Foyer Reference Board";
inline constexpr std::u16string_view kVersion = u"0100";
inline constexpr std::u16string_view kReleaseDate = u"12/26/2026";

// For the banner, which prints them in hexadecimal: the two halves of the version, and a build number.
inline constexpr uint32_t kDriverMajor = (kVersion[0] - u'0') << 4 | (kVersion[1] - u'0');
inline constexpr uint32_t kDriverMinor = (kVersion[2] - u'0') << 4 | (kVersion[3] - u'0');
inline constexpr uint32_t kDriverBuild = 1;
inline constexpr std::u16string_view kBuildYear = u"2026";

// Name the maker in the ACPI table of the boot logo.
inline constexpr std::string_view kAcpiOemId = "MORVEN";
inline constexpr std::string_view kAcpiOemTableId = "Q U L ";
inline constexpr std::string_view kAcpiCreatorId = "QUL ";

// Language

// Tried before "en-US" when a string is missing in the user's language. May be empty.
inline constexpr std::string_view kDefaultLanguage = "en-US";

// Passwords

// How stored passwords are derived. Give each product its own salt. After a change of either value, passwords
// that were stored before no longer match.
inline constexpr std::string_view kPasswordSalt = "Foyer Reference Board 7c1e9a42d05b86f3";
inline constexpr uint32_t kPasswordIterations = 10'000;

// Secure Boot

// The SHA-256 digests of two certificates that must never ship, which setup marks when they are enrolled. The
// reference board has none, so these are the digests of the texts "Foyer test key 1" and "Foyer test key 2".
inline constexpr std::u16string_view kTestKeyDigests[] = {
    u"db8127d1031375f5e97bc36ce818b7050f8efee284d9bce7470d2dfd3cd94dc2",
    u"de6e7b9a8e61af0aacae321ae95a8080a21f4f9910413aec8f261ff92d3e8360"};

// Updates

// The keys that sign and vouch for updates are files: FOYER_SIGNING_KEY and FOYER_TRUSTED_KEYS in
// cmake/update.cmake. Unless they are set, the build makes and uses a development key.

// Locks the console's input while the flash chip is written.
inline constexpr char16_t kConsoleLockPassword[] = u"KovilDrempa";

// The update servers. The first is asked unless the variable "FTMActiveFlag" exists and is not 1.
inline constexpr std::string_view kUpdateHost1 = "preview.foyer.invalid";
inline constexpr std::string_view kUpdateHost2 = "updates.foyer.invalid";
inline constexpr std::string_view kIndexHost = "index.foyer.invalid";

// Resolves those names on a DHCP link, and wherever the link's own server is missing or silent.
inline constexpr std::u16string_view kDefaultDnsServer = u"9.9.9.9";

// Hardware addresses

// The PCI Express configuration window. It is read only on the processors and memory layouts that Foyer
// knows.
inline constexpr uint64_t kPciConfigBase = 0xF8000000;
// On another processor, whether a drive is listed under the number of its controller's port, or not at all.
inline constexpr bool kListDrivesOnOtherProcessors = true;

// The registers of the TPM, from those of locality 0 on.
inline constexpr uint64_t kTpmBase = 0xFED40000;

// The two 32-bit registers, 8 bytes apart, that choose how the chassis fan header is driven.
inline constexpr uint64_t kChassisFanHeaderBase = 0xFEC30000;

}  // namespace foyer::settings
