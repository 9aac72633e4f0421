#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "client/core/IMsg.h"
#include "client/table/Gin3DPosModel.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class LuaState;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// A second table view laid out for two gin seats. Nothing in the client opens
// it: scripts open it by name, give it its scene anchors (m3DPoses_) and
// centre slot (mCenter_), and when the enter stage ends it lays the table
// onto the anchors, with the table information shifted by "tableOffset" and
// only the rival's head placed. Main thread.
class view_effect;

class gin10_view : public UIBase, public IMsg {
public:
    using EffectsSource = std::function<std::shared_ptr<view_effect>()>;

    static constexpr const char* kViewName = "gin10_view";
    static constexpr float kPointerRaise = 0.049f;
    static constexpr float kTableBtnShift = -80.f;

    static gin10_view* mIns() {
        ENGINE_SLOT_STATIC(gin10_view, mIns);
        return sIns;
    }
    // The view class by its template name.
    static void Register();
    // "gin10_view" for scripts: mIns(), New3DPosModel() and the view's members.
    static void OpenLuaLibrary(engine::LuaState& state);
    // Where "tableOffset" is read; unset: the Lua table view_effect.
    static void SetEffectsSource(EffectsSource source);

    ~gin10_view() override;
    void OnCreate() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Lays the table elements onto the anchors of m3DPoses_.
    void SetTableScenePos();

    std::shared_ptr<Gin3DPosModel> m3DPoses_;
    engine::Handle<engine::GameObject> mCenter_;

    // The table layer.
    engine::RectTransform* secondView_tr = nullptr;
    engine::RectTransform* circleBlure_tr = nullptr;
    engine::RectTransform* Pointer_tr = nullptr;
    engine::RectTransform* area_declare_tr = nullptr;
    engine::RectTransform* cardRange_tr = nullptr;
    engine::RectTransform* Joker_tr = nullptr;
    engine::RectTransform* ThrowRangeLB_tr = nullptr;
    engine::RectTransform* ThrowRangeRT_tr = nullptr;
    engine::RectTransform* TableBtnRoot_tr = nullptr;
    engine::RectTransform* TableBtn_tr = nullptr;
    engine::RectTransform* pileCard_tr = nullptr;
    engine::Text* RemainCard_txt = nullptr;
    engine::RectTransform* pileCardInfo_tr = nullptr;
    engine::RectTransform* check_tr = nullptr;
    engine::RectTransform* Table_tr = nullptr;
    engine::RectTransform* Head1_tr = nullptr;
    engine::Image* headFront1_img = nullptr;
    engine::Image* Time1_img = nullptr;
    engine::RectTransform* Time1_tr = nullptr;
    engine::RectTransform* bar1_tr = nullptr;
    engine::RectTransform* pop1_tr = nullptr;
    engine::RectTransform* emoji1_tr = nullptr;
    engine::RectTransform* DeclareRangeLB_tr = nullptr;
    engine::RectTransform* DeclareRangeRT_tr = nullptr;
    engine::RectTransform* MaskImge_tr = nullptr;
    engine::RectTransform* selfDeclare_tr = nullptr;
    engine::Text* Declare2_txt = nullptr;
    engine::RectTransform* GinLock_tr = nullptr;
    engine::Text* declareTime_txt = nullptr;
    engine::RectTransform* Clock_tr = nullptr;
    engine::Text* Clock_txt = nullptr;
    engine::RectTransform* InitCardPos_tr = nullptr;
    engine::RectTransform* CardPos_tr = nullptr;
    engine::RectTransform* GroupPos_tr = nullptr;
    // The screen layer.
    engine::RectTransform* firstView_tr = nullptr;
    engine::Text* Point_txt = nullptr;
    engine::Text* Coin_txt = nullptr;
    engine::RectTransform* Head0_tr = nullptr;
    engine::Image* headFront0_img = nullptr;
    engine::Image* Time0_img = nullptr;
    engine::RectTransform* Time0_tr = nullptr;
    engine::RectTransform* bar0_tr = nullptr;
    engine::RectTransform* pop0_tr = nullptr;
    engine::RectTransform* emoji0_tr = nullptr;
    engine::RectTransform* Sort_tr = nullptr;
    engine::RectTransform* Group_tr = nullptr;
    engine::RectTransform* Invite_tr = nullptr;
    engine::RectTransform* pickCardPos_tr = nullptr;
    engine::RectTransform* BtnDown_tr = nullptr;
    engine::RectTransform* RecordBtn_tr = nullptr;
    engine::RectTransform* chatBtn_tr = nullptr;
    engine::RectTransform* chatPop_tr = nullptr;
    engine::Text* chatPop_txt = nullptr;
    engine::RectTransform* emojiBtn_tr = nullptr;
    engine::Text* NotifyBegin_txt = nullptr;
    engine::RectTransform* TopEv_tr = nullptr;
    engine::RectTransform* Down_tr = nullptr;
    engine::RectTransform* switchSound_tr = nullptr;
    engine::RectTransform* switchVib_tr = nullptr;
    engine::RectTransform* BtnInBox_tr = nullptr;
    engine::RectTransform* boxRedPoint_tr = nullptr;
    engine::Text* boxRedPoint_txt = nullptr;
    engine::RectTransform* BtnFeedBack_tr = nullptr;
    engine::RectTransform* BtnExitLobby_tr = nullptr;
    engine::RectTransform* BtnSwitchTable_tr = nullptr;
    engine::RectTransform* popParent_tr = nullptr;
    engine::RectTransform* popLeft_tr = nullptr;
    engine::RectTransform* popRight_tr = nullptr;
    engine::RectTransform* TableInfoRoot_tr = nullptr;
    engine::RectTransform* TableInfo_tr = nullptr;
    engine::RectTransform* Item1_tr = nullptr;
    engine::RectTransform* Item2_tr = nullptr;
    engine::RectTransform* Item3_tr = nullptr;
    engine::RectTransform* Item4_tr = nullptr;
    engine::Text* WaitRival_txt = nullptr;
    engine::RectTransform* ChipNum_tr = nullptr;
    engine::Image* throwBack_img = nullptr;

private:
    void BindWidgets();
    void Unsubscribe();

    static inline gin10_view* sIns = nullptr;
    bool mSubscribed_ = false;
};

}  // namespace poke
