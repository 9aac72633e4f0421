/*
 * Builds a Teen Patti table for tests from the prefab files on disk. SetUp points the template
 * loader, the view manager and the sound table at test sources, makes the scene objects the UI
 * needs and then enters the table; TearDown withdraws the sources before the base fixture ends.
 * OpenTableView has to run before MakeHeads, which reads the head slots from the open view. Tests
 * then send messages through Post and move the clock with Run.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/MsgMgr.h"
#include "client/core/lua_table_interface.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/teenPatti_view.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/widgets/LocalizeText.h"
#include "client/ui/UiSound.h"
#include "client/ui/UiViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "tests/table/TableFixture.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke::test {

// Every sound id asked for is written down; no clip is ever found.
class HeardSounds : public lua_table_interface {
public:
    std::vector<int> ids;
    // Claims to know each id, so a caller that asks first still goes on to read the row.
    bool ContainKey_int(int) override { return true; }
    int GetInt(int, const std::string&) override { return 0; }
    std::string GetStr(int key1, const std::string&) override {
        // The string read is the one that is written down. An id read twice is stored twice, and
        // Count gives 2 for it.
        ids.push_back(key1);
        return {};
    }
    float GetFloat(int, const std::string&) override { return 0.f; }
    std::vector<int> GetKeys() override { return {}; }
    int GetLength() override { return 0; }
    int Count(int id) const { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }
};

// One head of the table over a copy of the head template.
struct TemplateHead : ITeenPattiHeadUi {
    int32_t id;
    engine::ObjectRef ob;
    TemplateHead(int32_t i, engine::GameObject* o) : id(i), ob(o) {}
    int32_t UiId() const override { return id; }
    engine::ObjectRef UiOb() const override { return ob; }
};

// A fresh Teen Patti round for "me" and its table view opened from the
// repository's templates (the real card, chip and head too), on the stepped
// clock, with the sound ids it plays written down.
class TeenPattiViewScene : public TableFixture {
protected:
    engine::World& world = engine::World::Instance();
    std::shared_ptr<TeenPattiData> data;
    std::shared_ptr<HeardSounds> heard = std::make_shared<HeardSounds>();
    teenPatti_view* view = nullptr;

    void SetUp() override {
        TableFixture::SetUp();
        // The loader gets its text from ReadContent and its sprites from a function that makes an
        // empty one named after its key, so a template can be built without reading image files.
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        RegisterUiViews();
        LocalizeText::RegisterTemplateType();
        NumberShowAni::RegisterTemplateType();
        EffectsProxies::RegisterTemplateTypes();
        teenPatti_view::Register();
        UIManager::SetTemplateSource([](const std::string& name) -> engine::GameObject* {
            return engine::Template::Instantiate("Assets/client_res/prefab/ui/" + name + ".prefab", nullptr);
        });
        // The source hands out the fixture's own heard object, so a test can read the ids
        // directly. It captures the fixture and must therefore be cleared in TearDown.
        AudioMgr::SetSoundTable([this] { return heard; });
        auto* ugui = world.CreateObject("UGUI");
        world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
        world.CreateObject("UICamera", ugui)->AddComponent<engine::Camera>();
        // The back key's box stands on the scene's UI camera.
        auto* config = world.CreateObject("SceneConfig");
        world.CreateObject("UICamera", world.CreateObject("UGUI", config))->AddComponent<engine::Camera>();
        // Comes last, when the templates, the sound table and the scene objects are in place.
        data = EnterTable(Gem());
    }
    void TearDown() override {
        // The reward check is static. Without this a check set by one test would still be there
        // for the next.
        teenPatti_view::SetRewardCheck(nullptr);
        AudioMgr::SetSoundTable({});
        UIManager::SetTemplateSource(nullptr);
        TableFixture::TearDown();
    }
    // Read during SetUp, after construction is complete, so the override of a derived fixture is
    // the one that counts.
    virtual bool Gem() const { return false; }

    static std::optional<std::string> ReadContent(const std::string& key) {
        const std::string prefix = "Assets/";
        // Only a leading "Assets/" is changed: "Assets/client_res/prefab/ui/card.prefab" becomes
        // "assets/client_res/prefab/ui/card.prefab". The path is relative, so the tests must run
        // from the directory that holds assets.
        const std::string path = key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key;
        std::ifstream in(path);
        // A missing file gives nullopt, which the loader can tell from a file that is there but
        // empty.
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    teenPatti_view* OpenTableView() {
        auto opened = UIManager::Instance().OpenView(teenPatti_view::kViewName);
        // An ASSERT cannot be used in a function that returns a value, so a failed open is
        // recorded and the test goes on. Callers check the returned pointer for null.
        EXPECT_TRUE(opened.ok());
        Frame();
        view = data->mView.Get();
        return view;
    }
    // Seats `ids` at server seats 0.. with "me" first, worked out relative to "me".
    void SeatPlayers(const std::vector<std::string>& ids) {
        std::vector<game::GamePlayer> players;
        // The place in the list is the seat: {"me", "r1"} puts "me" at 0 and "r1" at 1. With "me"
        // at 0 the server seat and the seat on screen are the same, which the map below relies on.
        for (size_t i = 0; i < ids.size(); ++i) players.push_back(Seat(ids[i], static_cast<int32_t>(i)));
        data->mPlayers.RebuildWarpPlayer(players);
        for (size_t i = 0; i < ids.size(); ++i) data->mUiId2HeadId[static_cast<int32_t>(i)] = ids[i];
    }
    // Five heads from the head template under the view's head slots, as the heads system makes them.
    void MakeHeads() {
        // The place in this array becomes the head's UI id, so the order must stay 0 to 4.
        engine::RectTransform* slots[] = {view->head0_tr, view->head1_tr, view->head2_tr, view->head3_tr,
                                          view->head4_tr};
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* ob =
                engine::Template::Instantiate("Assets/client_res/prefab/ui/teenpatti_head.prefab", slots[i]->gameObject());
            // Leaves MakeHeads only, not the calling test, so the heads after a failed one are
            // missing from mHeadUis.
            ASSERT_NE(ob, nullptr);
            engine::RectTransform::Of(ob)->SetLocalPosition(glm::vec3(0.f));
            data->mHeadUis.push_back(std::make_shared<TemplateHead>(i, ob));
        }
    }
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    // Simulated seconds, a frame at a time.
    static void Run(double seconds) { Frame(static_cast<int>(seconds * 30.0 + 0.5)); }
};

}  // namespace poke::test
