/*
 * Shows how a pool game ended and leads the player out of it or into the next one. OnCreate finds
 * the nodes and binds the buttons; OnShow then registers the new-table handler, runs ShowView for
 * the countdown and the coin roll, and InitData to pick the winner's or the loser's panel. The
 * result comes from the pool update held by SettleHost, which stays there until OnRelease tells
 * the host to forget it. The buttons and the countdown's end go through Leave, which closes the
 * view and quits the table, while a new-table message closes the view and enters the new game
 * without quitting. Whether gems or gold count is asked of the lobby again at each use.
 */
#include "client/gin13/poolJiesuanResult_view.h"

#include <algorithm>
#include <memory>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/IHeadImage.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/PoolPointData.h"
#include "client/gin13/SettleHost.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {
// Half of the key under which the handler is registered; the view pointer is the other half.
// OnShow, OnHide and OnRelease must use the same name, or the handler would outlive the view.
constexpr const char* kNewTableHandler = "PoolNewTableBack";
// Looked up beneath each of the two leave buttons, so the countdown shows on whichever panel is
// active.
constexpr const char* kSurplusLabel = "surplusLabel";
}  // namespace

// Reads the lobby's current choice at each call and keeps nothing. A caller that needs the answer
// to hold across a quit takes it into a local first, as NewGame does.
bool poolJiesuanResult_view::IsGemPool() {
    ENGINE_SLOT_STATIC(poolJiesuanResult_view, IsGemPool);
    return GameLobby::Instance().mCurChooseGameType == Play_PoolGem;
}

// Missing nodes are tolerated here, and the code that uses them later tests for null. The paths
// are tied to the prefab's hierarchy, so a node renamed or moved there has to be changed here too.
void poolJiesuanResult_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(poolJiesuanResult_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    normalWinNode_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr");
    stars_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/headNode/stars_tr");
    light_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/headNode/light_tr");
    headImage_img = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/headNode/mask/headImage_img");
    normalWinCoins_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/normalWinNode_tr/valuePoint/normalWinCoins_txt");
    icon_coin_tr = ViewParts::Find<engine::Image>(root, "ViewNode_tr/normalWinNode_tr/valuePoint/icon_coin_tr");
    btnLeaveNormalWin_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/btnLeaveNormalWin_tr");
    btnBackNormalWin_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/btnBackNormalWin_tr");
    normalLostAndSpWinNode_tr = ViewParts::Node(root, "ViewNode_tr/normalLostAndSpWinNode_tr");
    btnNewGame_tr = ViewParts::Node(root, "ViewNode_tr/normalLostAndSpWinNode_tr/btnNewGame_tr");
    lose_tip_txt = ViewParts::Find<engine::Text>(
        root, "ViewNode_tr/normalLostAndSpWinNode_tr/contentNode/roundInfoNode/bar_darkbrown2/lose_tip_txt");
    btnLeave_tr = ViewParts::Node(root, "ViewNode_tr/normalLostAndSpWinNode_tr/btnLeave_tr");
    if (engine::Canvas* canvas = RootCanvas()) canvas->planeDistance = 1.f;

    // All four buttons share one sound and take a plain member function, so a click carries no
    // arguments. Both leave buttons lead to the same method; the two "play again" buttons differ,
    // as Back first switches trusteeship off and NewGame does not.
    auto bind = [this](engine::GameObject* node, void (poolJiesuanResult_view::*click)()) {
        ButtonWarp::BindClick(node, kButtonSound, this, click);
    };
    bind(btnBackNormalWin_tr, &poolJiesuanResult_view::Back);
    bind(btnLeaveNormalWin_tr, &poolJiesuanResult_view::Leave);
    bind(btnLeave_tr, &poolJiesuanResult_view::Leave);
    bind(btnNewGame_tr, &poolJiesuanResult_view::NewGame);
}

void poolJiesuanResult_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(poolJiesuanResult_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // ClosePage sets this flag and nothing else clears it, so a view shown again after a close
    // could not be closed without this reset.
    mClosing_ = false;
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_GAME_POOL_NEW_TABLE,
                                    NetHandler(this, kNewTableHandler, [this](S2CMsgData d) { PoolNewTableBack(d); }),
                                    true);
    IsOpen = true;
    GameLobby& lobby = GameLobby::Instance();
    // An empty lookup leaves the table from an earlier show in place. StakeFloor copes with having
    // none at all.
    if (auto table = lobby.GetGameChipsDataCarry(lobby.mCurChooseGameType)) _gameColInfo = std::move(table);
    ShowView();
    InitData();
    PoolPointData::Shared()->ResetData();
}

// Runs on each show and again on eShowGinJiesuanResultView, so whatever it starts must stand being
// started twice. InitSurplusTime kills the running countdown for that reason.
void poolJiesuanResult_view::ShowView() {
    ENGINE_SLOT(poolJiesuanResult_view, ShowView);
    gameObject()->SetActive(true);
    InitSurplusTime();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    if (icon_coin_tr) {
        const bool gem = IsGemPool();
        icon_coin_tr->SetSprite(TableSprites::Load(gem ? kGemIcon : kCoinIcon));
        // The native size is taken only from a sprite that did load, and only for the gem icon;
        // the coin icon keeps the size laid out in the prefab.
        if (gem && icon_coin_tr->sprite()) icon_coin_tr->SetNativeSize();
    }
}

// Called after ShowView, which has already started ShowCoinCor. That routine waits half a second
// first, so the zero written to the coin text here comes before the real amount and is not left
// standing over it.
void poolJiesuanResult_view::InitData() {
    ENGINE_SLOT(poolJiesuanResult_view, InitData);
    const auto& login = RoleInfo::Instance().mLoginRsp;
    if (headImage_img && login)
        if (auto* picture = headImage_img->GetComponent<IHeadImage>())
            AvatorSetUtil::Instance().SetImage(picture, login->playeinfo().headinfo().icon(),
                                               login->playeinfo().headinfo().avator(), false);
    if (stars_tr) {
        auto* group = stars_tr->GetComponent<engine::CanvasGroup>();
        // The fade works on a CanvasGroup so that all the stars under the node change together;
        // one is added when the prefab has none.
        if (!group) group = stars_tr->AddComponent<engine::CanvasGroup>();
        group->alpha = 0.f;
        // The fade loops without end, so the tween holds a handle and not the pointer: once the
        // group is destroyed, the handle gives null and the step does nothing.
        engine::Handle<engine::CanvasGroup> held(group);
        auto fade = engine::Tweens::Value(0.f, 1.f, 1.0, [held](float a) {
            if (engine::CanvasGroup* g = held.Get()) g->alpha = a;
        });
        fade.SetLoops(-1, engine::LoopType::Restart);
        SingleAnimation::Get(stars_tr).ShowAni(fade, false);
    }
    if (auto* rt = engine::RectTransform::Of(light_tr)) {
        // The turn starts from the rotation the light has now and ends at 360 degrees about z.
        // Starting from 0, it stands at 120 after one second and 240 after two. With the linear
        // ease the speed is constant, and 360 looks the same as 0, so the restart does not show as
        // a jump.
        const glm::vec3 from = engine::EulerFromQuat(rt->localRotation);
        engine::Handle<engine::RectTransform> held(rt);
        auto spin = engine::Tweens::Value(from, glm::vec3(0.f, 0.f, 360.f), 3.0, [held](glm::vec3 e) {
            if (engine::RectTransform* r = held.Get()) r->localRotation = engine::QuatFromEuler(e);
        });
        spin.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
        SingleAnimation::Get(light_tr).ShowAni(spin, false);
    }
    if (normalWinCoins_txt)
        if (NumberShowAni* roll = NumberShowAni::Get(normalWinCoins_txt->gameObject())) {
            roll->InitFromNum(0);
        }
    // The update may be absent; the losing text then shows 0 points.
    const game::PoolUpdate* pool = SettleHost::Get().PoolUpdate();
    if (lose_tip_txt)
        lose_tip_txt->SetText(CompositeFormatArgs(Localization::GetStr("TIPS_POOL_LOST"), pool ? pool->point() : 0));
    // Both the pool update and the login data are needed to call the player a winner. If either is
    // missing, the loser's panel is shown, so exactly one of the two panels is active when both
    // nodes exist.
    const bool winner = pool && login && pool->winer_id() == login->playeinfo().roleid();
    if (normalWinNode_tr) normalWinNode_tr->SetActive(winner);
    if (normalLostAndSpWinNode_tr) normalLostAndSpWinNode_tr->SetActive(!winner);
}

// Starts the leave countdown and then the coin roll. A missing leave button ends the method at
// once, which skips the coin roll as well. A stored time of 0 or less skips just the countdown:
// the view then stays until the player acts or a new table arrives.
void poolJiesuanResult_view::InitSurplusTime() {
    ENGINE_SLOT(poolJiesuanResult_view, InitSurplusTime);
    if (!btnLeave_tr || !btnLeaveNormalWin_tr) return;
    engine::Text* labels[2] = {ViewParts::Find<engine::Text>(btnLeave_tr, kSurplusLabel),
                               ViewParts::Find<engine::Text>(btnLeaveNormalWin_tr, kSurplusLabel)};
    const int start = singleValue::GetInt(kSettleTimeKey);
    // A second ShowView would otherwise leave the old sequence running beside the new one, and the
    // old one would reach 0 and leave the table early.
    if (mHasSurplus_ && surplusTween.IsActive()) surplusTween.Kill();
    mHasSurplus_ = false;
    if (start > 0) {
        // The count is shared by the copies of the tick, the one called directly and the one kept
        // by the sequence, so both count down the same number.
        auto count = std::make_shared<int>(start);
        engine::Handle<engine::Text> a(labels[0]), b(labels[1]);
        engine::Handle<poolJiesuanResult_view> self(this);
        auto tick = [count, a, b, self] {
            *count = std::max(*count - 1, 0);
            for (const auto& label : {a, b})
                if (engine::Text* t = label.Get()) t->SetText(std::to_string(*count));
            // In the tutorial the labels still run down to 0, but the player is not taken off the
            // table.
            if (*count == 0 && !SettleHost::Get().IsInTutorial())
                if (poolJiesuanResult_view* view = self.Get()) view->Leave();
        };
        // The first tick at once, then one a second: the last, at start - 1
        // seconds, shows 0.
        tick();
        // With a start of 10, the direct tick shows 9 and the sequence loops 9 times, showing 8
        // down to 0. With a start of 1, the direct tick already reaches 0 and there is nothing
        // left to schedule.
        if (start > 1) {
            surplusTween = engine::Tweens::NewSequence();
            surplusTween.AppendInterval(1.0).AppendCallback(tick).SetLoops(start - 1, engine::LoopType::Restart);
            mHasSurplus_ = true;
        }
    }
    ISettleHost& host = SettleHost::Get();
    const game::PoolUpdate* pool = host.PoolUpdate();
    if (!host.InGame() || !pool) return;
    // The amount has to be set before the routine starts, since ShowCoinCor takes no argument and
    // reads it from the member. Gem winnings are converted by ChangeNumTwo; gold is taken as the
    // whole number it is.
    coinTemp_ = IsGemPool() ? GameLobby::ChangeNumTwo(pool->winmoney()) : Decimal::FromInt(pool->winmoney());
    engine::Routines::Start(*this, ShowCoinCor());
}

engine::Routine poolJiesuanResult_view::ShowCoinCor() {
    ENGINE_SLOT_ROUTINE(poolJiesuanResult_view, ShowCoinCor);
    co_await engine::WaitSeconds(0.5);
    if (!normalWinCoins_txt) co_return;
    if (NumberShowAni* roll = NumberShowAni::Get(normalWinCoins_txt->gameObject())) {
        roll->SetToNum(coinTemp_);
        roll->ShowAni(IsGemPool());
    }
}

// Leave, the countdown and the new-table message can all ask for the close; the first one wins and
// later calls return at once. The view is closed only when the closing animation reports its end,
// or right away if that animation cannot be started. The handle covers a view destroyed while the
// animation still runs.
void poolJiesuanResult_view::ClosePage() {
    ENGINE_SLOT(poolJiesuanResult_view, ClosePage);
    if (mClosing_) return;
    mClosing_ = true;
    engine::Handle<poolJiesuanResult_view> self(this);
    auto done = [self] {
        if (poolJiesuanResult_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    };
    auto closing = PopUIAnimation::Instance().CloseAnimation(gameObject(), done);
    if (!closing) done();
}

// The flag in ClosePage stops a second close but not a second QuitGame, which is called on each
// Leave.
void poolJiesuanResult_view::Leave() {
    ENGINE_SLOT(poolJiesuanResult_view, Leave);
    ClosePage();
    SettleHost::Get().QuitGame();
}

// The result is compared with the balance in NewGame. The fallback of 0 means that an unknown
// stake turns away nobody with a balance of 0 or more.
int32_t poolJiesuanResult_view::StakeFloor(const std::optional<role::GameChipsControl>& table, int32_t level) {
    ENGINE_SLOT_STATIC(poolJiesuanResult_view, StakeFloor, table, level);
    if (!table) return 0;
    switch (level) {
        case 0: return table->enterfloorlv0();
        case 1: return table->enterfloorlv1();
        case 2: return table->enterfloorlv2();
        case 3: return table->enterfloorlv3();
        default: return 0;
    }
}

// Leaves the old table first and checks the balance afterwards, so a player who cannot pay for
// another game has still left. After Leave the method works only with locals and singletons; keep
// it so, because the view's members may no longer exist.
void poolJiesuanResult_view::NewGame() {
    ENGINE_SLOT(poolJiesuanResult_view, NewGame);
    const bool gem = IsGemPool();
    // Read before leaving: the quit releases nothing of the lobby, but the
    // view may be gone once the close runs.
    const int32_t floor = StakeFloor(_gameColInfo, GameLobby::Instance().mCurPointIndex);
    Leave();
    const auto& login = RoleInfo::Instance().mLoginRsp;
    const int64_t money = login ? (gem ? login->playeinfo().gem() : login->playeinfo().gold()) : 0;
    // A balance equal to the floor is enough: with a floor of 500, a player holding 500 enters and
    // one holding 499 gets the message box. Without login data the balance counts as 0.
    if (money < floor) {
        const bool storeMode = GameLobby::Instance().mIsRemandCase;
        // Stays empty for gold, where the box has nothing to open. For gems it captures only the
        // store flag, by value, since the box may be answered long after this view is gone.
        UIManager::Action confirm;
        if (gem) {
            confirm = [storeMode] {
                if (storeMode) {
                    auto opened = UIManager::Instance().OpenView("store_view", false, {1});
                    if (!opened) CustomDebug::LogWarning("failed to open store_view: " + opened.error().message);
                } else if (const auto& wallet = Gin13Rummy::GetHooks().openWallet) {
                    // The wallet's own opener turns the screen; a close by name would not.
                    wallet();
                } else {
                    CustomDebug::LogWarning("failed to open the wallet: no opener installed");
                }
            };
        }
        UIManager::Instance().OpenMessageBox(Localization::GetStr("TIPS_LACK_GOLD_1"),
                                             Localization::GetStr(gem ? "TIPS_LACK_GEM_2" : "TIPS_LACK_GOLD_2"),
                                             confirm, Localization::GetStr(gem ? "BUY_L_05" : "SHARED_16"), nullptr,
                                             "", nullptr);
        return;
    }
    const auto& match = GinEntryUtil::mMatchInfo();
    // A known match decides by its own game type, where anything but Play_Pool counts as a gem
    // pool. The lobby's choice, read before leaving, serves only when there is no match info.
    const bool gemMatch = match ? match->game_detail().game_type() != Play_Pool : gem;
    GinEntryUtil::enterPool101(gemMatch);
}

void poolJiesuanResult_view::Back() {
    ENGINE_SLOT(poolJiesuanResult_view, Back);
    // Asked while the table's connection still stands: the new game leaves
    // the table, and after that the request would go nowhere.
    const auto& login = RoleInfo::Instance().mLoginRsp;
    if (login && login->playeinfo().trusteeship()) {
        game::C2SChangeTrusteeShip off;
        off.set_state(false);
        SettleHost::Get().SendNetMsg(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, &off);
    }
    NewGame();
}

// The arrival of the message is the signal; nothing in the data is read here. It calls ClosePage
// and not Leave, because QuitGame would take the player off the table just assigned.
void poolJiesuanResult_view::PoolNewTableBack(const S2CMsgData& data) {
    ENGINE_SLOT(poolJiesuanResult_view, PoolNewTableBack, data);
    ClosePage();
    SettleHost::Get().EnterNewGame();
}

void poolJiesuanResult_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(poolJiesuanResult_view, poke::UIBase, OnHide);
    UIBase::OnHide();
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_GAME_POOL_NEW_TABLE, NetHandleKey{this, kNewTableHandler});
}

void poolJiesuanResult_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(poolJiesuanResult_view, poke::UIBase, OnRelease);
    // The base goes last: outside a frame it frees this view with its object.
    if (mHasSurplus_ && surplusTween.IsActive()) surplusTween.Kill();
    mHasSurplus_ = false;
    // Repeats what OnHide does, so that a release without a hide before it leaves no handler
    // pointing at a freed view.
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_GAME_POOL_NEW_TABLE, NetHandleKey{this, kNewTableHandler});
    SettleHost::Get().ForgetPoolUpdate();
    UIBase::OnRelease();
}

// Follows the leave button. The method named Back would start another pool game instead.
void poolJiesuanResult_view::BackBefore() {
    ENGINE_SLOT_OVERRIDE(poolJiesuanResult_view, poke::UIBase, BackBefore);
    Leave();
}

// Restarts the countdown and the coin roll but does not choose the panel again, as InitData is not
// called. The answer is false for every message, including the one handled.
bool poolJiesuanResult_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(poolJiesuanResult_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eShowGinJiesuanResultView) ShowView();
    return false;
}

}  // namespace poke
