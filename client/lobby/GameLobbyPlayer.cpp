// The player's own record, money helpers, stake tables and the server clock.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/ShopHost.h"
#include "client/net/WebSocketConnect.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Utf8.h"

namespace poke {

namespace {

constexpr float kToastSeconds = 5.0f;

// Rounds down rather than toward zero, so 47.8 becomes 47 and -0.5 becomes -1. ServerTime depends
// on this to turn the engine clock into whole seconds.
int32_t Seconds(double t) { return static_cast<int32_t>(std::floor(t)); }

// A view that does not open is logged here, so callers may ignore the result. ResponseUserInfo
// does use it, because it has gates to give back when nothing opened.
bool Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
    return static_cast<bool>(opened);
}

// An int64 from the server kept in an int32 field: refused when it does not fit.
std::optional<int32_t> Narrow(int64_t value, const char* what) {
    // Both limits are accepted: 2147483647 passes and 2147483648 is refused. The refusal is logged
    // here, so callers need only test for the empty result.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        CustomDebug::LogError(std::string("failed to take ") + what + " " + std::to_string(value) +
                              ": out of range");
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

}  // namespace

void GameLobby::UpdateMoney(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, UpdateMoney, data);
    RefreshRecord(data, true);
}

void GameLobby::RefreshHeadInfo(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, RefreshHeadInfo, data);
    RefreshRecord(data, false);
}

// Shared body of UpdateMoney and RefreshHeadInfo; `money` selects which message type the bytes are
// decoded as. The old values are copied first, the message is decoded next, and only then are
// mlastLoginRsp and the live record changed, so a message that does not decode leaves both as they
// were.
void GameLobby::RefreshRecord(const S2CMsgData& data, bool money) {
    ENGINE_SLOT(GameLobby, RefreshRecord, data, money);
    common::PlayerInfo* player = Player();
    if (!player) {
        CustomDebug::LogWarning("failed to refresh the player's record: no role login reply yet");
        return;
    }
    // Only the fields copied below are set in this snapshot. The extractable and non-extractable
    // gem amounts are not among them, so they cannot be compared through mlastLoginRsp.
    role::LoginRsp last;
    common::PlayerInfo& copy = *last.mutable_playeinfo();
    copy.set_exp(player->exp());
    copy.set_gold(player->gold());
    copy.set_gem(player->gem());
    copy.set_winmax(player->winmax());
    copy.set_win(player->win());
    copy.set_lost(player->lost());
    copy.set_chat(player->chat());
    copy.set_room_time(player->room_time());
    if (player->has_annexs()) *copy.mutable_annexs() = player->annexs();
    if (money) {
        auto decoded = MsgCodec::Decode<role::UpdatePlayerMoney>(data.ms, data.ob.Span());
        if (!decoded) return;
        // Must stay after the decode check and before the setters: it publishes the old values
        // that the gold comparison further down reads.
        mlastLoginRsp = std::move(last);
        player->set_gold(decoded->gold());
        player->set_gem(decoded->gem());
    } else {
        auto decoded = MsgCodec::Decode<role::RefreshPlayerInfo>(data.ms, data.ob.Span());
        if (!decoded) return;
        mlastLoginRsp = std::move(last);
        const role::RefreshPlayerInfo& m = decoded.value();
        player->set_exp(m.exp());
        player->set_gold(m.gold());
        player->set_gem(m.gem());
        player->set_winmax(m.winmax());
        player->set_win(m.win());
        player->set_lost(m.lost());
        player->set_chat(m.chat());
        player->set_room_time(m.roomtime());
        // A refresh without an annex keeps the one already held, so the spin data and the
        // bankruptcy count read from it survive.
        if (m.has_annexs()) *player->mutable_annexs() = m.annexs();
        player->set_extractablegem(m.extractablegem());
        player->set_nonextractablegem(m.nonextractablegem());
    }
    UpdateSpinData();
    // Watches whether the session outlives the BrokeHelp call. Once the flag has expired no member
    // may be touched, so the method returns without sending its events.
    std::weak_ptr<bool> alive = mAlive_;
    // Old gold minus new gold, widened to 64 bits before subtracting. Going from 5000 to 4200
    // gives 800 and leads to a bankruptcy check; going from 4200 to 5000 gives -800 and does not.
    const int64_t lost = int64_t{mlastLoginRsp->playeinfo().gold()} - int64_t{player->gold()};
    if (lost >= 1) BrokeHelp();
    if (alive.expired()) return;
    MsgMgr& bus = MsgMgr::Instance();
    // Sent after the record is complete, so listeners that read Player() see the new values.
    bus.SendMsg(0, eMsg::eRefreshHeadInfo);
    bus.SendMsg(0, eMsg::eRefreshLobbyItemBetInfo);
    bus.SendMsg(0, eMsg::eRefOlRewardBtnState);
}

void GameLobby::UpdateSpinData() {
    ENGINE_SLOT(GameLobby, UpdateSpinData);
    common::PlayerInfo* player = Player();
    if (!player) return;
    const common::Roulette& spin = player->annexs().speed();
    // An annex that was never set reads as protobuf's empty default, so the task list becomes
    // empty here instead of keeping old progress.
    spinTaskStateList.assign(spin.task().begin(), spin.task().end());
    // "r1,r2,..." in decimal; anything else leaves no last result.
    lastRewardIndexList.clear();
    const std::string& text = spin.roulette();
    std::vector<int32_t> rows;
    bool parsed = !text.empty();
    // For "3,7" the first pass reads 3 and moves `at` to 2, the second reads 7 and moves it to 4,
    // past the end. The `<=` gives a trailing comma one more pass: "3," reaches an empty piece and
    // the whole text is rejected.
    for (size_t at = 0; parsed && at <= text.size();) {
        const size_t comma = std::min(text.find(',', at), text.size());
        int32_t row = 0;
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + comma, row);
        // The number must fill its whole piece. "3a" stops early, " 3" fails because from_chars
        // skips no spaces, and a value too big for int32 sets an error. A failed row is still
        // pushed, but `rows` is then dropped.
        parsed = comma > at && ec == std::errc() && end == text.data() + comma;
        rows.push_back(row);
        at = comma + 1;
    }
    if (parsed) lastRewardIndexList = std::move(rows);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshGameViewDialTaskState);
}

// True means the request was handed to SendNetMsg, not that help was granted; BrokeHelpBack
// handles the outcome. It declines while a game table is open, which is why AddBrokeHelp can
// postpone the check until the return to the lobby.
bool GameLobby::BrokeHelp() {
    ENGINE_SLOT(GameLobby, BrokeHelp);
    if (IsInGame(false)) return false;
    common::PlayerInfo* player = Player();
    if (!player) return false;
    const auto& source = RoleInfo::Instance().Source();
    std::shared_ptr<lua_table_interface> details = source ? source->GetDetail() : nullptr;
    if (!details) {
        CustomDebug::LogWarning("failed to judge bankruptcy help: the table details is not bound");
        return false;
    }
    // The limit is read from the Play_13 row whatever game is currently chosen. Gold must be
    // strictly below it: with a limit of 1000, 999 qualifies and 1000 does not.
    if (player->gold() >= details->GetInt(Play_13, "min_judge_value_0")) return false;
    if (player->annexs().backroptnum() >= singleValue::GetInt("BROKE_TIME")) return false;
    common::EmptyMessage empty;
    SendNetMsg(eMsgId::CMD_C2S_ROLE_BANKRUPT_PROTECTION, &empty);
    return true;
}

void GameLobby::AddBrokeHelp() {
    ENGINE_SLOT(GameLobby, AddBrokeHelp);
    AddEnterLobbyAction("BrokeHelp", [] {
        // Whether the player qualifies is judged when the action runs, not when it is stored. The
        // HasInstance test matters because Instance() would otherwise create a new session after
        // logout.
        if (HasInstance()) Instance().BrokeHelp();
    });
}

void GameLobby::BrokeHelpBack(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, BrokeHelpBack, data);
    auto decoded = MsgCodec::Decode<role::Retbankrupt>(data.ms, data.ob.Span());
    if (!decoded || !decoded->success()) return;
    Open("broke_help_view");
}

std::optional<role::GameChipsControl> GameLobby::GetGameChipsDataCarry(PlayMethodType type) {
    ENGINE_SLOT(GameLobby, GetGameChipsDataCarry, type);
    // Returns a copy, so a later table update does not change what the caller holds. On a miss,
    // each call sends another request until a table for this type has been stored.
    if (auto it = mGameChipsControl.find(type); it != mGameChipsControl.end()) return it->second;
    role::GameChipsControl ask;
    ask.set_gametype(type);
    // Four levels by three prefixes fill twelve fields, enterFloorLV0 to anteLV3. They are looked
    // up by name at run time, so renaming one in the proto still compiles but makes
    // FindFieldByName return null here.
    for (int level = 0; level < 4; ++level) {
        // Required on the wire; the server reads only the play method.
        const auto* d = role::GameChipsControl::descriptor();
        const auto* r = role::GameChipsControl::GetReflection();
        for (const char* prefix : {"enterFloorLV", "enterCeilingLV", "anteLV"})
            r->SetInt32(&ask, d->FindFieldByName(prefix + std::to_string(level)), 0);
    }
    SendNetMsg(eMsgId::CMD_C2S_GET_CHIPS_CONTROL, &ask);
    return std::nullopt;
}

void GameLobby::GetChipsData(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, GetChipsData, data);
    auto decoded = MsgCodec::Decode<role::GameChipsControl>(data.ms, data.ob.Span());
    if (!decoded) return;
    UpdataGameChipsControl(decoded.value());
}

void GameLobby::UpdataGameChipsControl(const role::GameChipsControl& table) {
    ENGINE_SLOT(GameLobby, UpdataGameChipsControl, table);
    // Stored before the event goes out, so a listener that calls GetGameChipsDataCarry finds the
    // table instead of asking the server again. The event carries the type as int32_t, and
    // listeners must any_cast to exactly that.
    mGameChipsControl[table.gametype()] = table;
    MsgMgr::Instance().SendMsg(0, eMsg::eRefGameChipsData, std::any(static_cast<int32_t>(table.gametype())));
}

Decimal GameLobby::ChangeNumTwo(int64_t num) {
    ENGINE_SLOT_STATIC(GameLobby, ChangeNumTwo, num);
    if (num >= 0) return Decimal::FromThousandths(num);
    // Negative amounts keep two decimals, cut toward zero (division cuts so:
    // no negation, which the lowest amount would overflow).
    return Decimal::FromThousandths(num / 10 * 10);
}

float GameLobby::ChangeNumTwo1(int32_t num) {
    ENGINE_SLOT_STATIC(GameLobby, ChangeNumTwo1, num);
    // The integer division drops the last digit for both signs: 1239 gives 1.23 and -1239 gives
    // -1.23. Unlike ChangeNumTwo, positive amounts lose their third decimal too.
    return static_cast<float>(num / 10) / 100.0f;
}

Decimal GameLobby::GetGemNum() {
    ENGINE_SLOT(GameLobby, GetGemNum);
    common::PlayerInfo* player = Player();
    return ChangeNumTwo(player ? player->gem() : 0);
}

std::string GameLobby::ShowpPlayerName(const std::string& orgName, bool single) {
    ENGINE_SLOT_STATIC(GameLobby, ShowpPlayerName, orgName, single);
    std::string name;
    name.reserve(orgName.size());
    for (char c : orgName)
        if (c != '\n') name.push_back(c);
    if (!single) return name;
    // Counted in UTF-16 units as the phone's text did; a cut never splits a character.
    if (engine::Utf8::Utf16Length(name) <= 11) return name;
    return engine::Utf8::TruncateUtf16(name, 10) + "...";
}

int32_t GameLobby::ServerTime() const {
    ENGINE_SLOT(GameLobby, ServerTime);
    // The last server time plus the local seconds elapsed since it was taken. With serverTime
    // 1000, syncTime 40 and a clock at 47.8 the result is 1007. Both fields must be set together,
    // with syncTime in whole seconds of this same clock.
    return serverTime + Seconds(engine::Clock::Instance().Now()) - syncTime;
}

std::chrono::sys_seconds GameLobby::GetDateTime(int32_t seconds) {
    ENGINE_SLOT_STATIC(GameLobby, GetDateTime, seconds);
    // The eight hours are added into the value itself, so 3600 gives 09:00 on the first day. Use
    // it for calendar display, not for comparison with real UTC instants.
    return std::chrono::sys_seconds(std::chrono::hours(8) + std::chrono::seconds(seconds));
}

int32_t GameLobby::PrivateRoomTime() {
    ENGINE_SLOT(GameLobby, PrivateRoomTime);
    common::PlayerInfo* player = Player();
    if (!player) return 0;
    // With an end time of 5000 and a server clock of 4400 this gives 600; at or after the end it
    // gives 0, never a negative.
    const int64_t left = int64_t{player->room_time()} - ServerTime();
    return left < 1 ? 0 : static_cast<int32_t>(left);
}

void GameLobby::PrivateTimeCalc() {
    ENGINE_SLOT(GameLobby, PrivateTimeCalc);
    // The time left is always worked out from the end time and the server
    // clock; no step moves the end time.
    if (mCurPrivateSurplusTimeTween != 0) engine::Tweens::Kill(mCurPrivateSurplusTimeTween);
    // Zero means no tween is held. Clearing the handle keeps a second call from killing a tween
    // that is already gone.
    mCurPrivateSurplusTimeTween = 0;
}

void GameLobby::ResponseByPrivateTime(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseByPrivateTime, data);
    // Any answer, even one that does not read, ends the purchase in flight.
    PrivateRoomOrder::Answered();
    auto decoded = MsgCodec::Decode<role::BuyPrivateRoomTimeRet>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::BuyPrivateRoomTimeRet& ret = decoded.value();
    // A nonzero result is a refusal: the server's own text is shown, and the end time and open
    // views stay as they are.
    if (ret.result() != 0) {
        TipsMessage::Open(ret.msg(), kToastSeconds);
        return;
    }
    common::PlayerInfo* player = Player();
    auto end = Narrow(ret.endtime(), "the private-room end time");
    if (!player || !end) return;
    // Set before the views change, so a screen opened below that asks PrivateRoomTime counts from
    // the new end.
    player->set_room_time(*end);
    TipsMessage::Open("Purchase suceess !!!", kToastSeconds);
    UIManager::Instance().CloseView("privateTablePurchase_view");
    if (ILobbyShop* shop = ShopHost::Shop("close the room-time panel")) shop->CloseInnerPrivatePurchase();
    Open("PlayInfo_view", ViewArgs{std::any(Play_Private)});
}

void GameLobby::AskRoleInfo(const std::string& role) {
    ENGINE_SLOT(GameLobby, AskRoleInfo, role);
    role::GetRoleInfo ask;
    ask.set_role(role);
    if (!mLobbyWeb_) {
        // Nothing was sent, so no reply or lapse could ever reopen the gates; they are given back
        // at once.
        RoleProfile::AskEnded("no lobby connection");
        return;
    }
    // The lapse of the paired request (also what an error reply leaves, as the
    // error filter drops it before it can end the pair) gives the gates back.
    if (auto* web = dynamic_cast<WebSocketConnect*>(mLobbyWeb_.get())) {
        web->SendMsg(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO, &ask, 1,
                     [] { RoleProfile::AskEnded("the profile request lapsed"); });
        return;
    }
    mLobbyWeb_->SendMsg(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO, &ask);
}

void GameLobby::ResponseUserInfo(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseUserInfo, data);
    auto decoded = MsgCodec::Decode<role::RetRoleInfo>(data.ms, data.ob.Span());
    if (!decoded) {
        RoleProfile::AskEnded("the profile reply did not read");
        return;
    }
    // Filled before the view opens, so the view finds the chosen player's data in place. When it
    // does open, this handler leaves the gates closed; both failure paths here reopen them.
    RoleProfile::selectPlayerData = RoleProfile::FromBaseInfo(decoded->baseinfo());
    if (!Open("roleinfo_view_v2")) RoleProfile::AskEnded("the profile view did not open");
}

}  // namespace poke
