/*
 * Boots the app on a 13-card sample table and checks, at several screen sizes, that what one part
 * shows does not cover another. The fixture steps the engine by hand until the scripts have
 * started, lets the sample run for a while and keeps the open table view. The tests then find
 * objects by name or component type, project them to pixel quads with ScreenBox and compare the
 * quads with Box::Overlaps. One test instead compares the seats reported to the invitation list
 * with the table's own data. The app's state is process-wide, so it is reset before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/SceneSamples.h"
#include "client/content/assets/PublishType.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CoreTestReset.h"
#include "client/gin13/GameCenterInfo.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/net/NetUi.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/ChipNumber.h"
#include "client/table/GinPokeMono.h"
#include "client/table/WarpPlayer.h"
#include "client/table/game_view.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/lua/PatchSlots.h"
#include "engine/platform/Config.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/app/AppTestReset.h"

namespace poke {
namespace {

// A rectangle as drawn on the screen, in pixels: its four corners, turned
// with its object (the hand's cards lie along an arc).
struct Box {
    // The corners must follow the outline round, because Overlaps takes each corner and the next
    // one, wrapping from 3 to 0, as an edge.
    std::array<glm::vec2, 4> at{};
    // Two convex quads are apart when some edge's normal separates them
    // by more than a pixel.
    bool Overlaps(const Box& o) const {
        // Both quads have to offer their edges: the line that parts them may run along an edge of
        // just one of the two.
        for (const Box* b : {this, &o})
            for (int i = 0; i < 4; ++i) {
                const glm::vec2 edge = b->at[(i + 1) % 4] - b->at[i];
                // An edge without length has no direction, and normalizing it would divide by
                // zero. A box collapsed to a point adds no axis of its own, but the other box's
                // edges still test it.
                if (glm::length(edge) < 1e-3f) continue;
                const glm::vec2 n = glm::normalize(glm::vec2(-edge.y, edge.x));
                // The ranges start inside out, far beyond pixel coordinates, so the first corner
                // projected on the normal sets both ends.
                float lo1 = 1e9f, hi1 = -1e9f, lo2 = 1e9f, hi2 = -1e9f;
                for (const glm::vec2& p : at) lo1 = std::min(lo1, glm::dot(n, p)), hi1 = std::max(hi1, glm::dot(n, p));
                for (const glm::vec2& p : o.at) lo2 = std::min(lo2, glm::dot(n, p)), hi2 = std::max(hi2, glm::dot(n, p));
                // Sharing less than one pixel still counts as apart, which absorbs rounding at
                // touching edges. Ranges 0..100 and 99.5..200 are apart, since 100 < 100.5; with
                // 99..200 this axis does not separate them, since 100 < 100 fails.
                if (hi1 < lo2 + 1.f || hi2 < lo1 + 1.f) return false;
            }
        // For convex shapes, no separating edge normal means that they do meet.
        return true;
    }
    // Low corner of the upright rectangle around the quad. For a turned card that rectangle is
    // larger than the card, so it serves for screen limits and messages, while overlap is tested
    // on the real corners.
    glm::vec2 lo() const { return glm::min(glm::min(at[0], at[1]), glm::min(at[2], at[3])); }
    glm::vec2 hi() const { return glm::max(glm::max(at[0], at[1]), glm::max(at[2], at[3])); }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.lo().x << "," << b.lo().y << " .. " << b.hi().x << "," << b.hi().y << "]";
}

// Where an active UI object is drawn, through its canvas's camera.
std::optional<Box> ScreenBox(engine::GameObject* ob) {
    // A hidden object gives no box instead of an empty one, so callers can tell "not shown" from
    // "shown at the origin".
    if (!ob || !ob->activeInHierarchy()) return std::nullopt;
    auto* rt = engine::RectTransform::Of(ob);
    if (!rt) return std::nullopt;
    engine::Canvas* canvas = nullptr;
    // The walk starts at the object itself and stops at the nearest canvas above it, whose camera
    // decides the projection.
    for (engine::GameObject* up = ob; up && !canvas; up = up->parent()) canvas = up->GetComponent<engine::Canvas>();
    // Without a canvas or a camera the world corners are taken as pixels as they stand.
    engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    Box box;
    const auto corners = rt->GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) {
        box.at[i] = glm::vec2(corners[i]);
        if (cam) {
            auto screen = cam->WorldToScreenPoint(corners[i]);
            // One corner that cannot be projected voids the whole box; a quad with a corner left
            // at zero would give false overlaps.
            if (!screen) return std::nullopt;
            box.at[i] = glm::vec2(*screen);
        }
    }
    return box;
}

// Finds the first object under the root with exactly this name, at whatever depth. A null root
// gives null, so one lookup can feed the next, as SeatPart does with the seat and its part.
engine::GameObject* Deep(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (auto* rt : root->GetComponentsInChildren<engine::RectTransform>())
        if (rt->gameObject()->name() == name) return rt->gameObject();
    return nullptr;
}

// Gathers a component type from under each root of the world, for parts that the table view holds
// no pointer to.
template <class T>
std::vector<T*> All() {
    std::vector<T*> out;
    for (engine::GameObject* root : engine::World::Instance().roots())
        for (T* t : root->GetComponentsInChildren<T>()) out.push_back(t);
    return out;
}

struct Size {
    int w, h;
};

// The 13-card sample table (the points creator and heads, a rival's bubble,
// a dropped rival's pile, the objective panel open) composed at a screen
// size: what one part shows must not lie under another.
class TableLooksTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // Settings and screen size follow the reset and come before the content setup and the
        // boot, so that the boot already runs with them.
        Reset();
        engine::Config::Set("content.builtinRoot", "");
        engine::Config::Set("updateLaunch", "0");
        engine::UIScreen::SetSize(GetParam().w, GetParam().h);
        ContentSetup::Apply(true, std::filesystem::current_path().string());
        ClientServices::InstallClientServices();
        boot.SetAfterConfiguration([] { SceneSamples::Show("table13"); }, false);
        boot.Start();
        // Nothing else steps the engine here, so the loop drives the boot frame by frame. The
        // wall-clock limit turns a boot that hangs into a failure at the assertion below.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!boot.LuaStarted() && std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(boot.LuaStarted());
        // 45 frames of 1/30 s are 1.5 s of engine time for the sample to be shown and settle
        // before it is measured.
        Frame(45);
        view = game_view::mIns();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        Reset();
        engine::Config::Set("content.builtinRoot", "");
        engine::Config::Set("updateLaunch", "");
    }
    static void Reset() {
        test::ResetAppForTests();
    }
    // Advances a fixed 1/30 s per frame whatever the real time, so layouts and animations do not
    // depend on the machine's speed.
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
    // The parts of rival seat `n` (1 right of the own seat, on round to 5).
    Box SeatPart(int n, const char* part) {
        // The search starts one level above the view's own object, so that heads standing beside
        // it are found too.
        engine::GameObject* seat = Deep(view->gameObject()->parent(), "Head" + std::to_string(n) + "_tr");
        auto box = ScreenBox(Deep(seat, part));
        // A missing part is recorded as a failure and replaced by a box collapsed at the origin,
        // so the remaining seats are still checked.
        EXPECT_TRUE(box) << "seat " << n << " shows no " << part;
        return box.value_or(Box{});
    }
    std::vector<Box> HandCards() {
        std::vector<Box> cards;
        // Cards that are not drawn are left out, so the result can be empty; a caller must check
        // that before looping over it.
        for (const auto& op : CardOperatorManager::Instance().CardsList())
            if (auto b = ScreenBox(op->SelfObject()->gameObject())) cards.push_back(*b);
        return cards;
    }

    BootSequence boot;
    game_view* view = nullptr;
};

// Seats count round from the right of the own seat, which puts 4 and 5 on the left, where the
// panel opens.
TEST_P(TableLooksTest, TheObjectivePanelLeavesTheLeftSeatsNamesAndMoneyClear) {
    auto panel = ScreenBox(view->Helper_tr->gameObject());
    ASSERT_TRUE(panel) << "the sample opens the panel";
    for (int seat : {4, 5})
        for (const char* part : {"bar", "coinRoot"}) {
            const Box other = SeatPart(seat, part);
            EXPECT_FALSE(panel->Overlaps(other)) << "panel " << *panel << " over seat " << seat << "'s " << part << " "
                                                 << other;
        }
}

TEST_P(TableLooksTest, TheOwnBalanceLiesOnScreenClearOfTheHand) {
    const auto cards = HandCards();
    // With no cards the overlap loop below would pass without having compared anything.
    ASSERT_FALSE(cards.empty());
    for (engine::GameObject* part : {view->Coin_txt->gameObject(), Deep(view->HeadParent_tr->gameObject(), "gold")}) {
        auto box = ScreenBox(part);
        ASSERT_TRUE(box) << part->name();
        EXPECT_GE(box->lo().x, 0.f);
        EXPECT_GE(box->lo().y, 0.f);
        // The limit is the width that SetUp gave to the screen in this run.
        EXPECT_LE(box->hi().x, float(GetParam().w));
        for (const Box& card : cards) EXPECT_FALSE(box->Overlaps(card)) << part->name() << " " << *box << " under " << card;
    }
}

TEST_P(TableLooksTest, TheCentrePanelAndTheDropPileLieBesideThePiles) {
    std::vector<std::pair<std::string, Box>> piles;
    // The cards lying on the closed, open and joker piles.
    for (engine::RectTransform* pile : {view->pileCard_tr, view->Table_tr, view->Joker_tr})
        for (auto* card : pile->gameObject()->GetComponentsInChildren<GinPokeMono>())
            if (auto b = ScreenBox(card->gameObject())) piles.emplace_back(pile->gameObject()->name(), *b);
    // An empty pile list would let the final double loop succeed unseen, hence the check here and
    // the minimum count on the shown parts.
    ASSERT_FALSE(piles.empty());
    std::vector<std::pair<std::string, Box>> shown;
    for (auto* centre : All<GameCenterInfo>())
        for (auto* part : centre->gameObject()->GetComponentsInChildren<engine::RectTransform>())
            if (part->gameObject() != centre->gameObject())
                if (auto b = ScreenBox(part->gameObject())) shown.emplace_back("centre " + part->gameObject()->name(), *b);
    for (auto* label : All<ChipNumber>())
        if (auto b = ScreenBox(label->gameObject())) shown.emplace_back("drop pile label", *b);
    ASSERT_GE(shown.size(), 3u) << "the centre panel's parts and the drop pile's label";
    for (const auto& [what, box] : shown)
        for (const auto& [pile, card] : piles)
            EXPECT_FALSE(box.Overlaps(card)) << what << " " << box << " under " << pile << " " << card;
}

TEST_P(TableLooksTest, TheChatBubbleCoversNoOtherSeatsNameOrMoneyNorTheDropPile) {
    // Found through its text: the parent of pop_txt is the bubble's body, so the background is
    // measured as well as the words. Without that text it stays null and the assertion on the
    // bubble fails.
    engine::GameObject* body = nullptr;
    for (auto* text : view->popParent_tr->gameObject()->GetComponentsInChildren<engine::Text>())
        if (text->gameObject()->name() == "pop_txt") body = text->gameObject()->parent();
    auto bubble = ScreenBox(body);
    ASSERT_TRUE(bubble) << "the sample's rival speaks";
    // The speaker is seat 1; every other rival's name bar and money stay readable.
    for (int seat = 2; seat <= 5; ++seat)
        for (const char* part : {"bar", "coinRoot"}) {
            const Box other = SeatPart(seat, part);
            EXPECT_FALSE(bubble->Overlaps(other)) << "bubble " << *bubble << " over seat " << seat << "'s " << part
                                                  << " " << other;
        }
    // Nor the dropped rival's pile: its amount and the stack standing on it,
    // drawn about as tall as the amount (taken on both sides of the amount,
    // whichever way the screen's y runs).
    const auto labels = All<ChipNumber>();
    ASSERT_FALSE(labels.empty());
    for (auto* label : labels) {
        auto amount = ScreenBox(label->gameObject());
        ASSERT_TRUE(amount);
        // An amount drawn from y 300 to 320 is 20 tall, so the pile is taken as y 280 to 340 at
        // the amount's own width.
        const float tall = amount->hi().y - amount->lo().y;
        Box pile;
        pile.at[0] = {amount->lo().x, amount->lo().y - tall};
        pile.at[1] = {amount->hi().x, amount->lo().y - tall};
        pile.at[2] = {amount->hi().x, amount->hi().y + tall};
        pile.at[3] = {amount->lo().x, amount->hi().y + tall};
        EXPECT_FALSE(bubble->Overlaps(pile)) << "bubble " << *bubble << " over the drop pile " << pile;
    }
}

// The invitation list asks the app who sits at the open table.
TEST_P(TableLooksTest, TheInvitationListSeesEveryPlayerSeatedAtTheOpenTable) {
    ILobbyOpenTable* table = PrivateTableHosts::OpenTable();
    ASSERT_NE(table, nullptr) << "the app installs no open table";
    ASSERT_TRUE(view->mGameData);
    IGameData& data = *view->mGameData;
    std::vector<std::string> seated;
    // The loop stops at the shorter of the player count and the player list, and passes over
    // places that hold no game player.
    for (int i = 0; i < std::min(data.GetPlayerCount(), data.mWarpPlayers().Count()); ++i)
        if (const auto& p = data.mWarpPlayers()[i]; p && p->mGamePlayer) seated.push_back(p->mGamePlayer->info().roleid());
    ASSERT_GE(seated.size(), 2u) << "the sample seats rivals";
    std::vector<std::string> seen;
    for (const LobbySeat& seat : table->Seats()) seen.push_back(seat.info.roleid());
    // Compares order as well as content: the list must name the players in the table's seat order.
    EXPECT_EQ(seen, seated);
    UIManager::Instance().CloseAll();
    Frame(2);
    EXPECT_EQ(game_view::mIns(), nullptr);
    // The same pointer is asked again after the view has closed, so the host must outlive the
    // table it reports on.
    EXPECT_TRUE(table->Seats().empty()) << "no table open, nobody seated";
}

// The sizes run from a narrow 4:3 (1024 x 768) to a wide screen of about 2.17:1 (2340 x 1080),
// since parts anchored to different edges move against each other as the ratio changes.
INSTANTIATE_TEST_SUITE_P(Screens, TableLooksTest,
                         ::testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{2340, 1080}, Size{1024, 768}),
                         [](const ::testing::TestParamInfo<Size>& shown) {
                             // Gives names such as 1280x720. GoogleTest accepts just letters,
                             // digits and underscores here, and the names must differ.
                             return std::to_string(shown.param.w) + "x" + std::to_string(shown.param.h);
                         });

}  // namespace
}  // namespace poke
