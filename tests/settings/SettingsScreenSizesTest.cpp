/*
 * Measures where the settings page and the agreement page land on screen, at 1280x720 and at
 * 2340x1080. ScreenBox turns an object's world corners into a pixel box, and
 * ExpectApartAndOnScreen checks a group of such boxes against the screen's bounds and against each
 * other. The fixture sets the screen size before a test opens the view, and the scene's TearDown
 * sets 1280x720 again for later tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "tests/settings/SettingsViewScene.h"

namespace poke {
namespace {

struct Size {
    int w, h;
};
// GoogleTest finds this operator by argument-dependent lookup and uses it to print the parameter
// in failure messages.
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.w << "x" << s.h; }

// A rectangle on screen, in pixels.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // An overlap of one pixel or less is allowed: with one box ending at 100, a neighbour starting
    // at 99 passes and one starting at 98 does not. Inside allows the same pixel beyond each edge.
    bool Overlaps(const Box& o) const { return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1; }
    bool Inside(const Size& s) const { return x0 >= -1 && y0 >= -1 && x1 <= s.w + 1 && y1 <= s.h + 1; }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << "]";
}

// The settings screen at the reference size and a wide phone's: every
// control lies on screen, and the rows and buttons that sit side by side do
// not run into one another.
struct SettingsScreenSizes : test::SettingsViewScene, ::testing::WithParamInterface<Size> {
    void SetUp() override {
        SettingsViewScene::SetUp();
        engine::UIScreen::SetSize(GetParam().w, GetParam().h);
    }
    // Gives no box when the object is inactive, has no RectTransform, has no canvas on or above
    // it, or has a corner the camera cannot project; callers treat that as not shown.
    static std::optional<Box> ScreenBox(engine::GameObject* ob) {
        if (!ob || !ob->activeInHierarchy()) return std::nullopt;
        auto* rt = engine::RectTransform::Of(ob);
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* up = ob; up && !canvas; up = up->parent()) canvas = up->GetComponent<engine::Canvas>();
        if (!rt || !canvas) return std::nullopt;
        // The root transform is updated before the corners are read; stale corners would give a
        // box for another screen size.
        canvas->rootCanvas()->UpdateRootTransform();
        engine::Camera* cam = canvas->eventCamera();
        // The box starts inside out, so the first corner sets all four sides and the later ones
        // widen it.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& corner : rt->GetWorldCorners()) {
            glm::vec2 at(corner);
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
    // Each part is shown, on screen and clear of the others.
    void ExpectApartAndOnScreen(const std::vector<engine::GameObject*>& parts) {
        std::vector<std::pair<std::string, Box>> boxes;
        for (engine::GameObject* part : parts) {
            // A failed ASSERT leaves only this helper, so the calling test goes on with its later
            // checks.
            ASSERT_NE(part, nullptr);
            const auto box = ScreenBox(part);
            ASSERT_TRUE(box) << part->name() << " is not shown";
            EXPECT_TRUE(box->Inside(GetParam())) << part->name() << " " << *box << " is cut by the screen's edge";
            // A part is compared with those already in the list and then added, so each pair is
            // tested once.
            for (const auto& [name, other] : boxes)
                EXPECT_FALSE(box->Overlaps(other)) << part->name() << " " << *box << " on " << name << " " << other;
            boxes.emplace_back(part->name(), *box);
        }
    }
};

TEST_P(SettingsScreenSizes, TheSettingsPageLiesOnScreenWithItsRowsApart) {
    setting_view* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    engine::GameObject* root = view->gameObject();
    std::vector<engine::GameObject*> rows = {root->Find("constNode/titleNode"), root->Find("normalTabs_tr"),
                                             root->Find("settingNode_tr/connectNode"), view->anti_tr,
                                             view->language_tr};
    for (engine::GameObject* row : view->switchRows_tr) rows.push_back(row);
    ExpectApartAndOnScreen(rows);
    std::vector<engine::GameObject*> controls = {view->btnClose_tr, view->_selectTabs[0], view->tabUser_tr,
                                                 view->connectRewardTips_txt->gameObject(),
                                                 view->btnFacebookConnect_tr, view->btnGoogleConnect_tr};
    for (const char* b : {"antiOpen", "antiColse"}) controls.push_back(view->anti_tr->Find(b));
    for (const char* b : {"english", "simpleChn", "traChn"}) controls.push_back(view->language_tr->Find(b));
    // Checked apart from the rows, since a control lies within its row and would count as
    // overlapping it.
    ExpectApartAndOnScreen(controls);
    // The switch sits beside its label in every row.
    for (engine::GameObject* row : view->switchRows_tr) {
        engine::GameObject* on = row->Find("openIcon");
        // An inactive icon yields no box and would fail the check, so the one now showing is
        // picked.
        ExpectApartAndOnScreen({row->children().front(), on->activeSelf() ? on : row->Find("closeIcon")});
    }
}

TEST_P(SettingsScreenSizes, TheAgreementPageLiesOnScreenWithItsTextInsideItsFrame) {
    setting_view* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    view->SetDetailView(setting_view::userAgreement);
    view->SetAgreementShow(setting_view::PrivacyPolicy);
    Frame();
    ExpectApartAndOnScreen({view->btnPolicy_tr, view->btnTermsOfService_tr, view->content_tr, view->btnClose_tr});
    const auto frame = ScreenBox(view->content_tr);
    ASSERT_TRUE(frame);
    engine::GameObject* title = view->content_0->children().front();
    const auto first = ScreenBox(title);
    ASSERT_TRUE(first);
    EXPECT_GE(first->x0, frame->x0 - 1) << *first << " in " << *frame;
    EXPECT_LE(first->x1, frame->x1 + 1) << *first << " in " << *frame;
    // Screen y grows upwards here, so y1 is the top edge. The title's bottom is not compared with
    // the frame.
    EXPECT_LE(first->y1, frame->y1 + 1) << "laid out from the top: " << *first << " in " << *frame;
    // The blocks stand one under another.
    std::optional<Box> above;
    for (engine::GameObject* block : view->content_0->children()) {
        const auto box = ScreenBox(block);
        ASSERT_TRUE(box) << block->name();
        if (above) {
            EXPECT_FALSE(box->Overlaps(*above)) << block->name() << " " << *box << " on " << *above;
        }
        above = box;
    }
}

// The generated names end in 1280x720 and 2340x1080; GoogleTest accepts just letters, digits and
// underscores in them, which the x satisfies.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsScreenSizes, ::testing::Values(Size{1280, 720}, Size{2340, 1080}),
                         [](const ::testing::TestParamInfo<Size>& size) {
                             return std::to_string(size.param.w) + "x" + std::to_string(size.param.h);
                         });

}  // namespace
}  // namespace poke
