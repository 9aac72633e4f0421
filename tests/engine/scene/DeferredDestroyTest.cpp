/*
 * Checks what becomes of objects that change parent while a destroy is under way. Destroy marks a
 * subtree as doomed; inside a callback scope the freeing waits until the scope closes, otherwise
 * it happens within the call. Between marking and freeing, SetParent can lift the mark from a
 * subtree or put it on.
 */
#include <functional>

#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

using test::Journal;
using test::SceneTest;

// Runs `onDestroy` when its object goes: a view that hands its cards back
// to a cache while it is released.
struct Releaser : Component {
    std::function<void()> onDestroy;
    void OnDestroy() override {
        // Calling an empty std::function throws, so a Releaser without a callback has to be let
        // through here.
        if (onDestroy) onDestroy();
    }
};

TEST_F(SceneTest, AnObjectMovedOutOfADoomedSubtreeSurvivesUnmarked) {
    struct Case {
        const char* name;
        bool destroyCardItself;  // the card was destroyed for itself as well
        bool survives;
    };
    for (const Case& c : {Case{"moved out", false, true}, Case{"destroyed itself, then moved", true, false}}) {
        SCOPED_TRACE(c.name);
        GameObject* view = world.CreateObject("view");
        GameObject* card = world.CreateObject("card", view);
        GameObject* face = world.CreateObject("face", card);
        GameObject* cache = world.CreateObject("cache");
        AddRecorder(face, "face");
        // `card` dangles once it is freed, so survival is read from the handle.
        const Handle<GameObject> cardHandle = card->handle();
        Take();
        {
            World::CallbackScope pending;  // as inside a frame: destroys wait
            world.Destroy(view);
            // The card is already doomed through its view; this gives it a mark of its own, which
            // moving it does not lift.
            if (c.destroyCardItself) world.Destroy(card);
            ASSERT_TRUE(card->IsDestroying());
            card->SetParent(cache);
            EXPECT_EQ(card->IsDestroying(), !c.survives);
            EXPECT_EQ(face->IsDestroying(), !c.survives) << "its subtree moves with it";
        }
        EXPECT_EQ(static_cast<bool>(cardHandle), c.survives);
        if (c.survives) {
            EXPECT_EQ(card->parent(), cache);
            EXPECT_EQ(Take(), Journal{}) << "no destroy callback reached the survivor";
            Step();
            EXPECT_EQ(Take(), (Journal{"face.Start", "face.Update", "face.LateUpdate"}));
        }
        // Removes the cache, with the card if it survived, and empties the journal for the next
        // case.
        world.Destroy(cache);
        Take();
    }
}

TEST_F(SceneTest, CardsHandedBackWhileTheirViewIsReleasedAreParkedAlive) {
    GameObject* cache = world.CreateObject("cache");
    GameObject* view = world.CreateObject("view");
    GameObject* card = world.CreateObject("card", view);
    AddRecorder(card, "card");
    // Runs from the view's OnDestroy, when the destroy has already begun but the card can still be
    // moved out.
    view->AddComponent<Releaser>()->onDestroy = [card, cache] { card->SetParent(cache); };
    const Handle<GameObject> viewHandle = view->handle();
    Take();
    world.Destroy(view);  // outside a frame: freed at once
    EXPECT_FALSE(viewHandle);
    ASSERT_EQ(cache->childCount(), 1u);
    EXPECT_EQ(cache->GetChild(0), card);
    EXPECT_FALSE(card->IsDestroying());
    EXPECT_EQ(Take(), Journal{}) << "the card was never disabled or destroyed";
}

TEST_F(SceneTest, AnObjectMovedIntoADoomedSubtreeGoesWithIt) {
    GameObject* view = world.CreateObject("view");
    GameObject* card = world.CreateObject("card");
    const Handle<GameObject> cardHandle = card->handle();
    {
        World::CallbackScope pending;
        world.Destroy(view);
        // The view had no children when it was destroyed, so the card can only get its mark from
        // this move.
        card->SetParent(view);
        EXPECT_TRUE(card->IsDestroying());
    }
    EXPECT_FALSE(cardHandle);
}

}  // namespace
}  // namespace engine
