// The lists of images in resources/artwork.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace foyer::tools {

// One line of a manifest: an image, or the frames of an animation.
struct Artwork {
  std::string area;   // The manifest's name.
  std::string place;  // File and line, for errors.
  std::string name;
  unsigned id = 0;
  unsigned frames = 1;
  int width = 0;
  int height = 0;
  std::string source;
  std::map<std::string, std::string> options;

  double Number(const std::string& option, double fallback = 0) const;
};

std::vector<Artwork> ParseManifest(const std::string& area, const std::string& text);

// Every manifest of the folder. Stops at a name or an id that is used twice.
std::vector<Artwork> ReadManifests(const std::filesystem::path& folder);

}  // namespace foyer::tools
