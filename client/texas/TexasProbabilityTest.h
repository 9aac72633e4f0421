#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/prototype/DevScreens.h"
#include "engine/scene/Handle.h"

namespace engine {
class DevOverlay;
class Image;
class Text;
}  // namespace engine

namespace poke {

// A developer screen for the hand engines: it names the hand type of seven
// cards, random ("Go", again with "ReTest") or the fixed hand set in the
// scene ("Fix"), with each card's picture on its image. Placed only by hand
// (or a test); nothing in the client makes it. Logs go to the engine log.
class TexasProbabilityTest : public DevOverlayUser {
public:
    static constexpr int32_t kHandCards = 7;
    static constexpr int32_t kMinCards = 5;
    static constexpr const char* kRepeated = "卡牌重复，请检查";

    std::vector<CardItem> _fixsCards;
    std::vector<engine::Handle<engine::Image>> _imgs;
    engine::Handle<engine::Text> _logLabel;
    std::string _heart = "Hearts";
    std::string _spades = "Spades";
    std::string _diamonds = "Diamonds";
    std::string _clubs = "Clubs";
    std::vector<int32_t> _reCardsLst;

    void OnDevGui(engine::DevOverlay& overlay) override;
    // Seven distinct random cards (indices 0 to 51).
    void DoIt();
    // The last random hand again; before any, nothing (logged).
    void ReTest();
    // The fixed hand; a repeated card, or fewer than 5 or more than 7, stops it (logged).
    void Fix();
    // The picture key of a card ("Assets/client_res/ui_atlas/cards/<suit><rank>.asset"); no picture is loaded.
    std::string CreateSprite(int32_t suit, int32_t rank);
    // Shows the hand type of the values on the label.
    void Calc(const std::vector<int32_t>& values);
    // The name of a hand type ("TwoPairs"); empty outside 1..10.
    static std::string TypeName(int32_t type);

private:
    // Puts card i's picture (none) on image i.
    void ShowCard(size_t i, int32_t suit, int32_t rank);
};

}  // namespace poke
