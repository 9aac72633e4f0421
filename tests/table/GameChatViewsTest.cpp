/*
 * Drives the chat panels of the table through clicks and simulated time and checks what they send,
 * show and hide. A shared scene registers the views, loads a small language, fills the phrase and
 * emoji tables and logs in a role with gold; the side panel and the older panel each add a
 * recorder in place of the network. A test clicks an item, runs time so that slides and throttles
 * advance, then reads the recorded messages. Senders and sources are static and tied to the
 * fixture, so they are set before a panel opens and dropped between tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/IWebConfig.h"
#include "client/table/EmojiItemCreate.h"
#include "client/table/GameChatUtil.h"
#include "client/table/GameChatViews.h"
#include "client/table/buyemoji_view_v1.h"
#include "client/table/chat_warm_view.h"
#include "client/table/gamechat_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/content/ContentFakes.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

// The statics hold lambdas bound to a fixture that dies with its test, so none may outlive it. The
// stored setting goes too, because a value of 1 left behind would skip the price confirmation in
// the next test.
const bool kResetChat = test::AlsoResetBetweenTests([] {
    gamechat_view_v1::mWeb = nullptr;
    gamechat_view_v1::SetHooks({});
    gamechat_view::mWeb.reset();
    gamechat_view::SetHistory({});
    GameChatUtil::SetSources(nullptr, nullptr);
    EmojiItemCreate::SetSources(nullptr, nullptr, nullptr);
    buyemoji_view_v1::mWarnMsg.clear();
    buyemoji_view_v1::mOkConfirmAction = nullptr;
    engine::Settings::DeleteKey("emojiCostWarn");
});

// A language whose words are known, so a missing lookup shows as a wrong text.
class Words : public localization_interface {
public:
    std::map<std::string, std::string> words;
    std::string GetStr(const std::string& key, const std::string&) override {
        auto it = words.find(key);
        return it == words.end() ? "" : it->second;
    }
};

class WordsSource : public ILanguageTableSource {
public:
    std::shared_ptr<Words> table = std::make_shared<Words>();
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override { return table; }
};

struct QuietHost : ILocalizationHost {
    void StoreLanguage(const std::string&) override {}
    void ShowTips(const std::string&, float) override {}
};

// Words, source and host have to be in place before ChangeLanguage. When the ASSERT fails it
// leaves just this function; the calling SetUp goes on.
void LoadWords(std::map<std::string, std::string> words) {
    auto source = std::make_shared<WordsSource>();
    source->table->words = std::move(words);
    Localization::Instance().SetTableSource(source);
    Localization::Instance().SetHost(std::make_shared<QuietHost>());
    ASSERT_TRUE(Localization::ChangeLanguage("EN"));
}

// Rows start at 1 and hold a language key rather than words: row 2 gives "PHRASE_2", which the
// loaded language turns into "Well played".
std::shared_ptr<test::FakeLuaTable> PhraseRows(int count) {
    auto rows = std::make_shared<test::FakeLuaTable>();
    for (int k = 1; k <= count; ++k) rows->rows[k] = {{"value", "PHRASE_" + std::to_string(k)}};
    return rows;
}

// The older panel's connection.
class RecordingWeb : public IWebUserInterface {
public:
    std::vector<game::RoomChat> sent;
    // The message must not be null and must be a RoomChat, as CopyFrom between different protobuf
    // types is a fatal error. A copy is kept because the caller's object may be gone when the test
    // looks.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        EXPECT_EQ(ms, eMsgId::CMD_C2S_GAME_CHAT);
        game::RoomChat chat;
        chat.CopyFrom(*ob);
        sent.push_back(chat);
    }
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId{}; }
    std::string GetHost() override { return ""; }
    void OnConnectSuc() override {}
    std::string GetWebUniqueName() override { return "table"; }
    void TryTimeOutCallBack() override {}
};

struct ChatScene : test::UiScene {
    std::shared_ptr<test::FakeLuaTable> phrases = PhraseRows(3);
    std::shared_ptr<test::FakeLuaTable> statics = std::make_shared<test::FakeLuaTable>();
    std::shared_ptr<test::FakeLuaTable> animated = std::make_shared<test::FakeLuaTable>();

    void SetUp() override {
        UiScene::SetUp();
        RegisterGameChatViews();
        RegisterTableEmojiViews();
        LocalizeText::RegisterTemplateType();
        LoadWords({{"PHRASE_1", "Hello"},
                   {"PHRASE_2", "Well played"},
                   {"PHRASE_3", "Hurry up"},
                   {"EMOJI_popup_2", "Spend {0} gold?"},
                   {"WHITE_NAME_MODULE", "me:{0}"},
                   {"BLUE_NAME_MODULE", "them:{0}"}});
        auto sprite = [](const std::string& key) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = key;
            return s;
        };
        GameChatUtil::SetSources([this] { return phrases; }, sprite);
        // Ids 1 and 2 are still emojis; 3 is animated and costs 50, well inside the 1000 gold set
        // below.
        statics->rows = {{1, {{"picture_id", "smile"}}}, {2, {{"picture_id", "cry"}}}};
        animated->rows = {{3, {{"begin", "1"}, {"end", "10"}, {"formation", "bomb"}, {"play_time", "1"}, {"gem", "50"}}}};
        EmojiItemCreate::SetSources([this] { return statics; }, [this] { return animated; }, sprite);
        SetGold(1000);
    }
    // Replaces the whole login reply, so the role id has to be given again with each new amount.
    // That id is the sender in outgoing chats and marks a history line as one's own.
    static void SetGold(int64_t gold) {
        role::LoginRsp rsp;
        rsp.mutable_playeinfo()->set_roleid("role-7");
        rsp.mutable_playeinfo()->set_gold(gold);
        RoleInfo::Instance().SetLoginRsp(rsp);
    }
    // Returns null when the view does not open, which is also recorded as a failure, or when it is
    // of another class. Callers therefore assert on the result before using it.
    template <class View>
    View* Open(const char* name) {
        auto opened = UI().OpenView(name);
        EXPECT_TRUE(opened) << (opened ? "" : opened.error().message);
        return opened ? dynamic_cast<View*>(*opened) : nullptr;
    }
};

// What the side panel sent, in order.
struct Sent {
    // The id tells which of the two messages is filled; the other stays empty.
    eMsgId id;
    game::RoomChat room;
    game::DynamicChat dynamic;
};

struct SidePanelTest : ChatScene {
    std::vector<Sent> sent;
    std::vector<std::string> confirmations;
    // Holds the send action the panel passes with its question, so a test can check that nothing
    // went out before it says yes.
    std::function<void()> confirmSend;
    int storeOpens = 0;
    gamechat_view_v1* panel = nullptr;

    void SetUp() override {
        ChatScene::SetUp();
        // Any id other than the room chat is read as a DynamicChat, so a third message kind would
        // need its own branch.
        gamechat_view_v1::mWeb = [this](eMsgId id, const google::protobuf::Message& m) {
            Sent s{id, {}, {}};
            if (id == eMsgId::CMD_C2S_GAME_CHAT) s.room.CopyFrom(m);
            else s.dynamic.CopyFrom(m);
            sent.push_back(s);
        };
        panel = Open<gamechat_view_v1>(gamechat_view_v1::kName);
        ASSERT_NE(panel, nullptr);
    }
    // Not part of SetUp, because without these hooks the panel falls back to opening a
    // confirmation view, which one test relies on.
    void UseHooks() {
        gamechat_view_v1::Hooks hooks;
        hooks.openGoldStore = [this] { ++storeOpens; };
        hooks.confirmEmojiCost = [this](int, const std::string& message, std::function<void()> send) {
            confirmations.push_back(message);
            confirmSend = std::move(send);
        };
        gamechat_view_v1::SetHooks(hooks);
    }
    engine::GameObject* Phrase(int row) const {
        return panel->phrasesScrollcontent_tr->Find(std::to_string(row));
    }
    static engine::Color Back(engine::GameObject* item) { return item->GetComponent<engine::Image>()->color(); }
    bool Shown() const { return panel->gameObject()->activeInHierarchy(); }
};

TEST_F(SidePanelTest, PhraseItemsShowTheirLanguageTextUnderTheirRowNumbers) {
    ASSERT_EQ(panel->phrasesScrollcontent_tr->childCount(), 3u);
    const char* texts[] = {"Hello", "Well played", "Hurry up"};
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        engine::GameObject* item = Phrase(row);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->activeSelf());
        EXPECT_EQ(item->Find("item_txt")->GetComponent<engine::Text>()->text(), texts[row - 1]);
    }
    EXPECT_EQ(panel->mCurrentShow(), panel->phrasesScroll_tr);
}

TEST_F(SidePanelTest, ASecondPhraseWithinTheIntervalOnlyMovesTheMark) {
    Click(Phrase(1));
    const engine::Color marked = Back(Phrase(1));
    Run(1.0);
    Click(Phrase(2));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, eMsgId::CMD_C2S_GAME_CHAT);
    EXPECT_EQ(sent[0].room.enummessage(), 1);
    EXPECT_EQ(sent[0].room.id(), "role-7");
    EXPECT_EQ(Back(Phrase(2)), marked) << "the refused click still marks its phrase";
    EXPECT_NE(Back(Phrase(1)), marked);

    Run(0.6);  // 1.6 s after the accepted click
    Click(Phrase(3));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].room.enummessage(), 3);
}

// The emoji goes out 0.3 s after a phrase, far inside the time in which a second phrase is
// refused, so the two lists cannot share a last click time. A still emoji travels as a dynamic
// chat with isanimation false.
TEST_F(SidePanelTest, EachListThrottlesOnItsOwn) {
    Click(Phrase(2));
    Run(0.3);
    Click(panel->Emoji_img->gameObject());
    EXPECT_EQ(panel->mCurrentShow(), panel->emojiScroll_tr);
    EXPECT_FALSE(panel->phrasesScroll_tr->activeSelf());
    Click(panel->emojiScrollContent_tr->Find("2"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].id, eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT);
    EXPECT_EQ(sent[1].dynamic.item(), 2);
    EXPECT_FALSE(sent[1].dynamic.isanimation());
}

// Gold equal to the price is enough: at a price of 50, 50 sends and 49 opens the store. The
// setting of 1 keeps the confirmation out of the way, so the outcome follows straight from the
// click.
TEST_F(SidePanelTest, AnAnimatedEmojiCostingAllTheGoldIsSentOneShortOpensTheStore) {
    UseHooks();
    engine::Settings::SetInt("emojiCostWarn", 1);
    struct Case {
        int64_t gold;
        bool sends;
    };
    for (const Case& c : {Case{50, true}, Case{49, false}, Case{0, false}, Case{51, true}}) {
        SCOPED_TRACE(c.gold);
        sent.clear();
        storeOpens = 0;
        SetGold(c.gold);
        // Lets the throttle from the previous case run out; otherwise the click would be refused
        // for its timing and not judged on gold.
        Run(1.6);
        panel->OnClickAnimoji(3);
        ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
        EXPECT_EQ(storeOpens, c.sends ? 0 : 1);
        // The chosen emoji is remembered even when the gold does not suffice.
        EXPECT_EQ(panel->mCurrentClickEmoji(), 3);
        if (c.sends) {
            EXPECT_EQ(sent[0].dynamic.item(), 3);
            EXPECT_TRUE(sent[0].dynamic.isanimation());
        }
    }
    EXPECT_TRUE(confirmations.empty());
}

// Just the value 1 means do not ask; a missing key, 0 and 2 all ask. The -99 in the trace is
// merely the label for the missing key.
TEST_F(SidePanelTest, ThePriceIsConfirmedUnlessTheStoredSettingIsOne) {
    UseHooks();
    const std::optional<int> stored[] = {1, std::nullopt, 0, 2};
    for (const auto& value : stored) {
        SCOPED_TRACE(value ? *value : -99);
        sent.clear();
        confirmations.clear();
        // Emptied so that a callback left from the previous value cannot pass for a new question.
        confirmSend = nullptr;
        engine::Settings::DeleteKey("emojiCostWarn");
        if (value) engine::Settings::SetInt("emojiCostWarn", *value);
        Run(1.6);
        panel->OnClickAnimoji(3);
        if (value == 1) {
            EXPECT_EQ(sent.size(), 1u);
            EXPECT_TRUE(confirmations.empty());
            continue;
        }
        EXPECT_TRUE(sent.empty()) << "nothing spent before the yes";
        ASSERT_EQ(confirmations, std::vector<std::string>{"Spend 50 gold?"});
        ASSERT_TRUE(confirmSend);
        confirmSend();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].dynamic.item(), 3);
        EXPECT_TRUE(sent[0].dynamic.isanimation());
    }
}

// Here the question travels through the statics of buyemoji_view_v1: message, chosen emoji and
// send action are set, and the view is opened. Calling the stored action directly shows that it is
// what sends.
TEST_F(SidePanelTest, WithoutAConfirmationHookThePriceConfirmationViewAsks) {
    panel->OnClickAnimoji(3);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(buyemoji_view_v1::mWarnMsg, "Spend 50 gold?");
    EXPECT_EQ(buyemoji_view_v1::mSelectEmoji, 3);
    buyemoji_view_v1* confirm = nullptr;
    for (UIBase* view : UI().PopViews())
        if (auto* found = dynamic_cast<buyemoji_view_v1*>(view)) confirm = found;
    ASSERT_NE(confirm, nullptr) << "the confirmation opens";
    EXPECT_TRUE(confirm->gameObject()->activeInHierarchy());
    ASSERT_TRUE(buyemoji_view_v1::mOkConfirmAction);
    buyemoji_view_v1::mOkConfirmAction();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].dynamic.isanimation());
}

// The slide runs along x. Half a second is enough to bring the panel in; after the touch it is
// still visible at 0.1 s and hidden by 0.7 s.
TEST_F(SidePanelTest, ATouchOutsideSlidesThePanelOutAndHidesIt) {
    Run(0.5);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->ChatRoot_tr)->anchoredPosition.x, gamechat_view_v1::kInX);
    Click(panel->backTouch_tr);
    Run(0.1);
    EXPECT_TRUE(Shown()) << "the slide first waits";
    Run(0.6);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->ChatRoot_tr)->anchoredPosition.x, gamechat_view_v1::kOutX);
    EXPECT_FALSE(Shown());

    // Shown again it slides back in, its lists kept.
    ASSERT_EQ(Open<gamechat_view_v1>(gamechat_view_v1::kName), panel);
    Run(0.5);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->ChatRoot_tr)->anchoredPosition.x, gamechat_view_v1::kInX);
    // Opening gave back the same object, so hiding keeps the view; a count of still three shows
    // that reopening does not fill the list a second time.
    EXPECT_EQ(panel->phrasesScrollcontent_tr->childCount(), 3u);
}

// With no sender set, the click must neither call the empty function nor leave the panel open.
TEST_F(SidePanelTest, ASendWithoutASenderStillSlidesOut) {
    gamechat_view_v1::mWeb = nullptr;
    Click(Phrase(1));
    Run(0.6);
    EXPECT_FALSE(Shown());
}

struct OldPanelTest : ChatScene {
    std::shared_ptr<RecordingWeb> web = std::make_shared<RecordingWeb>();
    std::vector<game::RoomChat> chats;
    // A history line needs its sender in both collections: heads answers whether the id has a
    // head, names gives the name to show. Missing from either drops the line.
    std::set<std::string> heads{"role-7", "p2", "p3"};
    std::map<std::string, std::string> names{{"role-7", "Me"}, {"p2", "Bob"}, {"p3", "Carol"}};
    gamechat_view* panel = nullptr;

    void SetUp() override {
        ChatScene::SetUp();
        gamechat_view::mWeb = web;
        gamechat_view::SetHistory({[] { return true; }, [this] { return chats; },
                                   [this](const std::string& id) { return heads.count(id) > 0; },
                                   [this](const std::string& id) -> std::optional<std::string> {
                                       auto it = names.find(id);
                                       if (it == names.end()) return std::nullopt;
                                       return it->second;
                                   }});
    }
    void OpenPanel() {
        panel = Open<gamechat_view>(gamechat_view::kName);
        ASSERT_NE(panel, nullptr);
    }
    static game::RoomChat Chat(const std::string& id, int phrase, const std::string& text) {
        game::RoomChat c;
        c.set_id(id);
        c.set_enummessage(phrase);
        c.set_messagecontext(text);
        return c;
    }
    // Each history line as "name|text".
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (engine::GameObject* line : panel->ChatContent_tr->children()) {
            // The first Text under a line is the name and the second the words; at() throws when a
            // line has fewer than two, instead of reading past the end.
            auto texts = line->GetComponentsInChildren<engine::Text>(true);
            out.push_back(texts.at(0)->text() + "|" + texts.at(1)->text());
        }
        return out;
    }
};

// Own lines use the "me:{0}" pattern and others "them:{0}", so role-7 becomes "me:Me" and p2
// "them:Bob". Phrase number 0 names no row, but free text beside it still shows.
TEST_F(OldPanelTest, HistoryLinesSkipUnknownSendersAndShowNoWordsForPhraseZero) {
    chats = {Chat("p2", 2, ""), Chat("role-7", 0, "gg <b>all</b>"), Chat("p3", 1, "")};
    OpenPanel();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"them:Bob|Well played", "me:Me|gg <b>all</b>", "them:Carol|Hello"}));

    // A sender without a head, one without a seat, and phrase 0: the lines
    // left are filled in order and the old third line goes.
    heads.erase("p3");
    names.erase("p2");
    heads.insert("p4");
    names["p4"] = "Dan";
    // p3 has free text yet no head, and p2 a head yet no name, so both drop out; role-7 keeps its
    // line with empty words, and four chats leave two lines.
    chats = {Chat("p3", 1, "lost"), Chat("p2", 1, ""), Chat("role-7", 0, ""), Chat("p4", 3, "")};
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshGameChat);
    Frame();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"me:Me|", "them:Dan|Hurry up"}));
}

// No Run call separates the cases, so two lines sent back to back must both go out. The field is
// emptied after each press, even when nothing was sent.
TEST_F(OldPanelTest, TypedTextIsSentCutAndClearedAndAnEmptyLineSendsNothing) {
    OpenPanel();
    struct Case {
        std::string typed;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {std::string(80, 'x'), {std::string(80, 'x')}},
        {std::string(81, 'y'), {std::string(80, 'y')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.size());
        web->sent.clear();
        panel->input->SetText(c.typed);
        Click(panel->btnSend_tr);
        std::vector<std::string> texts;
        for (const auto& chat : web->sent) texts.push_back(chat.messagecontext());
        EXPECT_EQ(texts, c.sent);
        EXPECT_EQ(panel->input->text(), "");
        EXPECT_TRUE(panel->gameObject()->activeInHierarchy()) << "the panel stays open";
    }
}

// Sending a phrase puts the panel away as the down button does, along y here. After the button it
// is still visible at 0.2 s and hidden by 0.5 s.
TEST_F(OldPanelTest, APhraseIsSentAndTheDownButtonSlidesThePanelAway) {
    OpenPanel();
    Click(panel->PreContent_tr->Find("2"));
    ASSERT_EQ(web->sent.size(), 1u);
    EXPECT_EQ(web->sent[0].enummessage(), 2);
    EXPECT_EQ(web->sent[0].id(), "role-7");
    Run(0.5);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());

    OpenPanel();
    Run(0.5);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->root_tr)->anchoredPosition.y, gamechat_view::kShownY);
    Click(panel->down_tr);
    Run(0.2);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    Run(0.3);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->root_tr)->anchoredPosition.y, gamechat_view::kHiddenY);
}

struct ChatWarmTest : ChatScene {};

// ShowChatWarm returns true when it asks, and false when the role agreed before, in which case the
// action runs at once. Closing by the outside touch neither runs the action nor stores the
// consent, so the second call asks again.
TEST_F(ChatWarmTest, TheNoticeAsksOnceAndOnlyTheAgreeButtonRunsTheAction) {
    int runs = 0;
    ASSERT_TRUE(chat_warm_view::ShowChatWarm([&] { ++runs; }));
    // A handle, not a raw pointer, because it turns false once the view is destroyed, which is
    // checked after the agree click.
    engine::Handle<chat_warm_view> notice(dynamic_cast<chat_warm_view*>(UI().CachedView(chat_warm_view::kName)));
    ASSERT_TRUE(notice);
    Click(notice->backTouch_tr);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(engine::Settings::HasKey(chat_warm_view::GetChatWarmID()));

    ASSERT_TRUE(chat_warm_view::ShowChatWarm([&] { ++runs; }));
    notice = dynamic_cast<chat_warm_view*>(UI().CachedView(chat_warm_view::kName));
    ASSERT_TRUE(notice);
    Click(notice->Gree_tr);
    EXPECT_EQ(runs, 1);
    Run(0.1);
    EXPECT_FALSE(notice) << "closed";
    // The key begins with the role id, so consent is kept per role.
    EXPECT_EQ(chat_warm_view::GetChatWarmID(), "role-7chatWarm");

    EXPECT_FALSE(chat_warm_view::ShowChatWarm([&] { ++runs; })) << "agreed before: at once";
    EXPECT_EQ(runs, 2);
    // The reset registered above does not clear this key, so it is removed here.
    engine::Settings::DeleteKey(chat_warm_view::GetChatWarmID());
}

}  // namespace
}  // namespace poke
