// The hold'em table's content as the game code will read it: the table view,
// the head and the card with every part the code finds by path, of the kind
// it uses and in the state it starts from; the view's seats, board and bar
// laid out clear of each other on the reference screen; the pictures it
// names by number; its sounds and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaLanguageSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/Localization.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SingleSided.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/content/PaintedTemplates.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

using Kind = test::PartKind;
using Part = test::TemplatePart;

class TexasContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetLua();
        LocalizeText::RegisterTemplateType();
    }
    void TearDown() override {
        mTemplates.DestroyAll();
        test::ResetLua();
    }

    engine::GameObject* Build(const std::string& name) { return mTemplates.Build(name); }

    test::PaintedTemplates mTemplates;
};

// Every path the table view's code finds, with its kind.
std::vector<Part> ViewParts() {
    using K = Kind;
    std::vector<Part> parts;
    for (int s = 0; s < 5; ++s) {
        const std::string deal = "deal" + std::to_string(s) + "_tr";
        parts.push_back({deal, K::Node});
        for (int c = 2 * s; c <= 2 * s + 1; ++c) {
            const std::string card = deal + "/dealCard" + std::to_string(c) + "/card" + std::to_string(c) + "_tr";
            parts.push_back({card, K::Image});
            parts.push_back({card, K::Shrunk});
        }
        parts.push_back({"cards/DeskCard" + std::to_string(s) + "_tr", K::Node});
        parts.push_back({"head" + std::to_string(s) + "_tr", K::Node});
        parts.push_back({"turnNumber/turnNumber" + std::to_string(s) + "_tr", K::Text});
        parts.push_back({"turnNumber/turnNumber" + std::to_string(s) + "_tr", K::Off});
        parts.push_back({"turnNumber/turnNumber" + std::to_string(s) + "_tr/turnState", K::Text});
        parts.push_back({"SettleResult/GameObject/settleCard" + std::to_string(s) + "_tr", K::Off});
        parts.push_back({"SettleResult/GameObject/settleCard" + std::to_string(s) + "_tr/settleCard" +
                             std::to_string(s) + "_txt",
                         K::Text});
        parts.push_back({"commonBtns_tr/Ol_rewards_win_tr/rewards_schedule" + std::to_string(s + 1) + "_tr", K::Node});
    }
    for (int i = 0; i < 4; ++i) {
        const std::string sub = "SettleResult/GameObject/subCard" + std::to_string(i) + "_tr";
        parts.push_back({sub, K::Off});
        parts.push_back({sub + "/subCard" + std::to_string(i) + "_txt", K::Text});
    }
    const std::vector<Part> rest = {
        {"headAniInfo_tr", K::Node},
        {"headAniInfo_tr/flame_tr", K::Off},
        {"headAniInfo_tr/texasWin_tr", K::Off},
        {"RatioTexasTypeShow_tr", K::Shrunk},
        {"selfCards_tr", K::Node},
        {"commonBtns_tr/ratioResultShow_tr", K::Off},
        {"commonBtns_tr/ratioShowBtn_tr", K::Shrunk},
        {"commonBtns_tr/ratioShowBtn_tr/root", K::Button},
        {"commonBtns_tr/ratioShowBtn_tr/root/eyeShow_tr", K::Image},
        {"commonBtns_tr/ratioShowBtn_tr/root/eyeHide_tr", K::Image},
        {"turnNumber/betTotal1_tr", K::Shrunk},
        {"turnNumber/betTotal1_tr/bet/betTotalNum1_txt", K::Text},
        {"turnNumber/settleNum_txt", K::Text},
        {"turnNumber/settleNum_txt", K::Off},
        {"fold_tr", K::Shrunk},
        {"call_tr", K::Shrunk},
        {"call_tr/btnroot/callNum_txt", K::Text},
        {"allIn_tr", K::Shrunk},
        {"check_tr", K::Shrunk},
        {"add_tr", K::Shrunk},
        {"predicFold_tr", K::Shrunk},
        {"predicFold_tr/btnroot/predicFoldChoose_tr", K::Shrunk},
        {"predicCheck_tr", K::Shrunk},
        {"predicCheck_tr/btnroot/predicCheckChoose_tr", K::Shrunk},
        {"predicCall_tr", K::Shrunk},
        {"predicCall_tr/btnroot/predicCallNum_txt", K::Text},
        {"predicCall_tr/btnroot/predicCallChoose_tr", K::Shrunk},
        {"predicAnyCall_tr", K::Shrunk},
        {"predicAnyCall_tr/btnroot/predicAnyCallChoose_tr", K::Shrunk},
        {"SettleResult/SettleBack_tr", K::Image},
        {"SettleResult/GameObject/texasTypeInfo_txt", K::Text},
        {"SettleResult/GameObject/cardAdd_tr", K::Off},
        {"PopEmojiShow_tr", K::Node},
        {"commonBtns_tr", K::Node},
        {"commonBtns_tr/TopEv_tr", K::Image},
        {"commonBtns_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr", K::Button},
        {"commonBtns_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr", K::Image},
        {"commonBtns_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/Ol_rewards_schedule_txt", K::Text},
        {"commonBtns_tr/btnsParent/rightTopNode/btnMenu_tr", K::Button},
        {"commonBtns_tr/btnsParent/btnEmoji_tr", K::Button},
        {"commonBtns_tr/btnsParent/btnChat_tr", K::Button},
        {"commonBtns_tr/btnsParent/btnChat_tr/chatRedPoint_tr", K::Off},
        {"commonBtns_tr/btnsParent/btnChat_tr/chatRedPoint_tr/chatRedPointTips_txt", K::Text},
        // Nobody binds these at this table: they stay out of sight.
        {"commonBtns_tr/btnsParent/btnBack_tr", K::Off},
        {"commonBtns_tr/Down_tr/BtnFeedBack_tr", K::Off},
        {"commonBtns_tr/Down_tr/switch/switchAssist_tr", K::Off},
        {"commonBtns_tr/btnsParent/btnHelp_tr", K::Button},
        {"commonBtns_tr/Ol_rewards_win_tr", K::Off},
        {"commonBtns_tr/Down_tr", K::Off},
        {"commonBtns_tr/Down_tr/switch/switchSound_tr", K::Button},
        {"commonBtns_tr/Down_tr/switch/switchVib_tr", K::Button},
        {"commonBtns_tr/Down_tr/BtnStore_tr", K::Button},
        {"commonBtns_tr/Down_tr/BtnSwitchTable_tr", K::Button},
        {"commonBtns_tr/Down_tr/BtnClose_tr", K::Button},
        {"commonBtns_tr/addCoinRoot_tr", K::Off},
        {"commonBtns_tr/addCoinRoot_tr/addPro_tr", K::Button},
        {"commonBtns_tr/addCoinRoot_tr/addPro_tr/slider0_txt", K::Text},
        {"commonBtns_tr/addCoinRoot_tr/addPro_tr/slider1_txt", K::Text},
        {"commonBtns_tr/addCoinRoot_tr/addPro_tr/slider2_txt", K::Text},
        {"commonBtns_tr/addCoinRoot_tr/addBtn_tr", K::Button},
        {"commonBtns_tr/addCoinRoot_tr/subBtn_tr", K::Button},
        {"commonBtns_tr/addCoinRoot_tr/halfPoolBtn_tr", K::Button},
        {"commonBtns_tr/addCoinRoot_tr/AllPoolBtn_tr", K::Button},
        {"commonBtns_tr/addCoinRoot_tr/AllInBtn_tr", K::Button},
        {"commonBtns_tr/addCoinRoot_tr/confire_tr", K::Node},
        {"commonBtns_tr/addCoinRoot_tr/AddBetShow_txt", K::Text},
        {"commonBtns_tr/AutoBuy_tr", K::Off},
        {"commonBtns_tr/AutoBuy_tr", K::Button},
        {"commonBtns_tr/AutoBuy_tr/halfOneBetNum_txt", K::Text},
        {"commonBtns_tr/AutoBuy_tr/buyInNum_txt", K::Text},
        {"commonBtns_tr/AutoBuy_tr/AutoBuyIn_tr", K::Node},
        {"commonBtns_tr/waitingPlayer_tr", K::Off},
        {"commonBtns_tr/waitingPlayer_tr/text/waitingPlayer_txt", K::Text},
        {"commonBtns_tr/selfcoin/remainCoin_txt", K::Text},
        {"commonBtns_tr/selfcoin", K::Button},
        {"commonBtns_tr/robot_tr", K::Off},
        {"commonBtns_tr/robot_tr/robotBtn_tr", K::Button},
    };
    parts.insert(parts.end(), rest.begin(), rest.end());
    return parts;
}

std::vector<Part> HeadParts() {
    using K = Kind;
    return {{"headImg", K::Button},
            {"coinControl", K::Node},
            {"coinControl/coinRoot/coinNum", K::Text},
            {"bar", K::Image},
            {"bar", K::Shrunk},
            {"timeImg", K::Fill},
            {"fold", K::Shrunk},
            {"observer", K::Shrunk},
            {"robot", K::Image},
            {"robot", K::Shrunk}};
}

TEST_F(TexasContentTest, TemplatesHoldEveryPartTheGameFindsOfItsKind) {
    struct Case {
        const char* name;
        std::vector<Part> parts;
    };
    const std::vector<Case> cases = {
        {"poker_view", ViewParts()},
        {"texas_head", HeadParts()},
        {"texas_card", {{"Card", Kind::Image}, {"highLight", Kind::Image}, {"highLight", Kind::Shrunk},
                        {"back", Kind::Image}}},
    };
    for (const Case& c : cases) test::ExpectParts(mTemplates, c.name, c.parts);
}

// What the code relies on beyond the paths: children by position, the
// parts it copies, what it plays and what it sizes.
TEST_F(TexasContentTest, TheCodeFindsByPositionCopiesAndPlaysWhatItExpects) {
    engine::GameObject* view = Build("poker_view");
    ASSERT_NE(view, nullptr);
    auto child = [&](const std::string& path, size_t i) -> engine::GameObject* {
        engine::GameObject* n = view->Find(path);
        return n && n->childCount() > i ? n->GetChild(i) : nullptr;
    };
    // The action bar and the pre-selections take their clicks on their first
    // child; so does the raise panel's confirm.
    for (const char* b : {"fold_tr", "check_tr", "call_tr", "allIn_tr", "add_tr", "predicFold_tr", "predicCheck_tr",
                          "predicCall_tr", "predicAnyCall_tr", "commonBtns_tr/addCoinRoot_tr/confire_tr",
                          "commonBtns_tr/ratioShowBtn_tr"}) {
        engine::GameObject* first = child(b, 0);
        ASSERT_NE(first, nullptr) << b;
        auto* image = first->GetComponent<engine::Image>();
        EXPECT_TRUE(image && image->raycastTarget) << b << "'s first child catches no touch";
    }
    // The presets are dimmed through their alpha group.
    for (const char* p : {"halfPoolBtn_tr", "AllPoolBtn_tr", "AllInBtn_tr"})
        EXPECT_NE(view->Find(std::string("commonBtns_tr/addCoinRoot_tr/") + p)->GetComponent<engine::CanvasGroup>(), nullptr)
            << p;
    // The slider moves a knob along a fill.
    auto* slider = view->Find("commonBtns_tr/addCoinRoot_tr/addPro_tr")->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_NE(slider->fillRect, nullptr);
    EXPECT_NE(slider->handleRect, nullptr);
    // The switch button's label is its first child's text.
    engine::GameObject* switchLabel = child("commonBtns_tr/Down_tr/BtnSwitchTable_tr", 0);
    ASSERT_NE(switchLabel, nullptr);
    EXPECT_NE(switchLabel->GetComponent<engine::Text>(), nullptr);
    // The auto buy-in's check mark is the second child of its toggle.
    engine::GameObject* tick = child("commonBtns_tr/AutoBuy_tr/AutoBuyIn_tr", 1);
    ASSERT_NE(tick, nullptr);
    EXPECT_NE(tick->GetComponent<engine::Image>(), nullptr);
    // The own hand type is the first text under its plate.
    EXPECT_NE(view->Find("RatioTexasTypeShow_tr")->GetComponentInChildren<engine::Text>(true), nullptr);
    // The odds: child 0 is left alone, then at least six rows with the two texts.
    engine::GameObject* odds = view->Find("commonBtns_tr/ratioResultShow_tr");
    ASSERT_GE(odds->childCount(), 7u);
    EXPECT_EQ(odds->GetChild(0)->Find("ItemInfo"), nullptr) << "child 0 is not a row";
    for (size_t i = 1; i < odds->childCount(); ++i) {
        engine::GameObject* row = odds->GetChild(i);
        EXPECT_FALSE(row->activeSelf()) << "row " << i << " is shown before the odds are known";
        for (const char* t : {"ItemInfo", "ItemRatio"})
            EXPECT_TRUE(row->Find(t) && row->Find(t)->GetComponent<engine::Text>()) << "row " << i << " " << t;
    }
    // The bet labels are copied and faded back through their alpha group.
    for (int s = 0; s < 5; ++s)
        EXPECT_NE(view->Find("turnNumber/turnNumber" + std::to_string(s) + "_tr")->GetComponent<engine::CanvasGroup>(),
                  nullptr)
            << "seat " << s;
    // The flame shows one frame at a time by scale: several, all hidden.
    engine::GameObject* flame = view->Find("headAniInfo_tr/flame_tr");
    ASSERT_GE(flame->childCount(), 2u);
    for (size_t i = 0; i < flame->childCount(); ++i) {
        EXPECT_NE(flame->GetChild(i)->GetComponent<engine::Image>(), nullptr) << "frame " << i;
        EXPECT_EQ(engine::RectTransform::Of(flame->GetChild(i))->localScale.x, 0.f) << "frame " << i << " shown";
    }
    // The pot plays one of three animations of drawn frames, found below the pot.
    auto* pot = view->Find("turnNumber/betTotal1_tr")->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_NE(pot, nullptr);
    for (const char* name : {"Animation1", "Animation2", "Animation3"}) {
        auto it = pot->animations.find(name);
        ASSERT_NE(it, pot->animations.end()) << name;
        EXPECT_GE(it->second.frames.size(), 2u) << name;
        EXPECT_FALSE(it->second.loop) << name << " is played once";
    }
    // The hand-type band grows from no height to 90 across the screen.
    EXPECT_EQ(engine::RectTransform::Of(view->Find("SettleResult/SettleBack_tr"))->sizeDelta, glm::vec2(1431.f, 0.f));
    // The press catcher lies over the table and lets touches through.
    EXPECT_FALSE(view->Find("commonBtns_tr/TopEv_tr")->GetComponent<engine::Image>()->raycastTarget);
}

// The card: its face and its back are one-sided and back to back, so turned
// past 90 degrees it shows the back; the light is drawn over the face only.
TEST_F(TexasContentTest, TheCardShowsItsBackWhenTurned) {
    engine::GameObject* card = Build("texas_card");
    ASSERT_NE(card, nullptr);
    auto* rect = engine::RectTransform::Of(card);
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.5f));
    EXPECT_EQ(rect->anchorMax, glm::vec2(0.5f));
    engine::GameObject* face = card->Find("Card");
    engine::GameObject* back = card->Find("back");
    engine::GameObject* light = card->Find("highLight");
    ASSERT_TRUE(face && back && light);
    for (engine::GameObject* side : {face, back, light})
        EXPECT_NE(side->GetComponent<engine::SingleSided>(), nullptr) << side->name() << " is seen from both sides";
    const glm::vec3 faceTurn = engine::EulerFromQuat(engine::RectTransform::Of(face)->localRotation);
    const glm::vec3 backTurn = engine::EulerFromQuat(engine::RectTransform::Of(back)->localRotation);
    EXPECT_NEAR(std::abs(std::remainder(backTurn.y - faceTurn.y, 360.f)), 180.f, 0.01f);
    EXPECT_EQ(engine::RectTransform::Of(back)->sizeDelta, engine::RectTransform::Of(face)->sizeDelta);
}

// A rectangle on the reference screen (1280 x 720, origin at its centre).
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};
Box BoxOf(engine::GameObject* node) {
    auto corners = engine::RectTransform::Of(node)->GetWorldCorners();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& c : corners) {
        b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

// On the reference screen and on a wide one, the seats with their heads,
// the board, the pot and the action bar each stand on the screen and clear
// of one another, and so do the seats' bet labels.
TEST_F(TexasContentTest, SeatsBoardPotAndBarStandApartOnTheScreen) {
    engine::GameObject* view = Build("poker_view");
    engine::GameObject* head = Build("texas_head");
    ASSERT_TRUE(view && head);
    const glm::vec2 headSize = engine::RectTransform::Of(head)->sizeDelta;
    auto* screen = engine::RectTransform::Of(view);
    screen->anchorMin = screen->anchorMax = glm::vec2(0.5f);
    for (const glm::vec2 size : {glm::vec2(1280.f, 720.f), glm::vec2(1560.f, 720.f)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + " wide");
        screen->sizeDelta = size;
        const Box onScreen{-size.x / 2.f, -size.y / 2.f, size.x / 2.f, size.y / 2.f};
        struct Named {
            std::string name;
            Box box;
        };
        std::vector<Named> apart;
        for (int s = 0; s < 5; ++s) {
            const Box anchor = BoxOf(view->Find("head" + std::to_string(s) + "_tr"));
            const float cx = (anchor.x0 + anchor.x1) / 2.f, cy = (anchor.y0 + anchor.y1) / 2.f;
            apart.push_back({"seat " + std::to_string(s),
                             {cx - headSize.x / 2.f, cy - headSize.y / 2.f, cx + headSize.x / 2.f, cy + headSize.y / 2.f}});
        }
        Box board = BoxOf(view->Find("cards/DeskCard0_tr"));
        const Box last = BoxOf(view->Find("cards/DeskCard4_tr"));
        board = {board.x0, std::min(board.y0, last.y0), last.x1, std::max(board.y1, last.y1)};
        apart.push_back({"the board", board});
        apart.push_back({"the pot", BoxOf(view->Find("turnNumber/betTotal1_tr/bet"))});
        for (const char* b : {"fold_tr", "call_tr", "add_tr"}) apart.push_back({b, BoxOf(view->Find(b))});
        for (int s = 0; s < 5; ++s)
            apart.push_back({"bet label " + std::to_string(s),
                             BoxOf(view->Find("turnNumber/turnNumber" + std::to_string(s) + "_tr"))});
        for (size_t i = 0; i < apart.size(); ++i) {
            EXPECT_TRUE(apart[i].box.Inside(onScreen)) << apart[i].name << " leaves the screen";
            for (size_t j = i + 1; j < apart.size(); ++j)
                EXPECT_FALSE(apart[i].box.Overlaps(apart[j].box)) << apart[i].name << " covers " << apart[j].name;
        }
    }
}

TEST_F(TexasContentTest, SoundsAndTextsTheTableNamesAreMade) {
    test::UseBuiltinContent();
    LuaLanguageSource::Install();
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    XLuaMgr& lua = XLuaMgr::Instance();
    const fs::path audio = fs::path(BuiltinAssetLoader::DevelopmentRoots().back()) / "client_res" / "audio";
    // The deal and own cards, bets, all in, and the hand types called out.
    std::set<std::string> files;
    for (int id : {41, 55, 56, 214, 215, 220, 221, 222, 223, 224, 225, 226, 233}) {
        const std::string file = lua.sound_effects()->GetStr(id, "sound_name");
        ASSERT_FALSE(file.empty()) << "sound " << id;
        EXPECT_TRUE(fs::is_regular_file(audio / file)) << "sound " << id << ": " << file << " is not made";
        if (id >= 214) files.insert(file);
    }
    EXPECT_EQ(files.size(), 10u) << "two hand types share a call";

    std::vector<std::string> keys = {"TEXAS_SHOW_9", "TEXAS_SHOW_10", "OVERTIME_tips_1", "OVERTIME_tips_2"};
    for (int i = 1; i <= 7; ++i) keys.push_back("TEXAS_SHOW_" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) keys.push_back("TEXAS_CARD_TYPE_" + std::to_string(i));
    for (const std::string& key : keys) {
        const std::string text = Localization::GetStr(key);
        EXPECT_FALSE(text.empty() || text == key) << key << " has no text";
    }
    // The auto buy-in's formats take the two blinds and the amount.
    EXPECT_NE(Localization::GetStr("TEXAS_SHOW_9").find("{1}"), std::string::npos);
    EXPECT_NE(Localization::GetStr("TEXAS_SHOW_10").find("{0}"), std::string::npos);

    // Every label the templates name has its text.
    for (const char* name : {"poker_view", "texas_head"}) {
        engine::GameObject* root = Build(name);
        ASSERT_NE(root, nullptr);
        for (auto* label : root->GetComponentsInChildren<LocalizeText>(true)) {
            const std::string key = label->localKey;
            EXPECT_NE(Localization::GetStr(key), key) << name << ": " << label->gameObject()->Path() << " names " << key;
        }
    }
}

}  // namespace
}  // namespace poke
