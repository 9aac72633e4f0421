// The boom refresher on the stepped clock: a landed boom flies from its
// player flag to the total in 2.7 s, booms over moving cards wait, one
// without a flag is counted at once and ends the refresh, a replay counts
// everything at once, and disposing stops the flights uncounted.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/malay/MalayRyTableBoomFre.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/malay/MalayViewFixture.h"

namespace poke::test {
namespace {

// Puts one flag into table slot 4 and answers the refresher's two questions, whether a card is
// moving and which flag it lies under, from two sets that each test fills. Cards are named by text
// such as "7S".
class MalayBoomTest : public MalayViewScene {
protected:
    malayRy_view* view = nullptr;
    engine::RectTransform* flag = nullptr;
    engine::RectTransform* effectArea = nullptr;
    std::set<int32_t> moving;
    std::set<int32_t> flagged;  // cards that lie under a flag

    void SetUp() override {
        MalayViewScene::SetUp();
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
        engine::GameObject* slot = view->tableContent_tr->gameObject()->Find("tabItem_4");
        effectArea = slot->Find("effectArea")->GetComponent<engine::RectTransform>();
        auto* ob = engine::World::Instance().CreateObject("flag", slot->Find("flagRoot"));
        flag = ob->AddComponent<engine::RectTransform>();
        // The flag root and the effect area belong to the same slot, and the flag is moved 40 to
        // the side so that an effect placed at the flag can be told from one left at the origin.
        flag->SetLocalPosition({40.f, 0.f, 0.f});
        // This and the finder below read the sets when they are called, so a test can change them
        // between two refreshes without installing anything again.
        data->mTable.mIsCardMoving = [this](int32_t v) { return moving.count(v) > 0; };
        MalayRyTableBoomFre::SetFlagFinder([this](int32_t v) -> std::optional<MalayRyTableBoomFre::FlagPlace> {
            if (!flagged.count(v)) return std::nullopt;
            return MalayRyTableBoomFre::FlagPlace{flag, effectArea};
        });
    }
    void TearDown() override {
        // The finder is set through a static call and captures this fixture, so it must be cleared
        // before the fixture goes.
        MalayRyTableBoomFre::SetFlagFinder(nullptr);
        // Flights are stopped while the view's nodes they move still exist.
        booms.Dispose();
        MalayViewScene::TearDown();
    }
    // Returns the queued record, so that a test can say which booms are still waiting.
    MalayRyUi::BoomRecord Queue(const char* cards, int32_t boom) {
        auto record = std::make_shared<FreshBoomData>(Cards(cards), boom);
        data->mUiData.AddFreshBoomData(record);
        return record;
    }
    // The texts of the active labels in the boom layer, read from each label's first child. A
    // label without a text gives "?", so it still counts.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (engine::GameObject* child : view->boomLayer_tr->gameObject()->children()) {
            if (!child->activeSelf()) continue;
            const auto inner = child->children();
            auto* text = inner.empty() ? nullptr : inner.front()->GetComponent<engine::Text>();
            out.push_back(text ? text->text() : "?");
        }
        return out;
    }
    int BoomSounds() const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), 60)); }

    MalayRyTableBoomFre booms;
};

TEST_F(MalayBoomTest, LandedBoomFliesToTheTotalInTwoPointSevenSeconds) {
    flagged = {Card("7S")};
    Queue("7S 7H 7D", 2);
    booms.Fresh();
    // The record leaves the queue when its flight starts, not when it lands, so a second refresh
    // cannot launch it again.
    EXPECT_TRUE(data->mUiData.GetFreshBoomDatas().empty());
    ASSERT_EQ(Labels(), std::vector<std::string>{"X 2"});
    engine::GameObject* label = view->boomLayer_tr->gameObject()->children().back();
    // The label starts at zero scale, so it is in the layer and active before anything of it can
    // be seen.
    EXPECT_EQ(label->GetComponent<engine::RectTransform>()->localScale, glm::vec3(0.f));
    ASSERT_FALSE(effectArea->gameObject()->children().empty());
    auto* effect = effectArea->gameObject()->children().back()->GetComponent<engine::RectTransform>();
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->localPosition(), glm::vec3(40.f, 0.f, 0.f));
    EXPECT_EQ(effect->localScale, glm::vec3(100.f, 110.f, 0.f));

    // A frame is 1/30 s here: 29 frames are 0.97 s, 31 are 1.03 s, 79 are 2.63 s and 83 are 2.77
    // s. The checks thus fall just before and just after the sound at 1 s and the landing at 2.7
    // s.
    Frame(29);
    EXPECT_EQ(BoomSounds(), 0);
    Frame(2);  // past 1 s: the boom sounds
    EXPECT_EQ(BoomSounds(), 1);
    Frame(48);  // 2.63 s: still on its way
    EXPECT_EQ(data->mBoomNums, 1);
    Frame(4);  // past 2.7 s
    // The count starts at 1 and the boom adds its 2 only on landing.
    EXPECT_EQ(data->mBoomNums, 3);
    EXPECT_EQ(view->boom_txt->text(), "X3");
    // The label and the effect are looked for one frame after the total changes.
    Frame();
    EXPECT_TRUE(Labels().empty());
    EXPECT_TRUE(effectArea->gameObject()->children().empty());
}

TEST_F(MalayBoomTest, BoomsOverMovingCardsWaitForALaterRefresh) {
    flagged = {Card("7S"), Card("9C")};
    moving = {Card("7S"), Card("9C")};
    const auto first = Queue("7S 7H 7D", 1);
    const auto second = Queue("9C TC JC", 2);
    booms.Fresh();
    // Both records are kept, and in the order they were queued.
    EXPECT_EQ(data->mUiData.GetFreshBoomDatas(), (std::vector<MalayRyUi::BoomRecord>{first, second}));
    EXPECT_TRUE(Labels().empty());
    moving = {Card("7S")};
    booms.Fresh();
    // The second boom does not wait for the first: a boom held back by a moving card is passed
    // over and the rest are still tried.
    EXPECT_EQ(data->mUiData.GetFreshBoomDatas(), std::vector<MalayRyUi::BoomRecord>{first});
    EXPECT_EQ(Labels(), std::vector<std::string>{"X 2"});
    moving.clear();
    booms.Fresh();
    EXPECT_TRUE(data->mUiData.GetFreshBoomDatas().empty());
    EXPECT_EQ(Labels().size(), 2u);
    // Three seconds, enough for both flights to land: 1 + 1 + 2 = 4.
    Frame(90);
    EXPECT_EQ(data->mBoomNums, 4);
    EXPECT_EQ(view->boom_txt->text(), "X4");
}

TEST_F(MalayBoomTest, BoomWithoutAFlagIsCountedAtOnceAndEndsTheRefresh) {
    flagged = {Card("9C")};
    Queue("7S 7H 7D", 2);  // no flag over 7S
    const auto waiting = Queue("9C TC JC", 1);
    booms.Fresh();
    // Only the first boom is added, 1 + 2 = 3. The second has a flag and no moving card, yet it
    // stays queued because the refresh ended at the first.
    EXPECT_EQ(data->mBoomNums, 3);
    EXPECT_EQ(view->boom_txt->text(), "X3");
    EXPECT_EQ(data->mUiData.GetFreshBoomDatas(), std::vector<MalayRyUi::BoomRecord>{waiting});
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(BoomSounds(), 0);
}

TEST_F(MalayBoomTest, ReplayAndForceCountEveryBoomAtOnce) {
    for (bool replay : {true, false}) {
        SCOPED_TRACE(replay ? "replay" : "force");
        // Both passes share one data object, so the count is set back to 1 and each pass ends at 1
        // + 2 + 3 = 6.
        data->mBoomNums = 1;
        flagged = {Card("7S"), Card("9C")};
        moving = {Card("9C")};  // even a card still moving
        Queue("7S 7H 7D", 2);
        Queue("9C TC JC", 3);
        // False in the second pass, so there the counting at once comes from ForceFresh alone.
        data->mIsReBuild = replay;
        if (replay) booms.Fresh();
        else booms.ForceFresh();
        EXPECT_EQ(data->mBoomNums, 6);
        EXPECT_EQ(view->boom_txt->text(), "X6");
        EXPECT_TRUE(data->mUiData.GetFreshBoomDatas().empty());
        // Runs past the length of a flight, so a boom that was counted and also launched would
        // show up as a total above 6.
        Frame(90);
        EXPECT_TRUE(Labels().empty());
        EXPECT_EQ(BoomSounds(), 0);
        EXPECT_EQ(data->mBoomNums, 6);
    }
}

TEST_F(MalayBoomTest, DisposeStopsFlightsWithoutCountingThem) {
    flagged = {Card("7S")};
    Queue("7S 7H 7D", 2);
    booms.Fresh();
    // A third of a second, before both the sound and the landing; the 90 frames after Dispose pass
    // the time of both.
    Frame(10);
    booms.Dispose();
    Frame(90);
    EXPECT_EQ(data->mBoomNums, 1);
    EXPECT_EQ(BoomSounds(), 0);
    // An empty queue does nothing.
    booms.Fresh();
    // The refresher can be called again after Dispose, and the boom that was stopped does not come
    // back.
    EXPECT_EQ(data->mBoomNums, 1);
}

}  // namespace
}  // namespace poke::test
