#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/rummy500/Rummy500BtnListenerSystem.h"
#include "client/rummy500/Rummy500EmojiSystem.h"
#include "client/rummy500/Rummy500ExtensionSystem.h"
#include "client/rummy500/Rummy500PopShowSystem.h"
#include "client/rummy500/Rummy500StageMgrSystem.h"
#include "client/rummy500/Rummy500TrunSystem.h"
#include "client/table/SystemBase.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/core/role/FakeTables.h"
#include "tests/rummy500/Rummy500ViewScene.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke::test {

inline const bool kResetRummy500Systems = AlsoResetBetweenTests([] {
    Rummy500StageHooks::Set({});
    Rummy500BtnListenerSystem::SetHooks({});
    Rummy500ExtensionSystem::SetHooks({});
});

// Every text is its key followed by its one value, so a shown text names
// both what it says and the amount it was given.
class KeyThenValue : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override { return key + " {0}"; }
};
class KeyThenValueSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<KeyThenValue>();
    }
};

// Every view the table opens by name, with its arguments.
struct OpenedByName {
    std::string name;
    ViewArgs args;
};
inline std::vector<OpenedByName>& Opens() {
    static std::vector<OpenedByName> views;
    return views;
}
class NamedView : public UIBase {
public:
    ViewType GetViewType() override { return ViewType::Pop; }
    void OnShow(const ViewArgs& objs) override {
        Opens().push_back({ViewName(), objs});
        UIBase::OnShow(objs);
    }
};

// What the game connection does with the leave, as the table's net system
// does it: while it is subscribed, eQuitGame sends Quit; eGameOver ends it.
class QuitWire : public SystemBase {
    friend class SystemBase;

public:
    ~QuitWire() override {
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eQuitGame, this);
    }
    void RegistMsg() override {
        SystemBase::RegistMsg();
        MsgMgr::Instance().Regist(eMsg::eQuitGame, this);
    }
    void UnRegistMsg() override {
        SystemBase::UnRegistMsg();
        MsgMgr::Instance().UnRegist(eMsg::eQuitGame, this);
    }
    bool HandleMsgSub(int32_t, eMsg ms, const std::any&) override {
        if (ms == eMsg::eQuitGame) ++quits;
        return false;
    }
    int quits = 0;

protected:
    QuitWire() = default;
};

// A head widget of the player system: its slot and its object.
class HeadStandIn : public IRY500HeadUi {
public:
    HeadStandIn(int32_t id, engine::GameObject* ob) : mId(id), mOb(ob) {}
    int32_t UiId() const override { return mId; }
    engine::ObjectRef UiOb() const override { return mOb; }

private:
    int32_t mId;
    engine::ObjectRef mOb;
};

// A table's data and its view from the template, with the systems of this
// test built in the entry's order around a connection that records the
// leave. Views the table opens by name are recorded; the stage hooks record
// what they are asked; texts are their keys with their value.
class Rummy500StageFixture : public Rummy500ViewScene {
protected:
    static constexpr double kDealSeconds = 3.0;
    std::shared_ptr<FakeRoleSource> tables = std::make_shared<FakeRoleSource>();
    std::unique_ptr<Rummy500ExtensionSystem> extension;
    std::unique_ptr<Rummy500BtnListenerSystem> buttons;
    std::unique_ptr<QuitWire> net;
    std::unique_ptr<Rummy500PopShowSystem> pops;
    std::unique_ptr<Rummy500EmojiSystem> emoji;
    std::unique_ptr<Rummy500StageMgrSystem> stages;
    std::unique_ptr<Rummy500TrunSystem> turns;
    int dealsStarted = 0, dealsEnded = 0, fanInits = 0, fanDisposals = 0, settleCloses = 0, tutorialStarts = 0;
    std::optional<int32_t> tutorial;

    static inline const std::vector<std::string> kRecorded = {
        "lobby_view_v2",  "ry500jiesuan_view", "comPopWindow_view", "roleinfo_view_v2", "rummy500Detail_view",
        "globalChat_view", "gamechat_view_v1"};

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        Localization::Instance().SetTableSource(std::make_shared<KeyThenValueSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        Opens().clear();
        for (const std::string& name : kRecorded) UIManager::RegisterView<NamedView>(name);
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            for (const std::string& recorded : kRecorded)
                if (name == recorded) {
                    auto* go = world.CreateObject(name);
                    go->AddComponent<engine::RectTransform>();
                    go->AddComponent<engine::Canvas>();
                    return go;
                }
            auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
            auto json = text ? engine::Template::Parse(*text) : std::nullopt;
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        // The back key's box stands on the scene's UI camera.
        auto* config = world.CreateObject("SceneConfig");
        world.CreateObject("UICamera", world.CreateObject("UGUI", config))->AddComponent<engine::Camera>();
        RoleInfo::Instance().SetSource(tables);
        tables->single = std::make_shared<FakeSingleValue>();
        GameLobby::Instance().mCurChooseGameType = Play_Rummy500;
        Rummy500StageHooks hooks;
        hooks.tutorialType = [this] { return tutorial; };
        hooks.tutorialInitData = [this] { ++tutorialStarts; };
        hooks.startDealing = [this] {
            ++dealsStarted;
            return static_cast<float>(kDealSeconds);
        };
        hooks.endDealing = [this] { ++dealsEnded; };
        hooks.fanInitialize = [this] { ++fanInits; };
        hooks.fanDispose = [this] { ++fanDisposals; };
        hooks.closeSettleView = [this] { ++settleCloses; };
        Rummy500StageHooks::Set(std::move(hooks));
    }
    void TearDown() override {
        if (AndroidBackMessageBox* box = AndroidBackMessageBox::Current()) box->Close();
        turns.reset();
        stages.reset();
        emoji.reset();
        pops.reset();
        net.reset();
        buttons.reset();
        extension.reset();
        RoleInfo::Instance().SetSource(nullptr);
        Rummy500ViewScene::TearDown();
    }

    // The systems of this test in the entry's order (the others are not in this library).
    void BuildSystems() {
        extension = SystemBase::Create<Rummy500ExtensionSystem>();
        buttons = SystemBase::Create<Rummy500BtnListenerSystem>();
        net = SystemBase::Create<QuitWire>();
        pops = SystemBase::Create<Rummy500PopShowSystem>();
        emoji = SystemBase::Create<Rummy500EmojiSystem>();
        stages = SystemBase::Create<Rummy500StageMgrSystem>();
        turns = SystemBase::Create<Rummy500TrunSystem>();
    }
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    static void Play(eRY500Stage stage) { Post(eMsg::ePlayStage, static_cast<int32_t>(stage)); }
    // Seats `id` at server seat `pos`; its head slot counts on from the own seat.
    void SeatAt(const std::string& id, int32_t pos, bool watcher = false) {
        game::GamePlayer p = Seat(id, pos);
        p.mutable_info()->set_iswatcher(watcher);
        data->mPlayers.AddOrFreshPlayer(p);
        data->mPlayers.FreshPlayerPos(p);
    }
    // The leave point and the current stake's point value.
    void Stake(int32_t leavePoint, int32_t pointValue, int32_t index = 1) {
        tables->single->values["RUMMY500_LEAVE_POINT"] = leavePoint;
        tables->detail->cells[{4, "value_" + std::to_string(index)}] = pointValue;
        GameLobby::Instance().mCurPointIndex = index;
    }
    static int Opened(const std::string& name) {
        int n = 0;
        for (const OpenedByName& v : Opens()) n += v.name == name;
        return n;
    }
    static const OpenedByName* LastOpened(const std::string& name) {
        for (auto it = Opens().rbegin(); it != Opens().rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    static bool IsOpen(const std::string& name) {
        UIManager& ui = UIManager::Instance();
        if (UIBase* current = ui.CurNormalView(); current && current->ViewName() == name) return true;
        for (const auto& list : {ui.PopViews(), ui.NormalStack(), ui.NoticeViews()})
            for (UIBase* v : list)
                if (v && v->ViewName() == name) return true;
        return false;
    }
    // A click handed to the relay that takes the object's clicks (its own or its nearest ancestor's).
    static void Press(engine::GameObject* ob) {
        ASSERT_NE(ob, nullptr);
        for (engine::GameObject* at = ob; at; at = at->parent())
            if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
                engine::PointerEventData ev;
                relay->onClick(ev, ob);
                Frame();
                return;
            }
        ADD_FAILURE() << ob->name() << " takes no clicks";
    }
    static void Press(engine::RectTransform* rt) { Press(rt ? rt->gameObject() : nullptr); }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (const auto& item : TipsMessage::Instance().Queue()) out.push_back(item._content);
        return out;
    }
    static bool Shown(const engine::RectTransform* rt) { return rt && rt->gameObject()->activeInHierarchy(); }
};

}  // namespace poke::test
