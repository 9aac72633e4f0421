/*
 * Gives the table tests a complete offline scene: content read from the repository, sprites that
 * carry just their key, a repeatable shuffle and a saved deal the test can replace. SetUp loads
 * the scene but starts no game; a test sets the deal if it wants another, calls BeginToOwnTurn,
 * then acts through Tap and reads the entities through the accessors. Loaders, the text reader,
 * card objects and the registry are global, so TearDown clears them again.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/core/GameCenter.h"
#include "client/core/MsgMgr.h"
#include "client/prototype/CardMono.h"
#include "client/prototype/GenUI.h"
#include "client/prototype/PrototypeGame.h"
#include "client/prototype/Seats.h"
#include "client/prototype/ServerSimu.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace poke::test {

// The repository's content by asset key ("Assets/x" is "assets/x").
inline std::optional<std::string> ReadContent(const std::string& key) {
    // "Assets/client_res/x" is opened as "assets/client_res/x", relative to the working directory;
    // a key without the prefix is used as the path itself. A file that cannot be opened gives
    // nullopt, an empty one an empty string.
    const std::string prefix = "Assets/";
    std::ifstream in(key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The offline table's scene from the repository's content on a 1280x720
// screen with an event system, a seeded shuffle, and the saved deal as the
// test sets it (the repository's file until then).
class PrototypeScene : public engine::test::UiTest {
protected:
    // A fixed seed gives the same shuffle in each run.
    static constexpr uint64_t kSeed = 20261227;
    // Read through the text reader when a game asks for it, so a change made before Begin takes
    // effect even after SetUp. Setting nullopt stands for a missing file.
    std::optional<std::string> deal = ReadContent(ServerSimu::kDealFile);
    engine::Canvas* canvas = nullptr;

    // Clears leftovers of earlier tests first, then installs the loaders and the seed, and loads
    // the scene last because it needs them.
    void SetUp() override {
        ResetCoreForTests();
        engine::test::UiTest::SetUp();
        EventListener::SetRespondEvent(std::nullopt, std::nullopt, guideEventType::none);
        CardMono::ClearForTests();
        // Sprites get no picture, just the asset key as their name; tests compare that name to
        // tell which face a card shows.
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) {
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        // The lambda holds this fixture and is therefore removed in TearDown. Any key other than
        // the deal file reads as missing.
        ServerSimu::SetTextReader([this](const std::string& key) {
            return key == ServerSimu::kDealFile ? deal : std::nullopt;
        });
        engine::Random::InitState(kSeed);
        canvas = MakeCanvas("Canvas");
        ASSERT_NE(PrototypeGame::LoadScene(canvas->gameObject()), nullptr);
    }
    // Entities are released first, while the scene and card objects they refer to still exist; the
    // loaders and the UI world follow.
    void TearDown() override {
        GameCenter::Release();
        ServerSimu::SetTextReader(nullptr);
        engine::Template::SetLoader(nullptr);
        CardMono::ClearForTests();
        engine::test::UiTest::TearDown();
        engine::UIScreen::Reset();
        ResetCoreForTests();
    }

    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
    // Adding 0.5 rounds to the nearest frame, so a product such as 8.9999 still steps 9 frames
    // instead of 8.
    static void Seconds(double s) { Frame(static_cast<int>(s * 30.0 + 0.5)); }

    // Begins a game and steps through the deal to the own seat's first turn.
    void BeginToOwnTurn() {
        PrototypeGame::Begin();
        Seconds(0.5);
    }

    // These accessors go through Instance(), so calling one after a release creates a new, empty
    // registry and returns null.
    static std::shared_ptr<ServerSimu> server() { return GameCenter::Instance().GetEntity<ServerSimu>(GameEntity::SERVER); }
    static std::shared_ptr<Player> own() { return GameCenter::Instance().GetEntity<Player>(GameEntity::SELFPLAYER); }
    static std::shared_ptr<OtherPlayerL> rival() {
        return GameCenter::Instance().GetEntity<OtherPlayerL>(GameEntity::OTHERPLAYER);
    }
    static std::shared_ptr<Table> pile() { return GameCenter::Instance().GetEntity<Table>(GameEntity::TABLE); }
    static std::shared_ptr<GenUI> controls() { return GameCenter::Instance().GetEntity<GenUI>(GameEntity::UI); }

    // The cards in display order, which sorting and moving change; mPlayerNoSortPoke keeps the
    // order in which they were received.
    static std::vector<int32_t> OwnHand() { return ValuesOf(own()->mPlayerHandSortPoke); }
    // The last card of the pile, or -1 with no table, an empty pile or a top card whose object is
    // gone.
    static int32_t PileTop() {
        auto t = pile();
        if (!t || t->mCards.empty()) return -1;
        CardMono* top = t->mCards.back().Get();
        return top ? top->mCard : -1;
    }

    // A tap at the object's centre on the screen, as a person's finger.
    void Tap(engine::GameObject* ob) {
        ASSERT_NE(ob, nullptr);
        ASSERT_TRUE(ob->activeInHierarchy()) << ob->Path() << " is hidden";
        // Brings the canvas transform up to date first, since the tap point is computed from it.
        canvas->UpdateRootTransform();
        auto* rt = engine::RectTransform::Of(ob);
        const engine::Rect r = rt->rect();
        // The rect is relative to the pivot, so its middle is x + width / 2, y + height / 2: a
        // rect at (-50, -25) sized 100x50 gives (0, 0). TransformPoint turns that into the point
        // to click.
        const glm::vec3 centre = rt->TransformPoint({r.x + r.width / 2.f, r.y + r.height / 2.f, 0.f});
        events->InjectClick(glm::vec2(centre));
    }
    void Tap(const char* path) { Tap(ProtoFind(path)); }
    // The one object that shows this card value, or null if there is none.
    static engine::GameObject* CardObject(int32_t value) {
        CardMono* card = CardMono::GetSingleCard(value);
        return card ? card->gameObject() : nullptr;
    }
};

}  // namespace poke::test
