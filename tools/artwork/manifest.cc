#include "tools/artwork/manifest.h"

#include <cstdlib>
#include <set>
#include <sstream>

#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

Artwork ParseLine(const std::string& line, Artwork artwork, unsigned next_id) {
  std::istringstream words(line);
  std::string id;
  char times = 0;
  words >> artwork.name >> id >> artwork.width >> times >> artwork.height >> artwork.source;
  if (!words || times != 'x' || artwork.width <= 0 || artwork.height <= 0)
    Fail("{}: expected NAME ID WIDTHxHEIGHT SOURCE", artwork.place);

  for (std::string option; words >> option && option != "#";) {
    const size_t equals = option.find('=');
    if (equals == option.npos) Fail("{}: \"{}\" is not KEY=VALUE", artwork.place, option);
    artwork.options[option.substr(0, equals)] = option.substr(equals + 1);
  }
  artwork.frames = std::max(artwork.Number("frames"), 1.0);
  artwork.id = id == "+" ? next_id : std::atoi(id.c_str());
  if (artwork.id == 0 || artwork.id > UINT16_MAX + 1 - artwork.frames)
    Fail("{}: \"{}\" is no image id", artwork.place, id);
  return artwork;
}

}  // namespace

double Artwork::Number(const std::string& option, double fallback) const {
  const auto found = options.find(option);
  if (found == options.end()) return fallback;
  char* end;
  const double value = std::strtod(found->second.c_str(), &end);
  if (*end) Fail("{}: {} is no number", place, option);
  return value;
}

std::vector<Artwork> ParseManifest(const std::string& area, const std::string& text) {
  std::vector<Artwork> artworks;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const size_t start = line.find_first_not_of(" \t");
    if (start == line.npos || line[start] == '#') continue;
    const unsigned next_id = artworks.empty() ? 0 : artworks.back().id + artworks.back().frames;
    artworks.push_back(
        ParseLine(line, {.area = area, .place = std::format("{}.txt:{}", area, number)}, next_id));
  }
  return artworks;
}

std::vector<Artwork> ReadManifests(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.insert(entry);
  }
  std::vector<Artwork> artworks;
  for (const auto& file : files) artworks.append_range(ParseManifest(file.stem(), ReadTextFile(file)));

  std::map<std::string, std::string> places;
  const auto claim = [&](const std::string& what, const std::string& place) {
    if (!places.emplace(what, place).second) Fail("{}: {} is taken by {}", place, what, places[what]);
  };
  for (const Artwork& artwork : artworks) {
    claim(artwork.name, artwork.place);
    for (unsigned frame = 0; frame < artwork.frames; ++frame)
      claim(std::format("id {}", artwork.id + frame), artwork.place);
  }
  return artworks;
}

}  // namespace foyer::tools
