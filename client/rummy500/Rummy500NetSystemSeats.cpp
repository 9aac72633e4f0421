// The seat and table messages: seats filling and emptying, removal, the host
// leaving, lack of money, table switches, time-outs, trusteeship, chat, emoji,
// gold and season updates.
#include <optional>
#include <string>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyUtil.h"
#include "client/lobby/SeasonManager.h"
#include "client/net/GlobalGameUtil.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/Rummy500NetUtil.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/MsgBody.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Random.h"

namespace poke {

namespace {

using U = Rummy500NetUtil;

// With no table data this counts as not replaying, so a time-out that arrives without a table
// still shows its tip.
bool Replaying() {
    const Rummy500Data* data = Rummy500DataUtil::mData();
    return data != nullptr && data->mIsReBuild;
}

}  // namespace

// The common ending for losing the own seat and for the host leaving. Quitting is posted before
// game over, the hand fan is reset next, and the box comes last. The three strings are
// localization keys, not display text, because OneButtonBox looks each of them up.
void Rummy500NetSystem::LeaveWithBox(const char* title, const char* text, const char* button) {
    ENGINE_SLOT(Rummy500NetSystem, LeaveWithBox, title, text, button);
    U::Post(eMsg::eQuitGame);
    U::Post(eMsg::eGameOver);
    // The hook is optional, so it is tested before it is called.
    if (const auto& reset = GetHooks().resetHandFan) reset();
    U::OneButtonBox(title, text, button);
}

// Both time-out handlers finish here, whether the time-out ended the game or only showed a tip.
// The messages go out even when there is no table data; only clearing the flag needs it.
void Rummy500NetSystem::TimeOutTipResets() {
    ENGINE_SLOT_STATIC(Rummy500NetSystem, TimeOutTipResets);
    U::Post(eMsg::eFreshUI, eRummy500UI::eTipsCardsGroups);
    // The flag is cleared before eTipPickCard is posted, so a listener that reads it during that
    // refresh finds it already off.
    if (Rummy500Data* data = Rummy500DataUtil::mData()) data->mUiData.mPickCardTip = false;
    U::Post(eMsg::eFreshUI, eRummy500UI::eTipPickCard);
    U::Post(eMsg::eCloseJokerSelectUi);
}

void Rummy500NetSystem::RivalEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, RivalEnterCallBack, data);
    std::optional<game::RivalEnter> enter = DecodeBody<game::RivalEnter>(data, "a seat filled");
    if (!enter) return;
    U::LogBody("CMD_S2C_GAME_RIVAL_ENTER", *enter);
    Rummy500Data* table = U::Table("seat a new player");
    if (table == nullptr) return;
    // The order matters: FreshPlayerPos looks the role up among the known records and gives up
    // when it is missing, so the record has to be added first. A repeated enter for a known role
    // overwrites the player data inside the existing record.
    table->mPlayers.AddOrFreshPlayer(enter->player());
    table->mPlayers.FreshPlayerPos(enter->player());
    // A table being rebuilt gets its seats filled without greetings, since those entries are not
    // happening now.
    if (!table->mIsReBuild && GameLobby::HasInstance()) {
        const auto& phrases = GameLobby::Instance().mEnterContentIdx;
        // No phrases, no greeting.
        if (!phrases.empty()) {
            // The greeting is built on this client, not received. It carries a role id and a
            // phrase number but no text, and goes out as the same message GameChatCallBack posts
            // for a received chat.
            game::RoomChat hello;
            hello.set_id(enter->player().info().roleid());
            const int pick = engine::Random::Range(0, static_cast<int>(phrases.size()));
            hello.set_enummessage(phrases[static_cast<size_t>(pick)]);
            U::Post(eMsg::eShowGameChatPop, hello);
        }
    }
    U::Post(eMsg::eFreshPlayer);
}

// The own id and a rival's id take different paths. Losing the own seat ends the game and leaves
// the player records alone, while a rival's leaving removes one record and refreshes the seats.
void Rummy500NetSystem::RivalLeaveCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, RivalLeaveCallBack, data);
    std::optional<game::LeaveTable> leave = DecodeBody<game::LeaveTable>(data, "a seat emptied");
    if (!leave) return;
    U::LogBody("CMD_S2C_GAME_RIVAL_LEAVE", *leave);
    if (U::IsOwn(leave->id())) {
        LeaveWithBox("TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18");
        return;
    }
    Rummy500Data* table = U::Table("empty a seat");
    if (table == nullptr) return;
    // The record is fetched before the removal because the tip needs the name. An id that is not
    // known stops here, with neither tip nor refresh.
    auto seat = table->mPlayers.GetPlayerById(leave->id());
    if (!seat) return;
    if (!table->mIsReBuild) {
        // The name is a format argument, never a pattern.
        TipsMessage::Open(CompositeFormatArgs(Localization::GetStr("SHARED_37"), seat->mPlayer.info().headinfo().name()),
                          1.f);
    }
    // The record goes before the refresh is posted, so listeners that read the players no longer
    // find the one who left.
    table->mPlayers.RemovePlayer(leave->id());
    U::Post(eMsg::eFreshPlayer);
}

// The body is not decoded, as the arrival of the message is all that is needed to end the game.
void Rummy500NetSystem::PrivateMasterLeave(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, PrivateMasterLeave, data);
    LeaveWithBox("TIPS_PRIVATE_TABLE_1", "TIPS_PRIVATE_TABLE_2", "SHARED_18");
}

// Runs the same steps as LeaveWithBox up to the box, which is replaced by the gold shortage offer.
// Without a lobby instance the game still ends, but no offer is made.
void Rummy500NetSystem::NoEnoughMoneyCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, NoEnoughMoneyCallBack, data);
    U::Post(eMsg::eQuitGame);
    U::Post(eMsg::eGameOver);
    if (const auto& reset = GetHooks().resetHandFan) reset();
    if (!GameLobby::HasInstance()) return;
    LobbyUtil::OfferGoldShortage();
}

void Rummy500NetSystem::SwitchTable(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, SwitchTable, data);
    // The error code is checked before the body is decoded, so a refused switch never reaches
    // NewRoundGame and the present players stay as they are.
    if (data.errorCode != 0) {
        GlobalGameUtil::SwitchTableErrorHandle(data);
        return;
    }
    std::optional<game::SwitchTableRsp> reply = DecodeBody<game::SwitchTableRsp>(data, "the table switch");
    if (!reply) return;
    U::LogBody("CMD_S2C_GAME_SWITCH_TABLE", *reply);
    NewRoundGame(reply->game_data().players());
}

void Rummy500NetSystem::SwitchTableNoMoney(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, SwitchTableNoMoney, data);
    std::optional<game::SwitchTableMoneystat> stat =
        DecodeBody<game::SwitchTableMoneystat>(data, "the refused table switch");
    // Only a moneystat of 0 shows the tip; any other value ends here without one.
    if (!stat || stat->moneystat() != 0) return;
    TipsMessage::Open(Localization::GetStr("EXIT_tips_4"), 5.f);
}

void Rummy500NetSystem::Rummy500TimeOutCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, Rummy500TimeOutCallBack, data);
    std::optional<game::RoundTimeOutRsp> timeout = DecodeBody<game::RoundTimeOutRsp>(data, "a turn time-out");
    if (!timeout) return;
    U::LogBody("CMD_S2C_GAME_TIMEOUT", *timeout);
    // Exactly 3 ends the game. With a count of 1 or 2 the player gets a two-second tip instead,
    // and during a replay not even that. The resets below run in all of these cases.
    if (timeout->count() == 3) {
        U::Post(eMsg::eGameOver);
        U::OneButtonBox("OVERTIME_tips_1", "OVERTIME_tips_3", "SHARED_1");
    } else if (!Replaying()) {
        TipsMessage::Open(Localization::GetStr("TIPS_PJ_004"), 2.f);
    }
    TimeOutTipResets();
}

// There is no count to look at here, since the body is not decoded: each such message is handled
// as Rummy500TimeOutCallBack handles a count of 3.
void Rummy500NetSystem::Rummy500NewTimeOutCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, Rummy500NewTimeOutCallBack, data);
    CustomDebug::LogWarning("CMD_S2C_GAME_TIMEOUT");
    U::Post(eMsg::eGameOver);
    U::OneButtonBox("OVERTIME_tips_1", "OVERTIME_tips_3", "SHARED_1");
    TimeOutTipResets();
}

void Rummy500NetSystem::RefTrusteeshipState(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, RefTrusteeshipState, data);
    std::optional<game::S2CChangeTrusteeShip> change =
        DecodeBody<game::S2CChangeTrusteeShip>(data, "a trusteeship change");
    if (!change) return;
    // The table is marked before the message is posted, so listeners see the new state there too.
    // Without table data the message still goes out, carrying the change itself.
    if (Rummy500Data* table = U::Table("mark a trusteeship")) table->RefPlayerIsTrusteeship(*change);
    U::Post(eMsg::eRefTrusteeshipState, *change);
}

// A chat can go two ways. Each decoded one pops up at the table, and one with typed text is also
// passed on as a radio table message and counted for the red point.
void Rummy500NetSystem::GameChatCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, GameChatCallBack, data);
    std::optional<game::RoomChat> chat = DecodeBody<game::RoomChat>(data, "a table chat");
    if (!chat) return;
    U::Post(eMsg::eShowGameChatPop, *chat);
    // A chat that carries just a phrase number has no text and ends here, after its pop-up.
    if (chat->messagecontext().empty()) return;
    const Rummy500Data* table = Rummy500DataUtil::mData();
    // Missing table data and an unknown speaker end alike in a null record. The list entry needs
    // the speaker's name, so it is then dropped.
    auto seat = table ? table->mPlayers.GetPlayerById(chat->id()) : nullptr;
    if (!seat) return;
    globalChatDataItem item;
    item.name = seat->mPlayer.info().headinfo().name();
    item.id = chat->id();
    item.content = chat->messagecontext();
    U::Post(eMsg::eRadioTableMsg, item);
    ChatRedPoint::Instance().AddGameChat();
}

void Rummy500NetSystem::EmojiCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, EmojiCallBack, data);
    std::optional<game::DynamicChat> emoji = DecodeBody<game::DynamicChat>(data, "an emoji");
    if (!emoji) return;
    U::Post(eMsg::eGameEmoji, *emoji);
}

void Rummy500NetSystem::UpdatePlayerGolds(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, UpdatePlayerGolds, data);
    std::optional<game::GoldCoinChange> change = DecodeBody<game::GoldCoinChange>(data, "a gold change");
    if (!change) return;
    // Only the own gold is posted to the table UI. A change for another role is logged and goes no
    // further.
    if (U::IsOwn(change->role())) U::Post(eMsg::eR500RefGold, change->gold());
    U::LogBody("CMD_S2C_GAME_GOLD_COIN_CHANGE", *change);
}

void Rummy500NetSystem::UpdateSeasonInfo(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, UpdateSeasonInfo, data);
    std::optional<game::SeasonInfoUpdateData> season =
        DecodeBody<game::SeasonInfoUpdateData>(data, "a season update");
    if (!season) return;
    const game::SeasonUpdateItem& last = season->lastitem();
    const game::SeasonUpdateItem& now = season->nowitem();
    // Nothing is shown unless the index or the score moved. Going from index 4, score 120 to index
    // 4, score 150 passes, while the same pair twice returns here.
    if (last.index() == now.index() && last.inttergralscore() == now.inttergralscore()) return;
    // The refresh below carries no season data, so the update has to be stored before it is
    // posted.
    SeasonManager::Instance().mRankUpdateInfo = *season;
    U::Post(eMsg::eFreshUI, eRummy500UI::eRankInfoUpdate);
}

}  // namespace poke
