/*
 * Plays hold'em table stages on request from the message bus. HandleMsg turns ePlayStage into
 * PlayStage with the id carried in the message, while eGameOver first ends the registration and
 * then plays kBack2Lobby. GetStage resolves an id through a TexasStage list built at the first
 * request. The work sits in the stages' begin and end methods: one opens the table view, one runs
 * a timed deal for the other seats, and the settlement stage does nothing. mMs is both the list of
 * registered messages and the flag that this object is listening.
 */
#include "client/texas/TexasStageMgrSystem.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/texas/DealOtherCards.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHelper.h"
#include "client/ui/UIManager.h"
#include "engine/tween/Tweens.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Lies past the list of three stages, so GetStage answers null for it (4 >= 3).
constexpr int32_t kBack2Lobby = 4;

void Post(eMsg ms) { MsgMgr::Instance().SendMsg(0, ms, {}); }

}  // namespace

// ---- TexasEnterGame

int32_t TexasEnterGame::stageName() {
    ENGINE_SLOT(TexasEnterGame, stageName);
    return eTexasStage::eEnterGame;
}

void TexasEnterGame::begin() {
    ENGINE_SLOT(TexasEnterGame, begin);
    // Closing comes first: run after OpenView, it would take the new table down as well.
    UIManager::Instance().CloseAll();
    auto opened = UIManager::Instance().OpenView("poker_view");
    if (!opened) CustomDebug::LogError("failed to open the hold'em table: " + opened.error().message);
}

void TexasEnterGame::end() { ENGINE_SLOT(TexasEnterGame, end); }

// ---- TexasDealingCard

TexasDealingCard::~TexasDealingCard() {
    // A stage destroyed without end() still stops its sequence, so the messages queued in it are
    // not posted later.
    if (mTween.IsActive()) mTween.Kill(false);
}

int32_t TexasDealingCard::stageName() {
    ENGINE_SLOT(TexasDealingCard, stageName);
    return eTexasStage::eDealingCard;
}

// Two rounds over the taken seats in seat order, leaving out the own one. With others at seats 0,
// 2 and 3 the result is 0, 4, 6, 1, 5, 7. Without table data it is empty.
std::vector<int32_t> TexasDealingCard::DealtIndices() {
    ENGINE_SLOT_STATIC(TexasDealingCard, DealtIndices);
    std::vector<int32_t> out;
    TexasData* data = TexasDataUtil::mData();
    if (!data) return out;
    std::vector<int32_t> seats;
    for (int32_t seat = 0; seat < 5; ++seat) {
        const std::string id = data->mPlayer.GetIdByPos(seat);
        if (!id.empty() && id != data->mSelfId) seats.push_back(seat);
    }
    for (int32_t seat : seats) out.push_back(2 * seat);
    for (int32_t seat : seats) out.push_back(2 * seat + 1);
    return out;
}

void TexasDealingCard::begin() {
    ENGINE_SLOT(TexasDealingCard, begin);
    // The order is fixed here and copied into the lookup, while data and view are fetched again at
    // each call; a table that has gone gives null.
    const std::vector<int32_t> indices = DealtIndices();
    mDealOther = std::make_shared<DealOtherCards>([indices](int32_t i) -> engine::GameObject* {
        if (i < 0 || static_cast<size_t>(i) >= indices.size()) return nullptr;
        TexasData* d = TexasDataUtil::mData();
        ITexasTableView* view = d ? d->View() : nullptr;
        return view ? view->GetDealCard(indices[static_cast<size_t>(i)]) : nullptr;
    });
    if (mTween.IsActive()) mTween.Kill(false);
    // The sequence gets a weak pointer, so it does not prolong the deal's life. If the deal is
    // gone at kFlyAt, the flight is skipped but the players are still refreshed.
    std::weak_ptr<DealOtherCards> deal = mDealOther;
    mTween = engine::Tweens::NewSequence();
    mTween.InsertCallback(0.0, [] { TexasHelper::ShowDealer(TexasDataUtil::mData()); });
    mTween.InsertCallback(kFlyAt, [deal] {
        if (auto d = deal.lock()) d->BeginAni({});
        Post(eMsg::eFreshPlayer);
    });
    mTween.InsertCallback(DealOtherCards::kAniTime, [] { Post(eMsg::eFreshPlayer); });
}

void TexasDealingCard::end() {
    ENGINE_SLOT(TexasDealingCard, end);
    // The null check lets end() run without a begin() before it.
    if (mDealOther) mDealOther->EndAni();
    if (mTween.IsActive()) mTween.Kill(false);
}

// ---- TexasSettlement

int32_t TexasSettlement::stageName() {
    ENGINE_SLOT(TexasSettlement, stageName);
    return eTexasStage::eSettlement;
}

void TexasSettlement::begin() { ENGINE_SLOT(TexasSettlement, begin); }

void TexasSettlement::end() { ENGINE_SLOT(TexasSettlement, end); }

// ---- TexasStage

TexasStage::TexasStage()
    : mStages{std::make_unique<TexasEnterGame>(), std::make_unique<TexasDealingCard>(),
              std::make_unique<TexasSettlement>()} {
    ENGINE_SLOT_CTOR_AFTER(TexasStage);
    }

// Valid positions are 0 to 2. The list keeps ownership, so the pointer must not be deleted or kept
// longer than the list.
IGameStage* TexasStage::GetStage(int32_t stage) {
    ENGINE_SLOT(TexasStage, GetStage, stage);
    if (stage < 0 || stage >= static_cast<int32_t>(mStages.size())) return nullptr;
    return mStages[static_cast<size_t>(stage)].get();
}

// ---- TexasStageMgrSystem

TexasStageMgrSystem::TexasStageMgrSystem() {
    // Called from a constructor, this runs the version of this very class; an override in a
    // subclass would not be reached.
    InitStage();
    RegistMsg();
    ENGINE_SLOT_CTOR_AFTER(TexasStageMgrSystem);
}

// The bus was given a bare `this`, so the registration has to end before the object does.
TexasStageMgrSystem::~TexasStageMgrSystem() { UnRegistMsg(); }

void TexasStageMgrSystem::InitStage() {
    ENGINE_SLOT(TexasStageMgrSystem, InitStage);
    }

void TexasStageMgrSystem::RegistMsg() {
    ENGINE_SLOT(TexasStageMgrSystem, RegistMsg);
    mMs = std::vector<eMsg>{eMsg::ePlayStage, eMsg::eGameOver};
    for (eMsg ms : *mMs) MsgMgr::Instance().Regist(ms, this);
}

void TexasStageMgrSystem::UnRegistMsg() {
    ENGINE_SLOT(TexasStageMgrSystem, UnRegistMsg);
    // Makes a second call harmless: after eGameOver the destructor comes here again and finds mMs
    // empty.
    if (!mMs) return;
    if (MsgMgr::HasInstance())
        for (eMsg ms : *mMs) MsgMgr::Instance().UnRegist(ms, this);
    mMs.reset();
}

bool TexasStageMgrSystem::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasStageMgrSystem, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eGameOver) {
        // Done before PlayStage, so stage messages sent from then on no longer start anything
        // here.
        UnRegistMsg();
        PlayStage(kBack2Lobby);
    } else if (ms == eMsg::ePlayStage) {
        // The pointer form of any_cast gives null instead of throwing. The type must match
        // exactly: an enum or an int64_t payload ends in the error branch.
        if (const auto* stage = std::any_cast<int32_t>(&extra)) {
            PlayStage(*stage);
        } else {
            CustomDebug::LogError("failed to play a hold'em stage: the stage is not a number");
        }
    }
    return false;
}

IGameStage* TexasStageMgrSystem::GetStage(int32_t stage) {
    ENGINE_SLOT(TexasStageMgrSystem, GetStage, stage);
    // The list is made here, not in InitStage, which has an empty body.
    if (!mStage) mStage = std::make_unique<TexasStage>();
    return mStage->GetStage(stage);
}

}  // namespace poke
