/*
 * Puts a poker table under test with the real stage system drawing into nodes built from the
 * shipped view template. Setup installs the system maker, the root source, the effect timings and
 * the card pool before a test enters a table, since entering is what puts them to use. A test then
 * seats players, pushes server messages and advances the clock, and reads the outcome back from
 * nodes, texts and cards. Two free builders make the scores and settlement entries that such
 * messages carry.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/NewTexasStageSystem.h"
#include "client/texas/TexasHandTable.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/scene/Euler.h"
#include "engine/template/Template.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {

// The table view's nodes as the real "poker_view" template lays them out, each head a small "head" object with
// "headImg" (an image, so darkening shows) and its dealer mark "bar".
class TexasTemplateView : public ITexasTableView {
public:
    // Keeps a plain pointer to the root, so the node tree has to outlive this view's use.
    explicit TexasTemplateView(engine::GameObject* root) : mRoot(root) {}
    engine::GameObject* GetTurnState(int32_t s) override {
        return Find("turnNumber/turnNumber" + std::to_string(s) + "_tr");
    }
    engine::GameObject* GetHeadBar(int32_t s) override { return Find("head" + std::to_string(s) + "_tr/head/bar"); }
    // Ten cards, two to a seat: card 7 lies under deal3_tr, because 7 / 2 is 3. Any other index
    // gives null.
    engine::GameObject* GetDealCard(int32_t i) override {
        if (i < 0 || i > 9) return nullptr;
        const std::string n = std::to_string(i);
        return Find("deal" + std::to_string(i / 2) + "_tr/dealCard" + n + "/card" + n + "_tr");
    }
    engine::GameObject* GetPotNode() override { return Find("turnNumber/betTotal1_tr"); }
    engine::GameObject* Find(const std::string& path) const { return mRoot->Find(path); }

private:
    engine::GameObject* mRoot;
};

// The table entered through the lobby with the real stage system, its view from the template, the
// view_effect timings fixed below and a card pool of small card objects.
struct TexasStageTable : TexasTable {
    engine::GameObject* root = nullptr;
    std::unique_ptr<TexasTemplateView> tview;
    // Fixed values let tests work out when a step is due. They are read through a lambda at each
    // request, so a test may change one after setup; a key not in the map gives 0.
    std::map<std::string, float> effects = {
        {"texasShowDeskCardDelayTime", 0.1f},      {"texasShowDeskCardScaleTime", 0.2f},
        {"texasShowDeskCardRotateTime", 0.3f},     {"texasSettleDelayTime", 0.5f},
        {"texasOneSettleShowTime", 1.f},           {"texasSettleCardShowTime", 0.6f},
        {"texasShowOneSettleTypeDelayTime", 0.3f}, {"texasOneSettleTypeScaleTime", 0.2f},
        {"texasOneSettleVictorAudioPlayDelayTime", 0.4f},
    };

    // The base goes first because it prepares the world and the lobby; the steps after it replace
    // single parts of that setup.
    void SetUp() override {
        TexasTable::SetUp();
        TexasSystemMakers makers;
        makers.stages = [] { return SystemBase::Create<NewTexasStageSystem>(); };
        TexasSystemMakers::Set(std::move(makers));
        root = BuildView();
        ASSERT_NE(root, nullptr);
        NewTexasStageSystem::SetRootSource([this] { return root; });
        TexasHandTable table;
        table.effectFloat = [this](const std::string& key) { return effects.count(key) ? effects.at(key) : 0.f; };
        TexasHandTable::Install(std::move(table));
        // The first function makes a new card, the second puts one out of use by deactivating it.
        // The child names matter, because Light looks up highLight by name.
        GameObjectPool<TexasCardSingleGet>::SetPool(
            [this] {
                auto* card = world.CreateObject("texas_card");
                card->AddComponent<engine::RectTransform>();
                auto* face = world.CreateObject("Card", card);
                face->AddComponent<engine::RectTransform>();
                face->AddComponent<engine::Image>();
                // Starts at scale 0, so a card counts as unlit until something raises it.
                world.CreateObject("highLight", card)->AddComponent<engine::RectTransform>()->localScale =
                    glm::vec3(0.f);
                return card;
            },
            [](engine::GameObject* ob) { ob->SetActive(false); });
    }
    void TearDown() override {
        // The root source and the table functions capture this fixture, so both are replaced by
        // empty ones before it goes away.
        NewTexasStageSystem::SetRootSource({});
        TexasHandTable::Install({});
        // The view outlives the last frames, which may still run the hand's timelines.
        TexasTable::TearDown();
        tview.reset();
    }

    // Returns null when the template can't be parsed or instantiated, which the assertion in SetUp
    // turns into a failed test. The path is relative, so the working directory decides whether the
    // file is found.
    engine::GameObject* BuildView() {
        std::ifstream in("assets/client_res/prefab/ui/poker_view.prefab");
        EXPECT_TRUE(in) << "run from the source folder";
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto json = engine::Template::Parse(text, "poker_view");
        if (!json) return nullptr;
        // The asset lookup answers null for each name, so the layout is built without loading any
        // pictures.
        engine::GameObject* view = engine::Template::Instantiate(
            *json, nullptr, engine::TemplateAssets{[](const std::string&) { return nullptr; }, {}});
        if (!view) return nullptr;
        // Each of the five seats gets a small stand-alone head under its anchor, with the dealer
        // mark at scale 0 so that no seat begins as dealer.
        for (int s = 0; s < 5; ++s) {
            engine::GameObject* anchor = view->Find("head" + std::to_string(s) + "_tr");
            auto* head = world.CreateObject("head", anchor);
            head->AddComponent<engine::RectTransform>();
            auto* img = world.CreateObject("headImg", head);
            img->AddComponent<engine::RectTransform>();
            img->AddComponent<engine::Image>();
            world.CreateObject("bar", head)->AddComponent<engine::RectTransform>()->localScale = glm::vec3(0.f);
        }
        return view;
    }

    // Entered and seated, the view the template's.
    void SeatedOnTemplate(const std::vector<game::GamePlayer>& players) {
        Enter();
        tview = std::make_unique<TexasTemplateView>(root);
        Data()->SetView(tview.get(), root);
        game::EnterGameRsp reply;
        for (const auto& p : players) *reply.add_players() = p;
        Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    }

    // Steps the clock in hundredths.
    void Advance(double seconds) {
        // The small margin absorbs rounding: ten additions of 0.01 can end a hair below 0.1 and
        // would otherwise cause an eleventh frame. A part of a hundredth still costs a full step.
        for (double t = 0; t + 1e-9 < seconds; t += 0.01) Frame(0.01);
    }

    engine::GameObject* Node(const std::string& path) const { return root->Find(path); }
    engine::RectTransform* RtOf(const std::string& path) const { return engine::RectTransform::Of(Node(path)); }
    // The marker keeps a missing node or text component apart from a text that is empty.
    std::string TextOf(const std::string& path) const {
        auto* t = Node(path) ? Node(path)->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static engine::GameObject* Card(int32_t v) { return TexasCardSingleGet::Instance().GetSingleCard(v, nullptr); }
    // Tests one flag bit of the first image found, so other effects on the same material don't
    // matter. A missing object or image also reads as not dark, so check that the node exists when
    // expecting false.
    static bool Dark(engine::GameObject* ob) {
        auto* image = ob ? ob->GetComponentInChildren<engine::Image>(true) : nullptr;
        return image && (UIRenderUtil::GetCurrentInfo(image->material().get()) & UIRenderUtil::eMulColor) != 0;
    }
    static float Light(int32_t v) { return engine::RectTransform::Of(Card(v)->Find("highLight"))->localScale.x; }
    // Face up: no rotation left.
    static bool FaceUp(engine::GameObject* ob) {
        const glm::quat q = engine::RectTransform::Of(ob)->localRotation;
        // w and -w stand for the same rotation, hence the inner absolute value. w is the cosine of
        // half the angle, so the tolerance accepts about 5 degrees, while a card turned half round
        // has w = 0 and fails.
        return std::abs(std::abs(q.w) - 1.f) < 1e-3f;
    }
    // Counts entries whose seat and mask both match exactly; a wider mask that merely contains
    // these bits is not counted.
    int Fresh(int32_t seat, int32_t mask) const {
        return static_cast<int>(std::count(freshes.begin(), freshes.end(), std::make_pair(seat, mask)));
    }
};

// A server hand score: the type, then the five rank bytes from the most significant (ace 14).
inline uint64_t Score(int32_t type, std::array<int32_t, 5> ranks) {
    uint64_t v = static_cast<uint64_t>(type) << 56;
    // The first rank is shifted by 48 and the last by 16, leaving the low two bytes zero: type 2
    // with 14, 14, 13, 10, 5 gives 0x020E0E0D0A050000. Each rank must fit in one byte, or it
    // spills into its neighbour.
    for (int i = 0; i < 5; ++i) v |= static_cast<uint64_t>(ranks[static_cast<size_t>(i)]) << (16 + 8 * (4 - i));
    return v;
}

inline game::PlayerSettle Settle(const std::string& id, int32_t gold, int32_t winState, uint64_t score = 0,
                                 std::vector<int32_t> hole = {}, std::vector<int32_t> best = {}) {
    game::PlayerSettle s;
    s.set_id(id);
    s.set_gold(gold);
    s.set_winstate(winState);
    s.set_texasscore(score);
    // Both groups are added even when empty, so the hole cards are always group 0 and the best
    // hand group 1.
    auto* g0 = s.add_groups();
    for (int32_t c : hole) g0->add_cards(c);
    auto* g1 = s.add_groups();
    for (int32_t c : best) g1->add_cards(c);
    return s;
}

}  // namespace poke::test
