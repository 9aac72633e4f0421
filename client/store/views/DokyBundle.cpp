/*
 * Formats money amounts and plays a short warning on a text: it appears at double size, settles,
 * then turns transparent. Each running warning leaves an ending in the caller's SingleActionCalls
 * under session and id, and the next DoWarning with the same pair runs it first.
 */
#include "client/store/views/DokyBundle.h"

#include <memory>

#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/NumberShow.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

std::optional<std::string>& SymbolStore() {
    static std::optional<std::string> symbol;
    return symbol;
}

}  // namespace

const std::string& DokyBundle::moneySymbol() {
    ENGINE_SLOT_STATIC(DokyBundle, moneySymbol);
    auto& symbol = SymbolStore();
    // Looked up once and kept, so later calls return the same string until ResetForTests clears
    // it.
    if (!symbol) symbol = Localization::GetStr("REAL_WALLET_WITHDRAW_37");
    return *symbol;
}

std::string DokyBundle::GetText(int64_t count) {
    ENGINE_SLOT_STATIC(DokyBundle, GetText, count);
    return moneySymbol() + NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(count), true, false, false);
}

void DokyBundle::DoWarning(engine::Text* tx, const std::optional<std::string>& warning, SingleActionCalls& action,
                           int id, int sesssion) {
    ENGINE_SLOT_STATIC(DokyBundle, DoWarning, tx, warning, action, id, sesssion);
    // Must run before the scale is read below. With a resting scale of 1, a warning repeated at
    // its start would otherwise take 2 as the resting scale and grow to 4. It runs even when `tx`
    // is null.
    if (auto ending = action.GetAction(sesssion, id)) ending();
    if (!tx) return;
    // Without a warning text the label's present words are shown.
    if (warning && !warning->empty()) tx->SetText(*warning);
    engine::RectTransform* rect = engine::RectTransform::Of(tx->gameObject());
    if (!rect) return;
    const glm::vec3 scale = rect->localScale;
    engine::Color colour = tx->color();
    // An earlier warning leaves the text at alpha 0, so it has to be made opaque again.
    colour.a = 1.f;
    tx->SetColor(colour);
    rect->localScale = scale * 2.f;

    engine::Handle<engine::Text> text(tx);
    engine::Handle<engine::RectTransform> held(rect);
    // The getter must return something even when the transform has gone, hence the plain scale of
    // 1.
    auto get = [held] {
        const engine::RectTransform* r = held.Get();
        return r ? r->localScale : glm::vec3(1.f);
    };
    auto set = [held](glm::vec3 v) {
        if (engine::RectTransform* r = held.Get()) r->localScale = v;
    };
    auto transparent = [text] {
        if (engine::Text* t = text.Get()) {
            engine::Color c = t->color();
            c.a = 0.f;
            t->SetColor(c);
        }
    };
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Insert(0, engine::Tweens::To(get, set, glm::vec3(1.f), kSettleSeconds).SetEase(engine::Ease::OutBack));
    // Both times count from the sequence's start, so the text vanishes at kShowSeconds however
    // long the settling takes.
    seq.InsertCallback(kShowSeconds, transparent);
    seq.SetLink(tx->gameObject());
    // The ending holds the sequence by copy: stopping one already over or killed does nothing.
    action.AddAction(sesssion, id, [seq, held, scale, transparent]() mutable {
        if (seq.IsActive()) seq.Kill();
        // An interrupted warning goes straight to its final look: the scale read before the
        // doubling, and transparent.
        if (engine::RectTransform* r = held.Get()) r->localScale = scale;
        transparent();
    });
}

void DokyBundle::ResetForTests() {
    ENGINE_SLOT_STATIC(DokyBundle, ResetForTests);
    SymbolStore().reset();
}

}  // namespace poke
