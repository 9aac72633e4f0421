// The refreshers and heads over the repository's own templates: every node
// they reach by path is there, and a deal, the hand states and a head
// refresh work on them.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "client/teenpatti/TeenPattiHeadFresh.h"
#include "client/teenpatti/TeenPattiHeadUi.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Sprite.h"
#include "tests/teenpatti/TeenPattiFreshFixture.h"

namespace poke {
namespace {

using test::Player;

// Turns an asset key into a file path by lowering the leading folder: "Assets/client_res/x" is
// read from "assets/client_res/x", and a key without that prefix is used as it is. The path is
// relative, so the tests must run from the directory that holds assets/. A file that cannot be
// opened gives nullopt, while an empty one gives an empty string.
std::optional<std::string> ReadContent(const std::string& key) {
    const std::string prefix = "Assets/";
    const std::string path = key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key;
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the base scene's setup first for its hooks, data and router, then replaces the hand-built
// view with the one instantiated from the template. The base helpers keep working because they
// look nodes up through root.
class TeenPattiFreshTemplateTest : public test::TeenPattiFreshScene {
protected:
    void SetUp() override {
        TeenPattiFreshScene::SetUp();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        // Both the loader and this component type are registered before the template is
        // instantiated below, as the instantiation depends on them.
        LocalizeText::RegisterTemplateType();
        auto text = ReadContent("Assets/client_res/prefab/ui/teenPatti_view.prefab");
        ASSERT_TRUE(text) << "no view template";
        auto json = engine::Template::Parse(*text);
        ASSERT_TRUE(json);
        // The hand-built view has to go, or a path could still be answered by its nodes and a gap
        // in the template would stay hidden.
        world.Destroy(root.Get());
        root = engine::ObjectRef(engine::Template::Instantiate(*json, nullptr));
        ASSERT_TRUE(root.IsAlive());
        engine::ObjectRef view = root;
        // The finder set by the base class still refers to the view just destroyed, so it is
        // replaced by one that holds the new root.
        TeenPattiViewNodes::SetRootFinder([view] { return view.Get(); });
    }
    void TearDown() override {
        engine::Template::SetLoader(nullptr);
        TeenPattiFreshScene::TearDown();
    }
};

TEST_F(TeenPattiFreshTemplateTest, EveryNodeTheRefreshersReachIsInTheViewTemplate) {
    using N = TeenPattiViewNodes;
    // Eleven shared nodes, then nine paths for each seat: eight inside its card group and one head
    // slot. The checks do not stop at the first miss, so one run names each missing path.
    std::vector<std::string> paths = {N::kCardsGroupParent, N::kChipsNodeParent, N::kDeskChips, N::kDeskNode,
                                      N::kTotalChips,       N::kDealCardRoot,    N::kForceTop,  N::kForceDown,
                                      N::kForceText,        N::kTrusteeship,     std::string(N::kDeskNode) + "/glodsEffect"};
    for (int seat = 0; seat < kTeenPattiSeats; ++seat) {
        for (const char* child : {"parent", "btnSee", "btnSee/state", "stateLabel", "stateLabel/stateLabel",
                                  "ThanCardBtn", "resultTypeNode", "resultTypeNode/result"})
            paths.push_back(N::SeatGroup(seat, child));
        paths.push_back("headParent_tr/head" + std::to_string(seat) + "_tr");
    }
    for (const std::string& path : paths) EXPECT_NE(N::Find(path), nullptr) << path;
    // A node alone is not enough for these three: the refreshers also need the text or image
    // component on it.
    EXPECT_NE(N::Find(N::kTotalChips)->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(N::Find(N::kForceTop)->GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(N::Find(N::kForceText)->GetComponent<engine::Text>(), nullptr);
}

TEST_F(TeenPattiFreshTemplateTest, HeadsAreMadeFromTheirTemplateWithEveryPart) {
    data->mHeadUis = TeenPattiHeadUi::CreateAll();
    ASSERT_EQ(data->mHeadUis.size(), 5u);
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat) {
        SCOPED_TRACE(seat);
        TeenPattiHeadUi& head = Head(seat);
        // Each head must hang under the slot with its own index; a head in the wrong slot would
        // show a player at another seat.
        EXPECT_EQ(head.UiOb()->parent(), View("headParent_tr/head" + std::to_string(seat) + "_tr"));
        EXPECT_TRUE(head.mHeadImg && head.mTimeImg && head.mBarImg && head.mCoinNum && head.mWatcher &&
                    head.mWin && head.mDark && head.mCoinRoot);
        // These parts are looked up by path on the head object itself, whereas the ones above are
        // checked through the widget's own members.
        for (const char* mark : {"TeenPatti_defeat", "robot", "thanCardState/thanCardYes/icon",
                                 "thanCardState/thanCardNo/icon", "thanCardState/think/think_text", "coinRoot/coin"})
            EXPECT_NE(head.UiOb()->Find(mark), nullptr) << mark;
    }
    // Only positions 0 and 2 are taken. After the refresh, head 2 shows its coins and head 1, with
    // nobody behind it, hides them.
    SeatAll({Player(test::kSelf, 0, 900), Player("a", 2, 400)});
    TeenPattiHeadFresh fresh;
    for (const auto& head : data->mHeadUis) fresh.fresh(head.get());
    EXPECT_TRUE(HeadShown(2, "coinRoot"));
    EXPECT_FALSE(HeadShown(1, "coinRoot"));
}

TEST_F(TeenPattiFreshTemplateTest, ADealAndItsHandStatesLandOnTheTemplatesSeats) {
    TeenPattiFreshHooks hooks = TeenPattiFreshHooks::Get();
    // Only the deal hook is removed; the other recorders stay. The cards are expected on their
    // seats right after the post, with no frame stepped, and a held deal would keep waiting for
    // Finish().
    hooks.dealCards = nullptr;
    TeenPattiFreshHooks::Set(hooks);
    // Two players with three cards each take six views.
    FillCache(6);
    SeatAll({Player(test::kSelf, 0), Player("a", 4)});
    data->mUiData.AddHandCardsStateData(std::make_shared<HandCardsStateData>(test::kSelf, nullptr));
    data->mUiData.AddHandCardsStateData(std::make_shared<HandCardsStateData>("a", nullptr));
    Post(eTeenPattiUI::eDealingCards);
    EXPECT_EQ(View(TeenPattiViewNodes::SeatGroup(0, "parent"))->childCount(), 3u);
    EXPECT_EQ(View(TeenPattiViewNodes::SeatGroup(4, "parent"))->childCount(), 3u);
    EXPECT_TRUE(Shown(TeenPattiViewNodes::SeatGroup(0, "btnSee")));
    // Texts read as their keys in this scene, so the label is compared with a key and not with a
    // translation. Only the own seat gets the button; the rival's stays hidden although both
    // players have hand data.
    EXPECT_EQ(TextAt(TeenPattiViewNodes::SeatGroup(0, "btnSee/state")), "GV_27");
    EXPECT_FALSE(Shown(TeenPattiViewNodes::SeatGroup(4, "btnSee")));
}

}  // namespace
}  // namespace poke
