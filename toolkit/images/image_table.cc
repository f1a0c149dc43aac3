#include "toolkit/images/image_table.h"

#include "platform/support/report.h"

#define uthash_fatal(reason) ::foyer::Panic(reason)
#include <uthash.h>

// The hash function is a macro, whose cases fall through.
#pragma clang diagnostic ignored "-Wimplicit-fallthrough"

namespace foyer {

struct ImageTable::Entry {
  Bytes key;
  Image image;
  UT_hash_handle hh;
};

ImageTable::Entry* ImageTable::FindEntry(ByteSpan key) const {
  Entry* entry;
  HASH_FIND(hh, entries_, key.data(), key.size(), entry);
  return entry;
}

Image ImageTable::Find(ByteSpan key) const {
  const Entry* entry = FindEntry(key);
  return entry ? entry->image : nullptr;
}

void ImageTable::Store(ByteSpan key, Image image) {
  Entry* entry = FindEntry(key);
  if (!entry) {
    entry = new Entry{.key = {key.begin(), key.end()}};
    HASH_ADD_KEYPTR(hh, entries_, entry->key.data(), entry->key.size(), entry);
  }
  entry->image = std::move(image);
}

}  // namespace foyer
