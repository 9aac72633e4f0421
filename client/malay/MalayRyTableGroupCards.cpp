// The card layout of one table slot: which card objects lie on it, where
// each stands on the current grid, and what follows when they land.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/MalayRyTableItem.h"
#include "client/malay/tableItemPlayerFlag.h"
#include "client/table/MalayRyCardSingleGet.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

void Post(eMalayRyUI key) { MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, key); }

// The grid's card scale; before the first format refresh, the smallest grid's.
glm::vec2 CardRate() {
    const MalayRyData* data = MalayRyDataUtil::mData();
    if (data && data->mCardFormat) return data->mCardFormat->GetCardScaleRate();
    return MalayRyFormat(eTableWide::_3x3).GetCardScaleRate();
}

// Null when the card has no object, which LayCards skips.
MalayRyCardController* ControllerOf(int32_t card) {
    engine::RectTransform* ob = MalayRyTableGroupController::CardObject(card);
    return ob ? MalayRyCardController::Get(ob->gameObject()) : nullptr;
}

// Drawn above the other slots while its cards move.
void DrawOnTop(engine::GameObject* slot) {
    engine::GameObject* parent = slot ? slot->parent() : nullptr;
    // The last sibling is drawn over the others; with 24 children that is index 23.
    if (parent) slot->SetSiblingIndex(static_cast<int>(parent->children().size()) - 1);
}

}  // namespace

// The calculator is set up anew on each call, so a change of slot width or grid counts at once.
// The card width is the scaled one, 0.74 * kWidth on 4x5; without a RectTransform the slot width
// is 0.
glm::vec3 MalayRyTableGroupController::GetCardPos(int32_t index, int32_t count) {
    ENGINE_SLOT(MalayRyTableGroupController, GetCardPos, index, count);
    engine::RectTransform* self = engine::RectTransform::Of(gameObject());
    const float slotWidth = self ? self->rect().width : 0.f;
    _InnerPosCalc.InitData(slotWidth, CardRate().x * MalayRyCardSingleGet::kWidth);
    return _InnerPosCalc.Calc(index, count);
}

bool MalayRyTableGroupController::IsContain(const MalayRyCardController* card) const {
    ENGINE_SLOT(MalayRyTableGroupController, IsContain, card);
    return card && std::any_of(mCards.begin(), mCards.end(), [card](const auto& c) { return c.Get() == card; });
}

// Sends each card to its place and ties onLast to the arrival of the last one: with three cards,
// the card at index 2 carries it. With an empty list, or a last card without an object, onLast
// runs before the method returns.
void MalayRyTableGroupController::LayCards(bool initTable, std::function<void()> onLast) {
    ENGINE_SLOT(MalayRyTableGroupController, LayCards, initTable, onLast);
    const std::vector<int32_t> cards = _mDatas ? *_mDatas : std::vector<int32_t>{};
    const int32_t n = static_cast<int32_t>(cards.size());
    const glm::vec2 rate = CardRate();
    const glm::vec3 scale(rate.x, rate.y, 1.f);
    // Exactly the laid cards: one that left for another place is no longer ours.
    mCards.clear();
    // A landing still due is dropped here; a caller that wants it kept must take it with
    // TakeLanding first.
    mLanding_ = nullptr;
    // Each lay gets its own number, and an arrival that carries an older one does nothing.
    const uint64_t lay = ++mLays_;
    bool lastMoves = false;
    for (int32_t i = 0; i < n; ++i) {
        MalayRyCardController* card = ControllerOf(cards[static_cast<size_t>(i)]);
        if (!card) continue;
        if (initTable) card->InitTableGroup(cards[static_cast<size_t>(i)]);
        card->SetParent(_cardRoot);
        std::function<void(int32_t)> arrive;
        if (i == n - 1 && onLast) {
            // Only this lay's: a card that moves on for another lay carries no stale landing.
            arrive = [me = engine::Handle<MalayRyTableGroupController>(this), lay](int32_t) {
                if (!me || me->mLays_ != lay) return;
                if (std::function<void()> landing = me->TakeLanding()) landing();
            };
            lastMoves = true;
        }
        card->UpdateCardLocal(GetCardPos(i, n), scale, glm::quat(1.f, 0.f, 0.f, 0.f), i, std::move(arrive));
        card->SetSiblingIndex(i);
        if (!IsContain(card)) mCards.emplace_back(card);
    }
    // No object for the last card: what its arrival does happens now.
    if (lastMoves)
        mLanding_ = std::move(onLast);
    else if (onLast)
        onLast();
}

// Empties the field before the landing runs, so it runs at most once and a lay started from inside
// it can store its own. The explicit reset is needed because a moved-from std::function has no
// specified content.
std::function<void()> MalayRyTableGroupController::TakeLanding() {
    ENGINE_SLOT(MalayRyTableGroupController, TakeLanding);
    std::function<void()> landing = std::move(mLanding_);
    mLanding_ = nullptr;
    return landing;
}

namespace {

// What a landing still due does, then what the new lay's does.
std::function<void()> After(std::function<void()> first, std::function<void()> then) {
    // With nothing due the new action is passed on unwrapped, and may itself be empty.
    if (!first) return then;
    return [first = std::move(first), then = std::move(then)] {
        first();
        if (then) then();
    };
}

}  // namespace

void MalayRyTableGroupController::FreshGroupWhenAdd(const MalayRyTableItem& item) {
    ENGINE_SLOT(MalayRyTableGroupController, FreshGroupWhenAdd, item);
    if (item.GetGroupIndex() != mGroupIndex) {
        CustomDebug::LogError(CompositeFormatArgs("failed to lay group {0} on table slot {1}: the group index is error",
                                                  item.GetGroupIndex(), mGroupIndex));
        return;
    }
    // Found before _mDatas is replaced, otherwise nothing would count as added: 5 6 7 on the slot
    // and 5 6 7 8 in the item give 8.
    std::vector<int32_t> added;
    for (int32_t v : item.Cards())
        if (!_mDatas || std::find(_mDatas->begin(), _mDatas->end(), v) == _mDatas->end()) added.push_back(v);
    _mDatas = item.GetDatas();
    const int32_t slot = mGroupIndex;
    const std::string role = item.GetRoleID();
    // The view may be gone when the cards land, so the callback tests a handle instead of keeping
    // a bare pointer.
    engine::Handle<MalayRyTableGroupController> me(this);
    DrawOnTop(gameObject());
    // When a second addition comes before the first has landed, the first one's landing is taken
    // over here and runs ahead of the second's; LayCards would drop it.
    std::function<void()> due = TakeLanding();
    LayCards(true, After(std::move(due), [me, slot, added, role] {
        if (me && me->_orgSiblingIndex >= 0) me->gameObject()->SetSiblingIndex(me->_orgSiblingIndex);
        // Held: a refresh posted below may replace the round's data.
        const std::shared_ptr<MalayRyData> data = MalayRyDataUtil::Shared();
        if (!data) return;
        if (const std::shared_ptr<MalayRyRoundEndMidder> lap = data->mRoundEndMidder) {
            if (RoleInfo::Instance().isSelfId(role)) lap->NewCardsAniEnd();
            // Only the flag depends on CanShow; the boom and format refreshes below are posted
            // either way as long as the round has data.
            if (lap->CanShow()) {
                data->mUiData.SetCurFlagData(std::make_shared<FreshFlagData>(slot, added, role));
                Post(eMalayRyUI::eGroupFlag);
            }
        }
        // Picks up booms that CheckSelfBoom queued without a message while the card was flying.
        Post(eMalayRyUI::eTableBoom);
        Post(eMalayRyUI::eTableFormat);
    }));
}

// Takes the cards out of the data, the card list and the flags, then closes the gap with a new
// lay, or refreshes the flags at once when none are left. The card objects themselves are not
// disposed here.
void MalayRyTableGroupController::FreshGroupWhenRemove(const std::vector<int32_t>& cards) {
    ENGINE_SLOT(MalayRyTableGroupController, FreshGroupWhenRemove, cards);
    std::vector<tableItemPlayerFlag::CardRef> leaving;
    for (int32_t v : cards) {
        if (_mDatas) {
            auto it = std::find(_mDatas->begin(), _mDatas->end(), v);
            if (it != _mDatas->end()) _mDatas->erase(it);
        }
        if (engine::RectTransform* ob = CardObject(v)) {
            leaving.emplace_back(ob);
            if (auto* card = MalayRyCardController::Get(ob->gameObject()))
                std::erase_if(mCards, [card](const auto& c) { return !c || c.Get() == card; });
        }
    }
    for (const auto& flag : _playerFlagList)
        if (flag) flag->RemoveData(leaving);
    if (_mDatas && !_mDatas->empty()) {
        engine::Handle<MalayRyTableGroupController> me(this);
        LayCards(false, [me] {
            if (me) me->FreshAllPlayerFlags();
        });
        DrawOnTop(gameObject());
        return;
    }
    ReleaseTween();
    FreshAllPlayerFlags();
}

// An empty list has no arrival to wait for, so its flags are refreshed at once; a slot without
// data is left alone.
void MalayRyTableGroupController::FreshGroupWhenFormatChange() {
    ENGINE_SLOT(MalayRyTableGroupController, FreshGroupWhenFormatChange);
    if (!_mDatas) return;
    engine::Handle<MalayRyTableGroupController> me(this);
    // The same cards move again: an addition still landing keeps its flag, boom and format.
    std::function<void()> due = TakeLanding();
    LayCards(false, After(std::move(due), [me] {
        if (me) me->FreshAllPlayerFlags();
    }));
}

void MalayRyTableGroupController::Dispose() {
    ENGINE_SLOT(MalayRyTableGroupController, Dispose);
    for (const auto& card : mCards)
        if (card) card->Dispose();
    mCards.clear();
    mLanding_ = nullptr;
    // Arrivals of cards still moving now carry an outdated number and are ignored.
    ++mLays_;
    ReleaseTween();
}

}  // namespace poke
