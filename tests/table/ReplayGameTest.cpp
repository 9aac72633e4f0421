#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/GameObjectPool.h"
#include "client/net/NetMgr.h"
#include "client/table/PileCard.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UiSound.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Text.h"
#include "tests/content/ContentFakes.h"
#include "tests/table/ReplayGame.h"
#include "tests/table/TableScene.h"

namespace poke {
namespace {

// What a returning player must find on the table.
struct Snapshot {
    std::vector<int32_t> hand;
    std::vector<std::optional<std::string>> heads;
    int32_t pileTop = 0;
    size_t pileCount = 0;
    std::string remain;
    int32_t stage = -1;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "hand";
    for (int32_t v : s.hand) *os << ' ' << v;
    *os << " | heads";
    for (const auto& h : s.heads) *os << ' ' << h.value_or("-");
    *os << " | pile top " << s.pileTop << " of " << s.pileCount << " | remain '" << s.remain << "' | stage "
        << s.stage;
}

// The small game on the bare table view, with the sound manager playing the
// table's sounds through a recording backend under the player's switch.
class ReplayedTable : public test::TableScene {
protected:
    std::shared_ptr<test::ReplayGame> replay;
    std::shared_ptr<test::FakeLuaTable> soundTable = std::make_shared<test::FakeLuaTable>();
    test::FakeAssets assets;
    test::FakeSettings settings;
    engine::Text* remain = nullptr;

    void SetUp() override {
        TableScene::SetUp();
        test::LogInAs("me");
        UiSound::SetPlayer(nullptr);
        AudioMgr::SetSoundTable([this] { return soundTable; });
        AudioMgr::SetAssetLoader([this] { return &assets; });
        AudioMgr::SetSystemSetting([this] { return &settings; });
        soundTable->rows[GinTableModel::kThrowSound] = {{"sound_name", "throw.wav"}};
        assets.AddWav("throw.wav", 0.2);
        AudioMgr::Instance();
        ReBuildGameUtil::SetSoundSwitch({[this] { return settings.sound; }, [this](bool on) { settings.sound = on; }});
        auto* text = world.CreateObject("remainNum", parts.view->gameObject());
        text->AddComponent<engine::RectTransform>();
        remain = text->AddComponent<engine::Text>();
        replay = std::make_shared<test::ReplayGame>();
        replay->Open(parts, remain, replay);
    }
    void TearDown() override {
        replay->Close();
        replay.reset();
        GameObjectPool<PileCard>::ResetForTest();
        ReBuildGameUtil::SetSoundSwitch({});
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
        TableScene::TearDown();
    }
    Snapshot Take() const {
        Snapshot s;
        s.hand = replay->HandInFan();
        for (const auto& head : heads->heads) s.heads.push_back(head->mPlayerId());
        std::vector<GinPokeMono*> pile = replay->PileCards();
        s.pileTop = pile.empty() ? 0 : pile.back()->value;
        s.pileCount = pile.size();
        s.remain = remain->text();
        s.stage = replay->Stage();
        return s;
    }
    // A fresh table for a second run of the round.
    void Reopen() {
        TearDown();
        game = std::make_shared<test::ScriptedGame>();
        heads = std::make_shared<test::ScriptedHeads>();
        poses.clear();
        sounds.clear();
        parts = {};
        SetUp();
    }
    static int SoundsStarted() {
        int n = 0;
        for (const auto& e : engine::AudioSystem::Instance().Recording()->Events())
            n += e.kind == engine::RecordingAudioBackend::Kind::Start;
        return n;
    }
};

TEST_F(ReplayedTable, AReplayedRoundLeavesTheTableAsLivePlayDidWithoutFlightsOrSounds) {
    // Live: the packets the player was sent, one at a time, each card landing before the next.
    for (const game::GamePlayItem& item : test::RecordedRound()) {
        if (item.role_id() != "-1" && item.role_id() != "me") continue;
        S2CMsgData live;
        live.ms = static_cast<eMsgId>(item.pack().cmd());
        auto body = std::make_shared<std::string>(item.pack().msg());
        live.ob = BodyBytes(std::shared_ptr<const uint8_t>(body, reinterpret_cast<const uint8_t*>(body->data())),
                            body->size());
        NetMgr::Instance().HandleMsg(live);
        Run(0.6);
    }
    const Snapshot played = Take();
    ASSERT_EQ(played.hand, test::Cards("AC 3C 5D 6D 7D TS JS QH KH AH 4H 8D 9D"));
    ASSERT_EQ(played.pileTop, test::Card("QS"));
    ASSERT_EQ(played.pileCount, 4u);
    ASSERT_GT(SoundsStarted(), 0) << "live discards are heard";

    Reopen();
    const size_t tweensBefore = engine::Tweens::ActiveCount();
    const int soundsBefore = SoundsStarted();
    NetMgr::Instance().AddServerMsg(test::GamePlayMessage(test::RecordedRound()));
    NetMgr::Instance().HandleServerMsgStep();

    EXPECT_EQ(Take(), played);
    EXPECT_LE(replay->PileCards().size(), static_cast<size_t>(GinTableModel::kMaxPileCards));
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweensBefore + played.hand.size())
        << "nothing runs but each hand card's glide timer: no card flew";
    for (GinPokeMono* card : replay->PileCards())
        EXPECT_FALSE(SingleAnimation::Get(card->gameObject()).RunningTween().IsActive());
    EXPECT_EQ(SoundsStarted(), soundsBefore) << "the replay is silent";
    EXPECT_TRUE(settings.sound) << "and gives the switch back";
    EXPECT_FALSE(replay->mIsRebuild || replay->mStopSendMsg);
    EXPECT_TRUE(NetMgr::Instance().CanHandleMsg());
    // The table goes on live from the rebuilt state.
    Run(1.0);
    EXPECT_EQ(Take(), played);
}

}  // namespace
}  // namespace poke
