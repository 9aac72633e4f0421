#pragma once

#include "client/table/TexasCardSingleGet.h"

namespace poke {

// Names of scene-object pools whose owners come with their games; each
// type only keys its pool.
class RightCommPop {};
class gin13HeadPool {};
class gin13CenterInfoPool {};

}  // namespace poke
