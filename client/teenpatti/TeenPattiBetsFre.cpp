/*
 * Animates the pot of the table: chips fly in from the bettors, the desk number follows, and the
 * payout leaves at the end. Each refresher reads the shared table data in Fresh and does nothing
 * without it. While mIsReBuild is set, Fresh leads into ForceFresh, so a rebuilt table shows its
 * final state instead of replaying the animation. The bet queue in mUiData is consumed here, while
 * the pot number is read from mTableBets on each refresh.
 */
#include "client/teenpatti/TeenPattiBetsFre.h"

#include <utility>

#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr int32_t kChipSound = 55;

// Effects that already finished by themselves are skipped, so End reaches only those still under
// way.
void EndAll(const std::vector<TeenPattiEffectPtr>& effects) {
    for (const auto& effect : effects)
        if (effect && !effect->IsFinish()) effect->End();
}

}  // namespace

void TeenPattiAddBetsFre::Fresh() {
    ENGINE_SLOT(TeenPattiAddBetsFre, Fresh);
    auto data = TeenPattiDataUtil::Shared();
    if (!data) return;
    RunOn(mEffects, mRunningOn);
    // Taken out first: an end action that runs at once may queue again.
    auto bets = std::move(data->mUiData.GetBetsAniInfos());
    // A moved-from container has no guaranteed content, so the clear is what makes the queue
    // surely empty before new bets arrive.
    data->mUiData.ClearBetsAniInfos();
    engine::GameObject* desk = TeenPattiViewNodes::Node(TeenPattiViewNodes::kDeskChips);
    engine::GameObject* pool = TeenPattiViewNodes::Node(TeenPattiViewNodes::kChipsNodeParent);
    for (const auto& bet : bets) {
        if (!bet) continue;
        TeenPattiFreshHooks::PlaySound(kChipSound);
        // The payout fades the desk; the next chip shows it again.
        if (auto* group = desk ? desk->GetComponent<engine::CanvasGroup>() : nullptr) group->alpha = 1.f;
        const int32_t seat = data->getPosIndex(bet->mRoleId);
        if (auto effect = TeenPattiFreshHooks::DownChip(seat, pool, desk, bet->mBets, bet->mEvent))
            mEffects.push_back(std::move(effect));
    }
    // On a rebuild the flights were built just above and are ended in the same call, so their end
    // actions still run.
    if (data->mIsReBuild) ForceFresh();
}

void TeenPattiAddBetsFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiAddBetsFre, ForceFresh);
    if (TeenPattiData* data = TeenPattiDataUtil::mData()) data->mUiData.ClearBetsAniInfos();
    // Works on a copy because an end action may refresh again and change mEffects during the loop.
    const auto effects = mEffects;
    EndAll(effects);
}

void TeenPattiAddBetsFre::Dispose() {
    ENGINE_SLOT(TeenPattiAddBetsFre, Dispose);
}

TeenPattiDeskBetsFre::TeenPattiDeskBetsFre() {
    ENGINE_SLOT_CTOR(TeenPattiDeskBetsFre);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (data && !data->mIsGemTable)
        mEffect = engine::ObjectRef(TeenPattiViewNodes::Find(std::string(TeenPattiViewNodes::kDeskNode) + "/glodsEffect"));
    // The roller starts at 0, so on a new table a first pot of 500 is counted up from 0.
    if (engine::Text* label = Label()) {
        if (NumberShowAni* roll = NumberShowAni::Get(label->gameObject())) roll->InitFromNum(0);
    }
}

engine::Text* TeenPattiDeskBetsFre::Label() const {
    ENGINE_SLOT(TeenPattiDeskBetsFre, Label);
    engine::GameObject* node = TeenPattiViewNodes::Node(TeenPattiViewNodes::kTotalChips);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

void TeenPattiDeskBetsFre::Fresh() {
    ENGINE_SLOT(TeenPattiDeskBetsFre, Fresh);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    if (data->mIsReBuild) {
        ForceFresh();
        return;
    }
    engine::Text* label = Label();
    NumberShowAni* roll = label ? NumberShowAni::Get(label->gameObject()) : nullptr;
    if (!roll) return;
    // Gem pots go through ChangeNumTwo here and in ForceFresh alike; converting in only one of
    // them would make the rolled and the written number differ.
    if (data->mIsGemTable)
        roll->SetToNum(GameLobby::ChangeNumTwo(data->mTableBets));
    else
        roll->SetToNum(data->mTableBets);
    roll->ShowAniOnlyNumber(data->mIsGemTable);
    if (!data->mIsGemTable) TeenPattiFreshHooks::PlayDeskEffect(mEffect.Get());
}

void TeenPattiDeskBetsFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiDeskBetsFre, ForceFresh);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    engine::Text* label = Label();
    if (!data || !label) return;
    NumberShowAni* roll = NumberShowAni::Get(label->gameObject());
    if (data->mIsGemTable) {
        const Decimal pot = GameLobby::ChangeNumTwo(data->mTableBets);
        // The roller gets the same pot as the text, so a later roll does not begin from an
        // outdated number.
        if (roll) roll->InitFromNum(pot);
        label->SetText(NumberShow::GetShowNumber(pot, true, false, false));
    } else {
        if (roll) roll->InitFromNum(data->mTableBets);
        label->SetText(NumberShow::GetShowNumber(static_cast<int64_t>(data->mTableBets), true, false));
    }
}

void TeenPattiDeskBetsFre::Dispose() {
    ENGINE_SLOT(TeenPattiDeskBetsFre, Dispose);
}

void TeenPattiSettlementFre::Fresh() {
    ENGINE_SLOT(TeenPattiSettlementFre, Fresh);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    // Read before Settlement is called, so nothing that call sets off can change the choice below.
    const bool rebuild = data->mIsReBuild;
    _flyCoins = TeenPattiFreshHooks::Settlement([] { MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer); });
    if (rebuild) ForceFresh();
}

void TeenPattiSettlementFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiSettlementFre, ForceFresh);
    // The local copy holds on to the effect while End runs, even if its end action replaces
    // _flyCoins.
    if (auto effect = _flyCoins; effect && !effect->IsFinish()) effect->End();
}

void TeenPattiSettlementFre::Dispose() {
    ENGINE_SLOT(TeenPattiSettlementFre, Dispose);
}

}  // namespace poke
