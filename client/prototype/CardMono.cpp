/*
 * Hands out card objects by card value and paints them. GetSingleCard looks in a static map and,
 * when it finds no live object, asks CreateCard, which prefers a parked spare over a new instance
 * of the template. ReleaseCard fills that list of spares. Both collections hold handles, not the
 * objects, so each entry is checked for a live object before use. The two SetCard overloads share
 * Face for the picture, and only the one taking a record touches the overlays.
 */
#include "client/prototype/CardMono.h"

#include <algorithm>
#include <string>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/core/CustomDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// Null when no loader or sprite source is set up; Face then sets an empty sprite and does not
// fail.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& key) {
    engine::TemplateLoader* loader = engine::Template::loader();
    if (!loader || !loader->assets().sprite) return nullptr;
    return loader->assets().sprite(key);
}

engine::Image* ImageAt(engine::GameObject* ob, const char* path) {
    engine::GameObject* child = ob->Find(path);
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

const std::vector<engine::Color>& CardMono::mTagColors() {
    ENGINE_SLOT_STATIC(CardMono, mTagColors);
    static const std::vector<engine::Color> colours = {
        {1.f, 0.f, 0.f, 0.2f}, {0.f, 1.f, 0.f, 0.2f}, {0.f, 0.f, 1.f, 0.2f}};
    return colours;
}

std::unordered_map<int32_t, engine::Handle<CardMono>>& CardMono::mSingleCards() {
    ENGINE_SLOT_STATIC(CardMono, mSingleCards);
    static std::unordered_map<int32_t, engine::Handle<CardMono>> cards;
    return cards;
}

std::vector<engine::Handle<CardMono>>& CardMono::mCardCache() {
    ENGINE_SLOT_STATIC(CardMono, mCardCache);
    static std::vector<engine::Handle<CardMono>> cache;
    return cache;
}

CardMono* CardMono::GetSingleCard(int32_t value) {
    ENGINE_SLOT_STATIC(CardMono, GetSingleCard, value);
    auto& cards = mSingleCards();
    auto it = cards.find(value);
    if (it != cards.end()) {
        if (CardMono* live = it->second.Get()) return live;
        // The dead entry is dropped first, so if CreateCard fails below, the map is left without
        // the value.
        cards.erase(it);  // its object went with the world
    }
    CardMono* card = CreateCard();
    if (!card) return nullptr;
    // The object is not activated here, and a new instance is inactive, so a caller that wants it
    // visible must switch it on, as GenUI::Fly does.
    card->SetCard(value);
    cards[value] = engine::Handle<CardMono>(card);
    return card;
}

CardMono* CardMono::CreateCard() {
    ENGINE_SLOT_STATIC(CardMono, CreateCard);
    auto& cache = mCardCache();
    // Handles whose object is gone are thrown away until a live spare turns up or the list is
    // empty.
    while (!cache.empty()) {
        CardMono* spare = cache.back().Get();
        cache.pop_back();
        if (spare) return spare;
    }
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, nullptr);
    if (!ob) {
        CustomDebug::LogError(std::string("failed to make a card object: no template ") + kTemplate);
        return nullptr;
    }
    ob->SetActive(false);
    auto* card = ob->AddComponent<CardMono>();
    // A template without one of these children leaves that handle null, and the painting methods
    // skip it.
    card->mBack = engine::Handle<engine::Image>(ImageAt(ob, "face"));
    card->mColorBack = engine::Handle<engine::Image>(ImageAt(ob, "tag"));
    card->mColorBack1 = engine::Handle<engine::Image>(ImageAt(ob, "tagEdge"));
    return card;
}

void CardMono::ReleaseCard(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(CardMono, ReleaseCard, ob);
    if (!ob) return;
    CardMono* card = ob->GetComponent<CardMono>();
    if (!card) return;
    auto& cache = mCardCache();
    // Parking the same object twice would let CreateCard hand it to two callers.
    const bool spare = std::any_of(cache.begin(), cache.end(), [card](const auto& h) { return h.Get() == card; });
    if (spare) return;
    cache.push_back(engine::Handle<CardMono>(card));
    ob->SetActive(false);
}

void CardMono::ClearForTests() {
    // Only the handles are forgotten; the card objects themselves are not destroyed here.
    mSingleCards().clear();
    mCardCache().clear();
}

size_t CardMono::CardCount() {
    ENGINE_SLOT_STATIC(CardMono, CardCount);
    // Counts entries, including those whose object has gone but whose value has not been asked for
    // since.
    return mSingleCards().size();
}

void CardMono::Face(int32_t suit, int32_t rank) {
    ENGINE_SLOT(CardMono, Face, suit, rank);
    engine::Image* face = mBack.Get();
    if (!face) return;
    auto path = GinPokeData::GetPokerPath(suit, rank);
    face->SetSprite(path ? LoadSprite(*path) : nullptr);
    face->SetColor({1.f, 1.f, 1.f, 1.f});
}

void CardMono::SetCard(int32_t value) {
    ENGINE_SLOT_OVERLOAD(CardMono, SetCard, "(int32_t)", value);
    Face(GinPokeUtil::GetSuit(value), GinPokeUtil::GetRank(value));
    // Recorded even when there is no face image to paint.
    mCard = value;
}

void CardMono::SetCard(const PokeData& data) {
    ENGINE_SLOT_OVERLOAD(CardMono, SetCard, "(const PokeData&)", data);
    Face(data.mSuit(), data.mRank());
    // Both overlays start fully transparent, so a record with tag 0 also wipes the tint left by an
    // earlier one.
    engine::Color tint = mTransColor, edge = mTransColor;
    if (data.mTag != 0) {
        const auto& colours = mTagColors();
        // Tags share three colours in turn: 1 is green, 2 blue, 3 red, 4 green again. The edge
        // takes the same colour, but opaque.
        tint = colours[static_cast<size_t>(data.mTag % 3)];
        edge = tint;
        edge.a = 1.f;
    }
    if (engine::Image* over = mColorBack.Get()) over->SetColor(tint);
    if (engine::Image* over = mColorBack1.Get()) over->SetColor(edge);
    mCard = data.mValue;
}

engine::RectTransform* CardMono::rect() const {
    ENGINE_SLOT(CardMono, rect);
    return engine::RectTransform::Of(gameObject());
}

}  // namespace poke
