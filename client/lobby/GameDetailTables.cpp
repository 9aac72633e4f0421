/*
 * Implements the two concrete stake panels on top of GameDetailBase: one for public tables, with
 * page tabs and a win-rate ranking, and one for private tables, with game tabs and a countdown of
 * the room time. The public panel sets its page through SetDetailPage, then requests ranks whose
 * reply comes back through a handler registered in RegistMsg. The private panel replaces
 * ChipsDataInit to set up its tabs, selection and timer once the limits are there. In both,
 * EnterGame checks the balance, writes the choice into GameLobby and then starts the game.
 */
#include <cstdio>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CoroutineUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/lobby/GameDetailBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/PlayInfo_view.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Together with `this` it forms the key under which the handler is registered and removed, so both
// sides must use the same name.
constexpr const char* kRankHandler = "ResponseWinRateRankData";

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

// ---- the public panel ----

GameDetail_PublicTable::~GameDetail_PublicTable() {
    // Rows go with the view's template; only the handler is undone here.
    if (!NetMgr::isRelaseIns()) NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_QUERY_RANK_INFO, NetHandleKey{this, kRankHandler});
}

void GameDetail_PublicTable::RegistEvent() {
    ENGINE_SLOT_OVERRIDE(GameDetail_PublicTable, poke::GameDetailBase, RegistEvent);
    GameDetailBase::RegistEvent();
    if (!_uiRoot) return;
    std::weak_ptr<bool> alive = mAlive;
    // Wires one tab to a member function. A missing node is skipped, and the callback tests mAlive
    // before calling through `this`.
    auto bind = [&](engine::GameObject* node, void (GameDetail_PublicTable::*handler)()) {
        if (!node) return;
        ButtonWarp::Get(node, kButtonSound)->onClick([this, alive, handler](engine::PointerEventData&, engine::GameObject*) {
            if (!alive.expired()) (this->*handler)();
        });
    };
    bind(_uiRoot->TabGem_tr, &GameDetail_PublicTable::OnClickTabGem);
    bind(_uiRoot->TabGold_tr, &GameDetail_PublicTable::OnClickTabGold);
    bind(_uiRoot->Tab3_tr, &GameDetail_PublicTable::OnClickTab3);
    bind(_uiRoot->Tab4_tr, &GameDetail_PublicTable::OnClickTab4);
}

void GameDetail_PublicTable::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(GameDetail_PublicTable, poke::GameDetailBase, RegistMsg);
    GameDetailBase::RegistMsg();
    // This handler captures a plain `this` with no mAlive test, so it has to be removed before the
    // object dies; UnRegistMsg and the destructor both do so.
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_QUERY_RANK_INFO,
                                    NetHandler(this, kRankHandler, [this](S2CMsgData d) { ResponseWinRateRankData(d); }),
                                    true);
}

void GameDetail_PublicTable::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(GameDetail_PublicTable, poke::GameDetailBase, UnRegistMsg);
    GameDetailBase::UnRegistMsg();
    // The manager is left alone once isRelaseIns reports true.
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_QUERY_RANK_INFO, NetHandleKey{this, kRankHandler});
}

void GameDetail_PublicTable::InitData(PlayMethodType type) {
    ENGINE_SLOT_OVERRIDE(GameDetail_PublicTable, poke::GameDetailBase, InitData, type);
    // Must come first: it sets _nowGameType, which the rank request and the title below both read.
    // A game with two currencies opens on its gem page here.
    SetDetailPage(DefaultOption(type));
    SetLeftNodeActive(false);
    InitRankData();
    InitTitle(_nowGameType);
}

bool GameDetail_PublicTable::EnterGame() {
    ENGINE_SLOT_OVERRIDE(GameDetail_PublicTable, poke::GameDetailBase, EnterGame);
    const bool gems = IsGemPage(_nowGameType);
    // Gem buttons are numbered after the four gold ones, so button 5 is level 1 of the gem limits.
    const int32_t level = gems ? _curChooseIndex - kButtonsPerKind : _curChooseIndex;
    GameLobby& lobby = GameLobby::Instance();
    const bool lacking = gems ? IsGemLess(_nowGameType, level) : IsGoldLess(_nowGameType, _curChooseIndex);
    // Covers every refusal of the check: too little, too much, no player record or no such level.
    if (lacking) {
        lobby.BrokeHelp();
        return false;
    }
    lobby.mCurChooseGameType = _nowGameType;
    lobby.mCurPointIndex = level;
    // The optional can be dereferenced because the check above returned false, which it does only
    // when this level exists.
    lobby.mCurPointScore = GetGameExtent(level)->ante;
    lobby.mPrivateGameState = ePrivateGameState::NoPrivate;
    GinEntryUtil::EnterGame(1, false);
    // The lobby's fields are written and the entry started before the panel closes; returning true
    // then lets OnClickMenuItem remember the stake.
    OnClickClose();
    return true;
}

void GameDetail_PublicTable::OnClickTabGold() {
    ENGINE_SLOT(GameDetail_PublicTable, OnClickTabGold);
    PlayMethodType to = Null;
    // Maps a gem page to its gold counterpart. A tap on the page already shown returns without
    // reloading, and a type outside the three pairs is logged and changes nothing.
    switch (_nowGameType) {
        case Play_13Gem: to = Play_13; break;
        case Play_PoolGem: to = Play_Pool; break;
        case Play_TeenPattiGem: to = Play_TeenPatti; break;
        case Play_TeenPatti:
        case Play_13:
        case Play_Pool: return;
        default: CustomDebug::LogError("the _nowGameType is wrong"); return;
    }
    // The page is switched before the ranks are requested, since the request carries _nowGameType.
    SetDetailPage(to);
    InitRankData();
}

void GameDetail_PublicTable::OnClickTabGem() {
    ENGINE_SLOT(GameDetail_PublicTable, OnClickTabGem);
    PlayMethodType to = Null;
    // The reverse of OnClickTabGold, with the same early return for the page already open.
    switch (_nowGameType) {
        case Play_TeenPatti: to = Play_TeenPattiGem; break;
        case Play_13: to = Play_13Gem; break;
        case Play_Pool: to = Play_PoolGem; break;
        case Play_13Gem:
        case Play_PoolGem:
        case Play_TeenPattiGem: return;
        default: CustomDebug::LogError("the _nowGameType is wrong"); return;
    }
    SetDetailPage(to);
    InitRankData();
}

void GameDetail_PublicTable::OnClickTab3() {
    ENGINE_SLOT(GameDetail_PublicTable, OnClickTab3);
    // Avoids a second load and a second rank request for the page already shown; OnClickTab4 does
    // the same for its own page.
    if (_nowGameType == Play_MalayRy_3) return;
    SetDetailPage(Play_MalayRy_3);
    InitRankData();
}

void GameDetail_PublicTable::OnClickTab4() {
    ENGINE_SLOT(GameDetail_PublicTable, OnClickTab4);
    if (_nowGameType == Play_MalayRy_4) return;
    SetDetailPage(Play_MalayRy_4);
    InitRankData();
}

// Only sends the question. The answer arrives in ResponseWinRateRankData, so RegistMsg has to have
// run by then.
void GameDetail_PublicTable::InitRankData() {
    ENGINE_SLOT(GameDetail_PublicTable, InitRankData);
    role::QueryRankData ask;
    ask.set_qureygametype(_nowGameType);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_QUERY_RANK_INFO, &ask);
}

void GameDetail_PublicTable::ResponseWinRateRankData(const S2CMsgData& _data) {
    ENGINE_SLOT(GameDetail_PublicTable, ResponseWinRateRankData, _data);
    auto reply = MsgCodec::Decode<role::WinRateRankItem>(_data.ms, _data.ob.Span());
    // An unreadable reply is logged and the rows already on screen stay.
    if (!reply) {
        CustomDebug::LogError("failed to read the win-rate ranks: " + reply.error().message);
        return;
    }
    // The last reply wins, whichever page asked for it.
    SetRankData(WinRateRankItem::FromReply(reply.value()), false);
}

void GameDetail_PublicTable::SetRankData(const std::optional<WinRateRankItem>& _info, bool _isInit) {
    ENGINE_SLOT(GameDetail_PublicTable, SetRankData, _info, _isInit);
    // The old rows are released first in every case, so replies replace each other instead of
    // piling up, and an empty reply leaves only the no-data node.
    ClearWinRanks();
    if (!_uiRoot) return;
    if (!_info || _info->_rankList.empty()) {
        Show(_uiRoot->rankNoData_tr, true);
        Show(_uiRoot->rankScroll_tr, false);
        return;
    }
    Show(_uiRoot->rankScroll_tr, true);
    Show(_uiRoot->rankNoData_tr, false);
    for (size_t i = 0; i < _info->_rankList.size(); ++i) {
        engine::GameObject* row = CreateItem(static_cast<int32_t>(i));
        winnerRankItem* item = row ? winnerRankItem::Get(row) : nullptr;
        // A row that could not be made is skipped; later rows keep their place from the reply,
        // because i counts entries and not rows made.
        if (!item) continue;
        item->InitData(static_cast<int32_t>(i), _info->_rankList[i]);
        _winRankLst.emplace_back(item);
    }
}

engine::GameObject* GameDetail_PublicTable::CreateItem(int32_t _index) {
    ENGINE_SLOT(GameDetail_PublicTable, CreateItem, _index);
    if (!_uiRoot || !_uiRoot->rankList_tr) return nullptr;
    engine::GameObject* row = engine::Template::Instantiate(PlayInfo_view::kRowTemplate, _uiRoot->rankList_tr);
    if (!row) {
        CustomDebug::LogError(std::string("failed to make a rank row: no template ") + PlayInfo_view::kRowTemplate);
        return nullptr;
    }
    row->SetActive(true);
    row->SetName("_winnerRateItem_" + std::to_string(_index));
    // Local position, rotation and scale are set explicitly once the row is under the list, so
    // they do not depend on the values in the template.
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->SetLocalPosition({0.f, 0.f, 0.f});
        rt->localRotation = {1.f, 0.f, 0.f, 0.f};
        rt->localScale = {1.f, 1.f, 1.f};
    }
    return row;
}

// Rows are kept as handles: one that was already destroyed resolves to null and is passed over,
// the others are released before the list is emptied.
void GameDetail_PublicTable::ClearWinRanks() {
    ENGINE_SLOT(GameDetail_PublicTable, ClearWinRanks);
    for (auto& row : _winRankLst)
        if (winnerRankItem* item = row.Get()) item->Release();
    _winRankLst.clear();
}

// ---- the private panel ----

void GameDetail_PrivateTable::RegistEvent() {
    ENGINE_SLOT_OVERRIDE(GameDetail_PrivateTable, poke::GameDetailBase, RegistEvent);
    GameDetailBase::RegistEvent();
}

void GameDetail_PrivateTable::InitData(PlayMethodType type) {
    ENGINE_SLOT_OVERRIDE(GameDetail_PrivateTable, poke::GameDetailBase, InitData, type);
    // The page follows the current tab, which starts as _13Card and so gives Play_13.
    // ChipsDataInit below resolves Null to this value.
    _nowGameType = GetInnerGameType(_curTabType);
    ChipsDataInit(Null);
}

// Stands in for the base version, also when HandleMsg calls it after the limits arrive. It reads
// no saved stake: the selection goes by balance alone. Without limits it returns before anything
// is drawn.
void GameDetail_PrivateTable::ChipsDataInit(PlayMethodType type) {
    ENGINE_SLOT_OVERRIDE(GameDetail_PrivateTable, poke::GameDetailBase, ChipsDataInit, type);
    if (type == Null) type = _nowGameType;
    auto limits = GameLobby::Instance().GetGameChipsDataCarry(type);
    if (!limits) return;
    _gameColInfo = std::move(limits);
    BindCom();
    std::weak_ptr<bool> alive = mAlive;
    // Runs after BindCom, which has just refilled _innerTabsLst; before that the list could be
    // empty.
    for (engine::GameObject* tab : _innerTabsLst)
        ButtonWarp::Get(tab, kButtonSound)->onClick([this, alive](engine::PointerEventData&, engine::GameObject* clicked) {
            if (!alive.expired()) OnClickPrivateDetailGame(clicked);
        });
    InitDetailBtnInfo(_gameColInfo->gametype());
    SetLeftNodeActive(true);
    SetPrivateTabState(_curTabType);
    InitTitle(Play_Private);
    InitPriateDetalMenuBtnActie();
    SetSurplusTime();
}

PlayMethodType GameDetail_PrivateTable::GetInnerGameType(ePrivateTabEnum e) {
    ENGINE_SLOT_STATIC(GameDetail_PrivateTable, GetInnerGameType, e);
    switch (e) {
        case ePrivateTabEnum::_13Card: return Play_13;
        case ePrivateTabEnum::_10Card: return Play_Gin;
        case ePrivateTabEnum::_PersianRummy: return Play_Rummy500;
        default: return Null;
    }
}

void GameDetail_PrivateTable::SetPrivateTabState(ePrivateTabEnum e) {
    ENGINE_SLOT(GameDetail_PrivateTable, SetPrivateTabState, e);
    // Compares list position with the enum's number, so the tab at position 1 is marked for
    // _10Card. A value matching no tab clears all marks.
    for (size_t i = 0; i < _innerTabsLst.size(); ++i)
        if (engine::GameObject* choose = _innerTabsLst[i]->Find("choose"))
            choose->SetActive(static_cast<int>(i) == static_cast<int>(e));
    // The three fields move together: ChipsDataInit reads _nowGameType, while EnterGame uses
    // _curInnerGameType for the check and _innerGameType for the lobby.
    _nowGameType = _innerGameType = _curInnerGameType = GetInnerGameType(e);
    _curTabType = e;
}

void GameDetail_PrivateTable::OnClickPrivateDetailGame(engine::GameObject* clicked) {
    ENGINE_SLOT(GameDetail_PrivateTable, OnClickPrivateDetailGame, clicked);
    int position = -1;
    for (size_t i = 0; i < _innerTabsLst.size(); ++i)
        if (_innerTabsLst[i] == clicked) position = static_cast<int>(i);
    // The tab's state changes first, so that ChipsDataInit(Null) loads the new game's limits. A
    // tap on the second tab gives position 1, then _10Card, then Play_Gin.
    SetPrivateTabState(static_cast<ePrivateTabEnum>(position));
    ChipsDataInit(Null);
}

void GameDetail_PrivateTable::InitPriateDetalMenuBtnActie() {
    ENGINE_SLOT(GameDetail_PrivateTable, InitPriateDetalMenuBtnActie);
    int64_t gold = 0;
    if (const common::PlayerInfo* player = GameLobby::Instance().Player()) gold = player->gold();
    // Unlike the base's choice by balance, there is no fallback to the first button: if no ceiling
    // exceeds the gold, -1 is passed on and nothing is marked.
    int choose = -1;
    for (int lv = 0; lv < kButtonsPerKind; ++lv) {
        const std::optional<LevelExtent> e = GetGameExtent(lv);
        // Takes the first level in use with a ceiling above the balance: 8000 gold against 5000
        // and 20000 selects level 1.
        if (e && e->ceiling != -1 && e->ceiling > gold) {
            choose = lv;
            break;
        }
    }
    SetChooseBtnState(choose, nullptr);
}

std::string GameDetail_PrivateTable::TranslateTimeStr(int32_t time) {
    ENGINE_SLOT_STATIC(GameDetail_PrivateTable, TranslateTimeStr, time);
    char buf[48];
    // 3725 seconds become 1 hour, 125 / 60 = 2 minutes and 5 seconds, "01:02:05". Hours are not
    // wrapped at 24: 360000 gives "100:00:00".
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", time / 3600, time % 3600 / 60, time % 60);
    return buf;
}

void GameDetail_PrivateTable::SetSurplusTime() {
    ENGINE_SLOT(GameDetail_PrivateTable, SetSurplusTime);
    GameLobby& lobby = GameLobby::Instance();
    const common::PlayerInfo* player = lobby.Player();
    // room_time is taken as a moment on the server's clock, so the difference is the number of
    // seconds left; without a player it is 0 and the timer is hidden.
    const int32_t left = player ? player->room_time() - lobby.ServerTime() : 0;
    if (!_uiRoot) return;
    // ChipsDataInit calls this on each load, so a running countdown is stopped first; otherwise
    // two would write to the same text. A _surTween of 0 means that none is running.
    if (_surTween) engine::Routines::Stop(_surTween);
    _surTween = 0;
    if (left <= 0) {
        Show(_uiRoot->surTimeNode_tr, false);
        return;
    }
    Show(_uiRoot->surTimeNode_tr, true);
    _surTween = engine::Routines::Start(*_uiRoot, CountDown(left));
}

engine::Routine GameDetail_PrivateTable::CountDown(int32_t seconds) {
    ENGINE_SLOT_ROUTINE(GameDetail_PrivateTable, CountDown, seconds);
    std::weak_ptr<bool> alive = mAlive;
    for (;;) {
        // Tested again after each one-second wait. mAlive comes first, because reading _uiRoot
        // already needs a living panel.
        if (alive.expired() || !_uiRoot) co_return;
        if (_uiRoot->surTime_txt)
            _uiRoot->surTime_txt->SetText(CompositeFormat(Localization::GetStr("LUCKY_SPIN_01"), {TranslateTimeStr(seconds)}));
        // The text is written before this test, so zero is still shown: a start of 2 displays 2, 1
        // and 0, then closes the panel.
        if (seconds <= 0) {
            // Cleared before closing, so that ReleaseDataWhenClose does not try to stop the
            // routine that is just ending.
            _surTween = 0;
            OnClickClose();
            co_return;
        }
        --seconds;
        co_await engine::WaitSeconds{1.0};
    }
}

bool GameDetail_PrivateTable::EnterGame() {
    ENGINE_SLOT_OVERRIDE(GameDetail_PrivateTable, poke::GameDetailBase, EnterGame);
    // Also true when _curChooseIndex is -1, since no such level exists; the panel then closes
    // without a message box.
    if (IsGoldLess(_curInnerGameType, _curChooseIndex)) {
        OnClickClose();
        return false;
    }
    GameLobby& lobby = GameLobby::Instance();
    const common::PlayerInfo* player = lobby.Player();
    if (!player || player->room_time() <= 0) {
        // Without room time the purchase view is opened in place of the game. A failure to open it
        // is logged, and the panel closes either way.
        auto opened = UIManager::Instance().OpenView("privateTablePurchase_view");
        if (!opened) CustomDebug::LogWarning("failed to open privateTablePurchase_view: " + opened.error().message);
        OnClickClose();
        return false;
    }
    lobby.mCurChooseGameType = _innerGameType;
    lobby.mPrivateGameType = _innerGameType;
    lobby.mCurPointIndex = _curChooseIndex >= kButtonsPerKind ? _curChooseIndex - kButtonsPerKind : _curChooseIndex;
    // Remains 0 if the table is missing or reading it throws; the entry goes on with that score.
    int32_t score = 0;
    GuardedCall(CaughtAs::Error, "read the private stake's value", [&] {
        if (!XLuaMgr::HasInstance()) return;
        // The score comes from the gold details table and not from the limits' ante: button 2
        // reads the column "value_2" in the row of _innerGameType.
        if (auto table = XLuaMgr::Instance().details_gold())
            score = table->GetInt(_innerGameType, "value_" + std::to_string(_curChooseIndex));
    });
    lobby.mCurPointScore = score;
    lobby.mPrivateGameState = ePrivateGameState::PrivateMaster;
    GinEntryUtil::EnterGame(1, false);
    // The panel stays until the game takes the screen; a private stake is not remembered.
    return false;
}

void GameDetail_PrivateTable::ReleaseDataWhenClose() {
    ENGINE_SLOT_OVERRIDE(GameDetail_PrivateTable, poke::GameDetailBase, ReleaseDataWhenClose);
    // Ends the countdown with the panel. Resetting the id makes a second call do nothing.
    if (_surTween) engine::Routines::Stop(_surTween);
    _surTween = 0;
}

}  // namespace poke
