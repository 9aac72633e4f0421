#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The table's offer of private-room time: slides down over the table with
// the four packs of the lobby's offer; a pack asks for a confirmation that
// buys it on the lobby connection, or, short of gold, offers the in-game
// store. One purchase at a time, shared with the lobby's offer. Not a managed
// view: one instance, which builds its template under the top view and drops
// itself once slid out. Main thread.
class innerPrivatePurchase_view {
public:
    static constexpr const char* kName = "innerPrivatePurchase_view";
    static constexpr int kFirstKey = 10;
    static constexpr int kOffers = 4;
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;

    static innerPrivatePurchase_view& Instance();
    // Whether an instance stands (tests: the next Instance builds a new one when not).
    static bool HasInstance();

    // Builds and slides in the panel; nothing while its template instance exists.
    void Open();
    // Slides the panel out and drops it; nothing without a template instance
    // or while it slides out already.
    void Close();

    void OnClickClose();
    void OnClickPurchase(engine::GameObject* clicked);

    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* contents_tr = nullptr;
    engine::Text* title_tr = nullptr;
    std::vector<engine::GameObject*> mItemList;
    engine::GameObject* mask_tr = nullptr;
    float orgPosY = 300.f;
    float animationTime = 0.5f;
    engine::Handle<engine::GameObject> gameObject;

    // Tests: the instance dropped and its template instance destroyed.
    static void ResetForTests();

private:
    void InitCom(engine::GameObject* parent);
    void InitData();
    void SlideTo(float y, bool dropAtEnd);
    static void Drop();

    bool mClosing = false;
    static inline std::unique_ptr<innerPrivatePurchase_view> _instance;
};

}  // namespace poke
