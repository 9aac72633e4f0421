/*
 * Shows the value of one point on a panel at the centre of the table, using an object borrowed
 * from a pool. Create takes the object, clears older panel components off it and adds a new one,
 * whose Awake finds the widgets and picks the icons. Init then stores the view and registers for
 * the end of the view split, which is when the panel is moved to the table's centre. Show reads
 * the amount and fades the panel in; Hide fades it out, removes the component and returns the
 * object to the pool.
 */
#include "client/gin13/GameCenterInfo.h"

#include "client/core/GameObjectPool.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/GameViewUtil.h"
#include "client/table/PoolKeys.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kCards = "Assets/client_res/ui_atlas/cards/";
// The coin icon's place on the panel's template (game_info0.prefab); the
// tournament panel carries it 14 lower. Set, never offset: the panel object
// is pooled and met again by the next table.
constexpr float kCoinY = -180.f;
constexpr float kPrixCoinDrop = 14.f;

// Reads the kind of game from the match info and decides the icons. GemPlay reads the lobby's
// current choice instead and decides the number format, so the two can differ when those sources
// do.
bool GemMatch() {
    const auto& match = GinEntryUtil::mMatchInfo();
    if (!match) return false;
    const int32_t type = match->game_detail().game_type();
    return type == Play_13Gem || type == Play_PoolGem;
}

bool GemPlay() {
    if (!GameLobby::HasInstance()) return false;
    const PlayMethodType type = GameLobby::Instance().mCurChooseGameType;
    return type == Play_13Gem || type == Play_PoolGem;
}

// Null at any step, be it the root, the path or the component, gives null, so callers test only
// the result.
template <class T>
T* Child(engine::GameObject* root, const char* path) {
    engine::GameObject* ob = root ? root->Find(path) : nullptr;
    return ob ? ob->GetComponent<T>() : nullptr;
}

// The tween looks the object and its CanvasGroup up again on every read and write through a
// handle, because the object may be gone before the fade ends. Without a group it reads 0 and
// writes nothing.
engine::Tween AlphaTo(engine::GameObject* ob, float to) {
    engine::Handle<engine::GameObject> held(ob);
    auto read = [held] {
        engine::GameObject* o = held.Get();
        engine::CanvasGroup* g = o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
        return g ? g->alpha : 0.f;
    };
    auto write = [held](float a) {
        engine::GameObject* o = held.Get();
        if (engine::CanvasGroup* g = o ? o->GetComponent<engine::CanvasGroup>() : nullptr) g->alpha = a;
    };
    return engine::Tweens::To(read, write, to, GameCenterInfo::kFade);
}

}  // namespace

// Returns null when the pool gives no object. Without a view or its second layer the panel is
// still built, but keeps the parent it already has. The view itself is not stored here; Init does
// that.
template <class T>
T* GameCenterInfo::Attach(game_view* view, std::function<int32_t()> point2Gold) {
    engine::GameObject* ob = GameObjectPool<gin13CenterInfoPool>::Get();
    if (!ob) return nullptr;
    // A panel left on the object by an earlier table goes before the new one comes.
    for (GameCenterInfo* old : ob->GetComponents<GameCenterInfo>())
        if (!old->IsDestroying()) engine::World::Instance().Destroy(old);
    if (view && view->secondView_tr) {
        ob->SetParent(view->secondView_tr->gameObject());
        ob->SetSiblingIndex(0);
    }
    ob->SetActive(true);
    T* info = ob->AddComponent<T>();
    // The callback is set only after AddComponent returns, so code that runs while the component
    // is being added must not use it.
    info->mPoint2Gold = std::move(point2Gold);
    return info;
}

GameCenterInfo* GameCenterInfo::Create(game_view* view, std::function<int32_t()> point2Gold) {
    ENGINE_SLOT_STATIC(GameCenterInfo, Create, view, point2Gold);
    return Attach<GameCenterInfo>(view, std::move(point2Gold));
}

GinPrixGameCenterInfo* GinPrixGameCenterInfo::Create(game_view* view, std::function<int32_t()> point2Gold) {
    ENGINE_SLOT_STATIC(GinPrixGameCenterInfo, Create, view, point2Gold);
    return Attach<GinPrixGameCenterInfo>(view, std::move(point2Gold));
}

void GameCenterInfo::Awake() {
    ENGINE_SLOT_OVERRIDE(GameCenterInfo, engine::Component, Awake);
    mPoint = Child<engine::Text>(gameObject(), "point");
    mCoinImg = Child<engine::Image>(gameObject(), "ImageCoin");
    num_type = Child<engine::Image>(gameObject(), "num_type");
    // Must come after the lookups above, since it writes to those widgets. The call is virtual, so
    // a tournament panel picks its own icons here.
    InitIconType();
}

void GameCenterInfo::SetIcons(const std::string& coin, const std::string& label) {
    ENGINE_SLOT(GameCenterInfo, SetIcons, coin, label);
    if (mCoinImg) mCoinImg->SetSprite(TableSprites::Load(coin));
    if (num_type) {
        num_type->SetSprite(TableSprites::Load(label));
        // The label is resized only when a sprite is present, as the native size comes from the
        // sprite.
        if (num_type->sprite()) num_type->SetNativeSize();
    }
}

void GameCenterInfo::InitIconType() {
    ENGINE_SLOT(GameCenterInfo, InitIconType);
    const std::string folder = kCards;
    if (GemMatch())
        SetIcons(folder + "bg_table_chip.asset", folder + "bg_table_chipscore.asset");
    else
        SetIcons(folder + "bg_table_golds.asset", folder + "bg_table_goldsscore.asset");
    if (mCoinImg) mCoinImg->rectTransform()->anchoredPosition.y = kCoinY;
}

void GinPrixGameCenterInfo::InitIconType() {
    ENGINE_SLOT_OVERRIDE(GinPrixGameCenterInfo, GameCenterInfo, InitIconType);
    const std::string folder = kCards;
    SetIcons(folder + "bg_table_chip.asset", folder + "bg_table_chipscore.asset");
    // Gives -180 - 14 = -194, whatever height the last user of the pooled object left.
    if (mCoinImg) mCoinImg->rectTransform()->anchoredPosition.y = kCoinY - kPrixCoinDrop;
}

void GameCenterInfo::Init(UIBase* ui) { ENGINE_SLOT_OVERLOAD(GameCenterInfo, Init, "(UIBase)", ui); }

void GameCenterInfo::Init(game_view* view) {
    ENGINE_SLOT_OVERLOAD(GameCenterInfo, Init, "(game_view)", view);
    mView = view;
    // Init does not place the panel; that waits for this message. Close has to take the
    // registration back, since it holds a plain pointer to this component.
    MsgMgr::Instance().Regist(eMsg::eSplitViewEnd, this);
}

void GameCenterInfo::Close() {
    ENGINE_SLOT(GameCenterInfo, Close);
    MsgMgr::Instance().UnRegist(eMsg::eSplitViewEnd, this);
}

bool GameCenterInfo::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GameCenterInfo, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eSplitViewEnd) SetInfoPos();
    return false;
}

void GameCenterInfo::SetInfoPos() {
    ENGINE_SLOT(GameCenterInfo, SetInfoPos);
    if (!mView) return;
    std::shared_ptr<Scene3dPosWarpItem> centre = mView->GetScenePos(e3DPos::centerPos);
    engine::RectTransform* rt = engine::RectTransform::Of(gameObject());
    // Without a view, a centre position or a RectTransform the panel keeps its current place,
    // rotation and scale.
    if (!centre || !rt) return;
    rt->SetPosition(centre->pos);
    rt->SetRotation(centre->rot);
    rt->localScale = glm::vec3(GameViewUtil::GetWorldScale(SceneUIInfoMgr::Instance().mDefaultScale_(), 2.f));
}

void GameCenterInfo::Show() {
    ENGINE_SLOT(GameCenterInfo, Show);
    // The amount is asked for again on each Show, so a panel shown twice follows a changed value.
    // With no callback it shows 0.
    const int32_t amount = mPoint2Gold ? mPoint2Gold() : 0;
    if (mPoint) {
        if (GemPlay())
            mPoint->SetText(NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(amount), true, false, false));
        else
            mPoint->SetText(NumberShow::GetShowNumber(static_cast<int64_t>(amount), true, false));
    }
    SingleAnimation::Get(gameObject()).ShowAni(AlphaTo(gameObject(), 1.f), false);
}

void GameCenterInfo::Hide() {
    ENGINE_SLOT(GameCenterInfo, Hide);
    engine::Handle<engine::GameObject> ob(gameObject());
    auto seq = engine::Tweens::NewSequence();
    // The fade fills the sequence from 0 to kFade, 0.5 seconds, so the callback inserted at kFade
    // runs when the fade is over.
    seq.Append(AlphaTo(gameObject(), 0.f));
    seq.InsertCallback(kFade, [ob] {
        engine::GameObject* o = ob.Get();
        if (!o || o->IsDestroying()) return;
        // The panel leaves with the table; the next table attaches its own.
        for (GameCenterInfo* info : o->GetComponents<GameCenterInfo>())
            if (!info->IsDestroying()) engine::World::Instance().Destroy(info);
        // Release comes last: the components are marked for destruction while the object is still
        // ours, so the next table does not share it with this panel.
        GameObjectPool<gin13CenterInfoPool>::Release(o);
    });
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

// Runs on every update because the camera may turn. Only the coin image follows the camera; the
// rest of the panel keeps the rotation given by SetInfoPos.
void GameCenterInfo::Update() {
    ENGINE_SLOT_OVERRIDE(GameCenterInfo, engine::Component, Update);
    engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera();
    if (!cam || !mCoinImg) return;
    // Facing the way the camera looks: the camera's own rotation.
    if (engine::RectTransform* camRt = engine::RectTransform::Of(cam->gameObject()))
        mCoinImg->rectTransform()->SetRotation(camRt->rotation());
}

}  // namespace poke
