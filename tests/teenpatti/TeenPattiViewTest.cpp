// The Teen Patti table view built from the repository's template: its parts,
// the will-begin banner, the gift box, the chat count, the back key, the
// card roots and the card views it hands back when released; the bubbles and
// emoji over the heads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/GameObjectPool.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "client/teenpatti/TeenPattiEmojiSystem.h"
#include "client/teenpatti/TeenPattiShowPopSystem.h"
#include "client/table/PoolKeys.h"
#include "client/ui/LeftCommPop.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/table/TableScene.h"
#include "tests/teenpatti/TeenPattiViewFixture.h"

namespace poke::test {
namespace {

// False for a null part as well as for a hidden one. It looks at the object's own switch, so a
// part under a hidden parent still counts as shown.
bool Shown(engine::Component* part) { return part && part->gameObject() && part->gameObject()->activeSelf(); }

class TeenPattiViewTest : public TeenPattiViewScene {
protected:
    void SetUp() override {
        TeenPattiViewScene::SetUp();
        // Made before the view opens, since eGameViewCreate is sent during the opening and would
        // otherwise be missed.
        created = std::make_unique<BusRecorder>(std::vector<eMsg>{eMsg::eGameViewCreate, eMsg::ePlayStage});
        ASSERT_NE(OpenTableView(), nullptr);
        stageRecorder = std::make_unique<StageRecorder>(&stages);
    }
    std::unique_ptr<IMsg> stageRecorder;
    void TearDown() override {
        // Both recorders leave the bus before the table is taken down. stageRecorder writes into
        // stages, a member declared after it and so destroyed before it; it must not be left to
        // the destructor.
        stageRecorder.reset();
        created.reset();
        // A test that stops at a failed assertion can leave its box open, and the next test would
        // then find it as the current one.
        if (AndroidBackMessageBox* box = AndroidBackMessageBox::Current()) box->Close();
        TeenPattiViewScene::TearDown();
    }
    // Counts by message id alone, whatever the payload was. The payload of ePlayStage is kept
    // apart, in stages.
    int Seen(eMsg ms) const {
        return static_cast<int>(std::count_if(created->seen.begin(), created->seen.end(),
                                              [ms](const auto& s) { return s.first == ms; }));
    }
    std::unique_ptr<BusRecorder> created;
    std::vector<eTeenPattiStage> stages;
    struct StageRecorder : IMsg {
        std::vector<eTeenPattiStage>* out;
        // Listens from construction to destruction, so the lifetime of the object is the span that
        // is recorded.
        explicit StageRecorder(std::vector<eTeenPattiStage>* o) : out(o) { MsgMgr::Instance().Regist(eMsg::ePlayStage, this); }
        ~StageRecorder() override { MsgMgr::Instance().UnRegist(eMsg::ePlayStage, this); }
        bool HandleMsg(int32_t, eMsg, const std::any& extra) override {
            // The pointer form of any_cast gives null for another payload type instead of
            // throwing, so such a message is skipped.
            if (const auto* stage = std::any_cast<eTeenPattiStage>(&extra)) out->push_back(*stage);
            return false;
        }
    };
};

TEST_F(TeenPattiViewTest, BindsEveryPartOnceAndRegistersAsTheRoundsView) {
    // The parts are of different component types; as plain pointers they fit in one list, and the
    // name beside each one tells which binding failed.
    const std::vector<std::pair<const char*, const void*>> parts = {
        {"willBegin_tr", view->willBegin_tr}, {"willBeginTop_img", view->willBeginTop_img},
        {"willBeginDown_img", view->willBeginDown_img}, {"willBeginLabel_txt", view->willBeginLabel_txt},
        {"bootAmout_value_txt", view->bootAmout_value_txt}, {"Max_Turn_value_txt", view->Max_Turn_value_txt},
        {"dealCardRoot_tr", view->dealCardRoot_tr}, {"operatorNode_tr", view->operatorNode_tr},
        {"BtnPack_tr", view->BtnPack_tr}, {"BtnPack_label_txt", view->BtnPack_label_txt},
        {"btnShow_tr", view->btnShow_tr}, {"btnShow_txt", view->btnShow_txt}, {"BtnBlind_tr", view->BtnBlind_tr},
        {"BtnBlind_label_txt", view->BtnBlind_label_txt}, {"btnReduce_tr", view->btnReduce_tr},
        {"btnAdd_tr", view->btnAdd_tr}, {"chipContent_txt", view->chipContent_txt},
        {"chip_coin_tr", view->chip_coin_tr}, {"chip_gem_tr", view->chip_gem_tr},
        {"infoShowAreaNode_tr", view->infoShowAreaNode_tr}, {"blinds_txt", view->blinds_txt},
        {"bootValue_txt", view->bootValue_txt}, {"maxChaal_txt", view->maxChaal_txt}, {"maxPot_txt", view->maxPot_txt},
        {"ThanCardEffectExt_tr", view->ThanCardEffectExt_tr}, {"cardsGroupParent_tr", view->cardsGroupParent_tr},
        {"thanCard_tr", view->thanCard_tr}, {"headParent_tr", view->headParent_tr}, {"head0_tr", view->head0_tr},
        {"head4_tr", view->head4_tr}, {"head1_tr", view->head1_tr}, {"head3_tr", view->head3_tr},
        {"head2_tr", view->head2_tr}, {"chipsNodeParent_tr", view->chipsNodeParent_tr},
        {"deskChips_tr", view->deskChips_tr}, {"deskNode_tr", view->deskNode_tr},
        {"totalChips_txt", view->totalChips_txt}, {"forceResultTopBg_tr", view->forceResultTopBg_tr},
        {"forceResultDownBg_tr", view->forceResultDownBg_tr}, {"forceResult_txt", view->forceResult_txt},
        {"btnOnlineReward_tr", view->btnOnlineReward_tr}, {"btn_inBox_tr", view->btn_inBox_tr},
        {"Ol_rewards_schedule_txt", view->Ol_rewards_schedule_txt}, {"btnMenu_tr", view->btnMenu_tr},
        {"btnEmoji_tr", view->btnEmoji_tr}, {"btnChat_tr", view->btnChat_tr},
        {"chatRedPoint_tr", view->chatRedPoint_tr}, {"chatRedPointTips_txt", view->chatRedPointTips_txt},
        {"btnHelp_tr", view->btnHelp_tr}, {"TopEv_tr", view->TopEv_tr}, {"affirmThanCard_tr", view->affirmThanCard_tr},
        {"btn_no_tr", view->btn_no_tr}, {"btn_yes_tr", view->btn_yes_tr}, {"Ol_rewards_win_tr", view->Ol_rewards_win_tr},
        {"rewards_schedule1_tr", view->rewards_schedule1_tr}, {"rewards_schedule2_tr", view->rewards_schedule2_tr},
        {"rewards_schedule3_tr", view->rewards_schedule3_tr}, {"rewards_schedule4_tr", view->rewards_schedule4_tr},
        {"rewards_schedule5_tr", view->rewards_schedule5_tr}, {"Down_tr", view->Down_tr},
        {"switchSound_tr", view->switchSound_tr}, {"switchVib_tr", view->switchVib_tr},
        {"switchAssist_tr", view->switchAssist_tr}, {"BtnStore_tr", view->BtnStore_tr},
        {"BtnFeedBack_tr", view->BtnFeedBack_tr}, {"btnBack_tr", view->btnBack_tr},
        {"BtnSwitchTable_tr", view->BtnSwitchTable_tr}, {"firstView_tr", view->firstView_tr},
        {"popShow_tr", view->popShow_tr}, {"trusteeship_tr", view->trusteeship_tr},
        {"trusteCancel_tr", view->trusteCancel_tr},
    };
    for (const auto& [name, part] : parts) EXPECT_NE(part, nullptr) << name;
    EXPECT_EQ(teenPatti_view::mIns(), view);
    EXPECT_FALSE(view->IsAutoDisable());
    EXPECT_EQ(Seen(eMsg::eGameViewCreate), 1) << "the heads, buttons and emoji are made once";
    for (int i = 0; i < 5; ++i) {
        // The place in mBtnList has to match the group number, because code that takes a button by
        // seat relies on it. The button's parent gives the number away.
        engine::GameObject* see = view->mBtnList[static_cast<size_t>(i)];
        ASSERT_NE(see, nullptr) << i;
        EXPECT_EQ(see->name(), "btnSee");
        EXPECT_EQ(see->parent()->name(), "cardGroup_" + std::to_string(i));
    }
    // The menu and the reward window open over everything of the table.
    const int root = view->GetSortingOrder();
    EXPECT_EQ(view->Down_tr->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, root + 10);
    EXPECT_EQ(view->Ol_rewards_win_tr->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, root + 10);
}

TEST_F(TeenPattiViewTest, BannerFillsAfterHalfASecondAndShowsItsLabelAt0_8s) {
    // The banner is already running here although the test has not started it: opening the view
    // does.
    ASSERT_TRUE(view->mBeginTween.has_value());
    EXPECT_TRUE(Shown(view->willBegin_tr));
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    // With the frame from the opening this makes 15 frames of 1/30 s, just the moment at which the
    // bars may start, so they are still empty.
    Frame(14);  // 0.5 s in (one frame went at opening)
    EXPECT_FLOAT_EQ(view->willBeginTop_img->fillAmount(), 0.f);
    // Now 20 frames, about 0.67 s: the bars are filling and the label is not due yet.
    Frame(5);
    EXPECT_GT(view->willBeginTop_img->fillAmount(), 0.f);
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    // The label is due at 0.8 s, which is frame 24. The two checks stand on either side of it, at
    // frames 23 and 25, so rounding in the clock cannot decide the result.
    Frame(3);  // 0.77 s
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    Frame(2);  // 0.83 s
    EXPECT_TRUE(Shown(view->willBeginLabel_txt));
    EXPECT_FLOAT_EQ(view->willBeginDown_img->fillAmount(), 1.f);
    // A second start begins again from empty bars.
    view->AniBegin();
    // Read without a frame in between: AniBegin itself has to empty the bars and hide the label,
    // not the first step of the new tween.
    EXPECT_FLOAT_EQ(view->willBeginTop_img->fillAmount(), 0.f);
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
}

TEST_F(TeenPattiViewTest, GiftBoxPulsesOnlyWhileARewardCanBeCollected) {
    struct Case {
        const char* name;
        std::function<bool()> check;
        bool pulses;
    };
    const std::vector<Case> cases = {{"no reward box bound", nullptr, false},
                                     {"nothing to collect", [] { return false; }, false},
                                     {"a reward waits", [] { return true; }, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check is read when RefGiftBagAmin runs, so it has to be set before that call. A null
        // one counts as nothing to collect.
        teenPatti_view::SetRewardCheck(c.check);
        view->RefGiftBagAmin();
        bool moved = false;
        for (int i = 0; i < 30; ++i) {
            Frame();
            // A pulse passes through scale 1 again and again, so a single look could miss it. Any
            // frame out of the 30 with another scale is enough.
            moved = moved || view->btn_inBox_tr->localScale != glm::vec3(1.f);
        }
        EXPECT_EQ(moved, c.pulses);
        // Once nothing can be collected the box rests at its own size.
        teenPatti_view::SetRewardCheck([] { return false; });
        // Has to stop a running pulse and put the scale back in the same call, as the next line
        // reads it before a frame has passed.
        view->RefGiftBagAmin();
        EXPECT_EQ(view->btn_inBox_tr->localScale, glm::vec3(1.f));
        // Ten more frames show that the tween is really gone, and not merely that the scale was
        // set to 1 once while it ran on.
        Frame(10);
        EXPECT_EQ(view->btn_inBox_tr->localScale, glm::vec3(1.f));
    }
}

TEST_F(TeenPattiViewTest, ChatCountShowsUpToFiftyAndClears) {
    struct Case {
        int world, table;
        float scale;
        const char* text;
    };
    // The two counts are added up: 1 and 2 show "3", while 40 and 17 make 57 and are shown as
    // "50". A sum of 0 still writes its text but scales the mark to 0.
    for (const Case& c : {Case{0, 0, 0.f, "0"}, Case{1, 2, 1.f, "3"}, Case{40, 17, 1.f, "50"}}) {
        SCOPED_TRACE(c.text);
        ChatRedPoint::Instance().wordChat = c.world;
        ChatRedPoint::Instance().gameChat = c.table;
        // The counts are plain fields, so changing them shows nothing by itself; this message
        // makes the view read them.
        Post(eMsg::eGameChatInput);
        EXPECT_EQ(view->chatRedPoint_tr->localScale, glm::vec3(c.scale));
        EXPECT_EQ(view->chatRedPointTips_txt->text(), c.text);
    }
    // The mail mark's refresh is heard and left alone.
    Post(eMsg::eRefreshLobbyMailFunctionRedPoint);
    // Still the text of the last row above.
    EXPECT_EQ(view->chatRedPointTips_txt->text(), "50");
    Post(eMsg::eClearGameChat);
    EXPECT_EQ(view->chatRedPoint_tr->localScale, glm::vec3(0.f));
    // Clearing empties the text, unlike a count of 0, which writes "0".
    EXPECT_EQ(view->chatRedPointTips_txt->text(), "");
}

TEST_F(TeenPattiViewTest, BackKeyAsksAndOnlyTheConfirmLeaves) {
    struct Case {
        const char* name;
        bool confirm;
        int leaves;
    };
    for (const Case& c : {Case{"cancel", false, 0}, Case{"confirm", true, 1}}) {
        SCOPED_TRACE(c.name);
        // Both rows share the recorders, so what the opening and the row before left behind is
        // dropped first.
        created->seen.clear();
        stages.clear();
        view->BackBefore();
        AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Seen(eMsg::ePlayStage), 0) << "nothing happens before an answer";
        if (c.confirm) box->OkOnClick();
        else box->NoOnClick();
        Frame();
        // Asserted, so that a missing message ends the test here and stages.back() is not read
        // from an empty list.
        ASSERT_EQ(Seen(eMsg::ePlayStage), c.leaves);
        if (c.leaves) {
            EXPECT_EQ(stages.back(), eTeenPattiStage::eBack2Lobby);
        }
        // The box is closed whatever the answer did to it, so the next row gets its own from
        // BackBefore.
        if (AndroidBackMessageBox* open = AndroidBackMessageBox::Current()) open->Close();
        Frame();
    }
}

TEST_F(TeenPattiViewTest, DealtCardsWaitAtTheDealRootAndTheSeeButtonsReset) {
    EXPECT_EQ(view->GetCardsDealingRoot(), view->cardsGroupParent_tr);
    EXPECT_EQ(view->GetChipOrgRoot(), view->chipsNodeParent_tr);
    EXPECT_EQ(view->GetChipDesRoot(), view->deskChips_tr);
    GinPokeMono* card = GinPokeCache::Instance().GetFromCache(GinPokeData(0, -1));
    ASSERT_NE(card, nullptr);
    auto* rt = card->mRectTranseform();
    // Moved and turned out of place first; otherwise a card that already lay at zero would pass
    // without any reset.
    rt->SetLocalPosition({30.f, 40.f, 0.f});
    rt->localRotation = engine::QuatFromEuler({0.f, 180.f, 30.f});
    view->SetCardsInitState(card->gameObject());
    EXPECT_EQ(card->gameObject()->parent(), view->dealCardRoot_tr->gameObject());
    EXPECT_EQ(rt->localPosition(), glm::vec3(0.f));
    // Scale 0 keeps the waiting card out of sight although its object is at the deal root.
    EXPECT_EQ(rt->localScale, glm::vec3(0.f));
    // glm::quat takes w first, so 1, 0, 0, 0 is no rotation at all.
    EXPECT_EQ(rt->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f));

    // All are switched on first, so that each hidden button below is the work of ResetSeeBtn.
    for (engine::GameObject* see : view->mBtnList) see->SetActive(true);
    view->ResetSeeBtn();
    for (engine::GameObject* see : view->mBtnList) EXPECT_FALSE(see->activeSelf());
}

// The view's card views outlive it in the card cache: registered, waiting or
// lifted over the side-show veil, each goes back upright, at scale 1 and with
// its back hidden, before the view's objects go.
TEST_F(TeenPattiViewTest, ReleaseHandsEveryCardViewBackToTheCache) {
    SeatPlayers({kSelf, "r1"});
    // Counted before a card is taken. After the close there must be three more, one for each call
    // of take below.
    const int before = GinPokeCache::Instance().Count();
    // Handles rather than pointers: a card destroyed along with the view reads as null here and
    // does not dangle.
    std::vector<engine::Handle<GinPokeMono>> cards;
    auto take = [&](engine::GameObject* parent) {
        GinPokeMono* card = GinPokeCache::Instance().GetFromCache(GinPokeData(0, -1));
        card->gameObject()->SetParent(parent);
        // Scale, turn and back are all set to something other than the state the cache should get
        // back, so each of the three checks at the end has something to prove.
        card->mRectTranseform()->localScale = glm::vec3(0.65f);
        TeenPattiEffectUtil::SetTurn(card, 180.f);
        TeenPattiEffectUtil::ShowBack(card, true);
        cards.emplace_back(card);
        return card;
    };
    engine::GameObject* groups = view->cardsGroupParent_tr->gameObject();
    // The three cards stand for three ways to be found: one is registered under a seat, the other
    // two are not registered and hang only under the deal root or the side-show node.
    data->AddUiCard(1, take(groups->Find("cardGroup_1/parent")));
    take(view->dealCardRoot_tr->gameObject());
    take(view->ThanCardEffectExt_tr->gameObject());
    UIManager::Instance().CloseView(teenPatti_view::kViewName);
    // The view's objects have to be gone before the cards are looked at, so that a card still
    // hanging under the view would be lost with it and show up as null.
    Frame(2);
    EXPECT_EQ(data->mView.Get(), nullptr);
    EXPECT_EQ(teenPatti_view::mIns(), nullptr);
    // The seat's registration must go too; otherwise the round would still point at a card that
    // the cache may hand to somebody else.
    EXPECT_TRUE(data->GetUiCards().empty());
    EXPECT_EQ(GinPokeCache::Instance().Count(), before + 3);
    for (const auto& handle : cards) {
        GinPokeMono* card = handle.Get();
        ASSERT_NE(card, nullptr) << "destroyed with the view";
        EXPECT_FALSE(TeenPattiEffectUtil::IsBackShown(card));
        EXPECT_EQ(card->mRectTranseform()->localScale, glm::vec3(1.f));
        EXPECT_EQ(card->mRectTranseform()->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
}

// The parts the heads, the side-show tip and the chips find by name, of the
// kind they take; the card's back is its last child, hidden.
TEST_F(TeenPattiViewTest, HeadTipChipAndCardTemplatesHoldWhatTheTableFinds) {
    // ZeroScale: shown, but drawn at scale 0 until its refresher sizes it.
    enum class Kind { Node, Image, Text, Hidden, ZeroScale };
    // A path may stand twice in a row's list, once for its component and once for its visibility,
    // as "state" and "dark" do for the head.
    struct Case {
        const char* templ;
        std::vector<std::pair<const char*, Kind>> parts;
    };
    const std::vector<Case> cases = {
        {"teenpatti_head",
         {{"headImg", Kind::Image}, {"timeImg", Kind::Image}, {"bar", Kind::Image}, {"coinRoot", Kind::Node},
          {"coinRoot/coin", Kind::Image}, {"coinRoot/coinNum", Kind::Text}, {"watcher", Kind::Image},
          {"state", Kind::Image}, {"state/rays", Kind::Image}, {"state/rays/sparks", Kind::Image},
          {"dark", Kind::Image}, {"TeenPatti_defeat", Kind::Hidden}, {"robot", Kind::Hidden},
          {"thanCardState/thanCardYes/icon", Kind::Image}, {"thanCardState/thanCardNo/icon", Kind::Image},
          {"thanCardState/think/think_text", Kind::Text}, {"thanCardState/thanCardYes", Kind::Hidden},
          {"thanCardState/thanCardNo", Kind::Hidden}, {"thanCardState/think", Kind::Hidden}, {"state", Kind::Hidden},
          {"dark", Kind::Hidden}, {"bar", Kind::ZeroScale}, {"watcher", Kind::Hidden}}},
        {"ThanCardTipsItem", {{"show", Kind::Node}, {"sideShow", Kind::Node}}},
        {"addBetsItem", {{"coinNum", Kind::Text}, {"coin", Kind::Image}}},
        {"card", {{"cardback", Kind::Image}, {"cardback", Kind::Hidden}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        // Built straight from the file, outside any view or system, so the checks see the template
        // as it was saved, before a refresher has touched it.
        engine::GameObject* root =
            engine::Template::Instantiate(std::string("Assets/client_res/prefab/ui/") + c.templ + ".prefab", nullptr);
        ASSERT_NE(root, nullptr);
        for (const auto& [path, kind] : c.parts) {
            engine::GameObject* node = root->Find(path);
            ASSERT_NE(node, nullptr) << path;
            if (kind == Kind::Image) {
                EXPECT_NE(node->GetComponent<engine::Image>(), nullptr) << path;
            } else if (kind == Kind::Text) {
                EXPECT_NE(node->GetComponent<engine::Text>(), nullptr) << path;
            } else if (kind == Kind::Hidden) {
                EXPECT_FALSE(node->activeSelf()) << path;
            } else if (kind == Kind::ZeroScale) {
                // Both conditions matter: a part that was switched off instead would stay
                // invisible after its refresher had given it a size.
                EXPECT_TRUE(node->activeSelf()) << path;
                EXPECT_EQ(engine::RectTransform::Of(node)->localScale, glm::vec3(0.f)) << path;
            }
        }
        if (std::string(c.templ) == "card") {
            EXPECT_EQ(root->children().back()->name(), "cardback");
        }
        // Each copy is removed before the next one is built, so none is left in the world beside
        // the open view.
        world.Destroy(root);
    }
    // The side-show lift moves these by sibling index.
    engine::GameObject* root = view->gameObject();
    // Adding or moving a child of the view's root ahead of these two shifts the indexes 4 and 5.
    // This check then fails, where the side show would otherwise move the wrong parts.
    EXPECT_EQ(root->GetChild(4)->name(), "headParent_tr");
    EXPECT_EQ(root->GetChild(5)->name(), "cardsGroupParent_tr");
    EXPECT_EQ(view->cardsGroupParent_tr->gameObject()->GetChild(0)->name(), "cardGroup_0");
    EXPECT_EQ(view->headParent_tr->gameObject()->GetChild(0)->name(), "head0_tr");
}

// The bubbles and emoji over the heads, with the two systems built as the
// entry builds them.
class TeenPattiViewTestOverHeads : public TeenPattiViewScene {
protected:
    std::unique_ptr<TeenPattiShowPopSystem> pops;
    std::unique_ptr<TeenPattiEmojiSystem> emoji;

    void SetUp() override {
        TeenPattiViewScene::SetUp();
        // The pools are filled by type, so they have to be set before a system asks for its first
        // bubble.
        UsePool<LeftCommPop>("Assets/client_res/prefab/ui/popleft.prefab");
        UsePool<RightCommPop>("Assets/client_res/prefab/ui/popright.prefab");
        // Both systems exist before the view opens, so they are there for the messages of the
        // opening and for eHeadCreateDown below.
        pops = SystemBase::Create<TeenPattiShowPopSystem>();
        emoji = SystemBase::Create<TeenPattiEmojiSystem>();
        ASSERT_NE(OpenTableView(), nullptr);
        SeatPlayers({kSelf, "r1", "r2", "r3", "r4"});
        MakeHeads();
        // MakeHeads only fills mHeadUis and tells nobody, so the message is sent here by hand,
        // after all five heads are in the list.
        Post(eMsg::eHeadCreateDown);
    }
    void TearDown() override {
        // The systems go first, as they use the pools; the pools are static and would carry
        // objects of this scene into the next test if they were not reset.
        pops.reset();
        emoji.reset();
        GameObjectPool<LeftCommPop>::ResetForTest();
        GameObjectPool<RightCommPop>::ResetForTest();
        TeenPattiViewScene::TearDown();
    }
    // Gives the static pool of T a maker that copies the prefab and a return step that puts the
    // object away. The maker keeps path as a bare pointer, so pass a literal or a string that
    // outlives the pool.
    template <class T>
    static void UsePool(const char* path) {
        GameObjectPool<T>::ResetForTest();
        GameObjectPool<T>::SetPool([path] { return engine::Template::Instantiate(path, nullptr); },
                                   [](engine::GameObject* ob) {
                                       // Taken off its parent, a returned bubble does not go down
                                       // with the view and no longer turns up in Under; hidden, it
                                       // waits for the next use.
                                       ob->SetParent(nullptr);
                                       ob->SetActive(false);
                                   });
    }
    static game::RoomChat Chat(const std::string& id, const std::string& text) {
        game::RoomChat chat;
        chat.set_id(id);
        chat.set_messagecontext(text);
        return chat;
    }
    static game::DynamicChat Emoji(const std::string& id, int item) {
        game::DynamicChat chat;
        chat.set_id(id);
        chat.set_item(item);
        return chat;
    }
    // Finds what is on display by a part of its name: "pop" matches popleft and popright alike.
    // Hidden children and those about to be destroyed do not count, so an effect that has just
    // ended is not seen.
    std::vector<engine::GameObject*> Under(const char* name) const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* c : view->popShow_tr->gameObject()->children())
            if (c->activeSelf() && !c->IsDestroying() && c->name().find(name) != std::string::npos) out.push_back(c);
        return out;
    }
};

TEST_F(TeenPattiViewTestOverHeads, BubblesStandBesideTheHeadOnTheTablesSide) {
    struct Case {
        const char* id;
        int seat;
        float x;
        const char* side;
    };
    // Seats 0, 3 and 4 take the left bubble 90 to the right of the head, seats 1 and 2 the right
    // bubble 90 to the left.
    const std::vector<Case> cases = {{kSelf, 0, 90.f, "popleft"}, {"r1", 1, -90.f, "popright"},
                                     {"r2", 2, -90.f, "popright"}, {"r3", 3, 90.f, "popleft"},
                                     {"r4", 4, 90.f, "popleft"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Post(eMsg::eShowGameChatPop, Chat(c.id, "hello"));
        std::vector<engine::GameObject*> shown = Under(c.side);
        ASSERT_FALSE(shown.empty());
        engine::GameObject* head = data->GetHeadUiByPos(c.seat)->UiOb().Get();
        // The offset is given in the head's own space and turned into a world position, so the
        // check follows the head wherever the template puts its slot and however it is scaled.
        const glm::vec3 want = engine::RectTransform::Of(head)->TransformPoint({c.x, 25.f, 0.f});
        const glm::vec3 at = engine::RectTransform::Of(shown.back())->position();
        EXPECT_NEAR(at.x, want.x, 0.01f);
        EXPECT_NEAR(at.y, want.y, 0.01f);
        // Ninety frames. Waiting for the end also keeps the rows apart, as the next bubble on the
        // same side is then the only one under that name.
        Run(3.0);  // popped in, held and popped out
        EXPECT_TRUE(Under(c.side).empty());
    }
    // Nobody at the table, or nobody at all: no bubble.
    Post(eMsg::eShowGameChatPop, Chat("stranger", "hi"));
    Post(eMsg::eShowGameChatPop, Chat("", "hi"));
    // One name covers both sides, so a bubble of either kind would be caught.
    EXPECT_TRUE(Under("pop").empty());
}

TEST_F(TeenPattiViewTestOverHeads, EmojiQueuePerSeatAndSeatsRunSideBySide) {
    // Three of the four emoji have a seated sender. The second one of "r1" has to wait for the
    // first, "r2" does not wait for "r1", and "stranger" is dropped.
    Post(eMsg::eGameEmoji, Emoji("r1", 1));
    Post(eMsg::eGameEmoji, Emoji("r1", 2));
    Post(eMsg::eGameEmoji, Emoji("r2", 3));
    Post(eMsg::eGameEmoji, Emoji("stranger", 4));
    Frame();
    EXPECT_EQ(Under("emoji").size(), 2u) << "one per seat at a time";
    // With the frame before it this is 145 frames, about 4.83 s, so the first two are still up.
    Run(4.8);
    EXPECT_EQ(Under("emoji").size(), 2u);
    // Now 160 frames, about 5.33 s. One emoji is left, which shows that the waiting one starts
    // when its forerunner ends, without a new message.
    Run(0.5);  // the first two went at 5 s; r1's second one shows now
    EXPECT_EQ(Under("emoji").size(), 1u);
    // Started at about 5 s, the last one ends at about 10 s; the clock now stands at about 10.33
    // s.
    Run(5.0);
    EXPECT_TRUE(Under("emoji").empty());
}

TEST_F(TeenPattiViewTestOverHeads, BothSystemsStopAtTheEndOfTheRound) {
    // The system objects live on until TearDown, so the silence afterwards comes from this message
    // and not from their destruction.
    Post(eMsg::eGameOver);
    Post(eMsg::eShowGameChatPop, Chat("r1", "late"));
    Post(eMsg::eGameEmoji, Emoji("r1", 1));
    // Gives an emoji or bubble that was wrongly accepted a frame in which to appear before the
    // checks look for it.
    Frame();
    EXPECT_TRUE(Under("pop").empty());
    EXPECT_TRUE(Under("emoji").empty());
}

}  // namespace
}  // namespace poke::test
