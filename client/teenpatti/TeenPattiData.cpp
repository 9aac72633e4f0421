/*
 * Keeps one round's state and gives the rest of the table access to it. Card views are gathered
 * per seat as handles and leave through the card cache, one seat at a time or all together.
 * ReleaseRound empties the round but passes its systems to the caller. TeenPattiDataUtil finds the
 * current object through a weak cache and falls back to the registry when that has expired.
 */
#include "client/teenpatti/TeenPattiData.h"

#include <algorithm>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableSprites.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// The other tables take these views from the cache as they come: each goes
// back with its back hidden, upright and at scale 1.
void ReturnToCache(const TeenPattiData::CardViews& cards) {
    for (const auto& card : cards) {
        // A handle whose card no longer exists gives null and is skipped.
        if (GinPokeMono* poke = card.Get()) {
            TeenPattiEffectUtil::ReadyForCache(poke);
            GinPokeCache::Instance().Add2Cache(poke);
        }
    }
}

}  // namespace

TeenPattiData::TeenPattiData(std::string selfId, bool _isGemTable)
    : mSelfId(std::move(selfId)),
      mIsGemTable(_isGemTable),
      mPlayers(mSelfId, &mUiData),
      mTurn(mSelfId),
      mUiData(&mPlayers) {
    ENGINE_SLOT_CTOR(TeenPattiData, selfId, _isGemTable);
}

TeenPattiData::~TeenPattiData() = default;

int32_t TeenPattiData::getGlobalDataKey() {
    ENGINE_SLOT(TeenPattiData, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eTeenPartty);
}

int32_t TeenPattiData::getPosIndex(const std::string& _id) const {
    ENGINE_SLOT(TeenPattiData, getPosIndex, _id);
    if (auto record = mPlayers.GetPlayerById(_id)) return record->mPos;
    CustomDebug::LogError("当前用户ID:" + _id + ",没有这个人");
    return -1;
}

void TeenPattiData::SetBasicBets(int32_t gold, bool isDark) {
    ENGINE_SLOT(TeenPattiData, SetBasicBets, gold, isDark);
    // C++ division truncates toward zero, as the stake rule wants.
    mBasicBets = isDark ? gold : gold / 2;
}

ITeenPattiHeadUi* TeenPattiData::GetHeadUiByPos(int32_t _pos) const {
    ENGINE_SLOT(TeenPattiData, GetHeadUiByPos, _pos);
    // The search goes by UiId, not by index, so the order of the heads does not matter. The
    // pointer returned stays owned by mHeadUis.
    for (const auto& head : mHeadUis) {
        if (head && head->UiId() == _pos) return head.get();
    }
    return nullptr;
}

void TeenPattiData::InitMoneyImg(engine::GameObject* _tran) {
    ENGINE_SLOT(TeenPattiData, InitMoneyImg, _tran);
    engine::GameObject* coin = _tran ? _tran->Find("coin") : nullptr;
    engine::Image* image = coin ? coin->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        CustomDebug::LogError("failed to show the table's currency: no image \"coin\" under " +
                              (_tran ? _tran->name() : std::string("none")));
        return;
    }
    const TeenPattiData* current = TeenPattiDataUtil::mData();
    // The registered table's flag comes first; this object's own flag counts only while none is
    // registered.
    const bool gem = current ? current->mIsGemTable : mIsGemTable;
    if (gem) {
        // The icon is loaded at first use and kept until ReleaseRound; after a failed load the
        // next call tries again.
        if (!_gemSp) _gemSp = TableSprites::Load(kGemIcon);
        image->SetSprite(_gemSp);
        if (_gemSp) image->SetNativeSize();
        return;
    }
    if (!_coinSp) _coinSp = TableSprites::Load(kCoinIcon);
    image->SetSprite(_coinSp);
    // The coin icon gets a fixed size of 38 by 40, while the gem above takes its sprite's native
    // size.
    if (auto* rect = engine::RectTransform::Of(coin)) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 38.f);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 40.f);
    }
}

void TeenPattiData::AddUiCard(int32_t _pos, GinPokeMono* _card) {
    ENGINE_SLOT(TeenPattiData, AddUiCard, _pos, _card);
    if (!_card) {
        CustomDebug::LogError("the card is null");
        return;
    }
    CardViews& seat = mUiCards[_pos];
    const engine::Handle<GinPokeMono> handle(_card);
    // A view added twice to a seat is kept once, so it is not handed to the cache twice.
    if (std::find(seat.begin(), seat.end(), handle) == seat.end()) seat.push_back(handle);
}

void TeenPattiData::RemoveUiCard(int32_t _pos) {
    ENGINE_SLOT(TeenPattiData, RemoveUiCard, _pos);
    auto it = mUiCards.find(_pos);
    if (it == mUiCards.end()) return;
    // The list leaves mUiCards before its views go back, so GetUiCards never offers a card that
    // the cache may already have given away.
    CardViews cards = std::move(it->second);
    mUiCards.erase(it);
    ReturnToCache(cards);
}

void TeenPattiData::ClearUiCards() {
    ENGINE_SLOT(TeenPattiData, ClearUiCards);
    std::map<int32_t, CardViews> all;
    all.swap(mUiCards);
    for (const auto& [seat, cards] : all) ReturnToCache(cards);
}

const std::map<int32_t, TeenPattiData::CardViews>& TeenPattiData::GetUiCards() const {
    ENGINE_SLOT(TeenPattiData, GetUiCards);
    return mUiCards;
}

TeenPattiData::SystemList TeenPattiData::ReleaseRound() {
    ENGINE_SLOT(TeenPattiData, ReleaseRound);
    mUiData.RstUIData();
    mUiData.ClearThanCardBrandInfos();
    ClearUiCards();
    mHeadUis.clear();
    mUiId2HeadId.clear();
    mPlayers.RstPlayersData();
    mView.Reset();
    _coinSp.reset();
    _gemSp.reset();
    SystemList systems;
    // After the swap mSystemList is empty, so a second call hands out no system again.
    systems.swap(mSystemList);
    return systems;
}

TeenPattiData* TeenPattiDataUtil::mData() {
    ENGINE_SLOT_STATIC(TeenPattiDataUtil, mData);
    // The temporary owner ends with this line. The raw pointer lasts only while something else
    // owns the data; code that must outlast a release holds Shared() instead.
    return Shared().get();
}

std::shared_ptr<TeenPattiData> TeenPattiDataUtil::Shared() {
    ENGINE_SLOT_STATIC(TeenPattiDataUtil, Shared);
    // The weak pointer does not keep a finished round alive. But as long as anyone still owns the
    // old data, this returns it without asking the registry, so ClearData has to run when a new
    // round's data takes its place.
    if (auto cached = mData_.lock()) return cached;
    if (!GlobalData::HasInstance()) return nullptr;
    auto stored = GlobalData::GetData<TeenPattiData>(eGlobalData::eTeenPartty);
    // A miss is not remembered, so the next call asks the registry again.
    if (stored) mData_ = stored;
    return stored;
}

void TeenPattiDataUtil::ClearData() {
    ENGINE_SLOT_STATIC(TeenPattiDataUtil, ClearData);
    mData_.reset();
}

}  // namespace poke
