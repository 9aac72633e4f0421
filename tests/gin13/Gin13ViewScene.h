#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/gin13/GameCenterInfo.h"
#include "client/gin13/Gin13Heads.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/PoolKeys.h"
#include "client/ui/NumberShowAni.h"
#include "engine/template/Template.h"
#include "tests/table/GameViewScene.h"

namespace poke::test {

// The real table view opened with a 13-card creator over the controller's
// seats; the head and centre pools make their objects from the content.
class Gin13ViewScene : public GameViewScene {
protected:
    std::shared_ptr<IGameViewCreator> real;

    void SetUp() override {
        GameViewScene::SetUp();
        NumberShowAni::RegisterTemplateType();
        UsePool<gin13HeadPool>(GameView13HeadInfo::kTemplate);
        UsePool<gin13CenterInfoPool>(GameCenterInfo::kTemplate);
        game_view::Hooks hooks;
        hooks.creator = [this] { return real; };
        game_view::SetHooks(std::move(hooks));
        role::MatchRsp match;
        match.mutable_game_detail()->set_game_type(Play_13);
        GinEntryUtil::mMatchInfo() = match;
        GameLobby::Instance().mCurChooseGameType = Play_13;
    }
    void TearDown() override {
        GameObjectPool<gin13HeadPool>::ResetForTest();
        GameObjectPool<gin13CenterInfoPool>::ResetForTest();
        GameViewScene::TearDown();
    }
    template <class T>
    static void UsePool(const char* path) {
        GameObjectPool<T>::ResetForTest();
        GameObjectPool<T>::SetPool([path] { return engine::Template::Instantiate(path, nullptr); },
                                   [](engine::GameObject* ob) {
                                       // Parked out of the view, as the table pools do.
                                       ob->SetParent(nullptr);
                                       ob->SetActive(false);
                                   });
    }
    // The table's kind: the match reply's and the lobby's play method.
    static void PlayMethod(PlayMethodType type) {
        GinEntryUtil::mMatchInfo()->mutable_game_detail()->set_game_type(type);
        GameLobby::Instance().mCurChooseGameType = type;
    }
    // A seat of the controller; the own player is "me".
    static std::shared_ptr<WarpPlayer> Sit(const std::string& id, int32_t pos, int32_t gold = 0, int32_t gem = 0) {
        auto seat = std::make_shared<WarpPlayer>();
        seat->mGamePlayer.emplace();
        seat->mGamePlayer->mutable_info()->set_roleid(id);
        seat->mGamePlayer->mutable_info()->set_gold(gold);
        seat->mGamePlayer->mutable_info()->set_gem(gem);
        seat->mGamePlayer->set_pos(pos);
        Gin13Rummy::Instance().AddOrFreshPlayer(seat);
        return seat;
    }
    game_view* OpenWith(std::shared_ptr<IGameViewCreator> creator) {
        real = std::move(creator);
        game_view* view = Open();
        Frame();
        return view;
    }
    template <class T>
    T* Heads(game_view* view) {
        return view ? view->GetFunctionModel<T>() : nullptr;
    }
};

}  // namespace poke::test
