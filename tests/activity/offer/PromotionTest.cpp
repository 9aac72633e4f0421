// The special offer's pop-up over the lobby's announced offer: its amounts,
// price and countdown, the buy's two steps with one request at a time, the
// guest's refusal and the ways it closes and lets the next queued pop-up open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/core/CustomDebugWriter.h"
#include "client/core/MsgMgr.h"
#include "tests/activity/offer/OfferScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Runs the special offer from the server's announcement to its close. Announce stores the offer in
// the lobby, where the pop-up finds it when it opens. A buy takes two steps: a tap sends the
// index, then Answer brings the token with which the store is asked to buy. Some tests open the
// view by name, while others go through the pop-up queue, where a close must also release the
// entry so that the next pop-up can open.
struct Promotion : test::OfferScene {
    // endTime counts as the seconds left, not as a moment on the clock: 3725 shows as 01:02:05.
    static void Announce(int32_t index, int64_t endTime, int32_t opened = 1) {
        role::NotifySpecialOffer offer;
        offer.set_index(index);
        offer.set_opened(opened);
        offer.set_endtime(endTime);
        Reply(eMsgId::CMD_S2C_ROLE_SPECIAL_OFFER, offer);
    }
    promotion_view* OpenOffer() {
        auto* view = Open<promotion_view>(promotion_view::kName);
        Run(0.3);  // the open animation
        return view;
    }
    static void Answer(int32_t index, const std::string& token) {
        role::BuySpecialOfferRet answer;
        answer.set_index(index);
        answer.set_token(token);
        Reply(eMsgId::CMD_S2C_ROLE_BUY_SPECIAL_OFFER, answer);
    }
    // The indexes asked for, in sending order, so one call checks both the number of requests and
    // their content.
    std::vector<int32_t> Asked() const {
        std::vector<int32_t> out;
        for (const auto& ask : SentOf<role::BuySpecialOffer>(eMsgId::CMD_C2S_ROLE_BUY_SPECIAL_OFFER))
            out.push_back(ask.index());
        return out;
    }
    // The manager and the test share the store, so the test can read its calls and buys
    // afterwards.
    std::shared_ptr<test::BuyingStore> UseStore() {
        auto store = std::make_shared<test::BuyingStore>();
        PurchaseMgr::Instance().SetCurrentPurchase(store);
        return store;
    }
    // Queues the offer and a pop-up after it, as the scripts do, and lets the offer open.
    promotion_view* OpenQueued() {
        // The second entry waits behind the first, so whether next_popup opens tells whether the
        // offer's entry was released.
        StackUIManager::Instance().AddUi(promotion_view::kName, false, {});
        StackUIManager::Instance().AddUi("next_popup", false, {});
        Frame();
        Run(0.3);
        return ShownPop<promotion_view>();
    }
    bool NextOpened() const {
        const auto names = OpenedNames();
        return std::find(names.begin(), names.end(), "next_popup") != names.end();
    }
};

TEST_F(Promotion, ShowsTheOfferedAndRegularGoldThePriceAndCountsDownWithTheLights) {
    // Without a store there is no price list to ask for.
    PurchaseMgr::Instance().SetCurrentPurchase(nullptr);
    Announce(1, 3725);
    promotion_view* view = OpenOffer();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->cargo_txt), "150,000");
    EXPECT_EQ(TextOf(view->original_cargo_txt), "50,000");
    EXPECT_EQ(TextOf(view->price_txt), "$0.99") << "no store: the row's default price";
    EXPECT_EQ(TextOf(view->time_txt), "01:02:05");
    // Read rather than assumed, so the test does not depend on which light starts lit.
    const bool light1 = view->light1_tr->activeSelf(), light2 = view->light2_tr->activeSelf();
    Run(1.0);
    EXPECT_EQ(TextOf(view->time_txt), "01:02:04");
    EXPECT_EQ(view->light1_tr->activeSelf(), light1) << "the lights first flip 1.7 s after the show";
    // With the 0.3 s of the opening this makes 2.8 s: two whole seconds are off the countdown and
    // the lights' first flip at 1.7 s is past.
    Run(1.5);
    EXPECT_EQ(TextOf(view->time_txt), "01:02:03");
    EXPECT_NE(view->light1_tr->activeSelf(), light1);
    EXPECT_NE(view->light2_tr->activeSelf(), light2);
    EXPECT_EQ(Lobby().SpecialOffer->endtime(), 3725) << "the lobby's offer is not counted down";
}

TEST_F(Promotion, CountdownTextsWriteEveryPartWithTwoDigits) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Hours are not wrapped into days: 90061 s is 25 hours, 1 minute and 1 second. They may also
    // outgrow two digits, as 360000 s does with 100 hours.
    for (const Case& c : {Case{3725, "01:02:05"}, Case{36000, "10:00:00"}, Case{90061, "25:01:01"},
                          Case{360000, "100:00:00"}, Case{0, "00:00:00"}})
        EXPECT_EQ(promotion_view::TranslateTimeStr(c.seconds), c.text) << c.seconds;
}

TEST_F(Promotion, ThePriceIsTheStoresWhenItsListNamesTheProductElseTheRowsDefault) {
    auto store = UseStore();
    Announce(1, 600);
    promotion_view* view = OpenOffer();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(store->calls, (std::vector<std::string>{"GetGoods"}));
    EXPECT_EQ(TextOf(view->price_txt), "$0.99");
    // Subscribed after the view, so it hears a price list only if the view passes it on.
    test::BusRecorder later({eMsg::eFreshStore});
    struct Case {
        StorePrices prices;
        const char* shown;
    };
    // The second list lacks gold_1, so the price must fall back to the default and not keep the
    // 80.00 of the first.
    for (const Case& c : {Case{{{"gold_1", "₹80.00"}, {"gold_2", "₹400.00"}}, "₹80.00"},
                          Case{{{"gold_2", "₹400.00"}}, "$0.99"}}) {
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshStore, c.prices);
        EXPECT_EQ(TextOf(view->price_txt), c.shown);
    }
    EXPECT_EQ(later.Count(eMsg::eFreshStore), 2) << "the price list goes on to later subscribers";
}

TEST_F(Promotion, OneRequestIsInFlightUntilTheAnswerFiveSecondsOrTheHide) {
    auto store = UseStore();
    Announce(2, 3600);
    promotion_view* view = OpenOffer();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 3; ++i) Tap(view->buy_tr);
    EXPECT_EQ(Asked(), (std::vector<int32_t>{2})) << "repeated taps send one request";
    EXPECT_EQ(sounds, (std::vector<int>{2, 2, 2}));
    // The answer ends the wait and starts the purchase. The second one arrives with no request
    // open and must not buy again.
    Answer(2, "tok-2");
    ASSERT_EQ(store->buys.size(), 1u);
    EXPECT_EQ(store->buys[0].accountId, "tok-2");
    EXPECT_EQ(store->buys[0].goodsId, "gold_5") << "the offer's own product, not the price row's";
    Answer(2, "tok-again");
    EXPECT_EQ(store->buys.size(), 1u) << "an answer nobody waits for buys nothing";

    // Starts a new wait. The tap at 4.8 s is still held back; the one at 5.1 s is past the 5 s
    // limit and goes out.
    Tap(view->buy_tr);
    Run(4.8);
    Tap(view->buy_tr);
    EXPECT_EQ(Asked().size(), 2u);
    Run(0.3);
    Tap(view->buy_tr);
    EXPECT_EQ(Asked().size(), 3u) << "a request unanswered for 5 s lets the next one go";

    // The third request is still unanswered here, so the immediate fourth one shows that hiding
    // the view ended the wait.
    UI().CloseView(promotion_view::kName, view);
    Frame();
    view = OpenOffer();
    ASSERT_NE(view, nullptr);
    Tap(view->buy_tr);
    EXPECT_EQ(Asked().size(), 4u) << "a new showing waits for nothing";
    EXPECT_EQ(store->buys.size(), 1u);
}

TEST_F(Promotion, TheBuysLogLineNamesTheIndexAndNeverTheToken) {
    CustomDebugWriter& writer = CustomDebugWriter::Instance();
    UseStore();
    Announce(1, 3600);
    promotion_view* view = OpenOffer();
    ASSERT_NE(view, nullptr);
    test::LogCapture log;
    Tap(view->buy_tr);
    const std::string token = "purchase-token-7f3a9c";
    Answer(1, token);
    EXPECT_TRUE(log.Has("热卖购买"));
    // Writes the collected lines out, so that the folder read below holds them.
    writer.Write2Tex();
    std::string written;
    // All files in the folder are joined, so the check does not depend on the name of the log
    // file.
    for (const auto& entry : std::filesystem::directory_iterator(writer.SaveDir())) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        written += text.str();
    }
    // Proves first that the buy's line was written; without it, the missing token would say
    // nothing.
    EXPECT_NE(written.find("热卖购买"), std::string::npos);
    EXPECT_EQ(written.find(token), std::string::npos) << "the purchase token reached the log folder";
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(Promotion, AGuestsBuyOpensTheSignInBoxSendsNothingAndClosesAtOnce) {
    UseLogin(eLoginType::eGuist);
    auto store = UseStore();
    Announce(1, 3600);
    // A handle, because the tap below releases the view in the same call and a plain pointer could
    // not be checked after that.
    engine::Handle<promotion_view> view(OpenQueued());
    ASSERT_TRUE(view);
    sounds.clear();
    Tap(view->buy_tr);
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(view) << "closed at once";
    EXPECT_EQ(sounds, (std::vector<int>{2})) << "no close sound";
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(BoxText(boxes[0], 0), Localization::GetStr("BUY_L_14"));
    EXPECT_EQ(BoxText(boxes[0], 1), Localization::GetStr("BUY_L_15"));
    EXPECT_EQ(BoxText(boxes[0], 3), "Log out");
    // An empty action means that the box has no second button.
    EXPECT_FALSE(std::any_cast<UIManager::Action>(boxes[0].args.at(4))) << "one button only";
    Frame();
    EXPECT_TRUE(NextOpened()) << "the queue entry went with it";
    // The logout comes from the box's button, not from the buy tap that opened the box.
    PressSure(boxes[0]);
    EXPECT_EQ(loginCalls, (std::vector<std::string>{"logout"}));
    EXPECT_TRUE(store->buys.empty());
}

TEST_F(Promotion, AnOfferAtItsEndClosesOnTheFirstFrameWithOneCloseSound) {
    // An offer that ends now and one already 30 s past its end must behave alike.
    for (int64_t end : {int64_t{0}, int64_t{-30}}) {
        SCOPED_TRACE(end);
        // Otherwise the next_popup opened in the first round would satisfy the check of the
        // second.
        opened.clear();
        Announce(1, end);
        engine::Handle<promotion_view> view(OpenQueued());
        Run(1.0);
        EXPECT_FALSE(view);
        // A full second has run, so a single sound also shows that the close is not started again
        // on later frames.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), promotion_view::kCloseSound), 1);
        EXPECT_TRUE(NextOpened());
        UI().CloseAll();
        // Both rounds must start with an empty queue, or this entry would stand ahead of the next
        // offer.
        StackUIManager::Instance().RemoveUi("next_popup");
        sounds.clear();
        Frame();
    }
}

TEST_F(Promotion, WithoutAnOfferItLogsClosesAndLetsTheNextQueuedPopUpOpen) {
    // The lobby must hold no offer at the start; one left by another test would hide the case.
    ASSERT_FALSE(Lobby().SpecialOffer);
    test::LogCapture log;
    engine::Handle<promotion_view> view(OpenQueued());
    Frame();
    EXPECT_FALSE(view);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no special offer"));
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(NextOpened());
    // The queue entry must go even though the offer was never shown, or it would block the pop-ups
    // behind it.
    EXPECT_EQ(StackUIManager::Instance().GetUI(promotion_view::kName), nullptr);
}

TEST_F(Promotion, ClosesOnTheCloseButtonTheMaskAndASuccessfulChargeWhichItConsumes) {
    // One announcement serves all three rounds, since closing the pop-up leaves the lobby's offer
    // in place.
    Announce(1, 3600);
    for (const char* how : {"close", "mask", "charge"}) {
        SCOPED_TRACE(how);
        sounds.clear();
        engine::Handle<promotion_view> view(OpenOffer());
        ASSERT_TRUE(view);
        // Subscribed after the view, so a count of 0 means that the view stopped the message
        // before it got here.
        test::BusRecorder later({eMsg::eChargeSuc});
        if (std::string(how) == "close") Tap(view->close_tr);
        if (std::string(how) == "mask") Tap(view->mask_tr, 0.05f, 0.5f);
        if (std::string(how) == "charge") {
            MsgMgr::Instance().SendMsg(0, eMsg::eChargeSuc);
            EXPECT_EQ(later.Count(eMsg::eChargeSuc), 0) << "consumed";
        }
        EXPECT_EQ(sounds, (std::vector<int>{promotion_view::kCloseSound}));
        Run(0.5);
        EXPECT_FALSE(view);
    }
    EXPECT_EQ(Lobby().SpecialOffer->endtime(), 3600) << "the offer stays for a later showing";
}

}  // namespace
}  // namespace poke
