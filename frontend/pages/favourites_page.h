// The page on which the user picks favourites from a tree of all the board's settings.
#pragma once

namespace foyer {

// Opens it, from the advanced mode only.
void OnFavouritesKey();

}  // namespace foyer
