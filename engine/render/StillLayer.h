#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Marks a subtree whose pictures mostly lie still (chips on a table). Where
// the backend can draw into a picture of its own (GL), the renderer keeps the
// leading run of the subtree's quads that came out the same in the last two
// frames drawn in such a picture, adds the ones that come to rest behind
// them, and draws the run as one quad: the pixels are those of the quads
// drawn one by one, without filling them anew every frame. A quad of the run
// that changes, goes or comes between them draws the subtree quad by quad
// again until it lies still. Texts, particles and effects in the subtree are
// drawn as ever, and so is everything after them. The subtree's graphics are
// expected to share their canvas's sort order. Main thread.
class StillLayer : public UIBehaviour {
public:
    // The enabled one on `object`, or none.
    static StillLayer* On(const GameObject* object);
    // 0 when there is none at all: the renderer then looks no further.
    static size_t EnabledCount();

    void OnEnable() override;
    void OnDisable() override;
    ~StillLayer() override;

private:
    void Unlist();
    bool mListed = false;
};

}  // namespace engine
