// The seven-day sign-in: the day cards and details read from the player
// record, today's sign-in asked and confirmed, the advert's doubled sign-in,
// and the report sent when the window closes with today still open.
#include <gtest/gtest.h>

#include <cmath>

#include "client/core/CompositeFormat.h"
#include "engine/ui/widgets/RichText.h"
#include "tests/activity/signin/SignInScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Prefix of the expected picture paths. The tests append the picture's name and extension, so day
// 3's coins read as the prefix plus sign_gold3.asset.
constexpr const char* kAtlas = "Assets/client_res/ui_atlas/sevensign/";

// The helpers put the player's sign-in state in place, then read back what the connection
// recorded, so a test can press, reply and check the traffic without a server.
struct SignIn : test::SignInScene {
    // Day and flag go into the player record before the view opens, because the view takes its
    // cards and details from there. The result is null when the view is not on screen, so callers
    // assert on it before touching the cards.
    sevenDayDaily_view* OpenOn(int32_t day, bool todayOpen) {
        Player().mutable_annexs()->set_sevenday(day);
        Player().mutable_annexs()->set_sendtype(todayOpen);
        Open<sevenDayDaily_view>(sevenDayDaily_view::kName);
        Frame();
        return ShownPop<sevenDayDaily_view>();
    }
    // Built anew from the recorded messages on each call, so clearing web->sent also restarts this
    // count.
    std::vector<role::GetSignIn> SignIns() const { return SentOf<role::GetSignIn>(eMsgId::CMD_C2S_ROLE_GET_SIGN_IN); }
    std::vector<int32_t> Reports() const {
        std::vector<int32_t> out;
        for (const auto& r : SentOf<role::HallOnclick>(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG)) out.push_back(r.onclicktype());
        return out;
    }
    // Zero in the success field is the accepted answer: Answer(0, 3000) takes today's sign-in,
    // while Answer(2, 3000) is refused and leaves the record as it was.
    static role::RetSignIn Answer(int32_t success, int32_t golds) {
        role::RetSignIn m;
        m.set_success(success);
        m.set_golds(golds);
        return m;
    }
    // A null button counts as not enabled, so the helper can be called before the view has bound
    // its buttons.
    static bool Enabled(const std::shared_ptr<ButtonWarp>& b) { return b && b->mState() == ButtonWarp::eNormal; }
};

TEST_F(SignIn, TheCardsAndDetailsFollowTodaysDayAndWhetherItIsTaken) {
    struct Case {
        const char* name;
        int32_t day;
        bool open;
        const char* backgrounds;  // per day: 3 reached, 4 tomorrow, 2 later
        const char* signedDays;   // per day: 1 marked
        int lit;                  // the card with the turning light
        int framed;               // the details shown
        const char* collect;
        const char* doubled;
        bool enabled;
    };
    // On day 3 the backgrounds are 3334222 whether or not today is taken: days 1 to 3 reached, day
    // 4 tomorrow, the rest later. Taking today adds the third mark and moves light and details to
    // day 4, with its 5,000 and a doubled 10,000. Day 7 has no tomorrow, so its details stay on 7
    // and lit is 0, which matches no card.
    const Case cases[] = {
        {"day 3 open", 3, true, "3334222", "1100000", 3, 3, "3,000", "6,000", true},
        {"day 3 taken", 3, false, "3334222", "1110000", 4, 4, "5,000", "10,000", false},
        {"day 7 taken", 7, false, "3333333", "1111111", 0, 7, "20,000", "40,000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sevenDayDaily_view* view = OpenOn(c.day, c.open);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->sevenDaySignItemList.size(), 7u);
        for (int day = 1; day <= 7; ++day) {
            SCOPED_TRACE(day);
            sevenDaySignItem* item = view->sevenDaySignItemList[day - 1];
            EXPECT_EQ(item->gameObject()->name(), "Item_" + std::to_string(day - 1));
            EXPECT_EQ(SpriteOf(item->bgImage), std::string(kAtlas) + "sign_bg" + c.backgrounds[day - 1] + ".asset");
            EXPECT_EQ(Shown(item->signedImage), c.signedDays[day - 1] == '1');
            EXPECT_EQ(Shown(item->lightImage), day == c.lit);
            // The mask is the exact opposite of the light, so on day 7 taken, with nothing lit,
            // all seven cards are masked.
            EXPECT_EQ(Shown(item->maskImage), day != c.lit);
            EXPECT_EQ(Shown(item->frameImage), day == c.framed);
            EXPECT_EQ(SpriteOf(item->coinsImage), std::string(kAtlas) + "sign_gold" + std::to_string(day) + ".asset");
            EXPECT_EQ(TextOf(item->dayTxt), "Day " + std::to_string(day));
        }
        EXPECT_EQ(TextOf(view->normalRewardNum_txt), c.collect);
        EXPECT_EQ(TextOf(view->adsRewardNum_txt), c.doubled);
        EXPECT_EQ(Enabled(view->btnCollect), c.enabled);
        EXPECT_EQ(Enabled(view->btnVideo), c.enabled);
        // A card's own amount does not depend on the case: day 4 reads 5,000 here in each round,
        // the same figure the details show once day 3 is taken.
        EXPECT_EQ(TextOf(view->sevenDaySignItemList[3]->rewardTxt), "+5,000");
        // The view is closed before the next round, so the next OpenOn shows it from the newly
        // written record.
        UI().CloseView(sevenDayDaily_view::kName, view);
        Frame();
    }
}

TEST_F(SignIn, TodaysLightTurnsAndStopsOnceTheHighlightMovesOn) {
    sevenDayDaily_view* view = OpenOn(3, true);
    ASSERT_NE(view, nullptr);
    auto* light = engine::RectTransform::Of(view->sevenDaySignItemList[2]->lightImage->gameObject());
    // The roll is the turn about the z axis, and it wraps at half a turn. The checks below
    // therefore compare differences through std::remainder, which folds them into -180 to 180:
    // going from -170 to 100 is 270, which folds to -90.
    auto angle = [light] { return glm::degrees(glm::roll(light->localRotation)); };
    const float start = angle();
    Run(0.75);
    const float quarter = angle();
    // 0.75 s of a 3 s turn is a quarter, 90 degrees, and clockwise is negative. The 3 degrees of
    // tolerance leave room for the frame steps.
    EXPECT_NEAR(std::remainder(quarter - start, 360.f), -90.f, 3.f) << "a quarter turn clockwise in 0.75 s";
    Run(3.0);
    EXPECT_NEAR(std::remainder(angle() - quarter, 360.f), 0.f, 1.f) << "one turn every 3 s, endlessly";
    // The reply is handled without a request before it, so the highlight moves on the answer alone
    // and not on the press.
    Reply(eMsgId::CMD_S2C_ROLE_RET_SIGN_IN, Answer(0, 3000));
    EXPECT_FALSE(Shown(view->sevenDaySignItemList[2]->lightImage));
    EXPECT_TRUE(Shown(view->sevenDaySignItemList[3]->lightImage)) << "tomorrow is lit once today is taken";
}

TEST_F(SignIn, ADayPickedShowsItsAmountsAndOnlyTodayCanBeTaken) {
    sevenDayDaily_view* view = OpenOn(3, true);
    ASSERT_NE(view, nullptr);
    // Card index 4 is day 5, a later day: picking it moves frame and amounts but turns both
    // buttons off, since today is still day 3.
    Tap(view->sevenDaySignItemList[4]->gameObject());
    EXPECT_EQ(TextOf(view->normalRewardNum_txt), "8,000");
    EXPECT_EQ(TextOf(view->adsRewardNum_txt), "16,000");
    EXPECT_TRUE(Shown(view->sevenDaySignItemList[4]->frameImage));
    EXPECT_FALSE(Shown(view->sevenDaySignItemList[2]->frameImage));
    EXPECT_FALSE(Enabled(view->btnCollect));
    EXPECT_FALSE(Enabled(view->btnVideo));
    Tap(view->btnCollect_tr);
    EXPECT_TRUE(SignIns().empty()) << "a disabled collect asks nothing";
    // Going back to today's card must turn both buttons on again; looking at another day does not
    // use up today's sign-in.
    Tap(view->sevenDaySignItemList[2]->gameObject());
    EXPECT_EQ(TextOf(view->normalRewardNum_txt), "3,000");
    EXPECT_TRUE(Enabled(view->btnCollect));
    EXPECT_TRUE(Enabled(view->btnVideo));
}

TEST_F(SignIn, TheConfirmedSignInMarksTodayShowsTheAwardAndClosesWithoutAReport) {
    sevenDayDaily_view* view = OpenOn(3, true);
    // The handle is taken while the view lives, because the view destroys itself later in the test
    // and the raw pointer must not be read after that.
    const engine::Handle<sevenDayDaily_view> viewKept(view);
    ASSERT_NE(view, nullptr);
    Tap(view->btnCollect_tr);
    ASSERT_EQ(SignIns().size(), 1u);
    EXPECT_FALSE(SignIns()[0].video());
    // The amount differs from the 3,000 on day 3's card, which shows that the award box takes its
    // text from the reply: 1234567 is shortened to 1.2M.
    Reply(eMsgId::CMD_S2C_ROLE_RET_SIGN_IN, Answer(0, 1234567));
    EXPECT_FALSE(Player().annexs().sendtype());
    EXPECT_TRUE(Shown(view->sevenDaySignItemList[2]->signedImage));
    EXPECT_TRUE(Shown(view->sevenDaySignItemList[3]->frameImage)) << "the details move on to tomorrow";
    EXPECT_FALSE(Enabled(view->btnCollect));
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(GameLobby::AwardData().mType, AwardBox::eRewardType::Gold);
    EXPECT_EQ(GameLobby::AwardData().mCoinTex, "1.2M");
    EXPECT_EQ(GameLobby::AwardData().mDescribe, "You received 1.2M!");
    // The two waits bracket the half second: the view is still alive at 0.3 s and gone by 1.3 s.
    Run(0.3);
    EXPECT_TRUE(Alive(viewKept)) << "it stays half a second";
    Run(1.0);
    EXPECT_EQ(ShownPop<sevenDayDaily_view>(), nullptr);
    EXPECT_NE(Award(), nullptr) << "the award stays";
    EXPECT_TRUE(Reports().empty()) << "today is taken: nothing to report";
    EXPECT_EQ(Player().annexs().sevenday(), 3) << "the day comes from the server";
}

TEST_F(SignIn, ARefusedSignInChangesNothing) {
    sevenDayDaily_view* view = OpenOn(3, true);
    const engine::Handle<sevenDayDaily_view> viewKept(view);
    ASSERT_NE(view, nullptr);
    test::LogCapture log;
    Reply(eMsgId::CMD_S2C_ROLE_RET_SIGN_IN, Answer(2, 3000));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "game over"));
    EXPECT_TRUE(Player().annexs().sendtype());
    EXPECT_TRUE(Enabled(view->btnCollect));
    EXPECT_EQ(Award(), nullptr);
    // A full second is longer than the half second after which an accepted sign-in closes the
    // view, so surviving it means that no closing was started.
    Run(1.0);
    EXPECT_TRUE(Alive(viewKept));
}

TEST_F(SignIn, ClosingReportsOnlyWhileTodayIsStillOpen) {
    const struct {
        bool open;
        std::vector<int32_t> reports;
    } cases[] = {{true, {9}}, {false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        // Messages from the round before are dropped, so the expected list holds this closing's
        // report only.
        web->sent.clear();
        sevenDayDaily_view* view = OpenOn(3, c.open);
        ASSERT_NE(view, nullptr);
        Run(0.3);
        // Cleared after the opening has had its time, so only the sounds of the closing tap are
        // compared.
        sounds.clear();
        Tap(view->mask_tr, 0.03f, 0.03f);
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(sounds, (std::vector<int>{2, 40}));
        // The second tap lands while the view is still closing and must not send the report again.
        Tap(view->mask_tr, 0.03f, 0.03f);
        EXPECT_EQ(Reports(), c.reports) << "one report per closing";
        Run(1.0);
        EXPECT_EQ(ShownPop<sevenDayDaily_view>(), nullptr);
    }
}

TEST_F(SignIn, WithoutAnAdvertTheLabelWaitsAndALoadedAdvertDoublesTheSignIn) {
    sevenDayDaily_view* view = OpenOn(3, true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->adsNode_tr));
    EXPECT_TRUE(Shown(view->loadingAdsNode_tr));
    std::vector<std::string> label;
    // A sample every half second catches one step of the label: no dots, one, two, three, and then
    // back to none, so the pattern repeats every two seconds.
    for (int step = 0; step < 5; ++step) {
        Run(0.5);
        label.push_back(TextOf(view->loadingAdLabel_txt));
    }
    EXPECT_EQ(label, (std::vector<std::string>{"Loading video", "Loading video .", "Loading video ..",
                                               "Loading video ...", "Loading video"}));
    Tap(view->btnCollect_tr);
    EXPECT_EQ(SignIns().size(), 1u) << "the collect does not wait for the advert";
    // The plain sign-in just sent is dropped, so that the counts below see only the one the advert
    // leads to.
    web->sent.clear();

    ScriptAdverts();
    EXPECT_TRUE(Shown(view->adsNode_tr)) << "the load report shows the advert button at once";
    EXPECT_FALSE(Shown(view->loadingAdsNode_tr));
    // Had the label kept stepping, one more second would have added two dots to the bare text last
    // sampled.
    Run(1.0);
    EXPECT_EQ(TextOf(view->loadingAdLabel_txt), "Loading video") << "the label stopped";
    Tap(view->btnMore_tr);
    ASSERT_EQ(adverts.size(), 1u);
    Frame();
    EXPECT_TRUE(SignIns().empty()) << "nothing until the advert is watched";
    // Calling the kept callback stands for the advert watched to its end; only then does the
    // request go out, with its video flag set.
    adverts[0]();
    ASSERT_EQ(SignIns().size(), 1u);
    EXPECT_TRUE(SignIns()[0].video());
}

TEST_F(SignIn, ThePlayersNameShowsAsItStandsInTheTitle) {
    // The name carries both a colour tag and a format placeholder, so it would change the title if
    // it were read as markup or formatted a second time.
    const std::string name = "<color=#ff0000>Boss</color> {0}";
    Player().mutable_headinfo()->set_name(name);
    sevenDayDaily_view* view = OpenOn(3, true);
    ASSERT_NE(view, nullptr);
    // Without rich text the tag would show literally whether or not the name was escaped, so the
    // check below would prove nothing.
    ASSERT_TRUE(view->title_txt->supportRichText());
    const std::string title = TextOf(view->title_txt);
    EXPECT_EQ(title, CompositeFormat(Localization::GetStr("DAY_BON_01"), {engine::RichText::Escape(name)}));
    std::string shown;
    // The title is parsed as the text widget's markup and only the glyphs are joined, which gives
    // what a player would read. The narrowing to char holds because the text is plain ASCII.
    for (const auto& unit : engine::RichText::Parse(title, true)) {
        EXPECT_FALSE(unit.color.has_value()) << "no colour from the name";
        if (unit.kind == engine::RichText::UnitKind::Glyph) shown += static_cast<char>(unit.cp);
    }
    EXPECT_EQ(shown, "Daily Bonus for " + name);
}

TEST_F(SignIn, ShowingAgainStartsFromFreshCards) {
    sevenDayDaily_view* view = OpenOn(3, true);
    ASSERT_NE(view, nullptr);
    // The record changes under the open view and OnShow is called directly, so the same view
    // object has to rebuild its cards for day 5.
    Player().mutable_annexs()->set_sevenday(5);
    view->OnShow({});
    Frame();
    ASSERT_EQ(view->sevenDaySignItemList.size(), 7u);
    // The list alone could hold seven while old card objects stayed under the content node;
    // counting the children as well rules out fourteen.
    EXPECT_EQ(view->Content_tr->children().size(), 7u) << "the earlier cards are gone";
    EXPECT_TRUE(Shown(view->sevenDaySignItemList[4]->lightImage));
    EXPECT_TRUE(Shown(view->sevenDaySignItemList[4]->frameImage));
}

}  // namespace
}  // namespace poke
