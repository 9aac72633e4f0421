// The online-reward ladder read from the player record, and its widgets on
// fixture roots holding the paths the tables give them.
#include <gtest/gtest.h>

#include "client/activity/OnlineReward.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyButtonHosts.h"
#include "client/malay/malayRy_view.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/GameCommonBtn.h"
#include "client/table/game_view.h"
#include "client/teenpatti/teenPatti_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/activity/prix/PrixScene.h"

namespace poke {
namespace {

// Opening colour tag the ladder puts before a count it wants to stand out. In the ladder's summary
// it appears while some step can be claimed, so "5/5" without it means everything reached has been
// taken.
constexpr const char* kGreen = "<color=#4ffd3c>";

// Counts the bus's online-reward refreshes.
struct Refreshes : IMsg {
    int count = 0;
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        // The count goes up by one for each refresh, so a test can tell a reply that was acted on
        // from one that was ignored.
        if (ms == eMsg::eRefOlRewardBtnState) ++count;
        return false;
    }
};

// Fixture for the ladder and its widgets. A test sets the claimed bits and the day's boards in the
// player record, builds a small tree of named nodes, attaches a widget to it and then hands in
// replies. The widgets find their nodes by name or through a view's fields, so the names built
// here must match exactly.
struct OnlineRewards : test::PrixScene {
    Refreshes refreshes;

    void SetUp() override {
        PrixScene::SetUp();
        // The bus is given the address of a fixture member, so TearDown has to take it off again
        // before the fixture is destroyed.
        MsgMgr::Instance().Regist(eMsg::eRefOlRewardBtnState, &refreshes);
    }
    void TearDown() override {
        MsgMgr::Instance().UnRegist(eMsg::eRefOlRewardBtnState, &refreshes);
        PrixScene::TearDown();
    }
    // The steps' thresholds in the repository's table: 1, 3, 6, 10, 15 boards.
    void Record(int32_t claimed, int32_t boards) {
        // `claimed` is a bit mask with bit n standing for step n, counted from 0. For example 22
        // is 16 + 4 + 2, so steps 1, 2 and 4 are marked as claimed.
        role::LoginRsp reply = LobbyViewsScene::Reply();
        reply.mutable_playeinfo()->mutable_annexs()->set_onlinereward(claimed);
        reply.mutable_playeinfo()->mutable_annexs()->set_todayboard(boards);
        LogIn(reply);
        // Views left open by the login are closed and a frame is run before the sent list is
        // emptied. In this order the list later holds just what the test itself causes.
        UI().CloseAll();
        Frame();
        web->sent.clear();
    }
    // Alters the stored record in place without sending any message. A widget already on screen
    // keeps its old rows until a reply makes it read the record again, and the tests below rely on
    // that gap.
    static void Claimed(int32_t claimed) { Player().mutable_annexs()->set_onlinereward(claimed); }

    engine::GameObject* Node(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = world.CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    engine::GameObject* TextNode(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = Node(parent, name);
        go->AddComponent<engine::Text>();
        return go;
    }
    // A window of five step rows under `parent`, as the templates lay them out.
    engine::GameObject* Window(engine::GameObject* parent) {
        engine::GameObject* win = Node(parent, "Ol_rewards_win_tr");
        for (int i = 1; i <= 5; ++i) {
            engine::GameObject* row = Node(win, "rewards_schedule" + std::to_string(i) + "_tr");
            TextNode(row, "rewards_schedule");
            // The button and its label share one name, which is why the amounts are read at
            // "rewards_get/rewards_get".
            engine::GameObject* get = Node(row, "rewards_get");
            get->AddComponent<engine::Image>();
            TextNode(get, "rewards_get");
            // The mark starts hidden and the button starts shown, so a row showing the mark and no
            // button has been changed by the widget.
            Node(row, "rewards_induce")->SetActive(false);
        }
        return win;
    }
    // The hold'em and red/black tables' root: the window and the bar's button.
    engine::GameObject* CommonRoot() {
        engine::GameObject* root = Node(nullptr, "table_root");
        Window(root);
        // Nested from the inside out: the path is
        // btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr, with the schedule text below
        // it.
        engine::GameObject* btn = Node(Node(Node(Node(root, "btnsParent"), "rightTopNode"), "btnOnlineReward"),
                                       "btnOnlineReward_tr");
        TextNode(btn, "Ol_rewards_schedule_txt");
        return root;
    }
    static engine::GameObject* Row(engine::GameObject* root, int step) {
        // Steps count from 0 in the record and the messages, while the rows are named from 1: step
        // 3 is rewards_schedule4_tr.
        return root->Find("Ol_rewards_win_tr/rewards_schedule" + std::to_string(step + 1) + "_tr");
    }
    static std::vector<int32_t> Claims(const std::vector<role::OnlineReward>& sent) {
        std::vector<int32_t> out;
        for (const auto& m : sent) out.push_back(m.num());
        return out;
    }
    std::vector<int32_t> ClaimsSent() const {
        return Claims(SentOf<role::OnlineReward>(eMsgId::CMD_C2S_ROLE_ONLINE_REWARD));
    }
    // Plays the server's answer that step `num`, counted from 0, was paid. The widget reacts
    // within this call, so rows can be checked straight after it; tests that look for the award
    // window run a frame first.
    static void Paid(int32_t num) {
        role::ReOnlineReward reply;
        reply.set_num(num);
        Reply(eMsgId::CMD_S2C_ROLE_ONLINE_REWARD, reply);
    }
    static ButtonWarp::eBtnState StateOf(OnlineReward* widget, engine::GameObject* row) {
        // The lookup throws for a row the widget holds no button for, so an unbound row fails the
        // test instead of passing unnoticed.
        return widget->mButtons_.at(row)->mState();
    }
};

// `num` counts the claimed bits of the five steps, `canGet` asks whether some step is reached but
// not claimed, and the schedule counts reached steps. With 22 claimed and 6 boards, thresholds 1,
// 3 and 6 are met, giving 3 of 5, and step 0 is the open one. Bit 4 still counts in `num` although
// its 15 boards are far off.
TEST_F(OnlineRewards, TheLadderIsReadFromTheClaimedBitsAndTheDaysBoards) {
    const struct {
        int32_t claimed, boards, num;
        bool canGet;
        std::string schedule;
    } cases[] = {
        {22, 15, 3, true, std::string(kGreen) + "5</color>/5"},   // bits 1, 2 and 4
        {15, 15, 4, true, std::string(kGreen) + "5</color>/5"},   // five reached, four claimed
        {31, 15, 5, false, "5/5"},                                // all taken
        {31 | 96, 15, 5, false, "5/5"},                           // bits above step 4 change nothing
        {0, 0, 0, false, "0/5"},
        {0, 1, 0, true, std::string(kGreen) + "1</color>/5"},     // a count equal to the threshold reaches it
        {1, 2, 1, false, "1/5"},
        {22, 6, 3, true, std::string(kGreen) + "3</color>/5"},    // step 0 open; step 4's bit, not reached
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimed) + " claimed, " + std::to_string(c.boards) + " boards");
        Record(c.claimed, c.boards);
        EXPECT_EQ(OnlineReward::GetRewardsNum(), c.num);
        EXPECT_EQ(OnlineReward::GetIsRewardsCanGet(), c.canGet);
        EXPECT_EQ(OnlineReward::GetRewardsSchedule(), c.schedule);
    }
}

// An absent record and an empty one give different texts: with no record the schedule is an empty
// string, with a record that lacks the reward fields it is "0/5".
TEST_F(OnlineRewards, WithoutARecordNothingCanBeClaimed) {
    RoleInfo::Instance().mLoginRsp.reset();
    EXPECT_EQ(OnlineReward::GetRewardsSchedule(), "");
    EXPECT_FALSE(OnlineReward::GetIsRewardsCanGet());
    EXPECT_EQ(OnlineReward::GetRewardsNum(), 0);
    LogIn(LobbyViewsScene::Reply());
    // Makes sure the stock reply really leaves the sub-message out. Protobuf getters then return
    // defaults, so claimed bits and boards both read as 0.
    ASSERT_FALSE(Player().has_annexs());
    EXPECT_EQ(OnlineReward::GetRewardsSchedule(), "0/5");
}

// The digits come out most significant first, padded with zeros on the left to the requested size.
// For 22 in 32 places the ones stand at indexes 27, 29 and 30, which are bits 4, 2 and 1.
TEST_F(OnlineRewards, BinaryBitsAreRightAlignedAndRefuseASmallArray) {
    auto bits = OnlineReward::ToBinaryBits(22, 32);
    ASSERT_TRUE(bits);
    ASSERT_EQ(bits->size(), 32u);
    for (int i = 0; i < 32; ++i) EXPECT_EQ((*bits)[31 - i], (22 >> i) & 1) << "bit " << i;
    // A negative value is taken as its 32-bit pattern, so -1 gives 32 ones and fits in nothing
    // smaller.
    auto negative = OnlineReward::ToBinaryBits(-1, 32);
    ASSERT_TRUE(negative);
    EXPECT_EQ(*negative, std::vector<uint8_t>(32, 1));
    EXPECT_EQ(*OnlineReward::ToBinaryBits(5, 3), (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_EQ(*OnlineReward::ToBinaryBits(0, 2), (std::vector<uint8_t>{0, 0}));
    // Each pair is short of room: 8 needs four digits and gets three, -1 needs 32 and gets 31, and
    // 1 needs one and gets none. Zero has no significant digit, so it was accepted above as plain
    // padding.
    for (auto [value, size] : {std::pair{8, 3}, std::pair{-1, 31}, std::pair{1, 0}}) {
        auto refused = OnlineReward::ToBinaryBits(value, size);
        // Stops the test here if a value came back, because the error may be read only from a
        // refused result.
        ASSERT_FALSE(refused) << value << " in " << size;
        EXPECT_EQ(refused.error().message, "设置的结果数组容量不足。");
    }
}

TEST_F(OnlineRewards, TheRowsShowEachStepsStateAndOnlyAClaimableOneSends) {
    Record(22, 6);  // steps 0, 1, 2 reached; 1 and 2 claimed; 4's bit set but not reached
    engine::GameObject* root = CommonRoot();
    auto* widget = root->AddComponent<OnlineRewardCommon>();
    // The common widget needs no view, as it looks its nodes up below the object it is attached
    // to. Init comes before Show, which fills the rows from the record as it stands at that
    // moment.
    widget->Init(nullptr);
    widget->Show();
    EXPECT_TRUE(Shown(root->Find("Ol_rewards_win_tr")));
    const char* amounts[] = {"500", "1,000", "2,000", "3,000", "5,000"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TextOf(Row(root, i), "rewards_get/rewards_get"), amounts[i]);
    // The count shown is capped at the step's threshold: 6 boards against a threshold of 1 read
    // "1/1", not "6/1". A reached step is coloured whole; for one still short, such as 6 of 10,
    // the colour ends after the count.
    EXPECT_EQ(TextOf(Row(root, 0), "rewards_schedule"), "Games " + std::string(kGreen) + "1/1</color>");
    EXPECT_EQ(TextOf(Row(root, 3), "rewards_schedule"), "Games " + std::string(kGreen) + "6</color>/10");
    // A step shows the claimed mark in place of its button when it is both reached and claimed.
    // Step 4 has its bit set, but 6 boards are below its 15, so it keeps a disabled button and no
    // mark.
    const struct {
        int step;
        bool induce, button;
        ButtonWarp::eBtnState state;
    } rows[] = {{0, false, true, ButtonWarp::eNormal},
                {1, true, false, ButtonWarp::eNormal},
                {2, true, false, ButtonWarp::eNormal},
                {3, false, true, ButtonWarp::eDisable},
                {4, false, true, ButtonWarp::eDisable}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.step);
        EXPECT_EQ(Shown(Row(root, r.step)->Find("rewards_induce")), r.induce);
        EXPECT_EQ(Shown(Row(root, r.step)->Find("rewards_get")), r.button);
        // Claimed rows have their button hidden, so the state listed for them in the table is not
        // compared.
        if (r.button) {
            EXPECT_EQ(StateOf(widget, Row(root, r.step)), r.state);
        }
    }
    // The text and the pulse are static members shared by all the common widgets, so they reflect
    // the one shown last. Three steps are reached here, hence 3 of 5.
    EXPECT_EQ(Text(OnlineRewardCommon::ShowTxt), std::string(kGreen) + "3</color>/5");
    EXPECT_TRUE(OnlineRewardCommon::BtnPunch.IsPlaying()) << "the box pulses while a step waits";

    sounds.clear();
    // The disabled button must be silent too: the final check expects exactly one sound, the one
    // made by the claimable row.
    Click(Row(root, 3)->Find("rewards_get"));
    EXPECT_TRUE(ClaimsSent().empty()) << "a step out of reach sends nothing";
    Click(Row(root, 0)->Find("rewards_get"));
    EXPECT_EQ(ClaimsSent(), std::vector<int32_t>{0});
    EXPECT_EQ(sounds, std::vector<int>{2});
}

// The pulse follows the same condition as the green count: a step reached and not yet claimed.
// Reaching all five is not enough, as the case with 31 claimed shows.
TEST_F(OnlineRewards, TheBarsBoxPulsesWhileAStepWaits) {
    const struct {
        int32_t claimed, boards;
        bool pulses;
        const char* schedule;
    } cases[] = {{15, 15, true, "<color=#4ffd3c>5</color>/5"}, {31, 15, false, "5/5"}, {1, 2, false, "1/5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed);
        Record(c.claimed, c.boards);
        engine::GameObject* root = CommonRoot();
        auto* widget = root->AddComponent<OnlineRewardCommon>();
        widget->Init(nullptr);
        widget->Show();
        EXPECT_EQ(OnlineRewardCommon::BtnPunch.IsPlaying(), c.pulses);
        EXPECT_EQ(Text(OnlineRewardCommon::ShowTxt), c.schedule);
        if (!c.pulses) {
            // An idle box has to stand at its normal size, not at some size from the middle of a
            // pulse.
            EXPECT_EQ(engine::RectTransform::Of(OnlineRewardCommon::BtnTr)->localScale, glm::vec3(1.f));
        }
        // The pulse and text are static, so the widget is hidden before the next case builds
        // another one on a new root.
        widget->Hide();
    }
}

TEST_F(OnlineRewards, APaidStepShowsItsAwardAndTheWindowClosesWhenNothingIsLeft) {
    Record(22, 6);
    engine::GameObject* root = CommonRoot();
    auto* widget = root->AddComponent<OnlineRewardCommon>();
    widget->Init(nullptr);
    widget->Show();

    // Paid before the record's refresh: the step still stands claimable, so the window stays.
    Paid(0);
    Frame();
    ASSERT_NE(Award(), nullptr);
    // The sum shown belongs to the step named in the reply: step 0 pays 500.
    EXPECT_EQ(GameLobby::AwardData().mCoinTex, "500");
    EXPECT_EQ(GameLobby::AwardData().mDescribe, "You received 500!");
    // One refresh goes out per accepted reply, whether or not the window stays open.
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_TRUE(Shown(root->Find("Ol_rewards_win_tr")));

    // With the record refreshed nothing is left to claim: the rows update and the window hides.
    Claimed(23);
    Paid(0);
    // Reads the object's own flag, since the window above it is hidden by now and nothing below a
    // hidden parent is active in the hierarchy.
    EXPECT_TRUE(Row(root, 0)->Find("rewards_induce")->activeSelf());
    EXPECT_FALSE(Shown(root->Find("Ol_rewards_win_tr")));
    EXPECT_FALSE(OnlineRewardCommon::BtnPunch.IsPlaying());
    EXPECT_EQ(refreshes.count, 2);
}

TEST_F(OnlineRewards, AReplyNamingNoStepChangesNothing) {
    Record(22, 6);
    engine::GameObject* root = CommonRoot();
    auto* widget = root->AddComponent<OnlineRewardCommon>();
    widget->Init(nullptr);
    widget->Show();
    // The record now leaves nothing to claim: 23 adds bit 0 to 22, and the other steps are out of
    // reach. Had a reply below been acted on, the window would hide and step 0 would get its mark,
    // so an unchanged window proves that it was ignored.
    Claimed(23);
    // Valid steps run from 0 to 4, so these are one below the range, one well past it and the
    // first value past its end.
    for (int32_t num : {-1, 7, 5}) {
        SCOPED_TRACE(num);
        Paid(num);
        Frame();
        EXPECT_EQ(Award(), nullptr);
        EXPECT_EQ(refreshes.count, 0);
        EXPECT_TRUE(Shown(root->Find("Ol_rewards_win_tr")));
        EXPECT_FALSE(Shown(Row(root, 0)->Find("rewards_induce"))) << "the rows were not re-read";
    }
}

// There is a single reply handler for these widgets. Show takes it over from whichever widget had
// it, and Hide drops it without giving it back to the earlier one.
TEST_F(OnlineRewards, OnlyTheWidgetShownLastHearsTheReplies) {
    Record(0, 6);
    engine::GameObject* first = CommonRoot();
    engine::GameObject* second = CommonRoot();
    auto* a = first->AddComponent<OnlineRewardCommon>();
    a->Init(nullptr);
    auto* b = second->AddComponent<OnlineRewardCommon>();
    b->Init(nullptr);
    a->Show();
    b->Show();
    Claimed(7);  // steps 0 to 2 taken: nothing left
    // A widget that hears this reads the record, finds nothing left and hides its window. Both
    // windows show the same record, so only hearing the reply can make them differ.
    Paid(2);
    EXPECT_TRUE(Shown(first->Find("Ol_rewards_win_tr"))) << "the earlier widget heard nothing";
    EXPECT_FALSE(Shown(second->Find("Ol_rewards_win_tr")));
    // Hidden, it hears nothing more; nor does the earlier one, whose handler was displaced.
    Paid(1);
    Frame();
    EXPECT_TRUE(Shown(first->Find("Ol_rewards_win_tr")));
}

// The table views' widgets, attached as the installed hooks attach them, on
// roots holding the fields' paths.
TEST_F(OnlineRewards, TheTableVariantsFillTheirViewsRowsAndButton) {
    // The tables and the common bar reach the reward code through hook functions, so these must be
    // installed before the calls below use them.
    InstallOnlineRewardHooks();
    Record(15, 15);  // five reached, four claimed
    EXPECT_TRUE(game_view::GetHooks().canClaimOnlineReward());
    EXPECT_EQ(GameCommonBtn::GetHooks().rewardsNum(), 4);
    EXPECT_EQ(GameCommonBtn::GetHooks().rewardsSchedule(), std::string(kGreen) + "5</color>/5");
    EXPECT_EQ(MalayRyButtonHosts::RewardsNum(), 4);

    // The nodes of one table's window, kept as pointers so that the same check can run on views of
    // different types. Rows are indexed by step, from 0.
    struct Fields {
        engine::RectTransform *win = nullptr, *rows[5] = {};
        engine::Text* schedule = nullptr;
    };
    auto fill = [&](engine::GameObject* root, Fields& f) {
        engine::GameObject* win = Window(root);
        f.win = engine::RectTransform::Of(win);
        for (int i = 0; i < 5; ++i) f.rows[i] = engine::RectTransform::Of(Row(root, i));
        f.schedule = TextNode(root, "Ol_rewards_schedule_txt")->GetComponent<engine::Text>();
    };
    // A generic lambda, because the view types are passed as they are and merely share these field
    // names. The views number their rows from 1, so rows[0] goes to rewards_schedule1_tr.
    auto bind = [](auto* view, const Fields& f) {
        view->Ol_rewards_win_tr = f.win;
        view->rewards_schedule1_tr = f.rows[0];
        view->rewards_schedule2_tr = f.rows[1];
        view->rewards_schedule3_tr = f.rows[2];
        view->rewards_schedule4_tr = f.rows[3];
        view->rewards_schedule5_tr = f.rows[4];
        view->Ol_rewards_schedule_txt = f.schedule;
    };
    // With 15 claimed and 15 boards, step 0 must show its mark and step 4, the open one, its
    // button with the amount.
    auto check = [&](engine::GameObject* root, const Fields& f, const char* table) {
        SCOPED_TRACE(table);
        EXPECT_TRUE(Shown(f.win->gameObject()));
        EXPECT_EQ(Text(f.schedule), std::string(kGreen) + "5</color>/5");
        EXPECT_TRUE(Shown(Row(root, 0)->Find("rewards_induce")));
        EXPECT_FALSE(Shown(Row(root, 4)->Find("rewards_induce")));
        EXPECT_EQ(TextOf(Row(root, 4), "rewards_get/rewards_get"), "5,000");
    };

    Fields r500f, malayf, pattif;
    engine::GameObject* r500Root = Node(nullptr, "rummy500");
    auto* r500 = r500Root->AddComponent<rummy500_view>();
    fill(r500Root, r500f);
    bind(r500, r500f);
    // The first opening attaches the widget to the window's own object and shows it. Closing hides
    // the window but leaves the widget there, which the end of the test depends on.
    rummy500_view::GetRewardWidget().window(r500, true);
    ASSERT_NE(r500f.win->gameObject()->GetComponent<OnlineRewardRummy500>(), nullptr);
    check(r500Root, r500f, "Rummy 500");
    rummy500_view::GetRewardWidget().window(r500, false);
    EXPECT_FALSE(Shown(r500f.win->gameObject()));

    engine::GameObject* malayRoot = Node(nullptr, "malay");
    auto* malay = malayRoot->AddComponent<malayRy_view>();
    fill(malayRoot, malayf);
    bind(malay, malayf);
    MalayRyButtonHosts::Get().rewardWindow(malay, true);
    ASSERT_NE(malayf.win->gameObject()->GetComponent<OnlineRewardMalayRy>(), nullptr);
    check(malayRoot, malayf, "Malay rummy");

    engine::GameObject* pattiRoot = Node(nullptr, "teenpatti");
    auto* patti = pattiRoot->AddComponent<teenPatti_view>();
    fill(pattiRoot, pattif);
    bind(patti, pattif);
    // Here the widget is attached by hand instead of through a hook, so the test itself makes the
    // Init and Show calls, passing the view whose fields were bound.
    auto* widget = pattif.win->gameObject()->AddComponent<OnlineRewardTeenPatti>();
    widget->Init(patti);
    widget->Show();
    check(pattiRoot, pattif, "Teen Patti");

    // The common bar's part: added to the table's root once, its window shown and hidden through it.
    engine::GameObject* barRoot = CommonRoot();
    // The hook returns a pair of functions that show and hide the window. The second call must
    // find the existing widget, and the panel from the first call must go on working afterwards.
    GameCommonBtn::OnlineRewardPanel panel = GameCommonBtn::GetHooks().addOnlineReward(barRoot);
    GameCommonBtn::GetHooks().addOnlineReward(barRoot);
    EXPECT_EQ(barRoot->GetComponents<OnlineRewardCommon>().size(), 1u);
    panel.show();
    EXPECT_TRUE(Shown(barRoot->Find("Ol_rewards_win_tr")));
    EXPECT_EQ(Text(OnlineRewardCommon::ShowTxt), std::string(kGreen) + "5</color>/5");
    panel.hide();
    EXPECT_FALSE(Shown(barRoot->Find("Ol_rewards_win_tr")));

    // Each attachment is made once: a second opening reuses the widget.
    rummy500_view::GetRewardWidget().window(r500, true);
    EXPECT_EQ(r500f.win->gameObject()->GetComponents<OnlineRewardRummy500>().size(), 1u);
}

}  // namespace
}  // namespace poke
