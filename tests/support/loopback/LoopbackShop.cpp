// The shop's rows besides the purchase road: gems for gold, add cash and its
// delayed credit, the KYC details, withdrawals, the history's pages, emojis,
// private-room time, and the store mode push.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common.pb.h"
#include "role.pb.h"
#include "tests/support/loopback/LoopbackBodies.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

using loopback::Bytes;
using loopback::Read;

namespace {

// Answers shop requests from a script plus an in-memory wallet, so a client can be run without a
// live server. InstallShopRows registers one handler per request id; each decodes the frame,
// applies the script's outcome and changes the balances under mMutex. Replies are returned as a
// list, with the balance pushes after the direct answer, while a deposit's credit goes out later
// from a timer. InstallStoreMode wraps a handler already in the table, and DescribeShop turns a
// request into one line of text. Gem balances are held in thousandths, while script prices are
// whole gems.
constexpr int64_t kThousandths = 1000;

// Saturates instead of wrapping, so 3000000000 becomes 2147483647 and not a negative balance.
int32_t Narrow(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// A text field as a JSON string, so blanks and quotes stay readable in one line.
std::string Quoted(const std::string& text) {
    // Indent -1 keeps the dump on one line and false leaves non-ASCII text unescaped. The replace
    // handler matters: with the default one, nlohmann throws on invalid UTF-8, and a malformed
    // request could then not be described.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Keeps an absent field apart from an empty one: absent prints unset without quotes, empty prints
// a pair of quotes.
std::string Optional(bool given, const std::string& text) { return given ? Quoted(text) : "unset"; }

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Copies the five balances under one lock, so the gem total and its two parts come from the same
// moment.
LoopbackService::Balances LoopbackService::Money() const {
    std::lock_guard lock(mMutex);
    return {mGold, mGem, mExtractableGem, mNonExtractableGem, mRoomTime};
}

LoopbackScript::Annex LoopbackService::Annex() const {
    std::lock_guard lock(mMutex);
    return mAnnex;
}

bool LoopbackService::StoreMode() const {
    std::lock_guard lock(mMutex);
    return mStoreMode;
}

// Takes no lock although it reads state that the handlers change under mMutex, so the caller has
// to hold it. Gems go out in thousandths, narrowed to 32 bits.
void LoopbackService::FillWallet(common::PlayerInfo& player) const {
    player.set_gold(mGold);
    player.set_gem(Narrow(mGem));
    player.set_extractablegem(Narrow(mExtractableGem));
    player.set_nonextractablegem(Narrow(mNonExtractableGem));
    player.set_room_time(Narrow(mRoomTime));
    common::Annex* annex = player.mutable_annexs();
    annex->set_shoping(mAnnex.shoping);
    annex->set_phone(mAnnex.phone);
    annex->set_mail(mAnnex.mail);
    annex->set_accountnum(mAnnex.accountNum);
    annex->set_holdername(mAnnex.holderName);
    annex->set_ifsccode(mAnnex.IFSCCode);
}

// Goes through FillWallet so that this message carries the same narrowed numbers and annex as a
// PlayerInfo. Needs mMutex held, as the withdrawal handler does.
std::vector<uint8_t> LoopbackService::RefreshBody() const {
    common::PlayerInfo player;
    FillWallet(player);
    role::RefreshPlayerInfo rsp;
    rsp.set_exp(0);
    rsp.set_gold(player.gold());
    rsp.set_gem(player.gem());
    rsp.set_roomtime(player.room_time());
    *rsp.mutable_annexs() = player.annexs();
    rsp.set_extractablegem(player.extractablegem());
    rsp.set_nonextractablegem(player.nonextractablegem());
    return Bytes(rsp);
}

// Carries gold and the gem total but not the extractable split; a change to the split reaches the
// client through RefreshBody. Call it with mMutex held and after the balance has changed.
std::vector<uint8_t> LoopbackService::MoneyBody() const {
    role::UpdatePlayerMoney money;
    money.set_gold(mGold);
    money.set_gem(Narrow(mGem));
    return Bytes(money);
}

// Takes a cost in thousandths and needs mMutex held. It either pays in full or returns false with
// nothing changed; a cost of 0 succeeds.
bool LoopbackService::SpendGems(int64_t cost) {
    if (cost < 0 || mGem < cost) return false;
    mGem -= cost;
    // Deposited gems are spent first, winnings cover the rest. With 3000 deposited, 4000
    // extractable and a cost of 5000, the deposit part drops to 0 and the winnings to 2000. The
    // inner max keeps the upper bound at 0 or more, since std::clamp is undefined when the upper
    // bound is below the lower.
    const int64_t fromDeposits = std::clamp<int64_t>(cost, 0, std::max<int64_t>(mNonExtractableGem, 0));
    mNonExtractableGem -= fromDeposits;
    mExtractableGem -= std::clamp<int64_t>(cost - fromDeposits, 0, std::max<int64_t>(mExtractableGem, 0));
    return true;
}

void LoopbackService::InstallShopRows() {
    // Shared answer for requests that do not decode or name another role: the reason is recorded
    // through Refuse and the reply has the code kShopRefused with an empty body. Refusals by shop
    // rules use code 0 and put the outcome in the body instead.
    const auto refused = [this](uint16_t replyId, std::string why) {
        Refuse(std::move(why));
        return std::vector<WsPeerReply>{{replyId, kShopRefused, {}, {}}};
    };

    // Gems for gold: the row's gems paid, its gold given; gold 0 changes nothing.
    OnLobby(kGemToGold, [this, refused](const WsPeerFrame& f) {
        role::Exchange ask;
        if (!Read(f, ask)) return refused(kGemToGoldReply, "refused exchange: the request does not read");
        const auto& rows = mScript.shop.exchange;
        role::ExchangeRet rsp;
        rsp.set_gold(0);
        // Rows are numbered from 1. The test for values below 1 has to come first, because a
        // negative index cast to size_t would turn into a huge number.
        if (ask.index() < 1 || static_cast<std::size_t>(ask.index()) > rows.size()) {
            Refuse("refused exchange: no row " + std::to_string(ask.index()));
            return std::vector<WsPeerReply>{{kGemToGoldReply, 0, {}, Bytes(rsp)}};
        }
        const LoopbackScript::ExchangeRow& row = rows[static_cast<std::size_t>(ask.index()) - 1];
        std::lock_guard lock(mMutex);
        // A row priced 2 gems costs 2000 thousandths; widening before the multiplication avoids
        // 32-bit overflow. When the gems do not suffice, the reply keeps the gold of 0 set above
        // and no money push follows.
        if (!SpendGems(int64_t{row.gem} * kThousandths))
            return std::vector<WsPeerReply>{{kGemToGoldReply, 0, {}, Bytes(rsp)}};
        // The sum is formed in 64 bits and then saturated, so gold near the 32-bit limit stays at
        // the maximum instead of turning negative.
        mGold = Narrow(int64_t{mGold} + row.gold);
        rsp.set_gold(row.gold);
        // MoneyBody is built here, after both balances have changed and while the lock is still
        // held, so the push shows the state after the exchange.
        return std::vector<WsPeerReply>{{kGemToGoldReply, 0, {}, Bytes(rsp)}, {kUpdateMoney, 0, 0u, MoneyBody()}};
    });

    // Add cash: the payment page now, the deposit's credit later as a gem purchase.
    OnLobby(kRechargeUrl, [this, refused](const WsPeerFrame& f) {
        role::RequestRechargeAddress ask;
        if (!Read(f, ask)) return refused(kRechargeUrlReply, "refused add cash: the request does not read");
        if (ask.role() != mScript.lobby.roleId)
            return refused(kRechargeUrlReply, "refused add cash: the role \"" + ask.role() + "\" is not the player's");
        const LoopbackScript::Deposit& d = mScript.shop.deposit;
        role::ResponseRechargeAddress rsp;
        if (ask.amount() < 1) {
            Refuse("refused add cash: the amount " + std::to_string(ask.amount()) + " is below 1");
            rsp.set_url("");
            rsp.set_errcode("0002");
            return std::vector<WsPeerReply>{{kRechargeUrlReply, 0, {}, Bytes(rsp)}};
        }
        rsp.set_url(d.url);
        rsp.set_errcode(d.errCode);
        // A credit is scheduled only when the scripted code is "0000"; a negative creditMs gives
        // the page with no credit ever following.
        if (d.errCode == "0000" && d.creditMs >= 0) {
            const int64_t amount = int64_t{ask.amount()} * kThousandths;
            std::lock_guard lock(mMutex);
            // The counter is shared with withdrawals, so a deposit and a payout never get the same
            // number.
            const std::string order = "loopback-deposit-" + std::to_string(++mOrders);
            // Amount and order are captured by value because the handler has returned by the time
            // the credit runs. The credit takes mMutex itself.
            TpAfter(d.creditMs, [this, amount, order] {
                role::ResultRecharge credit;
                credit.set_result(0);
                credit.set_orderid(order);
                credit.set_product_id("diamond_1");
                credit.set_product_type("diamond");
                credit.set_amount(amount);
                {
                    // The balance rises before the frame is sent, so a client that reacts to the
                    // credit at once finds the gems there. The inner scope releases the lock
                    // before SendFrames. An ask of 5 adds 5000 to the total and to the
                    // non-extractable part, which SpendGems uses up first.
                    std::lock_guard inner(mMutex);
                    mGem += amount;
                    mNonExtractableGem += amount;
                }
                WsPeerFrame frame;
                frame.id = kRechargeResult;
                frame.body = Bytes(credit);
                mWs.SendFrames({frame});
            });
        }
        return std::vector<WsPeerReply>{{kRechargeUrlReply, 0, {}, Bytes(rsp)}};
    });

    // The KYC details: stored as sent (the e-mail only when one is given) unless the script refuses them.
    OnLobby(kChangePhoneMail, [this, refused](const WsPeerFrame& f) {
        role::ChangePhoneMail ask;
        if (!Read(f, ask)) return refused(kChangePhoneMailReply, "refused KYC details: the request does not read");
        role::ChangePhoneMailRet rsp;
        rsp.set_changecode(static_cast<role::ChangePhoneMailEnum>(mScript.shop.kycChangeCode));
        // Any other code is passed back and leaves the stored details untouched.
        if (mScript.shop.kycChangeCode == 0) {
            std::lock_guard lock(mMutex);
            // Fields other than the e-mail are overwritten even when the request leaves them out,
            // so a partial request clears what was stored.
            mAnnex.phone = ask.phone();
            if (!ask.mail().empty()) mAnnex.mail = ask.mail();
            mAnnex.accountNum = ask.accountnum();
            mAnnex.holderName = ask.holdername();
            mAnnex.IFSCCode = ask.ifsccode();
        }
        return std::vector<WsPeerReply>{{kChangePhoneMailReply, 0, {}, Bytes(rsp)}};
    });

    // A withdrawal: the checks in the client's order, then the lowered winnings as 12345.
    OnLobby(kPayOut, [this, refused](const WsPeerFrame& f) {
        role::RequestPayOut ask;
        if (!Read(f, ask)) return refused(kPayOutReply, "refused withdrawal: the request does not read");
        const LoopbackScript::PayOut& p = mScript.shop.payOut;
        // Held from the checks to the deduction, so no other handler can spend the winnings in
        // between.
        std::lock_guard lock(mMutex);
        const int64_t amount = ask.payamount();
        // A scripted code other than 0 wins and skips the balance and limit checks.
        int code = p.retCode;
        if (code == 0) {
            // The first failing check decides the code: an amount above both the winnings and the
            // maximum gives 4, not 7. The minimum is never below 1, so 0 or a negative amount
            // gives 6 even with a scripted minimum of 0. A maximum of 0 or less means no upper
            // limit.
            if (amount > mExtractableGem) code = 4;
            else if (amount < std::max(p.min, 1)) code = 6;
            else if (p.max > 0 && amount > p.max) code = 7;
        }
        role::ResponsePayOut rsp;
        rsp.set_retcode(code);
        rsp.set_payamount(ask.payamount());
        if (code != 0) {
            if (!p.errMsg.empty()) rsp.set_errmsg(p.errMsg);
            return std::vector<WsPeerReply>{{kPayOutReply, 0, {}, Bytes(rsp)}};
        }
        rsp.set_tradno("loopback-payout-" + std::to_string(++mOrders));
        // The total and the winnings drop by the same amount, leaving the deposited part as it
        // was. RefreshBody must come after this, as it reads the new balances.
        mExtractableGem -= amount;
        mGem -= amount;
        return std::vector<WsPeerReply>{{kPayOutReply, 0, {}, Bytes(rsp)}, {kRefreshPlayerInfo, 0, 0u, RefreshBody()}};
    });

    // The history: page `pageNum` of the filtered records, 20 a page; error 6 for a page with none.
    OnLobby(kRecentReq, [this, refused](const WsPeerFrame& f) {
        role::RealRecentReq ask;
        if (!Read(f, ask)) return refused(kRecentReply, "refused history: the request does not read");
        if (ask.roleid() != mScript.lobby.roleId)
            return refused(kRecentReply, "refused history: the role \"" + ask.roleid() + "\" is not the player's");
        const LoopbackScript::Shop& s = mScript.shop;
        int asked = 0;
        {
            std::lock_guard lock(mMutex);
            // Counts asks that decode and name the right role, including those that end up with no
            // page. recordErrorAt lists the counts at which an error is answered, so a repeat of
            // the same page can succeed.
            asked = ++mRecordAsks;
        }
        const std::vector<WsPeerReply> none{{kRecentReply, kNoRecords, {}, {}}};
        if (std::find(s.recordErrorAt.begin(), s.recordErrorAt.end(), asked) != s.recordErrorAt.end())
            return none;
        // Holds pointers into the script's records, in script order, and lives only for this call.
        std::vector<const LoopbackScript::Record*> kept;
        // The enum's numeric value serves as a number of days, with _0Days meaning no time limit.
        // For a value of 7, a record 6 days old is kept and one 7 days old is dropped.
        for (const LoopbackScript::Record& r : s.records)
            if ((ask.reqtype() == role::All || r.reqType == ask.reqtype()) &&
                (ask.reqtime() == role::_0Days || r.daysAgo < static_cast<int>(ask.reqtime())))
                kept.push_back(&r);
        // Checked before the cast below, where page 0 would wrap to a huge offset.
        if (ask.pagenum() < 1) return none;
        // With 45 kept records, page 3 starts at 40 and ends at 45, giving 5 items; page 4 starts
        // at 60 and gets the error.
        const std::size_t first = (static_cast<std::size_t>(ask.pagenum()) - 1) * kRecordsPerPage;
        if (first >= kept.size()) return none;
        const std::size_t end = std::min(kept.size(), first + kRecordsPerPage);
        role::RealRecentData rsp;
        for (std::size_t i = first; i < end; ++i) {
            const LoopbackScript::Record& r = *kept[i];
            role::RealRecentItem* item = rsp.add_data();
            item->set_origin(r.origin);
            item->set_amount(r.amount);
            item->set_time(r.time);
            item->set_logid(r.logId);
            item->set_whereabouts(static_cast<role::RealWhereaboutsEnum>(r.whereabouts));
            item->set_bonus(r.bonus);
            item->set_reqtype(static_cast<role::RealRecentTypeEnum>(r.reqType));
        }
        rsp.set_reqtype(ask.reqtype());
        rsp.set_reqtime(ask.reqtime());
        rsp.set_pagenum(ask.pagenum());
        // The number of items on this page, not of all matching records.
        rsp.set_countnum(static_cast<int32_t>(end - first));
        return std::vector<WsPeerReply>{{kRecentReply, 0, {}, Bytes(rsp)}};
    });

    // Emojis: bought with gems when they suffice; the owned list follows every answer.
    const auto emojiAnswer = [this](bool success, int64_t cost) {
        common::RetBoolMsg done;
        done.set_success(success);
        role::RetRoleEmojiInfo owned;
        for (int id : mOwnedEmojis) owned.add_data(id);
        std::vector<WsPeerReply> out{{kEmojiBought, 0, {}, Bytes(done)}, {kOwnedEmojis, 0, 0u, Bytes(owned)}};
        if (success && cost > 0) out.push_back({kUpdateMoney, 0, 0u, MoneyBody()});
        return out;
    };
    const auto owned = [this](int id) {
        return std::find(mOwnedEmojis.begin(), mOwnedEmojis.end(), id) != mOwnedEmojis.end();
    };
    OnLobby(kBuyOneEmoji, [this, refused, emojiAnswer, owned](const WsPeerFrame& f) {
        role::BuyOneEmoji ask;
        if (!Read(f, ask)) return refused(kEmojiBought, "refused emoji: the request does not read");
        const auto& list = mScript.shop.emojis;
        // The request names an emoji by its id, not by its position in the list.
        const auto row = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.id == ask.num(); });
        std::lock_guard lock(mMutex);
        // An unknown id and one already owned both answer success=false and cost nothing. The end
        // test must stay first, since the second test dereferences the row.
        if (row == list.end() || owned(row->id)) return emojiAnswer(false, 0);
        const int64_t cost = int64_t{row->gem} * kThousandths;
        if (!SpendGems(cost)) return emojiAnswer(false, 0);
        mOwnedEmojis.push_back(row->id);
        return emojiAnswer(true, cost);
    });
    OnLobby(kBuyAllEmoji, [this, emojiAnswer, owned](const WsPeerFrame&) {
        std::lock_guard lock(mMutex);
        // Collected before anything is added to the owned list, so one SpendGems call covers the
        // whole set: missing emojis at 2 and 3 gems cost 5000 together, and with less than that
        // none is bought.
        std::vector<int> missing;
        int64_t cost = 0;
        for (const LoopbackScript::Emoji& e : mScript.shop.emojis)
            if (!owned(e.id)) {
                missing.push_back(e.id);
                cost += int64_t{e.gem} * kThousandths;
            }
        // Owning everything already counts as a failure, not as a free success.
        if (missing.empty() || !SpendGems(cost)) return emojiAnswer(false, 0);
        mOwnedEmojis.insert(mOwnedEmojis.end(), missing.begin(), missing.end());
        return emojiAnswer(true, cost);
    });

    // Private-room time: the offer's seconds added to what is left (from now when none is).
    OnLobby(kBuyRoomTime, [this, refused](const WsPeerFrame& f) {
        role::BuyPrivateRoomTime ask;
        if (!Read(f, ask)) return refused(kBuyRoomTimeReply, "refused room time: the request does not read");
        if (ask.role_id() != mScript.lobby.roleId)
            return refused(kBuyRoomTimeReply, "refused room time: the role \"" + ask.role_id() + "\" is not the player's");
        const LoopbackScript::Shop& s = mScript.shop;
        role::BuyPrivateRoomTimeRet rsp;
        // Fills the shared rsp by reference; endtime stays unset in a refusal.
        const auto refuse = [&](int result, const std::string& msg) {
            rsp.set_result(result);
            rsp.set_msg(msg);
            return std::vector<WsPeerReply>{{kBuyRoomTimeReply, 0, {}, Bytes(rsp)}};
        };
        // A scripted result wins before the offer is looked up or gems are touched.
        if (s.roomResult != 0) return refuse(s.roomResult, s.roomMsg);
        const auto offer =
            std::find_if(s.roomOffers.begin(), s.roomOffers.end(), [&](const auto& o) { return o.id == ask.id(); });
        if (offer == s.roomOffers.end()) return refuse(1, "No such offer");
        const int64_t cost = int64_t{offer->gem} * kThousandths;
        std::lock_guard lock(mMutex);
        if (!SpendGems(cost)) return refuse(2, "Not enough gems");
        // mRoomTime is an end time in seconds since the epoch, not a duration. With now at 1000
        // and an offer of 3600 seconds, an end of 1600 moves to 5200, while an expired end of 400
        // gives 4600.
        mRoomTime = std::max(mRoomTime, NowSeconds()) + offer->seconds;
        rsp.set_result(0);
        rsp.set_endtime(mRoomTime);
        std::vector<WsPeerReply> out{{kBuyRoomTimeReply, 0, {}, Bytes(rsp)}};
        if (cost > 0) out.push_back({kUpdateMoney, 0, 0u, MoneyBody()});
        return out;
    });
}

// Run it after the rows are installed, because it wraps whatever handler the row holds at that
// moment. A storeModeAfter of 0 turns the feature off.
void LoopbackService::InstallStoreMode() {
    const uint16_t after = mScript.shop.storeModeAfter;
    if (after == 0) return;
    Row& row = mLobbyTable[after];
    // The old handler is moved into the capture before the new one is assigned, so it still
    // answers as before. A row without a handler yields no replies of its own.
    row.handler = [this, inner = std::move(row.handler)](const WsPeerFrame& f) {
        std::vector<WsPeerReply> out = inner ? inner(f) : std::vector<WsPeerReply>{};
        bool now = false;
        {
            std::lock_guard lock(mMutex);
            // The count goes up on every frame of this id, since it stands left of the &&. With
            // storeModeTimes at 3, the third frame switches the mode on and later ones push
            // nothing more.
            if (++mStoreModeSeen == mScript.shop.storeModeTimes && !mStoreMode) now = mStoreMode = true;
        }
        // Added last, so the push follows the replies of the wrapped handler.
        if (now) out.push_back({kAuditShop, 0, 0u, {}});
        return out;
    };
}

// A request that does not decode yields only its id, and an id not handled here yields an empty
// string, which lets a caller tell the two apart.
std::string LoopbackService::DescribeShop(const WsPeerFrame& frame) {
    std::ostringstream line;
    line << frame.id;
    switch (frame.id) {
        case kQuestBuy: {
            role::QuestBuy ask;
            if (!Read(frame, ask)) return line.str();
            line << " produceId=" << Quoted(ask.produceid());
            return line.str();
        }
        case kRechargeToken: {
            role::GameRecharge report;
            if (!Read(frame, report)) return line.str();
            line << " token=" << Quoted(report.token())
                 << " resultJson=" << Optional(report.has_resultjson(), report.resultjson());
            return line.str();
        }
        case kGemToGold: {
            role::Exchange ask;
            if (!Read(frame, ask)) return line.str();
            line << " index=" << ask.index();
            return line.str();
        }
        case kRechargeUrl: {
            role::RequestRechargeAddress ask;
            if (!Read(frame, ask)) return line.str();
            line << " role=" << Quoted(ask.role()) << " amount=" << ask.amount()
                 << " extInfo=" << Optional(ask.has_extinfo(), ask.extinfo());
            return line.str();
        }
        case kChangePhoneMail: {
            role::ChangePhoneMail ask;
            if (!Read(frame, ask)) return line.str();
            line << " phone=" << Optional(ask.has_phone(), ask.phone())
                 << " Mail=" << Optional(ask.has_mail(), ask.mail())
                 << " accountNum=" << Optional(ask.has_accountnum(), ask.accountnum())
                 << " holderName=" << Optional(ask.has_holdername(), ask.holdername())
                 << " IFSCCode=" << Optional(ask.has_ifsccode(), ask.ifsccode());
            return line.str();
        }
        case kPayOut: {
            role::RequestPayOut ask;
            if (!Read(frame, ask)) return line.str();
            line << " payAmount=" << ask.payamount()
                 << " phoneNumber=" << Optional(ask.has_phonenumber(), ask.phonenumber())
                 << " email=" << Optional(ask.has_email(), ask.email());
            return line.str();
        }
        case kRecentReq: {
            role::RealRecentReq ask;
            if (!Read(frame, ask)) return line.str();
            line << " roleId=" << Quoted(ask.roleid()) << " reqType=" << ask.reqtype() << " pageNum=" << ask.pagenum()
                 << " reqTime=" << ask.reqtime();
            return line.str();
        }
        case kBuyOneEmoji: {
            role::BuyOneEmoji ask;
            if (!Read(frame, ask)) return line.str();
            line << " num=" << ask.num();
            return line.str();
        }
        case kBuyAllEmoji:
            // The request is an empty message: a body is worth noting.
            if (!frame.body.empty()) line << " bytes=" << frame.body.size();
            return line.str();
        case kBuyRoomTime: {
            role::BuyPrivateRoomTime ask;
            if (!Read(frame, ask)) return line.str();
            line << " role_id=" << Quoted(ask.role_id())
                 << " id=" << (ask.has_id() ? std::to_string(ask.id()) : std::string("unset"));
            return line.str();
        }
        default: return {};
    }
}

}  // namespace poke::test
