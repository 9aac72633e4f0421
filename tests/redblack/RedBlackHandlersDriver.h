/*
 * Writes and plays inputs in one byte format: the encoder and the seeds produce it, and
 * RedBlackTable::Run reads it back, with the order of RedBlackFuzzIds shared between the two.
 * BuildRedBlackScene has to run before the first Run, because entering the table needs its
 * templates, registered views and logged-in player. A RedBlackTable installs the connection maker,
 * and Run then enters the table, opens the wire, and delivers and checks one frame after another.
 * The scene, the connection manager and some table data are process-wide, so Run ends by clearing
 * what would otherwise reach the next input.
 */
#pragma once

// Bytes become server frames for a red/black table entered as the lobby
// enters it, with the real table view, heads, stages, chip flights and star:
// each frame is one of the table's nine message ids or the enter reply, with
// its error code, the seconds the clock steps after it and its body bytes as
// they stand, so the fuzzer mutates encoded messages of a recorded round.
// After every frame the head slots are checked: slot 6 is the own player's,
// slot 7 the others', every filled slot has its record, the own player's
// second slot holds the own player, and the view the table knows is the
// current one. The table is left at the end of each input.
//
// Frame bytes: id index (mod 10), code (under 240: none; else the next two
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

#include "client/core/Localization.h"
#include "client/core/SingleActionCallUtil.h"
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
#include "client/redblack/RedBlackEntry.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackInstall.h"
#include "client/redblack/rbWeb.h"
#include "client/redblack/red_black_view.h"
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

inline constexpr const char* kRedBlackOwn = "rb-own";
// The order is the slot order: the first three fill the rich list (slots 0 to 2), the last three
// the win list (slots 3 to 5). The bets built below index this array by slot.
inline constexpr const char* kRedBlackListed[] = {"rb-r0", "rb-r1", "rb-r2", "rb-w0", "rb-w1", "rb-w2"};

// The ids an input names, by index: the table's nine and the enter reply.
inline const std::vector<eMsgId>& RedBlackFuzzIds() {
    // A position in this list is what an input stores, so reordering it changes the meaning of
    // inputs already recorded, and adding an id also changes the modulus the reader uses.
    static const std::vector<eMsgId> ids = {
        eMsgId::CMD_S2C_GAME_BLACKRED_TURN,   eMsgId::CMD_S2C_GAME_BLACKRED_SHOW,
        eMsgId::CMD_S2C_GAME_BLACKRED_RAISE,  eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE,
        eMsgId::CMD_S2C_GAME_PLAY,            eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST,
        eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT,    eMsgId::CMD_S2C_GAME_CHAT,
        eMsgId::CMD_S2C_GAME_QUIT,            eMsgId::CMD_S2C_GAME_ENTER,
    };
    return ids;
}

// One server frame as the input writes it.
struct RedBlackFrame {
    eMsgId id;
    // Zero stands for success and takes one byte in the input; another value takes three.
    uint16_t code = 0;
    // In clock units, so the default 1 is 0.01 + 0.05 = 0.06 s. The reader folds it mod 64, which
    // makes 63 the longest step at 3.16 s.
    uint8_t step = 1;
    std::string body;
};

// The exact inverse of the reading loop in RedBlackTable::Run, so the two have to change together.
// For example a show frame (index 1) with code 171, step 2 and a 300-byte body becomes 01 ff ab 00
// 02 2c 01, then the body.
inline std::string EncodeRedBlackFrames(const std::vector<RedBlackFrame>& frames) {
    const std::vector<eMsgId>& ids = RedBlackFuzzIds();
    std::string out;
    for (const RedBlackFrame& f : frames) {
        // Frames must use listed ids: one outside the list would leave index at 10, which the
        // reader folds back to 0, the turn message.
        size_t index = 0;
        while (index < ids.size() && ids[index] != f.id) ++index;
        out.push_back(static_cast<char>(index));
        if (f.code == 0) {
            out.push_back(0);
        } else {
            // Any value from 240 up announces a code; the reader tests the range and not this
            // exact byte.
            out.push_back(static_cast<char>(0xff));
            out.push_back(static_cast<char>(f.code & 0xff));
            out.push_back(static_cast<char>(f.code >> 8));
        }
        out.push_back(static_cast<char>(f.step));
        // The length field has two bytes, so a longer body is cut at 65535. The append below uses
        // the same n; if the two differed, the reader would start the next frame in the wrong
        // place.
        const size_t n = f.body.size() > 0xffff ? 0xffff : f.body.size();
        out.push_back(static_cast<char>(n & 0xff));
        out.push_back(static_cast<char>(n >> 8));
        out.append(f.body, 0, n);
    }
    return out;
}

// The seed inputs, by file name: a round as the loopback service plays it,
// from the show through the seconds and the settlement to the next round's
// table; the side messages (chat, emoji, the other-players list, a replayed
// record, the server's quit); and the edges (a refused enter, lists of other
// lengths than the server sends, counts out of range, empty and broken bodies).
inline std::map<std::string, std::string> RedBlackSeeds() {
    using F = RedBlackFrame;
    // The partial form does not insist on required fields, so a message left half filled on
    // purpose still encodes.
    auto bytes = [](const google::protobuf::Message& m) { return m.SerializePartialAsString(); };
    auto listed = [](const std::string& id, int32_t gold) {
        game::playerInfo p;
        p.set_roleid(id);
        p.set_gem(2);
        p.mutable_headinfo()->set_name("n-" + id);
        p.mutable_headinfo()->set_icon(4);
        p.mutable_headinfo()->set_avator("");
        p.mutable_headinfo()->set_gold(gold);
        return p;
    };
    // The lists and the chips take any length and the rate any value, which lets the edge seed
    // send shapes an ordinary round does not have.
    auto show = [&](std::vector<std::string> rich, std::vector<std::string> win, std::vector<int32_t> chips,
                    int32_t rate) {
        game::BeginGameShow m;
        for (const auto& id : rich) *m.add_richmanlist() = listed(id, 90000);
        for (const auto& id : win) *m.add_winmanlist() = listed(id, 40000);
        for (int32_t c : chips) m.add_jettonpos(c);
        m.set_bluewinrate(rate);
        m.set_waitbettime(20);
        return bytes(m);
    };
    const std::vector<std::string> rich = {kRedBlackListed[0], kRedBlackListed[1], kRedBlackListed[2]};
    const std::vector<std::string> win = {kRedBlackListed[3], kRedBlackListed[4], kRedBlackListed[5]};
    const std::vector<int32_t> chips = {100, 500, 1000, 5000, 10000};
    auto status = [&](game::Statenotify::GameStatus s, int64_t betEnd) {
        game::Statenotify m;
        m.set_status(s);
        // Zero leaves the end time unset, so the field is absent from the bytes; a negative value
        // is still written.
        if (betEnd) m.set_betendtime(betEnd);
        return bytes(m);
    };
    // The seven heads' entries (one side each, ten counts) and the table's totals, the others adding `others`.
    auto second = [&](int32_t n, int32_t others) {
        game::TotalInfoPerSecond m;
        // Three runs of five chip columns: 0 to 4 for side 0 (black), 5 to 9 for side 1 (red), 10
        // to 14 for lucky.
        int32_t total[15] = {};
        for (int32_t s = 0; s < 7; ++s) {
            game::PerPlayerRaiseInfo* e = m.add_richmanlist();
            e->set_roleid(s == 6 ? kRedBlackOwn : kRedBlackListed[s]);
            // Even slots bet on side 0 and odd ones on side 1, so the own player in slot 6 bets on
            // side 0.
            const int32_t side = s % 2;
            e->set_betflag(side);
            // The first five counts hold one bet of n, in a column that moves with slot and n.
            // With n = 2, slot 0 puts 2 in column 2 and slot 5 also in column 2 but on the other
            // side, so total[2] and total[7] each gain 2.
            for (int32_t i = 0; i < 5; ++i) {
                const int32_t c = i == (s + n) % 5 ? n : 0;
                e->add_goldlist(c);
                total[side * 5 + i] += c;
            }
            // The last five counts are the lucky bet of n / 2, rounded down: n = 1 gives none, n =
            // 5 gives 2. Slots 0 and 5 share column 0, and slots 1 and 6 share column 1, so those
            // columns sum two players.
            for (int32_t i = 0; i < 5; ++i) {
                const int32_t c = i == s % 5 ? n / 2 : 0;
                e->add_goldlist(c);
                total[10 + i] += c;
            }
        }
        // Every column gets the same surplus, so total minus the seven heads' bets equals `others`
        // throughout. second(2, 5) sends black totals 5, 7, 7, 7, 7, of which the heads account
        // for 0, 2, 2, 2, 2.
        for (int32_t i = 0; i < 5; ++i) {
            m.add_blackareadgoldlist(total[i] + others);
            m.add_redareadgoldlist(total[5 + i] + others);
            m.add_luckyareadgoldlist(total[10 + i] + others);
        }
        return bytes(m);
    };
    auto settle = [&](int32_t changes) {
        game::BlackRedSettle m;
        for (int32_t c : {0x12, 0x25, 0x39}) m.mutable_bluecard()->add_cards(c);
        m.mutable_bluecard()->set_cardtype(0);
        for (int32_t c : {0x1b, 0x2b, 0x34}) m.mutable_redcard()->add_cards(c);
        m.mutable_redcard()->set_cardtype(1);
        m.set_winstate(true);
        // Even positions lose 700 and odd ones win 1500; `changes` sets how many positions the
        // settlement carries, so settle(3) sends -700, 1500, -700.
        for (int32_t i = 0; i < changes; ++i) m.add_goldchange(i % 2 ? 1500 : -700);
        return bytes(m);
    };
    auto player = [](const std::string& name, int32_t bet) {
        game::PerPlayerInfo p;
        p.mutable_headinfo()->set_name(name);
        p.mutable_headinfo()->set_icon(1);
        p.mutable_headinfo()->set_avator("");
        p.set_playername(name);
        p.set_goldnum(12000);
        p.set_recentbetgoldnum(bet);
        p.set_recentwinroundnum(3);
        return p;
    };
    game::BlackRedOtherPlayerList list;
    *list.mutable_topwinplayer() = player("top-win", 900);
    *list.mutable_toprichplayer() = player("top-rich", 300);
    // Out of order, with a tie and a zero: two entries share the bet 500 and therefore the name
    // p500 as well.
    for (int32_t bet : {500, 2000, 500, 0}) *list.add_playerbetlist() = player("p" + std::to_string(bet), bet);
    game::RoomChat chat;
    // The chat comes from a rich-list player and the emoji below from a win-list player, so both
    // name someone seated in slots 0 to 5 once a show has arrived.
    chat.set_id(kRedBlackListed[1]);
    chat.set_enummessage(0);
    chat.set_messagecontext("good luck");
    game::DynamicChat emoji;
    emoji.set_id(kRedBlackListed[4]);
    emoji.set_item(2);
    emoji.set_isanimation(true);
    constexpr int64_t kEnd = 1700000000000;  // UTC ms; betting well over before the engine's clock

    std::map<std::string, std::string> seeds;
    // Bets and the others' share grow from second to second, as totals do within a round. A step
    // of 20 lasts 1.01 s, and the settlement gets the longest step, 3.16 s, to play in. The round
    // goes on into a second show with smaller totals, so values kept from the first round would
    // show up.
    seeds["round"] = EncodeRedBlackFrames(
        {F{eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, 0, 2, show(rich, win, chips, 45)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_TURN, 0, 1, status(game::Statenotify::GameWaitBegin, 0)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_TURN, 0, 20, status(game::Statenotify::GamePlayerBet, kEnd)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 20, second(1, 2)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 20, second(2, 5)},
         F{eMsgId::CMD_S2C_GAME_CHAT, 0, 2, bytes(chat)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 20, second(4, 9)},
         F{eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, 0, 2, bytes(emoji)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 20, second(5, 12)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, 0, 63, settle(8)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST, 0, 2, bytes(list)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_TURN, 0, 20, status(game::Statenotify::GameNextRound, 0)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, 0, 2, show(rich, win, chips, 60)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_TURN, 0, 20, status(game::Statenotify::GamePlayerBet, kEnd)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 20, second(3, 1)}});

    // A whole round packed into the body of one play message: each item carries its own message
    // id, code and encoded body, nested inside the outer frame.
    game::GamePlay record;
    // The same game id that RedBlackTable::Run puts into the match it enters with.
    record.set_game_id(0x7100);
    record.set_role_id(kRedBlackOwn);
    for (const auto& [id, body] : std::vector<std::pair<eMsgId, std::string>>{
             {eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, show(rich, win, chips, 50)},
             {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, status(game::Statenotify::GamePlayerBet, kEnd)},
             {eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, second(2, 3)},
             {eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, second(6, 8)},
             {eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, settle(8)},
             {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, status(game::Statenotify::GameNextRound, 0)},
             {eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, show(rich, win, chips, 50)}}) {
        game::GamePlayItem* item = record.add_list();
        // The id is stored as its number, so an item can name a message without a place in
        // RedBlackFuzzIds, unlike a frame of the input.
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(body);
        item->set_inout("out");
        item->set_role_id("-1");
    }
    game::RoomChat phrase;
    // A sender who sits in no slot, with a phrase number and no text: the counterpart of the
    // seated player's written chat.
    phrase.set_id("nobody");
    phrase.set_enummessage(3);
    // Live frames follow the replayed round on the same table. The quit stands last, so the frames
    // before it do not depend on the state it leaves.
    seeds["side"] = EncodeRedBlackFrames(
        {F{eMsgId::CMD_S2C_GAME_PLAY, 0, 20, bytes(record)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 20, second(7, 4)},
         F{eMsgId::CMD_S2C_GAME_CHAT, 0, 2, bytes(phrase)},
         F{eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, 0, 2, bytes(emoji)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST, 0, 2, bytes(list)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, 0, 63, settle(8)},
         F{eMsgId::CMD_S2C_GAME_QUIT, 0, 4, ""}});

    // Counts the wire does not carry: negative, vast, a side flag of neither side, another id in the own place.
    game::TotalInfoPerSecond wild;
    // Nine entries for seven heads. The ids wrap, so entries 7 and 8 repeat the players of entries
    // 1 and 2.
    for (int32_t s = 0; s < 9; ++s) {
        game::PerPlayerRaiseInfo* e = wild.add_richmanlist();
        e->set_roleid(s == 6 ? "someone-else" : kRedBlackListed[s % 6]);
        // Entries 2, 5 and 8 carry flag 2; the others alternate between the two real sides.
        e->set_betflag(s % 3 == 2 ? 2 : s % 2);
        // Odd entries have three counts and even ones twelve, around the usual ten. Each starts
        // with -40 and 2000000000, so adding the second column of just two entries already passes
        // the 32-bit range.
        for (int32_t i = 0; i < (s % 2 ? 3 : 12); ++i) e->add_goldlist(i == 0 ? -40 : (i == 1 ? 2000000000 : i));
    }
    // Seven columns in place of five, with the largest 32-bit value at index 2. Red gets a single
    // column below and lucky none, so the three areas differ in length.
    for (int32_t i = 0; i < 7; ++i) wild.add_blackareadgoldlist(i == 2 ? 2147483647 : -i);
    wild.add_redareadgoldlist(3);
    // Starts with bets and a settlement before any show has seated players. The odd show lists the
    // own player in both lists, gives five rich players for three slots, seven chips and a rate of
    // 250; a later one is nearly empty with rate -5. A valid show body under code 171 separates
    // the error path from a parse failure. The raw bodies are plain literals, so one containing a
    // zero byte would be cut there and needs an explicit length.
    seeds["edges"] = EncodeRedBlackFrames(
        {F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 2, second(3, 1)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, 0, 2, settle(8)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, 0, 2,
           show({kRedBlackListed[0], kRedBlackOwn, kRedBlackListed[1], kRedBlackListed[2], kRedBlackListed[3]},
                {kRedBlackOwn}, {100, 500, 1000, 5000, 10000, 20000, 1}, 250)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 10, bytes(wild)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, 0, 10, settle(3)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, 0, 2, show({}, {}, {7}, -5)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_TURN, 0, 10, status(game::Statenotify::GamePlayerBet, -1)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_TURN, 0, 2, status(game::Statenotify::GameDismiss, 0)},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, 0, 10, ""},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, 0, 10, ""},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST, 0, 2, ""},
         F{eMsgId::CMD_S2C_GAME_CHAT, 0, 2, "\xff\xff\xff"},
         F{eMsgId::CMD_S2C_GAME_PLAY, 0, 2, "\x0a\x05\x08"},
         F{eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, 171, 2, show(rich, win, chips, 45)},
         F{eMsgId::CMD_S2C_GAME_ENTER, 0, 2, ""},
         F{eMsgId::CMD_S2C_GAME_ENTER, 169, 4, ""}});
    return seeds;
}

// The game connection the table's connection owner gets: it swallows every
// send (sizing the message, so a broken one shows) and opens on request.
class RedBlackWire : public IWebFuction {
public:
    explicit RedBlackWire(IWebConfig* owner) : mOwner(owner) {}
    // Connecting reports nothing by itself; success comes when Run calls Open, which keeps the
    // moment of entry under the driver's control.
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId, const google::protobuf::Message* ob) override {
        // Sizing walks the whole message, nested ones included, so bad memory in it is touched
        // here. A send without a message is accepted.
        if (ob) (void)ob->ByteSizeLong();
    }
    // Hooks are dropped when set and read back empty, so nothing can depend on one installed here.
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}
    void Open() { mOwner->OnConnectSuc(); }

private:
    // Not owned: the connection owner has to be alive when Open is called.
    IWebConfig* mOwner;
};

// A view that only opens: the lobby, the boxes and the list the table opens.
class RedBlackBareView : public UIBase {
public:
    ViewType GetViewType() override { return ViewType::Pop; }
};

class RedBlackKeyWords : public localization_interface {
public:
    // The key stands for its own text and the second argument is ignored, so shown texts do not
    // depend on a language file.
    std::string GetStr(const std::string& key, const std::string&) override { return key; }
};
class RedBlackKeyWordsSource : public ILanguageTableSource {
public:
    // Every asset name exists and gives the same kind of table, so changing the language needs no
    // file on disk.
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<RedBlackKeyWords>();
    }
};
class RedBlackQuietTips : public INetTips {
public:
    // Tips and message boxes vanish, so a frame with an error code opens nothing through this
    // interface.
    void OpenTips(const std::string&, float) override {}
    void OpenMessageBox(const std::string&, const std::string&, const std::string&) override {}
};

// The scene every input plays on, built once: the UI root and camera, the
// templates under `root` (the repository) with every picture a named
// stand-in, the real table view and head, the lobby logged in as the own
// player, and the whole red/black install.
inline void BuildRedBlackScene(const std::string& root) {
    // Captures root by value because the lambda lives on in the loader and the view source after
    // this function has returned.
    auto read = [root](const std::string& key) -> std::optional<std::string> {
        const std::string prefix = "Assets/";
        // The keys' "Assets/" becomes the repository's "assets/", which matters where file names
        // are case-sensitive: "Assets/client_res/a" is read from root + "/assets/client_res/a".
        // Other keys are taken under root as they stand.
        const std::string path = root + "/" + (key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key);
        std::ifstream file(path);
        if (!file) return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
        read, engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                         auto sprite = std::make_shared<engine::Sprite>();
                                         sprite->name = key;
                                         return sprite;
                                     },
                                     {}}));
    // Component types are registered before any template is instantiated, since a template refers
    // to them by name.
    RegisterUiViews();
    LocalizeText::RegisterTemplateType();
    NumberShowAni::RegisterTemplateType();
    EffectsProxies::RegisterTemplateTypes();
    auto instantiate = [read](const std::string& key) -> engine::GameObject* {
        auto text = read(key);
        auto json = text ? engine::Template::Parse(*text) : std::nullopt;
        // A file that cannot be read and text that does not parse both end as null, so a wrong
        // root shows up as a view that does not open. Run counts opened views in mViewed.
        return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
    };
    engine::World& world = engine::World::Instance();
    UIManager::SetTemplateSource([instantiate](const std::string& name) -> engine::GameObject* {
        // This one view is built from its real prefab. "top_view" gets no object, and other names
        // get an empty canvas, enough for the bare views registered below.
        if (name == red_black_view::kViewName) return instantiate("Assets/client_res/prefab/ui/" + name + ".prefab");
        if (name == "top_view") return nullptr;
        engine::GameObject* go = engine::World::Instance().CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        return go;
    });
    InstallRedBlackTable();
    for (const char* name : {GinEntryUtil::kMainLobbyView, "comPopWindow_view", "rb_list_view", "roleinfo_view_v2"})
        UIManager::RegisterView<RedBlackBareView>(name);
    engine::GameObject* ugui = world.CreateObject("UGUI");
    world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
    engine::GameObject* camera = world.CreateObject("UICamera", ugui);
    camera->AddComponent<engine::Camera>();
    engine::RectTransform* cameraRt = engine::RectTransform::Of(camera);
    // Added when the camera does not have one yet, so the object does not end up with two.
    if (!cameraRt) cameraRt = camera->AddComponent<engine::RectTransform>();
    cameraRt->SetPosition({0.f, 0.f, -1000.f});
    // The source goes in before the language changes, so the change finds a table to load.
    Localization::Instance().SetTableSource(std::make_shared<RedBlackKeyWordsSource>());
    (void)Localization::ChangeLanguage("eng");
    NetUi::SetTips(std::make_shared<RedBlackQuietTips>());
    NetUi::SetTextResolver([](const std::string& key) { return key; });

    common::PlayerInfo own;
    own.set_roleid(kRedBlackOwn);
    own.set_gold(80000);
    own.mutable_headinfo()->set_name("own");
    own.mutable_headinfo()->set_icon(7);
    own.mutable_headinfo()->set_avator("");
    own.mutable_headinfo()->set_gold(80000);
    role::LoginRsp login;
    *login.mutable_playeinfo() = own;
    const std::string body = login.SerializePartialAsString();
    // Logs in by handing the lobby callback an encoded reply, the form a server's answer has,
    // instead of setting the player directly. The lambda runs on the spot, so its reference to
    // body stays valid.
    GameLobby::Instance().LobbyConnectServerCallBack([&body] {
        auto held = std::make_shared<std::string>(body);
        S2CMsgData frame;
        frame.ms = eMsgId::CMD_S2C_ROLE_LOGIN;
        // Shares ownership of the held string while pointing at its bytes, so the body stays alive
        // as long as the frame or a copy of the pointer does.
        frame.ob = BodyBytes(std::shared_ptr<const uint8_t>(held, reinterpret_cast<const uint8_t*>(held->data())),
                             held->size());
        return frame;
    }());
}

// The table every input plays on (the scene built first).
class RedBlackTable {
public:
    // What a broken check does; none: it aborts (the fuzzer's finding).
    std::function<void(const std::string&)> onBroken;

    RedBlackTable() {
        // The maker captures this, so the object must stay where it is while the maker is
        // installed; the destructor takes it out again.
        rbWeb::SetConnectionMaker([this](IWebConfig* owner) {
            auto wire = std::make_shared<RedBlackWire>(owner);
            // Kept weak: the connection belongs to whoever asked for it, and holding it here would
            // prolong its life past the table's. Each entry replaces the pointer.
            mWire = wire;
            return wire;
        });
    }
    ~RedBlackTable() {
        rbWeb::SetConnectionMaker(nullptr);
        if (!NetMgr::isRelaseIns()) NetMgr::Instance().SetGameWeb(nullptr);
    }

    // Plays one input from entry to exit. Empty input still enters and leaves the table, with no
    // frame between.
    void Run(std::span<const uint8_t> bytes) {
        ByteReader in(bytes);
        role::MatchRsp match;
        match.set_gameid(0x7100);
        match.set_gameinfo("rb-table");
        // The address is not dialled, since RedBlackWire::Connect does nothing; the lobby's entry
        // just needs a filled match.
        match.set_ip("127.0.0.1");
        match.set_port(9400);
        GinEntryUtil::mMatchInfo() = match;
        {
            // The entry and the handle are gone at the end of this block, before the connection
            // opens, so the table has to run without them.
            RedBlackEntry entry;
            std::unique_ptr<enter::IWebEntryConnect> web = rbWeb::MakeHandle();
            enter::WarpEntry::EnterGame(entry, *web);
        }
        // Opened after EnterGame has returned, so success does not arrive in the middle of
        // entering.
        if (auto wire = mWire.lock()) wire->Open();
        // Gives the opening one engine step before the view is counted.
        engine::Engine::Instance().Step(0.05);
        if (red_black_view::Current()) ++mViewed;
        const std::vector<eMsgId>& ids = RedBlackFuzzIds();
        while (!in.Empty()) {
            // Any byte names an id, so a mutated one still gives a frame: 13 % 10 = 3 is the
            // settlement.
            const eMsgId id = ids[in.U8() % ids.size()];
            uint16_t code = 0;
            // Sixteen of the 256 values bring a code, so most mutated frames still go down the
            // success path.
            if (in.U8() >= 240) code = static_cast<uint16_t>(in.I16());
            // Between 0.01 and 3.16 s. The constant part keeps the clock moving even for a zero
            // byte.
            const double step = 0.01 + (in.U8() % 64) * 0.05;
            // Read into two variables because the operands of | have no fixed order of evaluation;
            // two reads in one expression could swap the bytes.
            const uint32_t low = in.U8();
            const uint32_t high = in.U8();
            const std::string body = in.Raw(low | (high << 8));
            DeliverFrame(id, code, body, step);
            ++mFrames;
            Check();
        }
        // Off the table, and its timelines run out.
        if (RedBlackFightData* data = RedBlackFightDataUtil::mData())
            SingleActionCallUtil::DoAction(data->mSingleAction, static_cast<int32_t>(RedFightActionName::eOther),
                                           static_cast<int32_t>(RedFightActionPos::eQuitFunc));
        // One second in ten steps, before the parked rounds are freed, so what is still running
        // gets time to end first.
        for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(0.1);
        RedBlackRoundPark::FreeParked();
        // Static, so they outlive the table: without the reset one input's show and chip choice
        // would reach the next, and a finding would no longer replay from its input alone.
        RedBlackFightData::mShowData.reset();
        RedBlackFightData::mSelectChipIdx = 0;
        if (!NetMgr::isRelaseIns()) NetMgr::Instance().SetGameWeb(nullptr);
        // One more step once the connection is dropped, so that work left for the next frame runs
        // now and not inside the next input.
        engine::Engine::Instance().Step(0.05);
    }

    // Frames delivered, and tables that showed the real view, over all runs.
    int mFrames = 0;
    // Rises by at most one per Run, so comparing it with the number of runs tells whether each one
    // got its view.
    int mViewed = 0;

private:
    // With onBroken set, Check goes on after a report, so one frame can report several breaks.
    // Without it the text is printed first, then the trap ends the process.
    void Broken(const std::string& what) {
        if (onBroken) {
            onBroken(what);
            return;
        }
        std::fprintf(stderr, "red/black table broken: %s\n", what.c_str());
        __builtin_trap();
    }

    void Check() {
        RedBlackFightData* data = RedBlackFightDataUtil::mData();
        // No table data means no table, so there is nothing to check; the remaining frames are
        // still delivered.
        if (!data) return;
        const RedBlackFightPlayer& players = data->mPlayers;
        const std::string& own = players.GetHeadId(RedBlackFightPlayer::selfIdx);
        // An empty slot passes here and in the checks below: the rules concern who fills a slot,
        // not whether it is filled.
        if (!own.empty() && own != data->mSelfId) Broken("slot 6 holds " + own);
        const std::string& others = players.GetHeadId(RedBlackFightPlayer::otherIdx);
        if (!others.empty() && others != RedBlackFightPlayer::otherPlayer) Broken("slot 7 holds " + others);
        for (int32_t s = 0; s < RedBlackFightPlayer::totalCount; ++s) {
            const std::string& id = players.GetHeadId(s);
            if (!id.empty() && !players.GetHeadData(id)) Broken("slot " + std::to_string(s) + " names " + id + ", who has no record");
        }
        // Negative means the own player has no second slot. Otherwise it has to lie below 6, since
        // slot 6 is the own seat itself, and it has to name the own player.
        const int32_t second = players.FakeSelfIdx();
        if (second >= RedBlackFightPlayer::selfIdx) Broken("the own second slot is " + std::to_string(second));
        if (second >= 0 && players.GetHeadId(second) != data->mSelfId) Broken("the own second slot names another player");
        // The stored rate has to stay within 0 to 100 whatever the server sent; the edge seed
        // sends 250 and -5.
        if (data->mBlueWinRate < 0 || data->mBlueWinRate > 100) Broken("the blue rate is " + std::to_string(data->mBlueWinRate));
        UIBase* view = data->mView.Get();
        // A view that is already gone passes; one that lives but is not the current one means the
        // table draws on an old screen.
        if (view && view != red_black_view::Current()) Broken("the table's view is not the current one");
    }

    std::weak_ptr<RedBlackWire> mWire;
};

}  // namespace poke::fuzz
