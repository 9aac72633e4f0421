// Where the table view from its template puts the cards a player sees, at
// the narrow and the wide screen: the hand fan inside the screen and clear of
// the own seat and the buttons, the discard pile inside its area, every meld
// card inside its slot's plate at both meld-area scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/Rummy500CardsGroup.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/rummy500/Rummy500BtnListenerSystem.h"
#include "client/rummy500/Rummy500DiscardFre.h"
#include "client/rummy500/Rummy500DiscardSystem.h"
#include "client/rummy500/Rummy500Entry.h"
#include "client/rummy500/Rummy500ExtensionSystem.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500Install.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/Rummy500PlayerSystem.h"
#include "client/rummy500/Rummy500StageMgrSystem.h"
#include "engine/ui/UIScreen.h"
#include "tests/rummy500/Rummy500FanFixture.h"
#include "tests/support/cards/CardText.h"

namespace poke::test {
namespace {

// An axis-aligned box in the view root's units.
struct Box {
    // The lower left and upper right corners, with lo not above hi on either axis.
    glm::vec2 lo{0.f}, hi{0.f};
    // The slack forgives rounding: with 0.5, a box that starts at -640.3 still lies inside one
    // that starts at -640, while one that starts at -640.6 does not.
    bool Inside(const Box& outer, float slack = 0.5f) const {
        return lo.x >= outer.lo.x - slack && lo.y >= outer.lo.y - slack && hi.x <= outer.hi.x + slack &&
               hi.y <= outer.hi.y + slack;
    }
    // Strict on every side, so boxes that only share an edge do not overlap: (0, 0)-(10, 10) and
    // (10, 0)-(20, 10) are clear of each other.
    bool Overlaps(const Box& other) const {
        return lo.x < other.hi.x && other.lo.x < hi.x && lo.y < other.hi.y && other.lo.y < hi.y;
    }
};

// Lets the failure messages below print a box as its two corners.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.lo.x << ", " << b.lo.y << ")-(" << b.hi.x << ", " << b.hi.y << ")";
}

// The test parameter is the screen size in pixels, and each test runs once for each size.
class TableLayout : public Rummy500Table, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        // Set before the base builds the table, so that the view is laid out for this size from
        // the start.
        engine::UIScreen::SetSize(GetParam().x, GetParam().y);
        Rummy500Table::SetUp();
        // The table's own wiring: the meld spacing and the card flights.
        InstallRummy500Table({});
    }
    void TearDown() override {
        // These hooks are static and outlive the fixture, so they are emptied here or the next
        // test would run with them.
        Rummy500StageHooks::Set({});
        Rummy500BtnListenerSystem::SetHooks({});
        Rummy500ExtensionSystem::SetHooks({});
        Rummy500DiscardSystem::SetHandFan({});
        Rummy500FreshHooks::Set({});
        Rummy500CardsGroup::SetHooks({});
        Rummy500NetSystem::SetHooks({});
        rummy500_view::SetRewardCheck(nullptr);
        Rummy500PlayerSystem::SetTutorialCheck(nullptr);
        Rummy500BoardViews::SetHooks({});
        Rummy500EntryBase::SetWifiMaker(nullptr);
        Rummy500Table::TearDown();
    }

    engine::RectTransform* Root() const { return engine::RectTransform::Of(view->gameObject()); }
    // Finds a part by its path below the view root; a missing part fails the test and names the
    // path.
    engine::RectTransform* Part(const std::string& path) const {
        engine::GameObject* ob = view->gameObject()->Find(path);
        EXPECT_NE(ob, nullptr) << path;
        return ob ? engine::RectTransform::Of(ob) : nullptr;
    }
    // The box a rect covers on the screen, in the view root's units.
    Box BoxOf(engine::RectTransform* rt) const {
        // The canvases are placed first because the world corners depend on them.
        PlaceCanvases(rt);
        // Starts inside out, so the first corner sets both ends. For a tilted card the result is
        // the upright box around it, which is larger than the card itself.
        Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const glm::vec3& corner : rt->GetWorldCorners()) {
            // Going back into the root's own units takes the canvas scale out, so one slack value
            // suits both screen sizes.
            const glm::vec2 p(Root()->InverseTransformPoint(corner));
            box.lo = glm::min(box.lo, p);
            box.hi = glm::max(box.hi, p);
        }
        return box;
    }
    // The root's rect is already in its own units, so no corners need converting.
    Box Screen() const {
        PlaceCanvases(Root());
        const engine::Rect r = Root()->rect();
        return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
    }
    // The first n cards of a fixed order, with no duplicates, for n up to 52. Deck(14) is the
    // thirteen clubs and AD.
    static std::vector<int32_t> Deck(int n) {
        static const std::vector<int32_t> all = Cards(
            "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD "
            "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH");
        return {all.begin(), all.begin() + n};
    }
};

// Width to height is about 1.78 for the first and 2.17 for the second.
const glm::ivec2 kScreens[] = {{1280, 720}, {2340, 1080}};

// Test names may hold only letters, digits and underscores, hence a plain x between the sizes, as
// in 1280x720.
std::string ScreenName(const ::testing::TestParamInfo<glm::ivec2>& info) {
    return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
}

TEST_P(TableLayout, TheHandFanStaysOnTheScreenAndOffTheOwnSeatAndTheButtons) {
    const Box screen = Screen();
    // Measured once before any cards are dealt, and used for each hand size.
    const std::vector<std::pair<const char*, Box>> keepClear = {
        {"own head", BoxOf(view->head0_tr)},
        {"points", BoxOf(Part("outer_tr/selfInfo/pointPlate"))},
        {"gold", BoxOf(Part("outer_tr/selfInfo/goldPlate"))},
        {"hint button", BoxOf(view->hintBtn_tr)},
        {"sort button", BoxOf(view->sortBtn_tr)},
    };
    for (int n : {1, 10, 14, 20}) {
        SCOPED_TRACE(std::to_string(n) + " cards");
        // The hand of the round before is cleared first, then the new cards are stored, and only
        // then is the fan rebuilt from them.
        CardsControlManager::Instance().RstData();
        data->mHandCardsData.SetDealCards(Deck(n));
        CardsControlManager::Instance().RefreshCardList();
        // The end cards are the widest reach of a selection.
        const std::vector<int32_t> hand = Order();
        CardsControlManager::Instance().FreshHandCardsTip({hand.front(), hand.back()});
        // Lets the cards come to rest, so the boxes are those of the final places and not of a
        // movement halfway.
        Run(2.0);
        for (int32_t v : hand) {
            engine::GameObject* card = TableCardSingleGet::Instance().GetSingleCard(v, nullptr);
            const Box box = BoxOf(engine::RectTransform::Of(card));
            EXPECT_TRUE(box.Inside(screen)) << "card " << v << " at " << box << " off the screen " << screen;
            for (const auto& [name, part] : keepClear)
                EXPECT_FALSE(box.Overlaps(part)) << "card " << v << " at " << box << " over the " << name << " " << part;
        }
    }
}

TEST_P(TableLayout, TheDiscardPileLiesInsideTheDiscardArea) {
    const Box area = BoxOf(engine::RectTransform::Of(view->disArea_img->gameObject()));
    // A full row of the area, and one card.
    for (int n : {1, 21}) {
        SCOPED_TRACE(std::to_string(n) + " cards");
        // Replaces the whole pile, so the longer round does not build on the single card before
        // it.
        data->mDisCardsData.mClientCards = Deck(n);
        // The boxes are read straight after this with no clock step between, so the layout has to
        // be complete when the call returns.
        Rummy500DiscardFre().ForceFresh();
        for (int32_t v : Deck(n)) {
            const Box box = BoxOf(engine::RectTransform::Of(TableCardSingleGet::Instance().GetSingleCard(v, nullptr)));
            EXPECT_TRUE(box.Inside(area)) << "card " << v << " at " << box << " outside the area " << area;
        }
    }
}

// Lays melds of three, four and seven cards in turn, since the longest row is the one most likely
// to leave the plate.
TEST_P(TableLayout, EveryMeldCardLiesOnItsSlotPlateAtBothAreaScales) {
    const std::vector<std::vector<int32_t>> melds = {Cards("3C 3D 3S"), Cards("4H 5H 6H 7H"),
                                                     Cards("5S 6S 7S 8S 9S TS JS")};
    for (float scale : {0.97f, 0.72f}) {
        SCOPED_TRACE("area scale " + std::to_string(scale));
        for (size_t m = 0; m < melds.size(); ++m) {
            // The last slot of the top row, and the new-meld slot.
            for (int n : {static_cast<int>(m), 5, 18}) {
                // The slot knows both layouts from the normal one, as the refresher prepares it.
                view->melds_tr->localScale = glm::vec3(0.97f, 0.97f, 1.f);
                // The meld's own index picks the first slot tried: the second meld goes to meld1,
                // then to meld5 and meld18.
                auto* slot = Rummy500CardsGroup::Get(view->melds_tr->gameObject()->Find("meld" + std::to_string(n)));
                ASSERT_NE(slot, nullptr);
                PlaceCanvases(view->melds_tr);
                // Measures at the 0.97 scale set above, so it has to run before the area takes the
                // scale under test.
                slot->InitMetrix();
                view->melds_tr->localScale = glm::vec3(scale, scale, 1.f);
                // The scale is passed along as well as set on the area, and the two must agree for
                // the slot to choose the matching layout.
                slot->FreshGroup(&melds[m], glm::vec3(scale, scale, 1.f));
                Run(2.0);
                const Box plate = BoxOf(engine::RectTransform::Of(slot->gameObject()));
                for (int32_t v : melds[m]) {
                    const Box box =
                        BoxOf(engine::RectTransform::Of(TableCardSingleGet::Instance().GetSingleCard(v, nullptr)));
                    // A wider slack than for the fan and the pile: a card may stand up to 2 units
                    // over the plate's edge.
                    EXPECT_TRUE(box.Inside(plate, 2.f))
                        << "meld" << n << ": card " << v << " at " << box << " off the plate " << plate;
                }
                // Empties the slot before the next one takes the same cards, since each card value
                // has a single object. The cast gives the null the type of a card list.
                slot->FreshGroup(static_cast<const std::vector<int32_t>*>(nullptr), glm::vec3(scale, scale, 1.f));
            }
        }
    }
}

// Three tests at two sizes make six runs, each with its size at the end of its name.
INSTANTIATE_TEST_SUITE_P(Screens, TableLayout, ::testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace poke::test
