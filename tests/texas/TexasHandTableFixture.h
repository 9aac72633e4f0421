#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/core/SingleActionCalls.h"
#include "client/texas/TexasHandTable.h"
#include "client/ui/widgets/WarpTransePress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke::test {

// A hold'em table as the odds and own-type displays see it: its two action
// tables, the desk and own cards, the own state and turn, and the nodes of
// the table view they use, on the stepped clock. Table events run as the
// table data runs them: the name's one-shot entries (then dropped), then its
// standing ones.
class TexasHandTableFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30.0;
    static constexpr int32_t kGameOver = 1;
    static constexpr int32_t kBigTurnEnd = 4;
    static constexpr int32_t kGameSettle = 7;
    static constexpr int32_t kServerTurnBetDown = 8;
    static constexpr int32_t kGameBegin = 10;

    SingleActionCalls single;
    SingleActionCalls statics;
    std::vector<int32_t> desk;
    std::vector<int32_t> hole;
    int32_t state = TexasHandTable::kPlay;
    bool ownTurn = false;
    float delay = 0.5f;
    engine::GameObject* root = nullptr;
    WarpTransePress* catcher = nullptr;
    // Each call of the highlight hook: the cards lit, or none for "off".
    std::vector<std::vector<int32_t>> lights;

    void SetUp() override {
        root = engine::World::Instance().CreateObject("poker_view");
        root->AddComponent<engine::RectTransform>();
        engine::GameObject* press = Node("commonBtns_tr/TopEv_tr");
        catcher = press->AddComponent<WarpTransePress>();
        TexasHandTable table;
        table.singleActions = [this] { return &single; };
        table.staticActions = [this] { return &statics; };
        table.deskCards = [this] { return desk; };
        table.selfCards = [this] { return hole; };
        table.selfState = [this] { return state; };
        table.selfTurn = [this] { return ownTurn; };
        table.viewRoot = [this] { return root; };
        table.pressCatcher = [this] { return catcher; };
        table.lightCards = [this](const std::unordered_map<int32_t, int32_t>* cards) {
            std::vector<int32_t> lit;
            if (cards) {
                for (const auto& [v, on] : *cards) {
                    if (on == 1) lit.push_back(v);
                }
                std::sort(lit.begin(), lit.end());
            }
            lights.push_back(lit);
        };
        table.effectFloat = [this](const std::string&) { return delay; };
        TexasHandTable::Install(std::move(table));
    }
    void TearDown() override { TexasHandTable::Install({}); }

    void Event(int32_t name) {
        single.DoAllActionWithClear(name);
        statics.DoAllAction(name);
    }
    static void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(kFrame);
    }

    // The node at `path` under the view, made (with a transform) when missing.
    engine::GameObject* Node(const std::string& path) {
        engine::GameObject* at = root;
        std::size_t start = 0;
        while (true) {
            const std::size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            engine::GameObject* child = at->Find(part);
            if (!child) {
                child = engine::World::Instance().CreateObject(part, at);
                child->AddComponent<engine::RectTransform>();
            }
            at = child;
            if (slash == std::string::npos) return at;
            start = slash + 1;
        }
    }
    engine::Text* AddText(const std::string& path) { return Node(path)->AddComponent<engine::Text>(); }
    float Scale(const std::string& path) {
        engine::GameObject* ob = root->Find(path);
        auto* rt = ob ? ob->GetComponent<engine::RectTransform>() : nullptr;
        return rt ? rt->localScale.x : -1.0f;
    }
};

}  // namespace poke::test
