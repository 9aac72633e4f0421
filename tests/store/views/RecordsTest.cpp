/*
 * Drives the wallet's record list against a small server in memory and checks the window of rows
 * it keeps over its cached pages. Opening the list sends a request; Answer turns a request into a
 * page and hands it to the view as a received message, and FreshShowArea plays the end of a drag
 * at the bottom (0) or the top (1). ExpectWindowHolds then compares the rows with the cache, the
 * layout and the ids the server gave. Totals are keyed by the view's own FilterKey and must be set
 * before a page is answered. The static helpers are checked first, without a screen.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/store/views/kycDetailItem.h"
#include "client/store/views/kycRecords_view.h"
#include "client/ui/TipsMessage.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichText.h"
#include "tests/store/views/WalletScreensScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using View = kycRecords_view;
using RType = View::eRecordType;
using Range = View::eTimeRangeEnum;

TEST(RecordRows, TheSignAndColourOfAnAmountAndTheTitleOfARecord) {
    struct Money {
        int64_t amount;
        bool plus;
    };
    // Amounts are in thousandths and are cut to two decimals, so 12340 shows as 12.34 and -5,
    // which is -0.005, as 0.00. The sign follows the amount before the cut, and zero counts as
    // plus.
    for (const Money& m : {Money{0, true}, Money{12340, true}, Money{-5, false}, Money{-12340, false}}) {
        const std::string text = kycDetailItem::SignedMoney(m.amount);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text[0], m.plus ? '+' : '-') << m.amount << " " << text;
        // This would turn up if a plus were put before a number that had already been formatted
        // with its own minus.
        EXPECT_EQ(text.find("+-"), std::string::npos) << text;
    }
    EXPECT_EQ(kycDetailItem::SignedMoney(12340), "+12.34");
    EXPECT_EQ(kycDetailItem::SignedMoney(0), "+0.00");
    EXPECT_EQ(kycDetailItem::SignedMoney(-5), "-0.00") << "a loss cut to zero keeps its minus";
    EXPECT_EQ(kycDetailItem::SignedMoney(-12340), "-12.34");

    struct Title {
        int origin, type;
        const char* key;
    };
    // For a win or a loss the origin picks the key: 111, 112 and 113 give 17, 19 and 21 when won,
    // and 18, 20 and 22 when lost. An origin outside these, such as 114, gives an empty key, and
    // so does a type without a title, such as All.
    const Title titles[] = {
        {0, role::MoneyAdded, "REAL_WALLET_TRANSACTION_05"}, {5, role::GMAdd, "REAL_WALLET_TRANSACTION_23"},
        {0, role::MailReward, "REAL_WALLET_TRANSACTION_23"}, {0, role::InitMoney, "REAL_WALLET_TRANSACTION_23"},
        {111, role::Won, "REAL_WALLET_TRANSACTION_17"},      {112, role::Won, "REAL_WALLET_TRANSACTION_19"},
        {113, role::Won, "REAL_WALLET_TRANSACTION_21"},      {111, role::Lost, "REAL_WALLET_TRANSACTION_18"},
        {112, role::Lost, "REAL_WALLET_TRANSACTION_20"},     {113, role::Lost, "REAL_WALLET_TRANSACTION_22"},
        {114, role::Won, ""},                                {0, role::Lost, ""},
        {0, role::Withdrawal, "REAL_WALLET_TRANSACTION_06"}, {0, role::Refund, "REAL_WALLET_TRANSACTION_33"},
        {0, role::All, ""},
    };
    for (const Title& t : titles) EXPECT_EQ(kycDetailItem::GetTitleContentKey(t.origin, t.type), t.key) << t.type;

    int index = -1;
    EXPECT_TRUE(kycDetailItem::IndexOf("kycDetailItem_27", index));
    EXPECT_EQ(index, 27);
    // A name without a number, or with letters in its place, is refused. The returned bool tells
    // the caller so; what index then holds is not checked.
    EXPECT_FALSE(kycDetailItem::IndexOf("kycDetailItem", index));
    EXPECT_FALSE(kycDetailItem::IndexOf("kycDetailItem_x", index));
    EXPECT_EQ(View::ButtonNumber("btn3"), 3);
    EXPECT_EQ(View::ButtonNumber("btn"), -1);
}

TEST(RecordFilters, RequestValuesMapBothWays) {
    EXPECT_EQ(View::ToReqType(0), role::All);
    EXPECT_EQ(View::ToReqType(1), role::Won);
    EXPECT_EQ(View::ToReqType(2), role::Lost);
    EXPECT_EQ(View::ToReqType(3), role::MoneyAdded);
    EXPECT_EQ(View::ToReqType(4), role::Withdrawal);
    // An index outside the list falls back to All, as time index 7 falls back to three days below,
    // so the request still carries a valid filter.
    EXPECT_EQ(View::ToReqType(9), role::All);
    // The two directions are not exact inverses: Refund is a record type without a filter of its
    // own here, so it reads back as _All.
    EXPECT_EQ(View::FromReqType(role::Refund), RType::_All);
    EXPECT_EQ(View::FromReqType(role::Withdrawal), RType::_Withdrawal);
    EXPECT_EQ(View::ToReqTime(1), role::_7Days);
    EXPECT_EQ(View::ToReqTime(7), role::_3Days);
    EXPECT_EQ(View::FromReqTime(role::_0Days), Range::_3Days);
    EXPECT_EQ(View::FromReqTime(role::_15Days), Range::_15Days);
    EXPECT_EQ(View::FilterKey(RType::_All, Range::_3Days), "_All_3Days");
}

// The server's side: a fixed list of records per filter, 20 a page.
struct RecordsServer {
    // Number of records per filter, keyed by FilterKey. A filter without an entry has no records:
    // Total looks it up with find, so asking adds nothing to the map.
    std::map<std::string, int> totals;
    // Gives each record an id that names its filter and its place, so a row showing another
    // filter's record is caught. Type 1, range 2, index 4 gives (1 * 3 + 2 + 1) * 1000000 + 4 =
    // 6000004. Ids stay distinct while range is 0 to 2 and index is below a million.
    static int64_t RecordId(RType type, Range range, int index) {
        return (static_cast<int64_t>(type) * 3 + static_cast<int64_t>(range) + 1) * 1000000 + index;
    }
    int Total(RType type, Range range) const {
        auto found = totals.find(View::FilterKey(type, range));
        return found == totals.end() ? 0 : found->second;
    }
    // Builds the page a request asks for and echoes its filter and page number, by which the view
    // files the reply. Pages count from 1: with 35 records, page 2 starts at index 20 and holds
    // 15, and page 3 is empty. countnum is the number of records on this page, not the filter's
    // total.
    role::RealRecentData Page(const role::RealRecentReq& ask) const {
        const RType type = View::FromReqType(ask.reqtype());
        const Range range = View::FromReqTime(ask.reqtime());
        role::RealRecentData page;
        page.set_reqtype(ask.reqtype());
        page.set_reqtime(ask.reqtime());
        page.set_pagenum(ask.pagenum());
        const int total = Total(type, range);
        const int first = (ask.pagenum() - 1) * 20;
        for (int i = first; i < first + 20 && i < total; ++i) {
            role::RealRecentItem* item = page.add_data();
            item->set_origin(111);
            // Every third record, starting with index 0, is a loss of 1.50 and the others are wins
            // of 12.34; the type set below follows the same rule, so sign and title agree.
            item->set_amount(i % 3 == 0 ? -1500 : 12340);
            // The remainder keeps the day between 1 and 9, one digit, so the fixed "0" before it
            // makes a proper two-digit day.
            item->set_time("2026-12-0" + std::to_string(1 + i % 9) + " 10:00");
            item->set_logid(RecordId(type, range, i));
            item->set_whereabouts(i % 2 ? role::CashWinnings : role::CashBalance);
            item->set_reqtype(i % 3 == 0 ? role::Lost : role::Won);
        }
        page.set_countnum(page.data_size());
        return page;
    }
};

// view is null until OpenList has run, and the helpers use it without a check. Each test therefore
// asserts on OpenList's result before anything else touches the list.
struct Records : test::WalletScreensScene {
    View* view = nullptr;
    RecordsServer server;
    size_t answered = 0;  // sends already looked at

    View* OpenList() {
        view = Open<View>(View::kName);
        return view;
    }
    std::vector<role::RealRecentReq> Asks() const { return SentOf<role::RealRecentReq>(eMsgId::CMD_C2S_REAL_RECENT_REQ); }
    // With nothing sent yet this gives a default request, since back() on an empty vector is
    // undefined.
    role::RealRecentReq LastAsk() const {
        auto asks = Asks();
        return asks.empty() ? role::RealRecentReq() : asks.back();
    }
    // Hands a reply straight to the view's handler, with an optional error code. Partial
    // serialisation does not insist on required fields, so even a default page can be delivered.
    void Deliver(const role::RealRecentData& page, uint16_t error = 0) {
        view->ResponseRealRecords(test::Received(eMsgId::CMD_S2C_REAL_RECENT_RESP, page.SerializePartialAsString(), error));
    }
    void Answer(const role::RealRecentReq& ask) { Deliver(server.Page(ask)); }
    void AnswerLast() { Answer(LastAsk()); }
    // Reads each row's record index from its object's name. A row that is gone or oddly named
    // gives -1 instead of being skipped, so the result lines up with Rows() entry by entry.
    std::vector<int> Names() const {
        std::vector<int> out;
        for (const auto& handle : view->Rows()) {
            int index = -1;
            kycDetailItem* row = handle.Get();
            if (row && kycDetailItem::IndexOf(row->gameObject()->name(), index)) out.push_back(index);
            else out.push_back(-1);
        }
        return out;
    }
    static std::vector<int> Span(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }
    float ContentY() const { return engine::RectTransform::Of(view->Content_tr)->anchoredPosition.y; }
    // k counts within the window, not within the whole list: when the window shows records 10 to
    // 29, Row(0) is record 10. A k past the window throws.
    kycDetailItem* Row(size_t k) const { return view->Rows().at(k).Get(); }
    // Calls the click handler on the row's head directly, so the test does not depend on where the
    // row lies on the screen.
    static void Tap(kycDetailItem* row) {
        engine::PointerEventData data;
        row->_head->GetComponent<EventListener>()->onClick(data, row->_head);
    }

    // What must hold after every step.
    void ExpectWindowHolds(const std::string& where) {
        SCOPED_TRACE(where);
        const auto& rows = view->Rows();
        ASSERT_LE(rows.size(), View::kMaxRows);
        const std::vector<int> names = Names();
        const auto joined = view->JoinedRows(view->_curRecordType, view->_curTimeRangeEnum);
        float above = 0.f;
        for (size_t k = 0; k < rows.size(); ++k) {
            kycDetailItem* row = rows[k].Get();
            ASSERT_NE(row, nullptr);
            if (k > 0) {
                EXPECT_EQ(names[k], names[k - 1] + 1) << "rows run on without a gap";
            }
            EXPECT_EQ(row->gameObject()->parent(), view->Content_tr);
            EXPECT_FLOAT_EQ(engine::RectTransform::Of(row->gameObject())->anchoredPosition.y, -above);
            above += row->Height();
            // The cast also catches a name of -1, which becomes a huge unsigned number and fails
            // here before it could be used as an index.
            ASSERT_LT(static_cast<size_t>(names[k]), joined.size());
            EXPECT_EQ(row->LogId(), RecordsServer::RecordId(view->_curRecordType, view->_curTimeRangeEnum, names[k]))
                << "row " << names[k] << " shows the current filter's record in page order";
        }
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(view->Content_tr)->sizeDelta.y, above);
    }
};

TEST_F(Records, TheFirstPagesFillTenRowsAtATimeAndParkTheFarEnd) {
    server.totals["_All_3Days"] = 60;
    ASSERT_NE(OpenList(), nullptr);
    ASSERT_EQ(Asks().size(), 1u);
    const role::RealRecentReq first = LastAsk();
    EXPECT_EQ(first.roleid(), "10042");
    EXPECT_EQ(first.reqtype(), role::All);
    EXPECT_EQ(first.pagenum(), 1);
    EXPECT_EQ(first.reqtime(), role::_3Days);
    EXPECT_EQ(view->typelabel_txt->text(), "eng:REAL_WALLET_TRANSACTION_02");
    EXPECT_EQ(view->timelabel_txt->text(), "eng:REAL_WALLET_TRANSACTION_07");

    const float y0 = ContentY();
    AnswerLast();
    EXPECT_EQ(Names(), Span(0, 9));
    // Ten collapsed rows of 120 each make the 1200.
    EXPECT_FLOAT_EQ(ContentY(), y0 - 1200.f);
    EXPECT_EQ(view->_curPageInex, 2);
    // The label changes with the reply: it read key 07 while the first request was under way.
    EXPECT_EQ(view->timelabel_txt->text(), "eng:REAL_WALLET_TRANSACTION_11");

    // The first reply brought 20 records and showed ten, so this drag is served from the cache and
    // sends nothing.
    view->FreshShowArea(0.f, true);
    EXPECT_EQ(Names(), Span(0, 19));
    EXPECT_FLOAT_EQ(ContentY(), y0 - 1200.f) << "the second ten keep the content where it is";
    EXPECT_EQ(Asks().size(), 1u);

    // All 20 cached records are on show now, so this drag can add no row and asks for the next
    // page instead.
    view->FreshShowArea(0.f, true);
    EXPECT_EQ(Names(), Span(0, 19));
    ASSERT_EQ(Asks().size(), 2u);
    EXPECT_EQ(LastAsk().pagenum(), 2);
    AnswerLast();
    EXPECT_EQ(Names(), Span(10, 29));
    // Rows 0 to 9 leave from above the window, so row 10 becomes the topmost, at 0 instead of
    // -1200. Lowering the content by the same 1200 keeps the rows that remain where they were on
    // the screen.
    EXPECT_FLOAT_EQ(ContentY(), y0 - 2400.f);
    EXPECT_EQ(view->SpareRows(), 10u);
    ExpectWindowHolds("after page 2");

    // At the top again: rows 9 down to 0 go above row 10, the content rises by them, the bottom ten park.
    view->FreshShowArea(1.f, true);
    EXPECT_EQ(Names(), Span(0, 19));
    EXPECT_FLOAT_EQ(ContentY(), y0 - 1200.f);
    // Twenty rows on show and ten parked make 30. Going up takes the parked ten for rows 0 to 9,
    // then parks rows 20 to 29, so no new row is built.
    EXPECT_EQ(view->RowsMade(), 30u) << "parked rows were reused";
    EXPECT_EQ(Asks().size(), 2u) << "cached rows need no request";
    ExpectWindowHolds("back at the top");

    // A drag that ends between the ends changes nothing.
    view->FreshShowArea(0.5f, true);
    // Just short of the end does not count as the top, so 0.999 must leave the rows alone.
    view->FreshShowArea(0.999f, true);
    EXPECT_EQ(Names(), Span(0, 19));
    EXPECT_EQ(Asks().size(), 2u);
}

TEST_F(Records, AShortLastPageIsAskedForAgainAndReplacedInPlace) {
    server.totals["_All_3Days"] = 7;
    ASSERT_NE(OpenList(), nullptr);
    AnswerLast();
    EXPECT_EQ(Names(), Span(0, 6));
    // Seven records are fewer than a full page of 20, so the page number does not move on: the
    // same page may have grown by the next request.
    EXPECT_EQ(view->_curPageInex, 1);
    view->FreshShowArea(0.f, true);
    ASSERT_EQ(Asks().size(), 2u);
    EXPECT_EQ(LastAsk().pagenum(), 1);
    AnswerLast();
    EXPECT_EQ(Names(), Span(0, 6));
    // The second reply takes the place of the first. If it were appended, there would be two
    // stored pages and the seven records would show twice.
    ASSERT_EQ(view->_records["_All_3Days"].size(), 1u);
    EXPECT_EQ(view->_records["_All_3Days"][0]._records.size(), 7u);
}

TEST_F(Records, ATapExpandsOneRowAndCollapsesTheOthers) {
    server.totals["_All_3Days"] = 20;
    ASSERT_NE(OpenList(), nullptr);
    AnswerLast();
    const float y = ContentY();
    Tap(Row(3));
    EXPECT_TRUE(Row(3)->detailShow());
    EXPECT_TRUE(Row(3)->_detail->activeSelf());
    // Rows 0 to 2 take 3 * 120 and the expanded row 3 takes 435, so row 4 starts at -795. Without
    // a new layout after the tap it would stay at -480 under the details.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(Row(4)->gameObject())->anchoredPosition.y, -(3 * 120.f + 435.f));
    Tap(Row(5));
    EXPECT_FALSE(Row(3)->detailShow());
    EXPECT_TRUE(Row(5)->detailShow());
    Tap(Row(5));
    EXPECT_FALSE(Row(5)->detailShow());
    EXPECT_FLOAT_EQ(ContentY(), y) << "a tap does not move the content";
    ExpectWindowHolds("after the taps");

    // The labels of a row: the amount's sign and colour, the server's time as plain text.
    kycDetailItem* lost = Row(0);  // record 0: -1.50, a 13-card loss
    // The server gives every record origin 111, which for a loss is title key 18. Index 0 is even,
    // so its whereabouts is CashBalance, shown as key 31.
    EXPECT_EQ(lost->_titleLabel->text(), "eng:REAL_WALLET_TRANSACTION_18");
    EXPECT_EQ(lost->_reasonLabel->text(), "eng:REAL_WALLET_TRANSACTION_18");
    EXPECT_EQ(lost->_contentLabel->text()[0], '-');
    EXPECT_EQ(lost->_contentLabel->color(), *engine::RichText::ParseColor("#c94545"));
    EXPECT_EQ(lost->_toLabel->text(), "eng:REAL_WALLET_TRANSACTION_31");
    EXPECT_EQ(lost->_idLabel->text(), std::to_string(RecordsServer::RecordId(RType::_All, Range::_3Days, 0)));
    EXPECT_FALSE(lost->_dateLabel->supportRichText());
    kycDetailItem* won = Row(1);
    EXPECT_EQ(won->_contentLabel->text()[0], '+');
    EXPECT_EQ(won->_contentLabel->color(), *engine::RichText::ParseColor("#18a239"));
    EXPECT_EQ(won->_bonusLabel->text()[0], '+') << "a zero bonus shows +";
}

TEST_F(Records, AGainIsGreenAndZeroOrALossRedEachWithItsSign) {
    ASSERT_NE(OpenList(), nullptr);
    struct Case {
        int32_t amount;
        const char* shown;
        const char* colour;
    };
    // Sign and colour follow different rules at zero: zero takes a plus like a gain but the red of
    // a loss. The colour also follows the uncut amount, so -5 is red with a minus though it shows
    // 0.00.
    const Case cases[] = {{0, "+Rs0.00", "#c94545"}, {12340, "+Rs12.34", "#18a239"}, {-5, "-Rs0.00", "#c94545"}};
    role::RealRecentData page;
    // The page must carry the filter in force, all types over three days; a reply for another
    // filter is stored but not shown.
    page.set_reqtype(role::All);
    page.set_reqtime(role::_3Days);
    page.set_pagenum(1);
    for (const Case& c : cases) {
        role::RealRecentItem* item = page.add_data();
        item->set_origin(0);
        item->set_amount(c.amount);
        item->set_time("today");
        // All three records share one id, so ExpectWindowHolds, which expects the server's ids,
        // cannot be used on this page.
        item->set_logid(1);
        item->set_whereabouts(role::InvalidRecord);
        item->set_reqtype(role::MoneyAdded);
    }
    page.set_countnum(page.data_size());
    Deliver(page);
    ASSERT_EQ(view->Rows().size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(Row(k)->_contentLabel->text(), cases[k].shown);
        EXPECT_EQ(Row(k)->_amountLabel->text(), cases[k].shown);
        EXPECT_EQ(Row(k)->_contentLabel->color(), *engine::RichText::ParseColor(cases[k].colour)) << cases[k].amount;
        EXPECT_EQ(Row(k)->_toLabel->text(), "");
    }
}

TEST_F(Records, ADragEndOnARowsHeadExtendsTheListAtTheBottomOnly) {
    server.totals["_All_3Days"] = 40;
    ASSERT_NE(OpenList(), nullptr);
    AnswerLast();
    engine::PointerEventData data;
    // The drag's end reaches the listener on the row's head, and the row has to pass it on to the
    // list. The scroll position is set by hand because no real drag takes place.
    auto* relay = Row(4)->_head->GetComponent<EventListener>();
    view->ScrollView_tr->SetVerticalNormalizedPosition(0.5f);
    relay->onDragEnd(data, Row(4)->_head);
    EXPECT_EQ(Names(), Span(0, 9));
    view->ScrollView_tr->SetVerticalNormalizedPosition(0.f);
    relay->onDragEnd(data, Row(4)->_head);
    EXPECT_EQ(Names(), Span(0, 19));
}

TEST_F(Records, FiltersAskForTheirFirstPageAndTheSameTypeOnlyClosesItsPage) {
    server.totals["_All_3Days"] = 20;
    server.totals["_Won_3Days"] = 5;
    server.totals["_Won_15Days"] = 12;
    ASSERT_NE(OpenList(), nullptr);
    AnswerLast();
    view->SetPageDetail(View::ePageEnum::_typePage);
    EXPECT_TRUE(view->selState_tr->activeSelf());
    EXPECT_TRUE(view->typeSelPage_tr->activeSelf());
    EXPECT_FALSE(view->timeSelPage_tr->activeSelf());
    EXPECT_EQ(view->titleNode_tr->parent(), view->selState_tr);
    EXPECT_EQ(view->typelabel_txt->color(), (engine::Color{1.f, 0.f, 0.f, 1.f}));
    // Type 0 is already in force, so this closes the choice page, puts the title node back under
    // the normal state and keeps the rows.
    view->OnClickType(0);
    EXPECT_FALSE(view->selState_tr->activeSelf());
    EXPECT_EQ(view->titleNode_tr->parent(), view->norState_tr);
    EXPECT_EQ(Asks().size(), 1u) << "the type in force sends nothing";
    EXPECT_EQ(Names().size(), 10u);

    view->OnClickType(1);
    // The old rows go as soon as the type changes, before the reply, so records of the former
    // filter never stand under the new label.
    EXPECT_TRUE(Names().empty());
    ASSERT_EQ(Asks().size(), 2u);
    EXPECT_EQ(LastAsk().reqtype(), role::Won);
    EXPECT_EQ(LastAsk().pagenum(), 1);
    EXPECT_EQ(view->typelabel_txt->text(), "eng:REAL_WALLET_TRANSACTION_03");
    AnswerLast();
    ExpectWindowHolds("the won records");
    EXPECT_EQ(Names().size(), 5u);

    // The range page: a choice is highlighted, only the confirm applies it.
    view->SetPageDetail(View::ePageEnum::_timePage);
    // Pressing a range only marks it: the button is tinted, the others stay white and the
    // description changes, while the count of requests stays at two until the confirm.
    Press(view->_timeBtnsMenu[2]);
    const engine::Color tint = *engine::RichText::ParseColor("#c94545");
    EXPECT_EQ(view->_timeBtnsMenu[2]->GetComponent<engine::Image>()->color(), tint);
    EXPECT_EQ(view->_timeBtnsMenu[0]->GetComponent<engine::Image>()->color(), (engine::Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(view->curTimeDes_txt->text(), "eng:REAL_WALLET_TRANSACTION_10eng:REAL_WALLET_TRANSACTION_13");
    EXPECT_EQ(Asks().size(), 3u - 1u);
    view->OnClickConfirmRange();
    ASSERT_EQ(Asks().size(), 3u);
    EXPECT_EQ(LastAsk().reqtime(), role::_15Days);
    EXPECT_EQ(LastAsk().reqtype(), role::Won);
    AnswerLast();
    EXPECT_EQ(view->timelabel_txt->text(), "eng:REAL_WALLET_TRANSACTION_13");
    ExpectWindowHolds("fifteen days");
    // The filter has 12 records, of which the first ten are shown; the other two wait in the cache
    // for a drag.
    EXPECT_EQ(Names().size(), 10u);
}

TEST_F(Records, ARequestWithoutAReplyLapsesAfterFiveSecondsAndALateReplyIsStillStored) {
    server.totals["_All_3Days"] = 20;
    ASSERT_NE(OpenList(), nullptr);
    // Kept now because LastAsk will return the repeated request once that has been sent.
    const role::RealRecentReq lost = LastAsk();
    // A request is still under way, so this drag at the bottom must not send a second one.
    view->FreshShowArea(0.f, true);
    EXPECT_EQ(Asks().size(), 1u);
    EXPECT_FALSE(view->_canAsk);
    // The two runs stop on either side of the five-second limit, at 4.9 and 5.1 seconds.
    Run(4.9);
    EXPECT_FALSE(view->_canAsk);
    Run(0.2);
    EXPECT_TRUE(view->_canAsk);
    view->AskRecordsInfo();
    EXPECT_EQ(Asks().size(), 2u);
    Answer(lost);
    EXPECT_EQ(Names(), Span(0, 9));
    ExpectWindowHolds("after the late reply");
}

TEST_F(Records, AFilterChangeWhileAskingIsOwedAndSentWhenTheRequestEnds) {
    server.totals["_All_3Days"] = 20;
    server.totals["_Lost_3Days"] = 20;
    server.totals["_MoneyAdd_3Days"] = 3;
    ASSERT_NE(OpenList(), nullptr);
    const role::RealRecentReq outstanding = LastAsk();
    // The first request is unanswered, so the new filter's request cannot go out yet; the view
    // notes that it owes one.
    view->OnClickType(2);
    EXPECT_TRUE(view->OwesRequest());
    EXPECT_EQ(Asks().size(), 1u);
    // The old filter's reply is stored, leaves the page number alone and lets the owed request go.
    Answer(outstanding);
    EXPECT_EQ(view->_records["_All_3Days"].size(), 1u);
    EXPECT_EQ(view->_curPageInex, 1);
    EXPECT_TRUE(Names().empty()) << "the list shows the filter in force only";
    ASSERT_EQ(Asks().size(), 2u);
    EXPECT_EQ(LastAsk().reqtype(), role::Lost);
    EXPECT_EQ(LastAsk().pagenum(), 1);
    EXPECT_FALSE(view->OwesRequest());

    // The owed request also goes when the outstanding one lapses.
    view->OnClickType(3);
    EXPECT_TRUE(view->OwesRequest());
    // No reply comes for the lost records, so this passes the five-second limit, which frees the
    // way for the owed request.
    Run(5.1);
    ASSERT_EQ(Asks().size(), 3u);
    EXPECT_EQ(LastAsk().reqtype(), role::MoneyAdded);
    AnswerLast();
    EXPECT_EQ(Names(), Span(0, 2));
    ExpectWindowHolds("money added");

    // Back to a cached filter: its rows come back from the cache with the next reply.
    Answer(Asks()[1]);  // the lost page, late
    view->OnClickType(0);
    AnswerLast();
    ExpectWindowHolds("all again");
    EXPECT_EQ(Names(), Span(0, 9));
}

TEST_F(Records, ErrorsAndUnreadableRepliesChangeNothingButFreeTheRequest) {
    server.totals["_All_3Days"] = 20;
    ASSERT_NE(OpenList(), nullptr);
    Deliver(role::RealRecentData(), 6);
    EXPECT_TRUE(TipsMessage::Instance().IsHas("eng:REAL_WALLET_TRANSACTION_34"));
    EXPECT_TRUE(view->_canAsk);
    EXPECT_TRUE(view->_records.empty());
    // A new request is needed before each failure: with none under way _canAsk would already be
    // true, and the check after it would prove nothing.
    view->AskRecordsInfo();
    // The page itself is good here, so the empty cache shows that the error code alone is enough
    // to have it dropped.
    Deliver(server.Page(LastAsk()), 13);
    EXPECT_TRUE(view->_records.empty());
    EXPECT_TRUE(view->_canAsk);
    view->AskRecordsInfo();
    test::LogCapture log;
    view->ResponseRealRecords(test::Received(eMsgId::CMD_S2C_REAL_RECENT_RESP, std::string("\x0a\x05\x08", 3)));
    EXPECT_TRUE(view->_records.empty());
    EXPECT_TRUE(view->_canAsk);
    EXPECT_GE(log.Errors().size(), 1u);
    EXPECT_TRUE(Names().empty());
}

TEST_F(Records, APageNumberAtTheTopOfTheRangeStays) {
    server.totals["_All_3Days"] = 20;
    ASSERT_NE(OpenList(), nullptr);
    role::RealRecentReq ask = LastAsk();
    // Page 1 is built first and renumbered afterwards, because the server's (pagenum - 1) * 20
    // would overflow an int at the largest value.
    ask.set_pagenum(1);
    role::RealRecentData page = server.Page(ask);
    page.set_pagenum(std::numeric_limits<int32_t>::max());
    // A full page normally moves the number to one past its own, which has no int32_t value here.
    // Starting from 7 tells "left alone" apart from a reset to 1.
    view->_curPageInex = 7;
    Deliver(page);
    EXPECT_EQ(view->_curPageInex, 7);
}

TEST_F(Records, APageOfAnySizeKeepsTheWindowOfTwentyRows) {
    server.totals["_All_3Days"] = 20;
    ASSERT_NE(OpenList(), nullptr);
    role::RealRecentData page = server.Page(LastAsk());
    // Copies the first twenty records over and over. Protobuf holds repeated messages by pointer,
    // so the reference to the copied record outlives the growth in add_data.
    for (int i = 20; i < 500; ++i) *page.add_data() = page.data(i % 20);
    // The copies repeat the first twenty ids, so each record is given the id that
    // ExpectWindowHolds expects at its place.
    for (int i = 0; i < 500; ++i) page.mutable_data(i)->set_logid(RecordsServer::RecordId(RType::_All, Range::_3Days, i));
    page.set_countnum(500);
    Deliver(page);
    EXPECT_EQ(Names(), Span(0, 9));
    for (int step = 0; step < 60; ++step) {
        // Eight of the sixty steps, 6, 13 and so on to 55, go up and the others down, so the
        // window is moved both ways through the cache.
        view->FreshShowArea(step % 7 == 6 ? 1.f : 0.f, true);
        ExpectWindowHolds("step " + std::to_string(step));
    }
}

// Drag ends at both ends, replies full and short, error 6, lapses, late replies and filter changes in a
// seeded order; after every step the window holds.
TEST_F(Records, ARandomWalkOfDragsRepliesAndFilterChangesKeepsTheWindow) {
    // Indexed by type * 3 + range: type 2 with range 1 is entry 7, 41 records. The sizes include
    // none, short pages, exactly one page, and one record below and above a page boundary (19 and
    // 41).
    const int totals[] = {0, 7, 20, 35, 60, 45, 19, 41, 100, 3, 20, 26, 80, 13, 59};
    for (int t = 0; t < 5; ++t)
        for (int r = 0; r < 3; ++r)
            server.totals[View::FilterKey(static_cast<RType>(t), static_cast<Range>(r))] = totals[t * 3 + r];
    ASSERT_NE(OpenList(), nullptr);
    // The standard fixes this engine's output for a given seed, and plain remainders are used
    // instead of library distributions, so the walk's choices do not depend on the standard
    // library.
    std::mt19937 random(35);
    std::vector<role::RealRecentReq> pending;
    size_t seen = 0;
    // Adds requests sent since the last call to pending. seen counts sends, not answers, so a
    // request dropped from pending does not come back.
    auto collect = [&] {
        auto asks = Asks();
        for (; seen < asks.size(); ++seen) pending.push_back(asks[seen]);
    };
    for (int step = 0; step < 1500; ++step) {
        collect();
        // When nothing is pending, the cases that need a request fall through to a later one: 45
        // to 84 become a lapse and 85 to 87 a type change.
        const int action = static_cast<int>(random() % 100);
        std::string what;
        if (action < 30) {
            what = "drag at the bottom";
            view->FreshShowArea(0.f, true);
        } else if (action < 45) {
            what = "drag at the top";
            view->FreshShowArea(1.f, true);
        } else if (action < 75 && !pending.empty()) {
            // Mostly the oldest, sometimes a later one first.
            const size_t k = random() % 4 == 0 ? random() % pending.size() : 0;
            what = "reply to page " + std::to_string(pending[k].pagenum());
            Answer(pending[k]);
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
        } else if (action < 80 && !pending.empty()) {
            what = "error 6";
            Deliver(role::RealRecentData(), 6);
            // The error reply names no request, so the oldest is taken as the one it answers.
            pending.erase(pending.begin());
        } else if (action < 85) {
            what = "a lapse";
            Run(5.1, 0.5);
        } else if (action < 88 && !pending.empty()) {
            what = "a request lost for good";
            // The view is not told: it goes on waiting until the request lapses, while no reply
            // for it will ever be delivered.
            pending.erase(pending.begin());
        } else if (action < 94) {
            const int type = static_cast<int>(random() % 5);
            what = "type " + std::to_string(type);
            view->OnClickType(type);
        } else {
            const int range = static_cast<int>(random() % 3);
            what = "range " + std::to_string(range);
            view->OnClickRange(range);
            view->OnClickConfirmRange();
        }
        ExpectWindowHolds("step " + std::to_string(step) + ": " + what);
        // Stops at the first broken step, whose number and action are in the trace; later steps
        // would start from a list that is already wrong.
        if (HasFatalFailure() || HasFailure()) return;
    }
    // Every request answered: the list fills for the filter in force.
    for (int round = 0; round < 20 && !view->_canAsk; ++round) {
        collect();
        while (!pending.empty()) {
            Answer(pending.front());
            pending.erase(pending.begin());
            collect();
        }
        if (!view->_canAsk) Run(5.1, 0.5);
    }
    collect();
    // The loop above does not run when the view is already free, so late replies to lapsed
    // requests can still be left over here.
    while (!pending.empty()) {
        Answer(pending.front());
        pending.erase(pending.begin());
        collect();
    }
    const int total = server.Total(view->_curRecordType, view->_curTimeRangeEnum);
    if (total > 0 && view->Rows().empty()) view->FreshShowArea(0.f, true);
    ExpectWindowHolds("at the end");
}

}  // namespace
}  // namespace poke
