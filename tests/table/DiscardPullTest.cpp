/*
 * Checks the pull and the throw zone of ThrowCardRange against positions worked out by hand. A
 * card is projected from the camera through its own place onto the pile's height; the distance
 * from that point to the pile decides both how far SetPos draws the card in and whether
 * isInThrowRange holds. Each check builds its range with Range after placing the transforms,
 * because the pile is read at construction.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "client/table/ThrowCardRange.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/table/TableFixture.h"

namespace poke {
namespace {

// The camera straight above the pile at height 10, the table at height 0,
// so a card at height 5 projects to twice its distance from the pile.
class DiscardPull : public test::TableFixture {
protected:
    engine::World& world = engine::World::Instance();
    engine::Camera* cam = nullptr;
    engine::RectTransform* camRt = nullptr;
    engine::RectTransform* pile = nullptr;
    engine::RectTransform* pileCard = nullptr;
    engine::RectTransform* card = nullptr;
    const glm::quat pileRot = engine::QuatFromEuler({90.f, 0.f, 0.f});
    const glm::quat cardRot = engine::QuatFromEuler({0.f, 0.f, 30.f});
    static constexpr float kEffect = 8.f;

    void SetUp() override {
        TableFixture::SetUp();
        auto* camOb = world.CreateObject("UICamera");
        camRt = camOb->AddComponent<engine::RectTransform>();
        cam = camOb->AddComponent<engine::Camera>();
        // The camera is left unturned: the expected points depend on its position alone, as lines
        // drawn from there through the card.
        camRt->SetPosition({0.f, 10.f, 0.f});
        pile = At("ThrowCardParent_tr", {0.f, 0.f, 0.f});
        pileCard = At("pileCard_tr", {-3.f, 0.f, 0.f});
        pileCard->SetRotation(pileRot);
        card = At("card", {0.f, 5.f, 0.f});
        card->SetRotation(cardRot);
    }
    engine::RectTransform* At(const char* name, glm::vec3 p) {
        auto* rt = world.CreateObject(name)->AddComponent<engine::RectTransform>();
        rt->SetPosition(p);
        return rt;
    }
    ThrowCardRange Range(float throwRange = 3.f, float effect = kEffect) const {
        return ThrowCardRange(cam, pile, pileCard, throwRange, effect);
    }
};

TEST_F(DiscardPull, TheCardIsDrawnOntoThePileTheNearerItsProjectionComes) {
    struct Case {
        const char* name;
        float x;           // the card's x at height 5: its projection lies at 2x
        float ownWeight;   // how much of its own placement it keeps
    };
    for (const Case& c : {Case{"over the centre", 0.f, 0.f}, Case{"at half the effect range", kEffect / 4.f, 0.5f},
                          Case{"at a quarter", kEffect / 8.f, 0.25f}, Case{"at the edge", kEffect / 2.f, 1.f},
                          Case{"beyond", kEffect, 1.f}}) {
        SCOPED_TRACE(c.name);
        card->SetPosition({c.x, 5.f, 0.f});
        card->SetRotation(cardRot);
        const glm::vec3 own = card->position();
        const glm::vec3 projected(2.f * c.x, 0.f, 0.f);
        // At a quarter, x is 1 and the projection 2; 2 / 8 gives a weight of 0.25, so the card
        // ends at x 2 - 1 x 0.25 = 1.75 and height 5 x 0.25 = 1.25.
        Range().SetPos(card);
        const glm::vec3 expect = projected + (own - projected) * c.ownWeight;
        EXPECT_NEAR(glm::distance(card->position(), expect), 0.f, 1e-4f);
        glm::quat from = pileRot;
        // A quaternion and its negative are the same turn, so the sign is flipped to blend the
        // short way round, and the check below takes the absolute dot product.
        if (glm::dot(from, cardRot) < 0.f) from = -from;
        const glm::quat blend = glm::normalize(from * (1.f - c.ownWeight) + cardRot * c.ownWeight);
        EXPECT_GT(std::abs(glm::dot(card->rotation(), blend)), 1.f - 1e-5f);
    }
}

TEST_F(DiscardPull, ACardWithNoProjectionOnTheTableKeepsItsOwnPlacement) {
    struct Case {
        const char* name;
        glm::vec3 camera;
        glm::vec3 card;
    };
    // In the first case the line runs level and does not meet the table; in the second it meets it
    // about a hundred million units away. In the third it rises from 10 to 12 and would meet the
    // table behind the camera.
    for (const Case& c : {Case{"seen level from the camera", {0.f, 5.f, -10.f}, {1.f, 5.f, 0.f}},
                          Case{"nearly level", {0.f, 5.f + 5e-7f, -10.f}, {1.f, 5.f, 0.f}},
                          Case{"the table behind the camera", {0.f, 10.f, 0.f}, {1.f, 12.f, 0.f}},
                          Case{"the card on the table plane", {0.f, 10.f, 0.f}, {1.f, 0.f, 0.f}}}) {
        SCOPED_TRACE(c.name);
        camRt->SetPosition(c.camera);
        card->SetPosition(c.card);
        card->SetRotation(cardRot);
        const ThrowCardRange range = Range();
        EXPECT_FALSE(range.GetPosRotate(card, range.ThrowCenter(), 1.f / kEffect).has_value());
        range.SetPos(card);
        EXPECT_EQ(card->position(), c.card);
        EXPECT_EQ(card->rotation(), cardRot);
        EXPECT_FALSE(range.isInThrowRange(card));
        for (float v : {card->position().x, card->position().y, card->position().z}) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(DiscardPull, WithoutAnEffectRangeNothingIsPulledAndThePileIsReadOnce) {
    card->SetPosition({0.5f, 5.f, 0.f});
    const glm::vec3 own = card->position();
    Range(3.f, 0.f).SetPos(card);
    EXPECT_EQ(card->position(), own);

    const ThrowCardRange range = Range();
    pile->SetPosition({50.f, 0.f, 50.f});
    pileCard->SetPosition({50.f, 7.f, 50.f});
    EXPECT_EQ(range.ThrowCenter(), glm::vec2(0.f));
    EXPECT_EQ(range.ThrowY(), 0.f);
    range.SetPos(card);
    // The projection is at x 1, an eighth of the range from the old centre, so the card ends at x
    // 0.9375 and height 0.625.
    EXPECT_NEAR(glm::distance(card->position(), glm::vec3(1.f, 0.f, 0.f) + (own - glm::vec3(1.f, 0.f, 0.f)) * 0.125f), 0.f,
                1e-4f)
        << "pulled towards where the pile stood when the range was made";
}

TEST_F(DiscardPull, TheThrowZoneIsTheProjectionsDistanceBelowTheThrowRange) {
    struct Case {
        float x;
        bool inside;
    };
    // Throw range 3: projections at 2x.
    for (const Case& c : {Case{0.f, true}, Case{1.4f, true}, Case{1.5f, false}, Case{-1.6f, false}}) {
        // 1.5 projects to exactly 3, which is already outside, and -1.6 to -3.2, where the
        // distance counts and not the sign.
        card->SetPosition({c.x, 5.f, 0.f});
        EXPECT_EQ(Range().isInThrowRange(card), c.inside) << c.x;
    }
}

}  // namespace
}  // namespace poke
