/*
 * Lets a test drive the hand manager without real input or real pictures. Deal writes a hand into
 * the round data and has the manager lay it out, Touch calls a card's click handler directly, and
 * RowText and Selected read the outcome back as text to compare. The manager, pool, template
 * loader and message bus are shared by the whole process, so SetUp puts them in place in a fixed
 * order and TearDown undoes that state before the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/core/GameObjectPool.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"
#include "tests/malay/MalayFixture.h"

namespace poke::test {

// Counts the posts of one bus message.
class MalayPostCount : public IMsg {
public:
    explicit MalayPostCount(eMsg id) : mId(id) { MsgMgr::Instance().Regist(id, this); }
    ~MalayPostCount() override {
        // Asking HasInstance first keeps a counter that outlives the bus from calling Instance on
        // it.
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(mId, this);
    }
    bool HandleMsg(int32_t, eMsg, const std::any& extra) override {
        ++mCount;
        mLast = extra;
        return false;
    }
    eMsg mId;
    int mCount = 0;
    std::any mLast;
};

// A fresh engine and round per test, the Malay card pool making its objects
// from the shipped card template and a hand area of kAreaWidth.
class MalayHand : public ::testing::Test {
protected:
    static constexpr float kAreaWidth = 1000.f;

    void SetUp() override {
        ResetCoreForTests();
        // The loader is set before the pool, whose factory instantiates a template. Each sprite is
        // blank and carries just its key as the name, so a test can tell which picture was chosen
        // by comparing names.
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        GameObjectPool<MalayRyCardSingleGet>::SetPool(
            [] { return engine::Template::Instantiate(MalayRyCardSingleGet::kTemplate, nullptr); },
            [](engine::GameObject* ob) {
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
        mData = EnterTable();
        mArea = engine::World::Instance().CreateObject("handCardsArea_tr");
        auto* rt = mArea->AddComponent<engine::RectTransform>();
        rt->sizeDelta = {kAreaWidth, 152.f};
        Hand().SetHandCardsArea(rt);
    }
    void TearDown() override {
        // Hooks may capture a test's locals by reference, so they are cleared before the rest is
        // torn down.
        MalayRyHandCardsManager::SetTutorialHooks({});
        mData.reset();
        ResetCoreForTests();
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        engine::Template::SetLoader(nullptr);
        engine::UIScreen::Reset();
    }

    static std::optional<std::string> ReadContent(const std::string& key) {
        const std::string prefix = "Assets/";
        // "Assets/a/b.asset" becomes "assets/a/b.asset", looked up from the working directory.
        // Other keys are used unchanged.
        const std::string path = key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key;
        std::ifstream in(path);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.5 s gives 15 steps and 0.1 s gives 3.
        for (int i = 0, n = static_cast<int>(seconds * 30.0 + 0.5); i < n; ++i)
            engine::Engine::Instance().Step(1.0 / 30);
    }
    static MalayRyHandCardsManager& Hand() { return MalayRyHandCardsManager::Instance(); }

    // Deals `hand` and lays the row out; the moves run to their end.
    void Deal(std::string_view hand) {
        // Both copies start out equal, which is the state with no play pending.
        mData->mHandCard.mCards = Cards(hand);
        mData->mHandCard.mClientCards = mData->mHandCard.mCards;
        Hand().RefreshCardList();
        Run(0.5);
    }
    static MalayRyCardController* Row(std::string_view card) { return Hand().GetCard(Card(card)); }
    static void Touch(std::string_view card) {
        MalayRyCardController* c = Row(card);
        // A failed ASSERT returns from Touch alone; the calling test carries on.
        ASSERT_NE(c, nullptr) << card;
        auto* relay = c->gameObject()->GetComponent<EventListener>();
        ASSERT_TRUE(relay && relay->onClick) << card << " takes no touch";
        engine::PointerEventData data;
        relay->onClick(data, c->gameObject());
    }
    // Reads the card objects in the row instead of the round data, so it shows what was really
    // laid out. Handles that yield no controller are skipped.
    static std::string RowText() {
        std::vector<int32_t> v;
        for (auto& h : Hand().CardsList())
            if (auto* c = h.Get()) v.push_back(c->cardValue());
        return MText(v);
    }
    static std::string Selected() { return MText(Hand().GetSelectedCardsOrgDataList()); }

    std::shared_ptr<MalayRyData> mData;
    engine::GameObject* mArea = nullptr;
};

}  // namespace poke::test
