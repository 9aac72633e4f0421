#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/table/GameCommonBtn.h"
#include "client/texas/TexasAutoBuyInSystem.h"
#include "client/texas/TexasBetBtnSystem.h"
#include "client/texas/TexasBtnListenerSystem.h"
#include "client/texas/TexasEmojiShowSystem.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasHeadNodes.h"
#include "client/texas/TexasPopShowSystem.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "client/ui/widgets/LocalizeText.h"
#include "client/ui/widgets/WarpTransePress.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {

// Texts read as their keys, except the two auto buy-in formats, which keep their places.
class TexasBarWords : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override {
        if (key == "TEXAS_SHOW_9") return "{0}/{1}";
        if (key == "TEXAS_SHOW_10") return "buy {0}";
        return key;
    }
};
class TexasBarWordsSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<TexasBarWords>();
    }
};

// The game connection's encoder writes what a message holds, required fields or not (an empty
// DropCurRound travels as an empty body), so the recorded bytes are written the same way.
class TexasPartialWire : public TableWire {
public:
    using TableWire::TableWire;
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        sent.push_back({ms, ob ? ob->SerializePartialAsString() : std::string()});
    }
};

// The hold'em table entered over a TableWire with the bar, the buttons, the
// auto buy-in, the emoji and the bubbles made by the entry, on the real
// "poker_view" template (each head a plain "head/timeImg" under its anchor),
// its press catcher on TopEv_tr. Toasts of the common buttons and what the
// profile and invitation hooks receive are recorded.
struct TexasBarTable : TexasTable {
    engine::GameObject* root = nullptr;
    WarpTransePress* catcher = nullptr;
    std::vector<std::string> toasts;
    std::vector<RoleDisplayInfo> profiles;
    int invites = 0;

    void SetUp() override {
        TexasTable::SetUp();
        TexasWeb::SetConnectionMaker([this](IWebConfig* owner) {
            auto wire = std::make_shared<TexasPartialWire>(owner);
            wires.push_back(wire);
            return wire;
        });
        Localization::Instance().SetTableSource(std::make_shared<TexasBarWordsSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        LocalizeText::RegisterTemplateType();
        TexasSystemMakers makers;
        makers.buttons = [] { return SystemBase::Create<TexasBtnListenerSystem>(); };
        makers.betBar = [] { return SystemBase::Create<TexasBetBtnSystem>(); };
        makers.popShow = [] { return SystemBase::Create<TexasPopShowSystem>(); };
        makers.emoji = [] { return SystemBase::Create<TexasEmojiShowSystem>(); };
        makers.autoBuyIn = [] { return SystemBase::Create<TexasAutoBuyInSystem>(); };
        TexasSystemMakers::Set(makers);
        GameCommonBtn::Hooks hooks;
        hooks.toast = [this](const std::string& text, float) { toasts.push_back(text); };
        hooks.privateRoomTime = [] { return 0; };
        hooks.openPrivatePurchase = [this] { ++invites; };
        GameCommonBtn::SetHooks(hooks);
        TexasData::mSwitchTableClickTime = 0.f;
    }

    void TearDown() override {
        TexasHandTable::Install({});
        TexasHeadNodes::Install({});
        GameCommonBtn::SetHooks({});
        TexasData::mSwitchTableClickTime = 0.f;
        if (root) engine::World::Instance().Destroy(root);
        root = nullptr;
        TexasTable::TearDown();
    }

    // The table seated with `players`, the view made, its controls bound and the heads made.
    void Open(const std::vector<game::GamePlayer>& players) {
        Seated(players);
        BuildView();
        ViewMade();
        HeadsMade();
    }

    void BuildView() {
        std::ifstream in("assets/client_res/prefab/ui/poker_view.prefab");
        ASSERT_TRUE(in) << "run from the source folder";
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto json = engine::Template::Parse(text, "poker_view");
        ASSERT_TRUE(json);
        const engine::TemplateAssets blank{[](const std::string&) { return std::make_shared<engine::Sprite>(); }, {}};
        root = engine::Template::Instantiate(*json, nullptr, blank);
        ASSERT_NE(root, nullptr);
        for (int seat = 0; seat < 5; ++seat) {
            engine::GameObject* anchor = root->Find("head" + std::to_string(seat) + "_tr");
            ASSERT_NE(anchor, nullptr);
            auto* head = world.CreateObject("head", anchor);
            head->AddComponent<engine::RectTransform>();
            world.CreateObject("timeImg", head)->AddComponent<engine::RectTransform>();
        }
        catcher = root->Find("commonBtns_tr/TopEv_tr")->AddComponent<WarpTransePress>();
        TexasHandTable table;
        table.viewRoot = [this] { return root; };
        table.pressCatcher = [this] { return catcher; };
        TexasHandTable::Install(std::move(table));
    }
    // What the view and the heads post once they exist; every new table hears them again.
    static void ViewMade() {
        MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate, {});
        Frame();
    }
    static void HeadsMade() {
        MsgMgr::Instance().SendMsg(0, eMsg::eHeadCreateDown, {});
        Frame();
    }

    engine::GameObject* At(const std::string& path) const {
        engine::GameObject* ob = root ? root->Find(path) : nullptr;
        EXPECT_NE(ob, nullptr) << path;
        return ob;
    }
    // A press on the node (or, for the action bar's buttons, on its first child).
    void Click(const std::string& path, bool face = false) {
        engine::GameObject* ob = At(path);
        if (!ob) return;
        if (face) ob = ob->GetChild(0);
        Click(ob);
    }
    // A press; a profile the press hands to the profile view is recorded.
    void Click(engine::GameObject* ob) {
        auto* relay = ob ? ob->GetComponent<EventListener>() : nullptr;
        ASSERT_TRUE(relay && relay->onClick) << (ob ? ob->name() : "none") << " takes no click";
        engine::PointerEventData press;
        RoleProfile::selectPlayerData.roleId = kNoProfile;
        relay->onClick(press, ob);
        if (RoleProfile::selectPlayerData.roleId != kNoProfile) profiles.push_back(RoleProfile::selectPlayerData);
    }
    static constexpr const char* kNoProfile = "<no profile handed over>";
    bool Shown(const std::string& path) const {
        engine::GameObject* ob = At(path);
        return ob && engine::RectTransform::Of(ob)->localScale.x == 1.f;
    }
    std::string TextOf(const std::string& path) const {
        engine::GameObject* ob = At(path);
        auto* t = ob ? ob->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no text>";
    }
    static double Now() { return engine::Time::realtimeSinceStartup(); }
    // The own seat's street figures, as the bookkeeping would leave them.
    static void Street(int32_t maxBet, int32_t minAdd, int32_t ownBet, int32_t coins) {
        Data()->mTurnMaxBet = maxBet;
        Data()->mTurnMinAddBet = minAdd;
        Data()->mIsBigTurnBegin = true;
        Record(kSelf)->mTurnBet = ownBet;
        Record(kSelf)->mCoins = coins;
    }
    // The multiples of the raises sent so far.
    std::vector<int32_t> Raises() const {
        std::vector<int32_t> out;
        for (const TableWire::Sent& s : wires.back()->sent) {
            if (s.ms != eMsgId::CMD_C2S_GAME_RAISE) continue;
            game::Raise raise;
            raise.ParsePartialFromString(s.bytes);
            out.push_back(raise.multiple());
        }
        return out;
    }
    template <class T>
    static T* SystemOf() {
        for (const auto& system : Data()->mSystems)
            if (auto* found = dynamic_cast<T*>(system.get())) return found;
        return nullptr;
    }
    size_t Sent(eMsgId id) const { return wires.back()->Count(id); }
};

}  // namespace poke::test
