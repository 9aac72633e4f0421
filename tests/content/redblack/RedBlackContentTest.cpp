// The red/black table's content as the game code will read it: the table
// view, the head, the players list and the hand-type effects with every part
// the code finds by path, of the kind it uses and in the state it starts
// from; the layers that must let touches through; the cards that show their
// backs; the table laid out clear of itself on the reference screen; its
// sounds and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaLanguageSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/Localization.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/template/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SingleSided.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/content/PaintedTemplates.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

// Builds the table's templates and checks them from several sides: their parts, which layers pass
// touches on, the cards' resting turn, the effect clips and the layout at two widths. ViewParts
// supplies the long list of paths, and the first test tries each entry with PartFault on a freshly
// built root. The layout test turns nodes into boxes with BoxOf and compares them in pairs.
// Objects from Build stay in mTemplates until TearDown, and SetUp registers three component types
// before any template is read. The sounds and texts test builds no template; it installs the
// built-in content and picks a language before reading rows.
class RedBlackContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetLua();
        LocalizeText::RegisterTemplateType();
        NumberShowAni::RegisterTemplateType();
        // The layer test fetches this component from the built view, so its type has to be known
        // before the template is read.
        AnimationCurveRepositor::RegisterTemplateType();
    }
    void TearDown() override {
        // Destroying the objects comes before the Lua reset, so nothing built outlives the state
        // it was built under.
        mTemplates.DestroyAll();
        test::ResetLua();
    }

    // Takes a path under the template folders, such as ui/rb_head, and not a bare name. The result
    // belongs to mTemplates; a second call in the same test adds another object, and both last
    // until TearDown.
    engine::GameObject* Build(const std::string& file) { return mTemplates.BuildFile(file); }

    test::PaintedTemplates mTemplates;
};

using Kind = test::PartKind;
using Part = test::TemplatePart;

// Off, Shrunk and Faded ask for a starting state, the other kinds mostly for a component. A part
// that needs both is listed twice: star_img must be an Image and must start shrunk, and
// willBeginTop_img must be a Fill and start off.
std::vector<Part> ViewParts() {
    using K = Kind;
    std::vector<Part> parts = {
        {"Top/redPro_img", K::Image}, {"Top/redPro_img/redRate_txt", K::Text},
        {"Top/bluePro_img", K::Image}, {"Top/bluePro_img/blueRate_txt", K::Text},
        {"Top/JokerBlue_img", K::Image}, {"Top/JokerRed_img", K::Image},
        {"Top/blueResult_tr", K::Node}, {"Top/redResult_tr", K::Node},
        {"desktop/blueArea_tr", K::Button}, {"desktop/redArea_tr", K::Button}, {"desktop/specalArea_tr", K::Button},
        {"desktop/blueArea_tr/blackHighTip_tr", K::Faded}, {"desktop/redArea_tr/redHighTip_tr", K::Faded},
        {"desktop/specalArea_tr/resultHighTip_tr", K::Faded},
        {"head0_tr", K::Button}, {"head7_tr", K::Button},
        {"chips_tr", K::Node}, {"chips_tr/choose_tr", K::Shrunk}, {"waitNextTip_tr", K::Shrunk},
        {"Coins_tr", K::Node}, {"Coins_tr/Blue_tr", K::Node}, {"Coins_tr/Red_tr", K::Node},
        {"Coins_tr/Specal_tr", K::Node},
        {"Number_tr", K::Node},
        {"Number_tr/SelfBlue_tr", K::Node}, {"Number_tr/SelfBlue_tr/selfBlueCoin_txt", K::Text},
        {"Number_tr/SelfSpecal_tr", K::Node}, {"Number_tr/SelfSpecal_tr/selfSpecalCoin_txt", K::Text},
        {"Number_tr/SelfRed_tr", K::Node}, {"Number_tr/SelfRed_tr/selfRedCoin_txt", K::Text},
        {"Number_tr/totalBlue/totalBlueCoin_txt", K::Text}, {"Number_tr/totalRed/totalRedCoin_txt", K::Text},
        {"Number_tr/totalSpecal/totalSpecalCoin_txt", K::Text},
        {"Number_tr/Time_tr", K::Shrunk}, {"Number_tr/Time_tr/Time_img", K::Fill}, {"Number_tr/Time_tr/Time_txt", K::Text},
        {"Number_tr/star_img", K::Image}, {"Number_tr/star_img", K::Shrunk},
        {"Number_tr/starpos0_tr", K::Node}, {"Number_tr/starpos1_tr", K::Node}, {"Number_tr/starpos2_tr", K::Node},
        {"Number_tr/emojiChat_tr", K::Node},
        {"gameBeginAniNode_tr", K::Off}, {"gameBeginAniNode_tr/redPart", K::Image},
        {"gameBeginAniNode_tr/blackPart", K::Image}, {"gameBeginAniNode_tr/vsPart", K::Off},
        {"willBegin_tr", K::Off}, {"willBegin_tr/willBeginTop_img", K::Fill}, {"willBegin_tr/willBeginTop_img", K::Off},
        {"willBegin_tr/willBeginDown_img", K::Fill}, {"willBegin_tr/willBeginDown_img", K::Off},
        {"willBegin_tr/willBeginLabel_txt", K::Text}, {"willBegin_tr/willBeginLabel_txt", K::Off},
        {"willBegin_tr/BetStart_tr", K::Image}, {"willBegin_tr/BetStart_tr", K::Off},
        {"commonBtn_tr", K::Node},
        {"commonBtn_tr/btnsParent/TopEv_tr", K::Image},
        {"commonBtn_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr", K::Button},
        {"commonBtn_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr", K::Image},
        {"commonBtn_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/Ol_rewards_schedule_txt", K::Text},
        {"commonBtn_tr/btnsParent/rightTopNode/btnMenu_tr", K::Button},
        {"commonBtn_tr/btnsParent/btnEmoji_tr", K::Button}, {"commonBtn_tr/btnsParent/btnChat_tr", K::Button},
        {"commonBtn_tr/btnsParent/btnChat_tr/chatRedPoint_tr", K::Off},
        {"commonBtn_tr/btnsParent/btnChat_tr/chatRedPoint_tr/chatRedPointTips_txt", K::Text},
        {"commonBtn_tr/btnsParent/btnBack_tr", K::Node}, {"commonBtn_tr/btnsParent/btnHelp_tr", K::Button},
        {"commonBtn_tr/Ol_rewards_win_tr", K::Off}, {"commonBtn_tr/Down_tr", K::Off},
        {"commonBtn_tr/Down_tr/switch/switchSound_tr", K::Button}, {"commonBtn_tr/Down_tr/switch/switchVib_tr", K::Button},
        {"commonBtn_tr/Down_tr/switch/switchAssist_tr", K::Node}, {"commonBtn_tr/Down_tr/BtnFeedBack_tr", K::Node},
        {"commonBtn_tr/Down_tr/BtnStore_tr", K::Button}, {"commonBtn_tr/Down_tr/BtnSwitchTable_tr", K::Node},
        {"commonBtn_tr/Down_tr/BtnClose_tr", K::Button},
    };
    // Cards count from 0 but heads from 1, hence the + 1: the first turn adds CardPos0_tr,
    // Card0_tr and head1_tr, the last one CardPos5_tr, Card5_tr and head6_tr. head0_tr and
    // head7_tr lie outside the heads node and are listed above.
    for (int i = 0; i < 6; ++i) {
        parts.push_back({"Top/cards/CardPos" + std::to_string(i) + "_tr", K::Node});
        parts.push_back({"Top/cards/Card" + std::to_string(i) + "_tr", K::Image});
        parts.push_back({"heads/head" + std::to_string(i + 1) + "_tr", K::Button});
    }
    // A chip is made of three parts with one number: the button, its label and the selection mark,
    // which starts shrunk. The reward stages share the loop only because there are five of them
    // too, and they count from 1.
    for (int i = 0; i < 5; ++i) {
        parts.push_back({"chips_tr/goldLevelSel" + std::to_string(i) + "_tr", K::Shrunk});
        parts.push_back({"chips_tr/goldLevel" + std::to_string(i) + "_tr", K::Button});
        parts.push_back({"chips_tr/chip" + std::to_string(i) + "_txt", K::Text});
        parts.push_back({"commonBtn_tr/Ol_rewards_win_tr/rewards_schedule" + std::to_string(i + 1) + "_tr", K::Node});
    }
    return parts;
}

TEST_F(RedBlackContentTest, TemplatesHoldEveryPartTheGameFindsOfItsKind) {
    using K = Kind;
    struct Case {
        const char* file;
        const char* name;
        std::vector<Part> parts;
    };
    // The file is what gets built and the name is what its root must be called. In the head,
    // winText and lostText are listed twice, since they must be texts and must start faded.
    const std::vector<Case> cases = {
        {"ui/red_black_view", "red_black_view", ViewParts()},
        {"ui/rb_head", "rb_head",
         {{"headImg", K::Image}, {"coinControl/coinRoot/coinNum", K::Text}, {"winText", K::Text}, {"winText", K::Faded},
          {"lostText", K::Text}, {"lostText", K::Faded}, {"proCap", K::Shrunk}, {"winCap", K::Shrunk}}},
        {"ui/rb_list_view", "rb_list_view",
         {{"back_tr", K::Button}, {"Root_tr", K::Shrunk}, {"Root_tr/close_tr", K::Button}, {"Root_tr/item_tr", K::Off},
          {"Root_tr/item_tr/mostWin", K::Clear}, {"Root_tr/item_tr/mostCoin", K::Clear},
          {"Root_tr/item_tr/rank_txt", K::Text}, {"Root_tr/item_tr/bet_txt", K::Text},
          {"Root_tr/item_tr/win_txt", K::Text}, {"Root_tr/item_tr/coin_txt", K::Text},
          {"Root_tr/item_tr/name_txt", K::Text}, {"Root_tr/item_tr/head_img", K::Image},
          {"Root_tr/scrollView/Viewport/SVContent_tr", K::Node}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::GameObject* root = Build(c.file);
        // A template that does not build ends the whole test, so the cases after it are not tried.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), c.name) << "views are found by their template's name";
        for (const Part& part : c.parts) {
            // PartFault gives an empty string when the part is as wanted and a reason otherwise.
            // Expecting rather than asserting lets one run report all the faults of a template.
            const std::string why = test::PartFault(root, part);
            EXPECT_TRUE(why.empty()) << part.path << ": " << why;
        }
    }
}

// The four layers over the table sort above it in their order and let every
// touch through to the areas below: chips lying or flying there, the star and
// the countdown never take a press.
TEST_F(RedBlackContentTest, LayersSortAboveTheTableAndTakeNoPresses) {
    engine::GameObject* view = Build("ui/red_black_view");
    ASSERT_NE(view, nullptr);
    const char* layers[] = {"Coins_tr", "Number_tr", "gameBeginAniNode_tr", "willBegin_tr"};
    for (const char* name : layers) {
        SCOPED_TRACE(name);
        engine::GameObject* node = view->Find(name);
        ASSERT_NE(node, nullptr);
        auto* canvas = node->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << "no canvas of its own";
        // Without the override a nested canvas would sort with its parent, and its own order would
        // have no effect.
        EXPECT_TRUE(canvas->overrideSorting);
        auto* group = node->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        // The group speaks for everything beneath it, including objects added while the game runs,
        // which the image loop below cannot see.
        EXPECT_FALSE(group->blocksRaycasts);
        // The argument true takes in inactive objects as well. gameBeginAniNode_tr and
        // willBegin_tr start switched off, so without it their images would pass unseen.
        for (auto* image : node->GetComponentsInChildren<engine::Image>(true))
            EXPECT_FALSE(image->raycastTarget) << image->gameObject()->Path() << " catches touches";
    }
    // The chip buttons are copied as flying chips into the coin layer, where
    // the layer's group turns their touch off.
    EXPECT_TRUE(view->Find("chips_tr/goldLevel0_tr")->GetComponent<engine::Image>()->raycastTarget);
    // The highlight frames lie over the areas but pass the touch on.
    for (const char* frame : {"desktop/blueArea_tr/blackHighTip_tr", "desktop/redArea_tr/redHighTip_tr",
                              "desktop/specalArea_tr/resultHighTip_tr"})
        EXPECT_FALSE(view->Find(frame)->GetComponent<engine::Image>()->raycastTarget) << frame;
    EXPECT_FALSE(view->Find("commonBtn_tr/btnsParent/TopEv_tr")->GetComponent<engine::Image>()->raycastTarget);
    // Three curves: the head shake, the coin fade and the star's arc.
    auto* curves = view->GetComponent<AnimationCurveRepositor>();
    ASSERT_NE(curves, nullptr);
    // The curves are picked by position, so their order in the template matters; extra ones after
    // the third do no harm.
    ASSERT_GE(curves->mCurves.size(), 3u);
    EXPECT_NEAR(curves->mCurves[0].Evaluate(0.f), 0.f, 1e-4f) << "a shake starts where the head rests";
    EXPECT_NEAR(curves->mCurves[0].Evaluate(1.f), 0.f, 1e-4f) << "and ends there";
    EXPECT_NEAR(curves->mCurves[1].Evaluate(0.f), 1.f, 1e-4f) << "a coin starts opaque";
    EXPECT_NEAR(curves->mCurves[1].Evaluate(1.f), 0.f, 1e-4f) << "and fades out";
    EXPECT_NEAR(curves->mCurves[2].Evaluate(0.f), 0.f, 1e-4f);
    // Both ends of this curve are 0, so a value above 0.5 halfway is what makes it an arc and not
    // a flat line.
    EXPECT_GT(curves->mCurves[2].Evaluate(0.5f), 0.5f) << "the star rises on its way";
    EXPECT_NEAR(curves->mCurves[2].Evaluate(1.f), 0.f, 1e-4f) << "and lands on its point";
}

// The table's six cards rest turned half round. A card is its face image
// with a one-sided back of the same size turned 180 degrees on top: turned
// past 90 degrees the back faces the viewer and covers the face, turned
// less it is culled and the face shows. A one-sided card would cull its back
// with it.
TEST_F(RedBlackContentTest, TheCardsRestShowingTheirBacks) {
    engine::GameObject* view = Build("ui/red_black_view");
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        engine::GameObject* card = view->Find("Top/cards/Card" + std::to_string(i) + "_tr");
        ASSERT_NE(card, nullptr);
        // The card carries its back as a child, so this component belongs on the back alone.
        EXPECT_EQ(card->GetComponent<engine::SingleSided>(), nullptr) << "the card would hide its own back";
        EXPECT_NE(card->GetComponent<engine::Image>(), nullptr) << "no face";
        const glm::vec3 turn = engine::EulerFromQuat(engine::RectTransform::Of(card)->localRotation);
        // remainder folds the angle into -180 to 180 and abs drops the sign, so 180, -180 and 540
        // all count as half round. An angle of 270 folds to -90 and fails.
        EXPECT_NEAR(std::abs(std::remainder(turn.y, 360.f)), 180.f, 0.01f) << "not resting on its back";
        ASSERT_GE(card->childCount(), 1u);
        // The last child is drawn over its earlier siblings, so the back has to be that one to
        // cover the face and whatever else the card holds. The count is asserted first because
        // with no children the index would be out of range.
        engine::GameObject* back = card->GetChild(card->childCount() - 1);
        EXPECT_NE(back->GetComponent<engine::SingleSided>(), nullptr);
        ASSERT_NE(back->GetComponent<engine::Image>(), nullptr);
        EXPECT_EQ(back->GetComponent<engine::Image>()->color().a, 1.f) << "the face would show through";
        const glm::vec3 backTurn = engine::EulerFromQuat(engine::RectTransform::Of(back)->localRotation);
        // This turn is relative to the card. At rest the two add up, 180 + 180 = 360, and the back
        // faces the viewer; with the card turned to 0 only the back's own 180 is left and it is
        // culled.
        EXPECT_NEAR(std::abs(std::remainder(backTurn.y, 360.f)), 180.f, 0.01f) << "the back does not face away";
        // A smaller back would leave a rim of the face showing.
        EXPECT_EQ(engine::RectTransform::Of(back)->sizeDelta, engine::RectTransform::Of(card)->sizeDelta);
        // The deal moves each card along the row of the first slot.
        const auto* slot = engine::RectTransform::Of(view->Find("Top/cards/CardPos" + std::to_string(i) + "_tr"));
        // Compared exactly, not within a tolerance: the six slots must carry the very same height
        // for cards to keep to one row.
        EXPECT_EQ(slot->anchoredPosition.y, engine::RectTransform::Of(view->Find("Top/cards/CardPos0_tr"))->anchoredPosition.y);
        // Under one parent the positions of card and slot are measured in the same space, so no
        // conversion is needed between them.
        EXPECT_EQ(card->parent(), view->Find("Top/cards/CardPos0_tr")->parent()) << "card and slot share their parent";
    }
}

// The effects play what the code names: the vs opening's clip on the first
// child of the vs part, a default clip on the bet-start flash, and one
// effect per hand type, small enough to be shown at 60 times its size.
TEST_F(RedBlackContentTest, EffectsCarryTheClipsTheCodePlays) {
    engine::GameObject* view = Build("ui/red_black_view");
    ASSERT_NE(view, nullptr);
    struct Clip {
        engine::GameObject* node;
        const char* clip;
    };
    engine::GameObject* vs = view->Find("gameBeginAniNode_tr/vsPart");
    // The pointer is tested before its child count, and the count before GetChild(0) is used two
    // lines on.
    ASSERT_TRUE(vs && vs->childCount() > 0);
    // These two come first and the six hand types are added after them. The check on the first
    // pictures at the end starts at index 2 for that reason, so a further clip put here would have
    // to move that start.
    std::vector<Clip> clips = {{vs->GetChild(0), "newanimation"}, {view->Find("willBegin_tr/BetStart_tr"), "default"}};
    std::vector<engine::GameObject*> effects;
    for (int t = 0; t < 6; ++t) {
        engine::GameObject* e = Build("effect/cardsGrpType" + std::to_string(t));
        ASSERT_NE(e, nullptr) << "hand type " << t;
        clips.push_back({e, "newanimation"});
        const glm::vec2 size = engine::RectTransform::Of(e)->sizeDelta * 60.f;
        // Divided by 60, the limits for the template's own size are 2 to 5 wide and about 0.67 to
        // 1.67 high. A size of 4 x 1, for example, shows as 240 x 60 and passes.
        EXPECT_TRUE(size.x >= 120.f && size.x <= 300.f && size.y >= 40.f && size.y <= 100.f)
            << "hand type " << t << " shows " << size.x << " x " << size.y;
    }
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.node->name());
        auto* anim = c.node->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(anim, nullptr);
        ASSERT_NE(c.node->GetComponent<engine::Image>(), nullptr) << "nothing to draw the frames on";
        // Looked up with find, because the square brackets would add an empty animation under a
        // missing name and hide the fault.
        auto it = anim->animations.find(c.clip);
        ASSERT_NE(it, anim->animations.end()) << c.clip;
        // One frame would stand still, so two are the least that can be seen to play. A looping
        // clip would not come to an end by itself.
        EXPECT_GE(it->second.frames.size(), 2u);
        EXPECT_FALSE(it->second.loop) << "played once";
    }
    // Each hand type shows its own pictures.
    std::set<std::string> firsts;
    // Skips the opening and the bet-start flash. Indexing without a check works here because the
    // loop above has already asserted the clip and found its frames. If two hand types began with
    // the same picture, the set would hold 5 names and not 6.
    for (size_t i = 2; i < clips.size(); ++i)
        firsts.insert(clips[i].node->GetComponent<engine::SkeletonAnimation>()->animations["newanimation"].frames[0]->name);
    EXPECT_EQ(firsts.size(), 6u);
}

// A rectangle on the reference screen (origin at its centre).
struct Box {
    // Left, bottom, right and top; y grows upwards from the centre of the screen.
    float x0, y0, x1, y1;
    // Touching edges do not count as covering, since all four comparisons are strict.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // An item flush with the screen's edge still counts as inside.
    bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};
// Reduces the four corners to upright bounds. The start values lie far beyond any screen and are
// the wrong way round, so the first corner sets all of them. The node must be there: a path that
// finds nothing is not caught here.
Box BoxOf(engine::GameObject* node) {
    auto corners = engine::RectTransform::Of(node)->GetWorldCorners();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& c : corners) {
        b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

// On the reference screen and on a wide one, the eight heads (as the heads
// system places its copies), the three areas, the chip bar, both hands and
// the rate bar each stand on the screen and clear of one another; a full
// blue bar is 759 wide.
TEST_F(RedBlackContentTest, HeadsAreasChipsAndCardsStandApartOnTheScreen) {
    engine::GameObject* view = Build("ui/red_black_view");
    engine::GameObject* head = Build("ui/rb_head");
    ASSERT_TRUE(view && head);
    // The heads are measured from their own template, because the nodes in the view only mark
    // where a copy goes.
    const glm::vec2 headSize = engine::RectTransform::Of(head)->sizeDelta;
    auto* screen = engine::RectTransform::Of(view);
    // With the anchors on one point, the sizeDelta set in the loop is the screen's size outright.
    // The anchors need setting only once.
    screen->anchorMin = screen->anchorMax = glm::vec2(0.5f);
    for (const glm::vec2 size : {glm::vec2(1280.f, 720.f), glm::vec2(1560.f, 720.f)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + " wide");
        screen->sizeDelta = size;
        // For the wide screen this gives -780 to 780 across, with the same -360 to 360 in height.
        const Box onScreen{-size.x / 2.f, -size.y / 2.f, size.x / 2.f, size.y / 2.f};
        struct Named {
            std::string name;
            Box box;
        };
        std::vector<Named> apart;
        // Keeps the centre of the place in the view but takes the size from the head template,
        // scaled and then halved to reach out both ways. A head 100 wide at a scale of 0.78 would
        // run from 39 left of the centre to 39 right of it.
        auto headAt = [&](const std::string& path, float scale) {
            const Box a = BoxOf(view->Find(path));
            const float cx = (a.x0 + a.x1) / 2.f, cy = (a.y0 + a.y1) / 2.f;
            const glm::vec2 h = headSize * scale * 0.5f;
            apart.push_back({path, {cx - h.x, cy - h.y, cx + h.x, cy + h.y}});
        };
        // The six side heads are judged at 0.78 of their size, head0_tr at full size. These scales
        // have to follow the ones the heads system uses, or the test measures heads that are never
        // shown.
        for (int i = 1; i <= 6; ++i) headAt("heads/head" + std::to_string(i) + "_tr", 0.78f);
        headAt("head0_tr", 1.f);
        // Entered with its own bounds, as no copy of the head template is placed here.
        apart.push_back({"head7_tr", BoxOf(view->Find("head7_tr"))});
        for (const char* a : {"desktop/blueArea_tr", "desktop/redArea_tr", "desktop/specalArea_tr", "chips_tr",
                              "Number_tr/Time_tr"})
            apart.push_back({a, BoxOf(view->Find(a))});
        // Three slots make a hand: h = 0 runs from CardPos0_tr to CardPos2_tr, h = 1 from
        // CardPos3_tr to CardPos5_tr. The box takes its left and bottom from the first slot and
        // its right and top from the last, which holds as long as the slots stand left to right in
        // one row.
        for (int h = 0; h < 2; ++h) {
            Box hand = BoxOf(view->Find("Top/cards/CardPos" + std::to_string(3 * h) + "_tr"));
            const Box last = BoxOf(view->Find("Top/cards/CardPos" + std::to_string(3 * h + 2) + "_tr"));
            apart.push_back({"hand " + std::to_string(h), {hand.x0, hand.y0, last.x1, last.y1}});
        }
        const Box blue = BoxOf(view->Find("Top/bluePro_img"));
        const Box red = BoxOf(view->Find("Top/redPro_img"));
        // The two halves go in as one box, because they are meant to meet and rounding at the seam
        // could otherwise read as an overlap.
        apart.push_back({"rate bar", {blue.x0, blue.y0, red.x1, red.y1}});
        // Starting j after i compares each pair once. The 16 boxes make 16 x 15 / 2 = 120 pairs
        // for each screen width.
        for (size_t i = 0; i < apart.size(); ++i) {
            EXPECT_TRUE(apart[i].box.Inside(onScreen)) << apart[i].name << " leaves the screen";
            for (size_t j = i + 1; j < apart.size(); ++j)
                EXPECT_FALSE(apart[i].box.Overlaps(apart[j].box)) << apart[i].name << " covers " << apart[j].name;
        }
        // Checked at both widths, so the bar must keep its length and not stretch with the screen.
        EXPECT_NEAR(red.x1 - blue.x0, 759.f, 0.5f) << "the two bars together span the full width";
        EXPECT_NEAR(blue.x1, red.x0, 0.5f) << "the bars meet";
    }
}

TEST_F(RedBlackContentTest, SoundsAndTextsTheTableNamesAreMade) {
    // Content first, then the language source, then the language: the texts further down can only
    // be looked up once all three are in place.
    test::UseBuiltinContent();
    LuaLanguageSource::Install();
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    XLuaMgr& lua = XLuaMgr::Instance();
    const fs::path audio = fs::path(BuiltinAssetLoader::DevelopmentRoots().back()) / "client_res" / "audio";
    // Collects the file names of the seven sounds that belong to this table alone. A set keeps
    // equal names once, so two numbers that shared a file would leave 6.
    std::set<std::string> own;
    for (int id : {3, 8, 55, 56, 57, 65, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219}) {
        const std::string file = lua.sound_effects()->GetStr(id, "sound_name");
        ASSERT_FALSE(file.empty()) << "sound " << id;
        EXPECT_TRUE(fs::is_regular_file(audio / file)) << "sound " << id << ": " << file << " is not made";
        // The numbers picked are 8, 57, 65 and 210 to 213. The other nine in the list need a file
        // as well but may share one.
        if (id == 8 || id == 57 || id == 65 || (id >= 210 && id <= 213)) own.insert(file);
    }
    EXPECT_EQ(own.size(), 7u) << "the table's own sounds share a file";
    // The list's click is a click, not the table music it once named.
    EXPECT_EQ(lua.sound_effects()->GetStr(3, "sound_name"), lua.sound_effects()->GetStr(2, "sound_name"));

    // placeholder tells whether the text must take a value through {0}.
    struct Text {
        const char* key;
        bool placeholder;
    };
    for (const Text& t : {Text{"TIPS_BET_REDANDBLUE_1", false}, Text{"TIPS_BET_REDANDBLUE_2", false},
                          Text{"TIPS_BET_REDANDBLUE_3", true}, Text{"SHOW_BET_REDANDBLUE_2", true},
                          Text{"SHOW_BET_REDANDBLUE_6", false}, Text{"GV_35", false}}) {
        const std::string text = Localization::GetStr(t.key);
        EXPECT_FALSE(text.empty() || text == t.key) << t.key << " has no text";
        // Checked in both directions: TIPS_BET_REDANDBLUE_3 must contain {0}, or its value would
        // have nowhere to go, and TIPS_BET_REDANDBLUE_1 must not, or the bare mark could end up on
        // the screen.
        EXPECT_EQ(text.find("{0}") != std::string::npos, t.placeholder) << t.key << ": " << text;
        EXPECT_EQ(text.find("{1}"), std::string::npos) << t.key << " takes one value at most";
    }
    // One text serves a chip bought with gold and a room bought with gems.
    EXPECT_EQ(Localization::GetStr("GV_35").find("gem"), std::string::npos);
}

}  // namespace
}  // namespace poke
