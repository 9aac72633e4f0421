/*
 * Shows an invitation to a private table, counts down to an automatic decline, and on acceptance
 * checks level and balance before entering the host's game. OnShow stores the invitation in
 * PrivateGameInfo, which the later steps read for game type, stake level and game id. Stakes come
 * from the chip table held in _gameColInfo; ChipsDataInit fetches it on show and again whenever
 * eRefGameChipsData arrives, and also arms the accept button. Declining, running out of time and
 * failing a check all go through OnClickClose, which plays the exit animation and ends in
 * CloseOnce. Accepting closes the view directly, and mClosed keeps the two ways from both taking
 * effect.
 */
#include "client/lobby/views/private_room.h"

#include <cmath>
#include <string>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/LevelFormula.h"
#include "client/core/role/PlayMethodType.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/net/GlobalGameUtil.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using P = PrivateTableParts;

std::string Number(int64_t n) {
    return NumberShow::GetShowNumber(n, true, false);
}

// A missing node or transform reads as (0, 0), so the resting positions can be taken without
// checking each panel.
glm::vec2 Anchored(engine::GameObject* node) {
    auto* rt = node ? engine::RectTransform::Of(node) : nullptr;
    return rt ? rt->anchoredPosition : glm::vec2{0.f, 0.f};
}

void Place(engine::GameObject* node, glm::vec2 at) {
    if (auto* rt = node ? engine::RectTransform::Of(node) : nullptr) rt->anchoredPosition = at;
}

void Animate(engine::GameObject* node, engine::Tween t) {
    if (node) SingleAnimation::Get(node).ShowAni(std::move(t), false);
}

}  // namespace

// Covers a view destroyed without OnHide, since MsgMgr would otherwise keep a pointer to a dead
// object. After a normal hide the call does nothing.
private_room::~private_room() {
    Subscribe(false);
}

void private_room::OnCreate() {
    ENGINE_SLOT_OVERRIDE(private_room, poke::UIBase, OnCreate);
    // The views behind stay hidden while the prompt is open.
    UIManager::Instance().HideAll();
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    left_tr = ViewParts::Node(root, "ViewNode_tr/left_tr");
    right_tr = ViewParts::Node(root, "ViewNode_tr/right_tr");
    middle_tr = ViewParts::Node(root, "ViewNode_tr/middle_tr");
    btngroup_tr = ViewParts::Node(root, "ViewNode_tr/btngroup_tr");
    title_tr = ViewParts::Node(root, "ViewNode_tr/middle_tr/title_tr");
    levelupClose_tr = ViewParts::Node(root, "ViewNode_tr/btngroup_tr/levelupClose_tr");
    btnPolicy_tr = ViewParts::Node(root, "ViewNode_tr/btngroup_tr/btnPolicy_tr");
    countDown_txt =
        ViewParts::Find<engine::Text>(root, "ViewNode_tr/btngroup_tr/levelupClose_tr/countDown_txt");
    // Array index 0 belongs to the nodes numbered 1, and each value node lies beneath its title:
    // titles[0] is title1_txt and values[0] is title1_txt/bg/value1_txt.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string title = "ViewNode_tr/middle_tr/title" + n + "_txt";
        titles[i] = ViewParts::Find<engine::Text>(root, title);
        values[i] = ViewParts::Find<engine::Text>(root, title + "/bg/value" + n + "_txt");
    }
    engine::GameObject* panels[4] = {left_tr, right_tr, btngroup_tr, middle_tr};
    // The resting positions must be taken before IntoAnim first moves the panels, because both
    // animations compute their targets from them. Order: left, right, buttons, middle.
    for (int i = 0; i < 4; ++i) mBase[i] = Anchored(panels[i]);
    // Only the decline button is wired here. The accept button gets its handler in ChipsDataInit,
    // once the stakes are known.
    if (levelupClose_tr) EventListener::OnClick(levelupClose_tr, [this] { OnClickClose(); });
}

void private_room::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(private_room, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // Reset on each show, or a view shown again after closing could never be closed by CloseOnce.
    mClosed = false;
    initTimeInfo();
    IntoAnim();
    InitData(ViewParts::Arg<role::PrivateGameInviteNotify>(objs, 0));
    lobby_view_v2* opener = ViewParts::Arg<lobby_view_v2*>(objs, 1);
    // Held as a handle because the opener may be destroyed while the prompt is up; lv.Get() is
    // checked before each use.
    lv = engine::Handle<lobby_view_v2>(opener);
    Subscribe(true);
}

void private_room::OnHide() {
    ENGINE_SLOT_OVERRIDE(private_room, poke::UIBase, OnHide);
    Subscribe(false);
    UIBase::OnHide();
}

void private_room::Subscribe(bool on) {
    ENGINE_SLOT(private_room, Subscribe, on);
    // Makes repeated calls harmless, so OnHide and the destructor can both unsubscribe and the
    // listener is registered once at most.
    if (on == mSubscribed) return;
    mSubscribed = on;
    if (on)
        MsgMgr::Instance().Regist(eMsg::eRefGameChipsData, this);
    else if (MsgMgr::HasInstance())
        MsgMgr::Instance().UnRegist(eMsg::eRefGameChipsData, this);
}

void private_room::initTimeInfo() {
    ENGINE_SLOT(private_room, initTimeInfo);
    countDownTime = kCountDownSeconds;
    _timeBuffer = 0.f;
    // The text is a literal and must be kept in step with kCountDownSeconds; Update rewrites it
    // only after the first second.
    P::SetText(countDown_txt, "5");
}

void private_room::InitData(const role::PrivateGameInviteNotify& invite) {
    ENGINE_SLOT(private_room, InitData, invite);
    CustomDebug::LogWarning("邀请信息:" + GlobalGameUtil::GetJsonStr(invite));
    // Stored before anything else is filled, since the Init methods and ChipsDataInit read the
    // member, not the parameter.
    PrivateGameInfo = invite;
    FillCard(false, invite.host_info());
    GameLobby& lobby = GameLobby::Instance();
    if (const common::PlayerInfo* self = lobby.Player()) FillCard(true, *self);
    // Gold is the default on each show, and only the gem variant below changes it. JudgeMoney
    // later uses this to pick the balance it checks.
    _moneyType = eMoneyEnum::eGold;
    const common::GameDetail& detail = invite.game_detail();
    switch (detail.game_type()) {
        // Both Teen Patti types set just the game name here. Their limits depend on the ante, so
        // ChipsDataInit fills them once the chip table is there.
        case Play_TeenPatti:
            P::SetText(values[0], Localization::GetStr("MES_GAME_19"));
            break;
        case Play_13:
            P::SetText(values[0], Localization::GetStr("MES_GAME_06"));
            InitGin13();
            break;
        case Play_Gin:
            P::SetText(values[0], Localization::GetStr(detail.knock_gin() ? "GAME_DET_13" : "GAME_DET_12"));
            InitGinRummy();
            break;
        case Play_Rummy500:
            P::SetText(values[0], Localization::GetStr("MES_GAME_07"));
            InitRummy500();
            break;
        case Play_TeenPattiGem:
            P::SetText(values[0], Localization::GetStr("MES_GAME_19"));
            _moneyType = eMoneyEnum::eDiamond;
            break;
        default:
            P::SetText(values[0], "key not found");
            break;
    }
    ChipsDataInit();
    P::Show(title_tr, !detail.host().empty());
    lobby.mCurPointIndex = detail.point2glod();
}

void private_room::FillCard(bool own, const common::PlayerInfo& info) {
    ENGINE_SLOT(private_room, FillCard, own, info);
    engine::GameObject* card = own ? left_tr : right_tr;
    // The letter is part of the node names: the player's own card uses nameL_txt, lvL_txt and
    // coinL_txt, the host's card the same names with R.
    const char* side = own ? "L" : "R";
    if (!card) return;
    const std::string base = "friendItem/";
    P::SetText(card, base + "infoNode/name" + side + "_txt",
               GameLobby::ShowpPlayerName(info.headinfo().name(), true));
    P::SetText(card, base + "headNode/icon_star/lv" + side + "_txt",
               std::to_string(LevelFormula::Instance().TranslateExp2Lv(info.exp())));
    P::SetText(card, base + "infoNode/coin" + side + "_txt", Number(info.gold()));
    if (engine::GameObject* image = card->Find(base + "headNode/headMask/head" + side + "_img")) {
        // Without a lobby host the picture stays as it is, while the name, level and coins are
        // already filled.
        if (ILobbyViewHost* host = LobbyViewHosts::Host())
            host->SetHeadImage(image, info.headinfo().icon(), info.headinfo().avator());
    }
}

void private_room::InitGin13() {
    ENGINE_SLOT(private_room, InitGin13);
    P::SetText(titles[1], Localization::GetStr("MES_GAME_02"));
    P::SetText(titles[2], Localization::GetStr("MES_GAME_03"));
    P::SetText(titles[3], Localization::GetStr("MES_GAME_04"));
    P::SetText(values[2], Number(80));
    P::SetText(values[3], "20/40");
}

void private_room::InitGinRummy() {
    ENGINE_SLOT(private_room, InitGinRummy);
    const common::GameDetail& detail = PrivateGameInfo.game_detail();
    P::SetText(titles[1], Localization::GetStr("MES_GAME_12"));
    P::SetText(titles[2], Localization::GetStr("JS_UI_03"));
    P::SetText(titles[3], Localization::GetStr("MES_GAME_13"));
    P::SetText(values[2], Number(detail.score()) + " " + Localization::GetStr("JS_UI_03"));
    // A fifth of the stake with the fraction cut off: a stake of 1234 gives 246.8 and shows 246.
    const double fifth = static_cast<double>(P::GinStake(detail.point2glod())) * 0.2;
    P::SetText(values[3], Number(static_cast<int64_t>(std::trunc(fifth))));
}

void private_room::InitRummy500() {
    ENGINE_SLOT(private_room, InitRummy500);
    P::SetText(titles[2], Localization::GetStr("MES_GAME_03"));
    P::SetText(values[2], Localization::GetStr("MES_GAME_25"));
    P::SetText(titles[3], Localization::GetStr("MES_GAME_23"));
    P::SetText(values[3], CompositeFormat(Localization::GetStr("MES_GAME_24"),
                                          {std::to_string(P::SingleInt("RUMMY500_LEAVE_POINT", 0))}));
}

void private_room::InitTeenPatti() {
    ENGINE_SLOT(private_room, InitTeenPatti);
    int32_t floor = 0, ceiling = 0, ante = 0;
    // The three values start at 0 because GetGameExtent leaves them untouched when it finds no
    // stakes; the limits below then show as 0.
    GetGameExtent(PrivateGameInfo.game_detail().point2glod(), floor, ceiling, ante);
    // 32-bit products, as the table's limits are shown.
    const auto times = [ante](int32_t n) {
        // Multiplying as unsigned makes an overflow wrap instead of being undefined. 128 * 50
        // gives 6400, while 70000 * 70000 = 4900000000 wraps to 605032704.
        return static_cast<int32_t>(static_cast<uint32_t>(n) * static_cast<uint32_t>(ante));
    };
    P::SetText(titles[2], Localization::GetStr("SHOW_TEEN_PATTI_7"));
    P::SetText(values[2], Number(times(P::SingleInt("MAX_CHAAL", 0))));
    P::SetText(titles[3], Localization::GetStr("SHOW_TEEN_PATTI_8"));
    P::SetText(values[3], Number(times(P::SingleInt("MAX_POT", 0))));
}

void private_room::ChipsDataInit() {
    ENGINE_SLOT(private_room, ChipsDataInit);
    const common::GameDetail& detail = PrivateGameInfo.game_detail();
    std::optional<role::GameChipsControl> table =
        GameLobby::Instance().GetGameChipsDataCarry(static_cast<PlayMethodType>(detail.game_type()));
    // Without a table, the ante, the Teen Patti limits and the accept handler are not set in this
    // call. HandleMsg calls again when the chip data is refreshed, so this method must stand being
    // run several times per show.
    if (!table) return;
    // Must be stored before SetGamepoint and InitTeenPatti, as both look up their stakes in it
    // through GetGameExtent.
    _gameColInfo = std::move(table);
    if (btnPolicy_tr) {
        ButtonWarp::Get(btnPolicy_tr, kButtonSound)
            ->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) { OnClickAccept(); });
    }
    SetGamepoint(detail.point2glod());
    if (detail.game_type() == Play_TeenPatti || detail.game_type() == Play_TeenPattiGem) InitTeenPatti();
}

void private_room::SetGamepoint(int32_t level) {
    ENGINE_SLOT(private_room, SetGamepoint, level);
    int32_t floor = 0, ceiling = 0, ante = 0;
    GetGameExtent(level, floor, ceiling, ante);
    P::SetText(values[1], Number(ante));
}

void private_room::GetGameExtent(int32_t level, int32_t& floor, int32_t& ceiling, int32_t& ante) const {
    ENGINE_SLOT(private_room, GetGameExtent, level, floor, ceiling, ante);
    if (!_gameColInfo) return;
    // The outputs are written together or not at all, so callers must give them starting values.
    if (std::optional<StakeExtent> e = P::Extent(*_gameColInfo, level)) {
        floor = e->floor;
        ceiling = e->ceiling;
        ante = e->ante;
    }
}

bool private_room::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(private_room, HandleMsg, sender, ms, extra);
    // Returns true only for the message it acts on; others are reported as not handled.
    if (ms != eMsg::eRefGameChipsData) return false;
    ChipsDataInit();
    return true;
}

void private_room::Update() {
    ENGINE_SLOT_OVERRIDE(private_room, engine::Component, Update);
    // Once the countdown has reached 0 this stops all further ticks, so the automatic decline
    // fires once.
    if (countDownTime <= 0.f) return;
    _timeBuffer += static_cast<float>(engine::Time::deltaTime());
    if (_timeBuffer <= 1.0f) return;
    // The buffer restarts at 0 and drops the excess, so a step lasts slightly over a second, and a
    // long frame takes off one second, not several.
    _timeBuffer = 0.f;
    countDownTime -= 1.f;
    if (countDown_txt) countDown_txt->SetText(std::to_string(static_cast<int>(std::ceil(countDownTime))));
    // Comparing floats for equality works because 5 minus 1 per step passes through whole numbers,
    // which float holds exactly. A fractional kCountDownSeconds would skip past 0 and never close
    // the prompt.
    if (countDownTime == 0.f) OnClickClose();
}

bool private_room::JudgeMoney() {
    ENGINE_SLOT(private_room, JudgeMoney);
    const common::PlayerInfo* self = GameLobby::Instance().Player();
    const int32_t gate = P::SingleInt("PRIVITE_TALBE_OPEN", 0);
    // A missing player counts as level 0, which passes only if the configured gate is 0 or less.
    // The level is checked before the money, so a player failing both sees just the level message.
    const int level = self ? LevelFormula::Instance().TranslateExp2Lv(self->exp()) : 0;
    if (level < gate) {
        TipsMessage::Open(CompositeFormat(Localization::GetStr("TIPS_LOBBY_3"), {std::to_string(gate)}),
                          kLevelToastSeconds);
        return false;
    }
    // Despite their names, both methods return true when the balance fits, so true here means the
    // player may join.
    return _moneyType == eMoneyEnum::eDiamond ? IsGemsLess() : IsGoldLess();
}

bool private_room::IsGoldLess() {
    ENGINE_SLOT(private_room, IsGoldLess);
    const common::PlayerInfo* self = GameLobby::Instance().Player();
    const int32_t level = PrivateGameInfo.game_detail().point2glod();
    // With no player, no chip table or a level outside 0..3 there are no limits to compare with,
    // and the check passes.
    if (!self || !_gameColInfo || level < 0 || level > 3) return true;
    int32_t floor = 0, ceiling = 0, ante = 0;
    GetGameExtent(level, floor, ceiling, ante);
    const int64_t gold = self->gold();
    // Both limits are inclusive: with a floor of 1000 and a ceiling of 5000, 999 is too little,
    // 5001 is too much, and 1000 and 5000 both pass.
    if (gold < floor) {
        OpenTipsWhenMoneyLess(eMoneyEnum::eGold, "TIPS_LACK_GOLD_2", true);
        return false;
    }
    if (gold > ceiling) {
        OpenTipsWhenMoneyLess(eMoneyEnum::eGold, "GAME_DET_05", false);
        return false;
    }
    return true;
}

bool private_room::IsGemsLess() {
    ENGINE_SLOT(private_room, IsGemsLess);
    const common::PlayerInfo* self = GameLobby::Instance().Player();
    const int32_t level = PrivateGameInfo.game_detail().point2glod();
    if (!self || !_gameColInfo || level < 0 || level > 3) return true;
    int32_t floor = 0, ceiling = 0, ante = 0;
    GetGameExtent(level, floor, ceiling, ante);
    // The same rule as for gold, applied to the gem balance and with its own shortage text.
    const int64_t gems = self->gem();
    if (gems < floor) {
        OpenTipsWhenMoneyLess(eMoneyEnum::eDiamond, "TIPS_LACK_GEM_2", true);
        return false;
    }
    if (gems > ceiling) {
        OpenTipsWhenMoneyLess(eMoneyEnum::eDiamond, "GAME_DET_05", false);
        return false;
    }
    return true;
}

void private_room::OpenTipsWhenMoneyLess(eMoneyEnum kind, const std::string& textKey, bool isShortage) {
    ENGINE_SLOT(private_room, OpenTipsWhenMoneyLess, kind, textKey, isShortage);
    // The box can outlive this view, because OnClickAccept starts closing it as soon as the check
    // fails. The handle turns a late answer into a no-op.
    engine::Handle<private_room> self(this);
    P::MoneyBox(kind == eMoneyEnum::eDiamond, textKey, isShortage, [self] {
        if (private_room* view = self.Get()) view->OnClickClose();
    });
}

void private_room::OnClickAccept() {
    ENGINE_SLOT(private_room, OnClickAccept);
    lobby_view_v2::IsOpenRivate_room = false;
    // JudgeMoney has already told the player the reason, so this only declines, by the same
    // animated path as the button.
    if (!JudgeMoney()) {
        OnClickClose();
        return;
    }
    GameLobby& lobby = GameLobby::Instance();
    const common::GameDetail& detail = PrivateGameInfo.game_detail();
    lobby.mPrivateGameState = ePrivateGameState::PrivateGuest;
    lobby.mCurChooseGameType = static_cast<PlayMethodType>(detail.game_type());
    if (lobby_view_v2* opener = lv.Get()) opener->PrivateRoomClear();
    // Copied out because EnterGame runs after CloseView, when PrivateGameInfo may no longer exist.
    const int64_t game = PrivateGameInfo.game_id();
    // Stops a decline animation that is already running from reaching CloseOnce's body, which
    // would reopen the lobby's invitation flow while the game is being entered.
    mClosed = true;
    // Before the close: outside a frame closing destroys this view at once.
    SetEnterGameGlobalData();
    UIManager::Instance().CloseView(kName, this);
    UIManager::Instance().RecoverAllWhenEnterGame();
    GinEntryUtil::EnterGame(game, false);
}

void private_room::SetEnterGameGlobalData() {
    ENGINE_SLOT(private_room, SetEnterGameGlobalData);
    const int32_t key = static_cast<int32_t>(eGlobalData::eEnterGameInfo);
    auto info = GlobalData::Instance().GetSingleData<enter::EnterGameInfo>(key);
    if (!info) return;
    info->roomID = PrivateGameInfo.game_id();
    info->isNoPrivateRoomInvite = true;
}

void private_room::OnClickClose() {
    ENGINE_SLOT(private_room, OnClickClose);
    UiSound::Play(kCloseSound);
    // A second press or the countdown can start another exit animation, and its end may come after
    // the view is destroyed. The handle covers that case, and mClosed covers a second end on a
    // live view.
    engine::Handle<private_room> self(this);
    OutAnim([self] {
        if (private_room* view = self.Get()) view->CloseOnce();
    });
}

void private_room::CloseOnce() {
    ENGINE_SLOT(private_room, CloseOnce);
    if (mClosed) return;
    mClosed = true;
    lobby_view_v2::IsOpenRivate_room = false;
    // Copied to the stack because CloseView may destroy this object, and the opener is still
    // needed afterwards. No member may be touched after the close.
    engine::Handle<lobby_view_v2> opener = lv;
    UIManager::Instance().CloseView(kName, this);
    UIManager::Instance().RecoverAllWhenCancelInvite();
    if (lobby_view_v2* v = opener.Get()) v->PrivateRoomOpen();
}

void private_room::IntoAnim() {
    ENGINE_SLOT(private_room, IntoAnim);
    const auto quart = engine::Ease::OutQuart;
    // The side panels overshoot by 15 units and settle back. With a resting x of -300 the left
    // panel starts at -700, slides to -285 and returns to -300; the right one mirrors this from
    // 700 through 285 to 300.
    auto sideways = [&](engine::GameObject* node, glm::vec2 base, float sign) {
        if (!node) return;
        Place(node, {base.x + sign * x_move_distance, base.y});
        // The second slide starts when the first ends, by which time the node may be gone, so it
        // is reached through a handle.
        engine::Handle<engine::GameObject> ref(node);
        Animate(node, P::SlideTo(node, base.x - sign * 15.f, base.y, 0.6, quart).OnComplete([ref, base] {
            if (ref) Animate(ref.Get(), P::SlideTo(ref.Get(), base.x, base.y, 0.2, engine::Ease::Unset));
        }));
    };
    sideways(left_tr, mBase[0], -1.f);
    sideways(right_tr, mBase[1], 1.f);
    if (btngroup_tr) {
        // Moved to the starting point before the tween begins, so the buttons rise from 450 units
        // below and the middle panel drops from 450 above.
        Place(btngroup_tr, {mBase[2].x, mBase[2].y - y_move_distance});
        Animate(btngroup_tr, P::SlideTo(btngroup_tr, mBase[2].x, mBase[2].y, 0.6, quart));
    }
    if (middle_tr) {
        Place(middle_tr, {mBase[3].x, mBase[3].y + y_move_distance});
        Animate(middle_tr, P::SlideTo(middle_tr, mBase[3].x, mBase[3].y, 0.6, quart));
    }
}

void private_room::OutAnim(std::function<void()> callback) {
    ENGINE_SLOT(private_room, OutAnim, callback);
    const auto quart = engine::Ease::OutQuart;
    Animate(left_tr, P::SlideTo(left_tr, mBase[0].x - x_move_distance, mBase[0].y, 0.5, quart));
    Animate(right_tr, P::SlideTo(right_tr, mBase[1].x + x_move_distance, mBase[1].y, 0.5, quart));
    Animate(btngroup_tr, P::SlideTo(btngroup_tr, mBase[2].x, mBase[2].y - y_move_distance, 0.5, quart));
    // The callback hangs on the middle panel's tween, so without that panel it has to run at once
    // or the view would never close.
    if (!middle_tr) {
        if (callback) callback();
        return;
    }
    // This slide takes 0.3 seconds against 0.5 for the others, so the callback, and with it the
    // close, comes before the other panels have finished moving.
    Animate(middle_tr, P::SlideTo(middle_tr, mBase[3].x, mBase[3].y + y_move_distance, 0.3, quart)
                           .OnComplete([callback = std::move(callback)] {
                               if (callback) callback();
                           }));
}

}  // namespace poke
