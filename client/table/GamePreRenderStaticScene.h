#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "client/core/Singleton.h"
#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
class ITexture;
class PixelTexture;
class RawImage;
}  // namespace engine

namespace poke {

// A still picture of the table scene: the main camera drawn once into a
// texture of the screen's size, which a screen can show instead of the live
// scene. Survives logout, so the picture is taken once per run.
class GamePreRenderStaticScene : public Singleton<GamePreRenderStaticScene> {
    friend class Singleton<GamePreRenderStaticScene>;

public:
    static constexpr const char* kSceneRoot = "sceen";
    static constexpr const char* kGameTable = "Table_Proxy";
    static constexpr const char* kMainCamera = "SceneConfig/UGUI/Main Camera";

    // Draws one camera off screen at width x height and reads it back; the
    // app installs its renderer's.
    using CameraRender = std::function<std::optional<engine::RgbaImage>(const engine::Camera&, int w, int h)>;
    static void SetCameraRender(CameraRender render);

    void Init() override;
    // Kept across logout with its picture.
    void ReleaseIns() override { ENGINE_SLOT_OVERRIDE(GamePreRenderStaticScene, poke::Singleton<poke::GamePreRenderStaticScene>, ReleaseIns); }

    // The picture, taken on first use; none when it cannot be taken.
    std::shared_ptr<engine::ITexture> mTex();
    engine::GameObject* mSceneRoot();
    engine::GameObject* mGameTable();

    // Shows `img` with the picture and hides the live scene and table.
    void SetTexture(engine::RawImage* img);
    // Hides `img` and shows the live scene and table again.
    void DisableTexture(engine::RawImage* img);
    void RenderSceneStaticTex();

private:
    GamePreRenderStaticScene() = default;

    std::shared_ptr<engine::PixelTexture> mTex_;
    engine::ObjectRef mSceneRoot_;
    engine::ObjectRef mGameTable_;
};

}  // namespace poke
