// Images by key, in a uthash table.
#pragma once

#include "platform/support/bytes.h"
#include "toolkit/graphics/bitmap.h"

namespace foyer {

// Entries stay for as long as the driver does.
class ImageTable {
 public:
  ImageTable() = default;
  ImageTable(const ImageTable&) = delete;
  ImageTable& operator=(const ImageTable&) = delete;

  Image Find(ByteSpan key) const;
  // Replaces an image of the same key.
  void Store(ByteSpan key, Image image);

 private:
  struct Entry;

  Entry* FindEntry(ByteSpan key) const;

  Entry* entries_ = nullptr;
};

}  // namespace foyer
