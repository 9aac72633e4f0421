#pragma once

#include <functional>

#include "client/table/TableInterfaces.h"
#include "client/table/game_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace poke {

// The banner that slides in over the table at the start of play and says
// whether the table plays gin and knock or gin only, over a shadow that
// fades in first. Its timings come from the Lua presentation table.
// Main thread.
class GinKikeInfoShowModel : public IGameViewFunctionModel, public IGameCenter {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/ginkike_info.prefab";
    static constexpr float kShadowAlpha = 0.627f;
    static constexpr float kShownY = 1.f;
    static constexpr float kHiddenY = -72.f;
    static constexpr float kHideSlide = 0.3f;
    static constexpr float kHideWait = 0.1f;
    static constexpr float kHideFade = 0.1f;
    // The banner sits this far in front of the table's centre.
    static constexpr float kCentreOffsetZ = 0.772f;

    explicit GinKikeInfoShowModel(std::function<bool()> isGinAndKike);
    ~GinKikeInfoShowModel() override;

    void Init(game_view* view) override;
    void Close() override;
    void Init(UIBase* ui) override;
    void Show() override;
    void Hide() override;

    // The image this table slides in.
    engine::RectTransform* ChosenImage() const;

    std::function<bool()> mIsGinAndKike;
    float mGinkikeShowDelayTime = 0.f;
    float mGinkikeColorShow = 0.f;
    float mGinkikeInter = 0.f;
    float mGinkikeInfoShow = 0.f;
    engine::Handle<engine::GameObject> mGinKikeInfo;
    engine::Handle<engine::RectTransform> mGinAndKikeTr;
    engine::Handle<engine::RectTransform> mGinTr;
    engine::Handle<engine::Image> mShadowImg;

private:
    game_view* mView_ = nullptr;
};

}  // namespace poke
