/*
 * Owns the coroutine frames of started routines and resumes them from two frame hooks, one for
 * ordinary waits and one for end-of-frame waits. Starting a routine adds a record and runs it to
 * its first wait; from then on RunWaits checks its owner, then its wait, and resumes it. Stopping
 * only sets a flag, and Compact destroys the flagged frames when no routine is being resumed.
 */
#include "engine/routine/Routines.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

struct Record {
    RoutineId id;
    Routine::Handle root;
    Handle<Component> component;  // empty when started on an object
    Handle<GameObject> object;
    uint64_t deactivations;
    bool stopped;
};

struct Runner {
    std::vector<Record> records;
    // Starts at 1, as id 0 means a refused start.
    RoutineId nextId = 1;
    // A depth, not a flag: a routine that starts another raises it to 2 during the inner one's
    // first run, and the inner return must not allow freeing yet.
    int resuming = 0;
    bool inEndPass = false;

    Runner() {
        records.reserve(64);
        auto& engine = Engine::Instance();
        engine.AddSystemHook(FramePhase::Routines, [] { Routines::RunPass(); });
        engine.AddSystemHook(FramePhase::EndOfFrame, [] { Routines::RunEndOfFramePass(); });
        engine.AddResetHandler([] { Routines::Clear(); });
    }
};

Runner& TheRunner() {
    static Runner runner;
    return runner;
}

// Whether the routine's owner still lets it live.
bool OwnerAllows(const Record& r) {
    GameObject* object = r.object.Get();
    if (!object || object->IsDestroying() || !object->activeInHierarchy()) return false;
    // Started at count 2 and now at 3, the routine ends even if the object is active again.
    if (object->DeactivationCount() != r.deactivations) return false;
    // A routine started on the object itself has component id 0 and depends on the object alone.
    if (r.component.Id() != 0) {
        Component* c = r.component.Get();
        if (!c || c->IsDestroying()) return false;
    }
    return true;
}

Record* FindRecord(RoutineId id) {
    for (auto& r : TheRunner().records)
        if (r.id == id) return &r;
    return nullptr;
}

// Frees stopped frames, unless some routine is running right now (it might
// be one of them, or own one of them).
void Compact() {
    auto& runner = TheRunner();
    // A routine may stop itself, and destroying a coroutine that is not suspended is undefined
    // behaviour, so its frame waits for a later call at depth zero.
    if (runner.resuming > 0) return;
    auto& records = runner.records;
    for (auto& r : records)
        if (r.stopped && r.root) {
            auto h = std::exchange(r.root, {});
            h.destroy();
        }
    std::erase_if(records, [](const Record& r) { return !r.root; });
}

// Resumes the record at `index` where its innermost routine waits.
void Resume(size_t index) {
    auto& runner = TheRunner();
    Routine::Handle root = runner.records[index].root;
    auto& promise = root.promise();
    // Cleared so that a wait still null after the resume shows the routine suspended on nothing
    // the runner can check; it is then stopped.
    promise.wait = nullptr;
    // The leaf is empty until something has been awaited, so the first run begins at the root.
    Routine::Handle leaf = promise.leaf ? promise.leaf : root;
    {
        World::CallbackScope scope;
        // An exception in the routine's body ends in the promise's unhandled_exception, so the
        // decrement is still reached.
        ++runner.resuming;
        leaf.resume();
        --runner.resuming;
    }
    // The vector may have grown while the routine ran: look the record up again.
    if (root.done() || promise.failed || !promise.wait) runner.records[index].stopped = true;
}

RoutineId StartOn(Handle<Component> component, GameObject& object, Routine routine) {
    auto& runner = TheRunner();
    if (!routine.valid()) return 0;
    // On refusal the parameter still owns the coroutine, so its frame is freed on return.
    if (object.IsDestroying() || !object.activeInHierarchy()) {
        Log::Fail("start a routine on " + object.Path(), "the object is inactive or destroyed");
        return 0;
    }
    const RoutineId id = runner.nextId++;
    runner.records.push_back(
        Record{id, routine.Release(), component, object.handle(), object.DeactivationCount(), false});
    // The routine may already finish here; its id is returned all the same, and IsRunning then
    // answers false.
    Resume(runner.records.size() - 1);
    Compact();
    return id;
}

// A condition that throws ends its routine, not the whole pass.
bool Ready(const RoutineWait& wait, Record& r) {
    try {
        return wait.IsReady();
    } catch (const std::exception& e) {
        Log::Exception(std::string("routine wait failed: ") + e.what());
    } catch (...) {
        Log::Exception("routine wait failed: unknown exception");
    }
    r.stopped = true;
    return false;
}

void RunWaits(bool endOfFrame) {
    auto& runner = TheRunner();
    const size_t count = runner.records.size();  // routines started now wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        Record& r = runner.records[i];
        if (r.stopped) continue;
        // Tested before the wait, so a predicate is not called for a routine whose owner is gone.
        if (!OwnerAllows(r)) {
            r.stopped = true;
            continue;
        }
        RoutineWait* wait = r.root.promise().wait;
        if (!wait || wait->AtEndOfFrame() != endOfFrame || !Ready(*wait, r)) continue;
        Resume(i);
    }
    Compact();
}

}  // namespace

RoutineId Routines::Start(Component& owner, Routine routine) {
    GameObject* object = owner.gameObject();
    if (!object || owner.IsDestroying()) {
        Log::Fail("start a routine", "its component is destroyed");
        return 0;
    }
    // The record gets the component and its object, so StopAll on either one finds it.
    return StartOn(Handle<Component>(&owner), *object, std::move(routine));
}

RoutineId Routines::Start(GameObject& owner, Routine routine) { return StartOn({}, owner, std::move(routine)); }

void Routines::Stop(RoutineId id) {
    // A routine that stops itself still runs on to its next suspension.
    if (auto* r = FindRecord(id)) r->stopped = true;
    Compact();
}

void Routines::StopAll(const Component& owner) {
    for (auto& r : TheRunner().records)
        if (r.component.Id() == owner.InstanceId()) r.stopped = true;
    Compact();
}

void Routines::StopAll(const GameObject& owner) {
    for (auto& r : TheRunner().records)
        if (r.object.Id() == owner.InstanceId()) r.stopped = true;
    Compact();
}

bool Routines::IsRunning(RoutineId id) {
    const Record* r = FindRecord(id);
    // The owner test ends the routine for callers at once, before a pass has flagged its record;
    // WaitRoutine resumes on this answer.
    return r && !r->stopped && OwnerAllows(*r);
}

size_t Routines::Count() {
    size_t n = 0;
    for (auto& r : TheRunner().records)
        if (!r.stopped && OwnerAllows(r)) ++n;
    return n;
}

void Routines::Clear() {
    auto& runner = TheRunner();
    for (auto& r : runner.records) r.stopped = true;
    Compact();  // from inside a routine, the frames go when it has suspended
}

void Routines::RunPass() { RunWaits(false); }

void Routines::RunEndOfFramePass() {
    auto& runner = TheRunner();
    // RoutineWait::Began reads this, so an EndOfFrame awaited during this pass waits for a later
    // frame.
    runner.inEndPass = true;
    RunWaits(true);
    runner.inEndPass = false;
}

bool Routines::InEndOfFramePass() { return TheRunner().inEndPass; }

}  // namespace engine
