// The points table's heads as an entry fills them: each seated player's name
// bar from the enter reply, and the heads taken back from their pool on a
// later entry running their turn rings like fresh ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gin13/Gin13Heads.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13RoundScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

class Gin13HeadEntry : public test::Gin13RoundScene {
protected:
    struct Seat {
        std::string id, name;
        int64_t gold;
    };
    static game::EnterGameRsp Reply(const std::vector<Seat>& seats) {
        game::EnterGameRsp reply;
        for (size_t i = 0; i < seats.size(); ++i) {
            game::GamePlayer p = test::Player(seats[i].id, static_cast<int32_t>(i), seats[i].name);
            p.mutable_info()->set_gold(seats[i].gold);
            *reply.add_players() = p;
        }
        return reply;
    }
    static std::shared_ptr<GameViewHeadInfo> HeadOf(const std::string& id) {
        game_view* view = game_view::mIns();
        return view && view->mGameHead ? view->mGameHead->GetHeadInfoById(id) : nullptr;
    }
    // The bar's text, or "(hidden)" while the bar is scaled away.
    static std::string BarOf(const std::shared_ptr<GameViewHeadInfo>& head) {
        engine::RectTransform* bar = head ? head->mBar() : nullptr;
        if (!bar) return "(no bar)";
        if (bar->localScale.x == 0.f) return "(hidden)";
        engine::GameObject* name = bar->gameObject()->Find("name");
        engine::Text* text = name ? name->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(no text)";
    }
};

// A name bar carries the name alone: the money shows once, in the coin row.
// Pool tables name the own seat too (its pool points stand above its head).
TEST_F(Gin13HeadEntry, EverySeatedPlayersNameBarShowsTheNameOfTheEnterReply) {
    struct Bar {
        std::string id, points, pool;
    };
    const std::vector<Bar> bars = {{"me", "Ann", "Ann"}, {"r1", "Ravi", "Ravi"}, {"r2", "Mina", "Mina"}};
    for (const bool pool : {false, true}) {
        SCOPED_TRACE(pool ? "pool table" : "points table");
        std::shared_ptr<IGameViewCreator> creator;
        if (pool)
            creator = std::make_shared<GinPool13GameViewCreator>();
        else
            creator = std::make_shared<Gin13GameViewCreator>();
        EnterWith(std::make_shared<Gin13GameStageMgr>(), creator,
                  Reply({{"me", "Ann", 50000}, {"r1", "Ravi", 9000}, {"r2", "Mina", 7000}}));
        ASSERT_NE(game_view::mIns(), nullptr);
        for (const Bar& b : bars) EXPECT_EQ(BarOf(HeadOf(b.id)), pool ? b.pool : b.points) << b.id;
        // The empty seats keep no bar.
        for (int pos = 3; pos < 6; ++pos)
            EXPECT_EQ(BarOf(game_view::mIns()->mGameHead->GetHeadInfoByPos(pos)), "(hidden)") << pos;

        // A rival leaving empties its seat's bar on the next refresh.
        game::LeaveTable left;
        left.set_id("r2");
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, left);
        Frame();
        EXPECT_EQ(BarOf(HeadOf("r1")), "Ravi");
        int shown = 0;
        for (int pos = 0; pos < 6; ++pos)
            if (BarOf(game_view::mIns()->mGameHead->GetHeadInfoByPos(pos)) != "(hidden)") ++shown;
        EXPECT_EQ(shown, 2) << "the seat left empty puts its bar away";
        Game().QuitGame();
        Wait(0.1);
    }
}

TEST_F(Gin13HeadEntry, ASecondEntryRunsEverySeatsTurnRingOnTheHeadsTakenBackFromThePool) {
    const std::vector<int32_t> deal = Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S");
    const std::vector<std::string> seats = {"me", "r1", "r2"};
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry == 0 ? "first entry" : "second entry");
        test::LogCapture log;
        Enter(std::make_shared<Gin13GameStageMgr>(), std::make_shared<Gin13GameViewCreator>(), seats);
        Wait(1.1);
        Announce();
        Deal(deal);
        for (const std::string id : {"r1", "r2", "me"}) {
            Turn(id, Card("8C"), Card("AD"), 60);
            std::shared_ptr<GameViewHeadInfo> head = HeadOf(id);
            ASSERT_NE(head, nullptr) << id;
            ASSERT_NE(head->mHead(), nullptr) << id;
            EXPECT_TRUE(head->mHead()->gameObject()->activeInHierarchy()) << id;
            EXPECT_TRUE(head->IsCounting()) << id << "'s turn ring runs";
        }
        EXPECT_FALSE(log.Has("failed to start a routine")) << "no head routine refused";
        Game().QuitGame();
        Wait(0.1);
    }
}

}  // namespace
}  // namespace poke
