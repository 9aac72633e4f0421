// The lobby's activities and rewards: the role login's annex and the pushes
// after it, the claims that pay (each answer after the money update with the
// new balance), the low balance after a round's quit, and the level-up push.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "common.pb.h"
#include "role.pb.h"
#include "tests/support/loopback/LoopbackBodies.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

using loopback::Bytes;
using loopback::Read;

namespace {

// The sum arrives in 64 bits and is pinned to the int32 range: a balance of 2147483000 paid 1000
// more becomes 2147483647 instead of wrapping to a negative.
int32_t Narrow(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// How often, and how long at most, the low balance waits for the game connection to close.
constexpr int kClosePollMs = 20;
// With the first wait, 500 retries of 20 ms come to about 10 seconds; after that the balance goes
// out even if a game connection is still open, so the polling ends.
constexpr int kClosePolls = 500;

}  // namespace

// Reschedules itself with a higher `tries` while a game connection is open. Both callers hold
// mMutex when they call it, and the delayed callback takes the lock itself.
void LoopbackService::ActivityBrokeLater(int tries) {
    TpAfter(kClosePollMs, [this, tries] {
        // The client judges the subsidy in the lobby only: the balance goes once the table has been left.
        if (mGame.OpenCount() > 0 && tries < kClosePolls) {
            std::lock_guard lock(mMutex);
            ActivityBrokeLater(tries + 1);
            return;
        }
        // The body is built now and not at the quit, so it tells the balance as it stands at this
        // moment. The lock is dropped again before the frame is sent.
        std::vector<uint8_t> body;
        {
            std::lock_guard lock(mMutex);
            body = MoneyBody();
        }
        mWs.SendFrames({WsPeerFrame{kUpdateMoney, 0, 0u, std::move(body)}});
    });
}

// Wrapping moves out the handler a row holds at this moment, so the rows of the login, the quit
// and the level-up request have to be filled before this runs; replacing one of those handlers
// afterwards would lose its extra pushes. The handlers read mScript.activity again at each
// request, but brokeGold and levelUp decide here, once, whether their wrappers exist at all.
void LoopbackService::InstallActivity() {
    const LoopbackScript::Activity& a = mScript.activity;
    // `refused` and `pay` are copied into the handlers, which are called long after this method
    // returns. They capture only `this`, so the service has to outlive its rows.
    const auto refused = [this](uint16_t replyId, std::string why) {
        Refuse(std::move(why));
        return std::vector<WsPeerReply>{{replyId, kShopRefused, {}, {}}};
    };
    // Pays `gold` and tells the balance first, as the service does before a paying answer (under mMutex).
    const auto pay = [this](int64_t gold, bool gem) {
        // The credit comes before MoneyBody, so the update tells the new balance: 1000 gold paid
        // 500 is reported as 1500.
        if (gem) mGem += gold;
        else mGold = Narrow(int64_t{mGold} + gold);
        return WsPeerReply{kUpdateMoney, 0, 0u, MoneyBody()};
    };

    // The role login carries the experience and the annex; the pushes follow it.
    Row& login = mLobbyTable[kRoleLogin];
    login.handler = [this, inner = std::move(login.handler)](const WsPeerFrame& f) {
        std::vector<WsPeerReply> out = inner ? inner(f) : std::vector<WsPeerReply>{};
        // Only a successful login answer at the front is extended. A refusal, another id or an
        // empty list goes back as the inner handler made it, without pushes.
        if (out.empty() || out.front().id != kRoleLoginReply || out.front().errorCode != 0) return out;
        role::LoginRsp rsp;
        if (!rsp.ParseFromArray(out.front().body.data(), static_cast<int>(out.front().body.size()))) return out;
        const LoopbackScript::Activity& act = mScript.activity;
        common::PlayerInfo* player = rsp.mutable_playeinfo();
        // A negative exp keeps the value of the inner answer, while 0 is written.
        if (act.exp >= 0) player->set_exp(act.exp);
        // The annex is created here even when no flag below is set. The flags let a script send a
        // plain 0; without its flag a field keeps what the inner answer held.
        common::Annex* annex = player->mutable_annexs();
        if (act.sevenDayGiven) annex->set_sevenday(act.sevenDay);
        if (act.sendTypeGiven) annex->set_sendtype(act.sendType);
        if (act.onlineRewardGiven) annex->set_onlinereward(act.onlineReward);
        if (act.todayBoardGiven) annex->set_todayboard(act.todayBoard);
        if (act.backroptNumGiven) annex->set_backroptnum(act.backroptNum);
        if (act.rewardGiven) annex->set_reward(act.reward);
        if (act.seansonGiven) {
            common::SeasonInfo* season = annex->mutable_seanson();
            season->set_seasonlev(act.seasonLev);
            season->set_score(act.seasonScore);
            season->set_seasonid(act.seasonId);
            season->set_timedescript(act.seasonTime);
        }
        if (act.speedGiven) {
            common::Roulette* speed = annex->mutable_speed();
            speed->set_speed(act.speed);
            for (int task : act.speedTask) speed->add_task(task);
            speed->set_roulette(act.speedRoulette);
        }
        // The changed login goes back into the first reply before a push is added, so the answer
        // stays ahead and the pushes follow in the order of the blocks below.
        out.front().body = Bytes(rsp);
        // A list that is given but empty still sends its push, with no rows in it.
        if (act.openGiven) {
            role::ActiveIsOpen open;
            for (const LoopbackScript::ActivityOpen& o : act.open) {
                role::ActiveType* row = open.add_activeinfo();
                row->set_type(o.type);
                row->set_time(o.time);
            }
            out.push_back({kActiveIsOpen, 0, 0u, Bytes(open)});
        }
        if (act.luckySpinGiven) {
            role::S2CLuckySpinData spin;
            common::LuckySpinData* data = spin.mutable_spindata();
            data->set_outerdiskid(act.outerDiskId);
            data->set_outerdiskhitpos(act.outerDiskHitPos);
            data->set_innerdiskid(act.innerDiskId);
            data->set_innerdiskhitpos(act.innerDiskHitPos);
            out.push_back({kLuckySpinPush, 0, 0u, Bytes(spin)});
        }
        if (act.prixGiven) {
            role::PrixState prix;
            prix.set_gametype(act.prixGameType);
            prix.set_state(act.prixState);
            prix.set_endsec(act.prixEndSec);
            // Three states: a negative value leaves the field unset, 1 sends true and 0 sends
            // false.
            if (act.prixIsSigned >= 0) prix.set_issigned(act.prixIsSigned == 1);
            out.push_back({kPrixState, 0, 0u, Bytes(prix)});
        }
        if (act.adsGiven) {
            role::RewardFromAds ads;
            for (const LoopbackScript::ActivityAdItem& i : act.adItems) {
                role::RewardItem* item = ads.add_itemlist();
                item->set_rewardtype(i.rewardType);
                item->set_rewardnum(i.rewardNum);
                item->set_isgained(i.isGained);
                item->set_surplustime(i.surplusTime);
            }
            ads.set_gainfinsh(act.adsFinished);
            ads.set_resetsurplustime(act.adsResetSeconds);
            out.push_back({kAdsRewards, 0, 0u, Bytes(ads)});
        }
        if (act.offerGiven) {
            role::NotifySpecialOffer offer;
            offer.set_index(act.offerIndex);
            offer.set_opened(act.offerOpened);
            offer.set_endtime(act.offerEndTime);
            out.push_back({kSpecialOffer, 0, 0u, Bytes(offer)});
        }
        return out;
    };

    // The server-given spin's claim pays its prize once per pushed spin.
    OnLobby(kLuckySpinClaim, [this, pay](const WsPeerFrame&) {
        const LoopbackScript::Activity& act = mScript.activity;
        role::S2CRewardLuckySpin rsp;
        // `ret` is 0 when the script gives a spin and 1 when it does not. The prize fields are
        // filled either way, but a refusal brings no money update.
        rsp.set_ret(act.luckySpinGiven ? 0 : 1);
        rsp.set_rewardnum(act.spinRewardNum);
        rsp.set_rewardtype(act.spinRewardType);
        std::vector<WsPeerReply> out;
        if (!act.luckySpinGiven) {
            Refuse("refused lucky spin claim: no spin was given");
        } else {
            std::lock_guard lock(mMutex);
            // Reward type 0 pays gold and any other type pays gems, so a prize of 500 with type 0
            // raises mGold by 500.
            out.push_back(pay(act.spinRewardNum, act.spinRewardType != 0));
        }
        out.push_back({kLuckySpinClaimReply, 0, {}, Bytes(rsp)});
        return out;
    });

    // The bankruptcy subsidy and the wheel's collect: paid when the script says they succeed.
    OnLobby(kBankrupt, [this, pay](const WsPeerFrame&) {
        const LoopbackScript::Activity& act = mScript.activity;
        role::Retbankrupt rsp;
        rsp.set_success(act.brokeSuccess);
        rsp.set_reward(act.brokeReward);
        std::vector<WsPeerReply> out;
        // Without success the answer still names the reward, but no money update goes ahead of it
        // and the balance stays.
        if (act.brokeSuccess) {
            std::lock_guard lock(mMutex);
            out.push_back(pay(act.brokeReward, false));
        }
        out.push_back({kBankruptReply, 0, {}, Bytes(rsp)});
        return out;
    });
    OnLobby(kRouletteCollect, [this, pay, refused](const WsPeerFrame& f) {
        role::QueryRewardRoulette ask;
        // Parsing only checks that the request reads; none of its fields is used, as the success
        // and the gold come from the script.
        if (!Read(f, ask)) return refused(kRouletteCollectReply, "refused wheel collect: the request does not read");
        const LoopbackScript::Activity& act = mScript.activity;
        role::ReturnRewardRoulette rsp;
        rsp.set_success(act.rouletteSuccess);
        std::vector<WsPeerReply> out;
        if (act.rouletteSuccess) {
            std::lock_guard lock(mMutex);
            out.push_back(pay(act.rouletteGold, false));
        }
        out.push_back({kRouletteCollectReply, 0, {}, Bytes(rsp)});
        return out;
    });
    // The group join: its gold (-1 answers that it was taken before, and pays nothing).
    OnLobby(kGroupReward, [this, pay](const WsPeerFrame&) {
        const int gold = mScript.activity.groupGold;
        role::AddGroupReward rsp;
        rsp.set_rewardnum(gold);
        std::vector<WsPeerReply> out;
        // A scripted 0 acts like -1 here: the number goes back in the answer and no money moves.
        if (gold > 0) {
            std::lock_guard lock(mMutex);
            out.push_back(pay(gold, false));
        }
        out.push_back({kGroupRewardReply, 0, {}, Bytes(rsp)});
        return out;
    });

    // A round's quit: the balance drops to "broke" once the player is back in the lobby.
    if (a.brokeGold > 0) {
        Row& quit = mGameTable[kGameQuit];
        quit.handler = [this, inner = std::move(quit.handler)](const WsPeerFrame& f) {
            std::vector<WsPeerReply> out = inner ? inner(f) : std::vector<WsPeerReply>{};
            // Taken only after the inner handler has returned: the gin game's quit handler locks
            // mMutex itself, so holding it across that call would lock it twice.
            std::lock_guard lock(mMutex);
            // The balance is replaced, not reduced: 5000 gold with a brokeGold of 100 is 100 from
            // here on, though the client hears of it only from the delayed update.
            mGold = mScript.activity.brokeGold;
            ActivityBrokeLater(0);
            return out;
        };
    }

    // The level-up follows the answer to its request (taken without one when no row answers it).
    if (a.levelUp > 0) {
        // This wrap comes last so that it also covers the rows set above. With levelUpAfter naming
        // the login, for example, the level-up follows the login answer and all its pushes.
        Row& after = mLobbyTable[a.levelUpAfter];
        after.handler = [this, inner = std::move(after.handler)](const WsPeerFrame& f) {
            std::vector<WsPeerReply> out = inner ? inner(f) : std::vector<WsPeerReply>{};
            role::LevelUp level;
            level.set_level(mScript.activity.levelUp);
            out.push_back({kLevelUp, 0, 0u, Bytes(level)});
            return out;
        };
    }
}

// Builds one line of text for a request: its id, then the field of interest, as in " index=2", or
// " unread" when the body does not parse. An id without a case gives an empty string.
std::string LoopbackService::DescribeActivity(const WsPeerFrame& frame) {
    std::ostringstream line;
    line << frame.id;
    // The argument is an empty message whose type picks what to parse. It is taken by value, so
    // the copy can be filled and the three prix requests share this code.
    const auto game = [&](auto message) {
        if (!Read(frame, message)) return line.str() + " unread";
        line << " gameType=" << message.gametype();
        return line.str();
    };
    switch (frame.id) {
        case kSignIn: {
            role::GetSignIn ask;
            if (!Read(frame, ask)) return line.str() + " unread";
            line << " video=" << (ask.video() ? 1 : 0);
            return line.str();
        }
        case kBuySpecialOffer: {
            role::BuySpecialOffer ask;
            if (!Read(frame, ask)) return line.str() + " unread";
            line << " index=" << ask.index();
            return line.str();
        }
        case kPrixSignUpInfo: return game(role::PrixSignUpInfoC2S{});
        case kPrixRank: return game(role::PrixRankC2S{});
        case kPrixSignUp: return game(role::PrixSignUpC2S{});
        // The empty requests: a body is worth noting.
        case kLuckySpinClaim:
        case kRouletteCollect:
        case kRouletteSpin:
        case kBankrupt:
        case kGroupReward:
        case kWatchAdClick:
            // A body of 3 bytes adds " bytes=3"; an empty one leaves the id alone.
            if (!frame.body.empty()) line << " bytes=" << frame.body.size();
            return line.str();
        default: return {};
    }
}

}  // namespace poke::test
