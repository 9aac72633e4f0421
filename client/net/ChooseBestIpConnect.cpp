/*
 * Times a ping to each configured login server and hands the key with the lowest score to NetMgr.
 * A login message reaches HandleMsg, CheckTime waits out the start delay, RunTest sends the pings,
 * and a per-frame hook runs CheckDown until none is pending. Each finished ping reports through
 * SetIp2Time, which picks the winner once the expected number of scores is in.
 */
#include "engine/patch/PatchSlot.h"
#include "client/net/ChooseBestIpConnect.h"

#include "account.pb.h"
#include "client/core/MsgMgr.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {}  // namespace

ChooseBestIpConnect::~ChooseBestIpConnect() {
    // Dropped without its release (between tests, at the end of the run): the
    // delayed test and the bus must not call back into a freed object.
    if (mDelay_) engine::DelayedCall::Kill(mDelay_);
    // The bus is asked for only if it still exists, as this destructor can run at the end of the
    // run.
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eLoginSuc, this);
    if (mHook_) engine::Engine::Instance().RemoveHook(mHook_);
}

void ChooseBestIpConnect::Init() {
    ENGINE_SLOT_OVERRIDE(ChooseBestIpConnect, poke::SingleBase, Init);
    SingleBase::Init();
    ip2Time_.reserve(3);
    MsgMgr::Instance().Regist(eMsg::eLoginSuc, this);
}

void ChooseBestIpConnect::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(ChooseBestIpConnect, poke::Singleton<poke::ChooseBestIpConnect>, ReleaseIns);
    Singleton<ChooseBestIpConnect>::ReleaseIns();
    MsgMgr::Instance().UnRegist(eMsg::eLoginSuc, this);
    if (mDelay_) engine::DelayedCall::Kill(mDelay_);
    mDelay_ = 0;
}

bool ChooseBestIpConnect::HandleMsg(int32_t p0_, eMsg p1_, const std::any& p2_) {
    ENGINE_SLOT(ChooseBestIpConnect, HandleMsg, p0_, p1_, p2_);
    CheckTime();
    return false;
}

// Notes how many scores to expect and restarts the delay. A second login within the 3 seconds
// cancels the first timer, so the two lead to one test.
void ChooseBestIpConnect::CheckTime() {
    ENGINE_SLOT(ChooseBestIpConnect, CheckTime);
    auto tables = NetMgr::ServerTables();
    mIpCount = tables ? static_cast<int>(tables->ServerIpKeys().size()) : 0;
    if (mDelay_) engine::DelayedCall::Kill(mDelay_);
    mDelay_ = engine::DelayedCall::Schedule(kStartDelaySeconds, [this] {
        // The id is cleared before the test, so later code does not try to kill a call that has
        // already fired.
        mDelay_ = 0;
        RunTest();
    }, true);
}

void ChooseBestIpConnect::RunTest() {
    ENGINE_SLOT(ChooseBestIpConnect, RunTest);
    // Scores and pings of an earlier test are dropped, so the two runs cannot mix in one
    // comparison.
    ip2Time_.clear();
    mPings_.clear();
    auto tables = NetMgr::ServerTables();
    if (!tables) return;
    for (int key : tables->ServerIpKeys()) {
        std::optional<ServerIpRow> row = tables->ServerIp(key);
        if (!row) continue;
        account::Login login;
        login.set_account("1");
        Ping ping;
        ping.key = key;
        // The row's time is a handicap in milliseconds added to the measured time; -1 counts as
        // none.
        ping.added = static_cast<float>(row->time == -1 ? 0 : row->time);
        ping.request = std::make_shared<NetMgr::wwwRequestData>(eMsgId::CMD_C2S_ACCOUNT_PING, &login);
        ping.request->BuildWWW(row->value);
        ping.begin = engine::Clock::Instance().Now();
        mPings_.push_back(std::move(ping));
    }
    // A hook left from a test still in progress is reused; adding another would run CheckDown
    // twice a frame.
    if (!mPings_.empty() && !mHook_) {
        mHook_ = engine::Engine::Instance().AddHook(engine::FramePhase::Routines, [this] { CheckDown(); });
    }
}

// Runs once a frame, so elapsed times are as coarse as the frame rate. The index moves on only
// past a ping still waiting, since erasing one shifts the next into its place.
void ChooseBestIpConnect::CheckDown() {
    ENGINE_SLOT(ChooseBestIpConnect, CheckDown);
    const double now = engine::Clock::Instance().Now();
    for (size_t i = 0; i < mPings_.size();) {
        Ping& ping = mPings_[i];
        const double elapsed = now - ping.begin;
        const engine::HttpResult* result = ping.request->Result();
        const bool timedOut = elapsed > kPingLimitSeconds;
        if (!result && !timedOut) {
            ++i;
            continue;
        }
        // A ping that failed says nothing about the server's speed: it scores as unanswered.
        const bool answered = result && result->Succeeded();
        // An answer after 0.2 s with a handicap of 150 scores 0.35. A refusal after 0.1 s is
        // raised to the 6 s limit and scores 6.15, so failing fast cannot win.
        const double seconds = answered ? elapsed : std::max(elapsed, kPingLimitSeconds);
        // Copied out because the erase below invalidates the reference to this ping.
        const int key = ping.key;
        const float added = ping.added;
        mPings_.erase(mPings_.begin() + static_cast<std::ptrdiff_t>(i));
        SetIp2Time(key, static_cast<float>(seconds + added / 1000.0));
    }
    if (mPings_.empty() && mHook_) {
        engine::Engine::Instance().RemoveHook(mHook_);
        mHook_ = 0;
    }
}

void ChooseBestIpConnect::SetIp2Time(int ip, float time) {
    ENGINE_SLOT(ChooseBestIpConnect, SetIp2Time, ip, time);
    ip2Time_.emplace_back(ip, time);
    // The choice waits for the full count, so an early fast answer is not stored before slower
    // ones are compared.
    if (static_cast<int>(ip2Time_.size()) == mIpCount) {
        int best = selectMin(ip2Time_);
        if (best != -1) NetMgr::Instance().SetMiniTime(best);
    }
}

int ChooseBestIpConnect::selectMin(const std::vector<std::pair<int, float>>& reported) {
    ENGINE_SLOT_STATIC(ChooseBestIpConnect, selectMin, reported);
    int best = -1;
    float bestScore = 0;
    for (const auto& [key, score] : reported) {
        // The strict comparison keeps the earlier entry on a tie: (3, 0.35) then (5, 0.35) gives
        // 3. Since -1 means nothing chosen yet, it cannot serve as a real key.
        if (best == -1 || score < bestScore) {
            best = key;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace poke
