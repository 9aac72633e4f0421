/*
 * Runs the system that answers the server's request to play a hand for the robot. Each test lays
 * melds and a pile on a table, posts a request and steps the engine, as the search spreads over
 * frames. The answers are then read from the outgoing network messages. An answer repeats the
 * request's id and names a slot and the cards to lay, and a newer request or the game's end stops
 * a search in progress.
 */
#include <gtest/gtest.h>

#include "client/cards/strategyUtil.h"
#include "client/core/MsgMgr.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500RemoteCalc.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "tests/rummy500/Rummy500Fixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::EnterTable;

// The table's melds and pile, the robot system, and its answers on the bus.
struct Robot {
    // Order matters: the table data comes first because the system works on it, and members are
    // destroyed in reverse, so the data goes last.
    std::shared_ptr<Rummy500Data> data = EnterTable();
    std::unique_ptr<Rummy500RemoteCalc> calc = SystemBase::Create<Rummy500RemoteCalc>();
    test::TableBus bus{{eMsg::eGameNetMsgSend}};

    explicit Robot(std::vector<const char*> melds, const char* pile = "") {
        // A meld's position in the list becomes its slot on the table, which is the index the
        // answers refer to.
        for (size_t g = 0; g < melds.size(); ++g)
            data->mTableGroupData->AddOrFreshServerGroup(static_cast<int32_t>(g), Cards(melds[g]), "rival");
        data->mDisCardsData.mCards = Cards(pile);
        data->mDisCardsData.mClientCards = Cards(pile);
    }
    static game::AiS2CStickCards Request(const std::vector<int32_t>& hand, bool withPile, int32_t id) {
        game::AiS2CStickCards request;
        for (int32_t v : hand) request.add_handcards(v);
        request.set_isneedupcard(withPile);
        request.set_onlymessageid(id);
        return request;
    }
    void Ask(const char* hand, bool withPile = false, int32_t id = 7) {
        MsgMgr::Instance().SendMsg(0, eMsg::eRummy500RemoteAi, Request(Cards(hand), withPile, id));
    }
    // The answers sent once the search has run to its end.
    std::vector<game::AiC2SStickCards> Answers(int frames = 40) {
        // Forty steps of 1/30 second are about 1.3 seconds of game time. A search that needs more
        // frames would look like a missing answer.
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0 / 30);
        std::vector<game::AiC2SStickCards> out;
        for (const auto& p : bus.Of(eMsg::eGameNetMsgSend)) {
            // Both casts are to references and throw on a mismatch, so a wrong payload or message
            // type ends the test instead of being skipped.
            const auto& msg = std::any_cast<const NetMsg&>(p.extra);
            EXPECT_EQ(msg.id, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_AI_STICK);
            out.push_back(dynamic_cast<const game::AiC2SStickCards&>(*msg.obj));
        }
        return out;
    }
};

std::vector<int32_t> CardsOf(const game::AiC2SStickCards& a) { return {a.handcards().begin(), a.handcards().end()}; }

// The index is read together with the cards. Joining a meld gives that meld's slot, a new meld
// gives 18 here, and finding nothing gives 0 with no cards, which differs from joining slot 0 only
// by the empty list.
TEST(Rummy500RemoteCalc, AnswersTheFirstCombinationOnTheLowestSlotItJoins) {
    // The joker goes out with the card it stands for in its value, so the expected answer is this
    // combined number and not the plain X1.
    const int32_t joker8C = strategyUtil::AddExtensionData(Card("X1"), Card("8C"));
    struct Case {
        const char* name;
        std::vector<const char*> melds;
        const char* hand;
        int32_t index;
        std::vector<int32_t> cards;
    } cases[] = {
        // A run that could lie alone extends meld 2 instead.
        {"extension first", {"5C 6C 7C", "9D 9S 9C", "2H 3H 4H"}, "5H 6H 7H", 2, Cards("5H 6H 7H")},
        // Meld 0 offers the joker 4C (list 0) or 8C (list 1): the higher list wins.
        {"joker choice", {"5C 6C 7C"}, "X1 KD 2S", 0, {joker8C}},
        {"new meld", {"5C 6C 7C"}, "JH QH KH 2S", 18, Cards("JH QH KH")},
        {"nothing fits", {}, "2C 9D KH", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each row, so melds and answers of one row cannot reach the next.
        Robot robot(c.melds);
        robot.Ask(c.hand);
        const auto answers = robot.Answers();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].onlymessageid(), 7);
        EXPECT_EQ(answers[0].index(), c.index);
        EXPECT_EQ(test::Names(CardsOf(answers[0])), test::Names(c.cards));
        // Compares the exact numbers, so the 8C that the joker represents has to match too, not
        // just the printed names.
        EXPECT_EQ(CardsOf(answers[0]), c.cards);
    }
}

TEST(Rummy500RemoteCalc, ThePileJoinsTheSearchAndStaysAsShown) {
    // The pile's first card is a laid-off joker that stands for the 8C.
    const int32_t represented = strategyUtil::AddExtensionData(Card("X1"), Card("8C"));
    Robot robot({"5C 6C 7C"}, "KS KD");
    // Goes into the shown pile alone and at its front; the server's list stays at KS KD.
    robot.data->mDisCardsData.mClientCards.insert(robot.data->mDisCardsData.mClientCards.begin(), represented);
    // A copy taken before the search, to prove that preparing the pile for the search does not
    // rewrite the joker's value in place.
    const auto shown = robot.data->mDisCardsData.mClientCards;
    robot.Ask("KH 2D 9S", true);
    const auto answers = robot.Answers();
    ASSERT_EQ(answers.size(), 1u);
    const auto laid = CardsOf(answers[0]);
    // The hand has just the KH, so finding KS and KD in the answer proves that they came from the
    // pile: three kings form the set.
    EXPECT_NE(std::find(laid.begin(), laid.end(), Card("KS")), laid.end());
    EXPECT_NE(std::find(laid.begin(), laid.end(), Card("KD")), laid.end());
    // The shown pile keeps its values, so the server's value of that card is still found.
    EXPECT_EQ(robot.data->mDisCardsData.mClientCards, shown);
    // The position is looked up by the combined value; a pile reduced to plain values would no
    // longer contain it.
    EXPECT_EQ(robot.data->mDisCardsData.GetCardOrder(represented), 0);

    // Without leave to use the pile the same hand finds nothing.
    robot.bus.mPosts.clear();
    robot.Ask("KH 2D 9S", false);
    const auto nothing = robot.Answers();
    ASSERT_EQ(nothing.size(), 1u);
    EXPECT_EQ(nothing[0].index(), 0);
    EXPECT_EQ(nothing[0].handcards_size(), 0);
}

TEST(Rummy500RemoteCalc, OfTwoRequestsInOneFrameOnlyTheSecondIsAnswered) {
    Robot robot({"5C 6C 7C"});
    // No frame passes between the two requests. Each has an answer of its own, 8C at one end of
    // the run and 4C at the other, so a missing first answer means that its search was replaced.
    robot.Ask("8C 2D", false, 1);
    robot.Ask("4C 2D", false, 2);
    const auto answers = robot.Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].onlymessageid(), 2);
    EXPECT_EQ(CardsOf(answers[0]), Cards("4C"));
    // The table itself waits for the server's reply.
    EXPECT_EQ(robot.data->mTableGroupData->mMaxIds, 0);
}

TEST(Rummy500RemoteCalc, GameOverEndsTheSearchAndItsRunner) {
    Robot robot({"5C 6C 7C"});
    ASSERT_TRUE(robot.calc->Runner());
    // Reads the object's name while the runner is alive, since Runner() gives nothing after the
    // game has ended.
    engine::GameObject* runner = robot.calc->Runner()->gameObject();
    ASSERT_EQ(runner->name(), "calc_hint");
    robot.Ask("8C 2D");
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    EXPECT_FALSE(robot.calc->Runner());
    // The first request was cut off in mid-search and this one arrives after the end; the empty
    // list below covers both.
    robot.Ask("8C 2D");
    EXPECT_TRUE(robot.Answers().empty());
}

}  // namespace
}  // namespace poke
