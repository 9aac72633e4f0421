#pragma once

// What the tutorial walks share: the client as the app starts it, and how a
// shown step is looked at (its targets take the pointer, the overlay points
// at them, no tip hides them).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/Driver.h"
#include "app/SceneSamples.h"
#include "app/TutorialWalk.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/net/IWebFuction.h"
#include "client/gin13/Gin13AssistantModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/table/GinBtnsListenerBase.h"
#include "client/table/GinPokeMono.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/noviceGuide_view.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "client/table/game_view.h"
#include "engine/ui/widgets/Text.h"
#include "engine/platform/Config.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke::walk {

inline void Frame() { engine::Engine::Instance().Step(1.0 / 30); }

inline bool IsOpen(const std::string& name) {
    const std::vector<std::string> open = Driver::OpenViews();
    return std::find(open.begin(), open.end(), name) != open.end();
}

// A screen rectangle, from two corners in any order.
struct ScreenBox {
    glm::vec2 lo{0.f}, hi{0.f};
    bool Holds(glm::vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
    bool Meets(const ScreenBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

inline std::optional<ScreenBox> BoxOf(engine::GameObject* ob) {
    if (!ob || !ob->activeInHierarchy()) return std::nullopt;
    auto a = Driver::ScreenPointOf(ob, 0.f, 0.f), b = Driver::ScreenPointOf(ob, 1.f, 1.f);
    if (!a || !b) return std::nullopt;
    return ScreenBox{glm::min(*a, *b), glm::max(*a, *b)};
}

// What of the overlay's tips is drawn now: the guide, its bubble, the plain tip box.
inline std::vector<std::pair<std::string, ScreenBox>> TipBoxes(noviceGuide_view& overlay) {
    std::vector<std::pair<std::string, ScreenBox>> out;
    engine::GameObject* guide = overlay.GuideTipsNode_tr ? overlay.GuideTipsNode_tr->gameObject() : nullptr;
    auto* fade = guide ? guide->GetComponent<engine::CanvasGroup>() : nullptr;
    if (guide && guide->activeInHierarchy() && (!fade || fade->alpha > 0.01f)) {
        engine::GameObject* tips = overlay.guideTips_tr->gameObject();
        if (auto box = BoxOf(tips->Find("bubble"))) out.emplace_back("the guide's speech bubble", *box);
        if (auto box = BoxOf(overlay.guider_tr ? overlay.guider_tr->gameObject() : nullptr))
            out.emplace_back("the guide", *box);
    }
    if (overlay.TipsNode_tr)
        if (auto box = BoxOf(overlay.TipsNode_tr->gameObject()->Find("tipsBg"))) out.emplace_back("the tips box", *box);
    return out;
}

inline bool Near(glm::vec2 a, glm::vec2 b, float within = 2.f) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec2(within))); }

// On the way from `from` to `to` (the box they span, a little wider).
inline bool Between(glm::vec2 p, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 lo = glm::min(from, to) - glm::vec2(2.f), hi = glm::max(from, to) + glm::vec2(2.f);
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

// What a step asks the player to tap or drag, and where the overlay must
// point, once the step has shown and the table has come to rest: each target
// takes the pointer (at its centre; a fan card where it shows), no tip lies
// over that point, and the finger or arrow points at it. Failures, named.
inline std::vector<std::string> CheckStep(const GuideLocalData& step, tutorialManager& m, noviceGuide_view& overlay) {
    std::vector<std::string> faults;
    auto* events = engine::EventSystem::current();
    const auto tips = TipBoxes(overlay);
    auto reached = [&](engine::GameObject* target, const std::string& name, bool card) -> bool {
        if (!target || !target->activeInHierarchy()) {
            faults.push_back(name + " is not on the screen");
            return false;
        }
        auto centre = Driver::ScreenPointOf(target);
        auto at = Driver::ReachablePointOf(target);
        if (!at || !centre || (!card && !Near(*at, *centre, 0.5f))) {
            faults.push_back(name + (card ? " takes the pointer nowhere" : "'s centre is covered by another view"));
            return false;
        }
        const glm::vec2 p = card ? *at : *centre;
        for (const auto& [tip, box] : tips)
            if (box.Holds(p))
                faults.push_back(name + " at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) +
                                 ") lies under " + tip + " (" + std::to_string(int(box.lo.x)) + ", " +
                                 std::to_string(int(box.lo.y)) + ")-(" + std::to_string(int(box.hi.x)) + ", " +
                                 std::to_string(int(box.hi.y)) + ")");
        return true;
    };
    auto finger = [&]() -> std::optional<glm::vec2> {
        if (!overlay.finger_tr || !overlay.finger_tr->gameObject()->activeInHierarchy()) {
            faults.push_back("no finger is shown");
            return std::nullopt;
        }
        // The finger is drawn clear of the tips, so neither hides the other.
        if (auto box = BoxOf(overlay.finger_tr->gameObject()))
            for (const auto& [tip, tipBox] : tips)
                if (box->Meets(tipBox)) faults.push_back("the finger lies on " + tip);
        return overlay.finger_tr->anchoredPosition;
    };
    auto rect = [](engine::GameObject* ob) { return ob ? engine::RectTransform::Of(ob) : nullptr; };
    auto hand = [&](const std::string& text) -> engine::GameObject* {
        GinPokeMono* card = m.FindHandCard(text);
        return card ? card->gameObject() : nullptr;
    };
    (void)events;
    switch (static_cast<guideType>(step.guide_type)) {
        case guideType::ButtonClick:
        case guideType::PickCard_NormalPile: {
            auto click = GuideLocalDataReader::ParseNormalClick(step.itemData);
            if (!click) break;
            engine::GameObject* target = m.FindObject(click->btnAbsPath);
            if (!reached(target, click->btnAbsPath, false)) break;
            const glm::vec2 spot = overlay.SpotsOf(rect(target)).topCentre;
            if (click->isFinger) {
                if (auto f = finger(); f && !Near(*f, spot + glm::vec2(click->offest_x, click->offest_y)))
                    faults.push_back("the finger points at (" + std::to_string(f->x) + ", " + std::to_string(f->y) +
                                     "), not at " + click->btnAbsPath);
            } else if (!overlay.arrow_tr || !Near(glm::vec2(overlay.arrow_tr->anchoredPosition.x, spot.y),
                                                  overlay.arrow_tr->anchoredPosition, 51.f)) {
                faults.push_back("the arrow does not point at " + click->btnAbsPath);
            }
            break;
        }
        case guideType::PickCard_DiscardPile_Ry500: {
            // The card in the open pile window, the finger on it.
            auto pick = GuideLocalDataReader::ParsePokeCardDisArea(step.itemData);
            if (!pick) break;
            engine::RectTransform* card = m.FindCard(pick->cardId, guideType::PickCard_DiscardPile_Ry500);
            engine::GameObject* target = card ? card->gameObject() : nullptr;
            if (!reached(target, "the pile window's card " + pick->cardId, true)) break;
            const glm::vec2 spot = overlay.SpotsOf(card).topCentre;
            if (auto f = finger(); f && !Near(*f, spot + glm::vec2(pick->offest_x, pick->offest_y)))
                faults.push_back("the finger is not on the pile window's card " + pick->cardId);
            break;
        }
        case guideType::GroupCards:
        case guideType::GroupCards_Ry500: {
            const auto kind = static_cast<guideType>(step.guide_type);
            auto group = GuideLocalDataReader::ParseGroupCards(step.itemData);
            if (!group) break;
            for (const std::string& text : group->cardsList) {
                engine::RectTransform* tableCard = kind == guideType::GroupCards ? nullptr : m.FindCard(text, kind);
                engine::GameObject* card = kind == guideType::GroupCards ? hand(text)
                                           : tableCard                    ? tableCard->gameObject()
                                                                          : nullptr;
                if (!reached(card, "the card " + text, true)) continue;
                auto it = overlay._groupCardArrowDic.find(card->InstanceId());
                engine::RectTransform* arrow = it != overlay._groupCardArrowDic.end() ? it->second.Get() : nullptr;
                const glm::vec2 corner = overlay.SpotsOf(rect(card)).topLeft;
                const float lift = arrow ? arrow->anchoredPosition.y - corner.y : -1.f;
                if (!arrow || std::abs(arrow->anchoredPosition.x - corner.x) > 1.f || lift < -1.f || lift > 51.f)
                    faults.push_back("the arrow of " + text + " is not over the card where it lies");
            }
            break;
        }
        case guideType::PickCard_DiscardPile: {
            // The open pile's up card on the screen, taken through the pile's touch area over it.
            auto poke = GuideLocalDataReader::ParsePokeCard(step.itemData);
            engine::GameObject* card = poke ? hand(poke->cardId) : nullptr;
            if (poke && (!card || !card->activeInHierarchy()))
                faults.push_back("the open pile's card " + poke->cardId + " is not on the screen");
            reached(m.FindObject("secondView_tr/Table_tr/throwTouch_tr"), "the open pile", false);
            break;
        }
        case guideType::PokeCard: {
            auto poke = GuideLocalDataReader::ParsePokeCard(step.itemData);
            if (!poke) break;
            engine::GameObject* card = hand(poke->cardId);
            engine::GameObject* pile = m.FindObject("secondView_tr/Table_tr/throwTouch_tr");
            if (!reached(card, "the card " + poke->cardId, true) || !reached(pile, "the discard pile", false)) break;
            const glm::vec2 from = overlay.SpotsOf(rect(card)).topLeft;
            const glm::vec2 to = overlay.SpotsOf(rect(m.FindObject(noviceGuide_view::kTableArea))).centre;
            if (auto f = finger(); f && !Between(*f, from, to))
                faults.push_back("the finger is off the way from " + poke->cardId + " to the table");
            break;
        }
        case guideType::MoveCard: {
            auto move = GuideLocalDataReader::ParseMoveCard(step.itemData);
            if (!move) break;
            engine::GameObject* card = hand(move->cardId);
            engine::GameObject* dest = hand(move->_desCardId);
            if (!reached(card, "the card " + move->cardId, true) || !reached(dest, "the card " + move->_desCardId, true))
                break;
            const glm::vec2 from = overlay.SpotsOf(rect(card)).topLeft;
            const glm::vec2 to = overlay.SpotsOf(rect(dest)).topLeft;
            if (auto f = finger(); f && !Between(*f, from, to))
                faults.push_back("the finger is off the way from " + move->cardId + " to " + move->_desCardId);
            break;
        }
        default: break;
    }
    return faults;
}

// Where a tap step's finger stands against where it must stand; nothing for
// other steps, or while the finger is hidden.
inline std::optional<std::string> FingerAway(const GuideLocalData& step, tutorialManager& m, noviceGuide_view& overlay) {
    const auto kind = static_cast<guideType>(step.guide_type);
    if (kind != guideType::ButtonClick && kind != guideType::PickCard_NormalPile) return std::nullopt;
    auto click = GuideLocalDataReader::ParseNormalClick(step.itemData);
    engine::GameObject* target = click && click->isFinger ? m.FindObject(click->btnAbsPath) : nullptr;
    if (!target || !overlay.finger_tr || !overlay.finger_tr->gameObject()->activeInHierarchy()) return std::nullopt;
    const glm::vec2 want =
        overlay.SpotsOf(engine::RectTransform::Of(target)).topCentre + glm::vec2(click->offest_x, click->offest_y);
    const glm::vec2 at = overlay.finger_tr->anchoredPosition;
    if (Near(at, want)) return std::nullopt;
    return "the finger moved to (" + std::to_string(int(at.x)) + ", " + std::to_string(int(at.y)) + "), away from " +
           click->btnAbsPath;
}

// The own seat's name plate as drawn: the player's name and money.
inline std::string OwnNamePlate() {
    const std::string& me = RoleInfo::Instance().mLoginRsp->playeinfo().headinfo().name();
    std::string all;
    for (const auto& [path, text] : Driver::VisibleTexts()) {
        if (text.rfind(me, 0) == 0) return text;
        all += path + "=" + text + "; ";
    }
    return "no plate named " + me + " among: " + all;
}

// What went out on a game connection, and whether the screen showed what the
// test watches for (a result view) as it went.
struct GameSend {
    eMsgId ms;
    std::string body;
    bool resultOpen;
};

// A tutorial's own connection to its Lua server, each send noted first.
class RecordingWeb : public IWebFuction {
public:
    RecordingWeb(std::shared_ptr<IWebFuction> inner, std::vector<GameSend>* sent, std::function<bool()> resultOpen)
        : mInner(std::move(inner)), mSent(sent), mResultOpen(std::move(resultOpen)) {}
    void Connect() override { mInner->Connect(); }
    void AsyClose() override { mInner->AsyClose(); }
    void ReConnect() override { mInner->ReConnect(); }
    void Close() override { mInner->Close(); }
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        mSent->push_back({ms, ob ? ob->SerializeAsString() : std::string(), mResultOpen && mResultOpen()});
        mInner->SendMsg(ms, ob);
    }
    GetMsgHook mGetMsgHook() const override { return mInner->mGetMsgHook(); }
    void mGetMsgHook(GetMsgHook hook) override { mInner->mGetMsgHook(std::move(hook)); }
    SendMsgHook mSendMsgHook() const override { return mInner->mSendMsgHook(); }
    void mSendMsgHook(SendMsgHook hook) override { mInner->mSendMsgHook(std::move(hook)); }

private:
    std::shared_ptr<IWebFuction> mInner;
    std::vector<GameSend>* mSent;
    std::function<bool()> mResultOpen;
};

// The client as the app starts it with a sample screen: local content, the
// services, one event system, the boot to the configured state, then the
// main lobby of the sample role login, its lobby connection recording sends;
// the game's first-game offer not yet answered.
class WalkClient : public ::testing::TestWithParam<glm::ivec2> {
protected:
    explicit WalkClient(std::string firstBeginKey) : mFirstBeginKey(std::move(firstBeginKey)) {}

    void SetUp() override {
        engine::Config::Set("content.builtinRoot", "");
        engine::Config::Set("updateLaunch", "0");
        // From the build's folder: the authored content and the pictures the build paints.
        ContentSetup::Apply(true, ContentSetup::ExecutableDir());
        engine::UIScreen::SetSize(GetParam().x, GetParam().y);
        ClientServices::InstallClientServices();
        engine::World::Instance()
            .CreateObject("EventSystem", engine::World::Instance().FindObject("/SceneConfig/UGUI"))
            ->AddComponent<engine::EventSystem>();
        engine::Settings::DeleteKey(mFirstBeginKey);
        boot = std::make_unique<BootSequence>();
        boot->SetAfterConfiguration([this] { booted = true; });
        boot->Start();
        for (int i = 0; i < 600 && !booted; ++i) Frame();
        ASSERT_TRUE(booted);
        GameLobby::Instance().SetLobbyWeb(lobby);
        ASSERT_TRUE(SceneSamples::Show("mainlobby"));
        for (int i = 0; i < 30; ++i) Frame();
    }
    void TearDown() override {
        boot.reset();
        engine::Config::Set("content.builtinRoot", "");
    }

    // (gameType, kind) of each send of `ms` on the lobby connection.
    template <class M, class F>
    std::vector<std::vector<int32_t>> Sent(eMsgId ms, F fields) const {
        std::vector<std::vector<int32_t>> out;
        for (const test::FakeWeb::Sent& s : lobby->sent)
            if (s.ms == ms) {
                M m;
                m.ParseFromString(s.body);
                out.push_back(fields(m));
            }
        return out;
    }

    std::string mFirstBeginKey;
    std::unique_ptr<BootSequence> boot;
    bool booted = false;
    std::shared_ptr<test::FakeWeb> lobby = std::make_shared<test::FakeWeb>();
};

// The phone sizes the screens are checked at: the reference size and a wide one.
inline const auto kScreens = ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2340, 1080));
inline std::string ScreenName(const ::testing::TestParamInfo<glm::ivec2>& size) {
    return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
}

}  // namespace poke::walk
