/*
 * Plays a robot's seat from the messages the test server sends it. RecMessage only queues them,
 * and Update passes them to handlers looked up by message id, so no robot logic runs inside the
 * server's send. The deal fills the hand, picks add to it, and melds and discards take from it. A
 * turn is a chain of replies: the robot's own turn leads to a pick request, the pick reply to a
 * hint search and Decide, and the meld reply to a discard. Requests go back to LocalServerFinal
 * after a random delay. The hint runner, selection and result list are statics shared by the
 * robots.
 */
#include "client/localserver/rummy500/RummyAi.h"

#include <algorithm>

#include "client/cards/HintHandCard.h"
#include "client/cards/IRummyLinked.h"
#include "client/core/CustomDebug.h"
#include "client/localserver/rummy500/LocalServerFinal.h"
#include "client/rummy500/Rummy500Data.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game.pb.h"

namespace poke::testServer {

namespace {

// The client table's meld slots, none while it has no table data.
std::shared_ptr<LinkSlots> TableLinks() {
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr || !data->mTableGroupData) return nullptr;
    return data->mTableGroupData->mLinks;
}

// Gives null both for an empty body and for one of another message type, so a single null test in
// a handler covers the two cases.
template <class M>
const M* BodyAs(const Body& ob) {
    return dynamic_cast<const M*>(ob.get());
}

}  // namespace

RummyAi::RummyAi() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    mMsgs_.reserve(10);
    // Wraps a member handler with this robot's pointer. The wrappers live in the robot's own map,
    // and Update is what calls them.
    auto bind = [this](void (RummyAi::*op)(const std::string&, eMsgId, const Body&)) {
        return [this, op](const std::string& id, eMsgId ms, const Body& ob) { (this->*op)(id, ms, ob); };
    };
    mHandleDic_[eMsgId::CMD_S2C_GAME_BEGIN] = bind(&RummyAi::HandleBeginMsg);
    mHandleDic_[eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN] = bind(&RummyAi::HandleTurn);
    mHandleDic_[eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK] = bind(&RummyAi::HandlePickCard);
    mHandleDic_[eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK] = bind(&RummyAi::HandleGroup);
    mHandleDic_[eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD] = bind(&RummyAi::HandleDisCard);
}

engine::Handle<RummyAi> RummyAi::CreateAi(const std::string& id) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    engine::World& world = engine::World::Instance();
    engine::GameObject* object = world.CreateObject("rummy500Ai_" + id);
    // It lives as long as the test server's table, which outlives scenes.
    world.DontDestroyOnLoad(object);
    RummyAi* robot = object->AddComponent<RummyAi>();
    robot->mId_ = id;
    return engine::Handle<RummyAi>(robot);
}

// The static handle turns false once the runner's object is destroyed, so the next call fetches a
// runner and gives it a new HintHandCard. InitCalc therefore runs once per runner, not once per
// search.
HintCardFrameCal* RummyAi::mFrameCal() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    static engine::Handle<HintCardFrameCal> runner;
    if (!runner) {
        runner = HintCardFrameCal::GetCalc();
        runner->InitCalc(std::make_unique<HintHandCard>());
    }
    return runner.Get();
}

// One selection serves every robot. Decide calls Init on it before use and copies what it needs
// into the request before returning, so nothing depends on its contents between calls.
RummySeleData& RummyAi::mAiSelect_() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    static std::unique_ptr<RummySeleData> select = RummySeleData::InnerGeter::GetData();
    return *select;
}

const std::shared_ptr<CardLists>& RummyAi::mHintRes() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // Lives to the process's end: its lists go back to the list pool, which
    // static destruction may already have taken down.
    static const auto* res = new std::shared_ptr<CardLists>([] {
        auto lists = std::make_shared<CardLists>();
        lists->reserve(20);
        return lists;
    }());
    return *res;
}

// Takes ownership of the body and leaves the work to the next Update. A message for another id is
// logged and dropped.
void RummyAi::RecMessage(const std::string& id, eMsgId ms, Body ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (id != mId_) {
        CustomDebug::Log("....................................not my id:" + id);
        return;
    }
    mMsgs_.push_back(Data{ms, std::move(ob)});
}

void RummyAi::Update() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    std::vector<Data> msgs;
    // Swapping the queue out keeps the loop valid when a handler causes a new message to arrive:
    // it lands in the emptied mMsgs_ and waits for the next Update. Messages are handled in order
    // of arrival.
    msgs.swap(mMsgs_);
    for (const Data& msg : msgs) {
        auto it = mHandleDic_.find(msg.mMs);
        // Messages without a handler are dropped silently, since the server sends robots more
        // kinds than they act on or may do so.
        if (it != mHandleDic_.end()) it->second(mId_, msg.mMs, msg.mOb);
    }
}

void RummyAi::HandleBeginMsg(const std::string&, eMsgId, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const auto* begin = BodyAs<game::Begin>(ob);
    if (begin == nullptr) {
        CustomDebug::LogError("failed to take the robot's deal: the message carries no deal");
        return;
    }
    // A copy: the deal's own list is the message's, not the robot's.
    std::vector<int32_t> cards;
    // The hand holds cards without their extension data, the form RemoveCard compares against.
    // Cards stored as they come could fail to match later.
    for (int32_t v : begin->cards()) cards.push_back(strategyUtil::RemoveExtensionData(v));
    mCards_ = std::move(cards);
}

void RummyAi::HandleTurn(const std::string&, eMsgId, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const auto* turn = BodyAs<game::TurnPersianRummy>(ob);
    // A turn is announced to every seat, so the robot has to ignore those of the others.
    if (turn == nullptr || turn->id() != mId_) return;
    // The delayed call holds a copy of the id and not the robot, so it reads no robot state when
    // it fires.
    const std::string id = mId_;
    After(kPickMin, kPickMax, [id] {
        auto pick = std::make_shared<game::PickCardPersianRummyC2S>();
        pick->set_picktype(0);
        pick->set_poker(0);
        LocalServerFinal::Instance().Client2Server(id, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK, pick);
    });
}

// Adds the drawn cards to the hand and starts the search that ends in Decide. Picks of other seats
// are ignored, as their cards are not this hand's.
void RummyAi::HandlePickCard(const std::string&, eMsgId, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const auto* pick = BodyAs<game::PickCardPersianRummyS2C>(ob);
    if (pick == nullptr || pick->role() != mId_) return;
    for (int32_t v : pick->pickcards()) mCards_.push_back(strategyUtil::RemoveExtensionData(v));
    const std::shared_ptr<LinkSlots> links = TableLinks();
    // Remembered for Decide, so a search begun without table melds ends in a discard even if the
    // table data appears before the search is done.
    mNoTable_ = links == nullptr;
    if (mNoTable_)
        CustomDebug::LogWarning("the robot searches without the client's table melds: it lays nothing");
    // The search reports back through a callback, by which time the robot may be gone; the handle
    // then gives null and the result is left unused.
    engine::Handle<RummyAi> self(this);
    mFrameCal()->Calc(mCards_, mHintRes(), links, 1, [self] {
        if (RummyAi* robot = self.Get()) robot->Decide();
    });
}

void RummyAi::Decide() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const std::shared_ptr<CardLists>& res = mHintRes();
    // The table is read again because its data may have gone since the search began; a null here
    // takes the same path as a search without a hint.
    const std::shared_ptr<LinkSlots> links = mNoTable_ ? nullptr : TableLinks();
    // The tests run from the outside in: no results, a null first list, an empty first list, then
    // no table. Any of them means nothing can be laid, so the robot only discards, provided it
    // holds a card.
    if (res->empty() || !res->front() || res->front()->empty() || links == nullptr) {
        if (!mCards_.empty()) RequestDiscardAfter(kNoHintMin, kNoHintMax);
        return;
    }
    RummySeleData& sele = mAiSelect_();
    sele.Init(*res->front());
    for (int32_t slot = 0; slot < static_cast<int32_t>(links->size()); ++slot) {
        IRummyLinked* node = (*links)[static_cast<size_t>(slot)].get();
        // An empty slot or one that refuses the cards is passed over. The first slot that connects
        // is used and the function returns, so at most one meld is requested per search.
        if (node == nullptr || !node->Connect(sele)) continue;
        sele.SetGroupIdx(slot);
        node->Select(sele);
        int32_t choice = 0;
        // Takes the last choice that has cards. With lists of 2, 1 and 0 entries, index 2 is empty
        // and index 1 is chosen; when all are empty, choice stays 0.
        for (int32_t i = static_cast<int32_t>(sele.mChooseJoker.size()) - 1; i >= 0; --i) {
            if (!sele.mChooseJoker[static_cast<size_t>(i)].empty()) {
                choice = i;
                break;
            }
        }
        node->Confire(sele, choice);
        auto stick = std::make_shared<game::StickCardPersianRummyC2S>();
        stick->set_index(sele.mSelectGroup);
        // The cards leave the hand now, ahead of the delayed request. The request carries the
        // values as the selection gives them, while RemoveCard strips them for its comparison.
        for (int32_t v : sele.GetDatas()) {
            stick->add_pickcards(v);
            RemoveCard(v);
        }
        const std::string id = mId_;
        // The request is complete before the delay starts, so a later search that reuses the
        // shared selection cannot change what is sent.
        After(kStickMin, kStickMax, [id, stick] {
            LocalServerFinal::Instance().Client2Server(id, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK, stick);
        });
        return;
    }
    // No slot takes the hint: the server's time-out ends this turn.
}

void RummyAi::HandleGroup(const std::string&, eMsgId, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const auto* stick = BodyAs<game::StickCardPersianRummyS2C>(ob);
    if (stick == nullptr || stick->role() != mId_) return;
    for (int32_t v : stick->pickcards()) RemoveCard(v);
    // The discard waits for the server's answer to the meld. A hand emptied by the meld has
    // nothing to discard, so no request follows.
    if (!mCards_.empty()) RequestDiscardAfter(kStickMin, kStickMax);
}

void RummyAi::HandleDisCard(const std::string&, eMsgId, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const auto* discard = BodyAs<game::DisCardPersianRummyS2C>(ob);
    if (discard == nullptr || discard->role() != mId_) return;
    // The hand changes on the server's message, not when the request is sent, so a discard the
    // server makes for the robot is taken out as well.
    RemoveCard(discard->card());
}

void RummyAi::RequestDiscardAfter(float min, float max) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    engine::Handle<RummyAi> self(this);
    After(min, max, [self] {
        RummyAi* robot = self.Get();
        // The hand is read when the delay ends, not when it was set. The card sent is thus the
        // last one held at that moment, and an emptied hand sends nothing.
        if (robot == nullptr || robot->mCards_.empty()) return;
        auto discard = std::make_shared<game::DisCardPersianRummyC2S>();
        discard->set_card(robot->mCards_.back());
        LocalServerFinal::Instance().Client2Server(robot->mId_, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD,
                                                   discard);
    });
}

// Removes one matching card at most: taking plain card 5 from {5, 9, 5} leaves {9, 5}. A card that
// is not in the hand changes nothing.
void RummyAi::RemoveCard(int32_t card) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    auto it = std::find(mCards_.begin(), mCards_.end(), strategyUtil::RemoveExtensionData(card));
    if (it != mCards_.end()) mCards_.erase(it);
}

void RummyAi::After(float min, float max, std::function<void()> call) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const float seconds = engine::Random::Range(min, max);
    // The call is tied to the robot's scene object, so destroying that object also ends its
    // pending requests.
    engine::Tweens::DelayedCall(seconds, std::move(call), false,
                                engine::Handle<engine::GameObject>(gameObject()));
}

}  // namespace poke::testServer
