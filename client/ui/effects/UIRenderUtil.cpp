/*
 * Changes how UI graphics are drawn in two ways. For single elements it swaps materials: the flags
 * in force are read from the end of the material's name, one bit is changed, and GetMat finds or
 * makes the variant for the result. For the whole screen it reacts to eUIBacking by fading a
 * global tint and the alpha of a plate together. Init registers for that message and ReleaseIns
 * undoes it.
 */
#include "client/ui/effects/UIRenderUtil.h"

#include <charconv>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/ui/effects/UIShaderGlobals.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {
constexpr const char* kControlColor = "_UIControlColor";
constexpr const char* kMulColor = "_UIMulCol";
// Used both as a keyword on single materials, in SetMat, and as a global keyword, in ShowBlaking
// and at the end of HideBlaking's fade.
constexpr const char* kNoControl = "NOCONTROL";
constexpr float kFadeTime = 0.3f;
}  // namespace

void UIRenderUtil::Init() {
    ENGINE_SLOT_OVERRIDE(UIRenderUtil, poke::SingleBase, Init);
    auto& globals = UIShaderGlobals::Instance();
    globals.SetGlobalColor(kControlColor, engine::Color::White());
    globals.SetGlobalColor(kMulColor, {0.5f, 0.5f, 0.5f, 1.f});
    MsgMgr::Instance().Regist(eMsg::eUIBacking, this);
}

void UIRenderUtil::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(UIRenderUtil, poke::Singleton<poke::UIRenderUtil>, ReleaseIns);
    // A fade left running would go on writing the shader globals and the plate, since its step
    // does not depend on this object.
    if (mFade) engine::Tweens::Kill(mFade);
    mFade = 0;
    MsgMgr::Instance().UnRegist(eMsg::eUIBacking, this);
    Singleton<UIRenderUtil>::ReleaseIns();
}

void UIRenderUtil::GrayAll(engine::GameObject* tr, bool gray) {
    ENGINE_SLOT(UIRenderUtil, GrayAll, tr, gray);
    ChangeAll(tr, eGray, gray);
}

void UIRenderUtil::HighLightAll(engine::GameObject* tr, bool hilight) {
    ENGINE_SLOT(UIRenderUtil, HighLightAll, tr, hilight);
    ChangeAll(tr, eNoControl, hilight);
}

void UIRenderUtil::ChangeAll(engine::GameObject* tr, eMatType t, bool changeTo) {
    ENGINE_SLOT(UIRenderUtil, ChangeAll, tr, t, changeTo);
    // An object named "null" counts as missing too.
    if (!tr || tr->name() == "null") {
        CustomDebug::LogError("hight light transform is null!!!");
        return;
    }
    for (auto* img : tr->GetComponentsInChildren<engine::Image>(true)) ChangeSomething(*img, t, changeTo);
    for (auto* txt : tr->GetComponentsInChildren<engine::Text>(true)) ChangeSomething(*txt, t, changeTo);
}

void UIRenderUtil::ChangeAllColor(engine::GameObject* ob, engine::Color col) {
    ENGINE_SLOT(UIRenderUtil, ChangeAllColor, ob, col);
    if (!ob) return;
    for (auto* img : ob->GetComponentsInChildren<engine::Image>(true)) img->SetColor(col);
    for (auto* txt : ob->GetComponentsInChildren<engine::Text>(true)) txt->SetColor(col);
}

// Sets or clears only the eNoControl bit: 1 with true gives 3, and 3 with false gives 1 again.
int UIRenderUtil::GetControl(int cur, bool control) {
    ENGINE_SLOT_STATIC(UIRenderUtil, GetControl, cur, control);
    return control ? (cur | eNoControl) : (cur & ~eNoControl);
}

// Reads the number after the last underscore, as GetMat writes it: a name ending in "_5" gives 5,
// which is eGray plus eMulColor. A null material, a name without an underscore or one that ends in
// it gives 0.
int UIRenderUtil::GetCurrentInfo(const engine::Material* mat) {
    ENGINE_SLOT_STATIC(UIRenderUtil, GetCurrentInfo, mat);
    if (!mat) return 0;
    const std::string& name = mat->name;
    auto pos = name.rfind('_');
    if (pos == std::string::npos || pos + 1 >= name.size()) return 0;
    int value = 0;
    const char* first = name.data() + pos + 1;
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole suffix must be a number that fits an int, so "_3b" counts as no flags rather than
    // 3.
    if (ec != std::errc() || end != last) return 0;
    return value;
}

void UIRenderUtil::SetMat(engine::Material& mat, int flags) {
    ENGINE_SLOT_STATIC(UIRenderUtil, SetMat, mat, flags);
    // Keywords are switched off as well as on, because a copied material can bring along those of
    // its source.
    auto set = [&mat](const char* keyword, bool on) {
        if (on)
            mat.EnableKeyword(keyword);
        else
            mat.DisableKeyword(keyword);
    };
    set("GRAY", (flags & eGray) != 0);
    set(kNoControl, (flags & eNoControl) != 0);
    set("MULCOL", (flags & eMulColor) != 0);
}

// Returns the variant of a material for the flags in cur. Keys are shader name, underscore and
// flags, so graphics with the same shader share variants. Turning grey on for shader "S" stores
// the current material as "S_0" and makes one named "S_1"; turning it off stores that one as "S_1"
// and finds the first again under "S_0".
std::shared_ptr<engine::Material> UIRenderUtil::GetMat(const std::shared_ptr<engine::Material>& mat, int pre,
                                                       int cur) {
    ENGINE_SLOT(UIRenderUtil, GetMat, mat, pre, cur);
    const std::string prefix = (mat ? mat->shaderName() : std::string("null")) + "_";
    mUIMaterial[prefix + std::to_string(pre)] = mat;
    // A graphic without its own material is stored as a null entry, so a found entry must also be
    // checked for null.
    if (auto it = mUIMaterial.find(prefix + std::to_string(cur)); it != mUIMaterial.end() && it->second)
        return it->second;
    auto made = mat ? std::make_shared<engine::Material>(*mat)
                    : std::make_shared<engine::Material>("Custom/UI/DefaultETC1Add");
    // The name carries the flags to the next change, where GetCurrentInfo reads them back. The new
    // material enters the table only then, when it is passed in as mat.
    made->name = prefix + std::to_string(cur);
    SetMat(*made, cur);
    return made;
}

void UIRenderUtil::ChangeSomething(engine::Graphic& g, eMatType t, bool changeTo) {
    ENGINE_SLOT(UIRenderUtil, ChangeSomething, g, t, changeTo);
    std::shared_ptr<engine::Material> current = g.hasCustomMaterial() ? g.material() : nullptr;
    int pre = GetCurrentInfo(current.get());
    // Other flags survive: from 1 (grey), turning eNoControl on gives 3, and turning eGray off
    // after that gives 2.
    int cur = changeTo ? (pre | t) : (pre & ~static_cast<int>(t));
    g.SetMaterial(GetMat(current, pre, cur));
}

bool UIRenderUtil::HandleMsg(int32_t p0_, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(UIRenderUtil, HandleMsg, p0_, ms, extra);
    if (ms != eMsg::eUIBacking) return false;
    // The pointer form of any_cast yields null for an empty or differently typed value instead of
    // throwing. The function returns false on each path, whether or not it acted on the message.
    if (const bool* show = std::any_cast<bool>(&extra)) {
        if (*show)
            ShowBlaking();
        else
            HideBlaking();
    } else {
        CustomDebug::LogWarning("failed to dim the UI: the message carries no on/off flag");
    }
    return false;
}

void UIRenderUtil::ShowBlaking() {
    ENGINE_SLOT(UIRenderUtil, ShowBlaking);
    if (auto* plate = mPlate ? mPlate() : nullptr) plate->SetEnabled(true);
    // Switched off before the fade starts; HideBlaking switches it on again only once its own fade
    // has ended.
    UIShaderGlobals::Instance().DisableKeyword(kNoControl);
    StartFade(0.55f, 0.59f, false);
}

void UIRenderUtil::HideBlaking() {
    ENGINE_SLOT(UIRenderUtil, HideBlaking);
    StartFade(1.f, 0.f, true);
}

void UIRenderUtil::StartFade(float toGrey, float toAlpha, bool hideAtEnd) {
    ENGINE_SLOT(UIRenderUtil, StartFade, toGrey, toAlpha, hideAtEnd);
    // Only one fade may write the tint and the plate at a time. The new one starts from the
    // current values, so reversing halfway causes no jump.
    if (mFade) engine::Tweens::Kill(mFade);
    auto& globals = UIShaderGlobals::Instance();
    const engine::Color startTint = globals.GetGlobalColor(kControlColor);
    engine::Image* plate = mPlate ? mPlate() : nullptr;
    const float startAlpha = plate ? plate->color().a : 0.f;
    PlateProvider provider = mPlate;
    auto step = [startTint, startAlpha, toGrey, toAlpha, provider](float k) {
        // Going from white to 0.55, the grey at k = 0.5 is 1 - 0.45 * 0.5 = 0.775. Red stands for
        // all three channels, since the tint is kept grey.
        float grey = startTint.r + (toGrey - startTint.r) * k;
        UIShaderGlobals::Instance().SetGlobalColor(kControlColor, {grey, grey, grey, startTint.a});
        // The plate is looked up again each step: the scene may have replaced it.
        if (auto* p = provider ? provider() : nullptr) {
            auto c = p->color();
            c.a = startAlpha + (toAlpha - startAlpha) * k;
            p->SetColor(c);
        }
    };
    auto tween = engine::Tweens::Value<float>(0.f, 1.f, kFadeTime, step);
    if (hideAtEnd) {
        // The plate is disabled only after its alpha has reached the end value; doing it earlier
        // would cut the fade short.
        tween.OnComplete([provider] {
            UIShaderGlobals::Instance().EnableKeyword(kNoControl);
            if (auto* p = provider ? provider() : nullptr) p->SetEnabled(false);
        });
    }
    mFade = tween.id();
}

}  // namespace poke
