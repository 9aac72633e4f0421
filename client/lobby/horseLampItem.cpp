/*
 * Scrolls one marquee text to the left by a fixed step per MoveAni call. StartAni has to run
 * first: it puts the text in place and works out the target x, which is 0 until then and would end
 * the item at once. EndAni only sets the flag that Ended reports.
 */
#include "client/lobby/horseLampItem.h"

#include <utility>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

engine::RectTransform* RectOf(const engine::Handle<engine::Text>& text) {
    engine::Text* widget = text.Get();
    return widget ? engine::RectTransform::Of(widget->gameObject()) : nullptr;
}
}  // namespace

horseLampItem::horseLampItem(std::string content, engine::Text* text, float width)
    : mContent(std::move(content)), mText(text), mBGWidth(width) {
    ENGINE_SLOT_CTOR(horseLampItem, mContent, text, width);
}

void horseLampItem::StartAni() {
    ENGINE_SLOT(horseLampItem, StartAni);
    IsStart = true;
    engine::Text* widget = mText.Get();
    engine::RectTransform* rect = RectOf(mText);
    // Without its widget the text can never leave the window: it ends here
    // rather than hold up the texts behind it.
    if (!widget || !rect) {
        EndAni();
        return;
    }
    widget->SetText(mContent);
    rect->anchoredPosition = {0.f, 0.f};
    // A text 300 wide in a window of 500 gets the target -800. From 0, 267 moves of 3 bring it to
    // -801, and the next MoveAni call ends it.
    mTarget_x = -(widget->preferredWidth() + mBGWidth);
}

void horseLampItem::MoveAni() {
    ENGINE_SLOT(horseLampItem, MoveAni);
    engine::RectTransform* rect = RectOf(mText);
    if (!rect || rect->anchoredPosition.x <= mTarget_x) {
        EndAni();
        return;
    }
    rect->anchoredPosition = {rect->anchoredPosition.x - kStep, 0.f};
}

void horseLampItem::EndAni() {
    ENGINE_SLOT(horseLampItem, EndAni);
    IsEnd = true;
}

}  // namespace poke
