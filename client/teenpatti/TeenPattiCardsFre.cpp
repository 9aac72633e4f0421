/*
 * Turns the round's data into what the table shows of the cards: the deal, each seat's see button
 * and label, the face-up turn and the clearing of a seat. Each Fresh holds the data through
 * Shared() and gives up when there is none. Apart from the deal, each moves its queue out of
 * mUiData, clears it and then works on the local copy. The deal hands Next to its effect, and Next
 * sends the message that asks for the hand cards' refresh. Seats are relative, with 0 as the own
 * seat, and come from the player record's mPos.
 */
#include "client/teenpatti/TeenPattiCardsFre.h"

#include <charconv>
#include <string>
#include <utility>

#include "client/cards/GinPokeData.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

void Show(const engine::ObjectRef& ob, bool shown) {
    if (engine::GameObject* node = ob.Get()) node->SetActive(shown);
}

// An empty ref, a missing child or a child without a Text changes nothing, so callers need no
// checks of their own.
void SetChildText(const engine::ObjectRef& ob, const char* child, const std::string& key) {
    engine::GameObject* node = ob.Get() ? ob->Find(child) : nullptr;
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(Localization::GetStr(key));
}

bool IsSeat(int32_t seat) { return seat >= 0 && seat < kTeenPattiSeats; }

}  // namespace

void TeenPattiDealingCardsFre::Fresh() {
    ENGINE_SLOT(TeenPattiDealingCardsFre, Fresh);
    // The shared pointer keeps the data alive for the whole refresh, even if the registry lets go
    // of it in the meantime.
    auto data = TeenPattiDataUtil::Shared();
    if (!data) return;
    std::vector<int32_t> seats;
    for (const auto& [seat, roleId] : data->mUiId2HeadId) {
        // An empty role marks a free seat. Watchers get no cards either, nor does a role without a
        // player record.
        if (roleId.empty() || !IsSeat(seat)) continue;
        auto record = data->mPlayers.GetPlayerById(roleId);
        if (record && !record->mPlayer.info().iswatcher()) seats.push_back(seat);
    }
    engine::GameObject* waiting = TeenPattiViewNodes::Node(TeenPattiViewNodes::kDealCardRoot);
    std::vector<TeenPattiDealCard> items;
    items.reserve(seats.size() * 3);
    // One counter covers all cards, three to a seat. With seats {0, 2} there are six: index 4 is
    // card 4 % 3 = 1 of seats[4 / 3], which is seat 2.
    for (size_t i = 0; i < seats.size() * 3; ++i) {
        GinPokeMono* card = GinPokeCache::Instance().GetFromCache(GinPokeData(0, -1));
        // A card the cache cannot give is left out while i still advances, so the remaining cards
        // keep their seat and their place in the hand.
        if (!card) continue;
        engine::GameObject* ob = card->gameObject();
        ob->SetName("card_" + std::to_string(i % 3));
        // Where a card waits for the deal: at the deal root, unseen.
        if (waiting) ob->SetParent(waiting);
        if (auto* rect = engine::RectTransform::Of(ob)) {
            rect->SetLocalPosition({0.f, 0.f, 0.f});
            // Zero scale is what hides the card here; its active flag is not touched.
            rect->localScale = {0.f, 0.f, 0.f};
            rect->localRotation = {1.f, 0.f, 0.f, 0.f};
        }
        items.push_back({engine::Handle<GinPokeMono>(card), static_cast<int32_t>(i % 3), seats[i / 3]});
    }
    const bool rebuild = data->mIsReBuild;
    // mEffect has to be assigned before the ForceFresh below, which can only end the effect it
    // finds there.
    mEffect = TeenPattiFreshHooks::DealCards(std::move(items), TeenPattiViewNodes::Node(TeenPattiViewNodes::kCardsGroupParent),
                                             data->mUiData.GetBetsAniInfos(), &TeenPattiDealingCardsFre::Next);
    // On a rebuild the deal is not played out: it is started and ended in the same call.
    if (rebuild) ForceFresh();
}

// Being static, it needs no refresher object, so an effect that outlives this one can still call
// it.
void TeenPattiDealingCardsFre::Next() {
    ENGINE_SLOT_STATIC(TeenPattiDealingCardsFre, Next);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eTeenPattiUI::eHandCards);
}

void TeenPattiDealingCardsFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiDealingCardsFre, ForceFresh);
    // The local copy keeps the effect alive while End runs, even if something called from there
    // replaces mEffect.
    if (auto effect = mEffect; effect && !effect->IsFinish()) effect->End();
}

void TeenPattiDealingCardsFre::Dispose() {
    ENGINE_SLOT(TeenPattiDealingCardsFre, Dispose);
}

void TeenPattiHandCardsFre::Bind() {
    ENGINE_SLOT(TeenPattiHandCardsFre, Bind);
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat) {
        const auto i = static_cast<size_t>(seat);
        mBtnList[i] = engine::ObjectRef(TeenPattiViewNodes::Node(TeenPattiViewNodes::SeatGroup(seat, "btnSee")));
        mLabelList[i] = engine::ObjectRef(TeenPattiViewNodes::Node(TeenPattiViewNodes::SeatGroup(seat, "stateLabel")));
        engine::GameObject* side = TeenPattiViewNodes::Node(TeenPattiViewNodes::SeatGroup(seat, "ThanCardBtn"));
        mThanCardBtns[i] = side ? ButtonWarp::Get(side, kClickSound) : nullptr;
        // Only the other seats get the empty click handler; the side button of seat 0 is given
        // none here.
        if (seat != 0 && mThanCardBtns[i])
            mThanCardBtns[i]->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) {});
    }
    // Of the five see buttons only the own one reacts to a click.
    if (engine::GameObject* own = mBtnList[0].Get())
        ButtonWarp::Get(own, kClickSound)->SetClickFunc(
            [](engine::PointerEventData&, engine::GameObject* ob) { OnClickSee(ob); });
    mInit = true;
}

void TeenPattiHandCardsFre::Fresh() {
    ENGINE_SLOT(TeenPattiHandCardsFre, Fresh);
    auto data = TeenPattiDataUtil::Shared();
    if (!data) return;
    if (!mInit) Bind();
    // The lists are rebuilt on each refresh, since cards join and leave the seats between two of
    // them. A card's index is its place among the children of the seat's "parent" node.
    mCardsContainer.clear();
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat) {
        // The [] access creates the entry even when the seat has no such node, so each seat has a
        // list, if need be an empty one.
        auto& cards = mCardsContainer[seat];
        if (engine::GameObject* parent = TeenPattiViewNodes::Find(TeenPattiViewNodes::SeatGroup(seat, "parent")))
            for (engine::GameObject* child : parent->children()) cards.emplace_back(child);
    }
    // Moving the queue out and clearing it before the first draw matters because mEvent may queue
    // new states: they wait for the next refresh instead of changing the list being walked.
    auto states = std::move(data->mUiData.GetHandCardsStateData());
    data->mUiData.ClearHandCardsStateData();
    for (const auto& state : states) {
        if (!state) continue;
        Draw(state->mId);
        // The event runs after the drawing, and also when Draw gave up because the role has no
        // seat.
        if (state->mEvent) state->mEvent();
    }
}

// A role without a record gets seat -1 and leaves by the range check, so record is never null in
// the switch.
void TeenPattiHandCardsFre::Draw(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiHandCardsFre, Draw, roleId);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    auto record = data ? data->mPlayers.GetPlayerById(roleId) : nullptr;
    const int32_t seat = record ? record->mPos : -1;
    if (!IsSeat(seat)) return;
    const auto i = static_cast<size_t>(seat);
    auto tint = [&](engine::Color colour) {
        for (int32_t k = 0; k < static_cast<int32_t>(mCardsContainer[seat].size()); ++k) CardOp(seat, k, colour);
    };
    switch (record->mType) {
        case PlayerGameType::Dark:
            // A blind hand offers the button to the own player only; at the other seats it is
            // hidden.
            Show(mBtnList[i], seat == 0);
            if (seat == 0) SetChildText(mBtnList[i], "state", "GV_27");
            Show(mLabelList[i], false);
            tint(kWhite);
            break;
        case PlayerGameType::Know:
            // The reverse of Dark: the node is hidden at seat 0 and shown at the others, with its
            // text left as it was.
            Show(mBtnList[i], seat != 0);
            Show(mLabelList[i], false);
            tint(kWhite);
            break;
        case PlayerGameType::Pack:
            Show(mBtnList[i], false);
            Show(mLabelList[i], true);
            SetChildText(mLabelList[i], "stateLabel", "GV_29");
            // The grey stays until a later Dark or Know state paints the cards white again.
            tint(kGrey);
            break;
        // Both marks go, but the cards keep their tint, so a packed hand stays grey.
        case PlayerGameType::End:
            Show(mBtnList[i], false);
            Show(mLabelList[i], false);
            break;
        // Nothing changes here; the seat keeps the look of its previous state.
        case PlayerGameType::ThanCard: break;
    }
}

void TeenPattiHandCardsFre::CardOp(int32_t _pos, int32_t _index, engine::Color _color) {
    ENGINE_SLOT(TeenPattiHandCardsFre, CardOp, _pos, _index, _color);
    auto it = mCardsContainer.find(_pos);
    if (it == mCardsContainer.end() || _index < 0 || _index >= static_cast<int32_t>(it->second.size())) return;
    engine::GameObject* card = it->second[static_cast<size_t>(_index)].Get();
    if (!card) return;
    // Both sides take the colour, so the tint holds whichever side of the card is up.
    for (const char* part : {"Card", "cardback"}) {
        engine::GameObject* node = card->Find(part);
        if (auto* graphic = node ? node->GetComponent<engine::Graphic>() : nullptr) graphic->SetColor(_color);
    }
}

void TeenPattiHandCardsFre::OnClickSee(engine::GameObject* _obj) {
    ENGINE_SLOT_STATIC(TeenPattiHandCardsFre, OnClickSee, _obj);
    engine::GameObject* group = _obj ? _obj->parent() : nullptr;
    const std::string name = group ? group->name() : std::string();
    const auto cut = name.rfind('_');
    int32_t seat = -1;
    // Without a "_" begin equals end. Otherwise the digits start just after it: a name ending in
    // "_0" gives seat 0, "_7" parses but is no seat, and "_3b" stops at the b, so parsed.ptr is
    // not end.
    const char* begin = name.data() + (cut == std::string::npos ? name.size() : cut + 1);
    const char* end = name.data() + name.size();
    const auto parsed = std::from_chars(begin, end, seat);
    if (cut == std::string::npos || parsed.ec != std::errc() || parsed.ptr != end || !IsSeat(seat)) {
        CustomDebug::LogError("failed to read the see button's seat: \"" + name + "\" names no seat 0..4");
        return;
    }
    // A click that names another valid seat is dropped without a log.
    if (seat == 0) MsgMgr::Instance().SendMsg(0, eMsg::eTP1SeeCard);
}

void TeenPattiHandCardsFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiHandCardsFre, ForceFresh);
}

void TeenPattiHandCardsFre::Dispose() {
    ENGINE_SLOT(TeenPattiHandCardsFre, Dispose);
    // Only the flag is reset; the old refs stay in the arrays until Bind overwrites them.
    mInit = false;
}

void TeenPattiHandCardsAniFre::Fresh() {
    ENGINE_SLOT(TeenPattiHandCardsAniFre, Fresh);
    auto data = TeenPattiDataUtil::Shared();
    if (!data) return;
    // This forgets the earlier turns without ending them, so ForceFresh reaches only those started
    // since the latest clearing.
    mEffects.clear();
    auto turns = std::move(data->mUiData.GetHandCardsAniData());
    data->mUiData.ClearHandCardsAniData();
    const bool rebuild = data->mIsReBuild;
    for (const auto& [roleId, turn] : turns) {
        if (!turn) continue;
        auto record = data->mPlayers.GetPlayerById(roleId);
        const int32_t seat = record ? record->mPos : -1;
        const auto& views = data->GetUiCards();
        auto it = IsSeat(seat) ? views.find(seat) : views.end();
        if (it == views.end() || it->second.empty()) continue;
        // record cannot be null here: without one the seat is -1, the lookup gives views.end() and
        // the loop has moved on.
        const std::vector<int32_t> values = record->mCards;
        std::vector<engine::Handle<GinPokeMono>> shown;
        // Values and views are paired by index, and the shorter list decides: three values with
        // two views turn two cards.
        for (size_t k = 0; k < values.size() && k < it->second.size(); ++k) {
            GinPokeMono* card = it->second[k].Get();
            if (!card) continue;
            const GinPokeData face(values[k], -1);
            if (!GinPokeData::GetPokerSprite(face.mSuit, face.mRank)) {
                // Turned over it would show nothing: it stays face down.
                CustomDebug::LogError("failed to show card " + std::to_string(values[k]) + " of " + roleId +
                                      ": no face for that value");
                continue;
            }
            card->gameObject()->SetName(std::to_string(values[k]));
            // The face is set before the flip starts, so the right card appears as it turns.
            card->SetPureData(face);
            shown.push_back(it->second[k]);
        }
        // Two turns never work the same cards at once.
        TeenPattiEffectPtr& last = mSeatTurns[static_cast<size_t>(seat)];
        if (last && !last->IsFinish()) last->End();
        // The new turn replaces the ended one in the seat's slot, and is listed in mEffects as
        // well for ForceFresh.
        last = TeenPattiFreshHooks::CardsFlip(std::move(shown), turn->mBack, turn->mEvent);
        if (last) mEffects.push_back(last);
    }
    if (rebuild) ForceFresh();
}

void TeenPattiHandCardsAniFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiHandCardsAniFre, ForceFresh);
    // End may lead to another refresh that clears or fills mEffects, so the walk goes over a copy.
    const auto effects = mEffects;
    for (const auto& effect : effects)
        if (effect && !effect->IsFinish()) effect->End();
}

void TeenPattiHandCardsAniFre::Dispose() {
    ENGINE_SLOT(TeenPattiHandCardsAniFre, Dispose);
}

void TeenPattiSingleCardsGrpFre::Fresh() {
    ENGINE_SLOT(TeenPattiSingleCardsGrpFre, Fresh);
    auto data = TeenPattiDataUtil::Shared();
    if (!data) return;
    auto removals = std::move(data->mUiData.GetWillFreshData());
    data->mUiData.ClearWillFreshData();
    for (const auto& item : removals) {
        // Entries without isRemove are dropped along with the emptied queue.
        if (!item || !item->isRemove) continue;
        // The player's record must still exist at this point, as it alone tells the seat; for a
        // role without one nothing is cleared.
        auto record = data->mPlayers.GetPlayerById(item->roleId);
        const int32_t seat = record ? record->mPos : -1;
        if (!IsSeat(seat)) continue;
        for (const char* part : {"btnSee", "stateLabel", "resultTypeNode"})
            if (engine::GameObject* node = TeenPattiViewNodes::Find(TeenPattiViewNodes::SeatGroup(seat, part)))
                node->SetActive(false);
        // The views go back to the card cache; a seat that holds none is simply passed over.
        data->RemoveUiCard(seat);
    }
}

void TeenPattiSingleCardsGrpFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiSingleCardsGrpFre, ForceFresh);
}

void TeenPattiSingleCardsGrpFre::Dispose() {
    ENGINE_SLOT(TeenPattiSingleCardsGrpFre, Dispose);
}

}  // namespace poke
