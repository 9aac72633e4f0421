/*
 * Opens the friends screens and fills them with invented players. The two list samples first bring
 * the window up on the right tab through OpenOn, then build a reply message and pass it to the
 * network manager with Deliver, so the window is open when its data arrives. The friend request
 * skips that path and goes directly to friendAddTips.
 */
#include "client/social/views/FriendsSamples.h"

#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/social/views/friendAddTips.h"
#include "client/social/views/friends_view.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "role.pb.h"

namespace poke {

namespace {

void Deliver(eMsgId id, const google::protobuf::Message& body) {
    auto bytes = std::make_shared<std::string>(body.SerializeAsString());
    S2CMsgData data;
    data.ms = id;
    data.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, reinterpret_cast<const uint8_t*>(bytes->data())),
                        bytes->size());
    NetMgr::Instance().HandleMsg(data);
}

void Head(common::PlayerHeadInfo* head, const std::string& name, int32_t icon) {
    head->set_name(name);
    head->set_icon(icon);
    head->set_avator("");
}

// The window opened and its slide finished, on `tab`.
friends_view* OpenOn(friends_view::eTabEnum tab) {
    auto opened = UIManager::Instance().OpenView(friends_view::kName);
    // A failed open is logged; a view of another type gives null without a log. Both callers then
    // stop before delivering anything.
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    auto* view = dynamic_cast<friends_view*>(*opened);
    if (!view) return nullptr;
    view->OnClickTab(tab);
    // Done after the tab is chosen and only when the window has its ViewNode_tr; without that node
    // the view is still returned.
    if (view->ViewNode_tr) SingleAnimation::Get(view->ViewNode_tr).ClearAni(true);
    return view;
}

}  // namespace

void ShowFriendsSample() {
    ENGINE_SLOT_STATIC(poke, ShowFriendsSample);
    if (!OpenOn(friends_view::eMyFriends)) return;
    struct Row {
        const char* role;
        const char* name;
        int32_t icon;
        int64_t gold;
        int32_t exp;
        int32_t online;
        bool sent;
    };
    const common::PlayerInfo* self = GameLobby::Instance().Player();
    const std::string own = self ? self->roleid() : "10042";
    const Row rows[] = {{"20311", "Arjun Mehta", 3, 48250000, 2400, 0, false},
                        {"20577", "Kavya Iyer", 1, 9860000, 1450, 0, true},
                        {"", "", 0, 0, 0, 0, false},  // the player's own place in the ranking
                        {"20902", "Rohan Das", 1, 925400, 610, -1, false},
                        {"21034", "Sneha Kapoor", 2, 310000, 240, 1, true},
                        {"21266", "Vikram Singh", 3, 48000, 60, -1, false}};
    role::RetFriendRanking ranking;
    for (const Row& r : rows) {
        role::FriendList* f = ranking.add_data();
        // The row without a role id marks the player's own place and takes its values from the
        // logged-in player, so the ranking agrees with what the lobby holds.
        if (r.role[0] == '\0' && self) {
            f->set_role(own);
            *f->mutable_headinfo() = self->headinfo();
            f->set_gold(self->gold());
            f->set_exp(static_cast<int32_t>(self->exp()));
            // Skips the shared part below, so the own row leaves its online and gift fields unset.
            continue;
        }
        f->set_role(r.role);
        Head(f->mutable_headinfo(), r.name, r.icon);
        f->set_gold(r.gold);
        f->set_exp(r.exp);
        f->set_isonline(r.online);
        f->set_issend(r.sent);
    }
    Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_RANKING, ranking);
}

void ShowFriendsRankSample() {
    ENGINE_SLOT_STATIC(poke, ShowFriendsRankSample);
    if (!OpenOn(friends_view::eTop25)) return;
    // Must hold at least as many names as the loop below runs, 25.
    const char* names[] = {"Aarav", "Vihaan", "Aditya", "Ishaan", "Reyansh", "Ananya", "Diya", "Saanvi", "Myra",
                           "Kiara", "Kabir", "Arnav", "Dhruv", "Ayaan", "Riya", "Meera", "Tara", "Nisha",
                           "Zoya", "Rahul", "Karan", "Pooja", "Neha", "Om", "Sara"};
    role::TopTwentyFiveRsp top;
    int64_t gold = 1987654321;  // thousandths
    for (int i = 0; i < 25; ++i) {
        role::TopList* entry = top.add_data();
        entry->set_role(std::to_string(30000 + i));
        // Icons cycle through 1, 2, 3. The first entry reads "Aarav A." and the last "Sara Y.".
        // The cast is needed because 'A' + i % 26 is an int, which cannot be appended to a string.
        Head(entry->mutable_headinfo(), std::string(names[i]) + " " + static_cast<char>('A' + i % 26) + ".", i % 3 + 1);
        // Falls from 5000 to 920 at i = 24, so it stays positive and in ranking order.
        entry->set_exp(5000 - i * 170);
        entry->set_gold(gold);
        // Each entry has about four fifths of the one before: 1987654321 becomes 1590124690. The
        // product by 4 exceeds 32 bits, hence the int64_t, and the division drops the fraction.
        gold = gold * 4 / 5 + 1234;
    }
    Deliver(eMsgId::CMD_S2C_ROLE_RET_TOP_TWENTY_FIVE, top);
}

void ShowFriendRequestSample() {
    ENGINE_SLOT_STATIC(poke, ShowFriendRequestSample);
    role::PushAddFriendQuery request;
    request.set_role("20745");
    Head(request.mutable_headinfo(), "Meera Nair", 2);
    friendAddTips::ShowRequest(request);
    // Shown at rest: the slide-in finished at once.
    UIBase* top = UIManager::Instance().GetTopView();
    // Finds the sliding node by its path below the top view. A missing view, object or node gives
    // null, and the pop-up is then left to its own animation.
    engine::GameObject* pop = top && top->gameObject()
                                  ? top->gameObject()->Find(std::string(friendAddTips::kHostName) + "/" +
                                                            friendAddTips::kPopName + "/transNode")
                                  : nullptr;
    if (pop) SingleAnimation::Get(pop).ClearAni(true);
}

}  // namespace poke
