#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Makes an object one-sided: it and everything under it are drawn only while
// its front faces the viewer, as a back-face-culled quad would be. A card is
// a face and a back, each one-sided, the back turned 180 degrees about y, so
// a card turned past 90 degrees shows its back, and the back reads the right
// way round. Mirroring by a negative scale turns it away too. Main thread.
class SingleSided : public UIBehaviour {
public:
    // The enabled one on `object`, or none.
    static SingleSided* On(const GameObject* object);
    // 0 when there is none at all: the renderer then looks no further.
    static size_t EnabledCount();

    void OnEnable() override;
    void OnDisable() override;
    ~SingleSided() override;

private:
    void Unlist();
    bool mListed = false;
};

}  // namespace engine
