/*
 * Chooses and shows the state badge on a player's head. GetPlayerState turns the player's result
 * and action into a state; SetState then loads the picture, starts the pop, and sets the badge's
 * place and the head's tint. The pop works through handles, because its tween can outlast the
 * images.
 */
#include "client/gin13/HeadState.h"

#include "client/table/TableSprites.h"
#include "client/table/WarpPlayer.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {
constexpr engine::Color kGrey{0.4f, 0.4f, 0.4f, 1.f};
}  // namespace

HeadState::eState HeadState::GetPlayerState(const WarpPlayer& player) {
    ENGINE_SLOT_STATIC(HeadState, GetPlayerState, player);
    // Tested before the action state, so a player who has declared and won gets the winner badge,
    // not the declared one.
    if (player.mWinState == ePlayerWinState::eWin) return eState::eWiner;
    switch (player.mActionState()) {
        case ePlayerActionState::eDroped: return eState::eDrop;
        case ePlayerActionState::eDeclaring: return eState::eDeclaring;
        case ePlayerActionState::eDeclared: return eState::eDeclared;
        default: return eState::eNone;
    }
}

std::string HeadState::GetStatePath(eState state) {
    ENGINE_SLOT_STATIC(HeadState, GetStatePath, state);
    switch (state) {
        case eState::eDrop: return std::string(kFolder) + "sign_drop.asset";
        case eState::eWiner: return std::string(kFolder) + "sign_winner.asset";
        case eState::eDeclaring: return std::string(kFolder) + "sign_declaring.asset";
        case eState::eDeclared: return std::string(kFolder) + "sign_declared.asset";
        // eNone has no picture of its own and yields the bare folder.
        default: return kFolder;
    }
}

bool HeadState::IsHandleThisStateAlread(eState state, const std::string& id) const {
    ENGINE_SLOT(HeadState, IsHandleThisStateAlread, state, id);
    auto it = mHeadStateShow.find(id);
    // An id without an entry counts as not shown yet; the end check must come first, as the
    // iterator cannot be read there.
    return it != mHeadStateShow.end() && it->second == state;
}

void HeadState::SetState(const std::string& id, eState state, engine::Image* headImg, engine::Image* stateImg) {
    ENGINE_SLOT(HeadState, SetState, id, state, headImg, stateImg);
    if (IsHandleThisStateAlread(state, id)) return;
    ShowStateAni(id, state, stateImg);
    // The winner's badge goes to the top with the head in full colour; any other state centres the
    // badge and greys the head.
    SetStatePosAndCol(state == eState::eWiner ? posTop : posCenter, stateImg, headImg);
}

void HeadState::ShowStateAni(const std::string& id, eState state, engine::Image* stateImg) {
    ENGINE_SLOT(HeadState, ShowStateAni, id, state, stateImg);
    if (!stateImg) return;
    stateImg->SetSprite(TableSprites::Load(GetStatePath(state)));
    engine::RectTransform* rt = stateImg->rectTransform();
    engine::Handle<engine::Image> badge(stateImg);
    auto pop = engine::Tweens::NewSequence();
    // Resets size, rotation and scale at the start of the pop, so leftovers from an earlier
    // animation do not show. The native size is taken only when a sprite is present.
    pop.InsertCallback(0.0, [badge] {
        engine::Image* image = badge.Get();
        if (!image) return;
        if (image->sprite()) image->SetNativeSize();
        image->rectTransform()->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        image->rectTransform()->localScale = glm::vec3(2.f);
    });
    engine::Handle<engine::RectTransform> held(rt);
    auto shrink = engine::Tweens::To(
        [held] { return held.Get() ? held.Get()->localScale : glm::vec3(1.f); },
        [held](glm::vec3 v) {
            if (engine::RectTransform* r = held.Get()) r->localScale = v;
        },
        glm::vec3(1.f), 0.3);
    shrink.SetEase(engine::Ease::OutBounce);
    // The badge holds double size for 0.1 s, then bounces down to normal in 0.3 s, so the pop
    // lasts 0.4 s.
    pop.AppendInterval(0.1).Append(shrink);
    SingleAnimation::Get(stateImg->gameObject()).ShowAni(engine::Tween(pop.id()), false);
}

void HeadState::SetStatePosAndCol(int pos, engine::Image* stateImg, engine::Image* headImg) {
    ENGINE_SLOT_STATIC(HeadState, SetStatePosAndCol, pos, stateImg, headImg);
    const bool top = pos == posTop;
    // The top place is 70 units above the anchor, which leaves the winner's picture clear of the
    // badge's centre position.
    if (stateImg) stateImg->rectTransform()->anchoredPosition = top ? glm::vec2(0.f, 70.f) : glm::vec2(0.f, 0.f);
    if (headImg) headImg->SetColor(top ? engine::Color::White() : kGrey);
}

}  // namespace poke
