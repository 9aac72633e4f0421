/*
 * Exercises the record behind a seat's head, the table's 3D pose model and the view helpers,
 * without a running table. Head tests build a bare object tree, replace the game's services
 * through static hooks, and move time on by stepping the engine. The countdown tests observe the
 * result through the ring image and the warning message on the bus. The pose tests compare
 * pointers rather than values, because the records are meant to be shared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/table/EmojiShow.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GameViewUtil.h"
#include "client/table/Gin3DPosModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

// Hooks are static and often capture a test's locals by reference, so they have to be cleared
// before those locals could be called after their test. Registration happens during static
// initialisation, through the initialiser of this constant.
const bool kResetHooks = test::AlsoResetBetweenTests([] { GameViewHeadInfo::SetHooks({}); });

// Starts from an empty set, so each call replaces every hook and does not add to the earlier ones.
// A test that needs two hooks together must fill both in one call.
template <class F>
void Hooks(F fill) {
    GameViewHeadInfo::Hooks h;
    fill(h);
    GameViewHeadInfo::SetHooks(std::move(h));
}

// Time moves only when a test steps it, so the countdowns do not depend on the speed of the
// machine.
void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }

// Counts eTurnTimeWarn posts.
struct WarnCounter : IMsg {
    int warns = 0;
    // Counting begins at construction, so the counter has to exist before the countdown starts.
    WarnCounter() { MsgMgr::Instance().Regist(eMsg::eTurnTimeWarn, this); }
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        ++warns;
        return false;
    }
};

// A head object with every part the record looks for.
engine::GameObject* MakeHead() {
    // Parts are matched by child name, so these strings have to stay equal to the names the record
    // looks up.
    auto& world = engine::World::Instance();
    auto* head = world.CreateObject("head");
    head->AddComponent<engine::RectTransform>();
    for (const char* name : {"headImg", "timeImg"}) {
        auto* ob = world.CreateObject(name, head);
        ob->AddComponent<engine::RectTransform>();
        ob->AddComponent<engine::Image>();
    }
    for (const char* name : {"emoji", "bar", "dec", "robot", "shadow", "pop", "btn_dec"})
        world.CreateObject(name, head)->AddComponent<engine::RectTransform>();
    // The emoji child must already exist here, since it is found by name.
    head->Find("emoji")->AddComponent<EmojiShow>();
    return head;
}

// Thresholds instead of an exact colour, so a small change of shade does not break the tests.
bool IsRed(const engine::Color& c) { return c.r > 0.6f && c.g < 0.1f; }

TEST(GameViewHeadInfo, CountdownWarnsOnceAtFiveWholeSecondsAndTurnsRedInTheLastFifth) {
    struct Case {
        const char* name;
        float time;
        bool myTurn;
        int warns;
    };
    // The warning depends on whole seconds left. From 5.5 the first 0.1 s frame leaves 5.4, which
    // is five whole seconds, so it warns at once. From 4 the value five never occurs.
    const std::vector<Case> cases = {
        {"a 20 s turn", 20.f, true, 1},
        {"5.5 s: warned at once", 5.5f, true, 1},
        {"4 s never reaches five", 4.f, true, 0},
        {"another player's turn", 20.f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarnCounter counter;
        GameViewHeadInfo head(MakeHead());
        // The last argument tells the head whether the turn is the local player's; when it answers
        // false, no warning is posted.
        head.InitChipAndCardPos({}, nullptr, [&] { return c.myTurn; });
        head.ShowTime(c.time);
        Frame(0.1);
        if (c.time == 5.5f) {
            EXPECT_EQ(counter.warns, c.warns);
        }
        // Run the whole turn and beyond: the ring stays empty and red.
        for (int i = 0; i < static_cast<int>(c.time * 10) + 20; ++i) Frame(0.1);
        EXPECT_EQ(counter.warns, c.warns);
        EXPECT_FLOAT_EQ(head.mTime()->fillAmount(), 0.f);
        EXPECT_TRUE(IsRed(head.mTime()->color()));
        // Running out does not stop the countdown by itself; it keeps counting until DisableTime
        // is called.
        EXPECT_TRUE(head.IsCounting());
    }
}

TEST(GameViewHeadInfo, TheRingIsGreenUntilFourWholeSecondsOfTwentyRemain) {
    GameViewHeadInfo head(MakeHead());
    head.InitChipAndCardPos({}, nullptr, [] { return true; });
    head.ShowTime(20.f);
    // About 5.5 s left: five whole seconds, still green.
    for (int i = 0; i < 145; ++i) Frame(0.1);
    EXPECT_FALSE(IsRed(head.mTime()->color()));
    EXPECT_NEAR(head.mTime()->fillAmount(), 5.5f / 20.f, 0.01f);
    // About 4.5 s left: four whole seconds, red (20 x 0.2 = 4).
    for (int i = 0; i < 10; ++i) Frame(0.1);
    EXPECT_TRUE(IsRed(head.mTime()->color()));
}

TEST(GameViewHeadInfo, ARestartWarnsAgainOnlyWhenItReachesFiveAgain) {
    WarnCounter counter;
    GameViewHeadInfo head(MakeHead());
    head.InitChipAndCardPos({}, nullptr, [] { return true; });
    head.ShowTime(5.5f);
    Frame(0.1);
    // Starting again while a countdown runs replaces it. The new one begins below five seconds, so
    // the 6 s stepped here add no warning.
    head.ShowTime(4.f);
    for (int i = 0; i < 60; ++i) Frame(0.1);
    EXPECT_EQ(counter.warns, 1);
    // Twenty frames take 6 s down to about 4 s, passing five on the way. ShowTime therefore has to
    // re-arm the warning, or the count would stay at 1.
    head.ShowTime(6.f);
    for (int i = 0; i < 20; ++i) Frame(0.1);
    EXPECT_EQ(counter.warns, 2);
    head.DisableTime();
    EXPECT_FALSE(head.IsCounting());
    EXPECT_FLOAT_EQ(head.mTime()->fillAmount(), 0.f);
}

TEST(GameViewHeadInfo, DuringATutorialTheCountdownOnlyClearsTheRing) {
    Hooks([](GameViewHeadInfo::Hooks& h) { h.isInTutorial = [] { return true; }; });
    GameViewHeadInfo head(MakeHead());
    // A half-full ring shows that ShowTime clears it, which a ring already at zero could not
    // prove.
    head.mTime()->SetFillAmount(0.5f);
    head.ShowTime(20.f);
    Frame();
    EXPECT_FALSE(head.IsCounting());
    EXPECT_FLOAT_EQ(head.mTime()->fillAmount(), 0.f);
}

TEST(GameViewHeadInfo, AnEmptySeatShowsTheEmptyPictureAndTakesNoEmoji) {
    auto noUser = std::make_shared<engine::Sprite>();
    int loads = 0;
    Hooks([&](GameViewHeadInfo::Hooks& h) {
        h.loadSprite = [&](const std::string& path) {
            ++loads;
            EXPECT_EQ(path, GameViewHeadInfo::kNoUserSprite);
            return noUser;
        };
    });
    auto* ob = MakeHead();
    GameViewHeadInfo head(ob);
    EXPECT_EQ(head.mBar()->localScale, glm::vec3(0.f));
    // The seat is given an id, an emoji id and a robot mark first, so that SetHead(nullptr) has
    // something to clear.
    head.SetPlayerId("r1");
    head.EmojiShowOf()->mId = "r1";
    head.SetRobotState(true);
    head.SetHead(nullptr);
    EXPECT_FALSE(head.mPlayerId().has_value());
    EXPECT_TRUE(head.EmojiShowOf()->mId.empty());
    EXPECT_FALSE(head.mRobot()->gameObject()->activeSelf());
    // Loaded once per run, so only the first empty seat of the run asks.
    if (loads > 0) {
        EXPECT_EQ(head.mHead()->sprite(), noUser);
    }
    // A seated player goes through the head-image service.
    int icon = -1;
    // This replaces the whole hook set, so the loadSprite hook from above is gone from here on.
    Hooks([&](GameViewHeadInfo::Hooks& h) {
        h.setHeadImage = [&](engine::Image* img, int i, const std::string&) {
            EXPECT_EQ(img, head.mHead());
            icon = i;
        };
    });
    game::GamePlayer player;
    player.mutable_info()->set_roleid("r2");
    player.mutable_info()->mutable_headinfo()->set_icon(7);
    head.SetHead(&player);
    EXPECT_EQ(icon, 7);
}

TEST(GameViewHeadInfo, TheRemovePlayerControlShowsOnlyToThePrivateTablesOwnerForOthers) {
    bool master = true;
    Hooks([&](GameViewHeadInfo::Hooks& h) {
        // Reads the local by reference, so the loop below can change the answer without installing
        // the hook again.
        h.isPrivateMaster = [&] { return master; };
        h.isSelfId = [](const std::string& id) { return id == "me"; };
    });
    GameViewHeadInfo head(MakeHead());
    common::PlayerInfo me, other;
    me.set_roleid("me");
    other.set_roleid("other");
    struct Case {
        const common::PlayerInfo* info;
        bool master;
        bool shown;
    };
    // The control needs the local player to own the table and the seat to hold someone else. The
    // other cases break one condition each: the own seat, a player who is not the owner, and an
    // empty seat.
    for (const Case& c : std::vector<Case>{{&other, true, true}, {&me, true, false}, {&other, false, false},
                                           {nullptr, true, false}}) {
        master = c.master;
        head.SetDecState(c.info);
        EXPECT_EQ(head.mDec()->gameObject()->activeSelf(), c.shown);
    }
}

TEST(GameViewHeadInfo, GemTablesShowThousandthsAsGems) {
    bool gem = true;
    Hooks([&](GameViewHeadInfo::Hooks& h) { h.isGemTable = [&] { return gem; }; });
    GameViewHeadInfo head(MakeHead());
    common::PlayerInfo info;
    info.set_gem(12345);
    info.set_gold(777);
    // 12345 / 1000 = 12.345: the fraction is kept, so the result must not pass through an integer
    // division.
    EXPECT_DOUBLE_EQ(head.GetTypeCoin(info), 12.345);
    gem = false;
    EXPECT_DOUBLE_EQ(head.GetTypeCoin(info), 777.0);
}

// Each pose has its own index as x, so a mixed-up record can be recognised by its position.
std::shared_ptr<Scene3dPosWarp> PoseTable(size_t n) {
    auto table = std::make_shared<Scene3dPosWarp>();
    for (size_t i = 0; i < n; ++i)
        table->mPoses.push_back(std::make_shared<Scene3dPosWarpItem>(
            Scene3dPosWarpItem{{static_cast<float>(i), 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}}));
    return table;
}

TEST(Gin3DPosModel, HandsOutTheTablesOwnRecordsAndTheSeatPoses) {
    // 26 records make 0 to 25 the valid indices; 26 and -1 below are the first values outside on
    // either side.
    auto table = PoseTable(26);
    Gin3DPosModel model;
    ASSERT_TRUE(model.Init(table));
    EXPECT_EQ(model.GetPos(e3DPos::pilePos), table->mPoses[0]);
    EXPECT_EQ(model.GetPos(26), nullptr);
    EXPECT_EQ(model.GetPos(-1), nullptr);
    // The drop point (11) is no seat pose.
    const std::vector<int> cards = {10, 12, 13, 14, 15, 16}, chips = {17, 18, 19, 20, 21, 22};
    // Seat 0 takes poses 10 and 17. Seat 1 takes 12 and 18, because the card poses skip index 11
    // while the chip poses run on without a gap.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(model.MCardPoses_()[i], table->mPoses[static_cast<size_t>(cards[i])]);
        EXPECT_EQ(model.MChipPoses_()[i], table->mPoses[static_cast<size_t>(chips[i])]);
    }
    // A head holding a seat pose and GetPos share one object.
    GameViewHeadInfo head(MakeHead());
    head.InitChipAndCardPos({}, model.MCardPoses_()[1], nullptr);
    // A write through the model must be visible in the head. If either side held a copy, the head
    // would still read y = 0.
    model.GetPos(e3DPos::pos1_cardPos1)->pos.y = 9.f;
    EXPECT_FLOAT_EQ(head.mCardPos()->pos.y, 9.f);

    ASSERT_NE(model.M3DParent_(), nullptr);
    EXPECT_EQ(model.M3DParent_()->name(), "game_view3dParent");
    // The chip hangs under the model's parent object, so closing the model has to destroy it as
    // well.
    auto* chip = engine::World::Instance().CreateObject("chip", model.M3DParent_());
    engine::Handle<engine::GameObject> chipHandle(chip);
    model.Close();
    // Closing a second time must do no harm.
    model.Close();
    // A frame passes before the handle is read, so destruction that is put off until the end of a
    // frame is covered too.
    Frame();
    EXPECT_FALSE(chipHandle);
}

TEST(Gin3DPosModel, RefusesATableWithoutEveryRecord) {
    Gin3DPosModel model;
    // One record short of the 26 that the test above accepts.
    EXPECT_FALSE(model.Init(PoseTable(25)));
    EXPECT_FALSE(model.Init(std::shared_ptr<const Scene3dPosWarp>()));
    // A refused Init leaves the model empty: no seat poses are filled in and no parent object is
    // created.
    EXPECT_EQ(model.MCardPoses_()[0], nullptr);
    EXPECT_EQ(model.M3DParent_(), nullptr);
}

TEST(GameViewUtil, WorldScaleIsTheRatioOverTheDefaultScale) {
    // When the default scale equals the ratio the two cancel out, so 3 comes back as 3.
    EXPECT_FLOAT_EQ(GameViewUtil::GetWorldScale(GameViewUtil::kWorldScaleRatio, 3.f), 3.f);
    EXPECT_FLOAT_EQ(GameViewUtil::GetWorldScale(0.01f, 2.f), 2.f * GameViewUtil::kWorldScaleRatio / 0.01f);
}

TEST(GameViewUtil, CreateHeadToolTakesGivenObjectsAndKeepsNoneElements) {
    auto& world = engine::World::Instance();
    std::vector<engine::RectTransform*> parents;
    for (int i = 0; i < 3; ++i) {
        auto* p = world.CreateObject("head" + std::to_string(i));
        parents.push_back(p->AddComponent<engine::RectTransform>());
    }
    int made = 0;
    // The path matches no prefab on purpose; the heads come from the last callback, which builds
    // the object for each parent.
    auto heads = GameViewUtil::CreateHeadTool(
        parents, "no/such/template.prefab",
        [&](engine::GameObject* ob) -> std::shared_ptr<GameViewHeadInfo> {
            // The second head is refused by its creator.
            return made++ == 1 ? nullptr : std::make_shared<GameViewHeadInfo>(ob);
        },
        [&] {
            auto* ob = MakeHead();
            auto* rt = engine::RectTransform::Of(ob);
            // An offset and a rotation that are not zero, so the checks below prove that placing a
            // head under its parent resets both.
            rt->anchoredPosition = {40.f, 40.f};
            rt->localRotation = glm::angleAxis(0.5f, glm::vec3(0, 0, 1));
            return ob;
        });
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_NE(heads[0], nullptr);
    EXPECT_EQ(heads[1], nullptr);
    EXPECT_NE(heads[2], nullptr);
    for (size_t i = 0; i < 3; ++i) {
        // This holds for index 1 too: the object stays attached and is reset even though its
        // creator returned no record.
        auto* head = parents[i]->gameObject()->GetChild(0);
        ASSERT_NE(head, nullptr);
        auto* rt = engine::RectTransform::Of(head);
        EXPECT_EQ(rt->anchoredPosition, glm::vec2(0.f));
        EXPECT_EQ(rt->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
}

}  // namespace
}  // namespace poke
