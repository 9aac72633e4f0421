#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class ScrollRect;

// A long list on a ScrollRect (on the same object) that keeps only the rows
// in view: rows that scroll out are reused for rows that scroll in, and the
// item-load listeners fill each row with its index. Rows are equal-sized,
// stacked top-down (vertical) or left to right. Main thread.
class RecyclingList : public UIBehaviour {
public:
    using ItemFactory = std::function<GameObject*(GameObject* parent)>;

    float itemSize = 100.f;  // along the scroll axis
    float spacing = 0.f;
    // Makes a new row under `parent`; a bare object with a RectTransform by default.
    ItemFactory createItem;
    UIEvent<GameObject*, int> onItemLoad;

    int totalCount() const { return mTotal; }
    // Sizes the content for `count` rows and reloads the rows in view.
    void SetTotalCount(int count);
    // Scrolls back to the first row and reloads every row in view.
    void RefillCells();
    // Reloads the rows in view where they are.
    void RefreshCells();
    // The row showing `index`, if it is in view.
    GameObject* ItemAt(int index) const;
    // Rows made so far, shown or parked.
    size_t poolSize() const { return mShown.size() + mFree.size(); }

    void LateUpdate() override;

private:
    ScrollRect* scroll() const;
    bool vertical() const;
    void UpdateVisible(bool reloadAll);
    void Layout(GameObject* item, int index) const;

    int mTotal = 0;
    std::map<int, ObjectRef> mShown;
    std::vector<ObjectRef> mFree;
};

}  // namespace engine
