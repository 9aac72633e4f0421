/*
 * Plays byte strings as server traffic against a live hold'em table and also writes the seed
 * strings for it. EncodeHoldemFrames and HoldemTable::Run are the two ends of one byte layout, so
 * a change to either needs the same change in the other and makes stored inputs mean something
 * else. BuildHoldemScene has to run once before the first table is used, since it sets up the
 * views, pools, texts and login that entering relies on. Run then takes an input through entry,
 * frames and leaving, with Check after each frame of the input. The match info, table data and
 * engine are shared by the whole process, which is why Run clears up before it returns.
 */
#pragma once

// Bytes become server frames for a hold'em table entered as the lobby enters
// it, with the real table view, heads, stages and bars: five seats are taken
// by an enter reply (the own seat picked by the first byte), then each frame
// is one of the 22 hold'em ids with its error code, the seconds the clock
// steps after it and its body bytes as they stand, so the fuzzer mutates
// encoded messages of a recorded hand. After every frame the hand is checked:
// every screen seat names a seated player who sits there, the own seat is a
// table seat and the desk shows at most five cards. The table is left at the
// end of each input.
//
// Frame bytes: id index (mod 22), code (under 240: none; else the next two
// bytes), step (0.01 s + 0.05 s per unit, mod 64), body length (two bytes,
// low first), the body.
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/Localization.h"
#include "client/core/localization_interface.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasInstall.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasTablePark.h"
#include "client/texas/TexasWeb.h"
#include "client/texas/poker_view.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiViews.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/widgets/LocalizeText.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/fuzz/FrameBytes.h"

namespace poke::fuzz {

// The own id must equal the role id that BuildHoldemScene logs in with; both use this constant, so
// the table can find its own player among the seats.
inline constexpr const char* kHoldemOwn = "h-own";
inline constexpr const char* kHoldemRivals[] = {"h-b", "h-c", "h-d", "h-e"};

// One server frame as the input writes it.
struct HoldemFrame {
    eMsgId id;
    // Zero means no code: the encoder then writes one zero byte and leaves the two code bytes out.
    uint16_t code = 0;
    // In units of 0.05 s on top of 0.01 s, so the default of 1 is 0.06 s. The reader takes it
    // modulo 64, which makes 63, or 3.16 s, the longest wait.
    uint8_t step = 1;
    std::string body;
};

// Ids are stored as positions in HandledIds(), not as their values, so reordering or extending
// that list changes what saved inputs replay. The own seat goes first, once, ahead of all frames.
inline std::string EncodeHoldemFrames(uint8_t ownSeat, const std::vector<HoldemFrame>& frames) {
    const std::vector<eMsgId>& ids = TexasNetSystem::HandledIds();
    std::string out(1, static_cast<char>(ownSeat));
    for (const HoldemFrame& f : frames) {
        // An id that is not in the list ends with index ids.size(), which the reader's modulo
        // turns into the first handled id.
        size_t index = 0;
        while (index < ids.size() && ids[index] != f.id) ++index;
        out.push_back(static_cast<char>(index));
        if (f.code == 0) {
            out.push_back(0);
        } else {
            // Any byte from 240 up announces a code. Code 171, for example, goes out as ff ab 00,
            // low byte first.
            out.push_back(static_cast<char>(0xff));
            out.push_back(static_cast<char>(f.code & 0xff));
            out.push_back(static_cast<char>(f.code >> 8));
        }
        out.push_back(static_cast<char>(f.step));
        // The length field holds two bytes, so a longer body is cut to 65535. The same n is used
        // for the field and for the bytes appended; if they differed, the reader would take body
        // bytes for the next frame.
        const size_t n = f.body.size() > 0xffff ? 0xffff : f.body.size();
        out.push_back(static_cast<char>(n & 0xff));
        out.push_back(static_cast<char>(n >> 8));
        out.append(f.body, 0, n);
    }
    return out;
}

// The gold in the head info is set 1000 above the table gold, so a display that reads the wrong
// one shows a different number.
inline game::GamePlayer HoldemSeat(const std::string& id, int32_t pos, int32_t gold) {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.mutable_info()->set_gold(gold);
    p.mutable_info()->mutable_headinfo()->set_name("n-" + id);
    p.mutable_info()->mutable_headinfo()->set_icon(3);
    p.mutable_info()->mutable_headinfo()->set_avator("av-" + id);
    p.mutable_info()->mutable_headinfo()->set_gold(gold + 1000);
    p.set_pos(pos);
    return p;
}

// Fills each of the five seats once, the own player first and the rivals in the seats after it.
// With ownSeat 2 the own player sits at 2 and the rivals at 3, 4, 0 and 1, holding 1500, 1600,
// 1700 and 1800.
inline std::vector<game::GamePlayer> HoldemSeats(int32_t ownSeat) {
    std::vector<game::GamePlayer> out{HoldemSeat(kHoldemOwn, ownSeat % 5, 2000)};
    for (int32_t i = 0; i < 4; ++i) out.push_back(HoldemSeat(kHoldemRivals[i], (ownSeat + 1 + i) % 5, 1500 + 100 * i));
    return out;
}

// The seed inputs, by file name: a whole hand from the deal to the next
// hand's notice; the table's side messages (chat, emoji, trusteeship, auto
// buy-in, gold, a seat filled, emptied and a fold, a replayed record and a
// switch); and the edges (an entry refused, bad cards and seats, empty
// bodies, the ways off the table).
inline std::map<std::string, std::string> HoldemSeeds() {
    using F = HoldemFrame;
    // The partial form encodes a message even when required fields are unset, so a seed may leave
    // fields out without the encoding failing.
    auto bytes = [](const google::protobuf::Message& m) { return m.SerializePartialAsString(); };
    auto notice = [&](int32_t ownSeat) {
        game::NotifyBegin m;
        m.set_gameid(77);
        m.set_countdown(5);
        m.set_point2gold(100);
        m.set_round(1);
        for (const auto& p : HoldemSeats(ownSeat)) *m.add_players() = p;
        return bytes(m);
    };
    auto begin = [&](const std::string& banker, std::vector<int32_t> cards) {
        game::Begin m;
        m.set_gameid(77);
        m.set_joker(0);
        for (int32_t c : cards) m.add_cards(c);
        m.set_turn(15);
        m.set_bankerid(banker);
        return bytes(m);
    };
    auto turn = [&](const std::string& id) {
        game::Turn m;
        m.set_turn(15);
        m.set_id(id);
        m.set_upcard(0);
        m.set_pilecard(0);
        m.set_pilenum(0);
        return bytes(m);
    };
    auto raise = [&](const std::string& id, int32_t gold) {
        game::RetRaise m;
        m.set_role(id);
        m.set_types(0);
        m.set_mingbrand(false);
        m.set_gold(gold);
        return bytes(m);
    };
    auto draw = [&](std::vector<int32_t> cards) {
        game::DrawCard m;
        for (int32_t c : cards) m.add_cards(c);
        return bytes(m);
    };
    auto fold = [&](const std::string& id) {
        game::RivalDroped m;
        m.set_id(id);
        m.set_lostmoney(100);
        return bytes(m);
    };
    // The order of the groups carries the meaning: hole cards first, best hand second. An empty
    // list still adds its group, so a player without a best hand keeps two groups.
    auto settle = [&](const std::string& id, int32_t gold, int32_t win, std::vector<int32_t> hole,
                      std::vector<int32_t> best, uint64_t score) {
        game::PlayerSettle s;
        s.set_id(id);
        s.set_gold(gold);
        s.set_winstate(win);
        s.set_texasscore(score);
        game::CardGroup* h = s.add_groups();
        for (int32_t c : hole) h->add_cards(c);
        game::CardGroup* b = s.add_groups();
        for (int32_t c : best) b->add_cards(c);
        return s;
    };
    // The outer list is the pots and the inner one the players settled in each, so the same player
    // can appear in several pots. The game id and total are the same for every pot, whatever its
    // entries add up to.
    auto over = [&](std::vector<std::vector<game::PlayerSettle>> pots) {
        game::TexasOver m;
        for (auto& pot : pots) {
            game::Over* o = m.add_poolsettles();
            o->set_gameid(77);
            o->set_totalwin(600);
            for (auto& s : pot) *o->add_settles() = s;
        }
        return bytes(m);
    };
    auto next = [&](int32_t ownSeat) {
        game::PrepareNextRound m;
        for (const auto& p : HoldemSeats(ownSeat)) *m.add_players() = p;
        return bytes(m);
    };
    const std::string own = kHoldemOwn;
    const std::string b = kHoldemRivals[0], c = kHoldemRivals[1], d = kHoldemRivals[2], e = kHoldemRivals[3];
    // Own: a pair of aces that ends in a full house; b: kings.
    const uint64_t fullHouse = (7ull << 56) | (1ull << 48) | (13ull << 40);
    // Compared as plain numbers, the top byte decides first. The full house, 0x07010d0000000000,
    // beats the two pairs, 0x030d010000000000, although its second byte is the smaller one.
    const uint64_t twoPairs = (3ull << 56) | (13ull << 48) | (1ull << 40);

    std::map<std::string, std::string> seeds;
    // The own player sits at 0 and b, c, d and e at 1 to 4. The draws bring three, one and one
    // card, which fills the desk to exactly the five that Check allows. The longer steps follow
    // the deal (40, or 2.01 s), the draws (30, or 1.51 s) and the settlement (63, or 3.16 s),
    // while ordinary turns get 0.21 s. The closing notice and deal then start another hand on the
    // same table.
    seeds["hand"] = EncodeHoldemFrames(
        0, {F{eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, 0, 2, notice(0)},
            F{eMsgId::CMD_S2C_GAME_BEGIN, 0, 40, begin(own, {0x11, 0x21})},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(d)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(d, 100)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(e)},
            F{eMsgId::CMD_S2C_GAME_RIVAL_DROPED, 0, 4, fold(e)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(own)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(own, 300)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(b)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(b, 250)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(c)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(c, 200)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(d)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(d, 200)},
            F{eMsgId::CMD_S2C_GAME_DRAW_CARD, 0, 30, draw({0x31, 0x1d, 0x2d})},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(b)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(b, 0)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(own)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(own, 400)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(b)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(b, 400)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(c)},
            F{eMsgId::CMD_S2C_GAME_RIVAL_DROPED, 0, 4, fold(c)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(d)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(d, 1100)},
            F{eMsgId::CMD_S2C_GAME_DRAW_CARD, 0, 30, draw({0x45})},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(b)},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 4, raise(b, 0)},
            F{eMsgId::CMD_S2C_GAME_DRAW_CARD, 0, 30, draw({0x38})},
            F{eMsgId::CMD_S2C_GAME_OVER, 0, 63,
              over({{settle(own, 1800, 0, {0x11, 0x21}, {0x11, 0x21, 0x31, 0x1d, 0x2d}, fullHouse),
                     settle(b, -700, 1, {0x3d, 0x4b}, {0x3d, 0x1d, 0x2d, 0x11, 0x21}, twoPairs),
                     settle(d, -1100, 1, {0x13, 0x14}, {}, 0)},
                    {settle(own, 200, 0, {0x11, 0x21}, {0x11, 0x21, 0x31, 0x1d, 0x2d}, fullHouse),
                     settle(b, -200, 1, {0x3d, 0x4b}, {0x3d, 0x1d, 0x2d, 0x11, 0x21}, twoPairs)}})},
            F{eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, 0, 20, next(0)},
            F{eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, 0, 2, notice(0)},
            F{eMsgId::CMD_S2C_GAME_BEGIN, 0, 40, begin(b, {0x1a, 0x2b})}});

    game::RoomChat chat;
    chat.set_id(b);
    chat.set_enummessage(0);
    chat.set_messagecontext("nice hand");
    game::DynamicChat emoji;
    emoji.set_id(c);
    emoji.set_item(3);
    game::S2CChangeTrusteeShip robot;
    robot.set_roleid(own);
    robot.set_state(true);
    game::S2CTexasAutoBuyGold buyIn;
    buyIn.set_changedstate(true);
    buyIn.set_minbetchip(400);
    game::GoldCoinChange gold;
    gold.set_role(own);
    gold.set_gold(9000);
    game::RivalEnter enter;
    *enter.mutable_player() = HoldemSeat("h-f", 2, 3000);
    game::LeaveTable leave;
    leave.set_id(c);
    // Each item of the record holds another message in encoded form beside its id, so reading it
    // back takes a second parse with the type that belongs to that id. The bodies come from the
    // same helpers as the live frames.
    game::GamePlay record;
    record.set_game_id(77);
    record.set_role_id(own);
    for (const auto& [id, body] : std::vector<std::pair<eMsgId, std::string>>{
             {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notice(2)},
             {eMsgId::CMD_S2C_GAME_BEGIN, begin(c, {0x19, 0x29})},
             {eMsgId::CMD_S2C_GAME_TURN, turn(own)},
             {eMsgId::CMD_S2C_GAME_DRAW_CARD, draw({0x12, 0x23, 0x34})}}) {
        game::GamePlayItem* item = record.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(body);
        item->set_inout("out");
        item->set_role_id("-1");
    }
    // The own player moves from seat 2 to seat 1 in the switch reply, and the enter reply at the
    // end of this seed repeats that seating.
    game::SwitchTableRsp switched;
    switched.set_gameid(0x7002);
    for (const auto& p : HoldemSeats(1)) *switched.mutable_game_data()->add_players() = p;
    seeds["side"] = EncodeHoldemFrames(
        2, {F{eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, 0, 2, notice(2)},
            F{eMsgId::CMD_S2C_GAME_BEGIN, 0, 40, begin(d, {0x1c, 0x4c})},
            F{eMsgId::CMD_S2C_GAME_CHAT, 0, 2, bytes(chat)},
            F{eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, 0, 2, bytes(emoji)},
            F{eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, 0, 2, bytes(robot)},
            F{eMsgId::CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD, 0, 2, bytes(buyIn)},
            F{eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, 0, 2, bytes(gold)},
            F{eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, 0, 4, bytes(leave)},
            F{eMsgId::CMD_S2C_GAME_RIVAL_ENTER, 0, 4, bytes(enter)},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 4, turn(own)},
            F{eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND, 0, 4, ""},
            F{eMsgId::CMD_S2C_GAME_PLAY, 0, 20, bytes(record)},
            F{eMsgId::CMD_S2C_GAME_SWITCH_TABLE, 0, 20, bytes(switched)},
            F{eMsgId::CMD_S2C_GAME_ENTER, 0, 2, [&] {
                  game::EnterGameRsp m;
                  for (const auto& p : HoldemSeats(1)) *m.add_players() = p;
                  return bytes(m);
              }()}});

    // Seven values in one draw, more than the desk may show, with a repeated card and a negative
    // number among them. The seed follows it with another draw of two.
    game::DrawCard bad;
    for (int32_t v : {0x00, 0x7f, 0x11, 0x11, -5, 0x1e, 0x51}) bad.add_cards(v);
    // Seat 9 lies outside the five seats 0 to 4, and the gold is negative.
    game::RivalEnter farSeat;
    *farSeat.mutable_player() = HoldemSeat("h-g", 9, -50);
    common::CommonPrompt prompt;
    prompt.set_promptno(166);
    // Starts from the last seat, 4, with a banker who is not at the table and a single hole card.
    // The raise uses the largest 32-bit value and the settlement a score with every bit set. The
    // three ff bytes are a varint that never ends, so that turn cannot be parsed, whereas an empty
    // body parses as a message with no fields set. The codes 171 and 169 exercise the longer code
    // form.
    seeds["edges"] = EncodeHoldemFrames(
        4, {F{eMsgId::CMD_S2C_GAME_BEGIN, 0, 2, begin("nobody", {0x11})},
            F{eMsgId::CMD_S2C_GAME_RIVAL_ENTER, 0, 2, bytes(farSeat)},
            F{eMsgId::CMD_S2C_GAME_DRAW_CARD, 0, 10, bytes(bad)},
            F{eMsgId::CMD_S2C_GAME_DRAW_CARD, 0, 10, draw({0x12, 0x13})},
            F{eMsgId::CMD_S2C_GAME_RAISE, 0, 2, raise(own, 2147483647)},
            F{eMsgId::CMD_S2C_GAME_OVER, 0, 63, over({{settle(own, 5, 0, {0x11}, {0x11, 0x7f}, ~0ull)}})},
            F{eMsgId::CMD_S2C_GAME_OVER, 0, 40, ""},
            F{eMsgId::CMD_S2C_GAME_TURN, 0, 2, "\xff\xff\xff"},
            F{eMsgId::CMD_S2C_GAME_SWITCH_TABLE, 171, 2, ""},
            F{eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, 0, 2, ""},
            F{eMsgId::CMD_S2C_COMMON_PROMPT, 0, 2, bytes(prompt)},
            F{eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, 0, 2, ""},
            F{eMsgId::CMD_S2C_GAME_ENTER, 169, 2, ""}});
    return seeds;
}

// The game connection the table's connection owner gets: it swallows every
// send (sizing the message, so a broken one shows) and opens on request.
class HoldemWire : public IWebFuction {
public:
    // The owner is kept as a plain pointer and not owned, so Open may only be called while the
    // owner is alive.
    explicit HoldemWire(IWebConfig* owner) : mOwner(owner) {}
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    // Sizing visits every field that is set, nested ones included, without needing a buffer. A
    // send without a message is accepted.
    void SendMsg(eMsgId, const google::protobuf::Message* ob) override {
        if (ob) (void)ob->ByteSizeLong();
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}
    // Connect does nothing here, so this is the only way the owner learns of a connection. Run
    // therefore decides the moment, after the entry has returned.
    void Open() { mOwner->OnConnectSuc(); }

private:
    IWebConfig* mOwner;
};

// A view that only opens: the lobby and the boxes the table leaves for.
class HoldemBareView : public UIBase {
public:
    ViewType GetViewType() override { return ViewType::Pop; }
};

class HoldemKeyWords : public localization_interface {
public:
    // Gives the key back as its text, so no language table has to be loaded and a label shows
    // which key it asked for.
    std::string GetStr(const std::string& key, const std::string&) override { return key; }
};
class HoldemKeyWordsSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<HoldemKeyWords>();
    }
};
class HoldemQuietTips : public INetTips {
public:
    void OpenTips(const std::string&, float) override {}
    void OpenMessageBox(const std::string&, const std::string&, const std::string&) override {}
};

// The scene every input plays on, built once: the UI root and camera, the
// templates under `root` (the repository) with every picture a named
// stand-in, the real table view and card objects, the lobby logged in as
// the own player with a match reply, and the whole hold'em install.
inline void BuildHoldemScene(const std::string& root) {
    // Turns a template key into a file path: "Assets/x" becomes root/assets/x and any other key is
    // taken relative to root as it stands. A file that cannot be opened gives nullopt, not an
    // error. root is captured by value because the loader, the pool and the view source keep
    // copies of this function after the scene is built.
    auto read = [root](const std::string& key) -> std::optional<std::string> {
        const std::string prefix = "Assets/";
        const std::string path = root + "/" + (key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key);
        std::ifstream file(path);
        if (!file) return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
        read, engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                         // A fresh sprite for every request, carrying just the key
                                         // as its name, so no image file is read.
                                         auto sprite = std::make_shared<engine::Sprite>();
                                         sprite->name = key;
                                         return sprite;
                                     },
                                     {}}));
    RegisterUiViews();
    LocalizeText::RegisterTemplateType();
    NumberShowAni::RegisterTemplateType();
    EffectsProxies::RegisterTemplateTypes();
    // A missing file, text that does not parse and a failed instantiation all end in a null
    // object; callers get no other sign of which it was.
    auto instantiate = [read](const std::string& key) -> engine::GameObject* {
        auto text = read(key);
        auto json = text ? engine::Template::Parse(*text) : std::nullopt;
        return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
    };
    engine::World& world = engine::World::Instance();
    // Only the poker view comes from its real prefab, because its nodes are what the table drives.
    // Other names get a bare canvas object, except "top_view", which gets none.
    UIManager::SetTemplateSource([instantiate](const std::string& name) -> engine::GameObject* {
        if (name == poker_view::kViewName) return instantiate("Assets/client_res/prefab/ui/" + name + ".prefab");
        if (name == "top_view") return nullptr;
        engine::GameObject* go = engine::World::Instance().CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        return go;
    });
    for (const char* name : {GinEntryUtil::kMainLobbyView, "comPopWindow_view"})
        UIManager::RegisterView<HoldemBareView>(name);
    engine::GameObject* ugui = world.CreateObject("UGUI");
    world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
    engine::GameObject* camera = world.CreateObject("UICamera", ugui);
    camera->AddComponent<engine::Camera>();
    engine::RectTransform* cameraRt = engine::RectTransform::Of(camera);
    if (!cameraRt) cameraRt = camera->AddComponent<engine::RectTransform>();
    cameraRt->SetPosition({0.f, 0.f, -1000.f});
    // The first function makes a card when the pool needs one. The second takes a returned card
    // off its parent before hiding it, so that it does not go down with a table view that is
    // destroyed later.
    GameObjectPool<TexasCardSingleGet>::SetPool([instantiate] { return instantiate(TexasCardSingleGet::kTemplate); },
                                                [](engine::GameObject* ob) {
                                                    ob->SetParent(nullptr);
                                                    ob->SetActive(false);
                                                });
    // The source has to be in place before the language changes, since the change is what asks it
    // for a table.
    Localization::Instance().SetTableSource(std::make_shared<HoldemKeyWordsSource>());
    (void)Localization::ChangeLanguage("eng");
    NetUi::SetTips(std::make_shared<HoldemQuietTips>());
    NetUi::SetTextResolver([](const std::string& key) { return key; });

    common::PlayerInfo own;
    own.set_roleid(kHoldemOwn);
    own.set_gold(50000);
    own.mutable_headinfo()->set_name("own");
    own.mutable_headinfo()->set_icon(7);
    own.mutable_headinfo()->set_avator("pic-7");
    own.mutable_headinfo()->set_gold(50000);
    role::LoginRsp login;
    *login.mutable_playeinfo() = own;
    const std::string body = login.SerializePartialAsString();
    // The lambda is called on the spot, and its frame goes to the lobby as if the server had
    // answered the login.
    GameLobby::Instance().LobbyConnectServerCallBack([&body] {
        // The frame's byte pointer shares ownership with this string, so the body lives as long as
        // some holder of the frame needs it, even after the local copy is gone.
        auto held = std::make_shared<std::string>(body);
        S2CMsgData frame;
        frame.ms = eMsgId::CMD_S2C_ROLE_LOGIN;
        frame.ob = BodyBytes(std::shared_ptr<const uint8_t>(held, reinterpret_cast<const uint8_t*>(held->data())),
                             held->size());
        return frame;
    }());
    InstallTexasTable();
}

// The table every input plays on (the scene built first).
class HoldemTable {
public:
    // What a broken check does; none: it aborts (the fuzzer's finding).
    std::function<void(const std::string&)> onBroken;

    // The maker captures this object's address, so a HoldemTable must stay where it was built, and
    // since the maker is set globally, two tables alive at once would displace each other's.
    HoldemTable() {
        TexasWeb::SetConnectionMaker([this](IWebConfig* owner) {
            auto wire = std::make_shared<HoldemWire>(owner);
            mWire = wire;
            return wire;
        });
    }
    // Takes the maker away first, as it would otherwise point at a dead table. The manager is
    // touched only if it has not been released, which matters when this runs during shutdown.
    ~HoldemTable() {
        TexasWeb::SetConnectionMaker(nullptr);
        if (!NetMgr::isRelaseIns()) NetMgr::Instance().SetGameWeb(nullptr);
    }

    void Run(std::span<const uint8_t> bytes) {
        ByteReader in(bytes);
        // Any first byte gives a valid seat: 7, for example, becomes seat 2.
        const int32_t ownSeat = in.U8() % 5;
        role::MatchRsp match;
        match.set_gameid(0x7001);
        match.set_gameinfo("holdem-table");
        match.set_ip("127.0.0.1");
        match.set_port(9300);
        GinEntryUtil::mMatchInfo() = match;
        {
            // The entry and its starter last only for this block. The wire made on the way is held
            // elsewhere and watched through mWire, so the lock below fails quietly if nothing kept
            // it.
            TexasEntry entry;
            std::unique_ptr<enter::IWebEntryConnect> web = TexasWeb::MakeStarter();
            enter::WarpEntry::EnterGame(entry, *web);
        }
        if (auto wire = mWire.lock()) wire->Open();
        game::EnterGameRsp seats;
        for (const auto& p : HoldemSeats(ownSeat)) *seats.add_players() = p;
        Deliver(eMsgId::CMD_S2C_GAME_ENTER, 0, seats.SerializePartialAsString(), 0.05);
        // Lets the caller tell whether the inputs really reach a table with the real view;
        // otherwise a run that never got in would look like one that found nothing.
        if (const TexasData* data = TexasDataUtil::mData(); data && dynamic_cast<poker_view*>(data->View())) ++mViewed;
        const std::vector<eMsgId>& handled = TexasNetSystem::HandledIds();
        while (!in.Empty()) {
            const eMsgId id = handled[in.U8() % handled.size()];
            uint16_t code = 0;
            // The two code bytes are read only when the marker is 240 or more, so this condition
            // fixes where the rest of the frame starts.
            if (in.U8() >= 240) code = static_cast<uint16_t>(in.I16());
            // Never zero, so each frame moves the clock: a step byte of 0 gives 0.01 s, 4 gives
            // 0.21 s, and 64 wraps round to 0.01 s again.
            const double step = 0.01 + (in.U8() % 64) * 0.05;
            // Read in two statements because the order in which the operands of one expression are
            // evaluated is not fixed, and swapped reads would change the length.
            const uint32_t low = in.U8();
            const uint32_t high = in.U8();
            const std::string body = in.Raw(low | (high << 8));
            Deliver(id, code, body, step);
            Check();
        }
        // Off the table, and its timelines run out.
        if (TexasDataUtil::mData()) TexasNetSystem::QuitTable();
        // One second in ten steps lets what leaving has started play on before the parked tables
        // are freed. The connection is dropped after that, and one more short step follows so the
        // next input starts after it.
        for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(0.1);
        TexasTablePark::FreeParked();
        if (!NetMgr::isRelaseIns()) NetMgr::Instance().SetGameWeb(nullptr);
        engine::Engine::Instance().Step(0.05);
    }

    // Frames delivered, and tables that showed the real view, over all runs.
    int mFrames = 0;
    // Adds up over all runs and is not reset by Run.
    int mViewed = 0;

private:
    // The entry reply comes through here as well, so mFrames is one higher per run than the number
    // of frames in the input.
    void Deliver(eMsgId id, uint16_t code, const std::string& body, double step) {
        DeliverFrame(id, code, body, step);
        ++mFrames;
    }

    // With a handler set this returns, so one Check can report several faults. Without one it
    // prints the reason and traps, which stops the process at the first.
    void Broken(const std::string& what) {
        if (onBroken) {
            onBroken(what);
            return;
        }
        std::fprintf(stderr, "hold'em table broken: %s\n", what.c_str());
        __builtin_trap();
    }

    void Check() {
        const TexasData* data = TexasDataUtil::mData();
        // A frame may have taken the player off the table, and then there is nothing left to
        // check.
        if (!data) return;
        if (data->mCards.size() > TexasData::kMaxDeskCards)
            Broken(std::to_string(data->mCards.size()) + " desk cards");
        const int32_t self = data->mPlayer.SelfPos();
        if (self < 0 || self >= TexasPlayer::kSeats) Broken("the own seat is " + std::to_string(self));
        // Checks the seat lookup in both directions: if screen seat 3 names h-c, h-c must have a
        // record and must be placed at 3. A player named by two seats fails at one of them, since
        // the way back gives a single position. Empty seats are allowed.
        for (int32_t ui = 0; ui < TexasPlayer::kSeats; ++ui) {
            const std::string id = data->mPlayer.GetIdByPos(ui);
            if (id.empty()) continue;
            if (!data->mPlayer.GetPlayerDataById(id)) Broken("screen seat " + std::to_string(ui) + " names " + id + ", who has no record");
            else if (data->mPlayer.GetUiPosById(id) != ui)
                Broken("screen seat " + std::to_string(ui) + " names " + id + ", who sits at " +
                       std::to_string(data->mPlayer.GetUiPosById(id)));
        }
    }

    // Weak, so that the driver does not keep a connection alive which the table has let go. Each
    // new connection replaces the one watched before.
    std::weak_ptr<HoldemWire> mWire;
};

}  // namespace poke::fuzz
