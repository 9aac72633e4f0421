/*
 * Exercises the pop-up for an incoming friend request and the gift row on top of the shared
 * friends scene. The pop-up tests build a push message, hand it to ShowRequest and then look the
 * pop-up up again in the object tree under the top view, so they check what really hangs there.
 * Run and Frame step time forward, and the slide has to be run out before an end position or a
 * removal can be checked. Messages and sounds gather in the fixture, so a test that answers more
 * than once clears them between rounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/role/singleValue.h"
#include "client/social/views/friendAddTips.h"
#include "client/social/views/sendGoldsItem.h"
#include "engine/template/Template.h"
#include "tests/social/friends/FriendsScene.h"

namespace poke {
namespace {

struct FriendRequest : test::FriendsScene {
    static role::PushAddFriendQuery Request(const std::string& role, const std::string& name) {
        role::PushAddFriendQuery q;
        q.set_role(role);
        q.mutable_headinfo()->set_name(name);
        q.mutable_headinfo()->set_icon(2);
        q.mutable_headinfo()->set_avator("");
        return q;
    }
    engine::GameObject* Host() {
        UIBase* top = UI().GetTopView();
        return top && top->gameObject() ? top->gameObject()->Find(friendAddTips::kHostName) : nullptr;
    }
    // Searches afresh on every call and counts a pop-up marked for destruction as gone. Null
    // therefore covers no open view, no host, no pop-up and one that is on its way out.
    friendAddTips* Pop() {
        engine::GameObject* host = Host();
        engine::GameObject* pop = host ? host->Find(friendAddTips::kPopName) : nullptr;
        return pop && !pop->IsDestroying() ? pop->GetComponent<friendAddTips>() : nullptr;
    }
    // Equals transHeight while the pop-up is hidden above and 0 once it is in place.
    static float SlideY(const friendAddTips* tips) { return engine::RectTransform::Of(tips->viewNode)->localPosition().y; }
};

TEST_F(FriendRequest, ThePopUpSlidesInWithTheRequestAndASecondOneWhileItStandsIsDropped) {
    friendAddTips::ShowRequest(Request("r1", "Meera <i>"));
    friendAddTips* tips = Pop();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->mCurInfo.role(), "r1");
    ASSERT_GT(tips->transHeight, 0.f);
    EXPECT_FLOAT_EQ(SlideY(tips), tips->transHeight) << "starts above, out of sight";
    const std::string name = engine::RichText::Escape("Meera <i>");
    EXPECT_EQ(Text(tips->name), name);
    EXPECT_EQ(Text(tips->content_txt), CompositeFormat(Localization::GetStr("FRIEND_tips_1"), {name}));
    Run(0.45);
    EXPECT_FLOAT_EQ(SlideY(tips), 0.f);
    friendAddTips::ShowRequest(Request("r2", "Second"));
    // One child, still holding r1, shows that the second request was neither stacked beside the
    // first nor written over it.
    EXPECT_EQ(Host()->children().size(), 1u);
    EXPECT_EQ(Pop()->mCurInfo.role(), "r1");
}

TEST_F(FriendRequest, AcceptAndRefuseAnswerOnceThenTheSlideOutRemovesThePopUp) {
    struct Case {
        const char* button;
        eMsgId sent;
    };
    for (const Case& c : {Case{"transNode/bg_img/btnYes", eMsgId::CMD_C2S_ROLE_GET_AGREE_ADD_FRIEND},
                          Case{"transNode/bg_img/btnNo", eMsgId::CMD_C2S_ROLE_GET_DEL_QUERY_FRIEND}}) {
        SCOPED_TRACE(c.button);
        // Cleared for each button, so that sent[0] and sounds.front() below belong to this round's
        // tap.
        web->sent.clear();
        sounds.clear();
        friendAddTips::ShowRequest(Request("r9", "Asker"));
        Run(0.45);
        friendAddTips* tips = Pop();
        ASSERT_NE(tips, nullptr);
        Tap(tips->gameObject()->Find(c.button));
        Tap(tips->gameObject()->Find(c.button));  // during the slide-out
        // The whole list is compared, so a second answer from the repeated tap would make two
        // entries and fail here.
        ASSERT_EQ(SentIds(), std::vector<eMsgId>{c.sent});
        common::FriendRequest body;
        body.ParseFromString(web->sent[0].body);
        EXPECT_EQ(body.fid(), "r9");
        EXPECT_EQ(sounds.front(), friendAddTips::kButtonSound);
        // The pop-up must still be there 0.1 s after the answer and be gone by 0.25 s plus one
        // frame. The next round depends on this, since a request is dropped while a pop-up stands.
        Run(0.1);
        EXPECT_NE(Pop(), nullptr) << "still sliding out";
        Run(0.15);
        Frame();
        EXPECT_EQ(Pop(), nullptr);
    }
    // Once it is gone the next request shows.
    friendAddTips::ShowRequest(Request("r10", "Next"));
    ASSERT_NE(Pop(), nullptr);
    EXPECT_EQ(Pop()->mCurInfo.role(), "r10");
}

// The gift row, which nothing in the client opens: built and tested directly.
struct GiftRow : test::FriendsScene {};

TEST_F(GiftRow, FindsItsSendButtonWhenFirstActivatedAndSendsAsTheFriendRowDoes) {
    engine::GameObject* list = world.CreateObject("list");
    engine::GameObject* row = engine::Template::Instantiate(sendGoldsItem::kTemplate, nullptr);
    ASSERT_NE(row, nullptr);
    // Switched off before the component is added, so that adding it does not count as the first
    // activation. Otherwise btnSend would already be bound at the null check below.
    row->SetActive(false);
    auto* item = row->AddComponent<sendGoldsItem>();
    EXPECT_EQ(item->btnSend, nullptr) << "not before its first activation";
    item->InitData(Friend("g1", 0, 5, "Kavya"), list);
    row->SetActive(true);
    ASSERT_NE(item->btnSend, nullptr);
    EXPECT_EQ(row->parent(), list);
    EXPECT_EQ(Text(item->title), Localization::GetStr("EMAIL_send_1"));
    EXPECT_EQ(Text(item->content),
              CompositeFormat(Localization::GetStr("EMAIL_send_2"),
                              {std::to_string(singleValue::GetInt("NUM_SEND_GOLD")), "Kavya"}));
    // Pins the configured amount itself, because the text check above reads the same setting and
    // would follow it to any value.
    EXPECT_EQ(singleValue::GetInt("NUM_SEND_GOLD"), 1000);
    login->type = 0;
    Click(item->btnSend);
    EXPECT_TRUE(Toasted(Localization::GetStr("FRIEND_11")));
    EXPECT_TRUE(web->sent.empty());
    login->type = 1;
    row->SetActive(false);
    row->SetActive(true);  // bound once: one gift a tap
    Click(item->btnSend);
    const auto gifts = SentOf<role::GetFriendGift>(eMsgId::CMD_C2S_ROLE_GET_FRIEND_GIFT);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].frole(), "g1");
    // Taken before the release, because row and item must not be used after the next frame. The
    // handle turns false once the object is destroyed.
    engine::Handle<engine::GameObject> gone(row);
    item->ReleaseData();
    Frame();
    EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace poke
