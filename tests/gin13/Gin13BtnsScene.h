#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeUtil.h"
#include "client/core/Localization.h"
#include "client/core/localization_interface.h"
#include "client/gin13/Gin13BtnsInstall.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13DropBtn.h"
#include "client/gin13/Gin13DropTips.h"
#include "client/gin13/Gin13Stages.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/gin13/Gin13ViewScene.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/support/table/TableSession.h"

namespace poke::test {

inline const bool kResetGin13Buttons = AlsoResetBetweenTests([] {
    GinBtnsListenerBase::SetHooks({});
    Gin13StageHooks::Set({});
    Gin13BtnsListener::SetTutorialHooks({});
});

// Every text is its key followed by its one value, so a shown text names
// both what it says and the amount it was given.
class KeyAndValue : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override {
        if (key == "REAL_WALLET_WITHDRAW_37") return "\u20B9";
        return key + " {0}";
    }
};
class KeyAndValueSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<KeyAndValue>();
    }
};

// The real table view of a 13-card table with its buttons, over the
// controller, whose requests a recording wire keeps (it outlives the
// controller, so what was sent before leaving stays readable). Views the
// buttons open by name are recorded; taps go through the event system.
class Gin13BtnsScene : public Gin13ViewScene {
protected:
    std::shared_ptr<TableWire> wire;
    engine::EventSystem* events = nullptr;
    game_view* view = nullptr;

    void SetUp() override {
        Gin13ViewScene::SetUp();
        engine::Settings::DeleteKey(DropBtnModel::kNoTipsKey);
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        Localization::Instance().SetTableSource(std::make_shared<KeyAndValueSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        RegisterDropTipsView();
        LocalizeText::RegisterTemplateType();
        OpenedViews().clear();
        static const char* const kRecorded[] = {"comPopWindow_view", "roleinfo_view_v2", "help_view",
                                                "privat_friends_view", "dailyPrix_view1", GameLobby::kLobbyView};
        for (const char* name : kRecorded) UIManager::RegisterView<RecordedView>(name);
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            for (const char* recorded : kRecorded)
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
        wire = std::make_shared<TableWire>(&Gin13Rummy::Instance());
        Gin13Rummy::Instance().mWeb = wire;
        Sit("me", 3, 4000);
        Sit("r4", 4, 900);
        Sit("r0", 0, 700);
    }
    void TearDown() override {
        engine::Settings::DeleteKey(DropBtnModel::kNoTipsKey);
        Gin13BtnsListener::SetTutorialHooks({});
        Gin13ViewScene::TearDown();
    }

    game_view* OpenTable(std::shared_ptr<IGameViewCreator> creator) {
        view = OpenWith(std::move(creator));
        return view;
    }
    Gin13BtnsListener* Buttons() const { return view ? view->GetFunctionModel<Gin13BtnsListener>() : nullptr; }
    DropBtnModel* Drop() const { return view ? view->GetFunctionModel<DropBtnModel>() : nullptr; }
    static Gin13Rummy& Game() { return Gin13Rummy::Instance(); }

    // A round in play: the begin message held, the table playing.
    static void PlayRound() {
        Game().mBeginInfo.emplace();
        Game().mIsPoolIsPlay = true;
        Game().mIsGin13IsPlay = true;
    }
    // The turn message of `id`, through the controller's handler.
    static void TurnOf(const std::string& id) {
        game::Turn turn;
        turn.set_turn(1);
        turn.set_id(id);
        turn.set_upcard(GinPokeUtil::SuitRank2Value(GinPokeData::Spade, 10));
        turn.set_pilecard(GinPokeUtil::SuitRank2Value(GinPokeData::Heart, 4));
        turn.set_pilenum(40);
        Game().TurnCallBack(TableWire::Frame(eMsgId::CMD_S2C_GAME_TURN, turn.SerializeAsString(), 0));
    }
    // The server's drop reply, through the controller's handler.
    static void DropReply(int32_t state) {
        game::DropCurRoundRsp rsp;
        rsp.set_dropstate(state);
        rsp.set_lostmoney(0);
        Game().DropStateChange(TableWire::Frame(eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND, rsp.SerializeAsString(), 0));
    }

    // A tap at the screen point where `rt` shows, then a frame for it to land.
    void Tap(engine::RectTransform* rt) {
        ASSERT_NE(rt, nullptr);
        ASSERT_TRUE(rt->gameObject()->activeInHierarchy()) << rt->gameObject()->name() << " is hidden";
        for (engine::GameObject* at = rt->gameObject(); at; at = at->parent())
            if (auto* canvas = at->GetComponent<engine::Canvas>()) canvas->UpdateRootTransform();
        engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera();
        auto p = cam->WorldToScreenPoint(rt->TransformPoint({0.f, 0.f, 0.f}));
        ASSERT_TRUE(p.ok());
        events->InjectClick(glm::vec2(*p));
        Frame();
    }
    void Tap(engine::GameObject* ob) { Tap(ob ? engine::RectTransform::Of(ob) : nullptr); }
    // A click handed to the relay that takes the object's clicks (its own or
    // its nearest ancestor's), for objects the test rig's camera does not reach.
    static void Press(engine::RectTransform* rt) {
        ASSERT_NE(rt, nullptr);
        for (engine::GameObject* at = rt->gameObject(); at; at = at->parent())
            if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
                engine::PointerEventData ev;
                relay->onClick(ev, rt->gameObject());
                Frame();
                return;
            }
        ADD_FAILURE() << rt->gameObject()->name() << " takes no clicks";
    }
    static bool Shown(const engine::RectTransform* rt) { return rt && rt->gameObject()->activeInHierarchy(); }

    static std::vector<std::string> Toasts() { return QueuedToasts(); }
    static std::vector<Box> Boxes() { return OpenedBoxes(6); }
    static int Opened(const std::string& name) { return OpenedCount(name); }
    // The open drop confirmation, or none.
    static dropTipsWindow_view* DropTips() {
        for (UIBase* v : UIManager::Instance().NoticeViews())
            if (auto* tips = dynamic_cast<dropTipsWindow_view*>(v)) return tips;
        return nullptr;
    }
};

}  // namespace poke::test
