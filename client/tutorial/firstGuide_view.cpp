/*
 * Shows the reward text for the play method passed as the first view argument and turns one of two
 * presses into a finished offer. Entering fills the lobby's and the tutorial manager's state and
 * starts the game; skipping only plays a sound. Both report the click first and end in
 * ReleaseData, which stores the key, posts the message and closes the view. mClosing_ lets just
 * the first press through, and _isReCall carries the choice into that message.
 */
#include "client/tutorial/firstGuide_view.h"

#include <string>

#include "client/content/AudioMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/views/LobbyItemOrder.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kMethodError = "the var \"mCurMethodType\" is Error !!!";

// Has to name the same methods as RewardKey and the switch in OnClickSkipTutorial, otherwise the
// offer shows an empty text or the press ends in the error log.
bool HasTutorial(PlayMethodType method) {
    ENGINE_SLOT_STATIC(poke, HasTutorial, method);
    return method == Play_13 || method == Play_Gin || method == Play_Rummy500;
}

}  // namespace

std::string firstGuide_view::RewardKey(PlayMethodType method) {
    ENGINE_SLOT_STATIC(firstGuide_view, RewardKey, method);
    switch (method) {
        case Play_13: return "FNISH_TUT_13";
        case Play_Gin: return "FNISH_TUT_10";
        case Play_Rummy500: return "FNISH_TUT_Ry500";
        default: return {};
    }
}

void firstGuide_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(firstGuide_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    mask_tr = ViewParts::Node(root, "mask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    content_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/bg/content_txt");
    btn_tr = ViewParts::Node(root, "ViewNode_tr/bg/btn_tr");
    skip_tr = ViewParts::Node(root, "ViewNode_tr/bg/skip_tr");
}

void firstGuide_view::OnShow(const ViewArgs& args) {
    ENGINE_SLOT_OVERRIDE(firstGuide_view, poke::UIBase, OnShow, args);
    UIBase::OnShow(args);
    mCurMethodType = ViewParts::Arg<PlayMethodType>(args, 0);
    // The handlers can outlive the view, so they hold a handle and do nothing once it is gone.
    engine::Handle<firstGuide_view> self(this);
    if (skip_tr)
        EventListener::get(skip_tr)->onClick = [self](engine::PointerEventData&, engine::GameObject*) {
            if (auto* me = self.Get()) me->OnClickClose();
        };
    if (btn_tr)
        ButtonWarp::Get(btn_tr, kClickSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            if (auto* me = self.Get()) me->OnClickSkipTutorial();
        });
    if (content_txt) {
        std::string text;
        if (HasTutorial(mCurMethodType)) {
            // A failed read leaves 0 here, so the offer still opens and quotes a reward of 0.
            int amount = 0;
            GuardedCall(CaughtAs::Error, "read the tutorial reward", [&] {
                amount = singleValue::GetInt(RewardKey(mCurMethodType));
            });
            text = CompositeFormat(Localization::GetStr("TUT_TUT_UI_02"),
                                   {NumberShow::GetShowNumber(static_cast<int64_t>(amount), true, false)});
        }
        content_txt->SetText(text);
    }
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void firstGuide_view::SendClick(int32_t kind) {
    ENGINE_SLOT(firstGuide_view, SendClick, kind);
    if (!GameLobby::HasInstance()) return;
    role::PlayOnclick click;
    click.set_gametype(GameLobby::Instance().mCurChooseGameType);
    click.set_onclicktype(kind);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_PLAY_ONCLICK_LOG, &click);
}

void firstGuide_view::OnClickSkipTutorial() {
    ENGINE_SLOT(firstGuide_view, OnClickSkipTutorial);
    if (mClosing_) return;
    // The report carries the chosen play method as it stood before the press.
    SendClick(kPopTutorialEnter);
    // ReleaseData copies this flag, so it must be cleared before that call; a skip leaves it true.
    _isReCall = false;
    // The lobby's, the manager's and the match state are all written before EnterGame, the last
    // call here.
    auto enter = [](int32_t type, PlayMethodType method, enter::eGameEntry entry) {
        GameLobby& lobby = GameLobby::Instance();
        lobby.mPrivateGameState = ePrivateGameState::NoPrivate;
        tutorialManager& manager = tutorialManager::Instance();
        manager.mTutorialType = type;
        manager.MarkTutorialBegin();
        lobby.mCurChooseGameType = method;
        // Gin keeps its match data in a separate slot. Assigning a whole new message drops what an
        // earlier match left, and mutable_game_detail makes the empty detail count as present;
        // Rummy 500 goes without it.
        if (method == Play_Gin) {
            role::GinMatchRsp match;
            match.mutable_game_detail();
            GinEntryUtil::mGinMatchInfo() = std::move(match);
        } else {
            role::MatchRsp match;
            if (method == Play_13) match.mutable_game_detail();
            GinEntryUtil::mMatchInfo() = std::move(match);
        }
        enter::GameEntries::MakeEntry(entry)->EnterGame();
    };
    // Play_Gin, for example, sets tutorial type 1 and enters through Gin10. An unknown method only
    // logs, and the view still closes below.
    switch (mCurMethodType) {
        case Play_Rummy500: enter(2, Play_Rummy500, enter::eGameEntry::Rummy500); break;
        case Play_Gin: enter(1, Play_Gin, enter::eGameEntry::Gin10); break;
        case Play_13:
            enter(0, Play_13, enter::eGameEntry::Gin13);
            // The 13-card walk starts here; the other games start theirs from their enter stage.
            tutorialManager::Instance().InitData();
            break;
        default: CustomDebug::LogError(kMethodError); break;
    }
    ReleaseData();
}

// Skipping touches neither the match data nor the tutorial manager.
void firstGuide_view::OnClickClose() {
    ENGINE_SLOT(firstGuide_view, OnClickClose);
    if (mClosing_) return;
    AudioMgr::Instance().PlayOneShot(kSkipSound);
    SendClick(kPopTutorialSkip);
    ReleaseData();
}

// The key is written before the closing animation starts, so it does not depend on the animation
// finishing.
void firstGuide_view::ReleaseData() {
    ENGINE_SLOT(firstGuide_view, ReleaseData);
    if (mClosing_) return;
    mClosing_ = true;
    if (HasTutorial(mCurMethodType))
        engine::Settings::SetString(LobbyItemTable::FirstBeginKey(mCurMethodType), "false");
    else
        CustomDebug::LogError(kMethodError);
    engine::Handle<firstGuide_view> self(this);
    // Copied because the closing callback may run after the view is gone; the message is then
    // still sent, and only CloseView is left out.
    const bool again = _isReCall;
    auto close = [self, again] {
        MsgMgr::Instance().SendMsg(0, eMsg::eReCallPlayNow, again);
        if (auto* me = self.Get()) UIManager::Instance().CloseView(kViewName, me);
    };
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), close);
}

void RegisterFirstGuideView() {
    ENGINE_SLOT_STATIC(poke, RegisterFirstGuideView);
    UIManager::RegisterView<firstGuide_view>(firstGuide_view::kViewName);
}

}  // namespace poke
