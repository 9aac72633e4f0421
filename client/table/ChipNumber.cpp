/*
 * Keeps an amount label under a 3D chip pile and shows or hides the two together. CreateChipNumber
 * binds them and leaves both at scale zero; mNum fills in the text, the show methods bring the
 * scale back, and LateUpdate places the label again from the pile's position. Pile, camera and
 * text are held through handles, so code that uses them looks them up afresh and does nothing when
 * they are gone.
 */
#include "client/table/ChipNumber.h"

#include "client/table/SceneUIInfoMgr.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// One source serves all labels; as a function-local static it is built on first use.
ChipNumber::PlayMethodSource& PlayMethod() {
    static ChipNumber::PlayMethodSource source;
    return source;
}

void Scale(engine::GameObject* ob, glm::vec3 s) {
    if (auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr) rt->localScale = s;
}

}  // namespace

void ChipNumber::SetPlayMethodSource(PlayMethodSource source) {
    ENGINE_SLOT_STATIC(ChipNumber, SetPlayMethodSource, source);
    PlayMethod() = std::move(source);
}

ChipNumber* ChipNumber::CreateChipNumber(engine::GameObject* chip, engine::GameObject* ui, game_view* view) {
    ENGINE_SLOT_STATIC(ChipNumber, CreateChipNumber, chip, ui, view);
    if (!chip || !ui) return nullptr;
    chip->SetActive(true);
    ui->SetActive(true);
    // The component sits on the label's object, so gameObject() is the label in these methods and
    // mChip_ is the pile.
    auto* number = ui->AddComponent<ChipNumber>();
    number->CreateNumber(chip, view);
    number->mEnable(false);
    return number;
}

void ChipNumber::CreateNumber(engine::GameObject* chip, game_view* view) {
    ENGINE_SLOT(ChipNumber, CreateNumber, chip, view);
    mChip_ = engine::Handle<engine::GameObject>(chip);
    mCam_ = engine::Handle<engine::Camera>(SceneUIInfoMgr::Instance().mUiCamera());
    mText_ = engine::Handle<engine::Text>(gameObject()->GetComponentInChildren<engine::Text>(true));
}

void ChipNumber::mEnable(bool enable) {
    ENGINE_SLOT(ChipNumber, mEnable, enable);
    // Hiding works by scale alone; both objects stay active.
    const glm::vec3 s(enable ? 1.f : 0.f);
    Scale(mChip_.Get(), s);
    Scale(gameObject(), s);
}

void ChipNumber::mNum(int32_t num) {
    ENGINE_SLOT(ChipNumber, mNum, num);
    engine::Text* text = mText_.Get();
    if (!text) return;
    // Without an installed source the method is 0, which matches neither gem table, so the amount
    // is shown as whole gold.
    const int32_t method = PlayMethod() ? PlayMethod()() : 0;
    if (method == kPlay13Gem || method == kPlayPoolGem) {
        // At a gem table a num of 1500 means 1.5; elsewhere it means 1500.
        text->SetText(NumberShow::GetShowNumber(Decimal::FromThousandths(num), true, false, false));
    } else {
        text->SetText(NumberShow::GetShowNumber(static_cast<int64_t>(num), true, false));
    }
}

void ChipNumber::EnableNumber(bool enable) {
    ENGINE_SLOT(ChipNumber, EnableNumber, enable);
    Scale(gameObject(), glm::vec3(enable ? 1.f : 0.f));
}

engine::Sequence ChipNumber::GetShowSeq() {
    ENGINE_SLOT(ChipNumber, GetShowSeq);
    engine::Sequence seq = engine::Tweens::NewSequence();
    engine::GameObject* chip = mChip_.Get();
    if (!chip) return seq;
    // Only y is flattened, so the pile rises from nothing at its full width. This happens while
    // the sequence is built, not when it starts.
    Scale(chip, {1.f, 0.f, 1.f});
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(chip));
    seq.Append(engine::Tweens::To([rt] { return rt ? rt->localScale.y : 1.f; },
                                  [rt](float y) {
                                      if (rt) rt->localScale.y = y;
                                  },
                                  1.f, 0.3)
                   .SetEase(engine::Ease::OutBounce));
    engine::Handle<ChipNumber> self(this);
    // The label appears once the 0.3 second rise is over. The handle covers a component destroyed
    // before then.
    seq.AppendCallback([self] {
        if (self) self->mEnable(true);
    });
    seq.SetLink(chip);
    return seq;
}

void ChipNumber::ShowEffect() {
    ENGINE_SLOT(ChipNumber, ShowEffect);
    engine::GameObject* chip = mChip_.Get();
    if (!chip) return;
    engine::Sequence seq = GetShowSeq();
    SingleAnimation::Get(chip).ShowAni(engine::Tween(seq.id()), false);
}

void ChipNumber::ShowAniDown() {
    ENGINE_SLOT(ChipNumber, ShowAniDown);
    Scale(mChip_.Get(), glm::vec3(0.f));
    mEnable(true);
}

void ChipNumber::DestroyChip() {
    ENGINE_SLOT(ChipNumber, DestroyChip);
    auto& world = engine::World::Instance();
    if (engine::GameObject* chip = mChip_.Get()) world.Destroy(chip);
    // This object carries the component itself, so callers must drop their ChipNumber pointer
    // after the call.
    world.Destroy(gameObject());
}

void ChipNumber::LateUpdate() {
    ENGINE_SLOT_OVERRIDE(ChipNumber, engine::Component, LateUpdate);
    engine::GameObject* chip = mChip_.Get();
    engine::Camera* cam = mCam_.Get();
    auto* chipRt = chip ? engine::RectTransform::Of(chip) : nullptr;
    auto* own = engine::RectTransform::Of(gameObject());
    if (!chipRt || !cam || !own) return;
    glm::vec3 below = chipRt->position();
    // The offset is taken in world space before projecting, so it shrinks on screen as the pile
    // gets farther from a perspective camera.
    below.y -= 0.2f;
    auto screen = cam->WorldToScreenPoint(below);
    if (!screen) return;
    glm::vec3 onPlane = screen.value();
    // The z of a screen point is its distance from the camera. Swapping in the UI plane's distance
    // keeps the label at the same spot on screen while moving it onto that plane.
    onPlane.z = SceneUIInfoMgr::Instance().mUIDis_();
    auto world = cam->ScreenToWorldPoint(onPlane);
    if (world) own->SetPosition(world.value());
}

int32_t Chip3dInfo::getGlobalDataKey() {
    ENGINE_SLOT(Chip3dInfo, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eChipNumber);
}

}  // namespace poke
