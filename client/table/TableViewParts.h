#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "client/table/Gin3DPosModel.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace poke {

class DealtJokerCard;
class GameViewHeadInfo;
class IGameData;
class IGameViewHead;
class view_effect;

// What the table's pile, cue and deal models reach of the open table view:
// its anchors, the game it shows, its heads and scene poses. The view fills
// one when it builds its models; tests fill it with a bare scene. Handles,
// so a model outliving a piece of the view finds it gone.
struct TableViewParts {
    engine::Handle<engine::RectTransform> view;                // the view's own transform
    engine::Handle<engine::RectTransform> pileCard_tr;         // the closed pile
    engine::Handle<engine::RectTransform> Table_tr;            // the open pile area
    engine::Handle<engine::RectTransform> ThrowCardParent_tr;  // the open pile's cards
    // Where a declare lands on an empty open pile, as the scene's content
    // places it; none: the throw's own fixed pose.
    engine::Handle<engine::RectTransform> EmptyDesk_tr;
    engine::Handle<engine::RectTransform> backCardParent_tr;   // face-down cards in flight
    engine::Handle<engine::RectTransform> circleBlure_tr;      // the throw area's highlight
    engine::Handle<engine::RectTransform> warnPick_tr;         // the pick markers' parent
    engine::Handle<engine::RectTransform> Pointer_tr;          // the dealer pointer
    engine::Handle<engine::RectTransform> Head0_tr;            // the own head's parent
    engine::Handle<engine::RectTransform> InitCardPos_tr;      // the dealt cards' spread row
    engine::Handle<engine::RectTransform> CardPos_tr;          // the hand's parent
    engine::Handle<engine::Camera> mainCamera;                 // sees the piles
    engine::Handle<engine::Camera> uiCamera;                   // sees the table's UI
    // The throw's backdrop: an image whose curve holder carries the pile's
    // bounce profile.
    engine::Handle<engine::RectTransform> throwBack_img;

    std::shared_ptr<IGameData> gameData;
    std::shared_ptr<IGameViewHead> gameHead;
    // Head slot order, slot 0 the own seat.
    std::vector<std::shared_ptr<GameViewHeadInfo>> headInfo;
    // The scene's pose records; none for a missing one.
    std::function<std::shared_ptr<Scene3dPosWarpItem>(e3DPos)> scenePos;
    // The hand fan's local pose of card `index` of `count`.
    std::function<void(int32_t index, int32_t count, glm::vec3& pos, glm::quat& rot)> fanPose;
    // The presentation values; none: the built-in timings.
    std::shared_ptr<view_effect> effects;
    // The view is still open (a closed view's models do nothing).
    std::function<bool()> isOpen;
    // Re-places the rival heads over their seats (the cameras moved).
    std::function<void()> setHeadSrcPos;
    // Raises (true) or lowers (false) the own hand with its animation.
    std::function<void(bool)> hideHandCard;
    // The deal's face-up joker card, kept from one deal to the next; the
    // view hands it back to the card cache when it closes.
    std::shared_ptr<DealtJokerCard> dealtJoker;
};

}  // namespace poke
