/*
 * Drives the loading screen: a bar split into stages, plus looping effect and card animations.
 * InitWightData gives each stage its share of 100 points and must run before UpdateProgress, which
 * reserves the stretch of the bar that the next item may fill. Whoever feeds the item only changes
 * its shared StageItem; Update reads that every frame and draws the result. The view may exist
 * without a screen object, so drawing is skipped when there is none.
 */
#include "client/content/update/loading_view.h"

#include <algorithm>
#include <string>

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/update/LoadingTextShow.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {


}  // namespace

loading_view::loading_view(std::unique_ptr<ILoadingScreen> screen) : mScreen(std::move(screen)) {
    ENGINE_SLOT_CTOR(loading_view, mScreen);
}

loading_view& loading_view::Create(std::unique_ptr<ILoadingScreen> screen) {
    ENGINE_SLOT_STATIC(loading_view, Create, screen);
    auto& world = engine::World::Instance();
    engine::GameObject* object = world.CreateObject("loading_view");
    world.DontDestroyOnLoad(object);
    auto* view = object->AddComponent<loading_view>(std::move(screen));
    sInstance = engine::Handle<loading_view>(view);
    return *view;
}

// Null when no view exists or its destruction has begun; the static callers below rely on this.
loading_view* loading_view::Instance() {
    ENGINE_SLOT_STATIC(loading_view, Instance);
    loading_view* view = sInstance.Get();
    return view && !view->IsDestroying() ? view : nullptr;
}

void loading_view::DestroyScreen() {
    ENGINE_SLOT_STATIC(loading_view, DestroyScreen);
    loading_view* view = Instance();
    if (!view) return;
    // The screen is removed while the view still owns it; only then is the object destroyed.
    if (view->mScreen) view->mScreen->Remove();
    engine::World::Instance().Destroy(view->gameObject());
}

void loading_view::ListenBundleLoads() {
    ENGINE_SLOT_STATIC(loading_view, ListenBundleLoads);
    // The view is looked up at each report, so the callback may stay registered after the loading
    // screen is gone.
    AssetBundleManager::SetResBundleProgress([](float progress) {
        loading_view* view = Instance();
        if (!view) return;
        // The loader reports 0 when it begins opening the bundle.
        if (!view->mResBundleItem || progress <= 0.0f) {
            view->mResBundleItem = std::make_shared<StageItem>();
            view->UpdateProgress({ResUpdateStage::LoadResBundle, 1, view->mResBundleItem});
        }
        view->mResBundleItem->SetProgress(progress);
    });
}

void loading_view::Awake() {
    ENGINE_SLOT_OVERRIDE(loading_view, engine::Component, Awake);
    if (!mScreen) return;
    mScreen->ShowTips(LoadingTextShow::GetString("TIPS_LOADING_9"));
    // A nonzero id means the effect already runs, and a second Awake must not start another.
    if (mEffectTween != 0 || mScreen->EffectFrameCount() <= 0) return;
    // The tweens hold a handle rather than `this`, so a late tick finds null instead of a
    // destroyed view.
    engine::Handle<loading_view> self(this);
    auto sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(0.2).AppendCallback([self] {
        loading_view* view = self.Get();
        if (!view || !view->mScreen) return;
        int count = view->mScreen->EffectFrameCount();
        if (count <= 0) return;
        // The count is read again at each tick, so the index is wrapped before use. With 3 frames
        // the ticks show 0, 1, 2, 0, one every 0.2 seconds.
        if (view->mCurEffectSpIndex >= count) view->mCurEffectSpIndex = 0;
        view->mScreen->ShowEffectFrame(view->mCurEffectSpIndex++);
    });
    sequence.SetLoops(-1);
    mEffectTween = sequence.id();
}

void loading_view::Start() {
    ENGINE_SLOT_OVERRIDE(loading_view, engine::Component, Start);
    if (!mScreen) return;
    engine::Handle<loading_view> self(this);
    // Each card shrinks from 1 to 0 in 1.5 seconds and grows back, starting half a second after
    // the one before it, which gives a wave. The target set on each tween is what lets OnDestroy
    // stop them together.
    for (int i = 0; i < mScreen->CardCount(); ++i) {
        engine::Tweens::Value(1.0f, 0.0f, 1.5,
                              [self, i](float scale) {
                                  if (loading_view* view = self.Get(); view && view->mScreen)
                                      view->mScreen->SetCardScale(i, scale);
                              })
            .SetDelay(i * 0.5)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(engine::Tweens::TargetOf(this));
    }
}

void loading_view::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(loading_view, engine::Component, OnDestroy);
    // The effect sequence was given no target, so it is killed by its id; KillAll then ends the
    // card tweens.
    if (mEffectTween != 0) engine::Tweens::Kill(mEffectTween);
    mEffectTween = 0;
    engine::Tweens::KillAll(this);
}

void loading_view::InitWightData(bool _isUnzip, bool _isUpdate) {
    ENGINE_SLOT(loading_view, InitWightData, _isUnzip, _isUpdate);
    struct Shares {
        float unzip, check, download, bundle, login;
    };
    // Each row adds up to 100, and a stage that will not run gets 0. With both flags set the
    // stages begin at 0, 20, 30, 80 and 90.
    Shares s{};
    if (_isUnzip && _isUpdate) s = {20, 10, 50, 10, 10};
    else if (_isUnzip) s = {40, 0, 0, 40, 20};
    else if (_isUpdate) s = {0, 10, 60, 20, 10};
    else s = {0, 0, 0, 60, 40};
    FirstUnzip_TotalValue = s.unzip;
    UpdateCheck_TotalValue = s.check;
    DownloadRes_TotalValue = s.download;
    LoadResBundle_TotalValue = s.bundle;
    Login_TotalValue = s.login;
    FirstUnzip_BeginValue = 0;
    UpdateCheck_BeginValue = FirstUnzip_BeginValue + FirstUnzip_TotalValue;
    DownloadRes_BeginValue = UpdateCheck_BeginValue + UpdateCheck_TotalValue;
    LoadResBundle_BeginValue = DownloadRes_BeginValue + DownloadRes_TotalValue;
    Login_BeginValue = LoadResBundle_BeginValue + LoadResBundle_TotalValue;
    // A restarted chain fills the new shares from their beginning instead of
    // jumping to each item's end.
    _newValue = 0;
}

float loading_view::BeginValue(ResUpdateStage stage) const {
    ENGINE_SLOT(loading_view, BeginValue, stage);
    switch (stage) {
        case ResUpdateStage::FirstUnzip: return FirstUnzip_BeginValue;
        case ResUpdateStage::UpdateCheck: return UpdateCheck_BeginValue;
        case ResUpdateStage::DownloadRes: return DownloadRes_BeginValue;
        case ResUpdateStage::LoadResBundle: return LoadResBundle_BeginValue;
        case ResUpdateStage::Login: return Login_BeginValue;
    }
    return 0;
}

float loading_view::TotalValue(ResUpdateStage stage) const {
    ENGINE_SLOT(loading_view, TotalValue, stage);
    switch (stage) {
        case ResUpdateStage::FirstUnzip: return FirstUnzip_TotalValue;
        case ResUpdateStage::UpdateCheck: return UpdateCheck_TotalValue;
        case ResUpdateStage::DownloadRes: return DownloadRes_TotalValue;
        case ResUpdateStage::LoadResBundle: return LoadResBundle_TotalValue;
        case ResUpdateStage::Login: return Login_TotalValue;
    }
    return 0;
}

// Reserves the next stretch of the bar. With a stage from 0 to 40 and four files, each call adds
// 10: the second item fills 10 to 20. Call it once per item, since every call moves the target on.
void loading_view::UpdateProgress(const ResUpdateStageItem& _updateItem) {
    ENGINE_SLOT(loading_view, UpdateProgress, _updateItem);
    const float begin = BeginValue(_updateItem.resUpdateStage);
    const float total = TotalValue(_updateItem.resUpdateStage);
    // A target outside this stage's range is left from another stage or an earlier run, so filling
    // restarts at the stage's beginning.
    if (mCurBarTargetValue < begin || mCurBarTargetValue > begin + total) mCurBarTargetValue = begin;
    _lastStageBarValue = mCurBarTargetValue;
    // A count of zero would otherwise divide by zero below.
    const int count = std::max(1, _updateItem.fileCount);
    // Downloads report one progress for the whole batch, so their single item takes the full share
    // whatever the count.
    mCurSingleValue = _updateItem.resUpdateStage == ResUpdateStage::DownloadRes ? total : total / count;
    mCurBarTargetValue = _lastStageBarValue + mCurSingleValue;
    mCurUpdateStageItem = _updateItem;
    if (mScreen) mScreen->ShowStage(_updateItem.resUpdateStage);
}

void loading_view::SetShowInfo(float _value) {
    ENGINE_SLOT(loading_view, SetShowInfo, _value);
    const float shown = std::min(_value, 100.0f);
    // The cast drops the fraction, so 99.9 still reads "99%" and "100%" appears only at the very
    // end.
    if (mScreen) mScreen->ShowProgress(shown / 100.0f, std::to_string(static_cast<int>(shown)) + "%");
}

void loading_view::Update() {
    ENGINE_SLOT_OVERRIDE(loading_view, engine::Component, Update);
    if (!mCurUpdateStageItem) return;
    // While the target is not reached, the position follows the item: a stretch starting at 10 and
    // 10 wide, at progress 0.5, draws 15. Once reached, the bar rests on the target until
    // UpdateProgress raises it.
    if (_newValue < mCurBarTargetValue) {
        const auto& item = mCurUpdateStageItem->bundleStageItem;
        // A missing item counts as no progress, and clamping keeps a stray value inside the
        // reserved stretch.
        const float progress = item ? std::clamp(item->GetProgress(), 0.0f, 1.0f) : 0.0f;
        _newValue = _lastStageBarValue + progress * mCurSingleValue;
        SetShowInfo(_newValue);
    } else {
        SetShowInfo(mCurBarTargetValue);
    }
}

}  // namespace poke
