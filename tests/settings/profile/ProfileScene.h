/*
 * Provides the fixture for the profile tests: the settings scene with the real profile view, a
 * known player, and helpers to open the view, feed it replies and read what was sent. Show stores
 * a record in the static the view reads and then opens it, and Reply passes a message through the
 * network manager's dispatch. Single values can be overridden per test through a layer over the
 * loaded ones.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/role/RoleDisplayInfo.h"
#include "client/core/singleValue_interface.h"
#include "client/net/NetMgr.h"
#include "client/settings/roleinfo_view_v2.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/settings/SettingsViewScene.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke::test {

// The single values of the repository with some of them changed.
struct EditedSingleValues : singleValue_interface {
    std::shared_ptr<singleValue_interface> base;
    std::map<std::string, int> edits;
    bool ContainKey_str(const std::string& key) override { return edits.count(key) || (base && base->ContainKey_str(key)); }
    // An edit applies to the key whatever the column. Otherwise the base answers, and without a
    // base the result is -1.
    int GetInt(const std::string& key, const std::string& column) override {
        auto it = edits.find(key);
        if (it != edits.end()) return it->second;
        return base ? base->GetInt(key, column) : -1;
    }
};

// The settings views' scene with the real profile view on its template, the
// player "10042" logged in (area 12, gender 1: packed 76) and the profile
// statics reset.
struct ProfileScene : SettingsViewScene {
    std::shared_ptr<EditedSingleValues> values = std::make_shared<EditedSingleValues>();
    int chatReopens = 0;

    void SetUp() override {
        SettingsViewScene::SetUp();
        RoleProfile::ResetForTests();
        bareViews.erase(roleinfo_view_v2::kName);
        // The old provider has to be kept before it is replaced; the other way round the layer
        // would be its own base and call itself without end.
        values->base = singleValue::Instance().mLua_;
        singleValue::Instance().mLua_ = values;
        GameLobby::Instance().Player()->set_area(76);
    }
    void TearDown() override {
        RoleProfile::ResetForTests();
        SettingsViewScene::TearDown();
    }

    static RoleDisplayInfo Other(const std::string& id = "20518") {
        RoleDisplayInfo r;
        r.roleId = id;
        r.name = "Meera";
        r.gold = 8425300;
        r.gem = 1275250;
        r.win = 12;
        r.lost = 3;
        r.exp = 30;
        r.area = 2;
        return r;
    }
    roleinfo_view_v2* Show(const RoleDisplayInfo& record) {
        // Set before opening, because the view takes its data from this static.
        RoleProfile::selectPlayerData = record;
        return Open<roleinfo_view_v2>(roleinfo_view_v2::kName);
    }
    // Reads the player at the time of the call, so changes to it have to come first.
    roleinfo_view_v2* ShowOwn() { return Show(RoleProfile::FromPlayerInfo(*GameLobby::Instance().Player())); }
    static roleinfo_view_v2* Current() {
        for (UIBase* v : UIManager::Instance().PopViews())
            if (auto* p = dynamic_cast<roleinfo_view_v2*>(v)) return p;
        return nullptr;
    }
    static void Reply(eMsgId id, const google::protobuf::Message& body) {
        NetMgr::Instance().HandleMsg(Received(id, body));
    }
    // A missing widget gives a text that fails the comparison instead of a null access.
    static std::string TextOf(engine::Text* t) { return t ? t->text() : "<none>"; }
    size_t Sent(eMsgId id) const { return web->Count(id); }
    // The serialized bodies in the order they were sent.
    std::vector<std::string> Bodies(eMsgId id) const {
        std::vector<std::string> out;
        for (const auto& s : web->sent)
            if (s.ms == id) out.push_back(s.body);
        return out;
    }
    // Frames enough for the pop-up animation to end.
    static void Settle() {
        for (int i = 0; i < 30; ++i) Frame();
    }
};

}  // namespace poke::test
