// Reads every #include of the driver, the board and the tools, and fails on one that points the wrong way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/sim/paths.h"

namespace foyer {
namespace {

namespace fs = std::filesystem;

// Lowest first: a layer includes only itself and those before it.
constexpr std::array<std::string_view, 5> kLayers = {"platform", "engine", "toolkit", "frontend", "update"};
// The folders that are read. The board and the tools are no layers, so Complaint has separate
// rules for them.
constexpr std::array<std::string_view, 7> kFolders = {"platform", "engine", "toolkit", "frontend",
                                                      "update",   "board",  "tools"};

struct Include {
  fs::path file;  // Relative to the sources.
  int line;
  std::string target;
};

// The place in kLayers, so engine is 1 and update is 4. Nothing comes back for board, tools and
// outside headers, which keeps them out of the comparison of layers.
std::optional<size_t> LayerOf(std::string_view folder) {
  const auto found = std::ranges::find(kLayers, folder);
  if (found == kLayers.end()) return std::nullopt;
  return found - kLayers.begin();
}

// A path without a folder gives its file name, so zlib.h stays zlib.h and matches no layer.
std::string FirstFolder(const fs::path& path) { return path.begin()->string(); }

// The header that a line includes, if it is an #include.
std::optional<std::string> IncludedBy(std::string_view line) {
  constexpr std::string_view kDirective = "#include";
  // A line of spaces alone gives npos, which min turns into the line's length, as remove_prefix
  // may not go beyond it.
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  if (!line.starts_with(kDirective)) return std::nullopt;
  const size_t open = line.find_first_of("<\"", kDirective.size());
  // Without an opening mark, open + 1 wraps round to 0, and the test below then refuses the line.
  // In #include "a/b.h" open is 9 and close is 15, which leaves 5 characters.
  const size_t close = line.find_first_of(">\"", open + 1);
  if (open == line.npos || close == line.npos) return std::nullopt;
  return std::string(line.substr(open + 1, close - open - 1));
}

std::vector<Include> ReadIncludes() {
  const fs::path root = sim::SourcePath(".");
  std::vector<Include> includes;
  for (const std::string_view folder : kFolders) {
    // Keeps a folder that cannot be opened from throwing: the loop then has no entries, and the
    // check after it reports the folder.
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(sim::SourcePath(folder), error)) {
      const fs::path extension = entry.path().extension();
      if (extension != ".h" && extension != ".cc") continue;
      std::ifstream file(entry.path());
      std::string text;
      for (int line = 1; std::getline(file, text); ++line) {
        if (std::optional<std::string> target = IncludedBy(text)) {
          // Relative to the root, so that the first element is the folder that Complaint judges
          // by.
          includes.push_back({entry.path().lexically_relative(root), line, *std::move(target)});
        }
      }
    }
    EXPECT_FALSE(error) << folder << ": " << error.message();
  }
  return includes;
}

// Empty when `include` is allowed.
std::string Complaint(const Include& include) {
  // The first broken rule gives the answer, so their order decides the wording. A header such as
  // vector has no layer, matches no rule and falls through to the empty string.
  const std::string from = FirstFolder(include.file);
  const std::string to = FirstFolder(include.target);
  const std::optional<size_t> from_layer = LayerOf(from), to_layer = LayerOf(to);

  // The tools run on the build machine, where no interrupt shares the stack.
  if (to == "include" && !include.file.string().starts_with("toolkit/graphics/") && from != "tools")
    return "in the driver only toolkit/graphics/ includes Skia";
  const std::string_view target = include.target;
  const bool wrapped = target == "zlib.h" || target.starts_with("lzma") || to == "bearssl";
  if (wrapped && from != "tools" && include.file.parent_path() != "platform/libraries")
    return "zlib, liblzma and BearSSL are reached through platform/libraries/";
  if (from == "board" && to_layer && to != "platform")
    return "the board includes nothing of the driver's but platform/";
  if (from_layer && (to == "board" || to == "tools"))
    return "the driver includes neither the board nor the tools";
  // Equal is allowed, as a layer may include itself. From update, 4, to frontend, 3, is fine; from
  // engine, 1, to toolkit, 2, is not.
  if (from_layer && to_layer && *to_layer > *from_layer)
    return "an include that goes up; declare the call in a header of the lower layer";
  return {};
}

TEST(IncludeDirection, EveryIncludePointsDown) {
  const std::vector<Include> includes = ReadIncludes();
  // With few or no files read, the loop below would pass without having tested much.
  ASSERT_GT(includes.size(), 1000u) << "the sources were not found";
  for (const Include& include : includes) {
    const std::string complaint = Complaint(include);
    EXPECT_TRUE(complaint.empty()) << include.file.string() << ":" << include.line << ": " << include.target
                                   << ": " << complaint;
  }
}

TEST(IncludeDirection, CatchesEachKindOfWrongInclude) {
  // Invented files that go straight to Complaint, with nothing read from disk. Allowed cases stand
  // beside refused ones, so a rule that grew too strict fails here as well as one that lets too
  // much through.
  const struct {
    const char* file;
    const char* target;
    bool allowed;
  } cases[] = {
      {"engine/core/a.cc", "platform/support/text.h", true},
      {"update/net/a.cc", "frontend/pages/page_frame.h", true},
      {"engine/core/a.cc", "toolkit/views/view.h", false},
      {"toolkit/views/a.cc", "frontend/pages/page_frame.h", false},
      {"frontend/pages/a.cc", "update/net/net_update.h", false},
      {"platform/support/a.cc", "engine/core/front_end.h", false},
      {"board/board.cc", "platform/hardware.h", true},
      {"board/board.cc", "engine/core/front_end.h", false},
      {"engine/boot/a.cc", "board/board.h", false},
      {"frontend/pages/a.cc", "tools/common/tool.h", false},
      {"toolkit/graphics/canvas.cc", "include/core/SkCanvas.h", true},
      {"toolkit/views/view.cc", "include/core/SkCanvas.h", false},
      {"tools/console_font/glyph_raster.cc", "include/core/SkFont.h", true},
      {"engine/textui/a.cc", "include/core/SkFont.h", false},
      {"platform/libraries/inflate.cc", "zlib.h", true},
      {"update/flash/a.cc", "lzma.h", false},
      {"platform/support/a.cc", "platform/libraries/lzma_decoder.h", true},
      {"engine/security/a.cc", "bearssl/bearssl_hash.h", false},
      {"tools/update/signing_key.cc", "bearssl/bearssl.h", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Complaint({c.file, 1, c.target}).empty(), c.allowed) << c.file << " -> " << c.target;
  }
}

}  // namespace
}  // namespace foyer
