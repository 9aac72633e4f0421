/*
 * Shows one playing card: its face, joker mark, tints, blink and resting transform. GetSingleCard
 * keeps one registered object per card value: it looks in GinPokeMonoUtil's map first and
 * otherwise takes an object from GinPokeCache, which falls back on CreateCard when nothing is
 * parked. The child images are looked up once by Bind, and later methods check each before use.
 * Tints of the face go through SetGroupColor, which remembers the colour so that ending a blink
 * can restore it.
 */
#include "client/table/GinPokeMono.h"

#include <glm/vec4.hpp>

#include "client/cards/GinPokeGroups.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/content/lua/view_effect.h"
#include "client/core/CustomDebug.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/table/TableSprites.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

engine::Color FromGroup(const GinPokeColor& c) {
    return {c.r, c.g, c.b, c.a};
}

engine::Image* ChildImage(engine::GameObject* ob, const char* name) {
    engine::GameObject* child = ob->Find(name);
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

void SetScale(engine::Image* image, float s) {
    if (!image) return;
    if (auto* rt = image->rectTransform()) rt->localScale = glm::vec3(s);
}

// The blink's target colour from the view effects; a pale grey without them.
engine::Color BlinkColour() {
    engine::Color c{0.6f, 0.6f, 0.6f, 1.f};
    if (!XLuaMgr::HasInstance()) return c;
    auto effects = XLuaMgr::Instance().mViewEffect();
    if (!effects) return c;
    const glm::vec3 rgb = effects->GetVector3("throwCardBlinkCol");
    return {rgb.x, rgb.y, rgb.z, effects->GetFloat("throwCardBlinkAlpha")};
}

}  // namespace

void GinPokeMono::Awake() {
    ENGINE_SLOT_OVERRIDE(GinPokeMono, engine::Component, Awake);
    Bind();
}

void GinPokeMono::Bind() {
    ENGINE_SLOT(GinPokeMono, Bind);
    // Awake, CreateCard and SetData all come through here, so whichever runs first does the lookup
    // and a card can take data without relying on Awake.
    if (mBound) return;
    mBound = true;
    engine::GameObject* ob = gameObject();
    // A child missing from the template leaves an empty handle, and the methods that use it then
    // skip that part.
    mPoke_ = engine::Handle<engine::Image>(ChildImage(ob, "Card"));
    mJokerHead_ = engine::Handle<engine::Image>(ChildImage(ob, "joker"));
    mTopColor_ = engine::Handle<engine::Image>(ChildImage(ob, "topColor"));
    mCircleColor_ = engine::Handle<engine::Image>(ChildImage(ob, "circle"));
}

engine::RectTransform* GinPokeMono::mRectTranseform() const {
    ENGINE_SLOT(GinPokeMono, mRectTranseform);
    return engine::RectTransform::Of(gameObject());
}

EventListener* GinPokeMono::Relay() {
    ENGINE_SLOT(GinPokeMono, Relay);
    // The first relay stays the one GetComponent finds until it is freed.
    if (EventListener* kept = mRelay_.Get()) return kept;
    // Parking a card destroys its relay; once it is freed the handle is empty and another relay is
    // fetched here.
    EventListener* relay = EventListener::get(gameObject());
    mRelay_ = engine::Handle<EventListener>(relay);
    return relay;
}

GinPokeMono* GinPokeMono::CreateCard(const GinPokeData& data) {
    ENGINE_SLOT_STATIC(GinPokeMono, CreateCard, data);
    // Made under the cache's inactive holder, so the new card stays hidden until a caller moves it
    // to a visible parent.
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, GinPokeCache::Instance().mCacheParent());
    if (!ob) {
        CustomDebug::LogError(std::string("failed to make a card object: no template ") + kTemplate);
        return nullptr;
    }
    auto* poke = ob->GetComponent<GinPokeMono>();
    // The template need not carry the component itself.
    if (!poke) poke = ob->AddComponent<GinPokeMono>();
    poke->Bind();
    poke->SetData(data);
    return poke;
}

bool GinPokeMono::IsContainCard(const GinPokeData& data) {
    ENGINE_SLOT_STATIC(GinPokeMono, IsContainCard, data);
    auto& cards = GinPokeMonoUtil::Instance().mCards;
    auto it = cards.find(data.mValue);
    // A destroyed or dying object counts as absent, so GetSingleCard takes another one and
    // overwrites the stale entry.
    return it != cards.end() && it->second && !it->second->gameObject()->IsDestroying();
}

GinPokeMono* GinPokeMono::GetSingleCard(const GinPokeData& data, engine::RectTransform* parent) {
    ENGINE_SLOT_STATIC(GinPokeMono, GetSingleCard, data, parent);
    const bool present = IsContainCard(data);
    // IsContainCard has just found the entry, so the subscript does not insert an empty one.
    GinPokeMono* poke = present ? GinPokeMonoUtil::Instance().mCards[data.mValue].Get()
                                : GinPokeCache::Instance().GetFromCache(data);
    if (!poke) return nullptr;
    engine::GameObject* ob = poke->gameObject();
    if (parent && ob->parent() != parent->gameObject()) {
        // Read before the parent changes and written back after, so a card already on the table
        // does not jump. For a card fresh from the cache the reset below replaces this position.
        const glm::vec3 world = poke->mRectTranseform() ? poke->mRectTranseform()->position() : glm::vec3(0.f);
        ob->SetParent(parent->gameObject());
        if (auto* rt = poke->mRectTranseform()) rt->SetPosition(world);
    }
    // A card already registered keeps its position, tint and data; only its parent may have
    // changed.
    if (present) return poke;
    GinPokeMonoUtil::Instance().mCards[data.mValue] = engine::Handle<GinPokeMono>(poke);
    poke->SetData(data);
    poke->SetPosScaleRotateOri();
    return poke;
}

void GinPokeMono::ShowJokerMark(bool show) {
    ENGINE_SLOT(GinPokeMono, ShowJokerMark, show);
    engine::Image* mark = mJokerHead_.Get();
    if (!mark) return;
    // The template may park the mark inactive; scale decides from here on.
    if (show) mark->gameObject()->SetActive(true);
    SetScale(mark, show ? 1.f : 0.f);
}

void GinPokeMono::SetData(const GinPokeData& data) {
    ENGINE_SLOT(GinPokeMono, SetData, data);
    Bind();
    mData = data;
    value = data.mValue;
    std::shared_ptr<engine::Sprite> face;
    // A missing path and a failed load both leave the face null. That is logged and still passed
    // to SetSprite, so a reused object does not go on showing its former card.
    if (auto path = GinPokeData::GetPokerPath(data.mSuit, data.mRank)) face = TableSprites::Load(*path);
    if (!face)
        CustomDebug::LogError("传入的卡牌找不到sprite" + std::to_string(data.mSuit) + ":" + std::to_string(data.mRank) +
                              ":" + std::to_string(data.mValue));
    if (engine::Image* image = mPoke_.Get()) image->SetSprite(face);
    // The mark is for jokers that are not pure jokers. Passing false matters too: it clears a mark
    // left by the card this object showed before.
    ShowJokerMark(data.mIsJoker() && !data.mIsPureJoker());
}

void GinPokeMono::SetPureData(const GinPokeData& data) {
    ENGINE_SLOT(GinPokeMono, SetPureData, data);
    SetData(data);
    // Has to follow SetData, which may have just switched the mark on.
    ShowJokerMark(false);
}

void GinPokeMono::EnableJoker(bool enable) {
    ENGINE_SLOT(GinPokeMono, EnableJoker, enable);
    // For other cards the call does nothing, so it cannot put a mark on an ordinary card or a pure
    // joker.
    if (mData.mIsJoker() && !mData.mIsPureJoker()) ShowJokerMark(enable);
}

void GinPokeMono::SetGroupColor(engine::Color colour) {
    ENGINE_SLOT(GinPokeMono, SetGroupColor, colour);
    // The face stays opaque whatever alpha the group colour carries; SetCircleColor, by contrast,
    // keeps the alpha it is given.
    colour.a = 1.f;
    // Remembered even while the card blinks, so a tint set during a blink is the one shown when it
    // ends.
    mSavedGroupCol_ = colour;
    if (engine::Image* image = mPoke_.Get()) image->SetColor(colour);
}

void GinPokeMono::SetCircleColor(engine::Color colour) {
    ENGINE_SLOT(GinPokeMono, SetCircleColor, colour);
    if (engine::Image* image = mCircleColor_.Get()) image->SetColor(colour);
}

void GinPokeMono::SetTranseColor() {
    ENGINE_SLOT(GinPokeMono, SetTranseColor);
    const engine::Color clear = FromGroup(GinPokeGroups::mTranseColor);
    SetGroupColor(clear);
    SetCircleColor(clear);
    // The top overlay is painted directly, alpha included, and is not part of the saved colour.
    if (engine::Image* image = mTopColor_.Get()) image->SetColor(clear);
}

void GinPokeMono::SetBackGray() {
    ENGINE_SLOT(GinPokeMono, SetBackGray);
    SetGroupColor(FromGroup(GinPokeGroups::mGray));
}

void GinPokeMono::ShowBlink(bool show) {
    ENGINE_SLOT(GinPokeMono, ShowBlink, show);
    // Killed first in both cases, so asking for a blink twice does not leave two tweens fighting
    // over the same image.
    mTween_.Kill();
    mTween_ = engine::Tween();
    if (!show) {
        // The blink writes to the image directly and leaves the saved colour alone, so this brings
        // back the tint from wherever the blink had got to.
        SetGroupColor(mSavedGroupCol_);
        return;
    }
    engine::Image* image = mPoke_.Get();
    if (!image) return;
    // The tween's callbacks hold a handle instead of the pointer, so a step after the image is
    // gone does nothing.
    engine::Handle<engine::Image> h(image);
    const engine::Color to = BlinkColour();
    // Runs from the face's current colour to the target in 0.3 seconds and back again, 0.6 for a
    // full cycle, without end until ShowBlink kills it or the card is parked.
    mTween_ = engine::Tweens::To(
                  [h] {
                      const engine::Color c = h ? h->color() : engine::Color{};
                      return glm::vec4(c.r, c.g, c.b, c.a);
                  },
                  [h](glm::vec4 v) {
                      if (h) h->SetColor({v.x, v.y, v.z, v.w});
                  },
                  glm::vec4(to.r, to.g, to.b, to.a), 0.3)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetLink(gameObject());
}

// Puts the card at its parent's anchor, flat, at full size and unrotated, so nothing from an
// object's previous use shows in its new place.
void GinPokeMono::SetPosScaleRotateOri() {
    ENGINE_SLOT(GinPokeMono, SetPosScaleRotateOri);
    if (auto* rt = mRectTranseform()) {
        rt->anchoredPosition = {0.f, 0.f};
        rt->localZ = 0.f;
        rt->localScale = glm::vec3(1.f);
        // glm takes w first, so this is the identity rotation.
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

// Leaves the position alone, for a card that should straighten up where it is.
void GinPokeMono::SetScaleRotateOri() {
    ENGINE_SLOT(GinPokeMono, SetScaleRotateOri);
    if (auto* rt = mRectTranseform()) {
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

}  // namespace poke
