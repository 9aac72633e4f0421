// The gin layout view: a two-seat table view that scripts open by name and
// lay out on the scene anchors they give it.
#include "client/gin10/gin10_view.h"

#include <lua.hpp>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "client/content/lua/view_effect.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/table/GameViewUtil.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/ComponentClasses.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using WidgetPath = ViewParts::Widget<gin10_view>;

// Every bound element of the template by its path under the view.
const std::vector<WidgetPath>& WidgetPaths() {
    // Built once and shared by all views, since it holds member pointers and no instance data.
    // Each path runs from the view's root, so renaming or moving a node in the template means
    // changing its own entry and those of the nodes below it. Plain steps such as ThrowRange or
    // DownBtns are only passed through and have no field.
    static const std::vector<WidgetPath> paths = {
    {"secondView_tr", &gin10_view::secondView_tr},
    {"secondView_tr/circleBlure_tr", &gin10_view::circleBlure_tr},
    {"secondView_tr/Pointer_tr", &gin10_view::Pointer_tr},
    {"secondView_tr/area_declare_tr", &gin10_view::area_declare_tr},
    {"secondView_tr/cardRange_tr", &gin10_view::cardRange_tr},
    {"secondView_tr/Joker_tr", &gin10_view::Joker_tr},
    {"secondView_tr/ThrowRange/ThrowRangeLB_tr", &gin10_view::ThrowRangeLB_tr},
    {"secondView_tr/ThrowRange/ThrowRangeRT_tr", &gin10_view::ThrowRangeRT_tr},
    {"secondView_tr/TableBtnRoot_tr", &gin10_view::TableBtnRoot_tr},
    {"secondView_tr/TableBtnRoot_tr/TableBtn_tr", &gin10_view::TableBtn_tr},
    {"secondView_tr/pileParent/pileCard_tr", &gin10_view::pileCard_tr},
    {"secondView_tr/pileParent/pileCard_tr/RemainCard_txt", &gin10_view::RemainCard_txt},
    {"secondView_tr/pileCardInfo_tr", &gin10_view::pileCardInfo_tr},
    {"secondView_tr/check_tr", &gin10_view::check_tr},
    {"secondView_tr/Table_tr", &gin10_view::Table_tr},
    {"secondView_tr/Head1_tr", &gin10_view::Head1_tr},
    {"secondView_tr/Head1_tr/head/headFront1_img", &gin10_view::headFront1_img},
    {"secondView_tr/Head1_tr/head/Time1_img", &gin10_view::Time1_img},
    {"secondView_tr/Head1_tr/Time1_tr", &gin10_view::Time1_tr},
    {"secondView_tr/Head1_tr/bar1_tr", &gin10_view::bar1_tr},
    {"secondView_tr/Head1_tr/pop1_tr", &gin10_view::pop1_tr},
    {"secondView_tr/Head1_tr/emoji1_tr", &gin10_view::emoji1_tr},
    {"secondView_tr/DeclareRange/DeclareRangeLB_tr", &gin10_view::DeclareRangeLB_tr},
    {"secondView_tr/DeclareRange/DeclareRangeRT_tr", &gin10_view::DeclareRangeRT_tr},
    {"secondView_tr/MaskImge_tr", &gin10_view::MaskImge_tr},
    {"secondView_tr/selfDeclare_tr", &gin10_view::selfDeclare_tr},
    {"secondView_tr/selfDeclare_tr/Declare2_txt", &gin10_view::Declare2_txt},
    {"secondView_tr/GinLock_tr", &gin10_view::GinLock_tr},
    {"secondView_tr/GinLock_tr/declareTime_txt", &gin10_view::declareTime_txt},
    {"secondView_tr/Clock_tr", &gin10_view::Clock_tr},
    {"secondView_tr/Clock_tr/Clock_txt", &gin10_view::Clock_txt},
    {"secondView_tr/InitCardPos_tr", &gin10_view::InitCardPos_tr},
    {"secondView_tr/CardPos_tr", &gin10_view::CardPos_tr},
    {"secondView_tr/GroupPos_tr", &gin10_view::GroupPos_tr},
    {"firstView_tr", &gin10_view::firstView_tr},
    {"firstView_tr/Point_txt", &gin10_view::Point_txt},
    {"firstView_tr/Coin_txt", &gin10_view::Coin_txt},
    {"firstView_tr/Head0_tr", &gin10_view::Head0_tr},
    {"firstView_tr/Head0_tr/head/headFront0_img", &gin10_view::headFront0_img},
    {"firstView_tr/Head0_tr/head/Time0_img", &gin10_view::Time0_img},
    {"firstView_tr/Head0_tr/Time0_tr", &gin10_view::Time0_tr},
    {"firstView_tr/Head0_tr/bar0_tr", &gin10_view::bar0_tr},
    {"firstView_tr/Head0_tr/pop0_tr", &gin10_view::pop0_tr},
    {"firstView_tr/Head0_tr/emoji0_tr", &gin10_view::emoji0_tr},
    {"firstView_tr/Sort_tr", &gin10_view::Sort_tr},
    {"firstView_tr/Group_tr", &gin10_view::Group_tr},
    {"firstView_tr/Invite_tr", &gin10_view::Invite_tr},
    {"firstView_tr/pickCardPos_tr", &gin10_view::pickCardPos_tr},
    {"firstView_tr/BtnDown_tr", &gin10_view::BtnDown_tr},
    {"firstView_tr/RecordBtn_tr", &gin10_view::RecordBtn_tr},
    {"firstView_tr/chatBtn_tr", &gin10_view::chatBtn_tr},
    {"firstView_tr/chatBtn_tr/chatPop_tr", &gin10_view::chatPop_tr},
    {"firstView_tr/chatBtn_tr/chatPop_tr/chatPop_txt", &gin10_view::chatPop_txt},
    {"firstView_tr/emojiBtn_tr", &gin10_view::emojiBtn_tr},
    {"firstView_tr/NotifyBegin_txt", &gin10_view::NotifyBegin_txt},
    {"firstView_tr/TopEv_tr", &gin10_view::TopEv_tr},
    {"firstView_tr/Down_tr", &gin10_view::Down_tr},
    {"firstView_tr/Down_tr/switchSound_tr", &gin10_view::switchSound_tr},
    {"firstView_tr/Down_tr/switchVib_tr", &gin10_view::switchVib_tr},
    {"firstView_tr/Down_tr/DownBtns/BtnInBox_tr", &gin10_view::BtnInBox_tr},
    {"firstView_tr/Down_tr/DownBtns/BtnInBox_tr/boxRedPoint_tr", &gin10_view::boxRedPoint_tr},
    {"firstView_tr/Down_tr/DownBtns/BtnInBox_tr/boxRedPoint_tr/boxRedPoint_txt", &gin10_view::boxRedPoint_txt},
    {"firstView_tr/Down_tr/DownBtns/BtnFeedBack_tr", &gin10_view::BtnFeedBack_tr},
    {"firstView_tr/Down_tr/DownBtns/BtnExitLobby_tr", &gin10_view::BtnExitLobby_tr},
    {"firstView_tr/Down_tr/DownBtns/BtnSwitchTable_tr", &gin10_view::BtnSwitchTable_tr},
    {"firstView_tr/popParent_tr", &gin10_view::popParent_tr},
    {"firstView_tr/popLeft_tr", &gin10_view::popLeft_tr},
    {"firstView_tr/popRight_tr", &gin10_view::popRight_tr},
    {"firstView_tr/TableInfoRoot_tr", &gin10_view::TableInfoRoot_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr", &gin10_view::TableInfo_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr/Item1_tr", &gin10_view::Item1_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr/Item2_tr", &gin10_view::Item2_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr/Item3_tr", &gin10_view::Item3_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr/Item4_tr", &gin10_view::Item4_tr},
    {"firstView_tr/WaitRival_txt", &gin10_view::WaitRival_txt},
    {"firstView_tr/ChipNum_tr", &gin10_view::ChipNum_tr},
    {"firstView_tr/throwBack_img", &gin10_view::throwBack_img},
    };
    return paths;
}

// The scene's own UI camera comes first. The UI manager's camera serves when there is no scene
// manager or it has no camera to give.
engine::Camera* TableCamera() {
    if (SceneUIInfoMgr::HasInstance())
        if (engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera()) return cam;
    return UIManager::Instance().UiCamera();
}

// Holds the replaceable source of the effects table. It is empty until SetEffectsSource fills it.
gin10_view::EffectsSource& Effects() {
    static gin10_view::EffectsSource source;
    return source;
}

glm::vec3 TableOffset() {
    glm::vec3 offset(0.f);
    std::shared_ptr<view_effect> effects;
    // A source that is set decides alone: if it returns null the offset is zero, and the Lua
    // manager is not asked.
    if (Effects()) effects = Effects()();
    else if (XLuaMgr::HasInstance()) effects = XLuaMgr::Instance().mViewEffect();
    if (!effects) return offset;
    // The value is assigned only after the read succeeds, so a throwing read leaves the offset at
    // zero and the layout goes on.
    GuardedCall(CaughtAs::Error, "read view_effect.tableOffset", [&] { offset = effects->GetVector3("tableOffset"); });
    return offset;
}

}  // namespace

// Covers a view destroyed without OnRelease. After a normal release both steps find nothing left
// to do.
gin10_view::~gin10_view() {
    // Clears the pointer only if it still names this view. If view A is created, then B, the
    // pointer names B, and destroying A must leave it alone.
    if (sIns == this) sIns = nullptr;
    // Unsubscribe fetches the manager through Instance, so it is skipped when the manager no
    // longer exists, as can happen at shutdown.
    if (MsgMgr::HasInstance()) Unsubscribe();
}

void gin10_view::Register() {
    ENGINE_SLOT_STATIC(gin10_view, Register);
    UIManager::RegisterView<gin10_view>(kViewName);
}

// Passing an empty function returns to the Lua manager's effects table.
void gin10_view::SetEffectsSource(EffectsSource source) {
    ENGINE_SLOT_STATIC(gin10_view, SetEffectsSource, source);
    Effects() = std::move(source);
}

void gin10_view::BindWidgets() {
    ENGINE_SLOT(gin10_view, BindWidgets);
    engine::GameObject* root = gameObject();
    // Fills the element fields from the path table, so the layout and the scripts work with fields
    // and don't search the tree again.
    ViewParts::Bind(*this, root, WidgetPaths());
}

void gin10_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(gin10_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    sIns = this;
    // The elements are bound before the subscriptions, because the stage-end message leads
    // straight to a layout that uses them.
    BindWidgets();
    MsgMgr::Instance().Regist(eMsg::eFreshPlayer, this);
    MsgMgr::Instance().Regist(eMsg::eEnterGameStageEnd, this);
    // Remembers that there is something to undo, which lets Unsubscribe be called from both the
    // release and the destructor.
    mSubscribed_ = true;
}

void gin10_view::Unsubscribe() {
    ENGINE_SLOT(gin10_view, Unsubscribe);
    // A second call ends here, and so does a call on a view whose OnCreate never ran.
    if (!mSubscribed_) return;
    MsgMgr::Instance().UnRegist(eMsg::eFreshPlayer, this);
    MsgMgr::Instance().UnRegist(eMsg::eEnterGameStageEnd, this);
    mSubscribed_ = false;
}

void gin10_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(gin10_view, poke::UIBase, OnRelease);
    // Before the base release, which may destroy this component at once.
    Unsubscribe();
    // The same ownership test as in the destructor. It has to come before the base release, after
    // which no member may be touched.
    if (sIns == this) sIns = nullptr;
    UIBase::OnRelease();
}

bool gin10_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(gin10_view, HandleMsg, sender, ms, extra);
    // The layout waits for the end of the enter-game stage. A script that needs it at another time
    // calls SetTableScenePos itself.
    if (ms == eMsg::eEnterGameStageEnd) SetTableScenePos();
    return false;
}

// Moves the table's elements onto the scene anchors, in two ways: world placement for those that
// lie on the table, and projection through a camera for the button root, the info root and the
// second head. Order matters, since several elements are placed first and then corrected from the
// position they just received.
void gin10_view::SetTableScenePos() {
    ENGINE_SLOT(gin10_view, SetTableScenePos);
    // The anchors come from a script through the m3DPoses_ property, so they must be set before
    // the stage-end message arrives. Without them nothing is moved.
    if (!m3DPoses_) {
        CustomDebug::LogError("failed to lay out gin10_view: it has no scene anchors");
        return;
    }
    // An anchor the model doesn't have leaves its element where it was, so a partial set of
    // anchors still lays out the rest.
    auto place = [this](engine::RectTransform* ui, e3DPos pos) {
        if (std::shared_ptr<Scene3dPosWarpItem> p = m3DPoses_->GetPos(pos)) GameViewUtil::SetWorldPos(*p, ui);
    };
    place(pileCard_tr, e3DPos::pilePos);
    place(Joker_tr, e3DPos::jokePos);
    place(Table_tr, e3DPos::throwCardPos);
    place(area_declare_tr, e3DPos::declareCardPos);
    place(Pointer_tr, e3DPos::centerPos);
    // The raise is added to the position just set, so it has to follow the placement. With the
    // centre at height 2, the pointer ends at 2 plus kPointerRaise.
    if (Pointer_tr) Pointer_tr->SetPosition(Pointer_tr->position() + glm::vec3(0.f, kPointerRaise, 0.f));
    std::shared_ptr<Scene3dPosWarpItem> centre = m3DPoses_->GetPos(e3DPos::centerPos);
    // Overrides the position given to the pile above: it ends at the centre anchor, and pilePos
    // decides its position only when there is no centre.
    if (centre && pileCard_tr) pileCard_tr->SetPosition(centre->pos);
    place(circleBlure_tr, e3DPos::throwCardPos);
    place(GinLock_tr, e3DPos::centerPos);
    // Fetched once, so that all the projected elements below go through the same camera.
    engine::Camera* cam = TableCamera();
    // The button root and the info root start from the same point, the throw anchor. Each then
    // gets its own shift in local space.
    if (std::shared_ptr<Scene3dPosWarpItem> throwPos = m3DPoses_->GetPos(e3DPos::throwCardPos)) {
        GameViewUtil::SetScrPos(throwPos->pos, TableBtnRoot_tr, cam);
        GameViewUtil::SetScrPos(throwPos->pos, TableInfoRoot_tr, cam);
        if (TableBtnRoot_tr)
            TableBtnRoot_tr->SetLocalPosition(TableBtnRoot_tr->localPosition() + glm::vec3(kTableBtnShift, 0.f, 0.f));
        // The offset is read again at every layout, so a changed table value shows at the next
        // one. It is added after the projection, which would otherwise overwrite it.
        if (TableInfoRoot_tr) TableInfoRoot_tr->SetLocalPosition(TableInfoRoot_tr->localPosition() + TableOffset());
    }
    // The second head takes the anchor pos3, although its own number is 1. It doesn't depend on
    // the throw anchor above.
    if (std::shared_ptr<Scene3dPosWarpItem> seat = m3DPoses_->GetPos(e3DPos::pos3))
        GameViewUtil::SetScrPos(seat->pos, Head1_tr, cam);
}

// ---- scripts ----

namespace {

using engine::SceneArg;

// Describes to Lua the anchor model and the part of the view that scripts may use. It works on the
// shared class declarations and not on one Lua state.
void DeclareLua() {
    engine::LuaClass<Gin3DPosModel>("poke.Gin3DPosModel")
        .Method("GetPos", [](Gin3DPosModel& m, int pos) -> std::optional<glm::vec3> {
            std::shared_ptr<Scene3dPosWarpItem> p = m.GetPos(static_cast<int32_t>(pos));
            // An unknown anchor number gives an empty result, so a script can tell it from an
            // anchor at the origin.
            if (!p) return std::nullopt;
            return p->pos;
        });
    auto cls = engine::ComponentClasses::Instance().Declare<gin10_view>("poke.gin10_view", false);
    cls.Property(
           "m3DPoses_", [](gin10_view& v) { return v.m3DPoses_; },
           [](gin10_view& v, std::optional<std::shared_ptr<Gin3DPosModel>> m) {
               // A script that assigns nil arrives as an empty optional and drops the anchors. The
               // next layout then logs its error and moves nothing. Otherwise the view shares
               // ownership, so the model outlives the script's own reference.
               v.m3DPoses_ = m ? *m : nullptr;
           })
        .Property(
            "mCenter_", [](gin10_view& v) { return SceneArg<engine::GameObject>{v.mCenter_.Get()}; },
            [](gin10_view& v, SceneArg<engine::GameObject> ob) { v.mCenter_ = ob.get(); })
        .Method("SetTableScenePos", [](gin10_view& v) { v.SetTableScenePos(); });
}

}  // namespace

void gin10_view::OpenLuaLibrary(engine::LuaState& state) {
    ENGINE_SLOT_STATIC(gin10_view, OpenLuaLibrary, state);
    // Comes before the view's declaration, whose properties pass engine types such as GameObject.
    engine::RegisterEngineClasses();
    // The static's initializer runs DeclareLua once per process. Opening the library on a second
    // Lua state skips the declaration and only fills that state's table.
    static const bool declared = (DeclareLua(), true);
    (void)declared;
    engine::LuaRef lib = state.Library("gin10_view");
    // A function and not a stored value, so each call gives the view that is current at that
    // moment.
    state.SetFunction(lib, "mIns", [] { return SceneArg<gin10_view>{gin10_view::mIns()}; });
    // The anchors of the table scene as the table view reads them; the model
    // lives while the script holds it (or a view keeps it).
    lib.Set("New3DPosModel", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        auto model = std::make_shared<Gin3DPosModel>();
        // Without a scene manager the script still gets a model, but one that was never given any
        // anchors.
        if (SceneUIInfoMgr::HasInstance()) model->Init(SceneUIInfoMgr::Instance().mScenePos());
        engine::LuaPush(L, model);
        // Index -1 is the top of the stack, so this must directly follow the push. It ties the
        // shared pointer to the Lua value, since the local one ends with this call.
        engine::LuaKeepAlive(L, -1, model);
        // Tells Lua that one value, the model, is returned.
        return 1;
    }));
}

}  // namespace poke
