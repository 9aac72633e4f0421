#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/PngCodec.h"
#include "tools/sprite_paint/Glyphs.h"

namespace sprites {

// One painted sprite: its path under client_res/ without the extension
// ("ui_atlas/cards/Hearts1"), its picture, and the side-file settings of a
// nine-sliced one (its borders).
struct PaintedSprite {
    std::string path;
    engine::RgbaImage image;
    std::optional<engine::SpriteInfo> sliced;
};

// The playing card for suit 1..4 (clubs, diamonds, spades, hearts, as the
// card data numbers them) and rank 1..14 (ace, 2..10, jack, queen, king,
// and the high ace), or the joker for suit 0; w x h pixels.
engine::RgbaImage PaintCard(const PaintFonts& fonts, int suit, int rank, int w, int h);
// The ring of the wait mask's spinner, a fading arc with a round head.
engine::RgbaImage PaintSpinner(int side);

// The profile's pictures: level badges, the gender buttons, the area pictures of the information tab and
// the built-in heads the head chooser shows, appended to `out`.
void PaintProfileSprites(std::vector<PaintedSprite>& out);

// The table chat panel's tabs and the emoji pictures, appended to `out`.
void PaintChatSprites(std::vector<PaintedSprite>& out);

// The table scene's surface pictures (felt, wood, cushions, floor, chip
// sides), appended to `out`.
void PaintSceneTextures(std::vector<PaintedSprite>& out);

// The tutorial's pointing hands, arrow, guide and speech bubble, appended to `out`.
void PaintTutorialSprites(std::vector<PaintedSprite>& out);

// The Malay rummy table's pictures: the table joker and its rank marks, the
// seats' badges, points, flag borders and count plates, the board's place
// flags, the result ribbons, the reward box's frames and the boom's plate
// and burst, appended to `out`.
void PaintMalaySprites(const PaintFonts& fonts, std::vector<PaintedSprite>& out);

// The Teen Patti table's pictures: the room and the table, the money icons,
// the plates, the heads' marks, the win glow and the pot's burst frames,
// appended to `out`.
void PaintTeenPattiSprites(const PaintFonts& fonts, std::vector<PaintedSprite>& out);

// The hold'em table's pictures: the room and its felt, the card back and
// light, the board's places, plates, bands and buttons, the heads' rings and
// marks, chips, the odds eye, the raise panel's signs and knob, the winner's
// rays and ribbon, the all-in flame's frames and the pot's chip piles in
// three sizes, appended to `out`.
void PaintTexasSprites(const PaintFonts& fonts, std::vector<PaintedSprite>& out);

// The red/black table's pictures: the felt, the three bet areas and their
// frame, five chips told apart by colour, the kept chip's ring and glow, the
// star, the two jokers, the rate bars, plates, the heads' caps, the other
// players' head, the wipe's band, the countdown, the vs opening's banners and
// frames, the bet-start flash's frames and the six hand types' frames,
// appended to `out`.
void PaintRedBlackSprites(const PaintFonts& fonts, std::vector<PaintedSprite>& out);

// The wallet's portrait screens: backdrop, balance and row cards, fields, preset tiles, the chosen preset's
// frame, the buttons, the tip badge, the back arrow and the credited tick, appended to `out`.
void PaintWalletSprites(std::vector<PaintedSprite>& out);
// The transaction history's green tab arrows, down and up, appended to `out`.
void PaintKycSprites(std::vector<PaintedSprite>& out);
// The emoji purchase's and the table's room-time panel's pictures: the
// plate, the blue bar, the emoji's spotlight, the switch's box and mark, the
// close disc, the offer card and the hourglass, appended to `out`.
void PaintEmojiShopSprites(std::vector<PaintedSprite>& out);
// The store's pictures: the gold piles and gem heaps of the products, the
// badges, row bodies, frames, pages' plates and cards, the hostess, the
// gem-to-gold tab, the in-game store's tabs and the reward pop-up's icons,
// appended to `out`.
void PaintStoreSprites(std::vector<PaintedSprite>& out);
// The settings screen's row strip, account buttons, switches and check mark,
// appended to `out`.
void PaintSettingsSprites(std::vector<PaintedSprite>& out);
// The friends window's request card, countdown pill and rank badge, appended to `out`.
void PaintFriendsSprites(std::vector<PaintedSprite>& out);

// The season tab's rank cards, stars, box and opened mark, appended to `out`.
void PaintSeasonSprites(std::vector<PaintedSprite>& out);
void PaintHelpSprites(std::vector<PaintedSprite>& out);
// The mail icons of the mail types (level-up, letter, prize, invitation, season), appended to `out`.
void PaintMailSprites(std::vector<PaintedSprite>& out);

// The lucky spins' pictures: the wheel's rings, hub, pointer, lamps and band, the pedestal, curtains and title,
// the task panels, icons, lock and done mark, the prize cards and halos, the task page's tabs, the gold heap and
// the private table, appended to `out`.
void PaintSpinSprites(std::vector<PaintedSprite>& out);
// The level-up's badge and chat-colour reward pictures, appended to `out`.
void PaintAwardSprites(std::vector<PaintedSprite>& out);
// The new-season tip's trophy, appended to `out`.
void PaintRankSprites(std::vector<PaintedSprite>& out);
// The seven-day sign-in's day cards, light, frame, mark, veil and day-6 gold, the advert rewards' slot, video and
// clock, and the winning goals' pitch and fold-out button, appended to `out`.
void PaintSignInSprites(std::vector<PaintedSprite>& out);
// The special offer's pictures and the activity list's row, done mark and icons, appended to `out`.
void PaintOfferSprites(std::vector<PaintedSprite>& out);
// The daily tournament's trophy, medals, players and own-row plate, appended to `out`.
void PaintPrixSprites(std::vector<PaintedSprite>& out);

// Every sprite the client's views and code name today.
std::vector<PaintedSprite> PaintAll(const PaintFonts& fonts);

}  // namespace sprites
