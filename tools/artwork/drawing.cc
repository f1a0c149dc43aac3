#include "tools/artwork/drawing.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/support/text.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

using Values = std::map<std::string, std::string>;

bool IsName(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string FillPlaceholders(std::string text, const Values& values, const std::string& place) {
  for (size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
    const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
    if (!IsName(name)) continue;  // A block of CSS.
    if (!values.contains(name)) Fail("{}: the drawing needs a value for {{{}}}", place, name);
    text.replace(open, name.size() + 2, values.at(name));
  }
  return text;
}

// Removes an attribute from a tag and gives its value.
std::string TakeAttribute(std::string& tag, const std::string& name) {
  const std::string lead = name + "=\"";
  for (size_t at = 0; (at = tag.find(lead, at + 1)) != tag.npos;) {
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    const size_t start = at + lead.size();
    std::string value = tag.substr(start, tag.find('"', start) - start);
    tag.erase(at, lead.size() + value.size() + 1);
    return value;
  }
  return {};
}

// The source's root element, fitted into the image less its padding.
std::string FitRoot(const Artwork& artwork, const std::string& source) {
  const size_t start = source.find("<svg");
  const size_t end = source.find('>', start);
  if (end == source.npos) Fail("{}: {} is no SVG file", artwork.place, artwork.source);

  std::string tag = source.substr(start, end - start);
  const std::string width = TakeAttribute(tag, "width");
  const std::string height = TakeAttribute(tag, "height");
  if (!tag.contains("viewBox") && !width.empty())
    tag += std::format(R"( viewBox="0 0 {} {}")", width, height);
  if (artwork.source.starts_with("lucide:") && artwork.options.contains("stroke")) {
    TakeAttribute(tag, "stroke-width");
    tag += std::format(R"( stroke-width="{}")", artwork.Number("stroke"));
  }
  const double pad = artwork.Number("pad");
  return std::format(R"({0} x="{1}" y="{1}" width="{2}" height="{3}"{4})", tag, pad, artwork.width - 2 * pad,
                     artwork.height - 2 * pad, source.substr(end));
}

}  // namespace

Palette ReadPalette(const std::string& theme) {
  constexpr std::string_view kLead = "inline constexpr Colour ";
  Palette palette;
  for (std::string_view line : Split(theme, '\n')) {
    if (!line.starts_with(kLead)) continue;
    const auto words = Split(line.substr(kLead.size(), line.find(';') - kLead.size()), ' ');
    if (words.size() != 3) continue;
    const std::string name(words[0]), value(words[2]);
    if (palette.contains(value)) palette[name] = palette[value];
    if (!value.starts_with("0x")) continue;
    const uint32_t argb = std::stoul(value, nullptr, 16);
    palette[name] = std::format("rgba({},{},{},{:.3f})", argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF,
                                (argb >> 24) / 255.0);
  }
  return palette;
}

std::string ComposeDrawing(const Artwork& artwork, unsigned frame, const std::string& source,
                           const Palette& palette) {
  Values values = palette;
  values["colour"] = palette.contains("kText") ? palette.at("kText") : "white";
  values["width"] = std::to_string(artwork.width);
  values["height"] = std::to_string(artwork.height);
  for (const auto& [key, value] : artwork.options) {
    const bool names_colour = value.size() > 1 && value[0] == 'k' && std::isupper(value[1]);
    if (names_colour && !palette.contains(value))
      Fail("{}: the theme has no colour {}", artwork.place, value);
    values[key] = names_colour ? palette.at(value) : value;
  }
  const double phase = double(frame) / artwork.frames;
  values["sweep"] = std::format("{:.3f}", artwork.Number("sweep") * phase);
  const double angle = artwork.Number("rotate") + artwork.Number("turn") * phase;

  return std::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" color="{}">)svg"
                     R"svg(<g transform="rotate({:.3f} {} {})">{}</g></svg>)svg",
                     artwork.width, artwork.height, values["colour"], angle, artwork.width / 2.0,
                     artwork.height / 2.0, FitRoot(artwork, FillPlaceholders(source, values, artwork.place)));
}

Bytes Render(const std::string& drawing, const std::filesystem::path& cache, const std::string& place) {
  const std::filesystem::path picture = cache / std::format("{:016x}.png", std::hash<std::string>()(drawing));
  if (!exists(picture)) {
    create_directories(cache);
    const std::filesystem::path unfinished =
        cache / std::format("{}.tmp", getpid());  // The other build may be at work too.
    setenv("PICTURE", unfinished.c_str(), 1);
    FILE* renderer = popen(R"(rsvg-convert --output "$PICTURE")", "w");
    if (!renderer || std::fputs(drawing.c_str(), renderer) < 0 || pclose(renderer) != 0)
      Fail("{}: rsvg-convert cannot render the drawing", place);
    rename(unfinished, picture);
  }
  return ReadFile(picture);
}

}  // namespace foyer::tools
