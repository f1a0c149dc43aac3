// Logos, and pictures on any attached volume.
#include "engine/images/bmp_codec.h"
#include "engine/images/jpeg_decoder.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/firmware.h"
#include "tests/sim/memory.h"
#include "tests/sim/paths.h"
#include "toolkit/images/image_decoder.h"
#include "tools/common/tool.h"

namespace foyer::sim {
namespace {

std::vector<Bytes> Prepare() {
  StartFirmware();
  LargestBlock = 4 << 20;  // Filling larger pictures finds nothing and takes long.
  std::vector<Bytes> seeds;
  for (const auto& file : std::filesystem::directory_iterator(SourcePath("tests/toolkit/images/pictures"))) {
    seeds.push_back(tools::ReadFile(file));
  }
  return seeds;
}

void Run(ByteSpan input) {
  std::ignore = DecodeBmpToBlt(input);
  std::ignore = DecodeJpegToBlt(input);
  std::ignore = DecodeImage(input);
}

}  // namespace

const FuzzTarget kPicturesTarget{"pictures", Prepare, Run};

}  // namespace foyer::sim
