/*
 * Gives tutorial tests a hand of cards that they can click and drag with injected pointer events.
 * SetUp builds a canvas with the hand and two more objects, installs a card template and the
 * tutorial hooks, and registers a NotingGame that writes down the reorders and discards it is
 * asked for. A test then calls Deal, which fills the game and the fan from one card text, and
 * StartWith, which writes two steps and starts the walk. Card and DropOnFan work on dealt cards,
 * so they need Deal first.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableInterfaces.h"
#include "client/tutorial/TutorialInstall.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Sprite.h"
#include "tests/support/cards/CardText.h"
#include "tests/tutorial/TutorialScene.h"

namespace poke::test {

// The game as the fan sees it: reorders and discards are noted.
struct NotingGame : ICardOperator {
    // Holds the same hand as `cards`, as plain values in the same order; Deal and Pick have to
    // update both.
    std::vector<int32_t> values;
    std::vector<GinPokeData> cards;
    std::vector<std::string> calls;
    bool isCanDiscardCard(int32_t) override { return true; }
    void DiscardCard(int32_t hand) override { calls.push_back("discard " + std::to_string(hand)); }
    // Only notes the request, as "change 0>8" for a move from 0 to 8; `values` and `cards` keep
    // the order they were dealt in.
    void ChangeCard(int32_t from, int32_t to) override {
        calls.push_back("change " + std::to_string(from) + ">" + std::to_string(to));
    }
    void SetCards(const std::vector<GinPokeData>&) override {}
    std::vector<int32_t>& OriCards() override { return values; }
    const std::vector<GinPokeData>& mCards() override { return cards; }
    bool mIsNeedGroup() override { return false; }
    int32_t mCanDiscardCardsNums() override { return 14; }
};

// The tutorial walk over a live hand fan: a dealt hand in the fan far below
// the screen centre, an event system for real drags, the closed pile and a
// button on the table, and the hand's tutorial hooks as the client installs them.
class TutorialHandScene : public TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) -> std::optional<std::string> {
                // Only the card template can be loaded; other keys give "not found".
                if (key.find("card.prefab") == std::string::npos) return std::nullopt;
                return std::string(R"({"name":"card","rect":{"sizeDelta":[113,163]},"children":[
                    {"name":"Card","components":[{"type":"Image"}]},
                    {"name":"joker","components":[{"type":"Image"}]},
                    {"name":"topColor","components":[{"type":"Image"}]},
                    {"name":"circle","components":[{"type":"Image"}]}]})");
            },
            engine::TemplateAssets{[](const std::string& key) {
                                       // Each key gets a new blank sprite that carries the key as
                                       // its name, so no image files are needed.
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvasOb = world.CreateObject("Canvas");
        canvasOb->AddComponent<engine::RectTransform>();
        auto* canvas = canvasOb->AddComponent<engine::Canvas>();
        canvasOb->AddComponent<engine::CanvasScaler>();
        canvasOb->AddComponent<engine::GraphicRaycaster>();
        canvas->UpdateRootTransform();
        hand = world.CreateObject("CardPos_tr", canvasOb)->AddComponent<engine::RectTransform>();
        hand->anchoredPosition = {0.f, -1700.f};
        hand->sizeDelta = {10.f, 10.f};
        // These names are part of the paths that steps give as btnAbsPath, such as
        // "Canvas/sortBtn", so renaming one breaks the steps that point at it.
        for (const char* name : {"pileCard_tr", "sortBtn"}) {
            auto* ob = world.CreateObject(name, canvasOb);
            ob->AddComponent<engine::RectTransform>();
            ob->AddComponent<EventListener>();
        }
        CardOperator::SetHooks({&IsTutorialRunning, [] { tutorialManager::Instance().TriggerTutorial(); }, {}});
        CardOperatorManager::Instance().mOperCenter(&game);
    }
    // The hooks and the loader are set through static calls and would outlast the fixture, so they
    // are cleared before the base scene is taken down.
    void TearDown() override {
        CardOperator::SetHooks({});
        engine::Template::SetLoader(nullptr);
        TutorialScene::TearDown();
    }

    // Meant for one call per test: the game's lists are replaced, while `cards` is appended to.
    // The order of the text becomes the order in `cards` and among the siblings. The closing Run
    // gives the fan time to lay itself out before a test reads positions from it.
    void Deal(std::string_view text) {
        game.cards = test::GinCards(text);
        game.values = test::Cards(text);
        for (const GinPokeData& card : game.cards) cards.push_back(GinPokeMono::GetSingleCard(card, hand));
        for (size_t i = 0; i < cards.size(); ++i) cards[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
        CardOperatorManager::Instance().InitCardsData(cards, nullptr);
        Run(4.0);
    }
    // A picked card joins the fan at its end, as the game adds it.
    GinPokeMono* Pick(std::string_view text) {
        // Takes only the first card of the text, so the text must name at least one.
        const GinPokeData data = test::GinCards(text).front();
        game.cards.push_back(data);
        game.values.push_back(data.mValue);
        GinPokeMono* card = GinPokeMono::GetSingleCard(data, hand);
        cards.push_back(card);
        CardOperatorManager::Instance().AddCard(card);
        Run(1.0);
        return card;
    }
    // Searches the fixture's own list, whose order does not follow drags in the fan. Gives the
    // first card with that value, or null if none was dealt or picked.
    GinPokeMono* Card(std::string_view text) const {
        const int32_t value = test::Card(text);
        for (GinPokeMono* c : cards)
            if (c->mData.mValue == value) return c;
        return nullptr;
    }
    // Takes a point in the hand's space, the space Local answers in because the cards are created
    // under `hand`.
    glm::vec2 Screen(glm::vec2 local) const { return glm::vec2(hand->TransformPoint(glm::vec3(local, 0.f))); }
    static glm::vec2 Local(GinPokeMono* card) { return glm::vec2(card->mRectTranseform()->localPosition()); }
    // Presses a card where no neighbour covers it and drops it on the fan at `at`.
    void DropOnFan(GinPokeMono* card, glm::vec2 at) {
        // The offset is in the card's own space, so the pressed point turns with a tilted card.
        events->InjectPointerDown(glm::vec2(card->mRectTranseform()->TransformPoint({-40.f, 0.f, 0.f})));
        events->InjectPointerMove(Screen(at));
        // A second move, one unit further along, follows the first, and the release repeats its
        // point: a drop at (100, 20) passes (100, 20) and ends at (101, 20).
        events->InjectPointerMove(Screen(at + glm::vec2(1.f, 0.f)));
        events->InjectPointerUp(Screen(at + glm::vec2(1.f, 0.f)));
    }
    // The extra "after" step makes the end of the first one visible: Index goes from 0 to 1 and
    // the overlay shows "after". The steps must be written before Start reads them, under the same
    // number 0.
    void StartWith(Step first) {
        WriteSteps(0, {std::move(first), {.tip = "after"}});
        Start(0);
    }
    static int Index() { return M().mCurTutorialIndex(); }

    // Both pointers are set in SetUp and refer to components of objects made by `world`; the
    // fixture does not own them.
    engine::EventSystem* events = nullptr;
    engine::RectTransform* hand = nullptr;
    NotingGame game;
    std::vector<GinPokeMono*> cards;
};

}  // namespace poke::test
