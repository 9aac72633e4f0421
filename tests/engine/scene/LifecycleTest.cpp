/*
 * Pins down the order and conditions in which the scene calls component callbacks, and when
 * destroyed objects really go. Tests attach recording components that write to a shared journal,
 * step the engine, and read the journal with Take, which also empties it, so a check sees only
 * what happened since the last one. Destroying outside a frame or callback acts at once; inside
 * one it is put off, and handles then tell whether the target still exists. Later tests count
 * calls per callback and follow component lookup as components come and go.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

using test::Journal;
using test::Recorder;
using test::SceneTest;

TEST_F(SceneTest, CallbacksRunInTheFrameOrder) {
    auto* o = world.CreateObject("A");
    AddRecorder(o, "a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // Step.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate"}));
    o->SetActive(false);
    Step();
    o->SetActive(true);
    // The Step taken while the object was off left no entry: neither Update nor LateUpdate reaches
    // an inactive object.
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable"}));
    world.Destroy(o);
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnDestroy"})) << "outside a frame destroy is at once";
}

TEST_F(SceneTest, AllStartsOfAFrameComeBeforeItsUpdates) {
    auto* a = world.CreateObject("A");
    auto* b = world.CreateObject("B");
    AddRecorder(a, "a");
    AddRecorder(b, "b");
    Take();
    Step();
    // A frame goes through the components once per callback kind. "b" has had its Start before "a"
    // gets its first Update, so an Update may rely on what other components set up in Start.
    EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneTest, ComponentOnAnInactiveObjectWakesOnlyWhenActivated) {
    auto* parent = world.CreateObject("P");
    auto* child = world.CreateObject("C", parent);
    // Switched off before the component is added, so even Awake is held back. The child's own flag
    // stays true; only its state in the hierarchy is false.
    parent->SetActive(false);
    auto* r = AddRecorder(child, "c");
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(r->isActiveAndEnabled());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"c.Awake", "c.OnEnable"}));

    // Never woken: destroyed without OnDestroy.
    auto* hidden = world.CreateObject("H");
    hidden->SetActive(false);
    AddRecorder(hidden, "h");
    world.Destroy(hidden);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SceneTest, DisabledComponentIsAwakeButNotUpdated) {
    auto* o = world.CreateObject("A");
    auto* r = AddRecorder(o, "a");
    // Awake has already run by now, but Start has not. It stays due and comes in the first frame
    // after the component is enabled again.
    r->SetEnabled(false);
    Take();
    Step();
    EXPECT_TRUE(Take().empty());
    o->EnableAllComponents();
    EXPECT_EQ(Take(), (Journal{"a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
}

// Destroys its own object from Update and then goes on using its members, which works only because
// the freeing is put off.
struct SelfDestroyer : Recorder {
    using Recorder::Recorder;
    void Update() override {
        Recorder::Update();
        engine::World::Instance().Destroy(gameObject());
        Note("after-destroy");  // still safe to touch itself
    }
};

TEST_F(SceneTest, DestroyDuringUpdateEndsTheObjectAtTheEndOfTheFrame) {
    auto* doomed = world.CreateObject("Doomed");
    doomed->AddComponent<SelfDestroyer>(&journal, "d");
    auto* other = world.CreateObject("Other");
    AddRecorder(other, "o");
    engine::Handle<engine::GameObject> handle = doomed;
    engine::Handle<SelfDestroyer> component = doomed->GetComponent<SelfDestroyer>();
    Take();

    journal.clear();
    // Looks at the handle after the updates but within the same frame. Being marked for
    // destruction does not yet make a handle read as empty.
    engine::Engine::Instance().AddHook(engine::FramePhase::Views, [&] {
        journal.push_back(handle ? "alive-in-frame" : "gone-in-frame");
    });
    Step();
    // The doomed component gets no LateUpdate any more, though its object still exists. OnDisable
    // and OnDestroy follow at the very end of the frame, after the Views hook.
    EXPECT_EQ(Take(), (Journal{"d.Start", "o.Start", "d.Update", "d.after-destroy", "o.Update", "o.LateUpdate",
                               "alive-in-frame", "d.OnDisable", "d.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_EQ(world.FindObject("Doomed"), nullptr);
}

// Awake runs inside AddComponent, so this asks for the destruction while that call is still
// working with the component.
struct DestroyInAwake : engine::Component {
    void Awake() override { engine::World::Instance().Destroy(gameObject()); }
};

TEST_F(SceneTest, DestroyFromACallbackOutsideAFrameWaitsForTheCallbackToEnd) {
    auto* o = world.CreateObject("A");
    engine::Handle<engine::GameObject> h = o;
    auto* c = o->AddComponent<DestroyInAwake>();  // would free `c` under AddComponent if not deferred
    (void)c;
    // By the time AddComponent has returned, the object is freed. The pointer it gave back dangles
    // and must not be used.
    EXPECT_FALSE(h);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyingAComponentKeepsItsObject) {
    auto* o = world.CreateObject("A");
    auto* r = AddRecorder(o, "a");
    AddRecorder(o, "b");
    engine::Handle<Recorder> h = r;
    Take();
    world.Destroy(r);
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_EQ(o->components().size(), 1u);
    Step();
    EXPECT_EQ(Take(), (Journal{"b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(SceneTest, HandlesOfASubtreeAllReadAbsentAfterItsRootIsDestroyed) {
    auto* root = world.CreateObject("Root");
    auto* mid = world.CreateObject("Mid", root);
    auto* leaf = world.CreateObject("Leaf", mid);
    engine::Handle<engine::GameObject> hMid = mid, hLeaf = leaf;
    engine::Handle<Recorder> hComp = AddRecorder(leaf, "l");
    // A handle to a derived class converts to one of its base, and both go empty together.
    engine::Handle<engine::Component> hBase = hComp;
    EXPECT_TRUE(hLeaf && hComp && hBase);
    world.Destroy(root);
    EXPECT_FALSE(hMid);
    EXPECT_FALSE(hLeaf);
    EXPECT_FALSE(hComp);
    EXPECT_FALSE(hBase);
    EXPECT_EQ(hComp.Get(), nullptr);
    // A new object never takes a dead handle's place.
    auto* fresh = world.CreateObject("Leaf");
    // The id can still be read from a dead handle. Were ids given out again, `hLeaf` would come
    // back to life pointing at the new object, which even has the same name.
    EXPECT_NE(fresh->InstanceId(), hLeaf.Id());
    EXPECT_FALSE(hLeaf);
    EXPECT_FALSE(engine::Handle<engine::GameObject>());
}

TEST_F(SceneTest, ResetLeavesNoObjectBehind) {
    // Compared with a starting value rather than with 0, as other engine objects may be alive
    // already.
    const size_t before = engine::Object::LiveCount();
    auto* o = world.CreateObject("A");
    world.CreateObject("B", o);
    AddRecorder(o, "a");
    // Being kept across scene loads does not exempt an object from the reset, and its component
    // still gets OnDisable and OnDestroy.
    world.DontDestroyOnLoad(o);
    engine::Engine::ResetForTests();
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(engine::Object::LiveCount(), before);
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, ReparentingMovesActivityWithIt) {
    auto* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    auto* item = world.CreateObject("Item");
    AddRecorder(item, "i");
    Take();
    // The item's own flag is untouched. It goes inactive because its new parent is, and moving it
    // back to the root enables it again without a second Awake.
    EXPECT_TRUE(item->SetParent(hidden));
    EXPECT_EQ(Take(), (Journal{"i.OnDisable"}));
    EXPECT_EQ(item->Path(), "Hidden/Item");
    EXPECT_TRUE(item->SetParent(nullptr));
    EXPECT_EQ(Take(), (Journal{"i.OnEnable"}));
    auto* child = world.CreateObject("Child", item);
    // Either move would close a loop in the tree. SetParent answers false and leaves the parent as
    // it was.
    EXPECT_FALSE(item->SetParent(child)) << "an object cannot go under its own child";
    EXPECT_FALSE(item->SetParent(item));
    EXPECT_EQ(item->parent(), nullptr);
}

TEST_F(SceneTest, SiblingIndexReorders) {
    auto* p = world.CreateObject("P");
    auto* a = world.CreateObject("a", p);
    auto* b = world.CreateObject("b", p);
    auto* c = world.CreateObject("c", p);
    // From {a, b, c}, index 0 gives {c, a, b}. Index 99 is past the end and counts as the last
    // place, which gives {a, b, c} again.
    c->SetSiblingIndex(0);
    EXPECT_EQ(p->children(), (std::vector<engine::GameObject*>{c, a, b}));
    c->SetSiblingIndex(99);
    EXPECT_EQ(p->children(), (std::vector<engine::GameObject*>{a, b, c}));
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

struct Thrower : engine::Component {
    void Update() override { throw std::runtime_error("bad row"); }
};

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    std::vector<engine::LogEntry> logged;
    engine::Log::SetEcho(false);
    engine::Log::AddCapture([&](const engine::LogEntry& e) { logged.push_back(e); });
    // Created before "Good", so its Update throws first and the other component's Update has to
    // come after a failure in the same pass.
    world.CreateObject("Bad")->AddComponent<Thrower>();
    AddRecorder(world.CreateObject("Good"), "g");
    Take();
    Step();
    engine::Log::SetEcho(true);
    EXPECT_EQ(Take(), (Journal{"g.Start", "g.Update", "g.LateUpdate"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, engine::LogType::Exception);
    // The entry names the callback, the object and the exception's text, enough to find the source
    // from the log alone.
    EXPECT_NE(logged[0].message.find("Update of Bad failed: bad row"), std::string::npos);
}

TEST_F(SceneTest, PauseAndQuitReachAwakeComponentsOfActiveObjects) {
    AddRecorder(world.CreateObject("On"), "on");
    auto* off = world.CreateObject("Off");
    AddRecorder(off, "off");
    // The component was awake before this, so it is the inactive object alone that keeps Pause,
    // Resume and Quit from it.
    off->SetActive(false);
    Take();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(Take(), (Journal{"on.Pause", "on.Resume"}));
    engine::Engine::Instance().RequestQuit();
    EXPECT_TRUE(Take().empty()) << "quit is delivered at the end of the frame";
    Step();
    Journal j = Take();
    ASSERT_FALSE(j.empty());
    // Only the last entry is checked because the same frame also brings the first Start, Update
    // and LateUpdate.
    EXPECT_EQ(j.back(), "on.Quit");
    Step();
    // Take has emptied the journal, so this counts the second frame's entries only.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "on.Quit"), 0) << "once only";
}

TEST_F(SceneTest, TheEndOfTheApplicationDestroysPersistentObjectsToo) {
    auto* watch = world.CreateObject("ThreadMgr");
    world.DontDestroyOnLoad(watch);
    AddRecorder(watch, "watch");
    // Run keeps stepping until a quit is asked for, so this hook is what lets it return. Asked for
    // during frame 2, the quit still lets that frame finish: its Update and LateUpdate are
    // recorded before Quit.
    engine::Engine::Instance().AddHook(engine::FramePhase::Update, [] {
        if (engine::Time::frameCount() == 2) engine::Application::Quit();
    });
    Take();
    engine::Engine::Instance().Run();
    EXPECT_EQ(Take(), (Journal{"watch.Start", "watch.Update", "watch.LateUpdate", "watch.Update", "watch.LateUpdate",
                               "watch.Quit", "watch.OnDisable", "watch.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

struct NamedService : engine::Component {};

TEST_F(SceneTest, ComponentsByFullClassName) {
    // Ties the string to the class; AddComponent and GetComponent by name depend on this having
    // been done. An unregistered name gives null and leaves the component list unchanged.
    engine::ComponentRegistry::Register<NamedService>("poke.NamedService");
    auto* o = world.CreateObject("poke.NamedService");
    engine::Component* c = o->AddComponent("poke.NamedService");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<NamedService*>(c), nullptr);
    EXPECT_EQ(o->GetComponent("poke.NamedService"), c);
    EXPECT_EQ(o->GetComponent<NamedService>(), c);
    engine::Log::SetEcho(false);
    EXPECT_EQ(o->AddComponent("poke.Missing"), nullptr);
    engine::Log::SetEcho(true);
    EXPECT_EQ(o->GetComponent("poke.Missing"), nullptr);
    EXPECT_EQ(o->components().size(), 1u);
}

// The frame passes leave out what a class keeps of the base callbacks; each
// class below overrides one of them, or inherits an override.
struct FrameCounts {
    int start = 0, update = 0, late = 0;
    // Compares the three counters together, so a call that lands in the wrong callback fails the
    // check as well as a missing one.
    bool operator==(const FrameCounts&) const = default;
};
struct Plain : engine::Component {};
struct StartsOnly : engine::Component {
    FrameCounts* n = nullptr;
    void Start() override { ++n->start; }
};
struct UpdatesOnly : engine::Component {
    FrameCounts* n = nullptr;
    void Update() override { ++n->update; }
};
struct LateOnly : engine::Component {
    FrameCounts* n = nullptr;
    void LateUpdate() override { ++n->late; }
};
// Has no Update of its own. Whoever decides which callbacks a class overrides must also find one
// inherited from a class in between.
struct InheritsUpdate : UpdatesOnly {};

TEST_F(SceneTest, FramePassesCallEveryOverriddenCallbackAndOnlyThose) {
    auto* o = world.CreateObject("Mixed");
    auto* child = world.CreateObject("Child", o);
    FrameCounts starts, updates, lates, inherited, late;
    o->AddComponent<Plain>();
    // `n` is set only after AddComponent returns. That is early enough because Start, Update and
    // LateUpdate, which use it unchecked, first run in a later Step.
    o->AddComponent<StartsOnly>()->n = &starts;
    o->AddComponent<Plain>();
    o->AddComponent<UpdatesOnly>()->n = &updates;
    child->AddComponent<LateOnly>()->n = &lates;
    child->AddComponent<InheritsUpdate>()->n = &inherited;
    Step(3);
    // Switched off and on again: the passes take it up again.
    auto* off = child->GetComponent<LateOnly>();
    off->SetEnabled(false);
    Step();
    off->SetEnabled(true);
    Step(2);
    EXPECT_EQ(starts, (FrameCounts{1, 0, 0}));
    // Six frames in all: 3, then 1 with the LateOnly component off, then 2. Updates therefore
    // count 6, late updates 3 + 2 = 5, and Start stays at 1.
    EXPECT_EQ(updates, (FrameCounts{0, 6, 0}));
    EXPECT_EQ(lates, (FrameCounts{0, 0, 5}));
    EXPECT_EQ(inherited, (FrameCounts{0, 6, 0}));

    // A component added once the others are skipped is still called.
    o->AddComponent<LateOnly>()->n = &late;
    Step();
    EXPECT_EQ(late, (FrameCounts{0, 0, 1}));
}

struct Shape : engine::Component {};
struct Round : Shape {};

TEST_F(SceneTest, GetComponentGivesTheFirstOfTheClassOrDerivedFromIt) {
    auto* a = world.CreateObject("RoundFirst");
    Round* round = a->AddComponent<Round>();
    Shape* shape = a->AddComponent<Shape>();
    // The order of adding decides, not how closely the class matches: a Round is a Shape and was
    // there first.
    EXPECT_EQ(a->GetComponent<Shape>(), round) << "the earlier derived one, not the later exact one";
    EXPECT_EQ(a->GetComponent<Round>(), round);
    auto* b = world.CreateObject("ShapeFirst");
    Shape* first = b->AddComponent<Shape>();
    Round* second = b->AddComponent<Round>();
    EXPECT_EQ(b->GetComponent<Shape>(), first);
    EXPECT_EQ(b->GetComponent<Round>(), second);
    EXPECT_EQ(b->GetComponent<Plain>(), nullptr);
    EXPECT_NE(shape, nullptr);
}

// Answers follow the components as they come and go, asked again and again
// for one class as for several in turn.
TEST_F(SceneTest, GetComponentFollowsComponentsThatComeAndGo) {
    auto* o = world.CreateObject("Changing");
    // Asked while there is none, so a lookup that remembers its answers must not go on saying null
    // once a Shape is added.
    EXPECT_EQ(o->GetComponent<Shape>(), nullptr);
    Shape* shape = o->AddComponent<Shape>();
    EXPECT_EQ(o->GetComponent<Shape>(), shape);
    EXPECT_EQ(o->GetComponent<Round>(), nullptr);
    Round* round = o->AddComponent<Round>();
    EXPECT_EQ(o->GetComponent<Round>(), round);
    EXPECT_EQ(o->GetComponent<Shape>(), shape);
    // Takes away the component that the last lookup returned. A remembered answer would now be a
    // dangling pointer; the search has to move on to the Round.
    engine::World::Instance().Destroy(shape);
    Step();
    EXPECT_EQ(o->GetComponent<Shape>(), round) << "the derived one is what is left";
    engine::World::Instance().Destroy(round);
    Step();
    EXPECT_EQ(o->GetComponent<Round>(), nullptr);
    EXPECT_EQ(o->GetComponent<Shape>(), nullptr);
}

// A component freed before others on its object finds them from its
// destructor, the list already without it (it was freed while the list was
// being closed up, and met an empty place there).
struct AsksOnTheWayOut : engine::Component {
    // Both point at locals of the test, since the component's own members are gone when the
    // results are read. The destructor writes through them unchecked, so they must be set before
    // the component is destroyed.
    Round** found = nullptr;
    size_t* left = nullptr;
    ~AsksOnTheWayOut() override {
        *found = gameObject()->GetComponent<Round>();
        *left = gameObject()->components().size();
    }
};

TEST_F(SceneTest, AFreedComponentsDestructorSeesTheOthers) {
    auto* o = world.CreateObject("Leaving");
    Round* found = nullptr;
    size_t left = 0;
    auto* asker = o->AddComponent<AsksOnTheWayOut>();
    asker->found = &found;
    asker->left = &left;
    o->AddComponent<Shape>();
    Round* round = o->AddComponent<Round>();
    engine::World::Instance().Destroy(asker);
    Step();
    EXPECT_EQ(found, round);
    // Three components were added; the list the destructor sees holds the Shape and the Round but
    // no longer the asker itself.
    EXPECT_EQ(left, 2u);
}

}  // namespace
}  // namespace engine
