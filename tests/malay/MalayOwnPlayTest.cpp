/*
 * Plays cards as the local player and follows each play until the server's answer. The table keeps
 * two maps from slot to group: a play changes `mClientDatas` at once and sends a request, while
 * `mServerDatas` waits for the answer. A confirmation brings both to the server's version, and a
 * refusal restores the client copy, except in a replay. The fixture's `calls`, `sounds`, `removed`
 * and `confirmed` lists record the side effects, so tests clear them just before the step they
 * measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyNetSystem.h"
#include "game.pb.h"
#include "tests/malay/MalayNetFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::kSelf;
using test::Cards;
using test::MText;
using MalayOwnPlayTest = test::MalayNetTable;

// An empty slot reads as "-", so a missing group shows up as a plain text mismatch instead of a
// dereferenced end iterator.
std::string Slot(const MalayRyTableData::Groups& groups, int32_t slot) {
    auto it = groups.find(slot);
    return it == groups.end() ? "-" : MText(it->second->Cards());
}

// Lays the group through a rival's packet instead of writing the maps, so both table copies hold
// it before the own play starts.
void LaySlot0(MalayOwnPlayTest& t, const char* cards) {
    game::BroadcastRivalDiscard stick;
    stick.set_role("b");
    stick.set_index(0);
    for (int32_t v : Cards(cards)) stick.add_pickcards(v);
    stick.set_oddcards(10);
    t.Push(eMsgId::CMD_S2C_GAME_RIVAL_STICK, stick);
}

// An empty `cards` string leaves the card list empty, as the refusals below use it. `odd` is the
// hand count the answer reports for the player; it is taken over on a confirmation and ignored
// otherwise.
game::S2CStickCard Answer(bool ok, int32_t slot, const char* cards, int32_t odd = 9) {
    game::S2CStickCard a;
    a.set_status(ok);
    a.set_index(slot);
    for (int32_t v : Cards(cards)) a.add_pickcards(v);
    a.set_oddcards(odd);
    return a;
}

// The request of each kind of own play: only the new cards, with their
// represented-card bits, and the side flag set when cards go before the old first card.
TEST_F(MalayOwnPlayTest, ThePlayIsShownAtOnceAndSentWithItsNewCardsAndSide) {
    // `play` is the whole group as it should look afterwards, and `sent` is the part the slot did
    // not hold yet. For "in front", slot 0 holds 5H 6H 7H and the play is X1=4H 5H 6H 7H, so X1=4H
    // alone is sent, with `front` true. `handTaken` lists every card of the play, even those
    // already on the table, and shows the joker without the card it stands for.
    struct Case {
        const char* name;
        int32_t slot;
        const char* play;
        const char* sent;
        bool front;
        const char* handTaken;
    } cases[] = {
        {"new group", 1, "9D 9C X1=9S", "9D 9C X1=9S", false, "9D 9C X1"},
        {"appended", 0, "5H 6H 7H 8H", "8H", false, "5H 6H 7H 8H"},
        {"in front", 0, "X1=4H 5H 6H 7H", "X1=4H", true, "X1 5H 6H 7H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dealt("8H 9D 9C X1 3S");
        LaySlot0(*this, "5H 6H 7H");
        // Dealing and laying may leave entries behind; clearing both lists lets the counts of 1
        // below refer to this play alone.
        removed.clear();
        wire->sent.clear();
        // The aliasing constructor shares ownership with `lapToken` but stores its address as a
        // helper pointer. That gives a non-null helper without building one, good only for null
        // checks: using it as a real helper would be undefined behaviour. The play is expected to
        // reset it.
        data->mHelper = std::shared_ptr<MalayRyHintHelper>(lapToken, reinterpret_cast<MalayRyHintHelper*>(lapToken.get()));
        data->StickCards(MalayRyTableItem(Cards(c.play), c.slot, kSelf));
        ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_STICK), 1u);
        const auto req = wire->Last<game::C2SStickCard>(eMsgId::CMD_C2S_GAME_STICK);
        EXPECT_EQ(req.index(), c.slot);
        EXPECT_EQ(MText(std::vector<int32_t>(req.pickcards().begin(), req.pickcards().end())), c.sent);
        EXPECT_EQ(req.leftorright(), c.front);
        EXPECT_EQ(req.role(), kSelf);
        ASSERT_EQ(removed.size(), 1u);
        EXPECT_EQ(MText(removed[0]), c.handTaken);
        EXPECT_EQ(Slot(data->mTable.mClientDatas, c.slot), c.play);
        EXPECT_EQ(Slot(data->mTable.mServerDatas, 0), "5H 6H 7H");  // the server's copy waits for the answer
        EXPECT_EQ(data->mHelper, nullptr);
        net.reset();
    }
}

TEST_F(MalayOwnPlayTest, TheAnswerConfirmsConfirmsDifferentlyOrRollsBack) {
    Dealt("8H 9D 9C X1 3S");
    LaySlot0(*this, "5H 6H 7H");
    Turn(kSelf);
    lapFirst = true;
    // The played cards are still on their way to the slot when the answer comes.
    data->mTable.mIsCardMoving = [](int32_t) { return true; };

    // Confirmed with the joker standing for another card than the client chose.
    data->StickCards(MalayRyTableItem(Cards("9D 9C X1=9S"), 1, kSelf));
    // Cleared after the play and before the answer, so the lists that follow hold the answer's
    // effects alone, in the order they must happen.
    calls.clear();
    sounds.clear();
    // The client chose 9S for the joker and the server answers 9H. The server's choice has to
    // replace it in both copies, and the reported 7 becomes the own card count.
    Push(eMsgId::CMD_S2C_GAME_STICK, Answer(true, 1, "9D 9C X1=9H", 7));
    EXPECT_EQ(sounds, (std::vector<int>{41}));
    EXPECT_EQ(calls, (std::vector<std::string>{"lapCheck:me", "lapNew", "jokerClose"}));
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(MText(confirmed[0]), "9D 9C X1=9H");
    EXPECT_EQ(Slot(data->mTable.mServerDatas, 1), Slot(data->mTable.mClientDatas, 1));
    // Equality of the two slots would also hold if both were empty or both still showed 9S, so the
    // joker's new meaning is checked by itself.
    EXPECT_EQ(Slot(data->mTable.mServerDatas, 1).find("X1=9H") != std::string::npos, true);
    EXPECT_FALSE(data->isMyFirstTurn);
    EXPECT_EQ(data->mPlayer.GetPlayerByID(kSelf)->mCardsNum, 7);

    // Refused while still the own turn: table and hand back, the hints rebuilt.
    data->StickCards(MalayRyTableItem(Cards("5H 6H 7H 8H"), 0, kSelf));
    // The refused play had already put 8H on slot 0 in the client copy. Rolling back returns it to
    // 5H 6H 7H, which the server copy kept all along. The hint call ends in 0 because the
    // confirmed play above cleared `isMyFirstTurn`; in the invalid-group test the flag is still
    // set and it ends in 1.
    calls.clear();
    Push(eMsgId::CMD_S2C_GAME_STICK, Answer(false, 0, ""));
    EXPECT_EQ(Slot(data->mTable.mClientDatas, 0), "5H 6H 7H");
    EXPECT_EQ(calls, (std::vector<std::string>{"handBack", "selfHint:0", "jokerClose"}));

    // Refused after the turn moved on: roll-back only.
    data->StickCards(MalayRyTableItem(Cards("5H 6H 7H 8H"), 0, kSelf));
    // The turn ends between play and answer. The table and hand still have to come back, but no
    // hints are rebuilt for a turn that is over.
    data->mTurn.mIsMyTurn = false;
    calls.clear();
    Push(eMsgId::CMD_S2C_GAME_STICK, Answer(false, 0, ""));
    EXPECT_EQ(calls, (std::vector<std::string>{"handBack", "jokerClose"}));
    EXPECT_EQ(Slot(data->mTable.mClientDatas, 0), "5H 6H 7H");
}

TEST_F(MalayOwnPlayTest, ARefusalInAReplayIsNotRolledBack) {
    Dealt("8H 9D 9C X1 3S");
    LaySlot0(*this, "5H 6H 7H");
    // This play is still unanswered when the replay brings its refusal.
    data->StickCards(MalayRyTableItem(Cards("5H 6H 7H 8H"), 0, kSelf));
    game::GamePlay play;
    auto* item = play.add_list();
    item->set_role_id(kSelf);
    item->mutable_pack()->set_cmd(static_cast<int32_t>(eMsgId::CMD_S2C_GAME_STICK));
    item->mutable_pack()->set_msg(Answer(false, 0, "").SerializePartialAsString());
    calls.clear();
    Push(eMsgId::CMD_S2C_GAME_PLAY, play);
    EXPECT_EQ(calls, (std::vector<std::string>{"jokerClose"}));
    // The client copy keeps the extended group, although the same refusal outside a replay would
    // take 8H off again.
    EXPECT_EQ(Slot(data->mTable.mClientDatas, 0), "5H 6H 7H 8H");
}

// A slot outside 0..23 or no cards: neither copy changes and one error line
// says so; an own answer is handled as a refusal, a rival's play still counts.
TEST_F(MalayOwnPlayTest, AGroupNamingNoSlotOrNoCardsChangesNeitherCopy) {
    // 24 is the first value past the last slot, -1 the one below the first, and slot 1 with no
    // cards is a valid slot with nothing to lay.
    struct Case {
        int32_t slot;
        const char* cards;
    } cases[] = {{24, "9D 9C 9S"}, {-1, "9D 9C 9S"}, {1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Dealt("8H 9D 9C X1 3S");
        LaySlot0(*this, "5H 6H 7H");
        Turn(kSelf);
        // The pending play is on slot 0 while the answer names another slot. The roll-back must
        // restore the slot that was played on, not the one in the answer.
        data->StickCards(MalayRyTableItem(Cards("5H 6H 7H 8H"), 0, kSelf));
        calls.clear();
        sounds.clear();
        confirmed.clear();
        {
            test::LogCapture log;
            // The status is true, so it is the content of the answer that turns it into a refusal.
            Push(eMsgId::CMD_S2C_GAME_STICK, Answer(true, c.slot, c.cards, 3));
            EXPECT_EQ(log.Errors().size(), 1u);
        }
        EXPECT_TRUE(sounds.empty());
        EXPECT_TRUE(confirmed.empty());
        EXPECT_EQ(calls, (std::vector<std::string>{"handBack", "selfHint:1", "jokerClose"}));
        EXPECT_TRUE(data->isMyFirstTurn);
        // The 3 in the answer must not be taken over; the count stays at the five cards dealt.
        EXPECT_EQ(data->mPlayer.GetPlayerByID(kSelf)->mCardsNum, 5);
        EXPECT_EQ(data->mTable.mServerDatas.size(), 1u);
        EXPECT_EQ(Slot(data->mTable.mClientDatas, 0), "5H 6H 7H");

        // Started after the own answer and with the queue of fresh table items emptied, so what is
        // seen next comes from the rival's packet.
        test::BusLog bus({eMsg::eFreshPlayer});
        data->mUiData.ClearFreshTableItemData();
        game::BroadcastRivalDiscard rival;
        rival.set_role("c");
        rival.set_index(c.slot);
        for (int32_t v : Cards(c.cards)) rival.add_pickcards(v);
        rival.set_oddcards(4);
        calls.clear();
        {
            test::LogCapture log;
            Push(eMsgId::CMD_S2C_GAME_RIVAL_STICK, rival);
            EXPECT_EQ(log.Errors().size(), 1u);
        }
        // `sounds` was empty after the own answer, so this one belongs to the rival. The sound,
        // the lap check, the card count and the player refresh go ahead, while no group is stored
        // or queued for drawing.
        EXPECT_EQ(sounds, (std::vector<int>{41}));
        EXPECT_EQ(calls, (std::vector<std::string>{"lapCheck:c"}));
        EXPECT_EQ(data->mPlayer.GetPlayerByID("c")->mCardsNum, 4);
        EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 1);
        EXPECT_EQ(data->mTable.mServerDatas.size(), 1u);
        EXPECT_EQ(data->mTable.mClientDatas.size(), 1u);
        EXPECT_TRUE(data->mUiData.mFreshTableItemDatas.empty());
        net.reset();
    }
}

// The replay runs only this table's packets from after the last next-round notice.
TEST_F(MalayOwnPlayTest, TheReplayKeepsOnlyThisRoundsMalayPackets) {
    Dealt("8H 9D 9C X1 3S");
    auto add = [](game::GamePlay& play, eMsgId id, const google::protobuf::Message& body) {
        auto* item = play.add_list();
        item->set_role_id("-1");
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_msg(body.SerializePartialAsString());
    };
    game::Turn before, other, after;
    before.set_id("b");
    other.set_id("c");
    after.set_id("d");
    game::PrepareNextRound next;
    game::GamePlay play;
    add(play, eMsgId::CMD_S2C_GAME_TURN, before);
    add(play, eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    add(play, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, other);  // another game's id
    add(play, eMsgId::CMD_S2C_GAME_TURN, after);
    test::BusLog stages({eMsg::ePlayStage});
    calls.clear();
    Push(eMsgId::CMD_S2C_GAME_PLAY, play);
    // The turn of "b" lies before the notice and the turn of "c" has another game's id, so "d"
    // alone runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"turn:d", "otherHint:1"}));
    EXPECT_EQ(stages.Count(eMsg::ePlayStage), 1);  // the first turn's stage 2, no stage 4
}

}  // namespace
}  // namespace poke
