#pragma once

#include <string>
#include <vector>

#include "client/activity/ActivityViews.h"
#include "client/activity/dailyPrix_view1.h"
#include "client/net/NetMgr.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Text.h"
#include "tests/store/views/StoreViewsScene.h"

namespace poke::test {

// The lobby's screens with the tournament window real over the logged-in
// session: the repository's templates and tables, the lobby connection
// recording what it sends, replies handed to the network manager as the
// connection would, and taps made on screen.
struct PrixScene : StoreViewsScene {
    void SetUp() override {
        StoreViewsScene::SetUp();
        bareViews.erase(dailyPrix_view1::kName);
        RegisterActivityViews();
    }

    static GameLobby& Lobby() { return GameLobby::Instance(); }
    static void Reply(eMsgId id, const google::protobuf::Message& body) {
        NetMgr::Instance().HandleMsg(test::Received(id, body));
    }
    // The lobby hears the tournament at `state`, its stage ending `left` seconds from now.
    static void State(int32_t state, int64_t left, std::optional<int32_t> reward = std::nullopt) {
        role::PrixState s;
        s.set_gametype(dailyPrix_view1::kGameType);
        s.set_state(state);
        s.set_endsec(Lobby().ServerTime() + left);
        if (reward) {
            s.mutable_reward()->set_rewardtype(0);
            s.mutable_reward()->set_rewardnum(*reward);
        }
        Reply(eMsgId::CMD_S2C_ROLE_PRIX_STATE, s);
    }
    static void SignUpInfo(bool isSigned, int32_t pool = 1000000, int32_t entrants = 40) {
        role::PrixSignUpInfoS2C info;
        info.set_gametype(dailyPrix_view1::kGameType);
        info.set_signupnum(entrants);
        info.set_poolgold(pool);
        info.set_issigned(isSigned);
        Reply(eMsgId::CMD_S2C_ROLE_PRIX_SIGNUP_INFO, info);
    }
    dailyPrix_view1* OpenPrix() {
        dailyPrix_view1* view = Open<dailyPrix_view1>(dailyPrix_view1::kName);
        Frame();
        return view;
    }
    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::GameObject* node = root ? root->Find(path) : nullptr;
        auto* t = node ? node->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static std::string Text(engine::Text* t) { return t ? t->text() : "<none>"; }
    static bool ShownText(engine::Text* t) { return t && t->gameObject()->activeInHierarchy(); }
};

}  // namespace poke::test
