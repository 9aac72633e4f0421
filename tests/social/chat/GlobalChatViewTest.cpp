/*
 * Tests the world chat view from end to end on ChatViewScene. Incoming lines enter through the
 * network manager or the bus, wait in GameLobby's lists and become rows when the view takes them.
 * Outgoing lines are typed and confirmed through the event system, then read back from the
 * recorded sends. Much of the state is shared by the whole session, such as the pending lines, the
 * chosen colour, the unread counts and the profile gate, so several tests clear it between cases
 * or depend on what an earlier step left there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "engine/ui/widgets/FontMetrics.h"
#include "engine/ui/widgets/Text.h"
#include "tests/social/chat/ChatScene.h"

namespace poke {
namespace {

using V = globalChat_view;
using test::Received;

struct GlobalChat : test::ChatViewScene {
    // Asks for the whole chain of parents, so a node inside a hidden page counts as hidden, as
    // does a null one.
    static bool ShownNode(engine::GameObject* node) { return node && node->activeInHierarchy(); }
    // Counts queued toasts whose text matches exactly; tests that reuse a text across cases clear
    // the queue in between.
    static int Toasts(const std::string& text) {
        int n = 0;
        for (const auto& item : TipsMessage::Instance().Queue()) n += item._content == text;
        return n;
    }
    static engine::ScrollRect* Zone(engine::GameObject* zone) { return zone->GetComponent<engine::ScrollRect>(); }
    // A player's own record as the send rules read it.
    static void Player(int64_t exp, int64_t gold) {
        // Edits the logged-in record in place, so the next send is judged by the new values
        // without another login.
        common::PlayerInfo* me = GameLobby::Instance().mLoginRsp()->mutable_playeinfo();
        me->set_exp(exp);
        me->set_gold(gold);
    }
    // Delivers the lines as one list message, with role ids "h0", "h1" and so on. Called before
    // the view opens, it fills the store the view starts from.
    void History(int count) {
        role::S2CChatList history;
        for (int i = 0; i < count; ++i) *history.add_chats() = Line("h" + std::to_string(i), "H", "line " + std::to_string(i));
        NetMgr::Instance().HandleMsg(Received(eMsgId::CMD_S2C_ROLE_CHAT_LIST, history));
    }
    // Goes the way a player does: a tap on the current colour opens the choices, then the button
    // whose index equals the colour's value is tapped. The choices must be up first, or the second
    // tap would have nothing to land on.
    void ChooseColour(V* view, int colour) {
        Tap(view->curColorArea_tr);
        ASSERT_TRUE(ShownNode(view->selectArea_tr));
        Tap(view->_colorBtns.at(static_cast<size_t>(colour)));
    }
};

// ---- what the lists show ----

// Other players' words arrive masked on the words, never on the mark-up, and
// show as typed: tags as text, in the world list (stored so by the session)
// and in the table list (masked and escaped by the row).
TEST_F(GlobalChat, LinesShowMaskedAndTheirTagsAsTypedInBothLists) {
    // The last argument is the message type, which carries the line's colour.
    World(Line("7", "<b>Ann</b>", "<b>you IDIOT</b> parse", 1));
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    std::vector<globalChatItem*> rows = Rows(view->lobbyChatContent_tr);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Shown(rows[0]->mNameLabel), "<b>Ann</b> ");
    // Masking pays no heed to word boundaries: the scene's dictionary holds "arse", so "parse"
    // turns into "p****".
    EXPECT_EQ(Shown(rows[0]->mContentLabel), "<b>you *****</b> p****");
    // Reads the raw text, because Shown strips the mark-up that is being checked here.
    EXPECT_EQ(rows[0]->mContentLabel->text().rfind("<color=#44a5ff>", 0), 0u) << "the paid colour stays the client's";
    EXPECT_EQ(rows[0]->role_id, "7");
    EXPECT_EQ(GameLobby::Instance().lobbyChatBackupsDatas.back().name, "<b>Ann</b>") << "stored as received";

    // The first view is closed before the place changes, so the next opening chooses its lists for
    // the private table.
    UI().CloseAll();
    Frame();
    AtPrivateTable();
    TableLine("8", "<i>Bo</i>", "<color=red>IDIOT</color>");
    view = OpenChat();
    ASSERT_NE(view, nullptr);
    rows = Rows(view->innerTableChatContent_tr);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Shown(rows[0]->mNameLabel), "<i>Bo</i> ");
    EXPECT_EQ(Shown(rows[0]->mContentLabel), "<color=red>*****</color>");
    // A table row takes its text colour from the view's setting, while its name keeps the row's
    // own colour.
    EXPECT_EQ(rows[0]->mContentLabel->color(), view->mTableContentLabelColor);
    EXPECT_EQ(rows[0]->mNameLabel->color(), rows[0]->mNameLabelColor);
}

TEST_F(GlobalChat, APrivateTableOpensOnItsTableTabAndOtherPlacesShowTheWorldList) {
    struct Case {
        const char* where;
        bool game;
        ePrivateGameState state;
        bool tabs;
    };
    const std::vector<Case> cases = {{"lobby", false, ePrivateGameState::PrivateMaster, false},
                                     {"public table", true, ePrivateGameState::NoPrivate, false},
                                     {"private table", true, ePrivateGameState::PrivateGuest, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The table tab needs both a running game and a private state, which is why the public
        // table, with a game but no private state, gets the world list.
        entry->running = c.game;
        GameLobby::Instance().mPrivateGameState = c.state;
        // Sent before the opening and in all three places, so the row count shows where the view
        // picks up waiting table lines.
        TableLine("8", "Bo", "at the table");
        V* view = OpenChat();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mCurChatType, c.tabs ? V::chatType::Table : V::chatType::Lobby);
        EXPECT_EQ(ShownNode(view->innerChatNode_tr), c.tabs);
        EXPECT_EQ(ShownNode(view->lobbyChatNode_tr), !c.tabs);
        EXPECT_EQ(ShownNode(view->tabTableChoose_tr), c.tabs);
        EXPECT_EQ(ShownNode(view->innerTableChatZone_tr), c.tabs);
        EXPECT_EQ(Rows(view->innerTableChatContent_tr).size(), c.tabs ? 1u : 0u) << "the waiting line shows at once";
        UI().CloseAll();
        Frame();
        // The list outlives the view; a line that no view took could otherwise add to the single
        // row expected of the next case.
        GameLobby::Instance().tableChatDatas.clear();
    }
}

TEST_F(GlobalChat, TheWorldTabOfAPrivateTableStartsWithTheKeptLinesThenTheNewOnes) {
    History(3);
    AtPrivateTable();
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Rows(view->innerLobbyChatContent_tr).empty()) << "the table tab is up";
    // Arrives while the world tab is hidden, so it goes to the pending list and not straight into
    // rows.
    World(Line("9", "Cy", "while at the table"));
    EXPECT_TRUE(Rows(view->innerLobbyChatContent_tr).empty()) << "held for the world tab";
    Tap(view->tabLobbyNormal_tr);
    EXPECT_TRUE(ShownNode(view->tabLobbyChoose_tr));
    EXPECT_TRUE(ShownNode(view->innerLobbyChatZone_tr));
    EXPECT_FALSE(ShownNode(view->innerTableChatZone_tr));
    std::vector<globalChatItem*> rows = Rows(view->innerLobbyChatContent_tr);
    // Three kept lines and the one that waited. Both sources are read on the first switch to the
    // tab, the kept lines first.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Shown(rows.back()->mContentLabel), "while at the table");
    // Lines turned into rows leave the pending list, or they would show twice.
    EXPECT_TRUE(GameLobby::Instance().lobbyChatDatas.empty());
    Tap(view->tabTableNormal_tr);
    EXPECT_TRUE(ShownNode(view->innerTableChatZone_tr));
}

// The list keeps 50 rows and recycles the oldest; the one it set aside stays
// on screen until it is reused, so 51 rows show.
TEST_F(GlobalChat, AFullListShowsFiftyOneRowsWithTheNewestLast) {
    // Exactly fills the list, so the very first new line already has to recycle.
    History(50);
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view->lobbyChatContent_tr).size(), 50u);
    for (int i = 0; i < 3; ++i) {
        World(Line("n", "N", "new " + std::to_string(i)));
        Run(0.1);
        const std::vector<globalChatItem*> rows = Rows(view->lobbyChatContent_tr);
        // The count stays at 51 for the second and third line too: the row set aside before is
        // used again instead of a new one being made.
        ASSERT_EQ(rows.size(), 51u);
        EXPECT_EQ(Shown(rows.back()->mContentLabel), "new " + std::to_string(i));
        // The view's own list leaves out the row set aside, hence 50 here against 51 under the
        // content.
        EXPECT_EQ(view->lobbyItemList.size(), 50u);
    }
}

TEST_F(GlobalChat, LinesWaitWhileTheListIsScrolledUpAndComeInAtItsBottom) {
    // Twenty rows are more than the zone can show, which the test needs in order to scroll away
    // from the bottom.
    History(20);
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Rows(view->lobbyChatContent_tr).size(), 20u);
    EXPECT_FALSE(V::IsDraging(view->lobbyChatContent_tr)) << "opened at the bottom";
    // A normalized position of 1 is the top of the list and 0 is its bottom.
    Zone(view->lobbyChatZone_tr)->SetVerticalNormalizedPosition(1.f);
    Frame();
    // IsDraging tells whether the list is away from its bottom; no finger has to be down.
    ASSERT_TRUE(V::IsDraging(view->lobbyChatContent_tr));
    World(Line("n", "N", "first"));
    World(Line("n", "N", "second"));
    Frame();
    EXPECT_EQ(Rows(view->lobbyChatContent_tr).size(), 20u);
    // Both lines are held in the session's list in the order they came, and that list is drained
    // later.
    EXPECT_EQ(GameLobby::Instance().lobbyChatDatas.size(), 2u);

    Zone(view->lobbyChatZone_tr)->SetVerticalNormalizedPosition(0.f);
    // No further message arrives here: being back at the bottom is enough for the view to take the
    // two waiting lines.
    Run(0.2);
    const std::vector<globalChatItem*> rows = Rows(view->lobbyChatContent_tr);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(Shown(rows.back()->mContentLabel), "second");
    EXPECT_TRUE(GameLobby::Instance().lobbyChatDatas.empty());
}

// Widths of a font twice as wide as the stand-in's, as a renderer supplies at its first draw.
struct WideMetrics : engine::IFontMetrics {
    // Gives each character the full font size as its width, whatever the character or weight.
    float Advance(char32_t, int fontSize, bool) const override { return static_cast<float>(fontSize); }
    float Ascent(int fontSize) const override { return 0.8f * static_cast<float>(fontSize); }
    float Descent(int fontSize) const override { return 0.2f * static_cast<float>(fontSize); }
    float LineHeight(int fontSize) const override { return 1.2f * static_cast<float>(fontSize); }
};

// A new row is measured before its first draw; once its texts take the
// font's own metrics, its text moves beside the name again.
TEST_F(GlobalChat, ARowIsPlacedAgainWhenItsTextsTakeTheFontsMetrics) {
    History(20);
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    // The newest row stands for the rest; the view was opened at the bottom, so this row is in
    // sight.
    globalChatItem* row = Rows(view->lobbyChatContent_tr).back();
    auto x = [](engine::Text* t) { return engine::RectTransform::Of(t->gameObject())->anchoredPosition.x; };
    // Works out the expected width from the label's current metrics, so the same formula serves
    // before and after the change. The blank is added as one space's advance.
    auto nameWidth = [](engine::Text* t) {
        return t->preferredWidth() + t->metrics().Advance(U' ', t->fontSize(), false);
    };
    const float before = x(row->mContentLabel);
    EXPECT_FLOAT_EQ(before, nameWidth(row->mNameLabel)) << "the name and its blank";
    auto wide = std::make_shared<WideMetrics>();
    // The whole list changes font, as it would at a first draw, so the check at the end covers the
    // scroll position after all rows were laid out again.
    for (globalChatItem* r : Rows(view->lobbyChatContent_tr)) {
        r->mNameLabel->SetMetrics(wide);
        r->mContentLabel->SetMetrics(wide);
    }
    // The new place is worked out in the frame after the metrics change, not inside SetMetrics.
    Frame();
    EXPECT_FLOAT_EQ(x(row->mContentLabel), nameWidth(row->mNameLabel));
    EXPECT_GT(x(row->mContentLabel), before);
    Run(0.1);
    EXPECT_FALSE(V::IsDraging(view->lobbyChatContent_tr)) << "still at its newest line";
}

TEST_F(GlobalChat, NamesOfTwelveUnitsShowWholeAndLongerOnesAreCutOnACharacter) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    struct Case {
        std::string name, shown;
    };
    // The limit counts UTF-16 units. Thirteen letters keep ten and gain three dots. Ten letters
    // and an emoji make 12 and stay whole. Nine letters, an emoji and "xy" make 13, and a cut
    // after ten would split the emoji, so nine letters remain.
    const std::vector<Case> cases = {
        {"Abcdefghijkl", "Abcdefghijkl"},
        {"Abcdefghijklm", "Abcdefghij..."},
        {"Abcdefghij" + emoji, "Abcdefghij" + emoji},
        {"Abcdefghi" + emoji + "xy", "Abcdefghi..."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(globalChatItem::CalcPlayerName(c.name), c.shown) << c.name;
}

// ---- sending ----

TEST_F(GlobalChat, AWorldLineIsSentWithItsColourAndCutAtEightyUnits) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    struct Case {
        std::string typed, sent;
    };
    // The third text has 79 + 2 = 81 units. A cut at 80 would fall inside the emoji, so the whole
    // emoji goes and 79 units are sent.
    const std::vector<Case> cases = {
        {std::string(80, 'a'), std::string(80, 'a')},
        {std::string(81, 'b'), std::string(80, 'b')},
        {std::string(79, 'c') + emoji, std::string(79, 'c')},
    };
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        web->sent.clear();
        Type(view, c.typed);
        EXPECT_EQ(SentChats(), std::vector<std::string>{c.sent});
        EXPECT_EQ(view->mInput->text(), "") << "emptied";
        // Lets the wait between two world lines pass; without it the next case would be refused.
        Run(5.1);
    }
    web->sent.clear();
    // The wait has just passed, so an empty text is the one reason nothing is sent here.
    Type(view, "");
    EXPECT_TRUE(web->sent.empty());
    EXPECT_TRUE(Rows(view->lobbyChatContent_tr).empty()) << "the own line comes back from the server, not from here";
}

// Five seconds of shown time between two world lines; hidden time does not count.
TEST_F(GlobalChat, ASecondWorldLineWaitsFiveSecondsOfShownTime) {
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    Type(view, "one");
    // One second short of the five, so the next line must be refused.
    Run(4.0);
    Type(view, "two");
    EXPECT_EQ(Toasts(Localization::GetStr("TIPS_LOBBY_4")), 1);
    EXPECT_EQ(view->mInput->text(), "two") << "kept for a later try";
    Tap(view->mask_tr);
    Run(0.3);
    ASSERT_FALSE(ShownNode(view->gameObject()));
    // Twice the wait, but spent hidden. If it counted, "three" would be sent below.
    Run(10.0);
    view = OpenChat();
    Type(view, "three");
    // Roughly 4.6 seconds have been shown by now: 4.0, the slide out and the slide in. "three"
    // therefore comes too early, and one second more lets "four" through.
    EXPECT_EQ(SentChats(), std::vector<std::string>{"one"});
    Run(1.0);
    Type(view, "four");
    EXPECT_EQ(SentChats(), (std::vector<std::string>{"one", "four"}));
}

TEST_F(GlobalChat, TheLevelIsCheckedBeforeTheGoldOfAPaidColour) {
    struct Case {
        const char* what;
        int64_t exp, gold;
        int colour;
        const char* toast;
    };
    // The first case fails both checks and must name the level. Gold is compared with the cost of
    // 10000: 9999 is short, while exactly 10000 is enough.
    const std::vector<Case> cases = {
        {"low level, paid colour", 0, 0, V::eBlue, "RULE_CHAT_7"},
        {"low level, white", 0, 50000, V::eWhite, "RULE_CHAT_7"},
        {"gold short of the colour", 940, 9999, V::eGreen, "LOBBY_TIPS_10"},
        {"gold enough", 940, 10000, V::ePurple, nullptr},
        {"white needs no gold", 940, 0, V::eWhite, nullptr},
    };
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    // The cases' experience values were chosen for this minimum level: 0 lies below it and 940
    // reaches it. A changed table stops the test here instead of failing further down.
    ASSERT_EQ(singleValue::GetInt("LEVEL_CHAT"), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TipsMessage::Instance().ClearTips();
        web->sent.clear();
        Player(c.exp, c.gold);
        // Sets the colour directly rather than through the buttons, so the case depends on the
        // send rules alone.
        view->SetChatColor(c.colour, true);
        Type(view, "hello");
        const auto sent = Sent<role::C2SChat>(eMsgId::CMD_C2S_ROLE_CHAT);
        if (c.toast) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Toasts(Localization::GetStr(c.toast)), 1);
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].messagetype(), c.colour);
            // Just the sent lines need this pause; a refused line starts no wait, as the fourth
            // case shows by being sent right after the third.
            Run(5.1);
        }
    }
}

TEST_F(GlobalChat, TableLinesGoToTheGameWithoutTheWorldRules) {
    AtPrivateTable();
    Player(0, 0);  // below the chat level: no matter at the table
    std::vector<game::RoomChat> toGame;
    // Stands in for the game's connection and keeps a copy of each message. It holds a reference
    // to a local vector, so it must be taken out before the test ends.
    gamechat_view_v1::mWeb = [&](eMsgId id, const google::protobuf::Message& m) {
        EXPECT_EQ(id, eMsgId::CMD_C2S_GAME_CHAT);
        game::RoomChat chat;
        chat.CopyFrom(m);
        toGame.push_back(chat);
    };
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->mCurInnerChatType, V::innerChatType::table);
    Type(view, "gg");
    // Follows without a pause, which the world list would refuse.
    Type(view, "again at once");
    ASSERT_EQ(toGame.size(), 2u);
    EXPECT_EQ(toGame[0].id(), "10042");
    EXPECT_EQ(toGame[0].messagecontext(), "gg");
    EXPECT_EQ(toGame[0].enummessage(), 0);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_CHAT), 0u) << "not on the lobby connection";

    // No game sender: the line goes on the bus.
    gamechat_view_v1::mWeb = nullptr;
    // Made after the sender is gone, so it records the fallback alone.
    test::BusRecorder bus({eMsg::eGameChat});
    Type(view, "bus");
    ASSERT_EQ(bus.Count(eMsg::eGameChat), 1);
    EXPECT_EQ(std::any_cast<game::RoomChat>(bus.extras.back()).messagecontext(), "bus");
    EXPECT_EQ(view->mInput->text(), "");

    // The world tab of the same table keeps the world rules.
    Tap(view->tabLobbyNormal_tr);
    // The experience is still 0 from the start of the test, so this line meets the level check
    // that the table lines skipped.
    Type(view, "world");
    EXPECT_TRUE(SentChats().empty());
    EXPECT_EQ(Toasts(Localization::GetStr("RULE_CHAT_7")), 1);
}

// ---- the grant command ----

TEST_F(GlobalChat, TheGrantCommandAsksTheServerOrIsRefusedAndAnAnswerEmptiesTheField) {
    struct Case {
        const char* typed;
        std::optional<std::pair<int, int>> grant;  // kind, amount
        bool chat;                                   // sent as a world line instead
    };
    // A command is three parts split at blanks, with case ignored in the first two. Two or four
    // parts are ordinary chat. Three parts with an unknown kind, an amount beyond 2147483647 or
    // trailing letters are refused with the format toast and nothing is sent.
    const std::vector<Case> cases = {
        {"@GM coins 100", std::pair{0, 100}, false},
        {"@gm Gems 5", std::pair{1, 5}, false},
        {"@gm exp -20", std::pair{2, -20}, false},
        {"@gm roomtime 2147483647", std::pair{3, 2147483647}, false},
        {"@gm coins", std::nullopt, true},
        {"@gm coins  100", std::nullopt, true},  // two blanks make four parts
        {"@gm gold 5", std::nullopt, false},
        {"@gm coins 9999999999", std::nullopt, false},
        {"@gm coins 12x", std::nullopt, false},
    };
    Player(0, 0);  // a command skips the level check
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        web->sent.clear();
        TipsMessage::Instance().ClearTips();
        // Cases that end as chat need the level for a world line; the others stay at 0 to show
        // that a command gets past that check.
        Player(c.chat ? 940 : 0, 0);
        Type(view, c.typed);
        const auto grants = Sent<role::AddRoleInfo>(eMsgId::CMD_C2S_ROLE_CLINE_ADD_SOME);
        if (c.grant) {
            ASSERT_EQ(grants.size(), 1u);
            EXPECT_EQ(grants[0].addtype(), c.grant->first);
            EXPECT_EQ(grants[0].number(), c.grant->second);
            // The text stays in the field after the request goes out; Type empties it before the
            // next case.
            EXPECT_EQ(view->mInput->text(), c.typed) << "kept until the answer";
        } else if (c.chat) {
            EXPECT_EQ(SentChats(), std::vector<std::string>{c.typed});
            Run(5.1);
        } else {
            EXPECT_TRUE(web->sent.empty());
            EXPECT_EQ(Toasts(V::kFormatToast), 1);
        }
    }
    Type(view, "@gm coins 7");
    // The answer has an empty body: its arrival alone clears the field and shows the toast.
    NetMgr::Instance().HandleMsg(Received(eMsgId::CMD_S2C_RET_ROLE_CLINE_ADD_SOME, std::string()));
    EXPECT_EQ(view->mInput->text(), "");
    EXPECT_EQ(Toasts(V::kGainToast), 1);
}

// ---- colours ----

TEST_F(GlobalChat, APaidColourAsksOnceAndItsCostReadsInThousands) {
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> labels = {"Free", "10k", "10k", "10k"};
    for (size_t i = 0; i < labels.size(); ++i) {
        ASSERT_NE(view->_colorBtns[i], nullptr);
        // The label is the first child of the button, and the current colour's area is built the
        // same way.
        EXPECT_EQ(Text(view->_colorBtns[i]->GetChild(0)->GetComponent<engine::Text>()), labels[i]);
    }
    // Fetched once, because later choices change this same label in place.
    engine::Text* current = view->curColorArea_tr->GetChild(0)->GetComponent<engine::Text>();
    EXPECT_EQ(Text(current), "Free");

    ChooseColour(view, V::eBlue);
    EXPECT_FALSE(ShownNode(view->selectArea_tr));
    EXPECT_TRUE(ShownNode(view->curColorArea_tr));
    EXPECT_EQ(Text(current), "10k");
    EXPECT_EQ(current->color(), engine::Color::White());
    EXPECT_EQ(GameLobby::Instance().mColorSetting, V::eBlue);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(BoxText(Boxes()[0], 0), Localization::GetStr("SHARED_22"));
    // The box writes the full cost with a thousands separator, where the buttons shorten it to
    // "10k".
    EXPECT_EQ(BoxText(Boxes()[0], 1), CompositeFormat(Localization::GetStr("LOBBY_TIPS_9"), {"10,000"}));
    EXPECT_EQ(BoxText(Boxes()[0], 3), Localization::GetStr("SHARED_18"));

    ChooseColour(view, V::eBlue);
    EXPECT_EQ(Boxes().size(), 1u) << "the same colour again changes nothing";
    ChooseColour(view, V::eWhite);
    EXPECT_EQ(Boxes().size(), 1u) << "white is free";
    EXPECT_EQ(Text(current), "Free");
    EXPECT_EQ(current->color(), (engine::Color{0.f, 0.f, 0.f, 1.f}));

    // The session keeps the choice; the next showing applies it without asking.
    ChooseColour(view, V::ePurple);
    UI().HideView(V::kName);
    view = OpenChat();
    // The view takes the colour back from the session when shown; the count of two below is the
    // blue question and the purple one, with none added by the showing.
    EXPECT_EQ(view->_curChatColorEnum, V::ePurple);
    EXPECT_EQ(Boxes().size(), 2u);

    struct Cost {
        int64_t value;
        const char* label;
    };
    // Whole thousands are cut, not rounded: 25500 gives "25k". Below 1000 the number is written
    // out, so 999 stays "999".
    for (const Cost c : {Cost{10000, "10k"}, Cost{25500, "25k"}, Cost{1000, "1k"}, Cost{999, "999"}, Cost{0, "0"}})
        EXPECT_EQ(V::CostLabel(c.value), c.label) << c.value;
}

// ---- opening, closing and the profile ask ----

TEST_F(GlobalChat, WhileOpenNothingCountsAndTheBackTapClearsTheLobbysUnread) {
    test::BusRecorder bus({eMsg::eRefreshLobbyChat, eMsg::eLobbyChatIconShow});
    ChatRedPoint::Instance().AddWordChat();
    World(Line("7", "Ann", "before"));
    // The lobby's unread count is kept apart from the ChatRedPoint badges, and opening the chat
    // clears the badges checked next.
    EXPECT_EQ(GameLobby::Instance().unread, 1);
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ChatRedPoint::Instance().Unread(), 0) << "opening clears the badges";
    ChatRedPoint::Instance().AddWordChat();
    ChatRedPoint::Instance().AddGameChat();
    EXPECT_EQ(ChatRedPoint::Instance().Unread(), 0);

    // Taken just before the tap, since earlier lines and the opening may have posted the same
    // event.
    const int refreshes = bus.Count(eMsg::eRefreshLobbyChat);
    sounds.clear();
    Tap(view->mask_tr);
    // Cleared by the tap itself, before the slide out has finished.
    EXPECT_EQ(GameLobby::Instance().unread, 0);
    EXPECT_EQ(bus.Count(eMsg::eRefreshLobbyChat), refreshes + 1);
    EXPECT_EQ(sounds, std::vector<int>{V::kClickSound});
    Run(0.3);
    EXPECT_FALSE(ShownNode(view->gameObject())) << "hidden, kept";
    EXPECT_EQ(UI().CachedView(V::kName), view);
    EXPECT_EQ(bus.Count(eMsg::eLobbyChatIconShow), 1);
    ChatRedPoint::Instance().AddWordChat();
    // Exactly 1 shows two things: the increment is back, and the lines added while the chat was
    // open left nothing behind.
    EXPECT_EQ(ChatRedPoint::Instance().wordChat, 1) << "counting again";

    // Lines while hidden wait and come in at the next showing.
    World(Line("7", "Ann", "while hidden"));
    // The hidden view still exists and its rows can be read, but it takes no new line until it is
    // shown.
    EXPECT_EQ(Rows(view->lobbyChatContent_tr).size(), 1u);
    OpenChat();
    EXPECT_EQ(Rows(view->lobbyChatContent_tr).size(), 2u);
}

TEST_F(GlobalChat, ANameAsksForOneProfileAtATimeUntilItShowsLapsesOrTheGateOpens) {
    World(Line("7", "Ann", "hi"));
    World(Line("8", "Bo", "hello"));
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    const std::vector<globalChatItem*> rows = Rows(view->lobbyChatContent_tr);
    ASSERT_EQ(rows.size(), 2u);
    // Lists the roles asked for so far in sending order, read anew from the recorded messages on
    // each call.
    auto asked = [&] {
        std::vector<std::string> roles;
        for (const role::GetRoleInfo& ask : Sent<role::GetRoleInfo>(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO))
            roles.push_back(ask.role());
        return roles;
    };
    Click(rows[0]->mDownLineLabel->gameObject());
    Click(rows[1]->mDownLineLabel->gameObject());
    EXPECT_EQ(asked(), std::vector<std::string>{"7"}) << "one request at a time, shared by the rows";
    Run(4.5);
    Click(rows[1]->mDownLineLabel->gameObject());
    // This refused click does not restart the wait: 4.5 + 0.6 = 5.1 seconds after the first
    // request the next one goes out.
    EXPECT_EQ(asked().size(), 1u) << "still unanswered";
    Run(0.6);  // no profile came: lapsed
    Click(rows[1]->mDownLineLabel->gameObject());
    EXPECT_EQ(asked(), (std::vector<std::string>{"7", "8"}));
    // The gate is static, so opening it frees the rows together, and the next click needs no wait.
    globalChatItem::OpenSendGate();  // the profile finished opening, or a reconnect
    Click(rows[0]->mDownLineLabel->gameObject());
    EXPECT_EQ(asked(), (std::vector<std::string>{"7", "8", "7"}));
}

TEST_F(GlobalChat, ReleasedItLetsGoOfItsReplyAndTheBus) {
    V* view = OpenChat();
    ASSERT_NE(view, nullptr);
    engine::Handle<V> held(view);
    // Closing destroys the view, unlike the back tap, which hides it and keeps it cached.
    UI().CloseView(V::kName);
    Frame();
    EXPECT_FALSE(held);
    // Both messages would reach a destroyed view if it were still registered. The missing gain
    // toast shows that its reply handler is gone.
    World(Line("7", "Ann", "after"));
    NetMgr::Instance().HandleMsg(Received(eMsgId::CMD_S2C_RET_ROLE_CLINE_ADD_SOME, std::string()));
    EXPECT_EQ(Toasts(V::kGainToast), 0);
}

}  // namespace
}  // namespace poke
