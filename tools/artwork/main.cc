// make_artwork ids ARTWORK HEADER_FOLDER: names the images' ids for C++.
// make_artwork package ARTWORK ICONS THEME CACHE PACKAGE: renders the images and packs them.
#include "platform/image_package.h"
#include "tools/artwork/drawing.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

using std::filesystem::path;

void WriteIdHeaders(const path& artwork_folder, const path& header_folder) {
  std::map<std::string, std::string> areas;
  for (const Artwork& artwork : ReadManifests(artwork_folder))
    areas[artwork.area] += std::format("inline constexpr ImageId {} = {};\n", artwork.name, artwork.id);
  for (const auto& [area, ids] : areas) {
    const std::string header = std::format(
        "// Generated from resources/artwork.\n#pragma once\n\n#include "
        "\"platform/protocols/image_resource.h\"\n\n"
        "namespace foyer::img {{\n{}}}\n",
        ids);
    WriteFile(header_folder / (area + ".h"), ElementBytes(header));
  }
}

Bytes Pack(const std::map<unsigned, Bytes>& pictures) {
  Bytes package;
  package.append_range(
      AsBytes(ImagePackageHeader{ImagePackageHeader::kSignature, uint32_t(pictures.size())}));
  uint32_t offset = package.size() + pictures.size() * sizeof(ImagePackageEntry);
  for (const auto& [id, picture] : pictures) {
    package.append_range(AsBytes(ImagePackageEntry{id, offset, uint32_t(picture.size())}));
    offset += picture.size();
  }
  for (const auto& [id, picture] : pictures) package.append_range(picture);
  return package;
}

Bytes BuildPackage(const path& artwork_folder, const path& icons, const path& theme, const path& cache) {
  constexpr std::string_view kIconPrefix = "lucide:";
  const Palette palette = ReadPalette(ReadTextFile(theme));
  std::map<unsigned, Bytes> pictures;
  for (const Artwork& artwork : ReadManifests(artwork_folder)) {
    const std::string source = ReadTextFile(artwork.source.starts_with(kIconPrefix)
                                                ? icons / (artwork.source.substr(kIconPrefix.size()) + ".svg")
                                                : artwork_folder / artwork.source);
    for (unsigned frame = 0; frame < artwork.frames; ++frame)
      pictures[artwork.id + frame] =
          Render(ComposeDrawing(artwork, frame, source, palette), cache, artwork.place);
  }
  return Pack(pictures);
}

}  // namespace
}  // namespace foyer::tools

int main(int argc, char** argv) {
  using namespace foyer::tools;
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "ids" && argc == 4) {
    WriteIdHeaders(argv[2], argv[3]);
  } else if (command == "package" && argc == 7) {
    WriteFile(argv[6], BuildPackage(argv[2], argv[3], argv[4], argv[5]));
  } else {
    Fail("usage: make_artwork ids ARTWORK HEADER_FOLDER | package ARTWORK ICONS THEME CACHE PACKAGE");
  }
}
