/*
 * Swaps the live table scene for a still picture and back. The camera renderer is kept in one
 * function-level store and has to be installed before the first picture is asked for, since
 * without it none can be made. SetTexture draws the picture if there is none yet, then switches
 * the scene objects off; DisableTexture switches the same objects on through the references kept
 * from that earlier lookup.
 */
#include "client/table/GamePreRenderStaticScene.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/RawImage.h"

namespace poke {

namespace {

GamePreRenderStaticScene::CameraRender& Installed() {
    static GamePreRenderStaticScene::CameraRender render;
    return render;
}

// An object by name anywhere in the scene, looked up once and kept.
engine::GameObject* Cached(engine::ObjectRef& ref, const char* name) {
    // A kept object that is gone or being destroyed is looked up again. A failed search keeps an
    // empty reference, so the next call searches once more.
    if (engine::GameObject* ob = ref.Get(); ob && !ob->IsDestroying()) return ob;
    engine::GameObject* found = engine::World::Instance().FindObject(name);
    ref = engine::ObjectRef(found);
    return found;
}

}  // namespace

void GamePreRenderStaticScene::SetCameraRender(CameraRender render) {
    ENGINE_SLOT_STATIC(GamePreRenderStaticScene, SetCameraRender, render);
    Installed() = std::move(render);
}

void GamePreRenderStaticScene::Init() {
    ENGINE_SLOT_OVERRIDE(GamePreRenderStaticScene, poke::Singleton<poke::GamePreRenderStaticScene>, Init);
    Singleton::Init();
}

std::shared_ptr<engine::ITexture> GamePreRenderStaticScene::mTex() {
    ENGINE_SLOT(GamePreRenderStaticScene, mTex);
    // A failed drawing leaves this empty, so each later call tries again until one succeeds.
    if (!mTex_) RenderSceneStaticTex();
    return mTex_;
}

engine::GameObject* GamePreRenderStaticScene::mSceneRoot() {
    ENGINE_SLOT(GamePreRenderStaticScene, mSceneRoot);
    return Cached(mSceneRoot_, kSceneRoot);
}

engine::GameObject* GamePreRenderStaticScene::mGameTable() {
    ENGINE_SLOT(GamePreRenderStaticScene, mGameTable);
    return Cached(mGameTable_, kGameTable);
}

void GamePreRenderStaticScene::SetTexture(engine::RawImage* img) {
    ENGINE_SLOT(GamePreRenderStaticScene, SetTexture, img);
    if (img) {
        img->gameObject()->SetActive(true);
        // The picture has to be taken while the scene is still active, so this comes before the
        // hiding below.
        img->SetTexture(mTex());
    }
    // Both found before either is hidden: the search by name sees active objects only.
    engine::GameObject* root = mSceneRoot();
    engine::GameObject* table = mGameTable();
    if (root) root->SetActive(false);
    if (table) table->SetActive(false);
}

void GamePreRenderStaticScene::DisableTexture(engine::RawImage* img) {
    ENGINE_SLOT(GamePreRenderStaticScene, DisableTexture, img);
    if (img) img->gameObject()->SetActive(false);
    // A hidden object cannot be found by name, so this relies on the reference stored while it was
    // still active.
    if (engine::GameObject* root = mSceneRoot()) root->SetActive(true);
    if (engine::GameObject* table = mGameTable()) table->SetActive(true);
}

void GamePreRenderStaticScene::RenderSceneStaticTex() {
    ENGINE_SLOT(GamePreRenderStaticScene, RenderSceneStaticTex);
    engine::GameObject* camOb = engine::World::Instance().FindObject(kMainCamera);
    engine::Camera* cam = camOb ? camOb->GetComponent<engine::Camera>() : nullptr;
    if (!cam || !Installed()) {
        CustomDebug::LogWarning("the table scene cannot be pictured: no main camera or no renderer");
        return;
    }
    // The size is read at this moment; a later change of screen size does not redraw a picture
    // already kept.
    const int w = engine::UIScreen::width(), h = engine::UIScreen::height();
    std::optional<engine::RgbaImage> image = Installed()(*cam, w, h);
    if (!image) {
        CustomDebug::LogWarning("the table scene cannot be pictured: the camera's picture was not drawn");
        return;
    }
    mTex_ = std::make_shared<engine::PixelTexture>("table_static_scene", std::move(*image));
}

}  // namespace poke
