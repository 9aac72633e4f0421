/*
 * Slides a set of card nodes to evenly spaced places around the origin of one layer and brings
 * them to full scale on the way. The constructor derives card width, row width and spacing from
 * the first card, and GetLocalPosX turns them into a target for each index. BeginAni moves the
 * living cards under the layer and starts one tween sequence per card, linked to the card's
 * object. The sequence ids are kept so that EndAni, which the destructor also calls, can kill
 * them.
 */
#include "client/malay/MalayRyMidLayerEffect.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyViewNodes.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

MalayRyMidLayerEffect::MalayRyMidLayerEffect(std::vector<engine::Handle<engine::RectTransform>> cards)
    : mCardLst(std::move(cards)) {
    ENGINE_SLOT_CTOR(MalayRyMidLayerEffect, cards);
    const size_t n = mCardLst.size();
    engine::RectTransform* first = n > 0 ? mCardLst.front().Get() : nullptr;
    if (!first) {
        CustomDebug::LogError("failed to gather laid cards: no first card");
        return;
    }
    _cardWidth = first->rect().width;
    if (n > kMaxRow) {
        _totalWidth = static_cast<float>(kMaxRow) * _cardWidth;
        // First and last card stay flush with the row's ends: ten cards 100 wide give (700 - 100)
        // / 9, about 66.7 between neighbours. The divisor is at least seven here.
        _cardInterval = (_totalWidth - _cardWidth) / static_cast<float>(n - 1);
    } else {
        _totalWidth = static_cast<float>(n) * _cardWidth;
        _cardInterval = _cardWidth;
    }
}

MalayRyMidLayerEffect::~MalayRyMidLayerEffect() { EndAni(); }

glm::vec3 MalayRyMidLayerEffect::GetLocalPosX(int32_t i) const {
    ENGINE_SLOT(MalayRyMidLayerEffect, GetLocalPosX, i);
    // Three cards 100 wide land at -100, 0 and 100.
    return {_cardWidth / 2.f - _totalWidth / 2.f + static_cast<float>(i) * _cardInterval, 0.f, 0.f};
}

float MalayRyMidLayerEffect::BeginAni(const std::any& ob) {
    ENGINE_SLOT(MalayRyMidLayerEffect, BeginAni, ob);
    engine::RectTransform* layer = nullptr;
    // The pointer form of any_cast yields null for an empty or differently typed value, which
    // leads to the open view's layer instead of an exception.
    if (const auto* given = std::any_cast<engine::RectTransform*>(&ob)) layer = *given;
    if (!layer) layer = MalayRyViewNodes::Rect(MalayRyViewNodes::kMidderLayer);
    for (size_t i = 0; i < mCardLst.size(); ++i) {
        engine::RectTransform* card = mCardLst[i].Get();
        if (!card) continue;
        if (layer) {
            // Keeps its place on screen while it changes parent.
            const glm::vec3 at = card->position();
            card->gameObject()->SetParent(layer->gameObject());
            card->SetPosition(at);
        }
        engine::Handle<engine::RectTransform> ref(card);
        const glm::vec3 to = GetLocalPosX(static_cast<int32_t>(i));
        engine::Sequence seq = engine::Tweens::NewSequence();
        // Runs on later frames, so the card is looked up through its handle each time and skipped
        // once it is gone.
        seq.Insert(0, engine::Tweens::Value(card->localPosition(), to, _singleMoveTime, [ref](glm::vec3 v) {
            if (engine::RectTransform* rt = ref.Get()) rt->SetLocalPosition(v);
        }));
        seq.Insert(0, engine::Tweens::Value(card->localScale, glm::vec3(1.f), _singleMoveTime, [ref](glm::vec3 v) {
            if (engine::RectTransform* rt = ref.Get()) rt->localScale = v;
        }));
        seq.SetLink(card->gameObject());
        _tweens.push_back(seq.id());
    }
    _totalTime = _singleMoveTime + _stopTime;
    return _totalTime;
}

float MalayRyMidLayerEffect::GetAniTime() {
    ENGINE_SLOT(MalayRyMidLayerEffect, GetAniTime);
    return _totalTime;
}

void MalayRyMidLayerEffect::EndAni() {
    ENGINE_SLOT(MalayRyMidLayerEffect, EndAni);
    for (uint64_t id : _tweens) engine::Tweens::Kill(id);
    _tweens.clear();
}

}  // namespace poke
