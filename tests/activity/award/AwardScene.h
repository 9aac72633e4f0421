#pragma once

#include <algorithm>
#include <memory>

#include "client/activity/broke_help_view.h"
#include "client/activity/fbreward_view.h"
#include "client/activity/lvup_view.h"
#include "client/lobby/LobbyHosts.h"
#include "client/store/views/award_view.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/activity/spin/SpinScene.h"
#include "tests/lobby/LobbySupport.h"

namespace poke::test {

// The lobby's neighbours as the app has them for the level-up: the notice's
// level handed to the view.
struct LevelUpNeighbours : ILobbyNeighbours {
    bool FriendRequestsOn() override { return true; }
    void ShowFriendRequest(const role::PushAddFriendQuery&) override {}
    void AddChatRedPoint() override {}
    void SetLevelUpLevel(int32_t level) override { lvup_view::level = level; }
};

// The reward screens over the logged-in lobby: the repository's templates and
// tables, a game-entry host whose tables can be marked running, and the
// views found by their class on their layers.
struct AwardScene : SpinScene {
    std::shared_ptr<FakeGameEntry> tables = std::make_shared<FakeGameEntry>();

    void SetUp() override {
        SpinScene::SetUp();
        LobbyHosts::SetNeighbours(std::make_shared<LevelUpNeighbours>());
        LobbyHosts::SetGameEntry(tables);
        SignIn(kLevel3, AllDone());
        GameLobby::AwardData() = {};
        lvup_view::level = -1;
        sounds.clear();
    }
    void TearDown() override {
        fbreward_view::SetWindowCheck(nullptr);
        LobbyHosts::SetNeighbours(nullptr);
        lvup_view::level = -1;
        SpinScene::TearDown();
    }

    template <class V>
    static V* Find(const std::vector<UIBase*>& views) {
        for (auto it = views.rbegin(); it != views.rend(); ++it)
            if (auto* v = dynamic_cast<V*>(*it); v && UIBase::IsPresent(v)) return v;
        return nullptr;
    }
    std::vector<award_view*> Awards() const {
        std::vector<award_view*> out;
        for (UIBase* v : UI().NoticeViews())
            if (auto* a = dynamic_cast<award_view*>(v); a && UIBase::IsPresent(a)) out.push_back(a);
        return out;
    }
    broke_help_view* Broke() const { return Find<broke_help_view>(UI().PopViews()); }
    fbreward_view* Group() const { return Find<fbreward_view>(UI().PopViews()); }
    lvup_view* LevelUp() const {
        auto* l = dynamic_cast<lvup_view*>(UI().CurNormalView());
        return l && UIBase::IsPresent(l) && l->gameObject()->activeInHierarchy() ? l : nullptr;
    }
    static float Alpha(engine::GameObject* node) {
        auto* g = node ? node->GetComponent<engine::CanvasGroup>() : nullptr;
        return g ? g->alpha : 1.f;
    }
    static float Scale(engine::GameObject* node) { return engine::RectTransform::Of(node)->localScale.x; }
};

}  // namespace poke::test
