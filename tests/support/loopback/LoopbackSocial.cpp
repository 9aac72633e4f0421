// The friends, chat, mail, profile, settings, help and rating screens'
// answers, the pushes after the role login, and the maintenance notice's file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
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
using loopback::Head;
using loopback::Read;

namespace {

// A text field as a JSON string, so blanks and quotes stay readable in one line.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    char two[3];
    for (uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

int32_t Narrow(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

template <class List>
auto FindId(List& list, const std::string& id) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.id == id; });
}

// The level of an experience as the client reckons it: level 2 from 10, and each next one costs 5 more.
int32_t LevelOf(int64_t exp) {
    int32_t level = 1;
    for (int64_t start = 10, cost = 15; exp >= start; start += cost, cost += 5) ++level;
    return level;
}

// Three bits a box: 1 ready, 2 opened.
int BoxState(int boxes, int box) { return (static_cast<unsigned>(boxes) >> (3 * box)) & 7u; }

}  // namespace

role::FriendList LoopbackService::SocialFriend(const LoopbackScript::SocialPlayer& p) const {
    role::FriendList row;
    row.set_role(p.id);
    Head(row.mutable_headinfo(), p.name, p.icon);
    row.set_exp(p.exp);
    row.set_gold(p.gold);
    row.set_issend(p.isSend);
    row.set_roomnum(0);
    row.set_isonline(p.online ? 0 : 1);
    row.set_from(p.from);
    row.set_account(p.account);
    return row;
}

std::string LoopbackService::SocialName(const std::string& id) const {
    const LoopbackScript::Social& s = mScript.social;
    if (auto p = FindId(s.profiles, id); p != s.profiles.end()) return p->name;
    for (const auto* list : {&s.friends, &s.top, &s.blacklist, &s.requests})
        if (auto p = FindId(*list, id); p != list->end()) return p->name;
    return "Player_" + id;
}

// A listed profile, else what a friend's or a top row gives, else a bare record; the own id is the player's.
common::ReturnBaseInfo LoopbackService::SocialProfile(const std::string& id) const {
    const LoopbackScript::Social& s = mScript.social;
    common::ReturnBaseInfo info;
    info.set_role(id);
    if (id == mScript.lobby.roleId) {
        Head(info.mutable_headinfo(), mOwnName.empty() ? "Guest_" + id : mOwnName, 0, mOwnHead);
        info.set_gold(mGold);
        info.set_gems(Narrow(mGem));
        info.set_exp(s.exp);
        info.set_area(mOwnArea);
        return info;
    }
    if (auto p = FindId(s.profiles, id); p != s.profiles.end()) {
        Head(info.mutable_headinfo(), p->name, p->icon);
        info.set_hig_win(p->higWin);
        info.set_win(p->win);
        info.set_lost(p->lost);
        info.set_exp(p->exp);
        info.set_room_time(p->roomTime);
        info.set_gold(p->gold);
        info.set_area(p->area);
        info.set_gems(p->gems);
        common::SeasonInfo* season = info.mutable_seanson();
        season->set_seasonlev(p->seasonLev);
        season->set_score(p->score);
        season->set_seasonid(s.season.seasonId);
        return info;
    }
    for (const auto* list : {&s.friends, &s.top}) {
        if (auto p = FindId(*list, id); p != list->end()) {
            Head(info.mutable_headinfo(), p->name, p->icon);
            info.set_exp(p->exp);
            info.set_gold(p->gold);
            return info;
        }
    }
    Head(info.mutable_headinfo(), SocialName(id), 0);
    return info;
}

std::vector<uint8_t> LoopbackService::SocialFriendsBody() const {
    role::RetFriendList list;
    for (const LoopbackScript::SocialPlayer& p : mFriends) *list.add_data() = SocialFriend(p);
    return Bytes(list);
}

void LoopbackService::InstallSocial() {
    const LoopbackScript::Social& s = mScript.social;
    mFriends = s.friends;
    for (const LoopbackScript::SocialPlayer& p : s.blacklist) mBlocked.push_back(p.id);
    mMails = s.mails;
    mBoxes = s.season.boxReward;
    mOwnArea = s.area;
    const auto refused = [this](uint16_t replyId, std::string why) {
        Refuse(std::move(why));
        return std::vector<WsPeerReply>{{replyId, kShopRefused, {}, {}}};
    };

    // The role login carries the experience, the area, the blocked ids and the own season; the friend
    // list, the friend requests and the mails follow it.
    Row& login = mLobbyTable[kRoleLogin];
    login.handler = [this, inner = std::move(login.handler)](const WsPeerFrame& f) {
        std::vector<WsPeerReply> out = inner ? inner(f) : std::vector<WsPeerReply>{};
        if (out.empty() || out.front().id != kRoleLoginReply || out.front().errorCode != 0) return out;
        role::LoginRsp rsp;
        if (!rsp.ParseFromArray(out.front().body.data(), static_cast<int>(out.front().body.size()))) return out;
        const LoopbackScript::Social& social = mScript.social;
        std::lock_guard lock(mMutex);
        common::PlayerInfo* player = rsp.mutable_playeinfo();
        mOwnName = player->headinfo().name();
        player->set_exp(social.exp);
        player->set_area(mOwnArea);
        if (!mOwnHead.empty()) player->mutable_headinfo()->set_avator(mOwnHead);
        std::string blocked;
        for (const std::string& id : mBlocked) blocked += (blocked.empty() ? "" : ";") + id;
        common::Annex* annex = player->mutable_annexs();
        annex->set_blacklist(blocked);
        common::SeasonInfo* season = annex->mutable_seanson();
        season->set_timedescript(social.season.time);
        season->set_seasonlev(social.season.level);
        season->set_score(social.season.score);
        season->set_seasonid(social.season.seasonId);
        out.front().body = Bytes(rsp);
        out.push_back({kFriendListPush, 0, 0u, SocialFriendsBody()});
        for (const LoopbackScript::SocialPlayer& p : social.requests) {
            role::PushAddFriendQuery ask;
            ask.set_role(p.id);
            Head(ask.mutable_headinfo(), p.name, p.icon);
            out.push_back({kFriendRequestPush, 0, 0u, Bytes(ask)});
        }
        if (!mMails.empty()) {
            role::SetCollectMail mails;
            for (const LoopbackScript::SocialMail& m : mMails) {
                role::CollcetMsg* mail = mails.add_data();
                mail->set_id(m.id);
                mail->mutable_annexs()->set_fomattext(m.text);
            }
            out.push_back({kMailsPush, 0, 0u, Bytes(mails)});
        }
        return out;
    };

    // The top lists and the friend ranking.
    const auto topRows = [this](auto& rsp) {
        for (const LoopbackScript::SocialPlayer& p : mScript.social.top) {
            role::TopList* row = rsp.add_data();
            row->set_role(p.id);
            Head(row->mutable_headinfo(), p.name, p.icon);
            row->set_exp(p.exp);
            row->set_gold(p.gold);
            row->set_online(p.online ? 0 : 1);
        }
    };
    OnLobby(kTopTwentyFive, [topRows](const WsPeerFrame&) {
        role::TopTwentyFiveRsp rsp;
        topRows(rsp);
        return std::vector<WsPeerReply>{{kTopTwentyFiveReply, 0, {}, Bytes(rsp)}};
    });
    OnLobby(kTopToday, [this, topRows](const WsPeerFrame&) {
        role::RetTopToday rsp;
        topRows(rsp);
        rsp.set_times(mScript.social.todaySeconds);
        return std::vector<WsPeerReply>{{kTopTodayReply, 0, {}, Bytes(rsp)}};
    });
    OnLobby(kFriendRanking, [this](const WsPeerFrame&) {
        std::lock_guard lock(mMutex);
        role::RetFriendRanking rsp;
        for (const LoopbackScript::SocialPlayer& p : mFriends) *rsp.add_data() = SocialFriend(p);
        return std::vector<WsPeerReply>{{kFriendRankingReply, 0, {}, Bytes(rsp)}};
    });

    // A gold gift: the script's result; 0 marks the friend as sent today.
    OnLobby(kFriendGift, [this, refused](const WsPeerFrame& f) {
        role::GetFriendGift ask;
        if (!Read(f, ask)) return refused(kFriendGiftReply, "refused gift: the request does not read");
        role::RetFriendGift rsp;
        rsp.set_success(mScript.social.giftResult);
        rsp.set_frole(ask.frole());
        bool friendOf = false;
        {
            std::lock_guard lock(mMutex);
            auto it = FindId(mFriends, ask.frole());
            friendOf = it != mFriends.end();
            if (friendOf && rsp.success() == 0) it->isSend = true;
        }
        if (!friendOf) {
            Refuse("refused gift: \"" + ask.frole() + "\" is no friend");
            rsp.set_success(1);
        }
        return std::vector<WsPeerReply>{{kFriendGiftReply, 0, {}, Bytes(rsp)}};
    });

    // Profiles.
    OnLobby(kRoleInfo, [this, refused](const WsPeerFrame& f) {
        role::GetRoleInfo ask;
        if (!Read(f, ask)) return refused(kRoleInfoReply, "refused profile: the request does not read");
        role::RetRoleInfo rsp;
        std::lock_guard lock(mMutex);
        *rsp.mutable_baseinfo() = SocialProfile(ask.role());
        return std::vector<WsPeerReply>{{kRoleInfoReply, 0, {}, Bytes(rsp)}};
    });

    // Friendship: asked (1, the request is on its way), ended (0, the friend is gone), a request
    // accepted (the new friend) or refused.
    OnLobby(kAskFriendship, [refused](const WsPeerFrame& f) {
        common::FriendRequest ask;
        if (!Read(f, ask)) return refused(kFriendStatusReply, "refused friendship: the request does not read");
        common::FriendRequestStatus rsp;
        rsp.set_success(1);
        return std::vector<WsPeerReply>{{kFriendStatusReply, 0, {}, Bytes(rsp)}};
    });
    OnLobby(kEndFriendship, [this, refused](const WsPeerFrame& f) {
        common::FriendRequest ask;
        if (!Read(f, ask)) return refused(kEndFriendshipReply, "refused unfriending: the request does not read");
        common::FriendRequestStatus rsp;
        std::lock_guard lock(mMutex);
        auto it = FindId(mFriends, ask.fid());
        rsp.set_success(it == mFriends.end() ? 1 : 0);
        if (it != mFriends.end()) mFriends.erase(it);
        return std::vector<WsPeerReply>{{kEndFriendshipReply, 0, {}, Bytes(rsp)}};
    });
    const auto requester = [this](const std::string& id) {
        const auto& requests = mScript.social.requests;
        auto p = FindId(requests, id);
        LoopbackScript::SocialPlayer player;
        if (p != requests.end()) player = *p;
        player.id = id;
        if (player.name.empty()) player.name = SocialName(id);
        return player;
    };
    OnLobby(kAcceptFriend, [this, refused, requester](const WsPeerFrame& f) {
        common::FriendRequest ask;
        if (!Read(f, ask)) return refused(kAcceptFriendReply, "refused accepting: the request does not read");
        std::lock_guard lock(mMutex);
        const LoopbackScript::SocialPlayer player = requester(ask.fid());
        if (FindId(mFriends, player.id) == mFriends.end()) mFriends.push_back(player);
        role::RetAgreAddFriend rsp;
        *rsp.mutable_info() = SocialFriend(player);
        return std::vector<WsPeerReply>{{kAcceptFriendReply, 0, {}, Bytes(rsp)}};
    });
    OnLobby(kRefuseFriend, [this, refused, requester](const WsPeerFrame& f) {
        common::FriendRequest ask;
        if (!Read(f, ask)) return refused(kRefuseFriendReply, "refused refusing: the request does not read");
        std::lock_guard lock(mMutex);
        role::RetDelQueryFriend rsp;
        *rsp.mutable_name() = SocialFriend(requester(ask.fid()));
        rsp.set_success(true);
        return std::vector<WsPeerReply>{{kRefuseFriendReply, 0, {}, Bytes(rsp)}};
    });

    // The blacklist: blocking, unblocking and its rows.
    const auto block = [this, refused](const WsPeerFrame& f, bool add) {
        role::AddBlackList ask;  // the remove request has the same one field
        if (!Read(f, ask)) return refused(kBlockResult, "refused blacklist change: the request does not read");
        role::ResultBlackList rsp;
        rsp.set_targetrole(ask.role());
        rsp.set_type(add ? role::ResultBlackList::OptAdd : role::ResultBlackList::OptDel);
        std::lock_guard lock(mMutex);
        auto it = std::find(mBlocked.begin(), mBlocked.end(), ask.role());
        if (add == (it == mBlocked.end()) && ask.role() != mScript.lobby.roleId && !ask.role().empty()) {
            rsp.set_result(0);
            if (add) mBlocked.push_back(ask.role());
            else mBlocked.erase(it);
        } else {
            rsp.set_result(-1);
        }
        return std::vector<WsPeerReply>{{kBlockResult, 0, {}, Bytes(rsp)}};
    };
    OnLobby(kBlockAdd, [block](const WsPeerFrame& f) { return block(f, true); });
    OnLobby(kBlockRemove, [block](const WsPeerFrame& f) { return block(f, false); });
    OnLobby(kBlackList, [this, refused](const WsPeerFrame& f) {
        role::GetBlackList ask;
        if (!Read(f, ask)) return refused(kBlackListReply, "refused blacklist: the request does not read");
        std::lock_guard lock(mMutex);
        role::BlackLists rsp;
        for (const std::string& id : mBlocked) {
            role::BlackListItemInfo* row = rsp.add_players();
            row->set_role(id);
            // The rows carry the level and the gold in the head, as the service sends them.
            const common::ReturnBaseInfo info = SocialProfile(id);
            *row->mutable_headinfo() = info.headinfo();
            row->mutable_headinfo()->set_level(LevelOf(info.exp()));
            row->mutable_headinfo()->set_gold(Narrow(info.gold()));
        }
        return std::vector<WsPeerReply>{{kBlackListReply, 0, {}, Bytes(rsp)}};
    });

    // The world chat: the line back to the lobby with the player's name and the line's colour.
    OnLobby(kChat, [this, refused](const WsPeerFrame& f) {
        role::C2SChat ask;
        if (!Read(f, ask)) return refused(kChatLine, "refused chat: the request does not read");
        role::S2CChat line;
        line.set_role_id(mScript.lobby.roleId);
        {
            std::lock_guard lock(mMutex);
            line.set_name(mOwnName);
        }
        line.set_messagecontext(ask.messagecontext());
        line.set_messagetype(ask.messagetype());
        return std::vector<WsPeerReply>{{kChatLine, 0, 0u, Bytes(line)}};
    });
    OnLobby(kGmGrant, [](const WsPeerFrame&) { return std::vector<WsPeerReply>{{kGmGrantReply, 0, {}, {}}}; });

    // Mails: one collected while it is there, or all of them.
    OnLobby(kCollectMail, [this, refused](const WsPeerFrame& f) {
        role::GetColloeRewad ask;
        if (!Read(f, ask)) return refused(kCollectMailReply, "refused collect: the request does not read");
        std::lock_guard lock(mMutex);
        auto it = std::find_if(mMails.begin(), mMails.end(), [&](const auto& m) { return m.id == ask.mailid(); });
        role::RetColloeRewad rsp;
        rsp.set_success(it != mMails.end());
        if (it != mMails.end()) mMails.erase(it);
        return std::vector<WsPeerReply>{{kCollectMailReply, 0, {}, Bytes(rsp)}};
    });
    OnLobby(kCollectAll, [this](const WsPeerFrame&) {
        std::lock_guard lock(mMutex);
        role::RetClickCoreward rsp;
        rsp.set_success(!mMails.empty());
        if (!mMails.empty()) {
            rsp.set_gemreward(mScript.social.collectGem);
            rsp.set_chipreward(mScript.social.collectGold);
        }
        mMails.clear();
        return std::vector<WsPeerReply>{{kCollectAllReply, 0, {}, Bytes(rsp)}};
    });

    // The own profile's editors: the packed area and the head, kept for the next role login and profile.
    OnLobby(kAreaChange, [this, refused](const WsPeerFrame& f) {
        role::AreaChangeC2S ask;
        if (!Read(f, ask)) return refused(kAreaChangeReply, "refused area: the request does not read");
        role::AreaChangeS2C rsp;
        rsp.set_area(ask.area());
        std::lock_guard lock(mMutex);
        mOwnArea = ask.area();
        return std::vector<WsPeerReply>{{kAreaChangeReply, 0, {}, Bytes(rsp)}};
    });
    OnLobby(kSetHead, [this, refused](const WsPeerFrame& f) {
        role::SetPlayerInfo ask;
        if (!Read(f, ask)) return refused(kSetHeadReply, "refused head: the request does not read");
        std::lock_guard lock(mMutex);
        mOwnHead = ask.avator();
        return std::vector<WsPeerReply>{{kSetHeadReply, 0, {}, {}}};
    });

    // The season tab: the top list, then the asked role's season data; a ready box opened.
    OnLobby(kSeasonTop, [this, refused](const WsPeerFrame& f) {
        role::SeasonRankDataC2S ask;
        if (!Read(f, ask)) return refused(kSeasonTopReply, "refused season list: the request does not read");
        const LoopbackScript::SocialSeason& season = mScript.social.season;
        role::SeasonRankDataS2C top;
        top.set_myrank(season.myRank);
        int place = 0;
        for (const LoopbackScript::SocialRank& r : season.ranks) {
            common::SeasonRankItemData* row = top.add_allranklist();
            row->set_rankindex(++place);
            Head(row->mutable_headinfo(), r.name, r.icon);
            row->set_seasonlev(r.level);
        }
        role::GetSeasonData data;
        data.set_role(ask.role());
        std::lock_guard lock(mMutex);
        if (ask.role() == mScript.lobby.roleId) {
            common::SeasonInfo* own = data.mutable_seanson();
            own->set_timedescript(season.time);
            own->set_seasonlev(season.level);
            own->set_score(season.score);
            own->set_seasonid(season.seasonId);
            data.mutable_seasonreward()->set_boxreward(mBoxes);
        } else {
            *data.mutable_seanson() = SocialProfile(ask.role()).seanson();
        }
        return std::vector<WsPeerReply>{{kSeasonTopReply, 0, {}, Bytes(top)}, {kSeasonData, 0, 0u, Bytes(data)}};
    });
    OnLobby(kSeasonBox, [this, refused](const WsPeerFrame& f) {
        common::SeasonNeedIndex ask;
        if (!Read(f, ask)) return refused(kSeasonBoxReply, "refused season box: the request does not read");
        common::SeasonGotStatus rsp;
        rsp.set_rewardindex(ask.rewardindex());
        rsp.set_rewardtype(0);
        const int box = ask.rewardindex();
        bool ready = false;
        {
            std::lock_guard lock(mMutex);
            ready = box >= 0 && box < 4 && BoxState(mBoxes, box) == 1;
            if (ready) {
                mBoxes = (mBoxes & ~(7 << (3 * box))) | (2 << (3 * box));
                mGold = Narrow(int64_t{mGold} + mScript.social.season.gold);
            }
        }
        rsp.set_getstatus(ready);
        rsp.set_goldnum(ready ? mScript.social.season.gold : 0);
        if (!ready) Refuse("refused season box " + std::to_string(box) + ": it is not ready");
        return std::vector<WsPeerReply>{{kSeasonBoxReply, 0, {}, Bytes(rsp)}};
    });

    // Sharing and the settings: the invitation code, a code entered, the push switch and its friends.
    OnLobby(kInvitationCode, [this](const WsPeerFrame&) {
        role::InvitationCodeReward rsp;
        rsp.set_code(mScript.social.code);
        return std::vector<WsPeerReply>{{kInvitationCodeReply, 0, {}, Bytes(rsp)}};
    });
    OnLobby(kEnterCode, [this](const WsPeerFrame&) {
        role::InvitationCodeRewardRet rsp;
        rsp.set_success(mScript.social.codeResult);
        return std::vector<WsPeerReply>{{kEnterCodeReply, 0, {}, Bytes(rsp)}};
    });
    for (const auto& [ask, reply] : {std::pair{kPushSwitch, kPushSwitchReply}, std::pair{kPushFriends, kPushFriendsReply}})
        OnLobby(ask, [this, reply = reply](const WsPeerFrame&) {
            common::RetBoolMsg rsp;
            rsp.set_success(mScript.social.pushResult);
            return std::vector<WsPeerReply>{{reply, 0, {}, Bytes(rsp)}};
        });

    // Help's bug report and the rating: taken, their answers empty; a private invite goes nowhere.
    OnLobby(kReportBug, [](const WsPeerFrame&) { return std::vector<WsPeerReply>{{kReportBugReply, 0, {}, {}}}; });
    OnLobby(kStar, [](const WsPeerFrame&) { return std::vector<WsPeerReply>{{kStarReply, 0, {}, {}}}; });
    OnLobby(kPrivateInviteAsk, [](const WsPeerFrame&) { return std::vector<WsPeerReply>{}; });
}

void LoopbackService::InstallMaintainNotice() {
    if (!mScript.social.maintainGiven) return;
    mHttp.OnRequest("GET", kMaintainPath, [this](const HttpPeerRequest&) {
        HttpPeerReply reply;
        reply.headers.emplace_back("Content-Type", "application/json");
        reply.body = nlohmann::json{{"hash", mScript.social.maintainHash}, {"content", mScript.social.maintainContent}}
                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return reply;
    });
}

std::string LoopbackService::DescribeSocial(const WsPeerFrame& frame) {
    std::ostringstream line;
    line << frame.id;
    const auto one = [&](auto message, const char* name, auto field) {
        if (!Read(frame, message)) return line.str() + " unread";
        line << ' ' << name << '=' << field(message);
        return line.str();
    };
    switch (frame.id) {
        case kFriendGift: return one(role::GetFriendGift{}, "frole", [](const auto& m) { return Quoted(m.frole()); });
        case kRoleInfo: return one(role::GetRoleInfo{}, "role", [](const auto& m) { return Quoted(m.role()); });
        case kAskFriendship:
        case kAcceptFriend:
        case kEndFriendship:
        case kRefuseFriend:
            return one(common::FriendRequest{}, "fid", [](const auto& m) { return Quoted(m.fid()); });
        case kBlockAdd:
        case kBlockRemove:
        case kBlackList: return one(role::AddBlackList{}, "role", [](const auto& m) { return Quoted(m.role()); });
        case kSeasonTop: return one(role::SeasonRankDataC2S{}, "role", [](const auto& m) { return Quoted(m.role()); });
        case kSeasonBox:
            return one(common::SeasonNeedIndex{}, "rewardIndex", [](const auto& m) { return m.rewardindex(); });
        case kCollectMail: return one(role::GetColloeRewad{}, "mailId", [](const auto& m) { return m.mailid(); });
        case kGmGrant: {
            role::AddRoleInfo ask;
            if (!Read(frame, ask)) return line.str() + " unread";
            line << " addType=" << ask.addtype() << " number=" << ask.number();
            return line.str();
        }
        case kChat: {
            role::C2SChat ask;
            if (!Read(frame, ask)) return line.str() + " unread";
            line << " messageType=" << ask.messagetype() << " messageContext=" << Quoted(ask.messagecontext());
            return line.str();
        }
        case kPrivateInviteAsk: {
            role::PrivateGameInvite ask;
            if (!Read(frame, ask)) return line.str() + " unread";
            line << " role_id=" << Quoted(ask.role_id()) << " game_id=" << ask.game_id() << " friend_role_id=";
            for (int i = 0; i < ask.friend_role_id_size(); ++i) line << (i ? "," : "") << Quoted(ask.friend_role_id(i));
            if (ask.has_game_detail())
                line << " game_type=" << ask.game_detail().game_type() << " point2glod=" << ask.game_detail().point2glod();
            else
                line << " game_detail=unset";
            return line.str();
        }
        case kPushFriends: {
            role::GetNeedPushFriens ask;
            if (!Read(frame, ask)) return line.str() + " unread";
            line << " frole=";
            for (int i = 0; i < ask.frole_size(); ++i) line << (i ? "," : "") << Quoted(ask.frole(i));
            return line.str();
        }
        case kReportBug: {
            role::ReportBug ask;
            if (!Read(frame, ask)) return line.str() + " unread";
            line << " ext=" << (ask.has_ext() ? Quoted(ask.ext()) : std::string("unset")) << " text=" << Quoted(ask.text());
            return line.str();
        }
        case kStar: {
            role::C2SStar ask;
            if (!Read(frame, ask)) return line.str() + " unread";
            line << " star=" << ask.star() << " msg=" << (ask.has_msg() ? Quoted(ask.msg()) : std::string("unset"));
            return line.str();
        }
        // The bare bodies: the value and the bytes as they came.
        case kAreaChange: {
            role::AreaChangeC2S ask;
            if (!Read(frame, ask)) return line.str() + " unread bytes=" + Hex(frame.body);
            line << " area=" << ask.area() << " bytes=" << Hex(frame.body);
            return line.str();
        }
        case kSetHead: {
            role::SetPlayerInfo ask;
            if (!Read(frame, ask)) return line.str() + " unread bytes=" + Hex(frame.body);
            line << " avator=" << Quoted(ask.avator()) << " bytes=" << Hex(frame.body);
            return line.str();
        }
        // The empty requests: a body is worth noting.
        case kTopTwentyFive:
        case kTopToday:
        case kFriendRanking:
        case kCollectAll:
        case kInvitationCode:
        case kPushSwitch:
            if (!frame.body.empty()) line << " bytes=" << frame.body.size();
            return line.str();
        default: return {};
    }
}

}  // namespace poke::test
