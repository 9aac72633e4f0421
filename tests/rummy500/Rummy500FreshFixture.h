/*
 * Lets a test post refresh messages to the real dispatcher and watch what it asks of cards, melds
 * and fan. A test fills the table data and posts a slot; the refresher's calls come back through
 * hooks into flights, released, the fan counters and the noted meld slots. A move handed to
 * flyCard changes nothing until LandFlights applies its target and runs its callback, so a test
 * can check both the start and the arrival. The hooks and the card pool are static, so SetUp
 * installs them for each test and TearDown undoes them.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500UIFreshSystem.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/rummy500/Rummy500ViewScene.h"

namespace poke::test {

// A meld node's slot component that only notes what it was asked.
class NotedMeldSlot : public engine::Component, public IRummy500MeldSlot {
public:
    void InitMetrix() override { ++inits; }
    void FreshGroup(const std::vector<int32_t>* cards, float scale) override {
        // The cards are copied, so later checks do not depend on the caller's vector. A null
        // pointer is kept as nullopt, distinct from an empty list, though both leave the slot
        // empty.
        laid.push_back(cards ? std::optional<std::vector<int32_t>>(*cards) : std::nullopt);
        layScales.push_back(scale);
        empty = cards == nullptr || cards->empty();
    }
    void UpdateRangeScale(float scale) override { rangeScales.push_back(scale); }
    void RstColor() override { ++colorResets; }
    // Blinking does not touch empty: a slot without cards can blink and still reports itself
    // empty, which decides whether it is disposed when the blink stops.
    void StartHighLight(float time) override {
        blinking = true;
        blinkTime = time;
    }
    void StopHighLight() override { blinking = false; }
    // Marks the slot empty but keeps the notes, so a test can still read what was laid before.
    void Dispose() override {
        ++disposes;
        empty = true;
    }
    bool mEmpty() const override { return empty; }

    int inits = 0, colorResets = 0, disposes = 0;
    // laid and layScales grow together, one entry per layout, so the same index in both belongs to
    // the same call.
    std::vector<std::optional<std::vector<int32_t>>> laid;
    std::vector<float> layScales, rangeScales;
    bool blinking = false, empty = true;
    // The time of the latest start; stopping a blink does not reset it.
    float blinkTime = 0.f;
};

// One timed world move asked of a card.
struct Flight {
    engine::ObjectRef card;
    glm::vec3 pos, scale;
    glm::quat rot;
    float duration;
    // The number handed back to done: the card's place among those moved together, or -1 for a
    // card flown alone.
    int32_t index;
    // The refresher's arrival step. Until it is called, changes of parent, releases and the fan
    // layout that depend on the landing have not happened.
    std::function<void(int32_t)> done;
};

// A head of the table: a seat slot and its object.
struct FakeHead : IRY500HeadUi {
    int32_t slot;
    engine::ObjectRef ob;
    FakeHead(int32_t s, engine::GameObject* o) : slot(s), ob(o) {}
    int32_t UiId() const override { return slot; }
    engine::ObjectRef UiOb() const override { return ob; }
};

// The table view from its template with the dispatcher subscribed, meld
// slots and the fan noted, card moves held until the test lands them, and
// card objects from a plain pool.
class Rummy500FreshScene : public Rummy500ViewScene {
protected:
    // Not owned here; it is the view that OpenTableView returned.
    rummy500_view* view = nullptr;
    std::unique_ptr<Rummy500UIFreshSystem> fresh;
    std::vector<Flight> flights;
    int fanRefreshes = 0, fanResets = 0;
    // Card objects handed back to the pool.
    std::vector<engine::ObjectRef> released;

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        GameObjectPool<RummyCardSingleGet>::SetPool(
            [this] {
                auto* card = world.CreateObject("card");
                auto* rt = card->AddComponent<engine::RectTransform>();
                // Deliberately checked against by the pile pick test, which expects 105 by 152
                // after a card joins the hand.
                rt->sizeDelta = {113.f, 163.f};
                // The face is a child named "Card" with its own Image, apart from the root that is
                // moved and scaled.
                auto* face = world.CreateObject("Card", card);
                face->AddComponent<engine::RectTransform>();
                face->AddComponent<engine::Image>();
                return card;
            },
            [this](engine::GameObject* ob) {
                // The object is noted and detached but not destroyed, so tests can compare it with
                // the card they saw before.
                released.emplace_back(ob);
                ob->SetParent(nullptr);
            });
        Rummy500FreshHooks hooks;
        hooks.meldSlot = [](engine::GameObject* node) -> IRummy500MeldSlot* {
            auto* slot = node->GetComponent<NotedMeldSlot>();
            // Reuses the component already on the node, so the notes and counts build up over all
            // layouts instead of starting again.
            return slot ? slot : node->AddComponent<NotedMeldSlot>();
        };
        hooks.refreshCardList = [this] { ++fanRefreshes; };
        hooks.rstFan = [this] { ++fanResets; };
        // A plain row in place of a curved fan: index 3 stands at x 300 whatever the number of
        // cards, which keeps expected targets easy to work out.
        hooks.fanSlot = [](int32_t i, int32_t, glm::vec3& pos, glm::quat& rot) {
            pos = {100.f * static_cast<float>(i), -300.f, 0.f};
            rot = glm::quat(1.f, 0.f, 0.f, 0.f);
        };
        hooks.flyCard = [this](engine::GameObject* card, glm::vec3 pos, glm::vec3 scale, glm::quat rot, float dur,
                               int32_t idx, std::function<void(int32_t)> done) {
            // Nothing is moved here. The callback is stored with the move, so arrival happens when
            // the test chooses.
            flights.push_back({engine::ObjectRef(card), pos, scale, rot, dur, idx, std::move(done)});
        };
        Rummy500FreshHooks::Set(std::move(hooks));
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
        // Created last, with the hooks and the view in place, so the first post already finds
        // both.
        fresh = SystemBase::Create<Rummy500UIFreshSystem>();
    }
    void TearDown() override {
        // The dispatcher goes first, while the hooks, the view and the world it works on still
        // exist. The hooks follow, as their lambdas capture this object, then the card source, the
        // pool and finally the base scene.
        fresh.reset();
        Rummy500FreshHooks::Set({});
        if (TableCardSingleGet::HasInstance()) TableCardSingleGet::StaticRelease();
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        Rummy500ViewScene::TearDown();
    }

    // Without extra the message carries an empty payload, which the tests use for posts that name
    // no slot or record.
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    static void FreshUi(eRummy500UI slot) { Post(eMsg::eFreshUI, slot); }

    engine::GameObject* MeldNode(int32_t slot) const {
        return view->melds_tr->gameObject()->Find("meld" + std::to_string(slot));
    }
    // Null when the node is missing and also when no layout or blink has yet asked for its slot
    // component.
    NotedMeldSlot* Slot(int32_t slot) const {
        engine::GameObject* node = MeldNode(slot);
        return node ? node->GetComponent<NotedMeldSlot>() : nullptr;
    }
    // Repeated calls with one value give the same object, which is why a test may compare the
    // result with a flown or laid card.
    static engine::GameObject* CardOb(int32_t v) { return TableCardSingleGet::Instance().GetSingleCard(v, nullptr); }
    static engine::RectTransform* CardRt(int32_t v) { return engine::RectTransform::Of(CardOb(v)); }

    // "me" in server seat 0 and "rival" in seat 1, the rival with a head object.
    engine::GameObject* SeatRival() {
        for (const auto& p : {Seat(kSelf, 0), Seat("rival", 1)}) {
            // Both players are entered before getPosIndex is asked for the rival's seat, as the
            // head is registered under that seat's index.
            data->mPlayers.AddOrFreshPlayer(p);
            data->mPlayers.FreshPlayerPos(p);
        }
        auto* head = world.CreateObject("rivalHead", view->head1_tr->gameObject());
        auto* rt = head->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = {-400.f, 150.f};
        world.CreateObject("robot", head)->AddComponent<engine::RectTransform>();
        data->mHeadUis.push_back(std::make_shared<FakeHead>(data->getPosIndex("rival"), head));
        return head;
    }
    // Lands every held card move, oldest first, as their movers would.
    void LandFlights() {
        // Taken out before any callback runs: a callback may start new moves, and those go into
        // the emptied list for the next landing instead of disturbing this loop.
        auto held = std::move(flights);
        flights.clear();
        for (auto& f : held) {
            if (auto* rt = engine::RectTransform::Of(f.card.Get())) {
                // The card is put on its target before its callback, so the callback finds it as a
                // finished move would leave it.
                rt->SetPosition(f.pos);
                rt->SetRotation(f.rot);
                rt->localScale = f.scale;
            }
            if (f.done) f.done(f.index);
        }
    }
};

// Close enough for positions worked out through the view's transforms.
inline void ExpectNear(glm::vec3 a, glm::vec3 b, const std::string& what = {}) {
    // The tolerance is absolute, 0.01 units per axis, and covers the rounding of nested
    // transforms.
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    EXPECT_NEAR(a.z, b.z, 0.01f) << what;
}

}  // namespace poke::test
