/*
 * Checks how tutorial step data is read from text: card texts become card values, JSON records
 * become structs, and message names become eMsg values. The layers nest. A step file holds a list
 * of steps, a step's itemData is itself JSON text for a record such as a group's card list, and
 * the cards in that record are texts that tutorialManager turns into values last. Tables of good
 * and bad input drive most of the tests, and bad input must come back as a failed result or an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/tutorialManager.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

TEST(StepFileCards, CardTextsAndWhatIsNoCard) {
    struct Case {
        const char* text;
        // An empty optional marks a text that both GetCardValue and ParseCardString must refuse.
        std::optional<int32_t> value;
    };
    // A value is the third part times 128, plus the suit times 16, plus the rank, with Club as 1,
    // Spade as 3 and Heart as 4: "Heart,1,0" is 4 * 16 + 1 = 65 and "Club, 13, 1" is 128 + 16 + 13
    // = 157. Blanks and tabs around a part are dropped, but a suit name must match exactly, case
    // included. Ranks 0 and 14 and third parts -1 and 4 lie just outside the accepted ranges.
    const Case cases[] = {
        {"Heart , 1 , 0", 65},
        {"Heart,1,0", 65},
        {"Club, 13, 1", 157},
        {" Spade,\t12 ,3 ", 3 * 128 + 3 * 16 + 12},
        {"Joker,2,0", test::Card("X2")},
        {"Diamond,10,0", test::Card("TD")},
        // Malformed: "not found", never a guessed card.
        {"Heart,1", std::nullopt},
        {"Heart,1,0,0", std::nullopt},
        {"", std::nullopt},
        {"Hearts,1,0", std::nullopt},
        {"heart,1,0", std::nullopt},
        {"Heart,x,0", std::nullopt},
        {"Heart,1.5,0", std::nullopt},
        {"Heart,0,0", std::nullopt},
        {"Heart,14,0", std::nullopt},
        {"Heart,1,4", std::nullopt},
        {"Heart,1,-1", std::nullopt},
        {"Heart,+1,0", std::nullopt},
    };
    for (const Case& c : cases) {
        auto value = tutorialManager::GetCardValue(c.text);
        if (c.value) {
            // Asserts rather than expects, because the next line dereferences the result; a
            // failure here also skips the remaining rows.
            ASSERT_TRUE(value.ok()) << c.text << ": " << value.error().message;
            EXPECT_EQ(*value, *c.value) << c.text;
            // The second reader must reach the same number, so the two cannot drift apart.
            auto card = tutorialManager::ParseCardString(c.text);
            ASSERT_TRUE(card.ok()) << c.text;
            EXPECT_EQ(card->mValue, *c.value) << c.text;
        } else {
            EXPECT_FALSE(value.ok()) << c.text;
            EXPECT_FALSE(tutorialManager::ParseCardString(c.text).ok()) << c.text;
        }
    }
    // The part count is the one error the step files are told by name.
    EXPECT_EQ(GuideLocalDataReader::CardValue("Heart,1").error().message, "配置错误");
}

// The group records: card lists by member name, the card texts read later
// one by one; a record of the wrong shape is refused with its member.
TEST(StepFileRecords, GroupCardsParseTable) {
    struct Case {
        const char* itemData;
        std::vector<std::string> cards;
        const char* refused;  // part of the reason, or null
    };
    // A missing list and an empty one both give no cards, and an unknown member is ignored. One
    // element of the wrong type refuses the whole record, so no partly filled list comes back.
    const Case cases[] = {
        {R"({"cardsList":["Heart,1,0","Heart,2,0","Heart,3,0"]})", {"Heart,1,0", "Heart,2,0", "Heart,3,0"}, nullptr},
        {R"({"cardsList":[]})", {}, nullptr},
        {R"({})", {}, nullptr},
        {R"({"cardsList":["Club, 13, 1"],"other":5})", {"Club, 13, 1"}, nullptr},
        {R"({"cardsList":"Heart,1,0"})", {}, "cardsList"},
        {R"({"cardsList":["Heart,1,0",7]})", {}, "cardsList"},
        {R"(["Heart,1,0"])", {}, "object"},
        {R"({"cardsList":[)", {}, "parse"},
    };
    for (const Case& c : cases) {
        auto group = GuideLocalDataReader::ParseGroupCards(c.itemData);
        if (c.refused) {
            ASSERT_FALSE(group.ok()) << c.itemData;
            EXPECT_NE(group.error().message.find(c.refused), std::string::npos)
                << c.itemData << ": " << group.error().message;
        } else {
            ASSERT_TRUE(group.ok()) << c.itemData << ": " << group.error().message;
            // Card texts come out as written: the blanks in "Club, 13, 1" are still there, since
            // only the card reader drops them.
            EXPECT_EQ(group->cardsList, c.cards) << c.itemData;
        }
    }
    std::vector<int32_t> values;
    // Row 0 has to stay a valid record of these three hearts: the loop above has already asserted
    // that it parses, and its list is read here directly.
    const auto first = GuideLocalDataReader::ParseGroupCards(cases[0].itemData);
    for (const std::string& text : first->cardsList) {
        values.push_back(*tutorialManager::GetCardValue(text));
    }
    EXPECT_EQ(values, test::Cards("AH 2H 3H"));
}

TEST(StepFileRecords, EveryKindRecordReadsByMemberName) {
    auto click = GuideLocalDataReader::ParseNormalClick(
        R"({"btnAbsPath":"a/b","isFinger":true,"offest_x":-5,"offest_y":12})");
    ASSERT_TRUE(click.ok());
    EXPECT_EQ(click->btnAbsPath, "a/b");
    EXPECT_TRUE(click->isFinger);
    EXPECT_EQ(click->offest_x, -5);
    EXPECT_EQ(click->offest_y, 12);
    auto move = GuideLocalDataReader::ParseMoveCard(R"({"cardId":"Heart,1,0","_desCardId":"Club,2,0","targetIndex":4})");
    ASSERT_TRUE(move.ok());
    EXPECT_EQ(move->_desCardId, "Club,2,0");
    EXPECT_EQ(move->targetIndex, 4);
    auto area = GuideLocalDataReader::ParsePokeCardDisArea(R"({"cardId":"Spade,5,0","isFinger":false,"offest_y":3})");
    ASSERT_TRUE(area.ok());
    EXPECT_EQ(area->cardId, "Spade,5,0");
    EXPECT_EQ(area->offest_y, 3);
    // Types are not converted: a number in quotes is no index, and further down 1 is no bool.
    EXPECT_FALSE(GuideLocalDataReader::ParseMoveCard(R"({"targetIndex":"4"})").ok());
    // 4294967296 is 2^32; cut to 32 bits it would become 0, a believable index, so it has to be
    // refused.
    EXPECT_FALSE(GuideLocalDataReader::ParseMoveCard(R"({"targetIndex":4294967296})").ok());
    EXPECT_FALSE(GuideLocalDataReader::ParseNormalClick(R"({"isFinger":1})").ok());
}

TEST(StepFileRecords, StepsKeepFileOrderAndEveryMember) {
    // The text opens with the UTF-8 byte order mark, which the reader must skip before it parses.
    // The mark sits in an ordinary literal because a raw string would keep the escapes as plain
    // characters.
    const char* file = "\xEF\xBB\xBF" R"({"guideLocalDatas":[
        {"trigger_type":1,"guide_type":4,"isNeedSendMsg":true,"msgID":"x","showPlayerName":true,
         "content_str":"TIP_1","showBtn":true,"btn_str":"BTN","itemData":"{\"cardId\":\"Heart,1,0\"}",
         "isShowGuide":true,"isNeedMask":true,"isCardHighLightObj":true,"highLightObjList":["Heart,1,0"],
         "isPosGuideLeft":true,"isGuideOffest":true,"guideOffset_x":-20,"guideOffset_y":30,
         "isNeedThrowMsg":true,"localMsgId":"eFreshCards"},
        {"guide_type":0}]})";
    auto steps = GuideLocalDataReader::ParseStepFile(file);
    ASSERT_TRUE(steps.ok()) << steps.error().message;
    ASSERT_EQ(steps->size(), 2u);
    const GuideLocalData& a = (*steps)[0];
    EXPECT_EQ(a.trigger_type, 1);
    EXPECT_EQ(a.guide_type, 4);
    EXPECT_TRUE(a.isNeedSendMsg && a.showPlayerName && a.showBtn && a.isShowGuide && a.isNeedMask &&
                a.isCardHighLightObj && a.isPosGuideLeft && a.isGuideOffest && a.isNeedThrowMsg);
    EXPECT_EQ(a.msgID, "x");
    EXPECT_EQ(a.content_str, "TIP_1");
    EXPECT_EQ(a.btn_str, "BTN");
    // One level of escaping is gone, which leaves JSON text that the record parsers can take as it
    // is.
    EXPECT_EQ(a.itemData, R"({"cardId":"Heart,1,0"})");
    EXPECT_EQ(a.highLightObjList, std::vector<std::string>{"Heart,1,0"});
    EXPECT_EQ(a.guideOffset_x, -20);
    EXPECT_EQ(a.guideOffset_y, 30);
    EXPECT_EQ(a.localMsgId, "eFreshCards");
    // The second step names only guide_type, so the other members must hold their defaults: 0,
    // false and an empty list.
    const GuideLocalData& b = (*steps)[1];
    EXPECT_EQ(b.trigger_type, 0);
    EXPECT_FALSE(b.isNeedMask);
    EXPECT_TRUE(b.highLightObjList.empty());

    struct Bad {
        const char* text;
        const char* reason;
    };
    // Reasons count steps from 1: the bad member in the second array element is reported as "step
    // 2".
    const Bad bad[] = {
        {R"({"guideLocalDatas":[{"guide_type":"4"}]})", "step 1: guide_type"},
        {R"({"guideLocalDatas":[{},{"isNeedMask":"yes"}]})", "step 2: isNeedMask"},
        {R"({"guideLocalDatas":[{"highLightObjList":[1]}]})", "highLightObjList"},
        {R"({"guideLocalDatas":[3]})", "step 1"},
        {R"({"steps":[]})", "guideLocalDatas"},
        {"not json", ""},
    };
    for (const Bad& c : bad) {
        auto r = GuideLocalDataReader::ParseStepFile(c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error().message.find(c.reason), std::string::npos) << c.text << ": " << r.error().message;
    }
}

// Names match exactly, case included, and a number in text form is no name. "eNone" is a name that
// is found, so callers can tell it from std::nullopt, which means an unknown name.
TEST(StepFileRecords, BusMessagesByMemberName) {
    EXPECT_EQ(GuideLocalDataReader::MsgByName("eRefreshTutorial"), eMsg::eRefreshTutorial);
    EXPECT_EQ(GuideLocalDataReader::MsgByName("eTutorialTriggerToLocal"), eMsg::eTutorialTriggerToLocal);
    EXPECT_EQ(GuideLocalDataReader::MsgByName("eNone"), eMsg::eNone);
    EXPECT_EQ(GuideLocalDataReader::MsgByName("eRefreshtutorial"), std::nullopt);
    EXPECT_EQ(GuideLocalDataReader::MsgByName("1056"), std::nullopt);
    EXPECT_EQ(GuideLocalDataReader::MsgByName(""), std::nullopt);
}

}  // namespace
}  // namespace poke
