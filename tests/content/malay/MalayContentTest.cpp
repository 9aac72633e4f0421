// The Malay rummy table's content as the game code will read it: the four
// templates with every part the code finds by path, of the kind it uses; the
// table's slots laid out so each grid reads well on the reference screen;
// the pictures it names by number; and its rows of the Lua tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/Localization.h"
#include "client/content/lua/LuaLanguageSource.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/content/PaintedTemplates.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

using test::PaintedFile;
using Kind = test::PartKind;
using Part = test::TemplatePart;

// Builds the painted templates into live objects and holds them against part lists, fixed sizes
// and a screen layout, then checks picture files and Lua rows. Three functions return lists of
// path and kind, which the first test passes to ExpectParts together with a short list for the
// card. The next two tests build the view themselves and read its transforms and components, the
// layout one through boxes from BoxOf. The last two build no template: one looks for files on
// disk, the other installs the built-in content and a language before it reads a row. SetUp and
// TearDown reset Lua round each test, and TearDown also destroys what was built.
class MalayContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetLua();
        // Test bodies run after SetUp, so the type is registered before the first Build reads a
        // template that may carry it.
        LocalizeText::RegisterTemplateType();
    }
    void TearDown() override {
        // The built objects go first, while the Lua state they lived under still stands; the reset
        // then leaves nothing of it to the next test.
        mTemplates.DestroyAll();
        test::ResetLua();
    }

    // The caller gets a borrowed pointer: the object stays with mTemplates until TearDown. The
    // tests assert that it is not null before they use it.
    engine::GameObject* Build(const std::string& name) { return mTemplates.Build(name); }

    test::PaintedTemplates mTemplates;
};

// Each entry is one check, so a path may stand here twice: selPage_tr is asked for as Off, its
// starting state, and as Button, the component it must carry. Dropping either entry loses that
// half of the check.
std::vector<Part> TableViewParts() {
    using K = Kind;
    std::vector<Part> parts = {
        {"popNode_tr", K::Node},
        {"popNode_tr/boom_txt", K::Text},
        {"contentNode/headNode_tr", K::Node},
        {"contentNode/tableNode_tr", K::Node},
        {"contentNode/tableNode_tr/tableContent_tr", K::Node},
        {"contentNode/tableNode_tr/fingerLayer_tr", K::Node},
        {"contentNode/tableNode_tr/boomLayer_tr", K::Node},
        {"contentNode/tableNode_tr/aniMidderLayer/midderLayer_tr", K::Node},
        {"contentNode/tableNode_tr/flyBoom_tr", K::Off},
        {"contentNode/tableNode_tr/boomEffect", K::Off},
        {"contentNode/handAreaNode/vsBtns_tr", K::Off},
        {"contentNode/handAreaNode/vsBtns_tr/btnSort_tr", K::Button},
        {"contentNode/handAreaNode/vsBtns_tr/btnHint_tr", K::Button},
        {"contentNode/handAreaNode/handCardsArea_tr", K::Node},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr", K::Button},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr", K::Image},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/Ol_rewards_schedule_txt", K::Text},
        {"btnsParent/rightTopNode/btnMenu_tr", K::Button},
        {"btnsParent/btnEmoji_tr", K::Button},
        {"btnsParent/btnChat_tr", K::Button},
        {"btnsParent/btnChat_tr/chatRedPoint_tr", K::Node},
        {"btnsParent/btnChat_tr/chatRedPoint_tr/chatRedPointTips_txt", K::Text},
        {"btnsParent/btnHelp_tr", K::Button},
        {"btnsParent/TopEv_tr", K::Image},
        {"Ol_rewards_win_tr", K::Off},
        {"Down_tr", K::Off},
        {"Down_tr/switch/switchSound_tr", K::Switch},
        {"Down_tr/switch/switchVib_tr", K::Switch},
        {"Down_tr/switch/switchAssist_tr", K::Switch},
        {"Down_tr/BtnStore_tr", K::Button},
        {"Down_tr/btnBack_tr", K::Button},
        {"selPage_tr", K::Off},
        {"selPage_tr", K::Button},
        {"selPage_tr/selCont_tr", K::Node},
        {"willBegin_tr", K::Off},
        {"willBegin_tr/willBeginTop_img", K::Fill},
        {"willBegin_tr/willBeginDown_img", K::Fill},
        {"willBegin_tr/willBeginLabel_txt", K::Text},
        {"PopEmojiShow_tr", K::Node},
        {"popShow_tr", K::Node},
        {"trusteeship_tr", K::Off},
        {"trusteeship_tr/mask/trusteCancel_tr", K::Button},
    };
    // These nodes count from 1 to 5, unlike the heads, slots and choice items below, which count
    // from 0.
    for (int i = 1; i <= 5; ++i) parts.push_back({"Ol_rewards_win_tr/rewards_schedule" + std::to_string(i) + "_tr", K::Node});
    // The prefix ends in a slash, so what is appended names a part inside the head: for i = 2 the
    // first entry is contentNode/headNode_tr/malayRy_head_2/headImg.
    for (int i = 0; i < 4; ++i) {
        const std::string head = "contentNode/headNode_tr/malayRy_head_" + std::to_string(i) + "/";
        parts.push_back({head + "headImg", K::Button});
        parts.push_back({head + "info", K::Node});
        parts.push_back({head + "info/posImg", K::Image});
        parts.push_back({head + "info/timeImg", K::Fill});
        parts.push_back({head + "info/surplus", K::Image});
        parts.push_back({head + "info/surplus/number", K::Text});
        // These marks start hidden. info/surplus is also listed above as an Image, and its number
        // as a Text, so hiding it does not excuse it from having its parts.
        for (const char* mark : {"info/foldImg", "info/outImg", "info/grayImg", "info/robot", "info/surplus"})
            parts.push_back({head + mark, K::Off});
        parts.push_back({head + "info/bar", K::Node});
    }
    // Ten entries for each of 24 slots, 240 in all. The upper bound must agree with the child
    // count that the shape test demands of tableContent_tr.
    for (int i = 0; i < 24; ++i) {
        const std::string slot = "contentNode/tableNode_tr/tableContent_tr/tabItem_" + std::to_string(i) + "/";
        parts.push_back({slot + "frame", K::Image});
        for (const char* area : {"cardsArea", "flagRoot", "effectArea"}) parts.push_back({slot + area, K::Node});
        // finger and near each get two entries: the picture has to be there, and it has to start
        // hidden.
        parts.push_back({slot + "finger", K::Image});
        parts.push_back({slot + "finger", K::Off});
        parts.push_back({slot + "near", K::Image});
        parts.push_back({slot + "near", K::Off});
        parts.push_back({slot + "near/pos", K::Image});
        parts.push_back({slot + "near/point", K::Image});
    }
    for (int i = 0; i < 9; ++i) {
        const std::string item = "selPage_tr/selCont_tr/selItem_" + std::to_string(i) + "/";
        parts.push_back({item + "cardsArea", K::Node});
        parts.push_back({item + "frame", K::Image});
    }
    return parts;
}

// Both buttons are listed twice, as Button and as Off: the view opens without them showing, yet
// they must already be there to be found and pressed later.
std::vector<Part> ResultViewParts() {
    using K = Kind;
    return {{"ViewNode_tr", K::Node},
            {"ViewNode_tr/headNode/stars_tr", K::Image},
            {"ViewNode_tr/headNode/light_tr", K::Image},
            {"ViewNode_tr/headNode/mask/headImage_img", K::Image},
            {"ViewNode_tr/headNode/ribbon_img", K::Image},
            {"ViewNode_tr/headNode/ribbon_img/ribbon_txt", K::Text},
            {"ViewNode_tr/btnBack_tr", K::Button},
            {"ViewNode_tr/btnBack_tr", K::Off},
            {"ViewNode_tr/btnStay_tr", K::Button},
            {"ViewNode_tr/btnStay_tr", K::Off}};
}

std::vector<Part> BoardViewParts() {
    using K = Kind;
    std::vector<Part> parts = {{"constNode/btnPlayAgain_tr", K::Button},
                               {"constNode/btnExit_tr", K::Button},
                               {"constNode/surplusTime_tr", K::Node},
                               {"constNode/surplusTime_tr/surplusTimeValue_txt", K::Text}};
    // The number stands before the _tr ending, so the rows run from SingleItem0_tr to
    // SingleItem3_tr and a bare SingleItem0 would not be found.
    for (int i = 0; i < 4; ++i) {
        const std::string row = "contentNode/mask/SingleItem" + std::to_string(i) + "_tr/";
        for (const char* image : {"rank", "head/headImg", "head/out", "head/result", "selfFrame",
                                  "groupAreaNode/cardsArea/totalSorce"})
            parts.push_back({row + image, K::Image});
        for (const char* text : {"head/playerName", "groupAreaNode/chip/label", "groupAreaNode/boom/label",
                                 "groupAreaNode/singleScore/Image/label", "jiesuanInfoNode/discount/label",
                                 "jiesuanInfoNode/settleSorce"})
            parts.push_back({row + text, K::Text});
        // head/out and selfFrame were asked for as images above and must also start hidden. The
        // discount node starts hidden too, while the label inside it is still required as a Text.
        for (const char* hidden : {"head/out", "selfFrame", "jiesuanInfoNode/discount"}) parts.push_back({row + hidden, K::Off});
        parts.push_back({row + "jiesuanInfoNode/discount", K::Node});
        parts.push_back({row + "groupAreaNode/cardsArea/mask", K::Node});
    }
    return parts;
}

// Each case pairs a template's name with the parts wanted in it. A path changed in a template has
// to change in these lists as well, and in the code that finds the part by that path.
TEST_F(MalayContentTest, TemplatesHoldEveryPartTheGameFindsOfItsKind) {
    struct Case {
        const char* name;
        std::vector<Part> parts;
    };
    // On the card, tip and pre are pictures that start hidden, hence two entries for each; Card is
    // the part that takes the press.
    const std::vector<Case> cases = {{"malayRy_view", TableViewParts()},
                                     {"malayRyJiesuanResult_view", ResultViewParts()},
                                     {"malayRyJiesuan_view", BoardViewParts()},
                                     {"malayRy_card", {{"Card", Kind::Button}, {"tip", Kind::Image}, {"tip", Kind::Off},
                                                       {"pre", Kind::Image}, {"pre", Kind::Off}}}};
    for (const Case& c : cases) test::ExpectParts(mTemplates, c.name, c.parts);
}

// The parts whose shape the code relies on beyond their path.
TEST_F(MalayContentTest, TheCodeCopiesAndSizesWhatItFinds) {
    engine::GameObject* view = Build("malayRy_view");
    engine::GameObject* card = Build("malayRy_card");
    // Fatal on purpose: the lines below go through both pointers without another check.
    ASSERT_TRUE(view && card);
    // A card object is reset to 105 x 152 about the centre of its parent.
    auto* cardRect = engine::RectTransform::Of(card);
    // With both anchors on one point, sizeDelta is the size itself and not a margin against the
    // parent. That is why the size and the two anchors are checked together.
    EXPECT_EQ(cardRect->sizeDelta, glm::vec2(105.f, 152.f));
    EXPECT_EQ(cardRect->anchorMin, glm::vec2(0.5f));
    EXPECT_EQ(cardRect->anchorMax, glm::vec2(0.5f));
    EXPECT_EQ(engine::RectTransform::Of(card->Find("Card"))->sizeDelta, glm::vec2(105.f, 152.f));

    // A flying boom's label is its first child.
    engine::GameObject* fly = view->Find("contentNode/tableNode_tr/flyBoom_tr");
    // The child count is tested before GetChild(0), so an empty node fails here instead of being
    // indexed.
    ASSERT_TRUE(fly && fly->childCount() > 0);
    EXPECT_NE(fly->GetChild(0)->GetComponent<engine::Text>(), nullptr);
    // The boom effect is copied at a scale of (100, 110): its own size is in hundredths.
    const glm::vec2 effect = engine::RectTransform::Of(view->Find("contentNode/tableNode_tr/boomEffect"))->sizeDelta;
    // Multiplying by 100 gives the width as shown, so the template's own width must lie between
    // 0.6 and 2.62. A width of 1.8, for example, shows as 180 and passes; one of 180 would show as
    // 18000.
    EXPECT_LT(effect.x * 100.f, 262.f) << "wider than a slot";
    EXPECT_GT(effect.x * 100.f, 60.f) << "too small to see";

    // The top menus' overlay lies over the whole table: it lets touches
    // through until a menu opens.
    auto* overlay = view->Find("btnsParent/TopEv_tr")->GetComponent<engine::Image>();
    EXPECT_FALSE(overlay->raycastTarget);

    // The reward box's loop is there to be played and paused.
    auto* loop = view->Find("btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr")
                     ->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(loop, nullptr);
    // Exactly one animation is required, so begin() below is that animation whatever its name. The
    // check also keeps begin() from being read on an empty map.
    ASSERT_EQ(loop->animations.size(), 1u);
    EXPECT_TRUE(loop->animations.begin()->second.loop);
    // A single frame would play without any visible change, so at least two are needed.
    EXPECT_GT(loop->animations.begin()->second.frames.size(), 1u);

    // The slots: named by number in slot order, each as wide as the cards'
    // layout assumes (a group of 5 fills the slot with 5 left free each side).
    engine::GameObject* content = view->Find("contentNode/tableNode_tr/tableContent_tr");
    // The exact count keeps GetChild(i) within range. The loop then ties a slot's place among its
    // siblings to its name, so two swapped slots fail even though both can be found by path.
    ASSERT_EQ(content->childCount(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        engine::GameObject* slot = content->GetChild(i);
        EXPECT_EQ(slot->name(), "tabItem_" + std::to_string(i));
        // The layout's sum: 262 less 5 on each side leaves 252 for a group of five cards. A change
        // to this width has to go with a change to the cards' spacing.
        EXPECT_EQ(engine::RectTransform::Of(slot)->sizeDelta, glm::vec2(262.f, 98.f)) << slot->name();
    }
    // Nine choice items, in order.
    engine::GameObject* choices = view->Find("selPage_tr/selCont_tr");
    ASSERT_EQ(choices->childCount(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(choices->GetChild(i)->name(), "selItem_" + std::to_string(i));
}

// A rectangle on the reference screen (1280 x 720, origin at its centre).
struct Box {
    // The lower left corner, then the upper right: y grows upwards, so y1 is the top edge.
    float x0, y0, x1, y1;
    // Strict comparisons, so boxes that only share an edge do not overlap: one ending at x = 100
    // and one starting there pass as clear of each other.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // Edges may coincide here: a box whose x1 is exactly 640 still lies on a screen that ends at
    // 640.
    bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};
// Takes the smallest and largest x and y of the four corners, so the order of the corners does not
// matter and a turned node gives its upright bounds. The box starts inside out, which lets the
// first corner replace all four values. The node must exist and have a RectTransform, as neither
// is checked.
Box BoxOf(engine::GameObject* node) {
    auto corners = engine::RectTransform::Of(node)->GetWorldCorners();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& c : corners) {
        b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

// The grids the format refresher shows: n groups and one free slot (all 24
// when full) under its root scales. Each grid keeps the slots of the grid
// before it, fills whole rows and columns, keeps clear of the heads and the
// hand, and stands in the same part of the screen as the others.
TEST_F(MalayContentTest, EveryGridOfSlotsReadsInRowsBetweenTheHeadsAndTheHand) {
    engine::GameObject* view = Build("malayRy_view");
    ASSERT_NE(view, nullptr);
    auto* screen = engine::RectTransform::Of(view);
    // Collapsing the anchors to the centre makes sizeDelta the full 1280 x 720. This has to come
    // before the first BoxOf, since the boxes below are measured against that size.
    screen->anchorMin = screen->anchorMax = glm::vec2(0.5f);
    screen->sizeDelta = {1280.f, 720.f};
    auto* content = engine::RectTransform::Of(view->Find("contentNode/tableNode_tr/tableContent_tr"));

    std::vector<Box> keepClear;
    // Measured once, ahead of the loop: only tableContent_tr is rescaled there, and neither the
    // heads nor the hand lie under it. The surplus mark and the vsBtns_tr buttons start hidden but
    // count all the same, because a slot beneath them would be covered once they show.
    for (int h = 0; h < 4; ++h) {
        const std::string head = "contentNode/headNode_tr/malayRy_head_" + std::to_string(h);
        keepClear.push_back(BoxOf(view->Find(head)));
        keepClear.push_back(BoxOf(view->Find(head + "/info/surplus")));
    }
    keepClear.push_back(BoxOf(view->Find("contentNode/handAreaNode/handCardsArea_tr")));
    keepClear.push_back(BoxOf(view->Find("contentNode/handAreaNode/vsBtns_tr")));
    const Box onScreen{-640.f, -360.f, 640.f, 360.f};

    struct Grid {
        int groups, rows, columns;
        glm::vec2 scale;
    };
    // Groups plus one free slot must fill rows times columns: 8 + 1 = 3 x 3, 11 + 1 = 3 x 4, 15 +
    // 1 = 4 x 4, 19 + 1 = 4 x 5. With 24 groups the sum would be 25, so it is capped at the 24
    // slots there are, 4 x 6.
    const std::vector<Grid> grids = {{8, 3, 3, {1.f, 1.f}},       {11, 3, 4, {0.74f, 1.f}},
                                     {15, 4, 4, {0.74f, 0.714f}}, {19, 4, 5, {0.58f, 0.714f}},
                                     {24, 4, 6, {0.51f, 0.714f}}};
    // Holds the bounds of the 3 x 3 grid, the yardstick for the wider ones; the grid list must
    // therefore begin with it.
    std::optional<Box> first;
    for (const Grid& g : grids) {
        SCOPED_TRACE(std::to_string(g.rows) + "x" + std::to_string(g.columns));
        // The scale must be set before the slots are measured, as their world corners follow from
        // it.
        content->localScale = glm::vec3(g.scale, 1.f);
        const int shown = std::min(g.groups + 1, 24);
        ASSERT_EQ(shown, g.rows * g.columns) << "the grid's last group leaves its one free slot";
        std::vector<Box> slots, flagged;
        std::set<int> xs, ys;
        for (int i = 0; i < shown; ++i) {
            const Box b = BoxOf(view->Find("contentNode/tableNode_tr/tableContent_tr/tabItem_" + std::to_string(i)));
            // A player flag stands 112 high round its cards, taller than the slot.
            const float flag = (112.f * g.scale.y - (b.y1 - b.y0)) / 2.f;
            // Grows the slot by half the difference above and below. At full scale that is (112 -
            // 98) / 2 = 7 on each side; at 0.714 it is (80 - 70) / 2, about 5.
            const Box f{b.x0, b.y0 - flag, b.x1, b.y1 + flag};
            EXPECT_TRUE(f.Inside(onScreen)) << "slot " << i;
            for (const Box& other : keepClear) EXPECT_FALSE(f.Overlaps(other)) << "slot " << i << " covers a head or the hand";
            // flagged holds only the slots before this one, so each pair is compared once and a
            // slot never meets itself.
            for (size_t j = 0; j < flagged.size(); ++j) EXPECT_FALSE(f.Overlaps(flagged[j])) << "slots " << j << " and " << i;
            slots.push_back(b);
            flagged.push_back(f);
            // Slots of one column share a left edge, so the number of different edges is the
            // number of columns. Rounding keeps tiny float differences from counting as extra
            // columns; the lower edges give the rows in the same way.
            xs.insert(static_cast<int>(std::lround(b.x0)));
            ys.insert(static_cast<int>(std::lround(b.y0)));
        }
        EXPECT_EQ(static_cast<int>(xs.size()), g.columns);
        EXPECT_EQ(static_cast<int>(ys.size()), g.rows);
        // Slots 0 to 8 read left to right, top to bottom.
        for (int i = 1; i < 9; ++i) {
            const Box &a = slots[i - 1], &b = slots[i];
            // Within a row the left edge must move right. At i = 3 and i = 6 a new row starts, so
            // the lower edge must drop instead. Since this runs for each grid, the first nine
            // slots stay a block of 3 x 3 while columns and rows are added round them.
            if (i % 3) EXPECT_LT(a.x0, b.x0) << "slot " << i;
            else EXPECT_GT(a.y0, b.y0) << "slot " << i;
        }
        Box all = slots.front();
        for (const Box& b : slots)
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
        if (!first) first = all;
        // The sum of the two edges is twice the centre, so a tolerance of 80 lets the centre move
        // by 40.
        EXPECT_NEAR(all.x0 + all.x1, first->x0 + first->x1, 80.f) << "the grid moves sideways";
        // The scales make up for the added columns: three slots at full width come to 786, four at
        // 0.74 to about 776 and six at 0.51 to about 802, gaps aside.
        EXPECT_NEAR(all.x1 - all.x0, first->x1 - first->x0, 80.f) << "the grid changes its width";
        EXPECT_NEAR(all.y1, first->y1, 1.f) << "the grid's top moves";
    }
}

// The pictures the game names by number or by case are painted.
TEST_F(MalayContentTest, PicturesNamedByNumberArePainted) {
    std::vector<std::string> names = {"malay/joker1",          "malay/sign_win",   "teenpatti/copy00_sign_lost",
                                      "cards/sign_winner",     "common/ribbon_red", "common/ribbon_grey",
                                      "cards/copy00_btn_nouser", "tutorial/hand1",  "tutorial/hand2"};
    // The numbers are written without padding, joker_1 to joker_13.
    for (int r = 1; r <= 13; ++r) names.push_back("malay/joker_" + std::to_string(r));
    // Five names for each of four numbers. The number goes straight on the end, so any underscore
    // belongs to the name itself: malay/flag_ gives malay/flag_1, while malay/img_p gives
    // malay/img_p1.
    for (int s = 1; s <= 4; ++s)
        for (const char* kind : {"malay/img_p", "malay/pot_p", "malay/border_p", "malay/card_bg", "malay/flag_"})
            names.push_back(kind + std::to_string(s));
    for (const std::string& name : names) {
        // One key leads to two files by its ending: the .png is the picture, and the .asset asked
        // for further down carries the border settings.
        const std::string key = "Assets/client_res/ui_atlas/" + name + ".asset";
        EXPECT_TRUE(fs::is_regular_file(PaintedFile(key, ".png"))) << name << " is not painted";
    }
    // A flag's border stretches round any number of cards.
    for (int s = 1; s <= 4; ++s) {
        const std::string key = "Assets/client_res/ui_atlas/malay/border_p" + std::to_string(s) + ".asset";
        EXPECT_TRUE(fs::is_regular_file(PaintedFile(key, ".asset"))) << "border_p" << s << " is not nine-sliced";
    }
}

// The rows of the Lua tables the table reads.
TEST_F(MalayContentTest, TheLuaRowsTheTableReadsHoldUsableValues) {
    // The order matters: the content has to be in place before the language source reads from it,
    // and the language must be chosen before GetStr can give real texts. A failed change of
    // language ends the test, as the text checks would mean nothing.
    test::UseBuiltinContent();
    LuaLanguageSource::Install();
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    XLuaMgr& lua = XLuaMgr::Instance();
    const fs::path audio = fs::path(BuiltinAssetLoader::DevelopmentRoots().back()) / "client_res" / "audio";

    // A stick accepted, a boom flying to the total.
    for (int id : {41, 60}) {
        const std::string file = lua.sound_effects()->GetStr(id, "sound_name");
        // An empty name is ruled out first, so that a missing row is told apart from a row whose
        // file does not exist.
        ASSERT_FALSE(file.empty()) << "sound " << id;
        EXPECT_TRUE(fs::is_regular_file(audio / file)) << "sound " << id << ": " << file << " is not made";
    }
    // The greeting for an entering rival draws phrases 1, 3 and 8; a phrase
    // counts only within rows 1 to the table's length.
    auto phrases = lua.phrase_chat();
    // Row 8 is the highest one drawn, so a shorter table would drop it even if the row itself were
    // there.
    ASSERT_GE(phrases->GetLength(), 8);
    for (int row : {1, 3, 8}) {
        SCOPED_TRACE("phrase " + std::to_string(row));
        ASSERT_TRUE(phrases->ContainKey_int(row));
        const std::string key = phrases->GetStr(row, "value");
        // A key without a text is expected to come back as itself, so getting the key back counts
        // as missing.
        EXPECT_NE(Localization::GetStr(key), key) << key << " has no text";
        for (const char* voice : {"male", "female"}) {
            const int id = phrases->GetInt(row, voice);
            // A negative number stands for no voice: the phrase is then shown as text alone and
            // there is no file to look for.
            if (id < 0) continue;
            const std::string file = lua.sound_effects()->GetStr(id, "sound_name");
            EXPECT_TRUE(!file.empty() && fs::is_regular_file(audio / file)) << voice << " voice " << id;
        }
    }
    // The board counts ten steps down from this value; below 10 it would show negative numbers.
    EXPECT_GE(lua.detsingle_valueail()->GetInt("RUMMY_500_JIESUAN_TIME", "value"), 10);
    EXPECT_LT(lua.mViewEffect()->GetFloat("localServer"), 0.f) << "the shipped client plays on the real servers";
    for (const char* key : {"OVERTIME_tips_1", "OVERTIME_tips_2", "TIPS_MALAY_RUMMY_1", "TIPS_PJ_015", "TIPS_PJ_017"}) {
        const std::string text = Localization::GetStr(key);
        EXPECT_FALSE(text.empty() || text == key) << key;
    }
}

}  // namespace
}  // namespace poke
