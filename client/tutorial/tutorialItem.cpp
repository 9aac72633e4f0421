#include "client/tutorial/tutorialItem.h"

#include "client/tutorial/ITutorialOverlay.h"

namespace poke {

tutorialItem::tutorialItem(std::shared_ptr<const GuideLocalData> record, ITutorialOverlay* view)
    : itemData(std::move(record)), noviceGuideView(view) {
    ENGINE_SLOT_CTOR(tutorialItem, itemData, view);
}

tutorialItem::~tutorialItem() = default;

bool tutorialItem::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(tutorialItem, HandleMsg, sender, ms, extra);
    return false;
}

void tutorialItem::Begin() {
    ENGINE_SLOT(tutorialItem, Begin);
}

void tutorialItem::Keep() {
    ENGINE_SLOT(tutorialItem, Keep);
}

void tutorialItem::End() {
    ENGINE_SLOT(tutorialItem, End);
}

void tutorialItem::Clear() {
    ENGINE_SLOT(tutorialItem, Clear);
}

void tutorialItem::TutorialUpdate() {
    ENGINE_SLOT(tutorialItem, TutorialUpdate);
}

void tutorialItem::Unsubscribe() {
    ENGINE_SLOT(tutorialItem, Unsubscribe);
}

ITutorialOverlay* tutorialItem::View() const {
    ENGINE_SLOT(tutorialItem, View);
    return noviceGuideView;
}

void tutorialItem::Light(bool on) {
    ENGINE_SLOT(tutorialItem, Light, on);
}

}  // namespace poke
