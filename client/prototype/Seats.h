#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "client/cards/PokeData.h"
#include "client/core/GameCenter.h"
#include "engine/scene/Handle.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

class CardMono;
class Player;
class PokeStrategy;

// Places the own seat's hand: one row of cards 100 apart under its root. A
// tap on a hand card chooses it for the discard (raised) or, tapped again,
// puts it back.
class PosWarp {
public:
    static constexpr float kRaise = 30.f;

    PosWarp(glm::vec3 pos, glm::vec2 pivot, engine::GameObject* root, Player* player);

    glm::vec3 GetPos(int32_t cardNum) const;
    // Puts the card under the root at its slot; a none card is logged.
    void RankCard(CardMono* card);
    // Every display card at its slot, with its record's face and tint.
    void FreshCard();
    // Asks the server to discard the chosen card, and forgets the choice.
    void PlayCard();
    void ChooseCard(int32_t index);

    int32_t mPreClickCard = -1;
    Player* mPlayer;
    engine::Handle<engine::GameObject> mRoot;
    glm::vec3 mPos;
    glm::vec2 mPivot;
};

// The own seat (SELFPLAYER): the hand in the order received and picked, and
// in display order with the analysis' tags; gin and knock offers.
class Player : public GameEntity {
public:
    explicit Player(int32_t id);
    ~Player() override;

    bool isCanGetCard() const;
    bool isCanPlayCard() const;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void Dispose() override;

    void PlayCalc(bool moveToLeft);
    void PlayAutoCalc();
    void Fresh();
    void PlayCard(int32_t value);
    void RemoveCard(int32_t value);
    void PlayCardAni();
    static void DeepCopyTo(const std::vector<int32_t>& ori, PokeList& des);

    PosWarp* Pos() const {
        ENGINE_SLOT(Player, Pos);
         return GetFunc<PosWarp>(eFunc::ePlayerPos); }

    std::vector<int32_t> mPlayerNoSortPoke;
    PokeList mPlayerHandSortPoke;

private:
    void Analyse(PokeStrategy& strategy, bool moveToLeft, bool needFullHand);
    void Resort(bool byRank);
};

// The opponent (OTHERPLAYER): keeps and analyses its hand, draws when its turn
// begins and never discards.
class OtherPlayerL : public GameEntity {
public:
    explicit OtherPlayerL(int32_t id);
    ~OtherPlayerL() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void Calc();
    void Dispose() override;

    PokeList mHandCard;
};

// The discard pile (TABLE): the turned-up card, the discards, the turn.
class Table : public GameEntity {
public:
    explicit Table(int32_t id);
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void ShowFirstCard(int32_t value);
    void PlayCard(int32_t data);
    void StackPokeClick();
    void Dispose() override;

    engine::GameObject* Anchor() const;

    int32_t mTurn = 0;
    std::vector<engine::Handle<CardMono>> mCards;
};

// The prototype's root object ("UIRoot") and its descendants by path.
engine::GameObject* ProtoRoot();
engine::GameObject* ProtoFind(const char* path);

}  // namespace poke
