// The own accepted play and the lap's flags: the lap waits for the own cards
// only while they fly, and each round's table asks the card objects whether
// a card still moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyNetSystem.h"
#include "game.pb.h"
#include "tests/malay/MalayEntryFixture.h"
#include "tests/malay/MalayNetFixture.h"

namespace poke {
namespace {

using test::kSelf;
using test::Cards;
using MalayOwnLapFlags = test::MalayNetTable;
using MalayRoundCardMotion = test::MalayEntryTable;

game::S2CStickCard Accepted(int32_t slot, const char* cards, int32_t odd) {
    game::S2CStickCard a;
    a.set_status(true);
    a.set_index(slot);
    for (int32_t v : Cards(cards)) a.add_pickcards(v);
    a.set_oddcards(odd);
    a.set_boom(0);
    return a;
}

// A new lap beginning with the own play holds the flags back until the own
// cards land, and only then: cards that landed before the answer never land
// again, so holding back would hide every later flag of the round. With
// nothing to wait for, the own flag is the current one at once.
TEST_F(MalayOwnLapFlags, TheLapWaitsForTheOwnCardsOnlyWhileTheyFly) {
    struct Case {
        const char* name;
        int source;  // 0: no motion source, 1: nothing moves, 2: the played cards move
        bool waits;
    } cases[] = {
        {"no card objects", 0, false},
        {"landed before the answer", 1, false},
        {"still flying", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dealt("3H 4H 5H 9C KD");
        Turn(kSelf);
        lapFirst = true;
        if (c.source == 1) data->mTable.mIsCardMoving = [](int32_t) { return false; };
        if (c.source == 2) data->mTable.mIsCardMoving = [](int32_t) { return true; };
        data->StickCards(MalayRyTableItem(Cards("3H 4H 5H"), 0, kSelf));
        calls.clear();
        Push(eMsgId::CMD_S2C_GAME_STICK, Accepted(0, "3H 4H 5H", 2));
        const bool waited = std::find(calls.begin(), calls.end(), "lapNew") != calls.end();
        EXPECT_EQ(waited, c.waits);
        const auto& current = data->mUiData.GetCurFlagData();
        EXPECT_EQ(current != nullptr, !c.waits) << "the own flag shows now, or when the cards land";
        EXPECT_FALSE(data->isMyFirstTurn);
        net.reset();
    }
}

// Every round's table, the first and the next one stage 4 builds, answers
// from the card objects: a card being laid moves, a landed or absent one not.
TEST_F(MalayRoundCardMotion, EachRoundsTableAsksTheCardObjectsWhetherACardMoves) {
    EnterFromLobby();
    OpenWire();
    Seated();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MalayRyData* table = Table();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->mTable.mIsCardMoving);
        const int32_t five = Cards("5S")[0];
        MalayRyCardController* card =
            MalayRyCardController::Get(MalayRyTableCardSingleGet::Instance().GetSingleCard(five, nullptr));
        ASSERT_NE(card, nullptr);
        card->mIsMoving = true;
        EXPECT_TRUE(table->mTable.mIsCardMoving(five));
        card->mIsMoving = false;
        EXPECT_FALSE(table->mTable.mIsCardMoving(five));
        EXPECT_FALSE(table->mTable.mIsCardMoving(Cards("6S")[0])) << "no object shows it";
        game::PrepareNextRound next;
        Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
        Frame(2);
    }
}

}  // namespace
}  // namespace poke
