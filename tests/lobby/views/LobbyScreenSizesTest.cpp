/*
 * Opens lobby screens at two screen sizes and compares where their parts land in pixels. The
 * fixture sets the size before it logs in and before the tests open their views, and ScreenBox
 * turns an object's world corners into a pixel rectangle. The tests then ask whether such boxes
 * lie inside the screen or overlap one another. A part that is hidden or cannot be projected has
 * no box, so the tests assert that a box exists before they judge a part they require.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "client/lobby/HorseLampTips.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/lobby/views/privat_friends_view.h"
#include "client/ui/horseLamp_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke {
namespace {

struct Size {
    int w, h;
};
// Lets gtest print the size in its messages; being in the type's own namespace, it is found by
// argument lookup.
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.w << "x" << s.h; }

// A rectangle on screen, in pixels.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Boxes that share up to one pixel do not count as overlapping. With x ranges 0..100 and
    // 99.5..200, 99.5 < 99 is false, so they are apart; with 98..200 they overlap in x, and then y
    // decides.
    bool Overlaps(const Box& o) const { return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1; }
    // One pixel of slack on each side absorbs rounding: on a width of 1280, a right edge at 1281
    // still passes.
    bool Inside(const Size& s) const { return x0 >= -1 && y0 >= -1 && x1 <= s.w + 1 && y1 <= s.h + 1; }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << "]";
}

// The lobby's screens laid out at a phone's screen size as well as the
// reference one: what the templates anchor must stay on screen and apart.
struct LobbyScreenSizes : test::PrivateTableViewsScene, ::testing::WithParamInterface<Size> {
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        engine::UIScreen::SetSize(GetParam().w, GetParam().h);
        LogIn();
        // Closes whatever the login opened, so that each test measures only the views it opens
        // itself.
        UI().CloseAll();
        Frame();
    }
    void TearDown() override {
        PrivateTableViewsScene::TearDown();
        // The screen size is global state, so it goes back to the reference size for the tests
        // that follow.
        engine::UIScreen::SetSize(1280, 720);
    }
    // Gives the upright pixel rectangle around an object's corners, or nothing if the object is
    // null, inactive, without a RectTransform, outside a canvas, or has a corner the camera cannot
    // project.
    static std::optional<Box> ScreenBox(engine::GameObject* ob) {
        if (!ob || !ob->activeInHierarchy()) return std::nullopt;
        auto* rt = engine::RectTransform::Of(ob);
        if (!rt) return std::nullopt;
        engine::Canvas* canvas = nullptr;
        // Walks up from the object itself and stops at the nearest canvas.
        for (engine::GameObject* up = ob; up && !canvas; up = up->parent()) canvas = up->GetComponent<engine::Canvas>();
        if (!canvas) return std::nullopt;
        // Must come before the corners are read, so that they follow the current screen size.
        canvas->rootCanvas()->UpdateRootTransform();
        engine::Camera* cam = canvas->eventCamera();
        // Starts inside out, so the first corner sets all four edges.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& corner : rt->GetWorldCorners()) {
            glm::vec2 at(corner);
            // Without an event camera the corners are taken as pixels already.
            if (cam) {
                auto screen = cam->WorldToScreenPoint(corner);
                if (!screen) return std::nullopt;
                at = glm::vec2(*screen);
            }
            box.x0 = std::min(box.x0, at.x), box.x1 = std::max(box.x1, at.x);
            box.y0 = std::min(box.y0, at.y), box.y1 = std::max(box.y1, at.y);
        }
        return box;
    }
};

TEST_P(LobbyScreenSizes, TheMarqueeRunsBelowTheBalancesOnScreen) {
    auto* lobby = Open<lobby_view_v2>(lobby_view_v2::kName);
    ASSERT_NE(lobby, nullptr);
    HorseLampTips::Open("Arjun won 2,500,000 chips at the Rummy 500 table!");
    auto* marquee = dynamic_cast<horseLamp_view*>(UI().GetHorseView());
    ASSERT_NE(marquee, nullptr);
    Run(1.0);
    ASSERT_TRUE(marquee->rect_tr);
    const auto lamp = ScreenBox(marquee->rect_tr->gameObject());
    ASSERT_TRUE(lamp) << "the marquee is not shown";
    EXPECT_TRUE(lamp->Inside(GetParam())) << *lamp;
    for (engine::Text* balance : {lobby->headCoinLabel_txt, lobby->headGemLabel_txt}) {
        ASSERT_NE(balance, nullptr);
        // Measures the label's parent, so that the whole balance field counts and not just its
        // text.
        const auto box = ScreenBox(balance->gameObject()->parent());
        ASSERT_TRUE(box);
        EXPECT_FALSE(lamp->Overlaps(*box)) << "the marquee " << *lamp << " over the balance " << *box;
    }
}

TEST_P(LobbyScreenSizes, TheInvitationListsTabsAndCloseButtonLieWhollyOnScreen) {
    auto* list = Open<privat_friends_view>(privat_friends_view::kName);
    ASSERT_NE(list, nullptr);
    Run(1.0);  // slid in
    for (engine::GameObject* part : {list->btnPlayer_tr, list->btnFriends_tr, list->btnClose_tr, list->ViewNode_tr}) {
        ASSERT_NE(part, nullptr);
        const auto box = ScreenBox(part);
        ASSERT_TRUE(box) << part->name();
        EXPECT_TRUE(box->Inside(GetParam())) << part->name() << " " << *box << " is cut by the screen's edge";
    }
}

// The main lobby's billboard column stands between the head bar and the menu
// bar, and neither the chat button's counter, shown, nor the marquee lies on
// any of its buttons.
TEST_P(LobbyScreenSizes, TheBillboardStandsBetweenTheBarsClearOfTheChatCounterAndTheMarquee) {
    auto* lobby = Open<lobby_view_v2>(lobby_view_v2::kName);
    ASSERT_NE(lobby, nullptr);
    HorseLampTips::Open("Arjun won 2,500,000 chips at the Rummy 500 table!");
    auto* marquee = dynamic_cast<horseLamp_view*>(UI().GetHorseView());
    ASSERT_NE(marquee, nullptr);
    Run(1.0);
    ASSERT_TRUE(marquee->rect_tr);
    const auto lamp = ScreenBox(marquee->rect_tr->gameObject());
    ASSERT_TRUE(lamp) << "the marquee is not shown";
    engine::GameObject* root = lobby->gameObject();
    const auto head = ScreenBox(root->Find("AlphaEvent_tr/HeadInfo"));
    const auto menu = ScreenBox(root->Find("AlphaEvent_tr/menuNode"));
    engine::GameObject* billboard = root->Find("AlphaEvent_tr/ItemsContainer_tr/lobbyItemScrollRect_tr/billboard");
    // The objects are found by template path, so a renamed or moved node stops the test here,
    // before billboard is dereferenced.
    ASSERT_TRUE(head && menu && billboard);
    ASSERT_NE(lobby->unread_txt, nullptr);
    // An inactive counter would have no box, so it is switched on and given a text before it is
    // measured.
    lobby->unread_txt->gameObject()->SetActive(true);
    lobby->unread_txt->SetText("+3news");
    const auto counter = ScreenBox(lobby->unread_txt->gameObject());
    ASSERT_TRUE(counter);
    int buttons = 0;
    for (engine::GameObject* button : billboard->children()) {
        const auto box = ScreenBox(button);
        // Hidden children take no space on screen and are not counted.
        if (!box) continue;
        ++buttons;
        EXPECT_FALSE(box->Overlaps(*head)) << button->name() << " " << *box << " under the head bar " << *head;
        EXPECT_FALSE(box->Overlaps(*menu)) << button->name() << " " << *box << " on the menu bar " << *menu;
        EXPECT_FALSE(box->Overlaps(*counter)) << button->name() << " " << *box << " under the chat counter " << *counter;
        EXPECT_FALSE(box->Overlaps(*lamp)) << button->name() << " " << *box << " under the marquee " << *lamp;
    }
    // Proves that the loop really compared something: exactly four buttons must be visible.
    EXPECT_EQ(buttons, 4);
}

// Every TEST_P above runs once per size: 1280x720 is 16:9, while 2340x1080 is wider at 19.5:9.
INSTANTIATE_TEST_SUITE_P(Sizes, LobbyScreenSizes, ::testing::Values(Size{1280, 720}, Size{2340, 1080}),
                         [](const ::testing::TestParamInfo<Size>& size) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and needs them to be unique, hence a form such as 2340x1080.
                             return std::to_string(size.param.w) + "x" + std::to_string(size.param.h);
                         });

}  // namespace
}  // namespace poke
