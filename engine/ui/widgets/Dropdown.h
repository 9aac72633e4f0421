#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Image;
class Text;

// A choice among options: the caption shows the chosen one; a click opens a
// list below the widget ("Dropdown List", one button per option) and a
// click on an option chooses it and closes the list. Main thread.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Handle<Text> captionText;
    Handle<Image> captionImage;
    float itemHeight = 40.f;
    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return mOptions; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::vector<OptionData> options);
    void ClearOptions();

    // Index of the chosen option; clamped into the options (0 when none).
    int value() const { return mValue; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();

    bool isExpanded() const { return mList.IsAlive(); }
    void Show();
    void Hide();
    // The open list, for tests and templates.
    GameObject* list() const { return mList.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> mOptions;
    int mValue = 0;
    ObjectRef mList;
};

}  // namespace engine
