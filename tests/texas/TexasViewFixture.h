#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/table/UIHeadBase.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasInstall.h"
#include "client/texas/TexasPlayerSystem.h"
#include "client/texas/poker_view.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Text.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {

inline const bool kTexasViewReset = AlsoResetBetweenTests([] {
    TexasHandTable::Install({});
    TexasHeadHooks::Set({});
    TexasHeadFresh::freshUiPos = -1;
    TexasHeadFresh::freshType = 0;
});

// A stand-in for the bet label's head part: the amount of the street, empty for none.
class TestBetLabel : public IUIHeadBase {
public:
    explicit TestBetLabel(TexasHeadFresh& head) : mHead(head) {}
    void Fresh(IHeadInfo*) override {
        engine::Text* amount = mHead.TurnNumTxt();
        if (!amount) return;
        amount->gameObject()->SetActive(mHead.TurnState() > 0);
        amount->SetText(mHead.TurnNum() > 0 ? std::to_string(mHead.TurnNum()) : "");
    }

private:
    TexasHeadFresh& mHead;
};

// The hold'em table of TexasTable with the real table view and heads: the repository's templates (paths
// can be taken out of "poker_view", the head template can be withheld), the table's whole install (its stage
// system opens the view at stage 0), and the view_effect numbers set here.
struct TexasViewTable : TexasTable, IMsg {
    std::set<std::string> dropPaths;
    bool noHeadTemplate = false;
    std::vector<std::string> flamesPlayed;
    int flamesStopped = 0;
    bool vibrationOn = true;
    // The heads' bet label and flame are the stand-ins above, without the hole cards and the robot mark; a
    // fixture that clears it in its constructor keeps every part the install binds.
    bool testHeadParts = true;
    int viewCreated = 0;
    int headsCreated = 0;
    std::map<std::string, float> effects = {{"texasCollectBet", 0.2f},
                                            {"texasBetMoveTime", 0.4f},
                                            {"texasTotalBetShow1Num", 10.f},
                                            {"texasTotalBetShow2Num", 20.f}};

    void SetUp() override {
        TexasTable::SetUp();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [this](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        LocalizeText::RegisterTemplateType();
        NumberShowAni::RegisterTemplateType();
        EffectsProxies::RegisterTemplateTypes();
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            if (name == poker_view::kViewName) return PokerView();
            if (name == "top_view") return nullptr;
            auto* go = world.CreateObject(name);
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Canvas>();
            return go;
        });
        UIManager::RegisterView<RecordedView>("help_view");
        InstallTexasTable([this] { return vibrationOn; });
        // Requests recorded, then passed on to the heads.
        TexasNetSystem::Hooks net = TexasNetSystem::GetHooks();
        net.freshRequest = [this, install = net.freshRequest](int32_t seat, int32_t mask) {
            freshes.emplace_back(seat, mask);
            if (install) install(seat, mask);
        };
        TexasNetSystem::SetHooks(std::move(net));
        TexasHandTable table = TexasHandTable::Get();
        table.effectFloat = [this](const std::string& key) { return effects.count(key) ? effects[key] : 0.f; };
        TexasHandTable::Install(std::move(table));
        if (testHeadParts) {
            TexasHeadHooks hooks;
            hooks.betState = [](TexasHeadFresh& head, bool) { return std::make_unique<TestBetLabel>(head); };
            hooks.playFlame = [this](engine::GameObject* flame, float) -> std::function<void()> {
                flamesPlayed.push_back(flame->name());
                return [this] { ++flamesStopped; };
            };
            hooks.vibration = TexasHeadHooks::Get().vibration;
            TexasHeadHooks::Set(std::move(hooks));
        }
        MsgMgr::Instance().Regist(eMsg::eGameViewCreate, this);
        MsgMgr::Instance().Regist(eMsg::eHeadCreateDown, this);
    }
    void TearDown() override {
        MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
        MsgMgr::Instance().UnRegist(eMsg::eHeadCreateDown, this);
        TexasTable::TearDown();
    }

    // The install's stage system opens the view at stage 0; the fixture only counts what it announces.
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        if (ms == eMsg::eGameViewCreate) ++viewCreated;
        if (ms == eMsg::eHeadCreateDown) ++headsCreated;
        return false;
    }

    poker_view* View() const { return Data() ? dynamic_cast<poker_view*>(Data()->View()) : nullptr; }

    // Entered and seated as the lobby does it, with the real view.
    void SeatedWithView(const std::vector<game::GamePlayer>& players) {
        Enter();
        ASSERT_NE(View(), nullptr);
        game::EnterGameRsp reply;
        for (const auto& p : players) *reply.add_players() = p;
        Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    }
    static std::vector<game::GamePlayer> FiveSeats() {
        return {Seat(kSelf, 0), Seat("b", 1), Seat("c", 2), Seat("d", 3), Seat("e", 4)};
    }
    // Steps the clock by `seconds` in frames of at most 1/30 s.
    static void Run(double seconds) {
        while (seconds > 1e-9) {
            const double dt = std::min(seconds, 1.0 / 30);
            Frame(dt);
            seconds -= dt;
        }
    }
    // Asks the heads for a refresh as the other systems do.
    static void FreshRequest(int32_t seat, int32_t mask) {
        TexasHeadFresh::freshUiPos = seat;
        TexasHeadFresh::freshType = mask;
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    }

    std::optional<std::string> ReadContent(const std::string& key) const {
        if (noHeadTemplate && key == TexasPlayerSystem::kHeadTemplate) return std::nullopt;
        const std::string prefix = "Assets/";
        const std::string path = key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key;
        std::ifstream in(path);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The real table template, without the paths in dropPaths.
    engine::GameObject* PokerView() const {
        auto text = ReadContent("Assets/client_res/prefab/ui/poker_view.prefab");
        if (!text) return nullptr;
        auto json = engine::Template::Parse(*text, "poker_view");
        if (!json) return nullptr;
        for (const std::string& path : dropPaths) Drop(*json, path);
        return engine::Template::Instantiate(*json, nullptr);
    }
    static void Drop(nlohmann::json& node, const std::string& path) {
        const size_t slash = path.find('/');
        const std::string head = path.substr(0, slash);
        auto& children = node["children"];
        for (auto it = children.begin(); it != children.end(); ++it) {
            if ((*it)["name"] != head) continue;
            if (slash == std::string::npos) {
                children.erase(it);
            } else {
                Drop(*it, path.substr(slash + 1));
            }
            return;
        }
    }
};

}  // namespace poke::test
