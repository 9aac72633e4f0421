/*
 * Builds the recorded round that the replay tests feed to a table, and a stage manager whose
 * stages do nothing when they begin or end, so a test can follow the stage number alone.
 * RecordedRound wraps its packets in sending order. Two running values tie them together: picks
 * lower the pile count, discards replace the up card, and the next turn packet reports both. A
 * handler can therefore rebuild the table only by applying the packets in order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/table/StageMgrBase.h"
#include "game.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/table/ReplayRecord.h"

namespace poke::test {

// The stages of the small game: waiting (1), dealing (2), playing (3).
class ReplayStages : public StageMgrBase {
public:
    // Called from this class's own constructor, the virtual call runs the override below, and the
    // base's mStages is already built by then.
    ReplayStages() { InitStage(); }

protected:
    struct Stage : IGameStage {
        int32_t id;
        explicit Stage(int32_t i) : id(i) {}
        int32_t stageName() override { return id; }
        void begin() override {}
        void end() override {}
    };
    void InitStage() override {
        // Four entries, 0 to 3, keep a stage's id equal to its index; the game itself plays only 1
        // to 3.
        for (int32_t i = 0; i < 4; ++i) mStages.push_back(std::make_unique<Stage>(i));
    }
    IGameStage* GetStage(int32_t stage) override { return FindListedStage(stage); }
};

// One round as the server records it: the begin notice, the deal, turns with
// the own pick and discard and the rival's discards, and packets a returning
// player never sees again (chat, the rival's pick, a packet for the rival).
inline std::vector<game::GamePlayItem> RecordedRound() {
    std::vector<game::GamePlayItem> out;
    auto add = [&](eMsgId id, const std::string& to, const google::protobuf::Message& body) {
        out.push_back(Recorded(id, to, Bytes(body)));
    };
    game::NotifyBegin notice;
    notice.set_gameid(7);
    notice.set_countdown(5);
    notice.set_point2gold(1);
    for (auto [id, pos] : {std::pair{"me", 0}, std::pair{"rival", 2}, std::pair{"third", 4}}) {
        game::GamePlayer* p = notice.add_players();
        p->mutable_info()->set_roleid(id);
        p->mutable_info()->mutable_headinfo()->set_name(id);
        p->set_pos(pos);
    }
    add(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "-1", notice);
    game::Begin begin;
    begin.set_gameid(7);
    begin.set_joker(5);
    for (int32_t v : Cards("AC 2C 3C 5D 6D 7D 9S TS JS QH KH AH 4H")) begin.add_cards(v);
    add(eMsgId::CMD_S2C_GAME_BEGIN, "me", begin);
    // The rival gets the same thirteen cards, so only the address tells the two deals apart.
    game::Begin rivalHand = begin;
    add(eMsgId::CMD_S2C_GAME_BEGIN, "rival", rivalHand);

    // Drops by one after a pick of either player: 80, 79, 78, 77, and 76 in the closing turn.
    int32_t pileNum = 80;
    int32_t up = Card("8C");
    auto turnTo = [&](const char* who) {
        game::Turn t;
        t.set_turn(1);
        t.set_id(who);
        t.set_upcard(up);
        t.set_pilecard(-1);
        t.set_pilenum(pileNum);
        add(eMsgId::CMD_S2C_GAME_TURN, "-1", t);
    };
    const int32_t picks[] = {Card("8D"), Card("9D")};
    const int32_t discards[] = {Card("9S"), Card("2C")};
    const int32_t rivalDiscards[] = {Card("TH"), Card("QS")};
    for (int round = 0; round < 2; ++round) {
        turnTo("me");
        game::PickCardRsp pick;
        pick.set_card(picks[round]);
        add(eMsgId::CMD_S2C_GAME_PICK, "me", pick);
        --pileNum;
        game::DiscardCardRsp discard;
        discard.set_card(discards[round]);
        add(eMsgId::CMD_S2C_GAME_DISCARD, "me", discard);
        up = discards[round];
        game::RoomChat line;
        line.set_id("rival");
        line.set_messagecontext("gg");
        add(eMsgId::CMD_S2C_GAME_CHAT, "-1", line);
        turnTo("rival");
        game::RivalPick rivalPick;
        rivalPick.set_id("rival");
        rivalPick.set_card(-1);
        add(eMsgId::CMD_S2C_GAME_RIVAL_PICK, "-1", rivalPick);
        --pileNum;
        game::RivalDiscard rivalDiscard;
        rivalDiscard.set_id("rival");
        rivalDiscard.set_card(rivalDiscards[round]);
        add(eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, "-1", rivalDiscard);
        up = rivalDiscards[round];
    }
    // Without this turn the record would never report the rival's last pick or the final up card,
    // QS.
    turnTo("me");
    return out;
}

}  // namespace poke::test
