#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/content/assets/IHeadImage.h"
#include "client/teenpatti/TeenPattiInterfaces.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// One head of the table, its parts found by name under its object.
class TeenPattiHeadUi : public ITeenPattiHeadUi {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/teenpatti_head.prefab";

    // Names the object by its index ("0" to "4") and finds its parts.
    TeenPattiHeadUi(engine::GameObject* ob, int32_t index);

    int32_t UiId() const override;
    engine::ObjectRef UiOb() const override;
    void FindChildUis();

    // The five heads from the template, at the view's "headParent_tr/head<i>_tr";
    // a slot without its anchor or template is logged and left out.
    static std::vector<std::shared_ptr<ITeenPattiHeadUi>> CreateAll();

    engine::ObjectRef mUiOb_;
    int32_t mUiId_ = 0;
    engine::Handle<engine::Image> mHeadImg;
    engine::Handle<engine::Image> mTimeImg;
    engine::Handle<engine::Image> mBarImg;
    engine::ObjectRef mCoinRoot;
    engine::Handle<engine::Text> mCoinNum;
    engine::Handle<engine::Image> mWatcher;
    engine::ObjectRef mWin;
    engine::ObjectRef mDark;
};

// A lighter head record for head layouts made elsewhere.
class TeenPattiHeadInfo {
public:
    explicit TeenPattiHeadInfo(engine::GameObject* head);

    engine::Handle<engine::Image> mState;
    engine::Handle<engine::Text> mCoinTex;
    engine::ObjectRef mCoinRoot;
};

// Which role sits at which head.
class TeenPattiHeadCal : public ITeenPattiHeadCal {
public:
    void Calc() override;
};

}  // namespace poke
