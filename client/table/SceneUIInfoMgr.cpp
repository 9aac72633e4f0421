/*
 * Reads the table scene's camera record and 3D poses from text assets, fits the camera and the UI
 * canvas to the current screen, and keeps handles to the scene objects the table uses.
 * SceneUIInfoMgr::Init drives this in a fixed order: the parsed camera data gives the camera
 * position, that gives the UI plane distance, and that gives the canvas scale. The parsers return
 * errors instead of throwing; Init logs them and carries on with what it already holds. The
 * derived values are stored, so a later change of screen size alone does not update them.
 */
#include "client/table/SceneUIInfoMgr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "client/ui/UIBase.h"
#include "client/ui/effects/ShadowMeshUtil.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

using nlohmann::json;

// A member that must be there with the right type; throws json errors.
const json& Member(const json& object, const char* name) {
    if (!object.is_object() || !object.contains(name))
        throw json::other_error::create(501, std::string("no member \"") + name + "\"", &object);
    return object.at(name);
}

// Integers pass as well as fractions. The finite test comes after narrowing to float, because a
// value such as 1e39 fits a double but turns into infinity as a float, and it must not spread
// through the camera fit.
float Number(const json& object, const char* name) {
    const json& v = Member(object, name);
    if (!v.is_number()) throw json::type_error::create(302, std::string("\"") + name + "\" is not a number", &v);
    const float f = v.get<float>();
    if (!std::isfinite(f)) throw json::type_error::create(302, std::string("\"") + name + "\" is not finite", &v);
    return f;
}

glm::vec3 Vector(const json& object, const char* name) {
    const json& v = Member(object, name);
    return {Number(v, "x"), Number(v, "y"), Number(v, "z")};
}

glm::quat Rotation(const json& object, const char* name) {
    const json& v = Member(object, name);
    // Stored x, y, z, w; glm takes w first.
    return glm::quat(Number(v, "w"), Number(v, "x"), Number(v, "y"), Number(v, "z"));
}

// Gives nothing when the load fails, the asset is of another kind or it is already unloaded. The
// text comes back as its own string, so the caller can parse it without holding the asset.
std::optional<std::string> LoadText(const std::string& key) {
    auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
        AssetManager::Instance().LoadAsset(engine::AssetType::Text, key, ""));
    if (!asset || asset->IsUnloaded()) return std::nullopt;
    return asset->Text();
}

// The fit's width over height. A table is laid out for landscape: a screen
// narrower than square (a 1 x 720 window while it is being resized) is
// fitted as a square, so the rig never backs off without bound.
float ScreenAspect() {
    constexpr float kNarrowest = 1.f;
    const int h = engine::UIScreen::height();
    const int w = engine::UIScreen::width();
    // With no usable screen size 16:9 is assumed, which also keeps a zero height out of the
    // division below.
    if (h <= 0 || w <= 0) return 16.f / 9.f;
    return std::max(kNarrowest, static_cast<float>(w) / static_cast<float>(h));
}

// Both ends are excluded: at 0 degrees the half-angle tangent is 0 and the camera fit would divide
// by it, and towards 180 degrees it grows without bound.
bool UsableFieldOfView(float degrees) { return std::isfinite(degrees) && degrees > 0.f && degrees < 180.f; }

}  // namespace

// Fills a local record and returns it only once every member has been read, so a caller never sees
// a half-filled one. The helpers above report trouble by throwing; the library's errors share
// json::exception, so the one catch turns bad syntax, missing members and wrong types alike into
// an Error result.
Result<SceneInfo> SceneInfo::Parse(const std::string& text) {
    ENGINE_SLOT_STATIC(SceneInfo, Parse, text);
    try {
        const json root = json::parse(text);
        SceneInfo info;
        info.mCamGameForward = Vector(root, "mCamGameForward");
        info.mCameraTheta = Number(root, "mCameraTheta");
        info.mCamGamePos = Vector(root, "mCamGamePos");
        info.mRefPointCamSpaceX = Number(root, "mRefPointCamSpaceX");
        info.mRefPointScrSpaceX = Number(root, "mRefPointScrSpaceX");
        info.mRefPoint2XZDistance = Number(root, "mRefPoint2XZDistance");
        info.mXZPoint = Vector(root, "mXZPoint");
        info.mCamLobbyPos = Vector(root, "mCamLobbyPos");
        info.mCamLobbyForward = Vector(root, "mCamLobbyForward");
        info.mUIDis2XZ = Number(root, "mUIDis2XZ");
        const json& rect = Member(root, "mShadowRect");
        info.mShadowRect = {Number(rect, "x"), Number(rect, "y"), Number(rect, "width"), Number(rect, "height")};
        // The fit divides by it.
        if (info.mRefPointScrSpaceX == 0.f) return Result<SceneInfo>::Error("failed to read the scene data: mRefPointScrSpaceX is 0");
        return info;
    } catch (const json::exception& e) {
        return Result<SceneInfo>::Error(std::string("failed to read the scene data: ") + e.what());
    }
}

// A pose is identified by its place in the list: entry i is the one read for the e3DPos value i.
// The order in the file therefore matters, and a bad entry fails the whole file, since skipping it
// would shift all the poses behind it. Entries beyond e3DPos::max are accepted and kept.
Result<std::shared_ptr<const Scene3dPosWarp>> ParseScene3dPos(const std::string& text) {
    ENGINE_SLOT_STATIC(poke, ParseScene3dPos, text);
    using Out = Result<std::shared_ptr<const Scene3dPosWarp>>;
    try {
        const json root = json::parse(text);
        const json& poses = Member(root, "mPoses");
        if (!poses.is_array()) return Out::Error("failed to read the table poses: mPoses is not a list");
        auto warp = std::make_shared<Scene3dPosWarp>();
        for (const json& item : poses)
            warp->mPoses.push_back(std::make_shared<Scene3dPosWarpItem>(Scene3dPosWarpItem{Vector(item, "pos"), Rotation(item, "rot")}));
        const size_t need = static_cast<size_t>(e3DPos::max);
        if (warp->mPoses.size() < need)
            return Out::Error("failed to read the table poses: " + std::to_string(warp->mPoses.size()) + " of " +
                              std::to_string(need));
        return std::shared_ptr<const Scene3dPosWarp>(warp);
    } catch (const json::exception& e) {
        return Out::Error(std::string("failed to read the table poses: ") + e.what());
    }
}

glm::vec3 CalcCameraPos::GetCameraPos(const SceneInfo& info) {
    ENGINE_SLOT_STATIC(CalcCameraPos, GetCameraPos, info);
    if (!UsableFieldOfView(info.mCameraTheta)) {
        CustomDebug::LogError("failed to fit the camera: field of view " + std::to_string(info.mCameraTheta) +
                              " is not between 0 and 180 degrees");
        return info.mCamGamePos;
    }
    // Half the view's height at distance 1; multiplied by the aspect it becomes half the view's
    // width, which is what the horizontal reference point is measured against.
    const float a = std::tan(info.mCameraTheta * 0.5f / 180.f * 3.1415927f);
    const float aspect = ScreenAspect();
    // A narrower screen gives a larger distance. With a field of view of 90 degrees (a = 1), a
    // reference distance of 10, a camera-space x of 4 and a screen-space x of 0.5, a 16:9 screen
    // gives 10 + 8 / 1.778 = 14.5 and a 4:3 screen 10 + 8 / 1.333 = 16.
    const float d = info.mRefPoint2XZDistance + (info.mRefPointCamSpaceX / info.mRefPointScrSpaceX) / (a * aspect);
    const glm::vec3 p = info.mXZPoint + d * (-info.mCamGameForward);
    // Finite inputs can still overflow, for example when the screen-space x is tiny. The authored
    // position is the fallback, so no infinite or NaN position reaches the rig.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        CustomDebug::LogError("failed to fit the camera: the reference point gives no distance");
        return info.mCamGamePos;
    }
    // Both distances are taken from mXZPoint and compared as squares, which orders them the same
    // way without a square root. On a tie the authored position stands.
    const glm::vec3 fitted = p - info.mXZPoint;
    const glm::vec3 authored = info.mCamGamePos - info.mXZPoint;
    if (glm::dot(fitted, fitted) > glm::dot(authored, authored)) return p;
    return info.mCamGamePos;
}

// The canvas is fitted whole into the view, by height on wide screens and by width on the others.
// With a field of view of 90 degrees and a distance of 720, h is 720: a 2:1 screen gives 720 / 360
// = 2, a 4:3 screen 1.333 * 720 / 640 = 1.5. At exactly 16:9 both formulas give 2, so the scale
// does not jump where the branch changes.
float SceneUIInfoMgr::GetCanvasScale(float fieldView, float canvasDis) {
    ENGINE_SLOT_STATIC(SceneUIInfoMgr, GetCanvasScale, fieldView, canvasDis);
    if (!UsableFieldOfView(fieldView)) {
        CustomDebug::LogError("failed to scale the table canvas: field of view " + std::to_string(fieldView) +
                              " is not between 0 and 180 degrees");
        fieldView = kCanvasFieldOfView;
    }
    // Half the height of the plane the camera sees at canvasDis; this is why the divisors below
    // are half of 720 and half of 1280.
    const float h = std::tan(fieldView * 0.5f * 0.017453292f) * canvasDis;
    const float aspect = ScreenAspect();
    if (aspect - 1.7777778f > 0.0000001f) return h / 360.f;
    return aspect * h / 640.f;
}

// The distance is passed on to UIBase just as Init does, so both stay in step. A nonzero uiDis
// also survives a later Init, which computes the distance only while it is 0; the scale is
// computed anew there.
void SceneUIInfoMgr::SetSceneForTests(engine::Camera* uiCamera, float uiDis, float defaultScale,
                                      std::shared_ptr<const Scene3dPosWarp> poses) {
    mUiCamera_ = engine::Handle<engine::Camera>(uiCamera);
    mUIDis = uiDis;
    mDefaultScale = defaultScale;
    mScenePos_ = std::move(poses);
    UIBase::SetUiPlaneDistance(uiDis);
}

void SceneUIInfoMgr::Init() {
    ENGINE_SLOT_OVERRIDE(SceneUIInfoMgr, poke::SingleBase, Init);
    SingleBase::Init();
    auto& world = engine::World::Instance();
    engine::GameObject* root = world.FindObject("UGUI");
    mRoot_ = engine::Handle<engine::GameObject>(root);
    if (root) {
        engine::GameObject* plate = root->Find("Root/backImag/firstPlan");
        mFirstPlan_ = engine::Handle<engine::GameObject>(plate);
        if (plate) plate->SetActive(false);
        // The UI's dimming darkens the table scene through this plate.
        UIRenderUtil::Instance().SetPlateProvider([] {
            // The provider stays registered after Init returns and may be called when no manager
            // exists, so it checks before it calls Instance and answers null in that case. Asking
            // for the image also switches the plate on, because Init leaves it hidden.
            if (!HasInstance()) return static_cast<engine::Image*>(nullptr);
            SceneUIInfoMgr& me = Instance();
            if (engine::GameObject* ob = me.mFirstPlan()) ob->SetActive(true);
            return me.mFirstPlanImg();
        });
        mCanvasRoot_ = engine::Handle<engine::GameObject>(root->Find("Root"));
        if (engine::GameObject* cam = root->Find("UICamera"))
            mUiCamera_ = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
    }

    if (auto text = LoadText(kSceneDataPath)) {
        auto parsed = SceneInfo::Parse(*text);
        if (parsed) {
            mSceneInfo_ = parsed.value();
        } else {
            CustomDebug::LogError(parsed.error().message);
        }
    } else {
        CustomDebug::LogError(std::string("配置当中没有：") + kSceneDataPath);
    }
    // Runs even when the file was missing or refused. With the default record the camera position,
    // the UI distance and the scale below all come out as 0.
    mCameraPos_ = CalcCameraPos::GetCameraPos(mSceneInfo_);
    // Zero means not set yet; a distance already present is kept. Otherwise it is the camera's
    // distance to mXZPoint less mUIDis2XZ, so a camera that was backed off further takes the UI
    // plane with it.
    if (mUIDis == 0.f) mUIDis = glm::length(mCameraPos_ - mSceneInfo_.mXZPoint) - mSceneInfo_.mUIDis2XZ;

    // Emptied first so that a repeated Init does not list the chairs twice. The position in this
    // list is the number EnableChair takes, so the children must stay in scene order.
    mChaires_.clear();
    if (engine::GameObject* chairs = world.FindObject("Table_Proxy/chairs"))
        for (size_t i = 0; i < chairs->childCount() && i < 6; ++i) mChaires_.emplace_back(chairs->GetChild(i));

    mDefaultScale = GetCanvasScale(kCanvasFieldOfView, mUIDis);
    UIBase::SetUiPlaneDistance(mUIDis);

    if (auto text = LoadText(m3dPosSavePath)) {
        auto parsed = ParseScene3dPos(*text);
        if (parsed) {
            mScenePos_ = std::move(parsed).value();
        } else {
            CustomDebug::LogError(parsed.error().message);
        }
    } else {
        CustomDebug::LogError(std::string("配置当中没有：") + m3dPosSavePath);
    }

    // Makes a hidden instance that survives scene changes. A template that cannot be instantiated
    // gives an empty handle, and Init goes on.
    auto make = [&](const char* key) -> engine::Handle<engine::GameObject> {
        engine::GameObject* ob = engine::Template::Instantiate(key, nullptr);
        if (!ob) return {};
        world.DontDestroyOnLoad(ob);
        ob->SetActive(false);
        return engine::Handle<engine::GameObject>(ob);
    };
    mChipOb_ = make(kChipPath);
    mGoldOb_ = make(kGoldPath);

    // Without poses the shadow setup is skipped. Indexing needs no check here because
    // ParseScene3dPos refuses a list shorter than e3DPos::max.
    if (mScenePos_) {
        auto pose = [&](e3DPos p) {
            const Scene3dPosWarpItem& item = *mScenePos_->mPoses[static_cast<size_t>(p)];
            return ShadowMeshUtil::Pose{item.pos, item.rot};
        };
        ShadowMeshUtil::Instance().FindDirAndRect(pose(e3DPos::shadowLeftBottom), pose(e3DPos::shadowRightTop),
                                                  pose(e3DPos::shadowLightAndPos));
    }
}

// Releases nothing itself, so the handles, the fit and the poses stay in place.
void SceneUIInfoMgr::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(SceneUIInfoMgr, poke::Singleton<poke::SceneUIInfoMgr>, ReleaseIns);
}

// An empty list hides every chair, unlike no list at all. All are hidden before the listed ones
// are shown, so the outcome does not depend on the earlier state, and duplicates do no harm. With
// six chairs, {0, 2, 7} leaves 0 and 2 visible.
void SceneUIInfoMgr::EnableChair(const std::optional<std::vector<int32_t>>& chairs) {
    ENGINE_SLOT(SceneUIInfoMgr, EnableChair, chairs);
    if (!chairs) return;
    for (auto& chair : mChaires_)
        if (chair) chair->SetActive(false);
    for (int32_t i : *chairs) {
        // Seats outside the six are skipped rather than read past the list.
        if (i < 0 || static_cast<size_t>(i) >= mChaires_.size()) continue;
        if (engine::GameObject* chair = mChaires_[static_cast<size_t>(i)].Get()) chair->SetActive(true);
    }
}

engine::GameObject* SceneUIInfoMgr::mRoot() const {
    ENGINE_SLOT(SceneUIInfoMgr, mRoot);
    return mRoot_.Get();
}

engine::GameObject* SceneUIInfoMgr::mFirstPlan() const {
    ENGINE_SLOT(SceneUIInfoMgr, mFirstPlan);
    return mFirstPlan_.Get();
}

// Looked up on the first call and then kept, which is why this accessor is not const. While
// nothing has been found, each call tries again.
engine::Image* SceneUIInfoMgr::mFirstPlanImg() {
    ENGINE_SLOT(SceneUIInfoMgr, mFirstPlanImg);
    if (!mFirstPlanImg_)
        if (engine::GameObject* plate = mFirstPlan_.Get())
            mFirstPlanImg_ = engine::Handle<engine::Image>(plate->GetComponent<engine::Image>());
    return mFirstPlanImg_.Get();
}

engine::GameObject* SceneUIInfoMgr::mCanvasRoot() const {
    ENGINE_SLOT(SceneUIInfoMgr, mCanvasRoot);
    return mCanvasRoot_.Get();
}

engine::Camera* SceneUIInfoMgr::mUiCamera() const {
    ENGINE_SLOT(SceneUIInfoMgr, mUiCamera);
    return mUiCamera_.Get();
}

glm::vec3 SceneUIInfoMgr::mCameraPos() const {
    ENGINE_SLOT(SceneUIInfoMgr, mCameraPos);
    return mCameraPos_;
}

SceneInfo SceneUIInfoMgr::mSceneInfo() const {
    ENGINE_SLOT(SceneUIInfoMgr, mSceneInfo);
    return mSceneInfo_;
}

// Adds one entry per stored handle without dropping empty ones, so index i still means chair i.
// Check each pointer before use, as EnableChair does.
std::vector<engine::GameObject*> SceneUIInfoMgr::mChaires() const {
    ENGINE_SLOT(SceneUIInfoMgr, mChaires);
    std::vector<engine::GameObject*> out;
    for (const auto& c : mChaires_) out.push_back(c.Get());
    return out;
}

float SceneUIInfoMgr::mUIDis_() const {
    ENGINE_SLOT(SceneUIInfoMgr, mUIDis_);
    return mUIDis;
}

float SceneUIInfoMgr::mDefaultScale_() const {
    ENGINE_SLOT(SceneUIInfoMgr, mDefaultScale_);
    return mDefaultScale;
}

std::shared_ptr<const Scene3dPosWarp> SceneUIInfoMgr::mScenePos() const {
    ENGINE_SLOT(SceneUIInfoMgr, mScenePos);
    return mScenePos_;
}

engine::GameObject* SceneUIInfoMgr::mChipOb() const {
    ENGINE_SLOT(SceneUIInfoMgr, mChipOb);
    return mChipOb_.Get();
}

engine::GameObject* SceneUIInfoMgr::mGoldOb() const {
    ENGINE_SLOT(SceneUIInfoMgr, mGoldOb);
    return mGoldOb_.Get();
}

}  // namespace poke
