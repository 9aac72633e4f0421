/*
 * Keeps a list of options with one chosen index, and builds the popup list from scratch each time
 * it opens. Index changes go through Set, which clamps, refreshes the caption and then notifies if
 * asked; ClearOptions alone resets the index directly. Show creates the list object with a button
 * per option, whose listener sets the value and calls Hide. mList tells whether the popup is open,
 * and Hide destroys it.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    mOptions = std::move(options);
    // Fits the old index to the new options: index 5 with three options becomes 2 and listeners
    // are told, while an index that still fits raises no event even if its text differs.
    Set(mValue, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) mOptions.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<OptionData> options) {
    for (auto& o : options) mOptions.push_back(std::move(o));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    mOptions.clear();
    // Set directly, so clearing does not notify listeners.
    mValue = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}
void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // The empty case is handled apart because std::clamp needs its upper bound not to be below the
    // lower one, and here it would be -1.
    int clamped = mOptions.empty() ? 0 : std::clamp(value, 0, static_cast<int>(mOptions.size()) - 1);
    if (clamped == mValue) {
        // The index may be the same while the option behind it has changed, so the caption is
        // still refreshed.
        RefreshShownValue();
        return;
    }
    mValue = clamped;
    RefreshShownValue();
    // Comes last, so listeners see the new value and caption.
    if (notify) onValueChanged.Invoke(mValue);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = mValue >= 0 && mValue < static_cast<int>(mOptions.size())
                                  ? &mOptions[static_cast<size_t>(mValue)]
                                  : nullptr;
    if (Text* t = captionText.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = captionImage.Get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        // An Image without a sprite still draws a plain quad, so it is switched off when the
        // option has no picture.
        i->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    // A second list would replace the first in mList and leave it open with nothing to close it.
    if (isExpanded() || !IsInteractable() || !gameObject()) return;
    auto& world = World::Instance();
    GameObject* list = world.CreateObject("Dropdown List", gameObject());
    auto* listRt = list->AddComponent<RectTransform>();
    // Anchored to the widget's bottom edge with the pivot at its own top, the list hangs below at
    // the same width. Five options of 40 make it 200 high.
    listRt->anchorMin = {0.f, 0.f};
    listRt->anchorMax = {1.f, 0.f};
    listRt->pivot = {0.5f, 1.f};
    listRt->sizeDelta = {0.f, itemHeight * static_cast<float>(mOptions.size())};
    // Drawn above everything around it.
    auto* canvas = list->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    Canvas* parentCanvas = Canvas::Of(gameObject());
    canvas->sortingOrder = (parentCanvas ? parentCanvas->EffectiveSortingOrder() : 0) + 1;
    list->AddComponent<Graphic>();
    for (size_t i = 0; i < mOptions.size(); ++i) {
        GameObject* item = world.CreateObject("Item " + std::to_string(i) + ": " + mOptions[i].text, list);
        auto* rt = item->AddComponent<RectTransform>();
        rt->anchorMin = {0.f, 1.f};
        rt->anchorMax = {1.f, 1.f};
        rt->pivot = {0.5f, 1.f};
        rt->sizeDelta = {0.f, itemHeight};
        // Rows count down from the list's top: with a height of 40, row 2 sits at -80.
        rt->anchoredPosition = {0.f, -itemHeight * static_cast<float>(i)};
        auto* background = item->AddComponent<Graphic>();
        GameObject* label = world.CreateObject("Item Label", item);
        label->AddComponent<RectTransform>()->StretchToParent();
        auto* text = label->AddComponent<Text>();
        text->SetText(mOptions[i].text);
        // Lets clicks pass through the label to the row's background, the button's target graphic.
        text->raycastTarget = false;
        auto* button = item->AddComponent<Button>();
        button->targetGraphic = Handle<Graphic>(background);
        // The listener holds a handle and tests it, so it does nothing if the dropdown is gone by
        // then.
        Handle<Dropdown> self(this);
        int index = static_cast<int>(i);
        button->onClick.AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
    }
    mList = ObjectRef(list);
}

void Dropdown::Hide() {
    if (GameObject* list = mList.Get()) list->Destroy();
    // Cleared at once, so isExpanded is false right after this call.
    mList.Reset();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The popup does not outlive the widget's active state.
    Hide();
}

}  // namespace engine
