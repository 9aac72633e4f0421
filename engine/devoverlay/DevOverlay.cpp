/*
 * Draws immediate-mode buttons and labels from a pool of scene objects. Each late update RunSteps
 * restarts the call count and runs the registered steps; every Button or Label call takes the next
 * slot through Take, which reuses a live one or builds it with MakeSlot. Slots left over are
 * hidden. Clicks gather in the slot's DevOverlayHit between frames and are consumed by the Button
 * call that takes the same slot.
 */
#include "engine/devoverlay/DevOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

namespace {

// A handle and not a pointer: once the overlay object is gone Get gives null, and Instance builds
// a new one.
Handle<DevOverlay>& Current() {
    static Handle<DevOverlay> current;
    return current;
}

constexpr Color kButton{0.16f, 0.18f, 0.24f, 0.92f};
constexpr Color kLabelBack{0.f, 0.f, 0.f, 0.55f};
constexpr Color kInk{0.95f, 0.95f, 0.97f, 1.f};

// One line that fits its widget: the height's size, smaller for a long text
// (a glyph is about 0.6 of the size wide), never below 10.
void Fit(Text& text, const DevRect& rect, std::string_view label) {
    // For a rectangle 200 wide and 40 high, a 10-character label gets min(16, 31.6, 24) = 16,
    // while a 30-character one gets 190 / 18 = 10.5, cut to 10. An empty label skips the division
    // by its length.
    const float byHeight = rect.height * 0.4f;
    const float byWidth = label.empty() ? byHeight : (rect.width - 10.f) / (0.6f * static_cast<float>(label.size()));
    text.SetFontSize(std::clamp(static_cast<int>(std::min({byHeight, byWidth, 24.f})), 10, 24));
    text.SetText(std::string(label));
}

}  // namespace

// The objects belong to the scene, not to the slot, so each handle is checked before use.
struct DevOverlay::Slot {
    Handle<GameObject> object;
    Handle<Image> back;
    Handle<Text> text;
    Handle<DevOverlayHit> hit;
};

DevOverlay::DevOverlay() = default;
DevOverlay::~DevOverlay() = default;

void DevOverlayHit::OnPointerClick(PointerEventData&) { ++clicks; }

DevOverlay& DevOverlay::Instance() {
    if (DevOverlay* live = Current().Get()) return *live;
    auto& world = World::Instance();
    auto* go = world.CreateObject("DevOverlay");
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 1.f};
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    go->AddComponent<GraphicRaycaster>();
    world.DontDestroyOnLoad(go);
    auto* overlay = go->AddComponent<DevOverlay>();
    Current() = Handle<DevOverlay>(overlay);
    return *overlay;
}

bool DevOverlay::Exists() { return Current().Get() != nullptr; }

uint64_t DevOverlay::AddStep(Step step) {
    const uint64_t id = mNextId++;
    // An empty step gets an id but is not stored; removing that id later does nothing.
    if (step) mSteps.push_back({id, std::move(step)});
    return id;
}

void DevOverlay::RemoveStep(uint64_t id) {
    std::erase_if(mSteps, [id](const StepEntry& e) { return e.id == id; });
}

DevOverlay::Slot& DevOverlay::MakeSlot() {
    auto& world = World::Instance();
    auto* go = world.CreateObject("widget" + std::to_string(mSlots.size()), gameObject());
    auto* rt = go->AddComponent<RectTransform>();
    // Placed from the screen's upper-left corner, as the widgets are given.
    rt->anchorMin = rt->anchorMax = {0.f, 1.f};
    rt->pivot = {0.f, 1.f};
    auto* back = go->AddComponent<Image>();
    go->AddComponent<DevOverlayHit>();
    auto* label = world.CreateObject("text", go);
    auto* lrt = label->AddComponent<RectTransform>();
    lrt->anchorMin = {0.f, 0.f};
    lrt->anchorMax = {1.f, 1.f};
    // With the anchors stretched over the parent, this makes the text 8 narrower than its widget.
    lrt->sizeDelta = {-8.f, 0.f};
    auto* text = label->AddComponent<Text>();
    text->SetColor(kInk);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    // The text lies over the image; it must not catch the ray, since the click handler sits on the
    // parent with the image.
    text->raycastTarget = false;
    mSlots.push_back(std::make_unique<Slot>(Slot{go->handle(), Handle<Image>(back), Handle<Text>(text),
                                                 Handle<DevOverlayHit>(go->GetComponent<DevOverlayHit>())}));
    return *mSlots.back();
}

DevOverlay::Slot& DevOverlay::Take(DevRect rect, bool button) {
    // Slots whose objects went with the world are made again.
    while (mUsed < mSlots.size() && !mSlots[mUsed]->object.Get()) {
        // Erased rather than skipped, so index mUsed ends on a live slot or at the end of the
        // pool, where MakeSlot appends.
        mSlots.erase(mSlots.begin() + static_cast<std::ptrdiff_t>(mUsed));
    }
    Slot& slot = mUsed < mSlots.size() ? *mSlots[mUsed] : MakeSlot();
    ++mUsed;
    GameObject* go = slot.object.Get();
    go->SetActive(true);
    // DevRect's y grows downwards and the anchored position's upwards, hence the minus: {10, 20,
    // 100, 30} is placed at {11, -21} with size {98, 28}.
    auto* rt = RectTransform::Of(go);
    // Drawn a pixel inside its rectangle, so widgets that touch stay apart.
    rt->anchoredPosition = {rect.x + 1.f, -rect.y - 1.f};
    rt->sizeDelta = {std::max(rect.width - 2.f, 0.f), std::max(rect.height - 2.f, 0.f)};
    if (Image* back = slot.back.Get()) {
        back->SetColor(button ? kButton : kLabelBack);
        back->raycastTarget = button;
    }
    // A label takes no clicks; one that was a button last frame forgets them.
    if (!button)
        if (DevOverlayHit* hit = slot.hit.Get()) hit->clicks = 0;
    return slot;
}

bool DevOverlay::Button(DevRect rect, std::string_view label) {
    Slot& slot = Take(rect, true);
    if (Text* text = slot.text.Get()) {
        Fit(*text, rect, label);
        text->SetAlignment(TextAnchor::MiddleCenter);
    }
    DevOverlayHit* hit = slot.hit.Get();
    if (!hit || hit->clicks == 0) return false;
    // One click per call: two clicks that arrive between frames give true in two successive
    // frames.
    --hit->clicks;
    return true;
}

void DevOverlay::Label(DevRect rect, std::string_view text) {
    Slot& slot = Take(rect, false);
    if (Text* t = slot.text.Get()) {
        Fit(*t, rect, text);
        t->SetAlignment(TextAnchor::MiddleLeft);
    }
}

void DevOverlay::RunSteps() {
    if (mRunning) return;  // a step that runs the steps again would loop
    mRunning = true;
    mUsed = 0;
    // A step may add or remove steps; this frame runs the ones present now.
    std::vector<StepEntry> steps = mSteps;
    // Runs from the copy, so a step removed by an earlier one still runs this frame and an added
    // one starts with the next run.
    for (StepEntry& e : steps) e.step(*this);
    for (size_t i = mUsed; i < mSlots.size(); ++i)
        if (GameObject* go = mSlots[i]->object.Get()) {
            go->SetActive(false);
            // Without this, a click left on a hidden button would fire when a step shows it again.
            if (DevOverlayHit* hit = mSlots[i]->hit.Get()) hit->clicks = 0;
        }
    mRunning = false;
}

void DevOverlay::LateUpdate() { RunSteps(); }

GameObject* DevOverlay::WidgetObject(size_t index) const {
    // Slots from mUsed on are hidden leftovers and count as absent.
    return index < mUsed ? mSlots[index]->object.Get() : nullptr;
}

}  // namespace engine
