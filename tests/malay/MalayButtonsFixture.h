/*
 * Sets up a playable Malay table for button tests and gives them short helpers to deal, press and
 * read back the result. SetUp replaces the card pool, texts, view templates and hooks with ones
 * that record into the fixture or act on its data, then builds the systems, opens the view and
 * posts eGameViewCreate, in that order. A press either calls an object's click relay directly or
 * goes through the event system at a screen point. Results are read from the hand, the slots, the
 * opened views and the messages collected by the bus. The hooks are static and capture the
 * fixture, so TearDown clears them.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyBtnListenerSystem.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/malay/MalayRyOutside.h"
#include "client/malay/MalayRyPointTiper.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/malay/MalayRyUIFreshSystem.h"
#include "client/net/protocol/NetMsg.h"
#include "client/table/SystemBase.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/malay/MalayHandFixture.h"
#include "tests/malay/MalayViewFixture.h"

namespace poke::test {

// Every text is its key, so a shown text names what it says.
class MalayKeyText : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override { return key; }
};
class MalayKeyTextSource : public ILanguageTableSource {
public:
    // Says yes to any asset, so a change of language finds a table whatever the language is
    // called.
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<MalayKeyText>();
    }
};

// The views the table opens by name, with their arguments.
struct MalayOpened {
    std::string name;
    ViewArgs args;
};
// One list for the whole test program, since the static sits in an inline function. It outlives a
// test, so SetUp empties it.
inline std::vector<MalayOpened>& MalayOpens() {
    static std::vector<MalayOpened> views;
    return views;
}
// Stands in for the views that the table opens by name. It notes its name and arguments at each
// OnShow, so a view shown twice is listed twice.
class MalayNamedView : public UIBase {
public:
    ViewType GetViewType() override { return ViewType::Pop; }
    void OnShow(const ViewArgs& objs) override {
        MalayOpens().push_back({ViewName(), objs});
        UIBase::OnShow(objs);
    }
};

// The table view from its template with the Malay cards from the shipped
// card template, the hand row in the view's hand area, an event system for
// presses at screen points, and the button and refresh systems built as the
// entry builds them. The own play, the tip points and a touch on a tipped
// slot are wired as the entry wires them; texts are their keys; views the
// table opens by name are recorded (help_view and innerStore_view stay
// missing).
class MalayButtonsScene : public MalayViewScene {
protected:
    // Read twice in SetUp, to register the view and to supply its template, so a name added here
    // gets both.
    static inline const std::vector<std::string> kRecorded = {"comPopWindow_view", "gamechat_view_v1",
                                                             "globalChat_view", "chat_warm_view"};

    malayRy_view* view = nullptr;
    engine::EventSystem* events = nullptr;
    std::unique_ptr<MalayRyUIFreshSystem> fresh;
    std::unique_ptr<MalayRyBtnListenerSystem> buttons;
    std::unique_ptr<MalayPosts> bus;
    // One text per call that marks cards, in call order; markedAll counts the calls that mark
    // everything.
    std::vector<std::string> markedCards;
    int markedAll = 0;
    // Answers for the tutorial seam: a test sets them, and the code under test can clear armed
    // through clearClickTarget.
    bool inTutorial = false, armed = false;
    int triggers = 0;
    bool sound = true, vibration = false;
    std::string rewardsSchedule = "0/5";
    int32_t rewardsNum = 0;
    std::vector<bool> rewardWindowShows;

    void SetUp() override {
        MalayViewScene::SetUp();
        // The Malay card as shipped, not the rig's stand-in for the other tables' cards.
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       // An empty sprite that carries only its key, so no picture
                                       // is read and a test can still tell by name which one was
                                       // asked for.
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        // The pool is reached through static calls and would keep cards from an earlier test, so
        // it is reset both here and at the end of TearDown.
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        GameObjectPool<MalayRyCardSingleGet>::SetPool(
            [] { return engine::Template::Instantiate(MalayRyCardSingleGet::kTemplate, nullptr); },
            [](engine::GameObject* ob) {
                // A card given back is detached and hidden rather than destroyed, so that it can
                // be handed out again.
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
        Localization::Instance().SetTableSource(std::make_shared<MalayKeyTextSource>());
        // The table source has to be installed before this. On failure the rest of SetUp and the
        // test body are skipped but TearDown still runs, which is why it copes with members that
        // were never created.
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        MalayOpens().clear();
        for (const std::string& name : kRecorded) UIManager::RegisterView<MalayNamedView>(name);
        // A recorded name gets a bare object with a canvas; any other name is read from its
        // prefab. A file that is missing or does not parse gives null, so that view does not open.
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            for (const std::string& recorded : kRecorded)
                if (name == recorded) {
                    auto* go = world.CreateObject(name);
                    go->AddComponent<engine::RectTransform>();
                    go->AddComponent<engine::Canvas>();
                    return go;
                }
            auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
            auto json = text ? engine::Template::Parse(*text) : std::nullopt;
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        MalayRyOutside outside;
        // Getter and setter share one field, so a switch pressed in the view reads back its new
        // state.
        outside.getSound = [this] { return sound; };
        outside.setSound = [this](bool on) { sound = on; };
        outside.getVibration = [this] { return vibration; };
        outside.setVibration = [this](bool on) { vibration = on; };
        MalayRyOutside::Set(std::move(outside));
        MalayRyTutorialSeam seam;
        seam.isInTutorial = [this] { return inTutorial; };
        seam.hasClickTarget = [this] { return armed; };
        seam.clearClickTarget = [this] { armed = false; };
        seam.triggerTutorial = [this] { ++triggers; };
        MalayRyTutorialSeam::Set(std::move(seam));
        MalayRyButtonHosts hosts;
        hosts.rewardsSchedule = [this] { return rewardsSchedule; };
        hosts.rewardsNum = [this] { return rewardsNum; };
        // Both records the call and switches the window, so a test can check the order of calls as
        // well as what is on screen.
        hosts.rewardWindow = [this](malayRy_view* shown, bool show) {
            EXPECT_EQ(shown, view);
            rewardWindowShows.push_back(show);
            shown->Ol_rewards_win_tr->gameObject()->SetActive(show);
        };
        MalayRyButtonHosts::Set(std::move(hosts));
        // What the entry installs for the own play and the tips.
        MalayRyNetSystem::Hooks net;
        // The played cards leave the local hand at once, without a server's answer. With no table
        // data there is nothing to remove.
        net.removeHandCards = [](const std::vector<int32_t>& cards) {
            if (MalayRyData* d = MalayRyDataUtil::mData()) d->mHandCard.RemoveLocalCards(cards);
        };
        MalayRyNetSystem::SetHooks(std::move(net));
        MalayRyHintHelper::SetHooks({[](const MalayRyItemPtr& item) {
                                         if (MalayRyData* d = MalayRyDataUtil::mData(); d && item) d->StickCards(*item);
                                     },
                                     [](const MalayRyKeyedItems& unique) {
                                         // Drops the keys and passes on the plays in the order in
                                         // which the container holds them.
                                         std::vector<MalayRyItemPtr> plays;
                                         for (const auto& [key, item] : unique) plays.push_back(item);
                                         MalayRyPointTiper::Instance().FreshHandCardsTips(plays);
                                     }});
        MalayRyPointTiper::SetHooks({[this] { ++markedAll; },
                                     [this](const std::vector<int32_t>& cards) {
                                         markedCards.push_back(MText(cards));
                                         // A copy, so that the refresh works on its own list and
                                         // not on the caller's.
                                         std::vector<int32_t> plain = cards;
                                         Hand().FreshHandCardsTipPoint(plain);
                                     }});
        // A touch on a tipped slot goes straight to the calculator, and is ignored while there is
        // no table data or no calculator.
        MalayRyTableGroupController::SetStickHandler([](int32_t slot) {
            if (MalayRyData* d = MalayRyDataUtil::mData(); d && d->mCalc) d->mCalc->Calc(slot);
        });
        MalayRyTableGroupController::SetCardSource([](int32_t v) {
            return engine::RectTransform::Of(MalayRyTableCardSingleGet::Instance().GetSingleCard(v, nullptr));
        });
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        // Both systems are built before the view opens, so they already exist when eGameViewCreate
        // is posted below.
        fresh = SystemBase::Create<MalayRyUIFreshSystem>();
        buttons = SystemBase::Create<MalayRyBtnListenerSystem>();
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
        Hand().SetHandCardsArea(view->handCardsArea_tr);
        // The own player is entered by id and by position; an entry in only one of the two would
        // leave the other lookup empty.
        data->mPlayer.AddPlayer2IDDic(Seat(kSelf, 0));
        data->mPlayer.AddPlayer2PosDic(Seat(kSelf, 0));
        // Sent last of the game's set-up, when the view, the hand area and the own player are all
        // in place for whoever handles it.
        Post(eMsg::eGameViewCreate);
        // Created after that message, so the recorded posts start with what the test itself
        // causes.
        bus = std::make_unique<MalayPosts>(std::vector<eMsg>{eMsg::eGameNetMsgSend, eMsg::ePlayStage,
                                                             eMsg::eFreshTipWhenHasSelCard, eMsg::eFreshUI});
    }
    // The bus and the systems go first, while the hooks they may call are still set; then the
    // hooks are cleared, and only then does the base scene take the nodes down. Clearing a hook
    // after the fixture had gone would leave a lambda with a dangling pointer in between.
    void TearDown() override {
        bus.reset();
        buttons.reset();
        fresh.reset();
        MalayRyButtonHosts::Set({});
        MalayRyOutside::Set({});
        MalayRyTutorialSeam::Set({});
        MalayRyNetSystem::SetHooks({});
        MalayRyHintHelper::SetHooks({});
        MalayRyPointTiper::SetHooks({});
        MalayRyTableGroupController::SetStickHandler(nullptr);
        MalayRyTableGroupController::SetCardSource(nullptr);
        // SetUp does not install these; they are cleared here for the tests that do.
        MalayRyHandCardsManager::SetTutorialHooks({});
        Hand().SetHandCardsArea(nullptr);
        UIManager::SetTemplateSource(nullptr);
        MalayViewScene::TearDown();
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
    }

    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    static MalayRyHandCardsManager& Hand() { return MalayRyHandCardsManager::Instance(); }

    // The own hand dealt and laid out, the moves run to their end.
    void Deal(std::string_view hand) {
        // The dealt list and the client's own list start out the same, and the row is laid out
        // from them; the half second lets the cards reach their places, so that later presses and
        // reads find a row at rest.
        data->mHandCard.mCards = Cards(hand);
        data->mHandCard.mClientCards = data->mHandCard.mCards;
        Hand().RefreshCardList();
        Run(0.5);
    }
    // The table's groups confirmed slot by slot, shown by the format refresher.
    void Table(const std::vector<const char*>& groups) {
        // The data is laid first, then the refresh is asked for by message, so the slots change
        // through the same path as in play. The wait lets that refresh finish.
        LayTable(*data, groups);
        Post(eMsg::eFreshUI, eMalayRyUI::eTableFormat);
        Run(0.3);
    }
    void OwnTurn(bool own = true) { data->mTurn.mIsMyTurn = own; }

    engine::GameObject* Node(const std::string& path) const { return view->gameObject()->Find(path); }
    // The view's path for a slot counted from 0, so slot 4 ends in "tabItem_4".
    static std::string SlotPath(int slot) {
        return "contentNode/tableNode_tr/tableContent_tr/tabItem_" + std::to_string(slot);
    }
    // A click handed to the relay that takes the object's clicks (its own or its nearest ancestor's).
    static void Press(engine::GameObject* ob) {
        // Walks up from the object to the first relay that has a click handler; a relay without
        // one is passed over. The handler is told the object pressed, not the ancestor that
        // answered. There is no hit test, so a covered or hidden object is pressed all the same;
        // use TapAt where that matters.
        ASSERT_NE(ob, nullptr);
        for (engine::GameObject* at = ob; at; at = at->parent())
            if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
                engine::PointerEventData ev;
                relay->onClick(ev, ob);
                Frame();
                return;
            }
        ADD_FAILURE() << ob->name() << " takes no clicks";
    }
    void Press(const std::string& path) {
        engine::GameObject* ob = Node(path);
        // Checked here as well, so that a wrong path is named in the failure.
        ASSERT_NE(ob, nullptr) << path;
        Press(ob);
    }
    // The card has to be in the hand; one that is not fails the test with its name.
    static void Touch(std::string_view card) {
        MalayRyCardController* c = Hand().GetCard(Card(card));
        ASSERT_NE(c, nullptr) << card;
        Press(c->gameObject());
    }
    static std::string Selected() { return MText(Hand().GetSelectedCardsOrgDataList()); }
    // The hand from first to last as the row holds it. Handles whose card has gone are skipped, so
    // a destroyed card shortens the text.
    static std::string RowText() {
        std::vector<int32_t> v;
        for (auto& h : Hand().CardsList())
            if (auto* c = h.Get()) v.push_back(c->cardValue());
        return MText(v);
    }
    // The cards whose tip point is switched on. Only the point's own flag is read, so it counts
    // even when a parent is hidden.
    static std::string TipPoints() {
        std::vector<int32_t> v;
        for (auto& h : Hand().CardsList())
            if (auto* c = h.Get(); c && c->_point && c->_point->gameObject()->activeSelf()) v.push_back(c->cardValue());
        return MText(v);
    }
    // Slot numbers in rising order; a slot without a controller counts as not tipped.
    std::vector<int> Tipped() const {
        std::vector<int> out;
        for (int i = 0; i < MalayRyTableData::kSlotCount; ++i)
            if (auto* g = MalayRyTableGroupController::Get(Node(SlotPath(i))); g && g->IsTipped()) out.push_back(i);
        return out;
    }
    // The stick requests sent: "slot: cards".
    std::vector<std::string> Sticks() const {
        std::vector<std::string> out;
        for (const std::any& a : bus->Of(eMsg::eGameNetMsgSend)) {
            const NetMsg& msg = std::any_cast<const NetMsg&>(a);
            // The id is checked before the cast below, since that cast does not verify the type
            // and only this message carries a C2SStickCard.
            if (msg.id != eMsgId::CMD_C2S_GAME_STICK) continue;
            const auto& stick = static_cast<const game::C2SStickCard&>(*msg.obj);
            std::vector<int32_t> cards(stick.pickcards().begin(), stick.pickcards().end());
            out.push_back(std::to_string(stick.index()) + ": " + MText(cards));
        }
        return out;
    }
    static int Opened(const std::string& name) {
        int n = 0;
        // The comparison adds 1 for each entry with this name, so closing a view does not lower
        // the number.
        for (const MalayOpened& v : MalayOpens()) n += v.name == name;
        return n;
    }
    // Searches from the newest entry back and gives null if the view was never opened. The pointer
    // leads into the list, so read it before another view opens: growing the list can move its
    // entries.
    static const MalayOpened* LastOpened(const std::string& name) {
        for (auto it = MalayOpens().rbegin(); it != MalayOpens().rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Asks for the whole chain of parents, so a node that is switched on under a hidden panel does
    // not count as shown.
    static bool Shown(const engine::RectTransform* rt) { return rt && rt->gameObject()->activeInHierarchy(); }

    // A tap at the screen point where `rt` shows, through the event system.
    void TapAt(engine::RectTransform* rt) {
        ASSERT_NE(rt, nullptr);
        // Every canvas above the target is brought up to date first, because the screen point is
        // worked out from world positions that depend on it.
        for (engine::GameObject* at = rt->gameObject(); at; at = at->parent())
            if (auto* canvas = at->GetComponent<engine::Canvas>()) canvas->UpdateRootTransform();
        engine::GameObject* camOb = world.FindObject("UGUI/UICamera");
        engine::Camera* cam = camOb ? camOb->GetComponent<engine::Camera>() : nullptr;
        ASSERT_NE(cam, nullptr);
        // The point is the rect's local origin, its pivot, so with a pivot at a corner the tap
        // lands on the edge and not in the middle.
        auto p = cam->WorldToScreenPoint(rt->TransformPoint({0.f, 0.f, 0.f}));
        ASSERT_TRUE(p.ok());
        // Unlike Press, this lets the event system choose the target, so whatever lies on top at
        // that point takes the click.
        events->InjectClick(glm::vec2(*p));
        Frame();
    }
};

}  // namespace poke::test
