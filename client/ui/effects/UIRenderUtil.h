#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Material.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
}  // namespace engine

namespace poke {

// Switches UI elements between material variants of the UI shader (grey,
// kept bright above a dimmed screen, darkened) and dims the whole UI on
// `eUIBacking`. Main thread.
class UIRenderUtil : public Singleton<UIRenderUtil>, public IMsg {
    friend class Singleton<UIRenderUtil>;

public:
    enum eMatType { eGray = 1, eNoControl = 2, eMulColor = 4 };

    // The foreground plate that dims the screen; the table scene provides it.
    using PlateProvider = std::function<engine::Image*()>;

    void GrayAll(engine::GameObject* tr, bool gray);
    void HighLightAll(engine::GameObject* tr, bool hilight);
    void ChangeAll(engine::GameObject* tr, eMatType t, bool changeTo);
    void ChangeAllColor(engine::GameObject* ob, engine::Color col);
    static int GetControl(int cur, bool control);

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void ShowBlaking();
    void HideBlaking();

    void SetPlateProvider(PlateProvider provider) {
        ENGINE_SLOT(UIRenderUtil, SetPlateProvider, provider);
        mPlate = std::move(provider);
    }

    // The flags encoded at the end of a material's name, 0 when there are none.
    static int GetCurrentInfo(const engine::Material* mat);
    std::shared_ptr<engine::Material> GetMat(const std::shared_ptr<engine::Material>& mat, int pre, int cur);
    void ChangeSomething(engine::Graphic& g, eMatType t, bool changeTo);

    const std::map<std::string, std::shared_ptr<engine::Material>>& mUIMaterialTable() const {
        ENGINE_SLOT(UIRenderUtil, mUIMaterialTable);
        return mUIMaterial;
    }

    void Init() override;
    void ReleaseIns() override;

private:
    UIRenderUtil() = default;
    static void SetMat(engine::Material& mat, int flags);
    void StartFade(float toGrey, float toAlpha, bool hideAtEnd);

    std::map<std::string, std::shared_ptr<engine::Material>> mUIMaterial;
    PlateProvider mPlate;
    uint64_t mFade = 0;
};

}  // namespace poke
