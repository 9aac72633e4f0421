/*
 * Runs a small card game from server messages: each handler decodes its body, updates the game's
 * own state, then passes the change to the card fan, the pile model or the heads. Open must come
 * first, since it builds the pile and registers the handlers; Close undoes both. In between, a
 * notice of players, a deal and a turn move the stage to 1, 2 and 3, while picks and discards
 * change cards without changing the stage. The fan lives in the CardOperatorManager singleton, so
 * the hand kept here and the cards shown there are two lists that the handlers must change
 * together.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinTableModel.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/table/StageMgrBase.h"
#include "client/table/TableInterfaces.h"
#include "client/table/TableViewParts.h"
#include "client/table/WarpPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/table/ReplayGame.h"

namespace poke::test {


// The bench's small gin-family game: its server handlers, registered with the network
// manager as for live play, drive the table's own models (the open pile, the
// hand fan, the heads) and a remaining-cards text. Reconnects replay through
// the shared replay with the normal filter.
class ReplayGame : public IGameData, public ICardOperator {
public:
    // Both flags are handed to ReBuildGame when a replay message arrives; no other code in this
    // class changes them, and isRebuild() reports the second.
    bool mStopSendMsg = false;
    bool mIsRebuild = false;
    // Holds the dealt cards in message order, with picks appended at the end. The fan keeps its
    // own list, which HandInFan() reads instead.
    std::vector<GinPokeData> hand;
    std::vector<int32_t> values;
    std::unordered_map<std::string, std::shared_ptr<WarpPlayer>> players;
    IndexedSet<std::shared_ptr<WarpPlayer>> warp;
    // Empty until the first turn message, so every getter that reads it needs an answer for "no
    // turn yet".
    std::optional<game::Turn> turn;
    game::RivalDiscard rivalDiscard;
    // No handler here fills this or the chat list; they exist because their getters return
    // references and need an object to refer to.
    game::RivalPick rivalPick;
    std::vector<game::RoomChat> chat;
    ReplayStages stages;
    // Set only between Open and Close, which is why the handlers test it before use.
    std::unique_ptr<GinTableModel> pile;
    TableViewParts parts;
    engine::Text* remain = nullptr;

    // `parts.gameData` is set to this game; keep it owned by a shared_ptr.
    void Open(TableViewParts viewParts, engine::Text* remainText, const std::shared_ptr<ReplayGame>& self) {
        parts = std::move(viewParts);
        // Set before the pile model is built, because the model receives its game through these
        // parts.
        parts.gameData = self;
        remain = remainText;
        pile = std::make_unique<GinTableModel>(parts);
        pile->Init(nullptr);
        CardOperatorManager::Instance().mOperCenter(this);
        // Handlers are registered last, so the first message finds the pile and the operator
        // centre in place.
        Handle(eMsgId::CMD_S2C_GAME_PLAY, [this](S2CMsgData m) {
            ReBuildGameUtil::ReBuildGame(m, mStopSendMsg, mIsRebuild, "gin13rumm", NormalFilter());
        });
        Handle(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, [this](S2CMsgData m) { OnNotifyBegin(m); });
        Handle(eMsgId::CMD_S2C_GAME_BEGIN, [this](S2CMsgData m) { OnBegin(m); });
        Handle(eMsgId::CMD_S2C_GAME_TURN, [this](S2CMsgData m) { OnTurn(m); });
        Handle(eMsgId::CMD_S2C_GAME_PICK, [this](S2CMsgData m) { OnPick(m); });
        Handle(eMsgId::CMD_S2C_GAME_DISCARD, [this](S2CMsgData m) { OnDiscard(m); });
        Handle(eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, [this](S2CMsgData m) { OnRivalDiscard(m); });
    }
    // Must run before the game is destroyed: the registered lambdas and the operator centre hold a
    // raw pointer to it, and no destructor here calls Close.
    void Close() {
        // The key has to match the one built in Handle: this object plus the id as decimal text.
        for (eMsgId id : mIds) NetMgr::Instance().UnRegistHandle(id, NetHandleKey{this, std::to_string(int(id))});
        mIds.clear();
        CardOperatorManager::Instance().ClearAll();
        CardOperatorManager::Instance().mOperCenter(nullptr);
        if (pile) pile->Close();
        pile.reset();
    }

    // --- what a snapshot compares ---
    std::vector<int32_t> HandInFan() const {
        std::vector<int32_t> out;
        // A null card is written as 0 rather than skipped, so positions in the result still match
        // positions in the fan.
        for (GinPokeMono* card : CardOperatorManager::Instance().CardObjects()) out.push_back(card ? card->value : 0);
        return out;
    }
    std::vector<GinPokeMono*> PileCards() const {
        std::vector<GinPokeMono*> out;
        // Looks at direct children only and keeps their order; without a parent the result is
        // empty.
        if (auto* rt = parts.ThrowCardParent_tr.Get())
            for (auto* child : rt->gameObject()->children())
                if (auto* card = child->GetComponent<GinPokeMono>()) out.push_back(card);
        return out;
    }
    // Gives -1 while no stage is current, which OnTurn treats like any stage other than 3.
    int32_t Stage() { return stages.GetCurrentStage() ? stages.GetCurrentStage()->stageName() : -1; }

    // --- IGameData ---
    std::vector<GinPokeData> GetCards() override { return hand; }
    std::shared_ptr<WarpPlayer> GetPlayerById(const std::string& id) override {
        auto it = players.find(id);
        return it == players.end() ? nullptr : it->second;
    }
    int32_t GetForceDiscardCard() override { return 0; }
    // False before the first turn, and afterwards true only when the latest turn names the
    // logged-in role.
    bool mIsMyTurn() override { return turn && RoleInfo::Instance().isSelfId(turn->id()); }
    bool SetCachePickCard(int32_t, int32_t) override { return false; }
    int32_t GetPickCard() override { return 0; }
    int32_t GetDiscardCard() override { return 0; }
    const game::RivalDiscard& GetRivalDiscardCard() override { return rivalDiscard; }
    const game::RivalPick& GetRivalPickCard() override { return rivalPick; }
    // The count comes from the last turn message; a pick or discard does not alter it until the
    // next turn arrives.
    int32_t GetRemainCardNum() override { return turn ? turn->pilenum() : 0; }
    // Points into the optional itself, so a later turn message changes what an earlier caller sees
    // through it.
    const game::Turn* GetTurnData() override { return turn ? &*turn : nullptr; }
    int32_t GetTurnTime() override { return 0; }
    int32_t GetPlayerCount() override { return static_cast<int32_t>(players.size()); }
    const std::vector<game::RoomChat>& GetChatData() override { return chat; }
    IndexedSet<std::shared_ptr<WarpPlayer>>& mWarpPlayers() override { return warp; }
    bool isRebuild() override { return mIsRebuild; }
    bool isWatcher() override { return false; }
    bool isTurnPickCard() override { return false; }

    // --- ICardOperator ---
    bool isCanDiscardCard(int32_t) override { return false; }
    // Operator requests do nothing here: the hand changes only when a server message reports it.
    void DiscardCard(int32_t) override {}
    void ChangeCard(int32_t, int32_t) override {}
    void SetCards(const std::vector<GinPokeData>&) override {}
    std::vector<int32_t>& OriCards() override { return values; }
    const std::vector<GinPokeData>& mCards() override { return hand; }
    bool mIsNeedGroup() override { return false; }
    int32_t mCanDiscardCardsNums() override { return 14; }

private:
    template <typename T>
    static T Body(const S2CMsgData& m) {
        // The message's own ms and ob go to the codec; a body that fails to decode throws, so no
        // handler continues with a half-read message.
        auto decoded = MsgCodec::Decode<T>(m.ms, m.ob.Span());
        if (!decoded) throw std::runtime_error("test game: body does not decode");
        return std::move(*decoded);
    }
    void Handle(eMsgId id, NetHandler::Fn fn) {
        // Remembered so that Close can unregister exactly what was registered.
        mIds.push_back(id);
        NetMgr::Instance().RegistHandle(id, NetHandler(this, std::to_string(int(id)), std::move(fn)), false);
    }
    void OnNotifyBegin(const S2CMsgData& m) {
        auto notice = Body<game::NotifyBegin>(m);
        // The own seat is found in a first pass, since every head position depends on it. If no
        // player is the logged-in role it stays 0 and seats are not rotated.
        int32_t own = 0;
        for (const auto& p : notice.players())
            if (RoleInfo::Instance().isSelfId(p.info().roleid())) own = p.pos();
        for (const auto& p : notice.players()) {
            auto player = std::make_shared<WarpPlayer>();
            player->mGamePlayer = p;
            players[p.info().roleid()] = player;
            warp.AddUnique(player);
            // Server seat p shows on UI head (p - own seat) mod 6.
            const int32_t ui = ((p.pos() - own) % 6 + 6) % 6;
            // With own seat 4, seat 1 gives -3, then 3 after adding 6, so head 3; the own seat
            // gives 0. A player without a head is still registered above.
            if (auto head = parts.gameHead ? parts.gameHead->GetHeadInfoByPos(ui) : nullptr) {
                head->SetHead(&p);
                head->SetPlayerId(p.info().roleid());
            }
        }
        stages.PlayStage(1);
    }
    void OnBegin(const S2CMsgData& m) {
        auto begin = Body<game::Begin>(m);
        hand.clear();
        std::vector<GinPokeMono*> objects;
        for (int32_t v : begin.cards()) {
            hand.emplace_back(v, -1);
            objects.push_back(GinPokeMono::GetSingleCard(hand.back(), parts.CardPos_tr.Get()));
        }
        CardOperatorManager::Instance().InitCardsData(objects, nullptr);
        stages.PlayStage(2);
    }
    void OnTurn(const S2CMsgData& m) {
        // Stored before the pile is told, so anything asking this game about the turn during that
        // call gets the new one.
        turn = Body<game::Turn>(m);
        if (remain) remain->SetText(std::to_string(turn->pilenum()));
        if (pile) pile->CheckTableFirstCard(turn->upcard());
        // Only the first turn starts the stage; later turns leave the running one alone.
        if (Stage() != 3) stages.PlayStage(3);
    }
    void OnPick(const S2CMsgData& m) {
        auto pick = Body<game::PickCardRsp>(m);
        hand.emplace_back(pick.card(), -1);
        CardOperatorManager::Instance().AddCard(GinPokeMono::GetSingleCard(hand.back(), parts.CardPos_tr.Get()));
    }
    void OnDiscard(const S2CMsgData& m) {
        auto discard = Body<game::DiscardCardRsp>(m);
        std::erase_if(hand, [&](const GinPokeData& c) { return c.mValue == discard.card(); });
        for (GinPokeMono* card : CardOperatorManager::Instance().CardObjects())
            if (card && card->value == discard.card()) CardOperatorManager::Instance().Remove(card);
        // Runs once, after the loop has taken the card out, so positions are reset for the
        // remaining cards.
        CardOperatorManager::Instance().ResetCardPositon();
        if (pile) pile->SelfDiscardCard(discard.card());
    }
    void OnRivalDiscard(const S2CMsgData& m) {
        // Kept before the pile call, so GetRivalDiscardCard() already answers with this discard.
        // The own hand is not touched.
        rivalDiscard = Body<game::RivalDiscard>(m);
        if (pile) pile->RivalDiscardCard(GinPokeData(rivalDiscard.card(), -1), rivalDiscard.id());
    }

    std::vector<eMsgId> mIds;
};

}  // namespace poke::test
