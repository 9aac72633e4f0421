/*
 * Stands up a Malay table scene for tests that play rounds through messages, together with a
 * recorder that keeps chosen posts and their payloads. Setup points process-wide services (card
 * pool, role tables, tutorial, picture and sound hooks) at objects of the fixture, opens the view,
 * gives the hand manager its row and creates the refresh dispatcher last. A test then posts
 * refresh keys, steps the engine clock and reads back cards, sounds or pictures. Teardown stops
 * the round first, then closes the views, returns the cards and clears the hooks that point into
 * the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRySettleViews.h"
#include "client/malay/MalayRyUIFreshSystem.h"
#include "client/table/SystemBase.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/role/FakeTables.h"
#include "tests/malay/MalayViewFixture.h"

namespace poke::test {

// Every post of the listed ids with its payload.
struct MalayRoundPosts : IMsg {
    std::vector<std::pair<eMsg, std::any>> posts;
    std::vector<eMsg> ids;
    // The message manager is handed the raw `this`, so the recorder has to stay at one address
    // until its destructor unregisters it. The loop reads the member because `listen` has already
    // been moved from.
    explicit MalayRoundPosts(std::vector<eMsg> listen) : ids(std::move(listen)) {
        for (eMsg ms : ids) MsgMgr::Instance().Regist(ms, this);
    }
    ~MalayRoundPosts() override {
        if (!MsgMgr::HasInstance()) return;
        for (eMsg ms : ids) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        posts.emplace_back(ms, extra);
        return false;
    }
    int Count(eMsg ms) const {
        int n = 0;
        for (const auto& p : posts) n += p.first == ms;
        return n;
    }
    // The int payloads of `ms`, in order.
    std::vector<int> Ints(eMsg ms) const {
        // The pointer form of any_cast gives null instead of throwing when the payload is not
        // exactly an int. Such posts are left out, so the result can be shorter than Count(ms).
        std::vector<int> out;
        for (const auto& p : posts)
            if (const int* v = p.first == ms ? std::any_cast<int>(&p.second) : nullptr) out.push_back(*v);
        return out;
    }
};

// The table view from its template with the round's refresh dispatch, the
// Malay card pool making objects from the shipped card template, the hand
// laid in the view's hand row, the settlement views registered, the Lua
// countdown value and the head-picture and tutorial hooks recorded.
class MalayCardsScene : public MalayViewScene {
protected:
    struct Picture {
        engine::Image* image;
        int32_t icon;
        std::string avatar;
    };

    malayRy_view* view = nullptr;
    // Tests that end the round themselves reset this early, so teardown has to accept null.
    std::unique_ptr<MalayRyUIFreshSystem> fresh;
    std::shared_ptr<FakeRoleSource> tables = std::make_shared<FakeRoleSource>();
    std::vector<Picture> pictures;
    // The tutorial hook reads this on each call, so a test can flip it after setup.
    bool tutorial = false;

    void SetUp() override {
        MalayViewScene::SetUp();
        LocalizeText::RegisterTemplateType();
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        GameObjectPool<MalayRyCardSingleGet>::SetPool(
            [] {
                // Content that can't be read or parsed makes the pool's maker return null.
                auto text = ReadContent(MalayRyCardSingleGet::kTemplate);
                auto json = text ? engine::Template::Parse(*text) : std::nullopt;
                return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            },
            [](engine::GameObject* ob) {
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
        tables->single = std::make_shared<FakeSingleValue>();
        tables->single->values["RUMMY_500_JIESUAN_TIME"] = 10;
        RoleInfo::Instance().SetSource(tables);
        // The singleton and the role source share one value object, so a test that changes a value
        // changes it for both.
        singleValue::Instance().mLua_ = tables->single;
        MalayRyHandCardsManager::SetTutorialHooks({[this] { return tutorial; }, nullptr});
        MalayRySettleViews::Register();
        MalayRySettleViews::SetPictureHook([this](engine::Image* image, int32_t icon, const std::string& avatar) {
            pictures.push_back({image, icon, avatar});
        });
        ButtonWarp::SetSoundPlayer([this](int id) { sounds.push_back(id); });
        view = OpenTableView();
        // A failed assertion leaves setup here with `fresh` still null.
        ASSERT_NE(view, nullptr);
        MalayRyHandCardsManager::Instance().SetHandCardsArea(view->handCardsArea_tr);
        fresh = SystemBase::Create<MalayRyUIFreshSystem>();
    }
    void TearDown() override {
        // Game over goes out while the dispatcher is still subscribed, which stops a running deal
        // before its owner is destroyed.
        if (fresh) MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        fresh.reset();
        UIManager::Instance().CloseAll();
        Frame();
        // Cards go back while the pool still has its return function; the pool itself is reset
        // further down.
        MalayRyTableCardSingleGet::Instance().ReleaseAllCard();
        MalayRyHandCardsManager::Instance().SetHandCardsArea(nullptr);
        MalayRyHandCardsManager::SetTutorialHooks({});
        MalayRySettleViews::SetPictureHook(nullptr);
        ButtonWarp::SetSoundPlayer(nullptr);
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        MalayViewScene::TearDown();
    }

    static void Fresh(eMalayRyUI key) { MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, key); }
    static void Force(eMalayRyUI key) { MsgMgr::Instance().SendMsg(0, eMsg::eForceFreshUI, key); }
    // Simulated seconds in small steps, for edges a frame apart.
    static void RunFine(double seconds, double dt = 0.005) {
        // The small margin keeps rounding in the summed `t` from adding a step: 0.02 s at 0.005 s
        // gives exactly four steps.
        for (double t = 0; t < seconds - 1e-9; t += dt) engine::Engine::Instance().Step(dt);
    }
    // A rival seated at `pos` with a name and picture.
    void SeatPlayer(const std::string& id, int32_t pos, const std::string& name = "", int32_t icon = 0) {
        game::GamePlayer p = Seat(id, pos);
        p.mutable_info()->mutable_headinfo()->set_name(name.empty() ? id : name);
        p.mutable_info()->mutable_headinfo()->set_icon(icon);
        p.mutable_info()->mutable_headinfo()->set_avator("http://heads/" + id);
        // The player goes into both lookups, since one known only by id has no seat to be found
        // at.
        data->mPlayer.AddPlayer2IDDic(p);
        data->mPlayer.AddPlayer2PosDic(p);
    }
    static bool Active(engine::GameObject* ob) { return ob && ob->activeInHierarchy(); }
    static bool Active(engine::Component* c) { return c && Active(c->gameObject()); }
    int SoundCount(int id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }
};

}  // namespace poke::test
