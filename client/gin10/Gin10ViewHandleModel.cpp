/*
 * Runs the player's own hand at a gin table by turning table messages into refreshes, tips,
 * effects and server uploads. Init registers the model for six messages, and HandleMsg passes each
 * to one method. The main path is FreshCards: DecideUpload compares the current hand with
 * mPreCard_, Gin10Rummy analyses it, Colour and BuildGroups both read the resulting mCalResult,
 * and the groups go to the server if the change calls for it. ThrowCardEffect joins that path
 * after taking a card out of the hand. Gin10Rummy holds the cards, while this class keeps just the
 * view pointer, the last hand seen and the list of registered messages.
 */
#include "client/gin10/Gin10ViewHandleModel.h"

#include <limits>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/cards/GinPokeGroups.h"
#include "client/cards/PokeData.h"
#include "client/content/AudioMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/gin10game_center.h"
#include "client/table/CardGroupManager.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GameViewUtil.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinViewHandleUtil.h"
#include "client/table/RoundInfo.h"
#include "client/table/WarpPlayer.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/TipsMessage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

void Tip(const char* key) { TipsMessage::Open(Localization::GetStr(key), Gin10ViewHandleModel::kTipSeconds); }

}  // namespace

// At shutdown the message manager may be gone before this object, so Close runs only while an
// instance still exists.
Gin10ViewHandleModel::~Gin10ViewHandleModel() {
    if (MsgMgr::HasInstance()) Close();
}

// Starts from an empty previous hand, so the first non-empty hand counts as a change and is
// uploaded. The view pointer is kept, not owned.
void Gin10ViewHandleModel::Init(game_view* view) {
    ENGINE_SLOT(Gin10ViewHandleModel, Init, view);
    mGameView_ = view;
    mPreCard_.clear();
    mPreCard_.reserve(Gin10Rummy::kHandCapacity);
    // Init and Close both walk this one list, so what is registered and what is unregistered
    // cannot drift apart. A new message needs an entry here and a case in HandleMsg.
    mMs_ = {eMsg::ePickCardClick, eMsg::eFreshCards, eMsg::eGameDeclarCallBack, eMsg::eThrowCardEffect,
            eMsg::eClickExitGame, eMsg::eSplitViewEnd};
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
}

void Gin10ViewHandleModel::Close() {
    ENGINE_SLOT(Gin10ViewHandleModel, Close);
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    // With the list empty, a second Close, such as the one from the destructor, unregisters
    // nothing.
    mMs_.clear();
}

// Returns false for every message, whether or not a case matched it.
bool Gin10ViewHandleModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin10ViewHandleModel, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::ePickCardClick: SelfPickCardClick(GinViewHandleUtil::PileOf(extra)); break;
        case eMsg::eFreshCards: FreshCards(true); break;
        case eMsg::eGameDeclarCallBack: DeclareEffect(); break;
        case eMsg::eThrowCardEffect: ThrowCardEffect(); break;
        case eMsg::eClickExitGame: ExitGame(); break;
        case eMsg::eSplitViewEnd: DockGinButton(); break;
        default: break;
    }
    return false;
}

// Compares card values position by position, so a mere reorder counts as a change. Going from 10
// cards to 11 gives true, from 11 to 10 gives false, and the same 10 in another order gives true.
// Two empty hands count as the same.
bool Gin10ViewHandleModel::DecideUpload(bool& same) {
    ENGINE_SLOT(Gin10ViewHandleModel, DecideUpload, same);
    const std::vector<GinPokeData>& cards = Gin10Rummy::Instance().mCards();
    same = false;
    bool upload = true;
    if (cards.size() == mPreCard_.size()) {
        bool ordered = true;
        for (size_t i = 0; i < cards.size() && ordered; ++i) ordered = cards[i].mValue == mPreCard_[i].mValue;
        if (ordered) {
            same = true;
            return false;
        }
    } else {
        // A pick grows the hand and is told; a discard shrinks it and is not.
        upload = mPreCard_.empty() || cards.size() > mPreCard_.size();
    }
    // Stored even when the answer is false: after a discard the shorter hand becomes the base for
    // the next comparison, so refreshing it again reports `same`.
    mPreCard_ = cards;
    return upload;
}

// Cuts the list wherever the tag changes, so cards of one tag must already stand side by side.
// Tags 1,1,1,2,2,2,0,0 give groups of 3, 3 and 2 cards, while 1,1,0,1 gives three groups because
// the last card starts a new run. Null entries are skipped and do not end a run.
std::vector<game::CardGroup> Gin10ViewHandleModel::BuildGroups(const PokeList& analysis) {
    ENGINE_SLOT_STATIC(Gin10ViewHandleModel, BuildGroups, analysis);
    std::vector<game::CardGroup> groups;
    game::CardGroup current;
    const PokeData* previous = nullptr;
    for (const auto& card : analysis) {
        if (!card) continue;
        if (previous && card->mTag != previous->mTag) {
            if (current.cards_size() > 0) groups.push_back(current);
            current.Clear();
        }
        current.add_cards(card->mValue);
        previous = card.get();
    }
    // The loop stores a group only when the next tag differs, so the last run has to be added
    // here.
    if (current.cards_size() > 0) groups.push_back(current);
    return groups;
}

void Gin10ViewHandleModel::Colour() {
    ENGINE_SLOT(Gin10ViewHandleModel, Colour);
    const size_t palette = GinPokeGroups::mGroupColors.size();
    for (const auto& card : Gin10Rummy::Instance().mCalResult) {
        if (!card) continue;
        GinPokeMono* ob = GinViewHandleUtil::CardObject(card->mGinPokeData);
        if (!ob) continue;
        // Tag 0 gets the shared mTranseColor. Other tags wrap around the palette: with 5 colours,
        // tag 7 would take entry 2. mCircleColors needs at least as many entries as mGroupColors,
        // because the index is reduced by the size of mGroupColors alone.
        if (card->mTag != 0) {
            const size_t k = static_cast<size_t>(card->mTag) % palette;
            ob->SetGroupColor(GinViewHandleUtil::ToColor(GinPokeGroups::mGroupColors[k]));
            ob->SetCircleColor(GinViewHandleUtil::ToColor(GinPokeGroups::mCircleColors[k]));
        } else {
            ob->SetGroupColor(GinViewHandleUtil::ToColor(GinPokeGroups::mTranseColor));
            ob->SetCircleColor(GinViewHandleUtil::ToColor(GinPokeGroups::mTranseColor));
        }
    }
}

// An unchanged hand returns before the analysis, so a repeated eFreshCards costs one comparison
// and leaves the tints, the button and the groups as they are.
void Gin10ViewHandleModel::FreshCards(bool showGinBtn) {
    ENGINE_SLOT(Gin10ViewHandleModel, FreshCards, showGinBtn);
    if (!Gin10Rummy::HasInstance()) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    bool same = false;
    const bool upload = DecideUpload(same);
    if (same) return;
    // Has to come before the guarded block, which reads mCalResult, mIsGen, mIsKike and mKikeNum.
    game.CalcStrategy();
    const bool done = GuardedCall(CaughtAs::Error, "refresh the gin hand", [&] {
        Colour();
        game.mCardGroups = BuildGroups(game.mCalResult);
        if (mGameView_) {
            if (showGinBtn && (game.mIsGen || game.mIsKike)) DockGinButton();
            mGameView_->EnableGinKikeInfo(game.mIsGen || game.mIsKike, game.mKikeNum, Localization::GetStr("GV_13"));
            // Overrides the call just above when the button is not wanted, even if the hand could
            // go gin or knock.
            if (!showGinBtn) mGameView_->EnableGinKikeInfo(false, std::numeric_limits<int32_t>::max(), "");
        }
        MsgMgr::Instance().SendMsg(0, eMsg::eCalcedGin10Groups);
    });
    // The tints and groups are renewed for every changed hand, but the upload needs more: a
    // refresh that ran to its end, a change DecideUpload wants told, and a game that is not in a
    // rebuild.
    if (!done || !upload || game.isRebuild()) return;
    game::UploadCard message;
    for (const game::CardGroup& group : game.mCardGroups) *message.add_groups() = group;
    if (game.mGameBeginInfo) message.set_round(game.mGameBeginInfo->round());
    game.SendNetMsg(eMsgId::CMD_C2S_GAME_UPLOAD_CARD, &message);
}

// Answers by the state of the hand: out of turn gives a tip, a hand still at the dealt size plays
// the pick sound for mPile only, and a full hand is handled as a discard attempt. Any other size
// is ignored without a tip.
void Gin10ViewHandleModel::SelfPickCardClick(int32_t pile) {
    ENGINE_SLOT(Gin10ViewHandleModel, SelfPickCardClick, pile);
    if (!Gin10Rummy::HasInstance()) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    if (!game.mIsMyTurn()) {
        Tip("TIPS_PJ_001");
        return;
    }
    if (game.OriCards().size() == static_cast<size_t>(Gin10Rummy::kDealtCards)) {
        if (pile == pickCardType::mPile) AudioMgr::Instance().PlayOneShot(kPickSound);
        return;
    }
    if (game.mCards().size() != static_cast<size_t>(Gin10Rummy::kHandCapacity)) return;
    const int32_t selected =
        CardOperatorManager::HasInstance() ? CardOperatorManager::Instance().GetSelectedCardsCount() : 0;
    // With exactly one card selected, a click on the discard pile acts as a throw. None or two
    // selected falls through to the TIPS_PJ_018 tip.
    if (pile == pickCardType::mDiscardPile && selected == 1) {
        MsgMgr::Instance().SendMsg(0, eMsg::eThrowCardClick);
        return;
    }
    Tip(pile == pickCardType::mDiscardPile ? "TIPS_PJ_018" : "TIPS_PJ_003");
}

void Gin10ViewHandleModel::DeclareEffect() {
    ENGINE_SLOT(Gin10ViewHandleModel, DeclareEffect);
    if (mGameView_) mGameView_->DisableTopUIs();
    if (!Gin10Rummy::HasInstance() || !mGameView_) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    const std::string selfId = RoleInfo::Instance().mSelfId();
    auto& seats = game.mWarpPlayers();
    // The loop serves as a test: the coin text is touched only if the player's own seat is present
    // and has not left the table.
    for (int i = 0; i < seats.Count(); ++i) {
        const auto& seat = seats[i];
        if (!seat || !seat->mGamePlayer || seat->mActionState() == ePlayerActionState::eLeaveTable) continue;
        if (seat->mGamePlayer->info().roleid() != selfId) continue;
        if (NumberShowAni* roll = mGameView_->Coin_txt ? NumberShowAni::Get(mGameView_->Coin_txt->gameObject()) : nullptr)
            roll->ShowAni(false);
    }
}

// The top controls are disabled for every shown card, but the hand changes only when the id in
// mRivalShowTime is the player's own.
void Gin10ViewHandleModel::ThrowCardEffect() {
    ENGINE_SLOT(Gin10ViewHandleModel, ThrowCardEffect);
    if (mGameView_) mGameView_->DisableTopUIs();
    if (!Gin10Rummy::HasInstance()) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    if (!game.mRivalShowTime || !RoleInfo::Instance().isSelfId(game.mRivalShowTime->id())) return;
    // The card leaves the groups first, then the view redraws its cards, and only then is the hand
    // analysed again, without offering the button.
    CardGroupManager::Instance().RemoveCard(GinPokeData(game.mRivalShowTime->declarecard(), -1));
    if (mGameView_) mGameView_->FreshPokes(-1);
    FreshCards(false);
}

void Gin10ViewHandleModel::DockGinButton() {
    ENGINE_SLOT(Gin10ViewHandleModel, DockGinButton);
    if (!mGameView_ || !mGameView_->GinLock_tr || !mGameView_->Drop_tr) return;
    engine::Camera* cam = mGameView_->Parts().uiCamera.Get();
    if (!cam) return;
    engine::RectTransform* button = mGameView_->GinLock_tr;
    // The drop slot's centre, a little in from the edge: the wider button stays on the screen.
    const glm::vec3 slot = mGameView_->Drop_tr->TransformPoint(glm::vec3(kGinButtonShift, 0.f));
    GameViewUtil::SetScrPos(slot, button, cam);
    // Upright to the player, as the panel it stands on, and the size of the buttons beside it.
    if (const engine::RectTransform* panel = button->parentRect()) button->SetRotation(panel->rotation());
    button->localScale = glm::vec3(kGinButtonScale);
}

void Gin10ViewHandleModel::ExitGame() {
    ENGINE_SLOT(Gin10ViewHandleModel, ExitGame);
    if (!Gin10Rummy::HasInstance()) return;
    const std::string stake = NumberShow::GetShowNumber(gin10game_center::Stake(), true, false);
    const std::string content = CompositeFormat(Localization::GetStr("GV_18"), {stake});
    if (Gin10Rummy::Instance().GetPlayerCount() == 1) {
        // Nobody to play against: nothing to lose by leaving.
        Gin10Rummy::Instance().QuitGame(true);
        return;
    }
    AndroidBackMessageBox* box = AndroidBackMessageBox::Instance();
    if (!box) {
        CustomDebug::LogError("failed to ask before leaving the gin table: no confirm box");
        return;
    }
    // The answer comes later, when the table may already be closed, so the callback captures
    // nothing and looks the game up again.
    box->SetData(Localization::GetStr("GV_11"), content, Localization::GetStr("SHARED_18"), "",
                 [] {
                     if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().QuitGame(true);
                 },
                 nullptr);
}

}  // namespace poke
