// A setup variable's record in the form that the database stores and that peers are given.
#pragma once

#include "platform/setup/database.h"

namespace foyer {

// A name that is too long is cut.
inline database_format::Variable StoredFormOf(const SetupVariableRecord& record) {
  database_format::Variable stored{.guid = record.guid,
                                   .attributes = record.attributes,
                                   .varstore_id = record.varstore_id,
                                   .flags = record.flags,
                                   .varstore_info = record.varstore_info,
                                   .hii_handle = reinterpret_cast<uintptr_t>(record.hii_handle),
                                   .size = record.size};
  record.name.copy(stored.name, std::size(stored.name) - 1);
  return stored;
}

}  // namespace foyer
