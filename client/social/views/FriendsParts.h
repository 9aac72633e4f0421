#pragma once

#include <cstdint>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// What the friends window's rows and the friend-request pop-up share.
namespace FriendsParts {

// Shows a player's head on the image at `image` through the one head download;
// `saveImg` also keeps a downloaded picture in the disk cache.
void SetHead(engine::GameObject* image, int32_t icon, const std::string& avator, bool saveImg);
// Puts `row` under `parent` with identity rotation, unit scale and zero local position.
void PlaceUnder(engine::GameObject* row, engine::GameObject* parent);
// The current login's type (guest 0, Google 1, Facebook 2, Apple 3); a guest's without a login host.
int32_t LoginType();

}  // namespace FriendsParts

}  // namespace poke
