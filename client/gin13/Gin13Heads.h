#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "client/gin13/HeadState.h"
#include "client/gin13/IHeadStateFresh.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinHeadBase.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

class NumberShowAni;

// A points table's seat head: badge holder, the money with its icon, the
// watcher mark.
class GameView13HeadInfo : public GameViewHeadInfo {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/gin13_head.prefab";
    static constexpr const char* kChipIcon = "Assets/client_res/ui_atlas/common/icon_chip.asset";
    static constexpr const char* kCoinIcon = "Assets/client_res/ui_atlas/cards/coin_small.asset";

    explicit GameView13HeadInfo(engine::GameObject* head);
    void SetHead(const game::GamePlayer* player) override;
    void SetStatePosAndCol(int32_t pos);
    NumberShowAni* CoinNumber() const;

    engine::RectTransform* mStateRoot = nullptr;
    engine::Image* mState = nullptr;
    engine::RectTransform* mCoinRoot = nullptr;
    engine::Text* mCoinTex = nullptr;
    engine::Image* mIconType = nullptr;
    engine::RectTransform* mObserver = nullptr;
};

// A pool table's seat head: the pool points, the badge, the points lost this round.
class GameViewPool13HeadInfo : public GameViewHeadInfo {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/ginpool13_head.prefab";
    // The own pool points stand above the own head: below it lies the own
    // name bar, at the screen's bottom edge.
    static constexpr float kSelfPointY = 84.f;

    explicit GameViewPool13HeadInfo(engine::GameObject* head);
    void SetHead(const game::GamePlayer* player) override;

    engine::RectTransform* pointRoot = nullptr;
    engine::Text* pointTxt = nullptr;
    engine::Image* mState = nullptr;
    engine::Text* mLostPointTxt = nullptr;
};

// A tournament table's seat head: the money without an icon, the watcher mark.
class GameViewPRIX13HeadInfo : public GameViewHeadInfo {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/prix_head.prefab";

    explicit GameViewPRIX13HeadInfo(engine::GameObject* head);
    void SetHead(const game::GamePlayer* player) override;
    NumberShowAni* CoinNumber() const;

    engine::RectTransform* mStateRoot = nullptr;
    engine::Image* mState = nullptr;
    engine::RectTransform* mCoinRoot = nullptr;
    engine::Text* mCoinTex = nullptr;
    engine::RectTransform* mObserver = nullptr;
};

// What the three 13-card head controllers share: the players come from the
// 13-card controller, lookups fall back to the first head, and each refresh
// ends with the state badges.
class Gin13HeadCommon : public GinHeadBase, public IHeadStateFresh {
public:
    void FreshOtherInfo() override;
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string& id) override;
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoByPos(int32_t pos) override;
    std::shared_ptr<WarpPlayer> SelfPlayer() override;
    IndexedSet<std::shared_ptr<WarpPlayer>>& GetWarpPlayer() override;
    void FreshHeadState() override;
    // The badge of one player.
    virtual void SetState(const WarpPlayer& player) = 0;

    HeadState mHeadState;

protected:
    // Steps 3 to 5 of a badge once the holder is hidden: true when shown.
    bool ShowBadge(const WarpPlayer& player, engine::Image* headImg, engine::Image* stateImg);
};

// The points table's heads: money animations on drops, declares and the
// winner's payment; the head objects go back to their pool at close.
class Gin13Head : public Gin13HeadCommon {
public:
    static constexpr float kWinDelay = 3.5f;

    void Close() override;
    void Init(game_view* view) override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void SetState(const WarpPlayer& player) override;
    int32_t ShowDropNumber(const std::string& id);
    int32_t ShowWinNumberAni();
    void ReleaseHead();
};

// The pool table's heads: also the points lost and the pool points.
class GinPoolHead : public Gin13HeadCommon {
public:
    void FreshHeadState() override;
    void SetState(const WarpPlayer& player) override;
    void SetLostPoint(const WarpPlayer& player);
};

// The tournament table's heads.
class GinPrixHead : public Gin13HeadCommon {
public:
    void SetState(const WarpPlayer& player) override;
};

}  // namespace poke
