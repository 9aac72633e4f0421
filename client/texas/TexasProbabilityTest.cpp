/*
 * Puts three developer buttons on screen that run the hand evaluator and show the name of the
 * resulting type. One deals a random hand, one evaluates the last random hand again, and one
 * evaluates the hand configured in the fixed card list. All three end in the same calculation,
 * which checks the cards before evaluating them. The random hand is remembered for the repeat, so
 * that button needs a deal first; the fixed hand never replaces it.
 */
#include "client/texas/TexasProbabilityTest.h"

#include <array>
#include <set>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasProbablity.h"
#include "engine/devoverlay/DevOverlay.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void TexasProbabilityTest::OnDevGui(engine::DevOverlay& overlay) {
    ENGINE_SLOT(TexasProbabilityTest, OnDevGui, overlay);
    if (overlay.Button({0.f, 0.f, 100.f, 150.f}, "Go")) DoIt();
    if (overlay.Button({0.f, 150.f, 100.f, 150.f}, "ReTest")) ReTest();
    if (overlay.Button({0.f, 300.f, 100.f, 150.f}, "Fix")) Fix();
}

std::string TexasProbabilityTest::TypeName(int32_t type) {
    ENGINE_SLOT_STATIC(TexasProbabilityTest, TypeName, type);
    // Indexed by the numeric value of eTexasEnum, so the order here must follow that enum. Type 10
    // gives the last name, while 0 or 11 gives an empty string.
    static const std::array<const char*, 11> names = {"",         "HighCard",  "Pairs",     "TwoPairs",
                                                      "ThreeOfAKind", "Straight", "Flush",  "FullHouse",
                                                      "FourOfAKind",  "FlushStraight", "RoyalFlushStraight"};
    return type >= 1 && type <= 10 ? names[static_cast<size_t>(type)] : "";
}

std::string TexasProbabilityTest::CreateSprite(int32_t suit, int32_t rank) {
    ENGINE_SLOT(TexasProbabilityTest, CreateSprite, suit, rank);
    std::string word;
    switch (suit) {
        case 1: word = _heart; break;
        case 2: word = _spades; break;
        case 3: word = _diamonds; break;
        case 4: word = _clubs; break;
        // An unknown suit is only logged; the path is still built, with nothing before the rank.
        default: engine::Log::Error("suit is error"); break;
    }
    return "Assets/client_res/ui_atlas/cards/" + word + std::to_string(rank) + ".asset";
}

void TexasProbabilityTest::ShowCard(size_t i, int32_t suit, int32_t rank) {
    ENGINE_SLOT(TexasProbabilityTest, ShowCard, i, suit, rank);
    (void)CreateSprite(suit, rank);
    // The key names a picture nobody loads: the image is cleared.
    if (i < _imgs.size())
        if (engine::Image* img = _imgs[i].Get()) img->SetSprite(nullptr);
}

void TexasProbabilityTest::DoIt() {
    ENGINE_SLOT(TexasProbabilityTest, DoIt);
    std::vector<int32_t> indices;
    std::set<int32_t> held;
    // The whole deck, the last card (index 51) included.
    while (indices.size() < static_cast<size_t>(kHandCards)) {
        const int32_t index = engine::Random::Range(0, TexasConstData::kCards);
        // The set rejects an index already drawn and the loop draws again, while the vector keeps
        // the order of drawing. The loop can end because a hand is smaller than the deck.
        if (held.insert(index).second) indices.push_back(index);
    }
    std::vector<int32_t> values;
    std::string orgData = "_orgDataStr : ";
    for (size_t i = 0; i < indices.size(); ++i) {
        // The deck index runs suit by suit, thirteen ranks each, and both results count from 1:
        // index 13 is suit 2 rank 1, and index 51 is suit 4 rank 13.
        const int32_t suit = indices[i] / TexasConstData::kRanks + 1;
        const int32_t rank = indices[i] % TexasConstData::kRanks + 1;
        ShowCard(i, suit, rank);
        values.push_back(GinPokeUtil::SuitRank2Value(suit, rank));
        // The log lists deck indices, not the encoded values that are evaluated.
        orgData += std::to_string(indices[i]) + ", ";
    }
    engine::Log::Error(orgData);
    // Stored as encoded values, so a repeat skips the dealing and goes straight to the
    // calculation.
    _reCardsLst = values;
    Calc(_reCardsLst);
}

void TexasProbabilityTest::ReTest() {
    ENGINE_SLOT(TexasProbabilityTest, ReTest);
    if (_reCardsLst.empty()) {
        engine::Log::Error("failed to test the hand again: no random hand has been dealt (press Go first)");
        return;
    }
    Calc(_reCardsLst);
}

void TexasProbabilityTest::Fix() {
    ENGINE_SLOT(TexasProbabilityTest, Fix);
    // Checked before any card is shown, so a hand of the wrong size leaves the images and the
    // label as they were.
    if (_fixsCards.size() < static_cast<size_t>(kMinCards) || _fixsCards.size() > static_cast<size_t>(kHandCards)) {
        engine::Log::Error("failed to test the fixed hand: it has " + std::to_string(_fixsCards.size()) +
                           " cards, not 5 to 7");
        return;
    }
    std::vector<int32_t> values;
    for (size_t i = 0; i < _fixsCards.size(); ++i) {
        // The configured suit and rank count from 0, the encoding from 1: 0 and 12 become suit 1
        // and rank 13.
        const int32_t suit = _fixsCards[i]._suit + 1;
        const int32_t rank = _fixsCards[i]._rank + 1;
        ShowCard(i, suit, rank);
        const int32_t v = GinPokeUtil::SuitRank2Value(suit, rank);
        for (int32_t before : values) {
            // A repeated card ends the test before the calculation, so the label keeps its earlier
            // text, though the images up to this card have already been handled.
            if (before == v) {
                engine::Log::Error(kRepeated);
                return;
            }
        }
        values.push_back(v);
    }
    Calc(values);
}

void TexasProbabilityTest::Calc(const std::vector<int32_t>& values) {
    ENGINE_SLOT(TexasProbabilityTest, Calc, values);
    // A card outside the four suits or thirteen ranks is never evaluated.
    if (!TexasConstData::ValidCards(values.data(), values.size(), "name the test hand's type")) return;
    std::vector<GinPokeData> cards;
    cards.reserve(values.size());
    for (int32_t v : values) cards.emplace_back(v, -1);
    const eTexasEnum type = TexasProbablity::Instance().GetAffirmCardsEnum(cards);
    // The label is looked up at each use and may be absent; the evaluation has run by then either
    // way.
    if (engine::Text* label = _logLabel.Get()) label->SetText(TypeName(static_cast<int32_t>(type)));
}

}  // namespace poke
