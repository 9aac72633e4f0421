#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "client/table/Gin3DPosModel.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace poke {

class EmojiShow;

// One seat head of the gin-family table: the player's picture or the empty
// seat, the turn countdown ring, the trusteeship marker, the private table's
// remove-player control, and the seat's anchors (card pose, chip position,
// emoji anchor, the head's bar).
class GameViewHeadInfo {
public:
    static constexpr int posTop = 1;
    static constexpr int posCenter = 2;

    // What the head reads of the world around it; the owners install it
    // (the tutorial, the lobby's private-table state, the role, the match).
    struct Hooks {
        std::function<bool()> isInTutorial;
        std::function<bool()> isPrivateMaster;
        std::function<bool(const std::string&)> isSelfId;
        std::function<bool()> isGemTable;
        // (head picture, icon, avatar address): the head-image service.
        std::function<void(engine::Image*, int, const std::string&)> setHeadImage;
        std::function<std::shared_ptr<engine::Sprite>(const std::string&)> loadSprite;
    };
    static void SetHooks(Hooks hooks);
    static constexpr const char* kNoUserSprite = "Assets/client_res/ui_atlas/cards/copy00_btn_nouser.asset";

    explicit GameViewHeadInfo(engine::GameObject* head);
    virtual ~GameViewHeadInfo();

    // None, or a record without player info, shows the empty seat.
    virtual void SetHead(const game::GamePlayer* infoPlayer);
    void InitChipAndCardPos(glm::vec3 chipPos, std::shared_ptr<Scene3dPosWarpItem> cardPos,
                            std::function<bool()> myTurn);
    void ShowTime(float time);
    void DisableTime();
    void SetRobotState(bool state);
    void SetDecState(const common::PlayerInfo* info);
    void CloseDecState();
    // Gem tables show thousandths of a gem as gems; gold tables the gold.
    double GetTypeCoin(const common::PlayerInfo& info) const;

    engine::Image* mHead() const;
    engine::Image* mTime() const;
    engine::RectTransform* mEmojiPos() const;
    engine::RectTransform* mBar() const;
    engine::RectTransform* mDec() const;
    engine::RectTransform* mRobot() const;
    EmojiShow* EmojiShowOf() const;
    const std::shared_ptr<Scene3dPosWarpItem>& mCardPos() const {
        ENGINE_SLOT(GameViewHeadInfo, mCardPos);
        return mCardPos_;
    }
    glm::vec3 mChipPos() const {
        ENGINE_SLOT(GameViewHeadInfo, mChipPos);
        return mChipPos_;
    }
    const std::optional<std::string>& mPlayerId() const {
        ENGINE_SLOT(GameViewHeadInfo, mPlayerId);
        return mPlayerId_;
    }
    void SetPlayerId(std::optional<std::string> id) {
        ENGINE_SLOT(GameViewHeadInfo, SetPlayerId, id);
        mPlayerId_ = std::move(id);
    }
    bool IsCounting() const;

private:
    engine::Routine TimeCountdown(float time);

    engine::RoutineId mTimeCor_ = 0;
    std::function<bool()> mIsMyTurn_;
    engine::Handle<engine::GameObject> mHeadOb_;
    engine::Handle<engine::Image> mHead_;
    engine::Handle<engine::Image> mTime_;
    engine::Handle<engine::RectTransform> mEmojiPos_;
    engine::Handle<engine::RectTransform> mBar_;
    engine::Handle<engine::RectTransform> mDec_;
    engine::Handle<engine::RectTransform> mRobot_;
    std::optional<std::string> mPlayerId_;
    std::shared_ptr<Scene3dPosWarpItem> mCardPos_;
    glm::vec3 mChipPos_{0.f};
};

}  // namespace poke
