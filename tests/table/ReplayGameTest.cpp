/*
 * Plays one recorded round twice into the real table view, first packet by packet as live play and
 * then as a single game-play message after a reconnect, and requires the same table both times.
 * Packets go through the network manager to the handlers of ReplayViewGame, which update the
 * game's own data and then post bus events that make the view and its models redraw. The fixture
 * wires up sound, assets and the card pool, and can close and reopen the table between the two
 * runs. Snapshots of the hand, heads, pile, remaining count and stage are what the runs are
 * compared by.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/GameObjectPool.h"
#include "client/net/NetMgr.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinTableModel.h"
#include "client/table/PileCard.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UiSound.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Text.h"
#include "tests/content/ContentFakes.h"
#include "tests/table/GameViewScene.h"
#include "tests/table/ReplayGame.h"

namespace poke {
namespace {

// The small game as a controller runs it: its server handlers, registered
// with the network manager as for live play, keep the game's record and
// tell the open table view through the bus, as the real controller does;
// the view and its models do the rest. Reconnects replay through the
// shared replay with the normal filter.
struct ReplayViewGame : test::ViewGame, ICardOperator {
    // Handed to ReBuildGame by reference together with rebuild, so the test can check afterwards
    // that both are down again.
    bool stopSending = false;
    test::ReplayStages stages;
    std::vector<int32_t> values;

    // The handlers capture this, so Close must unregister them before the game is destroyed. The
    // game-play handler is the one that starts a replay, which then reaches the other handlers.
    void Open() {
        Handle(eMsgId::CMD_S2C_GAME_PLAY, [this](S2CMsgData m) {
            ReBuildGameUtil::ReBuildGame(m, stopSending, rebuild, "gin13rumm", NormalFilter());
        });
        Handle(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, [this](S2CMsgData m) { OnNotifyBegin(m); });
        Handle(eMsgId::CMD_S2C_GAME_BEGIN, [this](S2CMsgData m) { OnBegin(m); });
        Handle(eMsgId::CMD_S2C_GAME_TURN, [this](S2CMsgData m) { OnTurn(m); });
        Handle(eMsgId::CMD_S2C_GAME_PICK, [this](S2CMsgData m) { OnPick(m); });
        Handle(eMsgId::CMD_S2C_GAME_DISCARD, [this](S2CMsgData m) { OnDiscard(m); });
        Handle(eMsgId::CMD_S2C_GAME_RIVAL_PICK, [this](S2CMsgData m) { OnRivalPick(m); });
        Handle(eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, [this](S2CMsgData m) { OnRivalDiscard(m); });
    }
    void Close() {
        // The key repeats the owner and name that Handle registered with; a different name would
        // leave the handler behind. Clearing the list makes a second Close do nothing.
        for (eMsgId id : mIds) NetMgr::Instance().UnRegistHandle(id, NetHandleKey{this, std::to_string(int(id))});
        mIds.clear();
    }
    // Gives -1 before the first stage is played, which no listed stage uses as its id.
    int32_t Stage() { return stages.GetCurrentStage() ? stages.GetCurrentStage()->stageName() : -1; }

    // Null until the first turn packet. The pointer leads into the optional, so a later turn
    // changes what it points at.
    const game::Turn* GetTurnData() override { return turn ? &*turn : nullptr; }
    bool mIsMyTurn() override { return turn && RoleInfo::Instance().isSelfId(turn->id()); }

    // --- ICardOperator: the fan's partner, which never discards here ---
    bool isCanDiscardCard(int32_t) override { return false; }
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
        auto decoded = MsgCodec::Decode<T>(m.ms, m.ob.Span());
        // Throwing keeps a broken packet from passing as a default message with zeros in it.
        if (!decoded) throw std::runtime_error("test game: body does not decode");
        return std::move(*decoded);
    }
    static void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
    void Handle(eMsgId id, NetHandler::Fn fn) {
        mIds.push_back(id);
        NetMgr::Instance().RegistHandle(id, NetHandler(this, std::to_string(int(id)), std::move(fn)), false);
    }
    void OnNotifyBegin(const S2CMsgData& m) {
        auto notice = Body<game::NotifyBegin>(m);
        for (const auto& p : notice.players()) {
            auto player = std::make_shared<WarpPlayer>();
            player->mGamePlayer = p;
            // The map and the warp share one player object, so a change made through either is
            // seen by both. Both are filled before eFreshPlayer is posted.
            players[p.info().roleid()] = player;
            warp.AddUnique(player);
        }
        Post(eMsg::eFreshPlayer);
        stages.PlayStage(1);
    }
    void OnBegin(const S2CMsgData& m) {
        auto begin = Body<game::Begin>(m);
        // A deal replaces the hand. Without the clear, a second deal would add thirteen cards to
        // the old ones.
        hand.clear();
        for (int32_t v : begin.cards()) hand.emplace_back(v, -1);
        // The hand is filled first because the view gets this game as its card operator and can
        // read the hand through mCards. With no open view the deal only updates the data.
        if (game_view* view = game_view::mIns()) view->InitCardOperatorAndGroupOperator(this, 40.f);
        stages.PlayStage(2);
    }
    void OnTurn(const S2CMsgData& m) {
        turn = Body<game::Turn>(m);
        // The count comes from the packet and isn't worked out from picks, so a replay that leaves
        // out the rival's picks still ends at 76.
        remain = turn->pilenum();
        Post(eMsg::eFreshTurn);
        // The record holds five turns, but only the first enters stage 3; the others leave the
        // running stage alone.
        if (Stage() != 3) stages.PlayStage(3);
    }
    void OnPick(const S2CMsgData& m) {
        pick = Body<game::PickCardRsp>(m).card();
        // A picked card goes to the end, which is why 8D and 9D close the expected hand.
        hand.emplace_back(pick, -1);
        Post(eMsg::ePickCard);
    }
    void OnDiscard(const S2CMsgData& m) {
        discard = Body<game::DiscardCardRsp>(m).card();
        // The hand changes before the events go out, since the fan is rebuilt from it. Cards are
        // matched by value alone, which is enough here because the recorded hand never holds one
        // value twice.
        std::erase_if(hand, [&](const GinPokeData& c) { return c.mValue == discard; });
        Post(eMsg::eDiscardAni);
        Post(eMsg::eDiscardCard);
    }
    void OnRivalPick(const S2CMsgData& m) {
        // Runs in live play only, as the normal filter drops this packet. It touches neither the
        // hand nor the remaining count, so the two runs can still match.
        rivalPick = Body<game::RivalPick>(m);
        Post(eMsg::eRivalPickCard);
    }
    void OnRivalDiscard(const S2CMsgData& m) {
        rivalDiscard = Body<game::RivalDiscard>(m);
        Post(eMsg::eRivalDisCard);
    }

    std::vector<eMsgId> mIds;
};

// The hand-group model of the small game: a pick or a discard rebuilds the
// fan from the game's hand, as the real one does.
struct RefreshingModel : test::NotingModel {
    void PickCard(const GinPokeData& c) override {
        NotingModel::PickCard(c);
        // Sent after the base has handled the card. The event carries the picked card's value,
        // while a discard sends -1 as it brings no new card.
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshCards, c.mValue);
    }
    void DiscardCard(const GinPokeData& c) override {
        NotingModel::DiscardCard(c);
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshCards, int32_t{-1});
    }
};

// What a returning player must find on the table.
struct Snapshot {
    std::vector<int32_t> hand;
    std::vector<std::optional<std::string>> heads;
    int32_t pileTop = 0;
    size_t pileCount = 0;
    std::string remain;
    int32_t stage = -1;
    // The defaulted comparison covers all fields, so a field added later is compared too.
    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this by its name and argument type, and prints readable cards instead of raw
// bytes when two snapshots differ.
void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "hand";
    for (int32_t v : s.hand) *os << ' ' << v;
    *os << " | heads";
    for (const auto& h : s.heads) *os << ' ' << h.value_or("-");
    *os << " | pile top " << s.pileTop << " of " << s.pileCount << " | remain '" << s.remain << "' | stage "
        << s.stage;
}

// The small game played into the real table view, with the sound manager
// playing the table's sounds through a recording backend under the
// player's switch.
class ReplayedTable : public test::GameViewScene {
protected:
    std::shared_ptr<ReplayViewGame> replay;
    std::shared_ptr<test::FakeLuaTable> soundTable = std::make_shared<test::FakeLuaTable>();
    test::FakeAssets assets;
    test::FakeSettings settings;
    game_view* view = nullptr;

    void SetUp() override {
        // The base scene comes first and OpenTable last, because opening the view relies on the
        // login, sound hooks and card pool set up in between.
        GameViewScene::SetUp();
        test::LogInAs("me");
        UiSound::SetPlayer(nullptr);
        AudioMgr::SetSoundTable([this] { return soundTable; });
        AudioMgr::SetAssetLoader([this] { return &assets; });
        AudioMgr::SetSystemSetting([this] { return &settings; });
        soundTable->rows[GinTableModel::kThrowSound] = {{"sound_name", "throw.wav"}};
        assets.AddWav("throw.wav", 0.2);
        AudioMgr::Instance();
        // A getter and a setter on the fake settings. The replay mutes through them, and the test
        // later reads settings.sound to see it restored.
        ReBuildGameUtil::SetSoundSwitch({[this] { return settings.sound; }, [this](bool on) { settings.sound = on; }});
        GameObjectPool<PileCard>::SetPool(
            [] {
                auto text = ReadContent("Assets/client_res/prefab/ui/pilecard.prefab");
                auto json = text ? engine::Template::Parse(*text) : std::nullopt;
                return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            },
            [](engine::GameObject* ob) { engine::World::Instance().Destroy(ob); });
        GinPokeCache::Instance().InitCache(20);
        OpenTable();
    }
    void TearDown() override {
        // The table closes while the pool and sound hooks still work. The hooks are then emptied
        // because their lambdas capture this fixture.
        CloseTable();
        GameObjectPool<PileCard>::ResetForTest();
        ReBuildGameUtil::SetSoundSwitch({});
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
        GameViewScene::TearDown();
    }
    // A fresh game and a freshly opened view, as after the client came back.
    void OpenTable() {
        replay = std::make_shared<ReplayViewGame>();
        GlobalData::Instance().AddOrFreshGlobalData(replay);
        // Model, journal and heads are set before Open, so the view is built on the new game and
        // not on the one before.
        creator->model = std::make_shared<RefreshingModel>();
        creator->model->journal = journal;
        creator->heads->game = replay;
        view = Open();
        // A failed assertion leaves only this helper, not the test, so the handlers stay
        // unregistered when there is no view.
        ASSERT_NE(view, nullptr);
        Post(eMsg::eEnterGameStageEnd);
        replay->Open();
    }
    void CloseTable() {
        // Lets TearDown run after a test that has closed the table itself.
        if (!replay) return;
        // Handlers go first, so no packet can reach a game whose view is already closed.
        replay->Close();
        Close();
        view = nullptr;
        replay.reset();
    }
    Snapshot Take() const {
        Snapshot s;
        // A missing card object is recorded as 0, so it shows up as a difference instead of
        // shortening the hand.
        for (GinPokeMono* card : CardOperatorManager::Instance().CardObjects()) s.hand.push_back(card ? card->value : 0);
        for (int32_t seat = 0; seat < 6; ++seat) {
            std::shared_ptr<GameViewHeadInfo> head = creator->heads->GetHeadInfoByPos(seat);
            // A seat without a head and a head without a player both become an empty entry. The
            // record fills seats 0, 2 and 4.
            s.heads.push_back(head ? head->mPlayerId() : std::nullopt);
        }
        std::vector<GinPokeMono*> pile;
        for (auto* child : view->ThrowCardParent_tr->gameObject()->children())
            if (auto* card = child->GetComponent<GinPokeMono>()) pile.push_back(card);
        // The last child counts as the top card; an empty pile gives 0.
        s.pileTop = pile.empty() ? 0 : pile.back()->value;
        s.pileCount = pile.size();
        // A missing text object gives a marker of its own, so it can't be mistaken for an empty
        // label.
        s.remain = view->RemainCard_txt ? view->RemainCard_txt->text() : "<none>";
        s.stage = replay->Stage();
        return s;
    }
    std::vector<GinPokeMono*> PileCards() const {
        std::vector<GinPokeMono*> out;
        for (auto* child : view->ThrowCardParent_tr->gameObject()->children())
            if (auto* card = child->GetComponent<GinPokeMono>()) out.push_back(card);
        return out;
    }
    // Counts starts over the whole recording, so a caller checks for silence by comparing the
    // number before and after.
    static int SoundsStarted() {
        int n = 0;
        for (const auto& e : engine::AudioSystem::Instance().Recording()->Events())
            n += e.kind == engine::RecordingAudioBackend::Kind::Start;
        return n;
    }
};

TEST_F(ReplayedTable, AReplayedRoundLeavesTheViewAsLivePlayDidWithoutFlightsOrSounds) {
    // Live: the packets the player was sent, one at a time, each card landing before the next.
    for (const game::GamePlayItem& item : test::RecordedRound()) {
        // Skips the rival's deal, as the server would not send it to this player. Chat and the
        // rival's picks do pass here, unlike in the replay.
        if (item.role_id() != "-1" && item.role_id() != "me") continue;
        S2CMsgData live;
        live.ms = static_cast<eMsgId>(item.pack().cmd());
        auto body = std::make_shared<std::string>(item.pack().msg());
        // The aliasing pointer shares ownership of the string copy, so the bytes live as long as
        // the message does.
        live.ob = BodyBytes(std::shared_ptr<const uint8_t>(body, reinterpret_cast<const uint8_t*>(body->data())),
                            body->size());
        NetMgr::Instance().HandleMsg(live);
        Run(0.6);
    }
    const Snapshot played = Take();
    // The deal plus 8D and 9D, less the discarded 9S and 2C: thirteen cards again. The four pile
    // cards are 9S, TH, 2C and QS.
    ASSERT_EQ(played.hand, test::Cards("AC 3C 5D 6D 7D TS JS QH KH AH 4H 8D 9D"));
    ASSERT_EQ(played.pileTop, test::Card("QS"));
    ASSERT_EQ(played.pileCount, 4u);
    ASSERT_EQ(played.remain, "76");
    ASSERT_GT(SoundsStarted(), 0) << "live discards are heard";

    CloseTable();
    OpenTable();
    // Taken after reopening, so sounds from live play and from opening the view don't count
    // against the replay.
    const int soundsBefore = SoundsStarted();
    // The whole record goes in, including the packets for the rival and the chat; leaving them out
    // is the replay's job.
    NetMgr::Instance().AddServerMsg(test::GamePlayMessage(test::RecordedRound()));
    NetMgr::Instance().HandleServerMsgStep();

    // Compared without running any time, so the replay must have put the cards in their final
    // places at once.
    EXPECT_EQ(Take(), played);
    EXPECT_LE(PileCards().size(), static_cast<size_t>(GinTableModel::kMaxPileCards));
    for (GinPokeMono* card : PileCards())
        EXPECT_FALSE(SingleAnimation::Get(card->gameObject()).RunningTween().IsActive()) << "no card flew";
    EXPECT_EQ(SoundsStarted(), soundsBefore) << "the replay is silent";
    EXPECT_TRUE(settings.sound) << "and gives the switch back";
    EXPECT_FALSE(replay->rebuild || replay->stopSending);
    EXPECT_TRUE(NetMgr::Instance().CanHandleMsg());
    // The table goes on live from the rebuilt state.
    Run(1.0);
    // Work left over from the replay, such as a late tween or event, would change the table during
    // that second.
    EXPECT_EQ(Take(), played);
}

}  // namespace
}  // namespace poke
