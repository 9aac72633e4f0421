#pragma once

#include <string>

namespace engine {
class Camera;
class GameObject;
class Renderer;
}  // namespace engine

namespace poke {

// The one place where the client's layers are wired to each other at
// start-up: the services a lower layer reaches above itself through a hook,
// and the scene root the views stand under.
class ClientServices {
public:
    // The UI camera's vertical field of view, in degrees.
    static constexpr float kUiFieldOfView = 30.f;
    // The sort order of the table's foreground plate ("Root/backImag/firstPlan"), under every view.
    static constexpr int kPlateSortOrder = -1000;
    // The table scene's template: the root "SceneConfig" with the camera rig
    // "UGUI", the room "sceen" and the table "Table_Proxy" with its chairs.
    static constexpr const char* kMainSceneKey = "Assets/client_res/prefab/scene/mainScene.prefab";

    struct SceneRoot {
        engine::GameObject* root = nullptr;    // "SceneConfig/UGUI/Root"
        engine::Camera* uiCamera = nullptr;    // "SceneConfig/UGUI/UICamera"
        engine::Camera* mainCamera = nullptr;  // "SceneConfig/UGUI/Main Camera"
    };

    // The UI hooks, the template loader, the view classes, the bridge
    // libraries of the configuration Lua state (opened when it is created)
    // and the scene root (built here when missing). Once per run, before
    // anything creates `XLuaMgr`; a later call installs the same again and
    // gives the same root.
    static SceneRoot InstallClientServices();
    // The part of it that wires the layers' hosts and hooks to each other
    // (login, lobby, purchases, table, tutorial), with no view, template or scene.
    static void InstallHosts();

    // The global wait mask over the scene root; once the content can give
    // its template (in the bundle build, after the bundles are open). A
    // second call does nothing.
    static void CreateWaitMask();

    // The configuration Lua state: creates `XLuaMgr` (which opens the
    // client's bridge libraries, then boots the content's scripts) and binds
    // the player record's and the sound manager's tables to its accessors.
    // True when the boot bound the tables.
    static bool StartConfigLua();

    // The UI language: the stored setting "LANGUAGE" when there is one,
    // else the "language" column of the configuration's `language_country`
    // row for the device's system language (English's row when it has none);
    // empty when neither gives one.
    static std::string StoredLanguage();
    // Applies StoredLanguage() with `Localization.ChangeLanguage` (which
    // stores it on success); after the configuration Lua has booted. True
    // when the language loaded.
    static bool ApplyStoredLanguage();

    // Points a renderer at the asset layer's pixels and hands it the UI
    // shader's global colours; before each draw.
    static void FeedRenderer(engine::Renderer& renderer);
    // The blurred backgrounds capture the screen from `renderer` (null: no
    // capture). Clear it before the renderer goes.
    static void CaptureScreenFrom(engine::Renderer* renderer);
    // Whether an X11 or Wayland display is named in the environment.
    static bool HasDisplay();
    // The services' own teardown, before the process's statics go: the
    // threads stopped, the log written, every singleton dropped, then the
    // routines and the world cleared. Statics destroyed in their own order
    // would reach services already gone.
    static void DropServices();

private:
    static SceneRoot BuildSceneRoot();
};

}  // namespace poke
