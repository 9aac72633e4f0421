#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace poke {

// What the result pop-up and the score board share: their registration by
// template name, the head pictures (through the shared head-image download,
// installed by the entry as for the heads) and the tutorial question.
class MalayRySettleViews {
public:
    // (picture, icon, avatar address).
    using PictureHook = std::function<void(engine::Image*, int32_t, const std::string&)>;
    static constexpr const char* kNoUserSprite = "Assets/client_res/ui_atlas/cards/copy00_btn_nouser.asset";

    // Registers "malayRyJiesuanResult_view" and "malayRyJiesuan_view".
    static void Register();
    static void SetPictureHook(PictureHook hook);
    // The picture and name of the player of `role` at the round's table; a
    // role with no record there shows the empty-seat picture and no name.
    static void ShowPlayer(const std::string& role, engine::Image* picture, engine::Text* name);
    // A sprite by key at `image`, none (logged) when it is missing.
    static void ShowSprite(engine::Image* image, const std::string& key, bool nativeSize);
    // False while the tutorial's owner has installed no question.
    static bool IsInTutorial();

private:
    static inline PictureHook sPicture_;
};

}  // namespace poke
