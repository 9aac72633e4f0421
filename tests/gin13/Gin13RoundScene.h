#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/SettleViews.h"
#include "client/lobby/GameEntryBase.h"
#include "client/table/CardOperator.h"
#include "client/table/StageMgrBase.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinTableModel.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/platform/Random.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/gin13/Gin13ViewScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/table/TableSession.h"

namespace poke::test {

// A 13-card table played through the controller with its real stage machine,
// the real table view and the table kind's real creator: the lobby session
// logged in as "me", the table's connection in process, the platform's
// random source seeded, time stepped by frames.
class Gin13RoundScene : public Gin13ViewScene {
protected:
    TableWire* wire = nullptr;
    // Kept past the controller's release, so what reached it can be read after leaving.
    std::shared_ptr<TableWire> wireHeld;
    std::shared_ptr<IGameStageMgr> machine;

    void SetUp() override {
        Gin13ViewScene::SetUp();
        engine::Random::InitState(20261227);
        LocalizeText::RegisterTemplateType();
        role::LoginRsp login;
        common::PlayerInfo* own = login.mutable_playeinfo();
        own->set_roleid("me");
        own->set_gold(50000);
        own->mutable_headinfo()->set_name("Ann");
        own->mutable_headinfo()->set_icon(7);
        own->mutable_headinfo()->set_avator("");
        GameLobby::Instance().LobbyConnectServerCallBack(
            TableWire::Frame(eMsgId::CMD_S2C_ROLE_LOGIN, login.SerializeAsString(), 0));
        role::MatchRsp& match = *GinEntryUtil::mMatchInfo();
        match.set_ip("10.1.2.3");
        match.set_port(7301);
        match.set_gameid(99001);
        Gin13Rummy::Hooks hooks;
        hooks.connection = [this](Gin13Rummy& owner) {
            auto made = std::make_shared<TableWire>(&owner);
            wire = made.get();
            wireHeld = made;
            return made;
        };
        Gin13Rummy::SetHooks(std::move(hooks));
        // The stages find the table view as the app lets them.
        GameStageUtil::SetGameViewSource([] { return game_view::mIns() != nullptr; },
                                         [] { return UIBase::IsPresent(game_view::mIns()); });
        // The boards and their host over the controller.
        RegisterSettleViews();
    }
    void TearDown() override {
        Gin13StageHooks::Set({});
        GameStageUtil::SetGameViewSource(nullptr, nullptr);
        Gin13ViewScene::TearDown();
    }

    // Enters with the table kind's machine and creator, as its entry does,
    // and seats `ids` (the own seat first) from the enter reply.
    void Enter(std::shared_ptr<IGameStageMgr> stages, std::shared_ptr<IGameViewCreator> creator,
               const std::vector<std::string>& ids = {"me", "r1", "r2"}) {
        game::EnterGameRsp reply;
        for (size_t i = 0; i < ids.size(); ++i) *reply.add_players() = Player(ids[i], static_cast<int32_t>(i));
        EnterWith(std::move(stages), std::move(creator), reply);
    }
    // The same with the enter reply given whole.
    void EnterWith(std::shared_ptr<IGameStageMgr> stages, std::shared_ptr<IGameViewCreator> creator,
                   const game::EnterGameRsp& reply) {
        machine = std::move(stages);
        real = creator;
        auto config = std::make_shared<enter::EnterGameConfigData>();
        config->mGameStage = machine;
        config->mGameCreator = creator;
        GlobalData::Instance().SetData(config);
        Gin13Rummy::Instance().EnterGame();
        ASSERT_NE(wire, nullptr);
        wire->Open();
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        Frame();
    }
    void Announce(int32_t point2Gold = 50) {
        game::NotifyBegin notify;
        notify.set_point2gold(point2Gold);
        notify.set_countdown(3);
        wire->Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
        Frame();
    }
    void Deal(const std::vector<int32_t>& cards, int32_t joker = 5) {
        game::Begin begin;
        begin.set_gameid(99001);
        for (int32_t c : cards) begin.add_cards(c);
        begin.set_joker(joker);
        begin.set_turn(15);
        begin.set_declareturn(30);
        begin.set_bankerid("r1");
        begin.set_nextround(4);
        wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
        Frame();
    }
    void Turn(const std::string& id, int32_t upCard, int32_t pileCard, int32_t pileNum) {
        PushTurn(*wire, id, upCard, pileCard, pileNum);
        Frame();
    }
    // Steps simulated time by `seconds` in frames of 1/30 s.
    static void Wait(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 30.0 + 0.5); i < n; ++i) Frame();
    }
    static Gin13Rummy& Game() { return Gin13Rummy::Instance(); }
    int32_t Stage() const {
        IGameStage* stage = machine ? machine->GetCurrentStage() : nullptr;
        return stage ? stage->stageName() : -1;
    }
    static std::vector<int32_t> Hand() { return CardValues(Game().mCards()); }
    // The fan's cards, in fan order.
    static std::vector<int32_t> Fan() { return FanValues(); }
    // The hand as the rule engine splits it: every card in one group.
    static void ExpectAnalysed() {
        Game().CalcStrategy();
        std::vector<int32_t> grouped;
        for (const auto& group : Game().mServerGroups)
            for (int32_t c : group->cards()) grouped.push_back(c);
        std::vector<int32_t> hand = Hand();
        std::sort(grouped.begin(), grouped.end());
        std::sort(hand.begin(), hand.end());
        EXPECT_EQ(grouped, hand);
    }
    // The own turn of one closed-pile pick and one fan discard of that card.
    void OwnTurnPickAndThrowBack(int32_t up, int32_t pile, int32_t pileNum) {
        Turn("me", up, pile, pileNum);
        game_view* view = game_view::mIns();
        ASSERT_NE(view, nullptr);
        view->GetFunctionModel<GinTableModel>()->ClosedPileClick();
        ASSERT_EQ(Hand().size(), 14u);
        game::PickCardRsp picked;
        picked.set_card(pile);
        picked.set_oddcard(pileNum - 1);
        wire->Push(eMsgId::CMD_S2C_GAME_PICK, picked);
        Frame();
        ExpectAnalysed();
        // The card flies from the pile into the fan.
        Wait(0.4);
        GinPokeMono* card = nullptr;
        for (GinPokeMono* c : CardOperatorManager::Instance().CardObjects())
            if (c->mData.mValue == pile) card = c;
        ASSERT_NE(card, nullptr) << "the picked card is in the fan";
        CardOperatorManager::Instance().GetCardOperator(card)->DiscardCard();
        game::DiscardCardRsp thrown;
        thrown.set_card(pile);
        wire->Push(eMsgId::CMD_S2C_GAME_DISCARD, thrown);
        Frame();
        ExpectAnalysed();
    }
};

}  // namespace poke::test
