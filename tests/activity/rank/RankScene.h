#pragma once

#include <string>
#include <vector>

#include "client/activity/ActivityViews.h"
#include "client/activity/newseasontip_view.h"
#include "client/activity/rankUpdate_view.h"
#include "client/lobby/SeasonManager.h"
#include "client/net/NetMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "tests/store/views/StoreViewsScene.h"

namespace poke::test {

// The lobby's screens with the season pop-ups real over the logged-in
// session: the repository's templates, tables and texts, the pictures the
// build paints, the lobby connection recording what it sends, replies handed
// to the network manager as the connection would, presses made on screen.
struct RankScene : StoreViewsScene {
    void SetUp() override {
        StoreViewsScene::SetUp();
        RegisterActivityViews();
        if (SeasonManager::HasInstance()) SeasonManager::Instance().mRankUpdateInfo.reset();
    }
    void TearDown() override {
        LobbyHosts::SetGameEntry(nullptr);
        StoreViewsScene::TearDown();
    }

    static GameLobby& Lobby() { return GameLobby::Instance(); }
    static void Reply(eMsgId id, const google::protobuf::Message& body) {
        NetMgr::Instance().HandleMsg(test::Received(id, body));
    }
    // A change from level `from` at score `fromScore` to `to` at `toScore`, as a table keeps it.
    static game::SeasonInfoUpdateData Change(int from, int fromScore, int to, int toScore, int gold = 0) {
        game::SeasonInfoUpdateData d;
        d.mutable_lastitem()->set_index(from);
        d.mutable_lastitem()->set_inttergralscore(fromScore);
        d.mutable_nowitem()->set_index(to);
        d.mutable_nowitem()->set_inttergralscore(toScore);
        d.set_totalrewardsgold(gold);
        return d;
    }
    template <class View>
    View* PopOf() const {
        for (UIBase* v : UI().PopViews())
            if (auto* s = dynamic_cast<View*>(v); s && UIBase::IsPresent(s)) return s;
        return nullptr;
    }
    rankUpdate_view* ShowChange(const game::SeasonInfoUpdateData& change) {
        SeasonManager::Instance().mRankUpdateInfo = change;
        sounds.clear();
        rankUpdate_view* view = Open<rankUpdate_view>(rankUpdate_view::kName);
        return view;
    }

    static float ScaleOf(engine::GameObject* node) {
        return node ? engine::RectTransform::Of(node)->localScale.x : -1.f;
    }
    static float AlphaOf(engine::Component* part) {
        auto* g = part ? part->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
        return g ? g->alpha : -1.f;
    }
    static float AlphaOf(engine::GameObject* node) {
        auto* g = node ? node->GetComponent<engine::CanvasGroup>() : nullptr;
        return g ? g->alpha : -1.f;
    }
    // The five stars' scales, star 0 first.
    static std::vector<float> Stars(const rankUpdate_view* view) {
        std::vector<float> out;
        for (int i = 0; i < 5; ++i) out.push_back(ScaleOf(view->starsListNode_tr->Find("show_" + std::to_string(i))));
        return out;
    }
    static std::string Txt(const engine::Text* t) { return t ? t->text() : "<none>"; }
};

}  // namespace poke::test
