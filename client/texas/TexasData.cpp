/*
 * Keeps the state of one hand and takes the player from the table back to the lobby. The
 * constructor fills mStaticSingleAction with callbacks filed under action names, and QuitGame
 * passes the game-over and game-quit names to TexasHelper::DoAllAction. Static members carry the
 * player list and the auto buy-in from one hand's object to the next. TexasDataUtil finds the
 * current object through the registry and holds it weakly.
 */
#include "client/texas/TexasData.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasTablePark.h"
#include "client/ui/UIManager.h"
#include "engine/tween/Tweens.h"
#include "game.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Sends with sender 0 and an empty payload; without a message manager the message is dropped and
// the caller carries on.
void Post(eMsg ms) {
    if (MsgMgr::HasInstance()) MsgMgr::Instance().SendMsg(0, ms, {});
}

}  // namespace

// selfId has been moved from by the time mPlayer is built, so mPlayer reads mSelfId, which must
// stay declared before it.
TexasData::TexasData(std::string selfId) : mSelfId(std::move(selfId)), mPlayer(mSelfId) {
    mCards.reserve(kMaxDeskCards);
    AddStaticAction();
    ENGINE_SLOT_CTOR_AFTER(TexasData, mSelfId);
}

TexasData::~TexasData() = default;

int32_t TexasData::getGlobalDataKey() {
    ENGINE_SLOT(TexasData, getGlobalDataKey);
     return static_cast<int32_t>(eGlobalData::eTexas); }

void TexasData::AddTween(const engine::TweenBase& t) {
    ENGINE_SLOT(TexasData, AddTween, t);
    if (!t.IsActive()) return;
    // Keyed by id, so adding a tween twice keeps one entry. Entries stay until game over, even if
    // the tween has finished.
    mNeedCloseTween[t.id()] = 1;
}

TexasPlayerRecord TexasData::GetSelfPlayer() const {
    ENGINE_SLOT(TexasData, GetSelfPlayer);
     return mPlayer.GetPlayerDataById(mSelfId); }

void TexasData::SaveNextRoundCacheData() {
    ENGINE_SLOT(TexasData, SaveNextRoundCacheData);
     mAutoBuyInCache = mAutoBuyIn; }

void TexasData::AddDeskCards(const std::vector<int32_t>& cards) {
    ENGINE_SLOT(TexasData, AddDeskCards, cards);
    for (int32_t card : cards) {
        // Checked per card, so a batch can be taken in part: with three on the table, three more
        // add two and the last is dropped.
        if (mCards.size() >= kMaxDeskCards) {
            CustomDebug::LogError("failed to take a desk card: the table already shows five");
            return;
        }
        mCards.push_back(card);
    }
}

void TexasData::SetView(ITexasTableView* view, engine::GameObject* root) {
    ENGINE_SLOT(TexasData, SetView, view, root);
    // View() hands out this raw pointer for as long as the root's handle resolves, so the view
    // must live as long as the root object.
    mView = view;
    mViewRoot = engine::Handle<engine::GameObject>(root);
}

engine::GameObject* TexasData::ViewRoot() const {
    ENGINE_SLOT(TexasData, ViewRoot);
    engine::GameObject* root = mViewRoot.Get();
    return root && !root->IsDestroying() ? root : nullptr;
}

// The callbacks that capture `this` sit in a member of this object, which cannot be copied, so the
// pointer stays valid while the table exists.
void TexasData::AddStaticAction() {
    ENGINE_SLOT(TexasData, AddStaticAction);
    GameOverCall();
    BigTurnBeginCall();
    BigTurnEndCall();
    QuitGameCall();
    AddCommonFunc();
}

void TexasData::GameOverCall() {
    ENGINE_SLOT(TexasData, GameOverCall);
    mStaticSingleAction.AddAction(eTexasActionName::eGameOver, eTexasActionPos::eTweenKill, [this] {
        std::map<uint64_t, int32_t> tweens;
        // Emptying the member first keeps the loop independent of it if a kill leads to AddTween,
        // and a second game over does not kill the same ids again.
        tweens.swap(mNeedCloseTween);
        for (const auto& [id, unused] : tweens) engine::Tweens::Kill(id, false);
        TexasCardSingleGet::Instance().ReleaseAllCard();
    });
}

void TexasData::BigTurnBeginCall() {
    ENGINE_SLOT(TexasData, BigTurnBeginCall);
    mStaticSingleAction.AddAction(eTexasActionName::eBigTurnBegin, eTexasActionPos::eMarkBigTurnBegin, [this] {
        mIsBigTurnBegin = true;
        ITexasTableView* view = View();
        for (int32_t seat = 0; seat < TexasPlayer::kSeats; ++seat) {
            TexasPlayerRecord record = mPlayer.GetPlayerDataById(mPlayer.GetIdByPos(seat));
            // Skips empty seats, players not in the hand and those whose turn object is already
            // known, so it is fetched once per player.
            if (!record || record->mPlayerGameState != TexasPlayerData::eGamePlay || record->mTurnUi) continue;
            if (view) record->mTurnUi = engine::Handle<engine::GameObject>(view->GetTurnState(seat));
        }
        // Runs without a view too, since this is betting state and not display.
        mTurnMinAddBet = oneBet;
    });
}

void TexasData::BigTurnEndCall() {
    ENGINE_SLOT(TexasData, BigTurnEndCall);
    mStaticSingleAction.AddAction(eTexasActionName::eBigTurnEnd, eTexasActionPos::eMarkBigTurnBegin,
                                  [this] { mIsBigTurnBegin = false; });
}

void TexasData::QuitGameCall() {
    ENGINE_SLOT(TexasData, QuitGameCall);
    // Both members are static and would outlive this object, so leaving the table has to empty
    // them or the next table would start with them.
    mStaticSingleAction.AddAction(eTexasActionName::eGameQuit, eTexasActionPos::eQuitGameStaticCall, [] {
        mPlayerDatas.clear();
        mAutoBuyInCache.Clear();
    });
}

void TexasData::AddCommonFunc() {
    ENGINE_SLOT(TexasData, AddCommonFunc);
    mStaticSingleAction.AddAction(eTexasActionName::eOther, eTexasActionPos::eQuitGameFunc, [this] { QuitGame(); });
}

void TexasData::QuitGame() {
    ENGINE_SLOT(TexasData, QuitGame);
    // A second way out in the same stay (a prompt and a lost link together) finds the table gone.
    if (mIsQuit) return;
    // Set before any message or callback goes out, so a quit raised by one of them returns at the
    // check above.
    mIsQuit = true;
    if (!NetMgr::isRelaseIns()) {
        // The quit has to be sent before CloseGameWeb below; without a connection the player still
        // leaves locally.
        if (auto web = NetMgr::Instance().GetGameWeb()) {
            game::Quit quit;
            web->SendMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
        }
    }
    Post(eMsg::eGameOver);
    if (!NetMgr::isRelaseIns()) NetMgr::Instance().CloseGameWeb();
    // Game over kills the tweens and releases the cards before game quit clears the carried data.
    TexasHelper::DoAllAction(*this, eTexasActionName::eGameOver);
    TexasHelper::DoAllAction(*this, eTexasActionName::eGameQuit);
    // The data stays registered; its ended systems go after the call that ended them.
    TexasTablePark::Park(std::make_shared<std::vector<std::shared_ptr<ISystem>>>(std::move(mSystems)));
    // A moved-from vector has unspecified contents; clear() makes it surely empty.
    mSystems.clear();
    mWeb = nullptr;
    UIManager& ui = UIManager::Instance();
    ui.CloseView("poker_view");
    // A lobby that fails to open is only logged; the music change and eEnterLobby still follow.
    if (auto opened = ui.OpenView(GinEntryUtil::kMainLobbyView); !opened)
        CustomDebug::LogError("failed to open the lobby: " + opened.error().message);
    if (!AudioMgr::isRelaseIns()) AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, kLobbyMusic);
    Post(eMsg::eEnterLobby);
}

// The shared pointer ends with this call, so the result stays valid only while another owner, such
// as the registry, keeps the data.
TexasData* TexasDataUtil::mData() {
    ENGINE_SLOT_STATIC(TexasDataUtil, mData);
     return Shared().get(); }

std::shared_ptr<TexasData> TexasDataUtil::Shared() {
    ENGINE_SLOT_STATIC(TexasDataUtil, Shared);
    // The kept object wins as long as it lives, even if the registry has a newer one; ClearData
    // forces a fresh lookup.
    if (auto kept = mData_.lock()) return kept;
    if (!GlobalData::HasInstance()) return nullptr;
    auto stored = GlobalData::GetData<TexasData>(eGlobalData::eTexas);
    // A failed lookup is not remembered, so the next call asks the registry again.
    if (stored) mData_ = stored;
    return stored;
}

void TexasDataUtil::ClearData() {
    ENGINE_SLOT_STATIC(TexasDataUtil, ClearData);
     mData_.reset(); }

}  // namespace poke
