#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/lobby/views/privat_friends_view.h"
#include "client/lobby/views/privateTablePurchase_view.h"
#include "client/lobby/views/private_room.h"
#include "client/lobby/views/roundDetail_view.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/widgets/LocalizeText.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/PointerEventData.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/lobby/views/LobbyViewsScene.h"

namespace poke::test {

// The lobby screens' scene with the private-table views real, the message
// box recorded (its arguments: title, text, sure action, sure label, ...)
// and the configuration tables of the repository.
struct PrivateTableViewsScene : LobbyViewsScene {
    static constexpr const char* kBox = "comPopWindow_view";

    void SetUp() override {
        LobbyViewsScene::SetUp();
        UseBuiltinContent();
        LocalizeText::RegisterTemplateType();
        // Needs the built-in content from UseBuiltinContent() above, since the table is read
        // through XLuaMgr here.
        singleValue::Instance().mLua_ = XLuaMgr::Instance().detsingle_valueail();
        // The two views leave bareViews and get their real classes. The message box goes the other
        // way: it joins bareViews as a Neighbour, so its arguments can be inspected.
        for (const char* name : {"private_room", "privateTablePurchase_view"}) bareViews.erase(name);
        UIManager::RegisterView<private_room>(private_room::kName);
        UIManager::RegisterView<privateTablePurchase_view>(privateTablePurchase_view::kName);
        bareViews.insert(kBox);
        UIManager::RegisterView<Neighbour>(kBox);
        GinEntryUtil::ResetForTests();
        PrivateTableHosts::ResetForTests();
        lobby_view_v2::IsOpenRivate_room = false;
    }
    // The static hosts and the gin entry state are reset at both ends, so no test inherits them
    // from another. The Lua loader goes last and is still in place while the base scene shuts
    // down.
    void TearDown() override {
        PrivateTableHosts::ResetForTests();
        GinEntryUtil::ResetForTests();
        LobbyViewsScene::TearDown();
        LuaAssets::SetLoader(nullptr);
    }

    std::vector<Opened> Boxes() const {
        std::vector<Opened> out;
        for (const Opened& o : opened)
            if (o.name == kBox) out.push_back(o);
        return out;
    }
    // Throws, and so fails the test, when the argument is absent or is not stored as a
    // std::string; a const char* would not match.
    static std::string BoxText(const Opened& box, size_t i) { return std::any_cast<std::string>(box.args.at(i)); }
    // Argument 2 is the sure action. An empty action is accepted and does nothing.
    static void PressSure(const Opened& box) {
        auto sure = std::any_cast<UIManager::Action>(box.args.at(2));
        if (sure) sure();
    }
    static bool Toasted(const std::string& text) {
        for (const auto& item : TipsMessage::Instance().Queue())
            if (item._content == text) return true;
        return false;
    }
    // Decodes the recorded bodies sent under `id`, in sending order. `Msg` must be the message
    // type that belongs to `id`, because the body itself does not tell.
    template <class Msg>
    std::vector<Msg> SentOf(eMsgId id) const {
        std::vector<Msg> out;
        for (const auto& s : web->sent)
            if (s.ms == id) {
                Msg m;
                m.ParseFromString(s.body);
                out.push_back(m);
            }
        return out;
    }
    // Level 0 is fixed at floor 100, ceiling 1000, ante 5, and the arguments fill level 1.
    // Stakes(type, 4000, 2000000, 50) therefore puts 4000 to 2000000 with ante 50 on level 1.
    static role::GameChipsControl Stakes(PlayMethodType type, int32_t floor1, int32_t ceiling1, int32_t ante1) {
        role::GameChipsControl c;
        c.set_gametype(type);
        c.set_enterfloorlv0(100), c.set_enterceilinglv0(1000), c.set_antelv0(5);
        c.set_enterfloorlv1(floor1), c.set_enterceilinglv1(ceiling1), c.set_antelv1(ante1);
        c.set_enterfloorlv2(0), c.set_enterceilinglv2(-1), c.set_antelv2(0);
        c.set_enterfloorlv3(0), c.set_enterceilinglv3(-1), c.set_antelv3(0);
        return c;
    }
    // Calls the listener directly, with no hit test, so a covered node still reacts. A node
    // without a listener passes silently.
    static void Click(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        engine::PointerEventData data;
        if (auto* l = node->GetComponent<EventListener>(); l && l->onClick) l->onClick(data, node);
    }
};

}  // namespace poke::test
