// make_bitmap DRAWING THEME WIDTH HEIGHT CACHE BITMAP: renders an SVG drawing on black, as a 24-bit BMP.
#include <png.h>

#include "platform/support/bmp_format.h"
#include "tools/artwork/drawing.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

Bytes BitmapOfPng(ByteSpan file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) FailWith(image.message);
  image.format = PNG_FORMAT_BGR;

  const BmpHeader header = BmpHeader::For(image.width, image.height, 24);
  Bytes bitmap(std::from_range, AsBytes(header));
  bitmap.resize(header.file_size);
  const int bottom_up_stride = -int(header.RowSize());
  if (!png_image_finish_read(&image, nullptr, &bitmap[header.pixel_offset], bottom_up_stride, nullptr)) {
    FailWith(image.message);
  }
  return bitmap;
}

}  // namespace
}  // namespace foyer::tools

int main(int argc, char** argv) {
  using namespace foyer::tools;
  if (argc != 7) Fail("usage: make_bitmap DRAWING THEME WIDTH HEIGHT CACHE BITMAP");
  const Artwork artwork{
      .place = argv[1], .width = std::atoi(argv[3]), .height = std::atoi(argv[4]), .source = argv[1]};
  std::string drawing = ComposeDrawing(artwork, 0, ReadTextFile(argv[1]), ReadPalette(ReadTextFile(argv[2])));
  drawing.insert(drawing.find('>') + 1, R"(<rect width="100%" height="100%"/>)");
  WriteFile(argv[6], BitmapOfPng(Render(drawing, argv[5], artwork.place)));
}
