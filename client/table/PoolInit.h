#pragma once

#include <memory>
#include <string>

#include "client/core/GameObjectPool.h"
#include "client/core/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

// Sets up the table objects' pools when the lobby is entered: each pool's
// template, its release hook and the objects made in advance. Main thread.
class PoolInit : public Singleton<PoolInit> {
    friend class Singleton<PoolInit>;

public:
    void Init() override;

    // The template's parsed text, or none when it is absent.
    static std::shared_ptr<const void> GetOri(const std::string& path);

    // A pool whose template is missing (a game not in this build yet) keeps
    // its entry but makes nothing in advance; the miss is logged once a run.
    template <typename T>
    void SetPool(const std::string& path, int initCount) {
        auto tree = GetOri(path);
        // The pools outlive this instance (logout), so the hook keeps only
        // the parent it parks under.
        GameObjectPool<T>::SetPool([tree] { return Instantiate(tree); },
                                   [parent = mOb_](engine::GameObject* ob) { Park(parent, ob); });
        if (!tree) {
            NoteMissing(path);
            return;
        }
        if (initCount > 0) GameObjectPool<T>::Init(initCount);
    }

    // Tests: a new run, as far as the missing templates' lines go.
    static void ForgetReportedForTests();

    // Parks a released object under the hidden pool parent.
    void RelseOb(engine::GameObject* ob);
    engine::GameObject* mOb() const {
        ENGINE_SLOT(PoolInit, mOb);
         return mOb_.Get(); }

private:
    PoolInit() = default;
    static engine::GameObject* Instantiate(const std::shared_ptr<const void>& tree);
    static void NoteMissing(const std::string& path);
    static void Park(const engine::Handle<engine::GameObject>& parent, engine::GameObject* ob);
    engine::Handle<engine::GameObject> mOb_;
};

}  // namespace poke
