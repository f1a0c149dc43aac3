#include "tools/strings/string_packages.h"

#include "platform/support/byte_writer.h"

namespace foyer::tools {
namespace {

constexpr uefi::StringId kLanguageName = 1;

Bytes BuildPackage(const StringTable& table, size_t language) {
  ByteWriter package;
  uefi::StringPackageHeader header{.language_name = kLanguageName};
  package.Write(header);
  package.WriteText(kLanguages[language]);
  header.header_size = header.blocks_offset = package.size();

  uefi::StringId next = 1;
  for (const auto& [id, string] : table) {
    if (id != next) {
      package.Write(uefi::StringBlock::kSkip2);
      package.Write(uint16_t(id - next));
    }
    package.Write(uefi::StringBlock::kUcs2);
    package.WriteText(string.texts[language]);
    next = id + 1;
  }
  package.Write(uefi::StringBlock::kEnd);

  header.header = {uefi::Uint24::From(package.size()), uefi::PackageType::kStrings};
  package.Patch(0, header);
  return package.Finish();
}

}  // namespace

Bytes BuildStringPackages(const StringTable& table) {
  ByteWriter packages;
  for (size_t language = 0; language < std::size(kLanguages); ++language)
    packages.Append(BuildPackage(table, language));
  return packages.Finish();
}

Bytes BuildPackageList(const uefi::Guid& guid, ByteSpan packages) {
  const uefi::PackageHeader end{uefi::Uint24::From(sizeof end), uefi::PackageType::kEnd};
  ByteWriter list;
  list.Write(uefi::PackageListHeader{
      guid, uint32_t(sizeof(uefi::PackageListHeader) + packages.size() + sizeof end)});
  list.Append(packages);
  list.Write(end);
  return list.Finish();
}

}  // namespace foyer::tools
