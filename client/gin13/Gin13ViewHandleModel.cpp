/*
 * Keeps the table view in step with the player's own hand, driven by the messages registered in
 * Init. A fresh-cards message goes through FreshGroupRes, which compares the hand with the copy in
 * mPreCard and stops if nothing moved. Otherwise it recalculates the groups, colours the cards,
 * announces the result, updates the banner and may upload. The colours and the banner both read
 * the controller's mGroups, so the calculation has to come first. Pile clicks and the declare
 * steps take their own paths, and the own declare comes back to FreshGroupRes to hide the banner.
 */
#include "client/gin13/Gin13ViewHandleModel.h"

#include "client/cards/GinPokeGroups.h"
#include "client/content/AudioMgr.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/table/CardGroupManager.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/Gin3DPosModel.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinViewHandleUtil.h"
#include "client/table/GlobalDataUtil.h"
#include "client/table/RoundInfo.h"
#include "client/table/game_view.h"
#include "client/ui/TipsMessage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

void Tip(const char* key) { TipsMessage::Open(Localization::GetStr(key), Gin13ViewHandleModel::kTipSeconds); }

}  // namespace

void Gin13ViewHandleModel::Init(game_view* view) {
    ENGINE_SLOT(Gin13ViewHandleModel, Init, view);
    mGameView = view;
    mHead = view ? view->GetFunctionModel<IGameViewHead>() : nullptr;
    m3DPos = view ? view->GetFunctionModel<Gin3DPosModel>() : nullptr;
    // An empty copy marks the round's first evaluation, which is what lets that one upload
    // although the card count changed.
    mPreCard.clear();
    mPreCard.reserve(Gin13Rummy::kHandCapacity);
    // The manager is given this raw pointer, so Close has to run before the model is destroyed.
    // Both walk mMsgEvents, which must not change in between.
    for (eMsg ms : mMsgEvents) MsgMgr::Instance().Regist(ms, this);
}

void Gin13ViewHandleModel::Close() {
    ENGINE_SLOT(Gin13ViewHandleModel, Close);
    if (MsgMgr::HasInstance())
        for (eMsg ms : mMsgEvents) MsgMgr::Instance().UnRegist(ms, this);
}

bool Gin13ViewHandleModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13ViewHandleModel, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eFreshTurn:
            ShowGin();
            break;
        case eMsg::ePickCardClick:
            SelfPickCardClick(GinViewHandleUtil::PileOf(extra));
            break;
        case eMsg::eDeclaringTime:
            ShowFailDeclaring();
            break;
        // True asks for the full evaluation; the declare path passes false.
        case eMsg::eFreshCards:
            FreshGroupRes(true);
            break;
        case eMsg::eThrowCardEffect:
            PrepareThrowCardEffect();
            break;
        default:
            break;
    }
    return false;
}

// Compares values position by position, so the same cards in another order count as a change.
// Moving a card within 13 returns false with uploadCard true; picking a 14th returns false with
// uploadCard false; 13 cards against an empty copy return false with uploadCard true. An empty
// hand against an empty copy counts as unchanged.
bool Gin13ViewHandleModel::NowCardsIsTheSameWithPreSequence(bool& uploadCard) {
    ENGINE_SLOT(Gin13ViewHandleModel, NowCardsIsTheSameWithPreSequence, uploadCard);
    uploadCard = true;
    const std::vector<GinPokeData>& cards = Gin13Rummy::Instance().mCards();
    if (cards.size() == mPreCard.size()) {
        bool same = true;
        for (size_t i = 0; i < cards.size() && same; ++i) same = cards[i].mValue == mPreCard[i].mValue;
        if (same) return true;
    } else {
        // A pick or a discard changes the count: only the round's first evaluation uploads.
        uploadCard = mPreCard.empty();
    }
    // Remembered before the caller acts on the change, so a second message for the same hand ends
    // at the comparison.
    CopyNowCard2Pre();
    return false;
}

void Gin13ViewHandleModel::CopyNowCard2Pre() {
    ENGINE_SLOT(Gin13ViewHandleModel, CopyNowCard2Pre);
    mPreCard.clear();
    for (const GinPokeData& card : Gin13Rummy::Instance().mCards()) mPreCard.push_back(card);
}

void Gin13ViewHandleModel::FreshGroupRes(bool showGinLock) {
    ENGINE_SLOT(Gin13ViewHandleModel, FreshGroupRes, showGinLock);
    if (!Gin13Rummy::HasInstance()) return;
    bool upload = false;
    // This call also updates mPreCard, in both modes. After an own declare, a fresh-cards message
    // with the same remaining cards therefore does no new evaluation.
    if (NowCardsIsTheSameWithPreSequence(upload)) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (showGinLock) {
        game.CalcStrategy();
        if (game.mGroups) FreshGroupCol(*game.mGroups);
        // Sent after the calculation and the colouring, so listeners that read the groups find the
        // new ones.
        MsgMgr::Instance().SendMsg(0, eMsg::eCalcedGin13Groups);
        ShowGin();
        if (upload) UploadCard();
    } else if (mGameView) {
        // Hides the banner without recalculating; the deadwood passed along still comes from the
        // last evaluation.
        mGameView->EnableGinKikeInfo(false, game.mGroups ? game.mGroups->mInvalidNum : 0, std::string());
    }
}

void Gin13ViewHandleModel::ShowGin() {
    ENGINE_SLOT(Gin13ViewHandleModel, ShowGin);
    if (!mGameView || !Gin13Rummy::HasInstance() || !Gin13Rummy::Instance().mGroups) return;
    const GinPokeGroups& groups = *Gin13Rummy::Instance().mGroups;
    std::shared_ptr<RoundInfo> round = GlobalDataUtil::Instance().mRoundInfo();
    // The banner needs the player's own turn, no discard made yet, and a hand that can gin or
    // knock. With mCanKike set and a deadwood of 5 it shows with an empty text; with a deadwood of
    // 0 the text is looked up.
    const bool show = round && round->isMyTurn && !round->isDiscard && (groups.mCanGin || groups.mCanKike);
    // The banner shows the text only for a gin (shown, no deadwood); every other call leaves it unread.
    const bool textShown = show && groups.mInvalidNum == 0;
    const std::string text = textShown ? Localization::GetStr(groups.mIsNormalGen() ? "GV_8" : "GV_13") : std::string();
    mGameView->EnableGinKikeInfo(show, groups.mInvalidNum, text);
}

void Gin13ViewHandleModel::FreshGroupCol(const GinPokeGroups& groups) {
    ENGINE_SLOT(Gin13ViewHandleModel, FreshGroupCol, groups);
    const engine::Color clear = GinViewHandleUtil::ToColor(GinPokeGroups::mTranseColor);
    // All cards are cleared first, because one that belongs to no group now would otherwise keep
    // the colour of its former group. Cards without an object on the table are skipped.
    for (const GinPokeData& card : Gin13Rummy::Instance().mCards())
        if (GinPokeMono* ob = GinViewHandleUtil::CardObject(card)) {
            ob->SetGroupColor(clear);
            ob->SetCircleColor(clear);
        }
    size_t colour = 0;
    for (const GinPokeGroup& group : groups.GetGroups()) {
        if (!group.isValid()) {
            // An invalid group between valid ones does not use up a colour.
            SetGroupColor(group, GinPokeGroups::mTranseColor);
            SetGroupTopColor(group, GinPokeGroups::mTranseColor);
            continue;
        }
        SetGroupColor(group, GinPokeGroups::mGroupColors[colour]);
        // Wraps to the first colour when there are more valid groups than colours: with four
        // colours, the fifth valid group takes colour 0 again.
        colour = (colour + 1) % GinPokeGroups::mGroupColors.size();
        SetGroupTopColor(group, group.GetCircleColor());
    }
}

void Gin13ViewHandleModel::SetGroupColor(const GinPokeGroup& group, const GinPokeColor& colour) {
    ENGINE_SLOT_STATIC(Gin13ViewHandleModel, SetGroupColor, group, colour);
    for (const GinPokeData& card : group.Pokes())
        if (GinPokeMono* ob = GinViewHandleUtil::CardObject(card)) ob->SetGroupColor(GinViewHandleUtil::ToColor(colour));
}

void Gin13ViewHandleModel::SetGroupTopColor(const GinPokeGroup& group, const GinPokeColor& colour) {
    ENGINE_SLOT_STATIC(Gin13ViewHandleModel, SetGroupTopColor, group, colour);
    for (const GinPokeData& card : group.Pokes())
        if (GinPokeMono* ob = GinViewHandleUtil::CardObject(card)) ob->SetCircleColor(GinViewHandleUtil::ToColor(colour));
}

void Gin13ViewHandleModel::UploadCard() {
    ENGINE_SLOT_STATIC(Gin13ViewHandleModel, UploadCard);
    // The controller's upload sends nothing during a reconnect replay.
    if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().UploadGroups();
}

// The checks run from the strongest reason to the weakest: dropped, allowed to pick, not the
// player's turn, then a full hand. A click that passes the pick check gets at most a sound here,
// since this method does not take the card itself.
void Gin13ViewHandleModel::SelfPickCardClick(int32_t pile) {
    ENGINE_SLOT(Gin13ViewHandleModel, SelfPickCardClick, pile);
    if (!Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (game.isDroped()) {
        Tip("TIPS_PJ_005");
        return;
    }
    if (game.isCanGetCard()) {
        if (pile == pickCardType::mPile) AudioMgr::Instance().PlayOneShot(kPickSound);
        return;
    }
    if (!game.mIsMyTurn()) {
        Tip("TIPS_PJ_001");
        return;
    }
    // Past this point it is the player's turn and no pick is allowed; with 14 cards a discard is
    // due, and any other count is ignored silently.
    if (game.mCards().size() != 14) return;
    if (pile == pickCardType::mDiscardPile) {
        const int32_t selected =
            CardOperatorManager::HasInstance() ? CardOperatorManager::Instance().GetSelectedCardsCount() : 0;
        // With 14 cards, a click on the discard pile means throwing. Exactly one selected card
        // makes the choice clear; none or several bring up the tip.
        if (selected == 1)
            MsgMgr::Instance().SendMsg(0, eMsg::eThrowCardClick);
        else
            Tip("TIPS_PJ_018");
        return;
    }
    if (pile == pickCardType::mPile) Tip("TIPS_PJ_003");
}

void Gin13ViewHandleModel::PrepareThrowCardEffect() {
    ENGINE_SLOT(Gin13ViewHandleModel, PrepareThrowCardEffect);
    // Runs for anyone's declare, ahead of the check that limits the rest to the player's own.
    if (mGameView) mGameView->DisableTopUIs();
    if (!Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (!game.mDeclareShowData || !RoleInfo::Instance().isSelfId(game.mDeclareShowData->id())) return;
    // The card leaves the hand before the fan is redrawn and before FreshGroupRes copies the hand;
    // in another order the fan or mPreCard would still contain it.
    CardGroupManager::Instance().RemoveCard(GinPokeData(game.mDeclareShowData->declarecard(), -1));
    if (mGameView) mGameView->FreshPokes(-1);
    FreshGroupRes(false);
}

void Gin13ViewHandleModel::ShowFailDeclaring() {
    ENGINE_SLOT(Gin13ViewHandleModel, ShowFailDeclaring);
    if (!mGameView || !Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    std::shared_ptr<WarpPlayer> self = game.mSelfPlayer();
    if (!self || self->mActionState() != ePlayerActionState::eDeclaring) return;
    if (mGameView->MaskImge_tr) mGameView->MaskImge_tr->gameObject()->SetActive(true);
    // A watcher sees the mask and the text but does not get the declare panel.
    const bool watcher = self->mGamePlayer && self->mGamePlayer->info().iswatcher();
    if (!watcher && mGameView->selfDeclare_tr) mGameView->selfDeclare_tr->gameObject()->SetActive(true);
    if (mGameView->Declare2_txt) mGameView->Declare2_txt->SetText(Localization::GetStr("GV_8"));
}

}  // namespace poke
