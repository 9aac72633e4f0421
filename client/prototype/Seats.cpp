/*
 * Runs both seats and the discard pile as entities that react to messages. Player keeps its hand
 * twice, in order of receipt and in display order, and the two must hold the same cards; PosWarp
 * places the display list on card objects that are looked up by value. A tap merely marks a card,
 * PosWarp::PlayCard then asks the server, and the card leaves the hand when ePlayCard reaches
 * Player, which passes it on to Table. Turn messages go to Table, which records the turn before
 * telling the controls and the opponent. The "UIRoot" scene must exist when Player and Table are
 * constructed.
 */
#include "client/prototype/Seats.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/cards/AutoPokeStrategy.h"
#include "client/cards/PosPokeStrategy.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/prototype/CardMono.h"
#include "client/prototype/ProtoTypes.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Both of the player's strategies and the opponent's are built with this one limit, so the seats
// are judged alike.
constexpr int32_t kKnockLimit = 10;

void Send(int32_t from, int32_t to, eMsg ms, const std::any& extra = {}) {
    MsgMgr::Instance().SendMsg(from, to, ms, extra);
}

// Places a card under `parent` at a local position, scale 1.
void PlaceUnder(CardMono* card, engine::GameObject* parent, glm::vec2 pivot, glm::vec3 local) {
    engine::GameObject* ob = card->gameObject();
    // With no parent given, the card stays under its present one and the local position counts
    // from there.
    if (parent) ob->SetParent(parent);
    ob->SetActive(true);
    if (auto* rt = card->rect()) {
        rt->localScale = glm::vec3(1.f);
        rt->pivot = pivot;
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->SetLocalPosition(local);
    }
}

// Removes the first record of the value; whether there was one.
bool RemoveFirst(PokeList& l, int32_t value) {
    auto it = std::find_if(l.begin(), l.end(), [value](const auto& p) { return p->mValue == value; });
    if (it == l.end()) return false;
    // The record goes back to the pool first; erase then removes the emptied slot.
    PokeData::Release(std::move(*it));
    l.erase(it);
    return true;
}

bool RemoveFirst(std::vector<int32_t>& l, int32_t value) {
    auto it = std::find(l.begin(), l.end(), value);
    if (it == l.end()) return false;
    l.erase(it);
    return true;
}

}  // namespace

// Searches by name on each call and caches nothing, so a scene loaded later is found too.
engine::GameObject* ProtoRoot() {
    ENGINE_SLOT_STATIC(poke, ProtoRoot);
    return engine::World::Instance().FindObject("UIRoot");
}

engine::GameObject* ProtoFind(const char* path) {
    ENGINE_SLOT_STATIC(poke, ProtoFind, path);
    engine::GameObject* root = ProtoRoot();
    if (!root) return nullptr;
    std::string rest(path);
    if (rest == "UIRoot") return root;
    // Paths may be written with or without the root's name: "UIRoot/Poke/root" is cut by seven
    // characters to "Poke/root", which is then searched below the root.
    if (rest.rfind("UIRoot/", 0) == 0) rest.erase(0, 7);
    return root->Find(rest);
}

// --- PosWarp ---

PosWarp::PosWarp(glm::vec3 pos, glm::vec2 pivot, engine::GameObject* root, Player* player)
    : mPlayer(player), mRoot(root), mPos(pos), mPivot(pivot) {
    ENGINE_SLOT_CTOR(PosWarp, pos, pivot, root, player);
}

glm::vec3 PosWarp::GetPos(int32_t cardNum) const {
    ENGINE_SLOT(PosWarp, GetPos, cardNum);
    // Cards stand 100 apart. With mPos.x at 0, index 0 lies at -500, index 5 at 0 and index 10 at
    // 500, so a full hand of eleven is centred.
    return {static_cast<float>(cardNum) * 100.f + mPos.x - 500.f, mPos.y, 0.f};
}

void PosWarp::RankCard(CardMono* card) {
    ENGINE_SLOT(PosWarp, RankCard, card);
    if (!card) {
        CustomDebug::LogError("this card is null");
        return;
    }
    // Reads the position from mIndex, so callers have to set that before calling RankCard.
    glm::vec3 at = GetPos(card->mIndex);
    if (card->mIndex == mPreClickCard) at.y += kRaise;
    PlaceUnder(card, mRoot.Get(), mPivot, at);
    // A hand card is chosen by a tap, wherever it came from (the pile's tap is replaced).
    // Card objects outlive the seat, so the tap finds the seat again.
    const int32_t value = card->mCard;
    EventListener::get(card->gameObject())->onClick = [value](engine::PointerEventData&, engine::GameObject*) {
        auto player = GameCenter::Instance().GetEntity<Player>(GameEntity::SELFPLAYER);
        PosWarp* pos = player ? player->Pos() : nullptr;
        if (!pos) return;
        const auto& hand = player->mPlayerHandSortPoke;
        // The handler holds the card's value, not its index, since sorting, drawing or playing may
        // have moved the card after the handler was set. A value that is no longer in the hand
        // does nothing.
        for (size_t i = 0; i < hand.size(); ++i)
            if (hand[i]->mValue == value) return pos->ChooseCard(static_cast<int32_t>(i));
    };
}

void PosWarp::ChooseCard(int32_t index) {
    ENGINE_SLOT(PosWarp, ChooseCard, index);
    // A second tap on the chosen card takes the choice back, and a tap on another card moves it:
    // from 3, tapping 3 gives -1 and tapping 5 gives 5.
    mPreClickCard = mPreClickCard == index ? -1 : index;
    FreshCard();
}

void PosWarp::FreshCard() {
    ENGINE_SLOT(PosWarp, FreshCard);
    if (!mPlayer) return;
    const auto& hand = mPlayer->mPlayerHandSortPoke;
    // Drops a choice that lies beyond a hand that has shrunk, such as index 10 when ten cards are
    // left.
    if (mPreClickCard >= static_cast<int32_t>(hand.size())) mPreClickCard = -1;
    for (size_t i = 0; i < hand.size(); ++i) {
        CardMono* card = CardMono::GetSingleCard(hand[i]->mValue);
        if (!card) continue;
        card->SetCard(*hand[i]);
        // Must come before RankCard, which computes the place from it.
        card->mIndex = static_cast<int32_t>(i);
        RankCard(card);
        // Later cards lie over earlier ones, as in the hand.
        card->gameObject()->SetSiblingIndex(static_cast<int>(i));
    }
}

void PosWarp::PlayCard() {
    ENGINE_SLOT(PosWarp, PlayCard);
    if (mPreClickCard == -1 || !mPlayer) return;
    const auto& hand = mPlayer->mPlayerHandSortPoke;
    const int32_t index = mPreClickCard;
    // The choice is used up here, even if the index turns out to be out of range below.
    mPreClickCard = -1;
    if (index < 0 || index >= static_cast<int32_t>(hand.size())) return;
    // This is a request; the hand itself stays as it is until Player handles ePlayCard.
    Send(mPlayer->mId, GameEntity::SERVER, eMsg::ePlayCard, hand[static_cast<size_t>(index)]->mValue);
}

// --- Player ---

Player::Player(int32_t id) : GameEntity(id) {
    ENGINE_SLOT_CTOR(Player, id);
    // The root is looked up once, here. PosWarp also keeps a bare pointer to this player, so it
    // must not be used after the player is gone.
    AddFunc(std::make_shared<PosWarp>(glm::vec3(0.f), glm::vec2(0.5f, 0.f), ProtoFind("UIRoot/Poke/root"), this),
            eFunc::ePlayerPos);
    AddFunc(std::make_shared<PosPokeStrategy>(kKnockLimit), eFunc::ePosCalc);
    AddFunc(std::make_shared<AutoPokeStrategy>(kKnockLimit), eFunc::eAutoCalc);
}

Player::~Player() { PokeData::ReleaseAll(mPlayerHandSortPoke); }

bool Player::isCanGetCard() const {
    ENGINE_SLOT(Player, isCanGetCard);
    auto table = GameCenter::Instance().GetEntity<Table>(TABLE);
    // Ten cards on the player's own turn means that nothing has been drawn yet; the draw makes it
    // eleven and closes this check.
    return table && table->mTurn == mId && mPlayerNoSortPoke.size() == 10;
}

bool Player::isCanPlayCard() const {
    ENGINE_SLOT(Player, isCanPlayCard);
    // Looks at the card count alone, not at whose turn it is.
    return mPlayerNoSortPoke.size() != 10;
}

// Replaces the contents of `des` with new records that carry the values alone. Meld tags are not
// copied, so the hand needs another analysis before its melds are known.
void Player::DeepCopyTo(const std::vector<int32_t>& ori, PokeList& des) {
    ENGINE_SLOT_STATIC(Player, DeepCopyTo, ori, des);
    PokeData::ReleaseAll(des);
    for (int32_t v : ori) {
        auto p = PokeData::Create();
        p->mValue = v;
        des.push_back(std::move(p));
    }
}

// Sorts the display hand in place and offers gin or a knock to the controls. The strategy is
// questioned between Begin and End, while it still works on this hand.
void Player::Analyse(PokeStrategy& strategy, bool moveToLeft, bool needFullHand) {
    ENGINE_SLOT(Player, Analyse, strategy, moveToLeft, needFullHand);
    strategy.Begin(mPlayerHandSortPoke);
    strategy.Sort(moveToLeft);
    // With needFullHand set, a hand of ten is sorted but brings no offer; eleven cards are needed.
    // Moving a card by hand passes false and can bring an offer at either size.
    if (!needFullHand || mPlayerHandSortPoke.size() == 11) {
        int32_t kikeNum = 0, noTagMax = 0;
        // Gin is tested first, so a hand that qualifies for both gets the gin offer alone.
        if (strategy.isGen())
            Send(mId, UI, eMsg::eShowGen);
        else if (strategy.isKike(kikeNum, noTagMax))
            Send(mId, UI, eMsg::eShowKike);
    }
    strategy.End();
}

void Player::PlayCalc(bool moveToLeft) {
    ENGINE_SLOT(Player, PlayCalc, moveToLeft);
    if (auto* s = GetFunc<PosPokeStrategy>(eFunc::ePosCalc)) Analyse(*s, moveToLeft, true);
}

void Player::PlayAutoCalc() {
    ENGINE_SLOT(Player, PlayAutoCalc);
    if (auto* s = GetFunc<AutoPokeStrategy>(eFunc::eAutoCalc)) Analyse(*s, false, true);
}

void Player::Fresh() {
    ENGINE_SLOT(Player, Fresh);
    if (PosWarp* pos = Pos()) pos->FreshCard();
}

// Rebuilds the display hand from the order of receipt, which discards any arrangement made by hand
// along with the old tags.
void Player::Resort(bool byRank) {
    ENGINE_SLOT(Player, Resort, byRank);
    DeepCopyTo(mPlayerNoSortPoke, mPlayerHandSortPoke);
    if (byRank)
        PokeStrategy::SortRank(mPlayerHandSortPoke);
    else
        PokeStrategy::SortValue(mPlayerHandSortPoke);
    // The index referred to the old order and would now mark a different card.
    if (PosWarp* pos = Pos()) pos->mPreClickCard = -1;
}

bool Player::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(Player, GameEntity, HandleMsg, sender, ms, extra);
    // Null when the extra is empty or of another type; the cases that need a card check it before
    // use.
    const int32_t* card = std::any_cast<int32_t>(&extra);
    switch (ms) {
        // Stores and sorts the dealt hand without touching the card objects; eShowCard brings them
        // up.
        case eMsg::eReceCard:
            if (const auto* hand = std::any_cast<std::vector<int32_t>>(&extra)) {
                mPlayerNoSortPoke = *hand;
                DeepCopyTo(mPlayerNoSortPoke, mPlayerHandSortPoke);
                PokeStrategy::SortRank(mPlayerHandSortPoke);
            }
            break;
        case eMsg::eShowCard:
            PlayCardAni();
            break;
        case eMsg::eGetCard: {
            if (!card) break;
            mPlayerNoSortPoke.push_back(*card);
            auto p = PokeData::Create();
            p->mValue = *card;
            mPlayerHandSortPoke.push_back(std::move(p));
            // The new card is first placed at the right end, to match its place in the list; the
            // sort and redraw below then move it where it belongs.
            if (CardMono* mono = CardMono::GetSingleCard(*card)) {
                mono->mIndex = static_cast<int32_t>(mPlayerHandSortPoke.size()) - 1;
                if (PosWarp* pos = Pos()) pos->RankCard(mono);
            }
            PlayCalc(false);
            Fresh();
            break;
        }
        case eMsg::ePlayCard:
            if (card) PlayCard(*card);
            break;
        case eMsg::eChangeCard: {
            const auto* change = std::any_cast<ChangeCard>(&extra);
            const auto n = static_cast<int32_t>(mPlayerHandSortPoke.size());
            // Both indices must lie inside the hand; a move that fails this is dropped whole.
            if (!change || change->ori < 0 || change->ori >= n || change->to < 0 || change->to >= n) break;
            auto moved = std::move(mPlayerHandSortPoke[static_cast<size_t>(change->ori)]);
            // Removing before inserting makes `to` the card's final index. In A B C D, moving 0 to
            // 2 leaves B C D and then gives B C A D. The last index works too, as it equals the
            // end of the shortened list.
            mPlayerHandSortPoke.erase(mPlayerHandSortPoke.begin() + change->ori);
            mPlayerHandSortPoke.insert(mPlayerHandSortPoke.begin() + change->to, std::move(moved));
            if (auto* s = GetFunc<PosPokeStrategy>(eFunc::ePosCalc)) Analyse(*s, false, false);
            Fresh();
            break;
        }
        case eMsg::e777Click:
        case eMsg::e123Click:
            // e777Click sorts by rank and e123Click by value; the analysis after it then works
            // from that order.
            Resort(ms == eMsg::e777Click);
            PlayCalc(true);
            Fresh();
            break;
        case eMsg::eAutoClick:
            PlayAutoCalc();
            Fresh();
            break;
        case eMsg::eForcePlayCard:
            if (!card) break;
            // Unlike ePlayCard, this does not notify the pile or the controls; it updates the hand
            // and analyses it again.
            RemoveCard(*card);
            PlayCalc(false);
            Fresh();
            break;
        case eMsg::eRemoveCard:
            if (!card) break;
            // Redraws without a new analysis, so the remaining cards keep their order and tags.
            RemoveCard(*card);
            Fresh();
            break;
        default:
            break;
    }
    return false;
}

// Takes the card out of both lists before the redraw, since a card still listed would be placed
// back in the hand. The pile is told last and then moves the card object under its own anchor.
void Player::PlayCard(int32_t value) {
    ENGINE_SLOT(Player, PlayCard, value);
    RemoveFirst(mPlayerNoSortPoke, value);
    const bool held = RemoveFirst(mPlayerHandSortPoke, value);
    // Calls the strategy directly instead of through Analyse, so that a discard re-sorts the hand
    // without bringing up a new offer.
    if (auto* s = GetFunc<PosPokeStrategy>(eFunc::ePosCalc)) {
        s->Begin(mPlayerHandSortPoke);
        s->Sort(false);
        s->End();
    }
    if (PosWarp* pos = Pos()) pos->mPreClickCard = -1;
    Fresh();
    // A value that was not in the hand must not reach the pile, which would show it as a discard.
    if (!held) return;
    Send(mId, TABLE, eMsg::ePlayCard, value);
    Send(mId, UI, eMsg::eHideGenAKike, value);
}

void Player::RemoveCard(int32_t value) {
    ENGINE_SLOT(Player, RemoveCard, value);
    RemoveFirst(mPlayerNoSortPoke, value);
    RemoveFirst(mPlayerHandSortPoke, value);
}

// Brings up the dealt hand. If there is no PosWarp, the cards are still activated and filled in
// but not placed.
void Player::PlayCardAni() {
    ENGINE_SLOT(Player, PlayCardAni);
    PosWarp* pos = Pos();
    for (size_t i = 0; i < mPlayerHandSortPoke.size(); ++i) {
        CardMono* card = CardMono::GetSingleCard(mPlayerHandSortPoke[i]->mValue);
        if (!card) continue;
        card->gameObject()->SetActive(true);
        card->mIndex = static_cast<int32_t>(i);
        card->SetCard(*mPlayerHandSortPoke[i]);
        if (pos) pos->RankCard(card);
    }
}

void Player::Dispose() {
    ENGINE_SLOT_OVERRIDE(Player, GameEntity, Dispose);
    mPlayerNoSortPoke.clear();
    PokeData::ReleaseAll(mPlayerHandSortPoke);
}

// --- OtherPlayerL ---

OtherPlayerL::OtherPlayerL(int32_t id) : GameEntity(id) {
    ENGINE_SLOT_CTOR(OtherPlayerL, id);
    AddFunc(std::make_shared<PosPokeStrategy>(kKnockLimit), eFunc::ePosCalc);
}

OtherPlayerL::~OtherPlayerL() { PokeData::ReleaseAll(mHandCard); }

bool OtherPlayerL::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(OtherPlayerL, GameEntity, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eReceCard:
            if (const auto* hand = std::any_cast<std::vector<int32_t>>(&extra)) {
                Player::DeepCopyTo(*hand, mHandCard);
                Calc();
            }
            break;
        case eMsg::eGetCard:
            if (const auto* card = std::any_cast<int32_t>(&extra)) {
                auto p = PokeData::Create();
                p->mValue = *card;
                mHandCard.push_back(std::move(p));
                Calc();
            }
            break;
        case eMsg::eTurnOther:
            // The opponent asks for a card as soon as its turn is announced. The extra is false
            // here, where a tap on the discard pile sends true.
            Send(mId, SERVER, eMsg::eGetCard, false);
            break;
        default:
            break;
    }
    return false;
}

// Sorts and tags the opponent's hand; a gin or knock found here is just logged and leads to no
// claim.
void OtherPlayerL::Calc() {
    ENGINE_SLOT(OtherPlayerL, Calc);
    auto* s = GetFunc<PosPokeStrategy>(eFunc::ePosCalc);
    if (!s) return;
    s->Begin(mHandCard);
    s->Sort(true);
    int32_t kikeNum = 0, noTagMax = 0;
    if (s->isGen())
        CustomDebug::Log("other player is gen");
    else if (s->isKike(kikeNum, noTagMax))
        CustomDebug::Log("other player is kike");
    s->End();
}

void OtherPlayerL::Dispose() {
    ENGINE_SLOT_OVERRIDE(OtherPlayerL, GameEntity, Dispose);
    PokeData::ReleaseAll(mHandCard);
}

// --- Table ---

Table::Table(int32_t id) : GameEntity(id) {
    ENGINE_SLOT_CTOR(Table, id);
    engine::GameObject* anchor = ProtoFind("UIRoot/Poke/stackPos");
    // If the anchor is missing, nothing is registered, Anchor() returns null and PlaceUnder leaves
    // cards under the parent they have.
    if (anchor) AddFunc(std::make_shared<engine::Handle<engine::GameObject>>(anchor), eFunc::eTableStackPos);
    mCards.reserve(42);
}

engine::GameObject* Table::Anchor() const {
    ENGINE_SLOT(Table, Anchor);
    auto* h = GetFunc<engine::Handle<engine::GameObject>>(eFunc::eTableStackPos);
    return h ? h->Get() : nullptr;
}

bool Table::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(Table, GameEntity, HandleMsg, sender, ms, extra);
    const int32_t* card = std::any_cast<int32_t>(&extra);
    switch (ms) {
        case eMsg::eFirstCard:
            if (card) ShowFirstCard(*card);
            break;
        case eMsg::ePlayCard:
        // A forced discard lands on the pile exactly as a chosen one does.
        case eMsg::eForcePlayCard:
            if (card) PlayCard(*card);
            break;
        case eMsg::eTurnSelf:
            // Set before the message goes out, because isCanGetCard reads mTurn and must already
            // see the new turn.
            mTurn = SELFPLAYER;
            Send(mId, UI, eMsg::eTurnSelf);
            break;
        case eMsg::eTurnOther:
            mTurn = OTHERPLAYER;
            // The controls hear of the turn before the opponent does, because the opponent answers
            // its own message at once with a draw request.
            Send(mId, UI, eMsg::eTurnOther);
            Send(mId, OTHERPLAYER, eMsg::eTurnOther);
            break;
        default:
            break;
    }
    return false;
}

void Table::ShowFirstCard(int32_t value) {
    ENGINE_SLOT(Table, ShowFirstCard, value);
    CardMono* card = CardMono::GetSingleCard(value);
    if (!card) return;
    // A fresh record carries no meld tag from an earlier hand. The card is not added to mCards,
    // which holds discards.
    PokeData record;
    record.mValue = value;
    card->SetCard(record);
    PlaceUnder(card, Anchor(), {0.5f, 0.f}, glm::vec3(0.f));
    // The turned-up card takes no taps.
    EventListener::get(card->gameObject())->onClick = nullptr;
}

// Puts a discard on top and moves the tap to it. The previous top loses its tap only while it
// still lies under the anchor: once drawn into a hand, the same object carries the hand's tap,
// which has to survive. The comparison with `card` covers a discard that was picked up and played
// again.
void Table::PlayCard(int32_t data) {
    ENGINE_SLOT(Table, PlayCard, data);
    CardMono* card = CardMono::GetSingleCard(data);
    if (!card) return;
    card->SetCard(data);
    PlaceUnder(card, Anchor(), {0.5f, 0.f}, glm::vec3(0.f));
    // Has to follow PlaceUnder, since it counts the children of the new parent.
    card->gameObject()->SetSiblingIndex(static_cast<int>(card->gameObject()->parent()
                                                              ? card->gameObject()->parent()->childCount()
                                                              : 0));
    // Only the top discard takes a tap.
    if (!mCards.empty())
        if (CardMono* top = mCards.back().Get())
            if (top != card && top->gameObject()->parent() == Anchor())
                EventListener::get(top->gameObject())->onClick = nullptr;
    // Replaces the tap the card had in the hand, and looks the table up when tapped instead of
    // holding a pointer to it.
    EventListener::get(card->gameObject())->onClick = [](engine::PointerEventData&, engine::GameObject*) {
        if (auto table = GameCenter::Instance().GetEntity<Table>(TABLE)) table->StackPokeClick();
    };
    // Records discards in the order played, so a card picked up and discarded again appears twice.
    mCards.emplace_back(card);
}

void Table::StackPokeClick() {
    ENGINE_SLOT(Table, StackPokeClick);
    auto player = GameCenter::Instance().GetEntity<Player>(SELFPLAYER);
    // Taps out of turn, or after a card has been drawn, are ignored. True asks for the discard
    // rather than the stock.
    if (player && player->isCanGetCard()) Send(SELFPLAYER, SERVER, eMsg::eGetCard, true);
}

void Table::Dispose() {
    ENGINE_SLOT_OVERRIDE(Table, GameEntity, Dispose);
    mTurn = 0;
    // Drops the handles; the card objects themselves remain.
    mCards.clear();
}

}  // namespace poke
