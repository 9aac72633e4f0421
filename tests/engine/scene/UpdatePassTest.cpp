#include <functional>
#include <string>
#include <vector>

#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

using test::Journal;
using test::Recorder;
using test::SceneTest;

// A recorder that knows whether it has started, so a walk of the whole tree
// can say what the frame passes owe it.
struct Probe : Recorder {
    using Recorder::Recorder;
    bool started = false;
    void Start() override {
        started = true;
        Recorder::Start();
    }
};

// A widget: keeps every base callback, so the passes drop it once it has
// started and gone through one Update.
struct Widget : Component {};

struct UpdatePassTest : SceneTest {
    // Only the frame callbacks, in the order they ran.
    Journal TakeFrame() {
        Journal frame;
        for (auto& entry : Take())
            if (entry.ends_with(".Start") || entry.ends_with(".Update") || entry.ends_with(".LateUpdate"))
                frame.push_back(entry);
        return frame;
    }

    // What the passes owe this frame, found by walking every active object:
    // Start of the probes not started yet, then Update and LateUpdate of all,
    // each in pre-order and in the order the components were added.
    Journal FullWalk() const {
        std::vector<Probe*> order;
        auto walk = [&order](auto&& self, GameObject* o) -> void {
            if (!o->activeSelf()) return;
            for (Component* c : o->components())
                if (auto* p = dynamic_cast<Probe*>(c); p && p->isActiveAndEnabled()) order.push_back(p);
            for (GameObject* child : o->children()) self(self, child);
        };
        for (GameObject* root : world.roots()) walk(walk, root);
        Journal expected;
        for (Probe* p : order)
            if (!p->started) expected.push_back(p->tag + ".Start");
        for (Probe* p : order) expected.push_back(p->tag + ".Update");
        for (Probe* p : order) expected.push_back(p->tag + ".LateUpdate");
        return expected;
    }

    Probe* AddProbe(GameObject* o, const std::string& tag) { return o->AddComponent<Probe>(&journal, tag); }

    // The table the cases change: a lobby of widgets that never update, a
    // table with probes at several depths (one disabled, one under an
    // inactive seat, widgets beside them) and an inactive root.
    struct Tree {
        GameObject* lobby;
        GameObject* row;  // a deep widget row with no updater below it
        GameObject* table;
        GameObject* seat;  // probes on it and on its hand
        GameObject* hand;
        GameObject* hiddenSeat;
        GameObject* hidden;
        Probe* seatProbe;
        Probe* disabled;
    };
    Tree Build() {
        Tree t{};
        t.lobby = world.CreateObject("Lobby");
        GameObject* list = world.CreateObject("List", t.lobby);
        for (int i = 0; i < 4; ++i) {
            GameObject* row = world.CreateObject("Row" + std::to_string(i), list);
            row->AddComponent<Widget>();
            row->AddComponent<Widget>();
            world.CreateObject("Label", row)->AddComponent<Widget>();
            t.row = row;
        }
        t.table = world.CreateObject("Table");
        t.table->AddComponent<Widget>();
        AddProbe(t.table, "table");
        t.seat = world.CreateObject("Seat", t.table);
        t.seatProbe = AddProbe(t.seat, "seat");
        t.seat->AddComponent<Widget>();
        t.hand = world.CreateObject("Hand", t.seat);
        AddProbe(t.hand, "hand");
        world.CreateObject("Chips", t.table)->AddComponent<Widget>();
        t.hiddenSeat = world.CreateObject("HiddenSeat", t.table);
        AddProbe(t.hiddenSeat, "hiddenSeat");
        t.hiddenSeat->SetActive(false);
        GameObject* idle = world.CreateObject("IdleSeat", t.table);
        t.disabled = AddProbe(idle, "disabled");
        t.disabled->SetEnabled(false);
        AddProbe(world.CreateObject("Last", t.table), "last");
        t.hidden = world.CreateObject("Hidden");
        t.hidden->SetActive(false);
        AddProbe(world.CreateObject("Inside", t.hidden), "inside");
        return t;
    }
};

TEST_F(UpdatePassTest, EveryChangeToTheTreeKeepsTheOrderOfAFullWalk) {
    using Change = std::function<void(UpdatePassTest&, Tree&)>;
    struct Case {
        const char* name;
        std::vector<Change> frames;  // one change before each checked frame
    };
    const Case cases[] = {
        {"updaters moved under widgets that never update, and back",
         {[](auto&, Tree& t) { t.seat->SetParent(t.row); },
          [](auto&, Tree& t) { t.seat->SetParent(t.table); },
          [](auto&, Tree& t) { t.seat->SetSiblingIndex(0); }}},
        {"updaters moved to the root and into an inactive object",
         {[](auto&, Tree& t) { t.hand->SetParent(nullptr); },
          [](auto&, Tree& t) { t.hand->SetParent(t.hidden); },
          [](auto&, Tree& t) { t.hidden->SetActive(true); }}},
        {"a widget row moved under an updater",
         {[](auto&, Tree& t) { t.row->SetParent(t.hand); }}},
        {"a probe added under an inactive parent, then the parent activated",
         {[](auto& f, Tree& t) { f.AddProbe(World::Instance().CreateObject("New", t.hiddenSeat), "new"); },
          [](auto&, Tree& t) { t.hiddenSeat->SetActive(true); }}},
        {"an updater's object destroyed at once",
         {[](auto&, Tree& t) { t.seat->Destroy(); }}},
        {"an updater destroyed at once, its object kept",
         {[](auto&, Tree& t) { World::Instance().Destroy(t.seatProbe); }}},
        {"the disabled probe enabled and the seat switched off",
         {[](auto&, Tree& t) { t.disabled->SetEnabled(true); },
          [](auto&, Tree& t) { t.seat->SetActive(false); },
          [](auto&, Tree& t) { t.seat->SetActive(true); }}},
        {"widgets added to a started tree",
         {[](auto&, Tree& t) {
             t.hand->AddComponent<Widget>();
             World::Instance().CreateObject("More", t.row)->AddComponent<Widget>();
         }}},
        {"a new scene keeps only the persistent table",
         {[](auto& f, Tree& t) {
             World::Instance().DontDestroyOnLoad(t.hand);
             World::Instance().RegisterScene("next", [&f](World& w) {
                 GameObject* board = w.CreateObject("Board");
                 board->AddComponent<Widget>();
                 f.AddProbe(w.CreateObject("Score", board), "score");
             });
             World::Instance().LoadScene("next");
         }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        Tree tree = Build();
        ASSERT_EQ(world.PassCountMismatch(), "");
        Journal expected = FullWalk();
        Step();
        EXPECT_EQ(TakeFrame(), expected) << "the first frame";
        ASSERT_EQ(world.PassCountMismatch(), "") << "after the first frame";
        for (size_t i = 0; i < c.frames.size(); ++i) {
            c.frames[i](*this, tree);
            ASSERT_EQ(world.PassCountMismatch(), "") << "after change " << i;
            expected = FullWalk();
            Take();
            Step();
            EXPECT_EQ(TakeFrame(), expected) << "the frame after change " << i;
            ASSERT_EQ(world.PassCountMismatch(), "") << "after the frame after change " << i;
        }
        expected = FullWalk();
        Step();
        EXPECT_EQ(TakeFrame(), expected) << "a frame with no change";
    }
}

// Adds a probe in its Update, once: to an object already walked, and on a
// new object.
struct Spawner : Probe {
    using Probe::Probe;
    GameObject* target = nullptr;
    void Update() override {
        Recorder::Update();
        if (!target) return;
        target->AddComponent<Probe>(journal, "added");
        World::Instance().CreateObject("Made", target)->AddComponent<Probe>(journal, "made");
        target = nullptr;
    }
};

TEST_F(UpdatePassTest, ComponentsAddedDuringAPassWaitForTheNextFrame) {
    Tree t = Build();
    Step();
    auto* spawner = t.seat->AddComponent<Spawner>(&journal, "spawner");
    spawner->target = t.table;  // walked before the spawner
    Take();
    Step();
    EXPECT_EQ(TakeFrame(), (Journal{"spawner.Start", "table.Update", "seat.Update", "spawner.Update", "hand.Update",
                                    "last.Update", "table.LateUpdate", "seat.LateUpdate", "spawner.LateUpdate",
                                    "hand.LateUpdate", "last.LateUpdate"}));
    EXPECT_EQ(world.PassCountMismatch(), "");
    Step();
    EXPECT_EQ(TakeFrame(), (Journal{"added.Start", "made.Start", "table.Update", "added.Update", "seat.Update",
                                    "spawner.Update", "hand.Update", "last.Update", "made.Update",
                                    "table.LateUpdate", "added.LateUpdate", "seat.LateUpdate", "spawner.LateUpdate",
                                    "hand.LateUpdate", "last.LateUpdate", "made.LateUpdate"}));
    EXPECT_EQ(world.PassCountMismatch(), "");
}

// Destroys `victim` (or its object) from its Update, once.
struct Killer : Probe {
    using Probe::Probe;
    Component* victim = nullptr;
    bool withObject = false;
    void Update() override {
        Recorder::Update();
        if (!victim) return;
        if (withObject)
            victim->gameObject()->Destroy();
        else
            World::Instance().Destroy(victim);
        victim = nullptr;
    }
};

TEST_F(UpdatePassTest, AnUpdaterDestroyedDuringThePassGoesAtTheEndOfTheFrame) {
    struct Case {
        const char* name;
        bool withObject;
        Journal frame;
    };
    const Case cases[] = {
        {"the component destroyed",
         false,
         {"table.Update", "killer.Update", "hand.Update", "last.Update", "table.LateUpdate", "killer.LateUpdate",
          "hand.LateUpdate", "last.LateUpdate", "seat.OnDisable", "seat.OnDestroy"}},
        {"its object destroyed, with the hand below it",
         true,
         {"table.Update", "killer.Update", "last.Update", "table.LateUpdate", "killer.LateUpdate", "last.LateUpdate",
          "seat.OnDisable", "seat.OnDestroy", "hand.OnDisable", "hand.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        Tree t = Build();
        auto* killer = t.table->AddComponent<Killer>(&journal, "killer");
        Step();
        Take();
        killer->victim = t.seatProbe;  // walked after the killer
        killer->withObject = c.withObject;
        Step();
        EXPECT_EQ(Take(), c.frame);
        EXPECT_EQ(world.PassCountMismatch(), "");
        const Journal next = FullWalk();
        Step();
        EXPECT_EQ(TakeFrame(), next);
    }
}

TEST_F(UpdatePassTest, AComponentWithTheBaseUpdateAmongWidgetsStartsOnceAndKeepsItsLateUpdate) {
    // Its own Start and LateUpdate but the base Update: the passes start it,
    // then leave it out of the Update walk and keep it in the LateUpdate one.
    struct StartAndLate : Component {
        int starts = 0, lates = 0;
        void Start() override { ++starts; }
        void LateUpdate() override { ++lates; }
    };
    Tree t = Build();
    auto* c = t.row->AddComponent<StartAndLate>();
    Step();
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(world.PassCountMismatch(), "") << "dropped from the Update counts once it kept the base Update";
    // Switched off for a frame: not started twice, late-updated while on.
    c->SetEnabled(false);
    Step();
    c->SetEnabled(true);
    Step(2);
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(c->lates, 3);
    EXPECT_EQ(world.PassCountMismatch(), "");
    // The base callbacks called from outside the passes keep the counts too.
    auto* fresh = t.row->AddComponent<Widget>();
    fresh->Update();
    fresh->LateUpdate();
    EXPECT_EQ(world.PassCountMismatch(), "");
    Step();
    EXPECT_EQ(world.PassCountMismatch(), "");
}

}  // namespace
}  // namespace engine
