#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/core/lua_table_interface.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

namespace poke {

class FrameAnimation;

// Makes the emoji objects shown over a seat, from the configuration tables
// `emoji` (static pictures) and `animation_emoji` (looping frames).
class EmojiItemCreate {
public:
    using TableSource = std::function<std::shared_ptr<lua_table_interface>()>;
    using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(const std::string& assetPath)>;

    // The content layer installs the tables and the sprite loader at start-up.
    static void SetSources(TableSource emoji, TableSource animationEmoji, SpriteLoader sprites);

    // An object "emoji" under `parent` whose image shows the row's picture.
    static engine::GameObject* CreateStaticEmoji(int id, engine::GameObject* parent);
    // An object "emoji" under `parent` playing the row's frames, invisible
    // until its first frame is painted.
    static FrameAnimation* CreateDynamicEmoji(int id, engine::GameObject* parent);
    // The picture of that name from the emoji folder, or none.
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);
    // The installed tables, or none.
    static std::shared_ptr<lua_table_interface> EmojiTable();
    static std::shared_ptr<lua_table_interface> AnimationEmojiTable();
};

}  // namespace poke
