// Builds update files, as platform/update_file.h describes them.
#pragma once

#include "tools/update/signing_key.h"
#include "tools/volume/volume_builder.h"

namespace foyer::tools {

// A compression section that holds the sections in LZMA.
Section CompressSections(const std::vector<Section>& sections);

Bytes BuildUpdateImage(ByteSpan flash_driver, ByteSpan volume);

// Gives the whole file: capsule header, image and signature.
Bytes SignUpdate(ByteSpan image, const SigningKey& key);

}  // namespace foyer::tools
