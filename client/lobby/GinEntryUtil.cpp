/*
 * Asks the server for a table and enters the game that its reply names. A request method fills a
 * message from the lobby's current choices; the reply callback decodes the answer, puts it in a
 * process-wide store, and an enter method reads it back from there to set the lobby's state and
 * start the game's entry object. The store must therefore be filled before an enter method runs,
 * or the player only gets a toast. Hold'em and the two Malay games can skip the server, in which
 * case a placeholder reply is stored and the entry starts at once. GinEntryHost hands the lobby
 * session's calls on to the static methods.
 */
#include "client/lobby/GinEntryUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/GuardedCall.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Config.h"

namespace poke {

namespace {

using enter::eGameEntry;
using enter::GameEntries;

constexpr float kNoReplyToastSeconds = 5.0f;

// The two replies are independent: storing one leaves the other in place, and the queries choose
// between them by play method.
struct Replies {
    std::optional<role::MatchRsp> match;
    std::optional<role::GinMatchRsp> ginMatch;
};

// Built on the first call and kept until the process ends, so references to the store stay valid,
// though the replies inside are replaced.
Replies& Stored() {
    static Replies replies;
    return replies;
}

// How one kind of table is entered from the stored reply.
struct EnterRow {
    const char* label;
    eGameEntry game;
    bool connects;   // the flow starts the game's connection itself
    bool initState;  // the lobby session takes the table's play method and host
};

// Each row pairs a game with the way it is entered; `label` is used only in the log line. A new
// kind of table needs a row here, an enter method and a case in EnterGin13OrPool.
constexpr EnterRow kGin13{"gin13", eGameEntry::Gin13, false, true};
constexpr EnterRow kPool101{"pool101", eGameEntry::Gin13Pool, false, true};
constexpr EnterRow kTeenPatti{"teenpatti", eGameEntry::TeenPatti, true, true};
constexpr EnterRow kTeenPattiGem{"teenpatti_gem", eGameEntry::TeenPattiGem, true, true};
constexpr EnterRow kRummy500{"rummy500", eGameEntry::Rummy500, false, true};
constexpr EnterRow kRummy500Tow{"rummy500Tow", eGameEntry::Rummy500Tow, false, true};
constexpr EnterRow kGin13PRIX{"gin13PRIX", eGameEntry::Gin13PRIX, false, true};
// Hold'em and the Malay games leave initState off, so entering them changes neither the lobby's
// chosen play method nor its private state.
constexpr EnterRow kTexas{"Texas", eGameEntry::Texas, true, false};
constexpr EnterRow kMalay3{"Malay3", eGameEntry::Malay3, true, false};
constexpr EnterRow kMalay4{"Malay4", eGameEntry::Malay4, true, false};
constexpr EnterRow kGin10{"gin10", eGameEntry::Gin10, false, true};

// The cast makes a negative id print as its two's complement, so -1 gives sixteen f digits, and
// 255 gives ff. Sixteen digits and the terminator fit in the 24 bytes.
std::string Hex(int64_t value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(value));
    return buf;
}

void StartEntry(eGameEntry game, bool connects) {
    // The entry, and the connection made below, belong to this function and are destroyed when it
    // returns.
    std::unique_ptr<enter::GameEntryBase> entry = GameEntries::MakeEntry(game);
    if (!connects) {
        entry->EnterGame();
        return;
    }
    std::unique_ptr<enter::IWebEntryConnect> web = GameEntries::MakeWeb(game);
    // Entry and connection must be made for the same game; WarpEntry then runs the two together.
    enter::WarpEntry::EnterGame(*entry, *web);
}

// A template because MatchRsp and GinMatchRsp are separate message types that merely share the
// accessor names used here. With no reply stored, it shows `missing` as a toast and changes
// nothing.
template <typename Reply>
void EnterFrom(const std::optional<Reply>& reply, const EnterRow& row, const char* missing) {
    if (!reply) {
        // Without a tips object the missing reply passes silently.
        if (auto tips = NetUi::Tips()) tips->OpenTips(missing, kNoReplyToastSeconds);
        return;
    }
    CustomDebug::LogWarning(std::string(row.label) + " table id is :" + Hex(reply->gameid()));
    CustomDebug::LogWarning("enter ip:" + reply->ip() + ":" + std::to_string(reply->port()));
    if (row.initState) {
        // If the reply has no detail, protobuf gives a default one here; its host is empty, so
        // InitGameState treats the table as public.
        const common::GameDetail& detail = reply->game_detail();
        GinEntryUtil::InitGameState(detail.game_type(), detail.host());
    }
    // Started last, so the lobby already holds the table's play method and private state when the
    // entry runs.
    StartEntry(row.game, row.connects);
}

void EnterFromMatch(const EnterRow& row) { EnterFrom(Stored().match, row, "matchInfo is null!! check server!!"); }

void OpenView(const char* name) {
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) CustomDebug::LogWarning(std::string("failed to open ") + name + ": " + opened.error().message);
}

// What every match reply does first: an error shows its box (169: the maintenance box) and goes back to
// `lobbyView`; the pending match ends either way; a reply that does not decode enters nothing.
template <class Rsp>
std::optional<Rsp> TakeMatchReply(const S2CMsgData& data, const char* lobbyView, const char* what) {
    // Works on a copy because `data` is const and the message is released below.
    S2CMsgData held = data;
    // Decoded before the error code is looked at, since the maintenance box needs a value from the
    // reply; if the reply cannot be read, the box gets 0.
    auto reply = MsgCodec::Decode<Rsp>(held.ms, held.ob.Span());
    const bool failed = held.errorCode != 0;
    if (failed) {
        if (held.errorCode == GinEntryUtil::kMaintenanceError)
            GlobalGameUtil::ServerMaintainHandle(reply ? reply.value().game_detail().point2glod() : 0);
        else
            GlobalGameUtil::ShowCommonError(held.errorCode);
    }
    // Cleared before the outcome is judged, so neither an error nor an unreadable reply leaves the
    // lobby waiting. SendMatch and enterGin10 are what set it.
    GameLobby::Instance().isConnectMatch = false;
    // Must stay after the decode, which reads the buffers of `held`.
    held.Release();
    // Logged only when there is no error code: an error reply may well have no readable body, and
    // the player has already been shown its box.
    if (!failed && !reply) CustomDebug::LogError(std::string("failed to read the ") + what + ": " + reply.error().message);
    if (failed || !reply) {
        OpenView(lobbyView);
        return std::nullopt;
    }
    return std::move(reply).value();
}

// Private requests carry the table; public ones clear the invitation record.
void SetPrivateFields(role::Match& match, int64_t roomId) {
    // Both private states, master and guest, send the room id. They return before the invitation
    // record is touched, so an invitation survives a private request.
    if (GameLobby::Instance().mPrivateGameState != ePrivateGameState::NoPrivate) {
        match.set_private_game_id(roomId);
        match.set_is_private(true);
        return;
    }
    auto info = GlobalData::Instance().GetSingleData<enter::EnterGameInfo>(
        static_cast<int32_t>(eGlobalData::eEnterGameInfo));
    // With no record there is nothing to clear.
    if (!info) return;
    info->isNoPrivateRoomInvite = false;
    info->roomID = 0;
}

// `pending` marks the lobby as waiting for a match until TakeMatchReply clears the mark. Pass true
// only for requests whose answer ends there.
void SendMatch(eMsgId id, const role::Match& match, bool pending) {
    GameLobby& lobby = GameLobby::Instance();
    lobby.SendNetMsg(id, &match);
    if (pending) lobby.isConnectMatch = true;
}

role::Match MatchOf(PlayMethodType type) {
    role::Match match;
    match.set_gametype(type);
    match.set_point2glod(GameLobby::Instance().mCurPointIndex);
    return match;
}

// At 0 or above hold'em and Malay rummy are served in process.
bool ServedLocally() { return GinEntryUtil::LocalServerSetting() >= 0.0f; }

// Stores a made-up reply, then starts the entry directly instead of going through EnterFrom, so no
// address is logged.
void EnterLocally(eGameEntry game) {
    role::MatchRsp placeholder;
    placeholder.set_gameid(1);
    placeholder.set_gameinfo("");
    placeholder.set_ip("");
    placeholder.set_port(2);
    // Calling mutable_headinfo creates both the detail and its head info, so has_game_detail() is
    // true although the fields inside hold defaults.
    placeholder.mutable_game_detail()->mutable_headinfo();
    Stored().match = std::move(placeholder);
    StartEntry(game, true);
}

// The setting is read on each call, so a change takes effect at the next entry.
void RequestLocalOrServer(PlayMethodType type, eGameEntry game) {
    if (ServedLocally()) {
        EnterLocally(game);
        return;
    }
    role::Match match = MatchOf(type);
    // Marked public whatever the lobby's private state, and SetPrivateFields is not used, so the
    // invitation record stays as it is.
    match.set_is_private(false);
    // Not marked as pending: isConnectMatch keeps its value for these games.
    SendMatch(eMsgId::CMD_C2S_ROLE_MATCH, match, false);
}

// The tutorial address "host:port", spaces anywhere; none unless it splits
// into a host and a decimal port.
std::optional<std::pair<std::string, int32_t>> SplitAddress(std::string text) {
    // Removes spaces only, not tabs: "my host : 80 80" becomes "myhost:8080".
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    // Splits at the first colon. In "a:b:1" the port text is "b:1", which is not a number, so the
    // address is refused.
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const std::string portText = text.substr(colon + 1);
    int32_t port = 0;
    // from_chars reports an empty, non-numeric or overflowing port through `ec`, but stops quietly
    // at the first foreign character. "80x" parses as 80, and only the comparison of `end` with
    // the end of the text refuses it.
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (ec != std::errc{} || end != portText.data() + portText.size() || portText.empty()) return std::nullopt;
    return std::make_pair(text.substr(0, colon), port);
}

}  // namespace

// Hands out the store itself, not a copy: assigning through the reference changes what the enter
// methods and queries read next.
std::optional<role::MatchRsp>& GinEntryUtil::mMatchInfo() {
    ENGINE_SLOT_STATIC(GinEntryUtil, mMatchInfo);
    return Stored().match;
}

std::optional<role::GinMatchRsp>& GinEntryUtil::mGinMatchInfo() {
    ENGINE_SLOT_STATIC(GinEntryUtil, mGinMatchInfo);
    return Stored().ginMatch;
}

// ---- requests ----

void GinEntryUtil::EnterGame(int64_t roomId, bool _isGuide) {
    ENGINE_SLOT_STATIC(GinEntryUtil, EnterGame, roomId, _isGuide);
    GameLobby& lobby = GameLobby::Instance();
    // The lobby's chosen play method alone decides which request goes out. `_isGuide` counts only
    // for Play_Gin, and `roomId` is dropped by the games whose methods do not take it. A type
    // without a case sends nothing.
    switch (lobby.mCurChooseGameType) {
        case Play_TeenPatti: enterTeenPatti(); break;
        // For a private table the real game is in mPrivateGameType; only the three games listed
        // can be requested this way.
        case Play_Private:
            switch (lobby.mPrivateGameType) {
                case Play_13: enterGin13(roomId, false); break;
                case Play_Gin: enterGin10(roomId, false); break;
                case Play_Rummy500: enterRummy500(roomId); break;
                default: break;
            }
            break;
        case Play_13: enterGin13(roomId, false); break;
        case Play_Gin: enterGin10(roomId, _isGuide); break;
        case Play_Rummy500: enterRummy500(roomId); break;
        case Play_Pool: enterPool101(false); break;
        case Play_Rummy500Tow: enterRummy500Tow(roomId); break;
        // The red/black game is requested by its own lobby item.
        case Play_RedBlackFight: break;
        case Play_Texas: enterTexas(); break;
        case Play_MalayRy_3: enterMalay3(); break;
        case Play_MalayRy_4: enterMalay4(); break;
        case Play_13Gem: enterGin13(roomId, true); break;
        case Play_PoolGem: enterPool101(true); break;
        case Play_TeenPattiGem: enterTeenPatti_Gem(); break;
        default: break;
    }
}

// The gem and gold tables differ only in the play method sent.
void GinEntryUtil::enterGin13(int64_t roomId, bool _isGem) {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterGin13, roomId, _isGem);
    role::Match match = MatchOf(_isGem ? Play_13Gem : Play_13);
    SetPrivateFields(match, roomId);
    SendMatch(eMsgId::CMD_C2S_ROLE_MATCH, match, true);
}

// Has its own message type, and so cannot use MatchOf, SetPrivateFields or SendMatch; it sends and
// sets isConnectMatch itself.
void GinEntryUtil::enterGin10(int64_t roomId, bool _isGuide) {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterGin10, roomId, _isGuide);
    GameLobby& lobby = GameLobby::Instance();
    role::GinMatch match;
    // The tutorial leaves the room id out even when the lobby is in a private state.
    if (!_isGuide && lobby.mPrivateGameState != ePrivateGameState::NoPrivate) match.set_private_game_id(roomId);
    match.set_game_type(Play_Gin);
    // The tutorial uses fixed terms, score 10 and bet 0, whatever the player last chose in the
    // lobby.
    if (_isGuide) {
        match.set_score(10);
        match.set_game_bet(0);
    } else {
        match.set_score(lobby.mCurSettleCondition);
        match.set_game_bet(lobby.mCurPointIndex);
    }
    // The lobby keeps a number and the message a flag: 0 sends false, anything else true.
    match.set_knock_gin(lobby.mCurKnockAndGin != 0);
    match.set_beginner(_isGuide);
    lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_GIN_MATCH, &match);
    lobby.isConnectMatch = true;
}

void GinEntryUtil::enterRummy500(int64_t roomId) {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterRummy500, roomId);
    role::Match match = MatchOf(Play_Rummy500);
    SetPrivateFields(match, roomId);
    SendMatch(eMsgId::CMD_C2S_ROLE_MATCH, match, true);
}

void GinEntryUtil::enterRummy500Tow(int64_t roomId) {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterRummy500Tow, roomId);
    role::Match match = MatchOf(Play_Rummy500Tow);
    SetPrivateFields(match, roomId);
    SendMatch(eMsgId::CMD_C2S_ROLE_MATCH, match, true);
}

// Pool and teen patti requests carry no private fields and, unlike the 13 and 500 games, leave the
// invitation record alone.
void GinEntryUtil::enterPool101(bool _isGem) {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterPool101, _isGem);
    SendMatch(eMsgId::CMD_C2S_ROLE_MATCH, MatchOf(_isGem ? Play_PoolGem : Play_Pool), true);
}

void GinEntryUtil::enterTeenPatti() {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterTeenPatti);
    SendMatch(eMsgId::CMD_C2S_ROLE_MATCH, MatchOf(Play_TeenPatti), true);
}

void GinEntryUtil::enterTeenPatti_Gem() {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterTeenPatti_Gem);
    SendMatch(eMsgId::CMD_C2S_ROLE_MATCH, MatchOf(Play_TeenPattiGem), true);
}

void GinEntryUtil::enterTexas() {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterTexas);
    RequestLocalOrServer(Play_Texas, eGameEntry::Texas);
}

void GinEntryUtil::enterMalay3() {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterMalay3);
    RequestLocalOrServer(Play_MalayRy_3, eGameEntry::Malay3);
}

void GinEntryUtil::enterMalay4() {
    ENGINE_SLOT_STATIC(GinEntryUtil, enterMalay4);
    RequestLocalOrServer(Play_MalayRy_4, eGameEntry::Malay4);
}

// Does not use MatchOf: the stake is fixed at 0 rather than taken from the lobby, and the request
// has its own message id.
void GinEntryUtil::enter13PRIX() {
    ENGINE_SLOT_STATIC(GinEntryUtil, enter13PRIX);
    role::Match match;
    match.set_gametype(Play_13PRIX);
    match.set_point2glod(0);
    SendMatch(eMsgId::CMD_C2S_ROLE_PRIX_MATCH, match, true);
}

// ---- replies ----

void GinEntryUtil::MatchCallBack(const S2CMsgData& data) {
    ENGINE_SLOT_STATIC(GinEntryUtil, MatchCallBack, data);
    auto reply = TakeMatchReply<role::MatchRsp>(data, kRealLobbyView, "match reply");
    // Nothing more to do on none: TakeMatchReply has already reported the failure and asked for
    // the lobby view.
    if (!reply) return;
    // Stored before entering, because the enter methods take no reply and read the store. Passing
    // the stored object on the next line also spares EnterGin13OrPool a copy.
    Stored().match = std::move(*reply);
    EnterGin13OrPool(*Stored().match);
}

void GinEntryUtil::MatchGin10CallBack(const S2CMsgData& data) {
    ENGINE_SLOT_STATIC(GinEntryUtil, MatchGin10CallBack, data);
    // Failures go back to the main lobby view here, whereas MatchCallBack uses the real lobby
    // view.
    auto reply = TakeMatchReply<role::GinMatchRsp>(data, kMainLobbyView, "gin match reply");
    if (!reply) return;
    Stored().ginMatch = std::move(*reply);
    Gin10MatchEnter();
}

// The tutorial reply brings only an address, so a MatchRsp is built around it and stored like a
// normal match. An unreadable reply or address is logged and leaves the store untouched.
void GinEntryUtil::BeginnerCallBack(const S2CMsgData& data) {
    ENGINE_SLOT_STATIC(GinEntryUtil, BeginnerCallBack, data);
    auto reply = MsgCodec::Decode<role::ResultBeginnerIP>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("failed to read the tutorial address: " + reply.error().message);
        return;
    }
    auto address = SplitAddress(reply.value().ip());
    if (!address) {
        CustomDebug::LogError("failed to enter the tutorial: its address \"" + reply.value().ip() +
                              "\" is not host:port");
        return;
    }
    role::MatchRsp match;
    match.set_ip(address->first);
    match.set_port(address->second);
    // The id is the number of the chosen play method, not the id of a table.
    match.set_gameid(GameLobby::Instance().mCurChooseGameType);
    const auto& account = RoleInfo::Instance().mAccountRsp;
    match.set_gameinfo(account ? account->token() : "");
    // Creates an empty detail, so has_game_detail() is true for later readers.
    match.mutable_game_detail();
    Stored().match = std::move(match);

    const GameEntries::Tutorial& tutorial = GameEntries::GetTutorial();
    // An unset callback gives -1, which falls to the error branch below.
    const int32_t type = tutorial.type ? tutorial.type() : -1;
    if (type == 0) {
        // The entry is started without EnterFrom, which would pass the empty detail to
        // InitGameState and overwrite the lobby's chosen play method with its default.
        GameEntries::MakeEntry(eGameEntry::Gin13)->EnterGame();
        // Views are closed after the game is entered and before the tutorial starts, so whatever
        // start() opens is not closed again.
        UIManager::Instance().CloseAll();
        if (tutorial.start) tutorial.start();
    } else if (type == 2) {
        GameEntries::MakeEntry(eGameEntry::Rummy500)->EnterGame();
    } else {
        CustomDebug::LogError("新手引导类型设置错误");
    }
}

// ---- entering from a stored reply ----

bool GinEntryUtil::EnterGin13OrPool(const role::MatchRsp& MatchInfo) {
    ENGINE_SLOT_STATIC(GinEntryUtil, EnterGin13OrPool, MatchInfo);
    // Comparing addresses skips the copy when the caller passes the stored reply, as MatchCallBack
    // does. Any other reply is copied in first, since the enter methods read only the store.
    if (!Stored().match || &MatchInfo != &*Stored().match) Stored().match = MatchInfo;
    const role::MatchRsp& match = *Stored().match;
    // Without a detail there is no play method to choose by. The reply stays stored even though
    // false is returned.
    if (!match.has_game_detail()) return false;
    switch (match.game_detail().game_type()) {
        // Gem and gold tables share one flow here and for pool, while teen patti has a separate
        // row for each.
        case Play_13:
        case Play_13Gem: Gin13MatchEnter(); return true;
        case Play_Pool:
        case Play_PoolGem: Pool101Enter(); return true;
        case Play_TeenPatti: TeenPattiEnter(); return true;
        case Play_TeenPattiGem: TeenPattiGemEnter(); return true;
        case Play_Rummy500: Rummy500Enter(); return true;
        case Play_Rummy500Tow: Rummy500TowEnter(); return true;
        case Play_13PRIX: Gin13MatchEnter_PRIX(); return true;
        case Play_Texas: TexasEnter(); return true;
        case Play_MalayRy_3: Malay3Enter(); return true;
        case Play_MalayRy_4: Malay4Enter(); return true;
        case Play_RedBlackFight:
            CustomDebug::Log("redBlack call back................................");
            // Started directly, without an EnterRow, so the address is not logged and the lobby's
            // state is not changed.
            StartEntry(eGameEntry::RedBlack, true);
            return true;
        default:
            CustomDebug::LogError("客户端没有对应的type:" + std::to_string(match.game_detail().game_type()));
            return false;
    }
}

// This and the enter methods like it each bind one row to the stored match. They can be called on
// their own, but with an empty store they only show the toast.
void GinEntryUtil::Gin13MatchEnter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, Gin13MatchEnter);
    EnterFromMatch(kGin13);
}

void GinEntryUtil::Pool101Enter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, Pool101Enter);
    EnterFromMatch(kPool101);
}

void GinEntryUtil::TeenPattiEnter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, TeenPattiEnter);
    EnterFromMatch(kTeenPatti);
}

void GinEntryUtil::TeenPattiGemEnter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, TeenPattiGemEnter);
    EnterFromMatch(kTeenPattiGem);
}

void GinEntryUtil::Rummy500Enter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, Rummy500Enter);
    EnterFromMatch(kRummy500);
}

void GinEntryUtil::Rummy500TowEnter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, Rummy500TowEnter);
    EnterFromMatch(kRummy500Tow);
}

void GinEntryUtil::Gin13MatchEnter_PRIX() {
    ENGINE_SLOT_STATIC(GinEntryUtil, Gin13MatchEnter_PRIX);
    EnterFromMatch(kGin13PRIX);
}

void GinEntryUtil::TexasEnter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, TexasEnter);
    EnterFromMatch(kTexas);
}

void GinEntryUtil::Malay3Enter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, Malay3Enter);
    EnterFromMatch(kMalay3);
}

void GinEntryUtil::Malay4Enter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, Malay4Enter);
    EnterFromMatch(kMalay4);
}

float GinEntryUtil::LocalServerSetting() {
    ENGINE_SLOT_STATIC(GinEntryUtil, LocalServerSetting);
    // Starts at -1, which ServedLocally reads as "use the server", so a read that stops early
    // leaves the games on the server.
    float value = -1.0f;
    GuardedCall(CaughtAs::Error, "read view_effect.localServer", [&] {
        // Asks HasInstance first, so that reading a setting does not create the Lua manager.
        if (!XLuaMgr::HasInstance()) return;
        if (auto effect = XLuaMgr::Instance().mViewEffect()) value = effect->GetFloat("localServer");
    });
    return value;
}

std::string GinEntryUtil::GameAddress(const std::string& ip, int32_t port) {
    ENGINE_SLOT_STATIC(GinEntryUtil, GameAddress, ip, port);
    std::string scheme = engine::Config::GetString("net.gameScheme", "ws");
    // The comparison is exact, so "WSS" in capitals also falls back to ws, with a warning.
    if (scheme != "ws" && scheme != "wss") {
        CustomDebug::LogWarning("failed to use game scheme \"" + scheme + "\": ws is used");
        scheme = "ws";
    }
    return scheme + "://" + ip + ":" + std::to_string(port) + "/game";
}

// Reads the gin reply, not the match reply, so mGinMatchInfo has to be filled first.
void GinEntryUtil::Gin10MatchEnter() {
    ENGINE_SLOT_STATIC(GinEntryUtil, Gin10MatchEnter);
    EnterFrom(Stored().ginMatch, kGin10, "ginmatchInfo is null!! Check server!!");
}

// The host tells the kind of table: empty means public, the player's own role id means a private
// table they host, and any other id means a private table they joined.
void GinEntryUtil::InitGameState(int32_t game_type, const std::string& host) {
    ENGINE_SLOT_STATIC(GinEntryUtil, InitGameState, game_type, host);
    GameLobby& lobby = GameLobby::Instance();
    lobby.mCurChooseGameType = static_cast<PlayMethodType>(game_type);
    if (host.empty()) {
        // mPrivateGameType keeps its old value for a public table, so read it only when the
        // private state or the chosen type says private.
        lobby.mPrivateGameState = ePrivateGameState::NoPrivate;
        return;
    }
    // If the lobby has no player yet, the host cannot be matched and the player counts as a guest.
    const common::PlayerInfo* self = lobby.Player();
    lobby.mPrivateGameState = self && host == self->roleid() ? ePrivateGameState::PrivateMaster
                                                             : ePrivateGameState::PrivateGuest;
    lobby.mPrivateGameType = static_cast<PlayMethodType>(game_type);
}

// ---- queries ----

const common::GameDetail* GinEntryUtil::GetNowGameDetail() {
    ENGINE_SLOT_STATIC(GinEntryUtil, GetNowGameDetail);
    GameLobby& lobby = GameLobby::Instance();
    // The pointer leads into the store, so it must not be kept: the next stored reply or a reset
    // makes it stale.
    auto fromMatch = []() -> const common::GameDetail* {
        return Stored().match && Stored().match->has_game_detail() ? &Stored().match->game_detail() : nullptr;
    };
    auto fromGin = []() -> const common::GameDetail* {
        return Stored().ginMatch && Stored().ginMatch->has_game_detail() ? &Stored().ginMatch->game_detail()
                                                                         : nullptr;
    };
    // The chosen play method picks the reply, because an older one of the other kind may still be
    // stored. Types not listed give null.
    switch (lobby.mCurChooseGameType) {
        case Play_TeenPatti:
        case Play_13:
        case Play_Rummy500: return fromMatch();
        case Play_Gin: return fromGin();
        case Play_Private:
            if (lobby.mPrivateGameType == Play_Gin) return fromGin();
            if (lobby.mPrivateGameType == Play_13) return fromMatch();
            return nullptr;
        default: return nullptr;
    }
}

// Chooses the reply as GetNowGameDetail does, so keep the two switches in step. A result of 0
// means either that no reply is stored or that the play method is not listed.
int64_t GinEntryUtil::GetNowGameId() {
    ENGINE_SLOT_STATIC(GinEntryUtil, GetNowGameId);
    GameLobby& lobby = GameLobby::Instance();
    auto fromMatch = [] { return Stored().match ? Stored().match->gameid() : int64_t{0}; };
    auto fromGin = [] { return Stored().ginMatch ? Stored().ginMatch->gameid() : int64_t{0}; };
    switch (lobby.mCurChooseGameType) {
        case Play_TeenPatti:
        case Play_13:
        case Play_Rummy500: return fromMatch();
        case Play_Gin: return fromGin();
        case Play_Private:
            if (lobby.mPrivateGameType == Play_Gin) return fromGin();
            if (lobby.mPrivateGameType == Play_13) return fromMatch();
            return 0;
        default: return 0;
    }
}

// Empties both replies, so pointers from GetNowGameDetail are stale afterwards.
void GinEntryUtil::ResetForTests() { Stored() = Replies{}; }

// ---- the lobby session's host ----

bool GinEntryHost::EnterGin13OrPool(const role::MatchRsp& match) {
    ENGINE_SLOT(GinEntryHost, EnterGin13OrPool, match);
    return GinEntryUtil::EnterGin13OrPool(match);
}

void GinEntryHost::Gin10MatchEnter(const role::GinMatchRsp& match) {
    ENGINE_SLOT(GinEntryHost, Gin10MatchEnter, match);
    // Stored first because the static Gin10MatchEnter takes no argument and reads the store; this
    // replaces any earlier gin reply.
    GinEntryUtil::mGinMatchInfo() = match;
    GinEntryUtil::Gin10MatchEnter();
}

void GinEntryHost::MatchCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(GinEntryHost, MatchCallBack, data);
    GinEntryUtil::MatchCallBack(data);
}

void GinEntryHost::MatchGin10CallBack(const S2CMsgData& data) {
    ENGINE_SLOT(GinEntryHost, MatchGin10CallBack, data);
    GinEntryUtil::MatchGin10CallBack(data);
}

void GinEntryHost::BeginnerCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(GinEntryHost, BeginnerCallBack, data);
    GinEntryUtil::BeginnerCallBack(data);
}

LobbyTableFlags GinEntryHost::TableFlags() {
    ENGINE_SLOT(GinEntryHost, TableFlags);
    return GameEntries::TableFlags();
}

}  // namespace poke
