#pragma once

namespace poke {

// The table's seat heads show the players' pictures: the built-in head of
// their icon, or their avatar once downloaded; empty seats the no-user one.
void InstallTableHeadPictures();

}  // namespace poke
