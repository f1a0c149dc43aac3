// The user's list of favourite controls. It lasts for one visit to setup, unless it is stored.
#pragma once

#include "engine/data/setup_tables.h"
#include "frontend/features/change_log.h"

namespace foyer {

// "MyFav" is an array of these.
struct FavouriteRecord {
  uint16_t key_a;
  uint16_t key_b;
  uefi::FormId form;  // Of the board's form set.

  friend bool operator==(FavouriteRecord, FavouriteRecord) = default;
};
static_assert(sizeof(FavouriteRecord) == 6);

inline constexpr VariableName kMyFavVariable{u"MyFav", FrontEndVariableGuid};
// One byte: 1 after "Delete All", which keeps the defaults from coming back.
inline constexpr VariableName kCheckFavDelAllVariable{u"CheckFavDelAll", FrontEndVariableGuid};

// The stored list; without one, the defaults that this board has.
void LoadFavourites();
void StoreFavourites();

// Those that exist now, in the list's order. The others stay in the list, for a firmware that has them again.
std::vector<SharedControl> FavouriteControls();

// False when it is a favourite already.
bool FavouriteAdd(const SetupControlRecord& control);
void FavouriteRemove(const SetupControlRecord& control);
void DeleteAllFavourites();
void RecoverDefaultFavourites();

}  // namespace foyer
