/*
 * Supplies the table's effects with small steps on chips and cards. A chip is taken from the pool,
 * reset, dressed in the table's currency, given its amount and later returned hidden to the pool.
 * The card helpers show or hide the back, turn the view and reset it before it enters the card
 * cache. Most of them accept a missing object and then do nothing or return none or false.
 */
#include "client/teenpatti/TeenPattiEffectUtil.h"

#include <glm/gtc/quaternion.hpp>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/ui/NumberShow.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// A missing card, object or "cardback" child all give null, which ShowBack ignores and IsBackShown
// reports as false.
engine::GameObject* BackOf(GinPokeMono* card) {
    engine::GameObject* ob = card ? card->gameObject() : nullptr;
    return ob ? ob->Find("cardback") : nullptr;
}

}  // namespace

bool TeenPattiEffectUtil::SeatPos(int32_t seat, glm::vec3& out) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, SeatPos, seat, out);
    // The bound comes from kSeatPos itself. On failure out is left unwritten, so callers must
    // check the result before they use it.
    if (seat < 0 || seat >= static_cast<int32_t>(kSeatPos.size())) {
        CustomDebug::LogError(CompositeFormatArgs("failed to place a chip: seat {0} is not at the table", seat));
        return false;
    }
    out = kSeatPos[static_cast<size_t>(seat)];
    return true;
}

engine::GameObject* TeenPattiEffectUtil::TakeChip(engine::GameObject* pool, int32_t seat) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, TakeChip, pool, seat);
    if (!pool) {
        CustomDebug::LogError("failed to take a chip: the table has no chip pool");
        return nullptr;
    }
    // The pool's first child is reused, and a new chip is made only when the pool is empty. The
    // chip returned is still a child of the pool: unless the caller moves it out, the next call
    // gives the same one.
    engine::GameObject* chip = pool->children().empty() ? nullptr : pool->children().front();
    if (!chip) {
        chip = engine::Template::Instantiate(kChipTemplate, pool);
        if (!chip) {
            CustomDebug::LogError("failed to take a chip: the chip template cannot be made");
            return nullptr;
        }
    }
    if (chip->parent() != pool) chip->SetParent(pool);
    // An earlier flight's fade may still run on the idle chip.
    engine::Tweens::KillAll(chip);
    auto* rt = engine::RectTransform::Of(chip);
    if (rt) {
        glm::vec3 at;
        // Seat -1 means that the chip keeps its place, and the check order spares it the error
        // log. A seat outside the table is logged and leaves the place alone too.
        if (seat != -1 && SeatPos(seat, at)) rt->SetLocalPosition(at);
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    if (TeenPattiData* data = TeenPattiDataUtil::mData()) data->InitMoneyImg(chip);
    // The chip is not activated here; one that came back through ReturnChip is still hidden until
    // the caller shows it.
    return chip;
}

void TeenPattiEffectUtil::ReturnChip(engine::GameObject* chip, engine::GameObject* pool) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, ReturnChip, chip, pool);
    if (!chip || chip->IsDestroying()) return;
    // When the pool is missing or being destroyed, the chip stays under its present parent and is
    // only hidden.
    if (pool && !pool->IsDestroying() && chip->parent() != pool) chip->SetParent(pool);
    chip->SetActive(false);
}

std::string TeenPattiEffectUtil::ChipText(int64_t amount) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, ChipText, amount);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    // Gem amounts are converted by ChangeNumTwo before they are formatted. Without table data the
    // amount is written as on a coin table.
    if (data && data->mIsGemTable) return NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(amount), true, false, false);
    return NumberShow::GetShowNumber(amount, true, false);
}

void TeenPattiEffectUtil::SetChipText(engine::GameObject* chip, int64_t amount) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, SetChipText, chip, amount);
    engine::GameObject* label = chip ? chip->Find("coinNum") : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) text->SetText(ChipText(amount));
}

engine::CanvasGroup* TeenPattiEffectUtil::AlphaGroup(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, AlphaGroup, ob);
    if (!ob) return nullptr;
    auto* group = ob->GetComponent<engine::CanvasGroup>();
    // The group is added once; later calls for the same object find it again.
    return group ? group : ob->AddComponent<engine::CanvasGroup>();
}

void TeenPattiEffectUtil::ParentKeepingPlace(engine::GameObject* ob, engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, ParentKeepingPlace, ob, parent);
    if (!ob || !parent || ob->parent() == parent) return;
    auto* rt = engine::RectTransform::Of(ob);
    if (!rt) {
        ob->SetParent(parent);
        return;
    }
    // The position has to be read before the parent changes and written back afterwards, or the
    // object would jump with its new parent.
    const glm::vec3 pos = rt->position();
    ob->SetParent(parent);
    rt->SetPosition(pos);
}

void TeenPattiEffectUtil::ShowBack(GinPokeMono* card, bool show) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, ShowBack, card, show);
    if (engine::GameObject* back = BackOf(card)) back->SetActive(show);
}

bool TeenPattiEffectUtil::IsBackShown(GinPokeMono* card) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, IsBackShown, card);
    engine::GameObject* back = BackOf(card);
    return back && back->activeSelf();
}

bool TeenPattiEffectUtil::HasFace(GinPokeMono* card) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, HasFace, card);
    // Value 0 is the blank card that the deal takes from the cache: it counts as faceless even if
    // its image still holds a sprite.
    if (!card || card->value == 0) return false;
    engine::Image* face = card->mPoke();
    return face && face->sprite();
}

void TeenPattiEffectUtil::SetTurn(GinPokeMono* card, float y, float z) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, SetTurn, card, y, z);
    engine::RectTransform* rt = card ? card->mRectTranseform() : nullptr;
    if (!rt) return;
    // The angles replace the whole rotation, with x at 0, so repeated calls do not add up.
    rt->localRotation = engine::QuatFromEuler({0.f, y, z});
}

void TeenPattiEffectUtil::ReadyForCache(GinPokeMono* card) {
    ENGINE_SLOT_STATIC(TeenPattiEffectUtil, ReadyForCache, card);
    if (!card) return;
    // An effect may have been ended halfway through a turn; without this reset the next user of
    // the view would inherit its back and its pose.
    ShowBack(card, false);
    card->SetScaleRotateOri();
}

}  // namespace poke
