#include "client/teenpatti/TeenPattiHeadUi.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "engine/assets/Asset.h"
#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

template <class T>
engine::Handle<T> Part(engine::GameObject* head, const char* path) {
    engine::GameObject* ob = head ? head->Find(path) : nullptr;
    return engine::Handle<T>(ob ? ob->GetComponent<T>() : nullptr);
}

engine::ObjectRef Node(engine::GameObject* head, const char* path) {
    return engine::ObjectRef(head ? head->Find(path) : nullptr);
}

}  // namespace

TeenPattiHeadUi::TeenPattiHeadUi(engine::GameObject* ob, int32_t index) : mUiOb_(ob), mUiId_(index) {
    ENGINE_SLOT_CTOR(TeenPattiHeadUi, ob, index);
    if (ob) ob->SetName(std::to_string(index));
    FindChildUis();
}

int32_t TeenPattiHeadUi::UiId() const {
    ENGINE_SLOT(TeenPattiHeadUi, UiId);
    return mUiId_;
}

engine::ObjectRef TeenPattiHeadUi::UiOb() const {
    ENGINE_SLOT(TeenPattiHeadUi, UiOb);
    return mUiOb_;
}

void TeenPattiHeadUi::FindChildUis() {
    ENGINE_SLOT(TeenPattiHeadUi, FindChildUis);
    engine::GameObject* ob = mUiOb_.Get();
    mHeadImg = Part<engine::Image>(ob, "headImg");
    mTimeImg = Part<engine::Image>(ob, "timeImg");
    mBarImg = Part<engine::Image>(ob, "bar");
    mCoinRoot = Node(ob, "coinRoot");
    mCoinNum = Part<engine::Text>(ob, "coinRoot/coinNum");
    mWatcher = Part<engine::Image>(ob, "watcher");
    mWin = Node(ob, "state");
    mDark = Node(ob, "dark");
}

std::vector<std::shared_ptr<ITeenPattiHeadUi>> TeenPattiHeadUi::CreateAll() {
    ENGINE_SLOT_STATIC(TeenPattiHeadUi, CreateAll);
    std::vector<std::shared_ptr<ITeenPattiHeadUi>> heads;
    for (int32_t i = 0; i < kTeenPattiSeats; ++i) {
        engine::GameObject* anchor = TeenPattiViewNodes::Node("headParent_tr/head" + std::to_string(i) + "_tr");
        engine::GameObject* ob = anchor ? engine::Template::Instantiate(kTemplate, anchor) : nullptr;
        if (!ob) {
            CustomDebug::LogError("failed to make head " + std::to_string(i) + ": no anchor or no template " +
                                  kTemplate);
            continue;
        }
        if (auto* rt = engine::RectTransform::Of(ob)) {
            rt->anchoredPosition = glm::vec2(0.f);
            rt->SetLocalPosition(glm::vec3(0.f));
        }
        heads.push_back(std::make_shared<TeenPattiHeadUi>(ob, i));
    }
    return heads;
}

TeenPattiHeadInfo::TeenPattiHeadInfo(engine::GameObject* head) {
    ENGINE_SLOT_CTOR(TeenPattiHeadInfo, head);
    mState = Part<engine::Image>(head, "state");
    mCoinTex = Part<engine::Text>(head, "coinRoot/coinNum");
    mCoinRoot = Node(head, "coinRoot");
}

void TeenPattiHeadCal::Calc() {
    ENGINE_SLOT(TeenPattiHeadCal, Calc);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    auto own = data->mPlayers.GetPlayerById(data->mSelfId);
    if (!own) return;
    // The five seats written over in place (a turn recalculates them), anything else dropped.
    std::erase_if(data->mUiId2HeadId, [](const auto& e) { return e.first < 0 || e.first >= kTeenPattiSeats; });
    data->mSelfPlayerPos = own->mPos;
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat) {
        auto record = data->mPlayers.GetPlayerByPos(seat);
        std::string& id = data->mUiId2HeadId[seat];
        if (record)
            id = record->mPlayer.info().roleid();
        else
            id.clear();
    }
}

}  // namespace poke
