#pragma once

namespace poke {

// Sample openings of the friends screens for the screenshot scenes, after a
// sample role login; each feeds the replies a server would send through the
// network manager. A failure is logged.

// "friends": the friends tab with six rows (the player's own among them),
// online and offline friends, gifts sent and not.
void ShowFriendsSample();
// "friends-rank": the top 25 with its stripes and amounts.
void ShowFriendsRankSample();
// "friendrequest": the friend-request pop-up (over whatever view is open).
void ShowFriendRequestSample();

}  // namespace poke
