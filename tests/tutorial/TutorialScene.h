/*
 * Lets the tutorial manager walk through step files written by a test, with a recording overlay in
 * place of the real one. A test writes its steps first and then calls Start; the overlay opened
 * for the tutorial announces itself over the message bus and logs what it is asked to show or
 * animate. The manager's hooks and two bus messages fill the fixture's vectors, which the tests
 * compare with the expected order. The overlay log is shared by the whole program, so SetUp
 * empties it before each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/PublishType.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/tutorial/ITutorialOverlay.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "role.pb.h"
#include "tests/ui/UiTestScene.h"

namespace poke::test {

// What the overlay was asked, in order ("show 2" is the tip of the step
// whose content_str is "2"; "click", "pick", "move", "poke", "group N" the
// animations, "-click" and so on their ends).
inline std::vector<std::string>& OverlayCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// The overlay as a pop view of its own: it announces itself when created,
// as the real one does, and has the five always-live buttons.
class FakeOverlay : public UIBase, public ITutorialOverlay {
public:
    // As a pop view the overlay is counted by UIManager's PopViews, which tells a test whether it
    // is still open.
    ViewType GetViewType() override { return ViewType::Pop; }
    void OnCreate() override {
        UIBase::OnCreate();
        // The order of these names fixes the indices used by the getters below: leave is 0, next
        // is 4.
        for (const char* name : {"leave", "tipsSure", "continue", "end", "next"}) {
            auto* ob = engine::World::Instance().CreateObject(name, gameObject());
            ob->AddComponent<engine::RectTransform>();
            ob->AddComponent<EventListener>();
            buttons.push_back(ob);
        }
        // Sent last, so a receiver can ask for the buttons at once. The cast matters because
        // std::any gives a value back only as the exact type it was stored with, here the
        // interface pointer and not FakeOverlay's.
        MsgMgr::Instance().SendMsg(0, eMsg::eGetTutorialViwIns, static_cast<ITutorialOverlay*>(this));
    }
    // Only the tip text is logged, so steps that a test must tell apart need different tips.
    void ShowTips(const GuideLocalData& record, float) override { Note("show " + record.content_str); }
    void HideTips(const GuideLocalData& record, float) override { Note("hide " + record.content_str); }
    engine::GameObject* GetLeaveBtn() override { return buttons.at(0); }
    engine::GameObject* GetTipsSureBtn() override { return buttons.at(1); }
    engine::GameObject* GetLeaveViewContinueBtn() override { return buttons.at(2); }
    engine::GameObject* GetLeaveViewEndBtn() override { return buttons.at(3); }
    engine::GameObject* GetNextStepBtn() override { return buttons.at(4); }
    // A null target is logged in its own words, which shows that the animation was asked for
    // without anything to point at.
    void PickCardAnimationBegin(engine::RectTransform* t) override { Note(t ? "pick" : "pick nothing"); }
    void PickCardAnimationEnd() override { Note("-pick"); }
    void NormalClickAnimationBegin(engine::RectTransform* t, bool, glm::vec2) override {
        Note(t ? "click" : "click nothing");
    }
    void NormalClickAnimationEnd() override { Note("-click"); }
    void PokeCardAnimationBegin(engine::RectTransform*) override { Note("poke"); }
    void PokeCardAnimationEnd() override { Note("-poke"); }
    void MoveCardAnimationBegin(engine::RectTransform*, engine::RectTransform*) override { Note("move"); }
    void MoveCardAnimationEnd() override { Note("-move"); }
    void GroupCardAnimationBegin(const std::vector<engine::RectTransform*>& t) override {
        Note("group " + std::to_string(t.size()));
    }
    void GroupCardAnimationEnd() override { Note("-group"); }

    std::vector<engine::GameObject*> buttons;

private:
    static void Note(std::string s) { OverlayCalls().push_back(std::move(s)); }
};

// One step record as JSON, for step files written by the tests.
struct Step {
    // The defaults let a test name just the fields it cares about, in declaration order as
    // designated initialisers require. For trigger, 0 shows at once, 1 waits for eRefreshTutorial,
    // 2 waits for eTutorialTriggerFromLocal and 3 shows nothing.
    int trigger = 0;
    int kind = 0;
    std::string tip{};
    // JSON text that the record carries inside a string, not as a nested object.
    std::string item = "{}";
    bool sendMsg = false;
    bool mask = false;
    bool cardTargets = false;
    std::vector<std::string> targets{};
    bool throwMsg = false;
    // The name of an eMsg value, such as eUIBacking, posted at the step's end when throwMsg is
    // set.
    std::string msg{};

    // Only the quotes in item are escaped. The tip, the targets and msg are copied as they are, so
    // they must hold no quotes or backslashes.
    std::string Json() const {
        std::string list;
        for (const std::string& t : targets) list += (list.empty() ? "\"" : ",\"") + t + "\"";
        std::string escaped;
        for (char c : item) {
            // For example {"a":1} becomes {\"a\":1}, which keeps it one string value in the
            // record.
            if (c == '"') escaped += '\\';
            escaped += c;
        }
        return "{\"trigger_type\":" + std::to_string(trigger) + ",\"guide_type\":" + std::to_string(kind) +
               ",\"isNeedSendMsg\":" + (sendMsg ? "true" : "false") + ",\"content_str\":\"" + tip +
               "\",\"itemData\":\"" + escaped + "\",\"isNeedMask\":" + (mask ? "true" : "false") +
               ",\"isCardHighLightObj\":" + (cardTargets ? "true" : "false") + ",\"highLightObjList\":[" + list +
               "],\"isNeedThrowMsg\":" + (throwMsg ? "true" : "false") + ",\"localMsgId\":\"" + msg + "\"}";
    }
};

// The walk follows the order of the vector; an empty vector gives a valid file with an empty list.
inline std::string StepFile(const std::vector<Step>& steps) {
    std::string out = "{\"guideLocalDatas\":[";
    for (size_t i = 0; i < steps.size(); ++i) out += (i ? "," : "") + steps[i].Json();
    return out + "]}";
}

// The UI scene with the overlay registered, step files written into a
// built-in folder of the test's own, and what the walk sends and leaves
// recorded through the manager's hooks.
class TutorialScene : public UiScene, public IMsg {
protected:
    struct Sent {
        int32_t type;  // -1: the lobby connection
        eMsgId ms;
        // Kept as serialized bytes, since the hooks see only the base Message; a reader picks the
        // type to parse from ms.
        std::string body;
    };

    void SetUp() override {
        UiScene::SetUp();
        OverlayCalls().clear();
        // Registered under the manager's own view name, so opening the tutorial's overlay creates
        // the fake.
        UIManager::RegisterView<FakeOverlay>(tutorialManager::kOverlayView);
        bareViews.insert(tutorialManager::kOverlayView);
        mRoot = engine::Paths::MakeTempFolder("tutorial-test");
        AssetManager::SetBuiltinRes(engine::BuiltinResources({mRoot}));
        PublishTypeHolder::Set(PublishType::MobileLocal);
        tutorialManager::Hooks hooks;
        hooks.sendLobby = [this](eMsgId ms, const google::protobuf::Message& m) {
            sent.push_back({-1, ms, m.SerializeAsString()});
        };
        hooks.sendGame = [this](int32_t type, eMsgId ms, const google::protobuf::Message& m) {
            sent.push_back({type, ms, m.SerializeAsString()});
        };
        // Leaving is only recorded; no game is touched.
        hooks.leaveGame = [this](int32_t type) { left.push_back(type); };
        tutorialManager::SetHooks(std::move(hooks));
        for (eMsg ms : {eMsg::eUIBacking, eMsg::eTutorialTriggerToLocal})
            MsgMgr::Instance().Regist(ms, this);
    }
    void TearDown() override {
        // The hooks capture this, so they are cleared before the fixture goes away.
        tutorialManager::SetHooks({});
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        PublishTypeHolder::Set(PublishType::MobileAssetBundle);
        UiScene::TearDown();
        std::error_code ec;
        // The error_code overload does not throw, so a folder that cannot be removed does not
        // break the teardown.
        std::filesystem::remove_all(mRoot, ec);
    }

    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        // 1 darkens, 0 undoes it, -1 was posted without a payload.
        if (ms == eMsg::eUIBacking) backing.push_back(extra.has_value() ? std::any_cast<bool>(extra) : -1);
        // any_cast throws on any other payload type, so this message must carry a tutorialItem
        // pointer.
        if (ms == eMsg::eTutorialTriggerToLocal) toLocal.push_back(std::any_cast<tutorialItem*>(extra));
        return false;
    }

    void WriteSteps(int32_t type, const std::vector<Step>& steps) { WriteFile(type, StepFile(steps)); }
    void WriteFile(int32_t type, const std::string& text) {
        const std::string key = tutorialManager::StepFileOf(type);
        // The asset key's leading "Assets/" is replaced by the temporary root: Assets/x/y would
        // land in mRoot/x/y. The key must therefore begin with that prefix.
        const auto file = std::filesystem::path(mRoot) / key.substr(std::string("Assets/").size());
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Start reads it. Writing the same type again replaces its earlier file.
        std::ofstream(file, std::ios::binary) << text;
    }
    // Marks and starts the tutorial of `type`, as the first-game offer does.
    static void Start(int32_t type) {
        tutorialManager& m = tutorialManager::Instance();
        // Set before InitData, which chooses the steps by type; an unknown type such as 7 begins
        // none.
        m.mTutorialType = type;
        m.MarkTutorialBegin();
        m.InitData();
    }
    static tutorialManager& M() { return tutorialManager::Instance(); }
    static void Post(eMsg ms) { MsgMgr::Instance().SendMsg(0, ms); }
    // The lobby reports, as (id, gameType, step or buttonClick).
    std::vector<std::vector<int32_t>> Reports() const {
        // Other messages, such as a step request, are left out, so sent can be longer than this
        // list. The third number depends on the first: {12424, 2, 1} is a report of step 1,
        // {12418, 2, 3} a finished tutorial with buttonClick 3.
        std::vector<std::vector<int32_t>> out;
        for (const Sent& s : sent) {
            if (s.ms == eMsgId::CMD_C2S_ROLE_TUTORIAL_INFO_LOG) {
                role::TutorialLogs m;
                m.ParseFromString(s.body);
                out.push_back({12424, m.gametype(), m.step()});
            } else if (s.ms == eMsgId::CMD_C2S_ROLE_BEGINNER_OVER) {
                role::BeginnerOver m;
                m.ParseFromString(s.body);
                out.push_back({12418, m.gametype(), m.buttonclick()});
            }
        }
        return out;
    }
    // Hands over the log and empties it, so the next call returns only what came after this one.
    static std::vector<std::string> TakeOverlay() { return std::exchange(OverlayCalls(), {}); }

    std::string mRoot;
    std::vector<Sent> sent;
    std::vector<int32_t> left;
    std::vector<int> backing;
    // The pointers as posted, not owned here; they serve to check which step was handed over.
    std::vector<tutorialItem*> toLocal;
};

}  // namespace poke::test
