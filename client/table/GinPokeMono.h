#pragma once

#include "client/cards/GinPokeData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITypes.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace poke {

class EventListener;

// One card on screen: an instance of the card template showing one card
// value (face, joker mark, group tint, marker circle, blink). While a table
// is open there is one per card value (GinPokeMonoUtil). Main thread.
class GinPokeMono : public engine::Component {
public:
    static constexpr float CARDWIDTH = 113.f;
    static constexpr float CARDHEIGHT = 163.f;
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/card.prefab";

    // The registered object of the card's value, or one from the cache,
    // registered; moved under `parent` (keeping its world pose) when given
    // and different. A registered object comes back untouched.
    static GinPokeMono* GetSingleCard(const GinPokeData& data, engine::RectTransform* parent);
    static bool IsContainCard(const GinPokeData& data);
    // A new card object showing `data`, outside the registry; nullptr when
    // the template cannot be made.
    static GinPokeMono* CreateCard(const GinPokeData& data);

    void Awake() override;

    void SetData(const GinPokeData& data);
    // As SetData, with the joker mark always hidden.
    void SetPureData(const GinPokeData& data);
    // Shows or hides the mark of a wild joker; other cards are left alone.
    void EnableJoker(bool enable);

    // The face takes the colour at full alpha and remembers it.
    void SetGroupColor(engine::Color colour);
    void SetCircleColor(engine::Color colour);
    void SetTranseColor();
    void SetBackGray();
    void ShowBlink(bool show);

    void SetPosScaleRotateOri();
    void SetScaleRotateOri();

    int32_t value = 0;
    GinPokeData mData;
    engine::RectTransform* mRectTranseform() const;
    // The card's event relay, added when it has none; kept at hand, as the
    // fan binds it again on every refresh.
    EventListener* Relay();

    engine::Image* mPoke() const {
        ENGINE_SLOT(GinPokeMono, mPoke);
         return mPoke_.Get(); }
    engine::Image* mJokerHead() const {
        ENGINE_SLOT(GinPokeMono, mJokerHead);
         return mJokerHead_.Get(); }
    engine::Image* mTopColor() const {
        ENGINE_SLOT(GinPokeMono, mTopColor);
         return mTopColor_.Get(); }
    engine::Image* mCircleColor() const {
        ENGINE_SLOT(GinPokeMono, mCircleColor);
         return mCircleColor_.Get(); }
    engine::Color mSavedGroupCol() const {
        ENGINE_SLOT(GinPokeMono, mSavedGroupCol);
         return mSavedGroupCol_; }
    bool IsBlinking() const {
        ENGINE_SLOT(GinPokeMono, IsBlinking);
         return mTween_.IsActive(); }

private:
    void Bind();
    void ShowJokerMark(bool show);

    engine::Handle<engine::Image> mPoke_;
    engine::Handle<engine::Image> mJokerHead_;
    engine::Handle<engine::Image> mTopColor_;
    engine::Handle<engine::Image> mCircleColor_;
    engine::Handle<EventListener> mRelay_;
    engine::Tween mTween_;
    engine::Color mSavedGroupCol_{1.f, 1.f, 1.f, 1.f};
    bool mBound = false;
};

}  // namespace poke
