#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "client/cards/PokeData.h"
#include "engine/ui/UITypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace poke {

// One card of the offline gin table on the screen: its face and two
// overlays that tint it with its meld's colour. Each card value has one card
// object for the whole run; it keeps the parent, pivot and face it was last
// given. Main thread.
class CardMono : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/protoCard.prefab";

    int32_t mIndex = 0;
    int32_t mCard = 0;
    engine::Handle<engine::Image> mBack;
    engine::Handle<engine::Image> mColorBack;
    engine::Handle<engine::Image> mColorBack1;

    static constexpr engine::Color mTransColor{1.f, 1.f, 1.f, 0.f};
    static const std::vector<engine::Color>& mTagColors();

    // The card object of the value, made (and shown) on first request; none
    // when the template cannot be made.
    static CardMono* GetSingleCard(int32_t value);
    // A spare object or a new inactive instance of the template.
    static CardMono* CreateCard();
    // Parks the object as spare; its value keeps its entry.
    static void ReleaseCard(engine::GameObject* ob);
    // Forgets every card object (tests, a new world).
    static void ClearForTests();
    static size_t CardCount();

    // The plain card: its face, white; the overlays are left as they are.
    void SetCard(int32_t value);
    // The record: its face and its meld tint (none for deadwood).
    void SetCard(const PokeData& data);

    engine::RectTransform* rect() const;

private:
    void Face(int32_t suit, int32_t rank);
    static std::unordered_map<int32_t, engine::Handle<CardMono>>& mSingleCards();
    static std::vector<engine::Handle<CardMono>>& mCardCache();
};

}  // namespace poke
