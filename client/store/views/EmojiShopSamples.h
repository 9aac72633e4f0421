#pragma once

namespace poke {

// The emoji purchase and the table's room-time panel as sample screens
// (`cardroom --scene`), each put over what the caller shows (the table).
class EmojiShopSamples {
public:
    // The kiss emoji's purchase with the buy-all switch set: the total of
    // every animated emoji not owned on the confirm button.
    static void ShowBuyEmoji();
    // The four room-time offers slid in over the table.
    static void ShowRoomTimeOffers();
};

}  // namespace poke
