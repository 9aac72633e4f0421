/*
 * Gives scene tests a clean engine and a way to check callback order. Recorders added through the
 * fixture append to its one journal, which Take hands over and empties, so each check sees only
 * the entries since the last Take. The engine is reset before and after each test, and TearDown
 * runs while the journal still exists, so recorders can write to it until then.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace engine::test {

// Writes "<tag>.<callback>" into a shared journal.
struct Recorder : engine::Component {
    Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
    std::vector<std::string>* journal;
    std::string tag;
    void Note(const char* what) {
        if (journal) journal->push_back(tag + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

struct SceneTest : ::testing::Test {
    std::vector<std::string> journal;
    // Bound before SetUp resets the engine, so it relies on the reset keeping the same World
    // object.
    engine::World& world = engine::World::Instance();
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }
    void Step(int frames = 1) {
        // Each step is a fixed 1/30 s, independent of the real clock.
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
    Recorder* AddRecorder(engine::GameObject* o, const std::string& tag) {
        return o->AddComponent<Recorder>(&journal, tag);
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

}  // namespace engine::test
