#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "client/content/update/ILoadingScreen.h"
#include "client/content/update/ResUpdateStageItem.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace poke {

// The loading screen's bar: five stages whose shares depend on whether a
// first copy and an update run, each filled item by item following the
// current item's running progress.
class loading_view : public engine::Component {
public:
    // Makes the screen on a new object kept across scene loads; it becomes
    // the instance.
    static loading_view& Create(std::unique_ptr<ILoadingScreen> screen);
    // None when the screen does not exist (or was destroyed).
    static loading_view* Instance();
    // Destroys the instance's object and its screen's widgets; nothing when
    // there is no instance.
    static void DestroyScreen();

    explicit loading_view(std::unique_ptr<ILoadingScreen> screen);

    // Shows the opening of "res_bundle" by the bundle manager as the
    // resource-bundle stage.
    static void ListenBundleLoads();

    void InitWightData(bool _isUnzip, bool _isUpdate);
    void UpdateProgress(const ResUpdateStageItem& _updateItem);
    void SetShowInfo(float _value);

    float BeginValue(ResUpdateStage stage) const;
    float TotalValue(ResUpdateStage stage) const;
    float CurBarTargetValue() const {
        ENGINE_SLOT(loading_view, CurBarTargetValue);
        return mCurBarTargetValue;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ILoadingScreen> mScreen;
    std::optional<ResUpdateStageItem> mCurUpdateStageItem;
    float mCurSingleValue = 0;
    float mCurBarTargetValue = 0;
    float _lastStageBarValue = 0;
    float FirstUnzip_BeginValue = 0, UpdateCheck_BeginValue = 0, DownloadRes_BeginValue = 0,
          LoadResBundle_BeginValue = 0, Login_BeginValue = 0;
    float FirstUnzip_TotalValue = 0, UpdateCheck_TotalValue = 0, DownloadRes_TotalValue = 0,
          LoadResBundle_TotalValue = 0, Login_TotalValue = 0;
    uint64_t mEffectTween = 0;
    int mCurEffectSpIndex = 0;
    float _newValue = 0;
    std::shared_ptr<StageItem> mResBundleItem;

    static inline engine::Handle<loading_view> sInstance;
};

}  // namespace poke
