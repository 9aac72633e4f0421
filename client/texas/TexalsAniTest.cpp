/*
 * Builds and logs readable text about cards, hand codes and type odds, and draws random test
 * hands. Card indices and card values are different numbers here: drawing works on indices,
 * ConvertGinData turns them into values, and the text helpers expect values. The last draw and the
 * last extracted hand stay in fields after the call that produced them.
 */
#include "client/texas/TexalsAniTest.h"

#include "client/cards/GinPokeData.h"
#include "client/core/CustomDebug.h"
#include "client/texas/TexasCardTypeEncode.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasProbabilityTest.h"
#include "client/texas/TexasProbablity.h"
#include "client/texas/TexasScoreHelper.h"
#include "engine/devoverlay/DevOverlay.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

void TexalsAniTest::OnDevGui(engine::DevOverlay& overlay) {
    ENGINE_SLOT(TexalsAniTest, OnDevGui, overlay);
    if (overlay.Button({0.f, 0.f, 100.f, 50.f}, "")) Reparent();
    (void)overlay.Button({0.f, 50.f, 100.f, 50.f}, "");
    (void)overlay.Button({0.f, 100.f, 100.f, 50.f}, "");
}

// The child handle is read and tested only after the destroy call, so an empty child or nextParent
// handle skips the move, while the parent is destroyed regardless.
void TexalsAniTest::Reparent() {
    ENGINE_SLOT(TexalsAniTest, Reparent);
    if (engine::GameObject* p = parent.Get()) engine::World::Instance().Destroy(p);
    engine::GameObject* c = child.Get();
    engine::GameObject* to = nextParent.Get();
    if (c && to) c->SetParent(to);
}

void TexalsAniTest::ShowCards(const std::vector<GinPokeData>& records) {
    ENGINE_SLOT_OVERLOAD(TexalsAniTest, ShowCards, "(vector<GinPokeData>)", records);
    std::string text;
    for (const GinPokeData& c : records) text += c.ToString() + "  ";
    CustomDebug::LogWarning(text);
}

std::string TexalsAniTest::ShowCards(const std::vector<int32_t>& values) {
    ENGINE_SLOT_STATIC_OVERLOAD(TexalsAniTest, ShowCards, "(vector<int32_t>)", values);
    std::string text;
    for (int32_t v : values) text += GinPokeData(v, -1).ToString() + "  ";
    return text;
}

void TexalsAniTest::ShowProperty() {
    ENGINE_SLOT(TexalsAniTest, ShowProperty);
    std::string text;
    // The shares come from whatever calculation the TexasProbablity singleton ran last; nothing is
    // computed here.
    for (int32_t type = 1; type <= 9; ++type) {
        text += TexasProbabilityTest::TypeName(type) + "\t\t\t" +
                std::to_string(TexasProbablity::Instance().GetProbability(static_cast<eTexasEnum>(type))) + "\n";
    }
    CustomDebug::LogWarning(text);
}

// The extracted cards overwrite ginTypeCards, so the field always matches the text last returned.
std::string TexalsAniTest::GetTypeCards(const std::vector<int32_t>& cards, uint64_t code) {
    ENGINE_SLOT(TexalsAniTest, GetTypeCards, cards, code);
    TexasCardTypeEncode::GetTexasTypeCards(cards, code, ginTypeCards);
    return ShowCards(ginTypeCards);
}

// Run this once per list: a second pass would take the values for indices and convert those in
// range again. The returned reference is the caller's own list.
std::vector<int32_t>& TexalsAniTest::ConvertGinData(std::vector<int32_t>& list) {
    ENGINE_SLOT_STATIC(TexalsAniTest, ConvertGinData, list);
    for (int32_t& v : list) {
        if (v < 0 || v >= TexasConstData::kCards) {
            CustomDebug::LogError("failed to turn a card index into a card: " + std::to_string(v) +
                                  " is outside 0..51");
            // An index out of range is logged and left as it was, so the list keeps its length and
            // order.
            continue;
        }
        v = TexasConstData::CardValue(v);
    }
    return list;
}

std::string TexalsAniTest::GetInfo(uint64_t code) {
    ENGINE_SLOT_STATIC(TexalsAniTest, GetInfo, code);
    return TexasProbabilityTest::TypeName(TexasScoreHelper::GetCardsType(code));
}

std::vector<int32_t> TexalsAniTest::GetRandomCards() {
    ENGINE_SLOT(TexalsAniTest, GetRandomCards);
    randomCards.clear();
    std::vector<int32_t> drawn;
    // The whole deck, the last card (index 51) included.
    while (randomCards.size() < 7) {
        const int32_t index = engine::Random::Range(0, TexasConstData::kCards);
        // emplace refuses an index already drawn, so drawing 5, 40, 5 keeps two cards and goes
        // round again. The separate vector is needed because the map sorts by index and would lose
        // the draw order.
        if (randomCards.emplace(index, 1).second) drawn.push_back(index);
    }
    // Only the returned copy holds card values; randomCards still holds the indices.
    return ConvertGinData(drawn);
}

}  // namespace poke
