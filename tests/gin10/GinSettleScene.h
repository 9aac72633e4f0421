#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/gin10/GinJiesuanData.h"
#include "client/gin10/GinJiesuanResult_view.h"
#include "client/gin10/GinSettleHost.h"
#include "client/gin10/GinSettleViews.h"
#include "client/gin10/ginJiesuanView.h"
#include "client/lobby/GameLobby.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/GameObject.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/core/role/FakeTables.h"
#include "tests/support/cards/CardText.h"
#include "tests/ui/UiTestScene.h"

namespace poke::test {

// The gin controller as the settlement views see it: the records it keeps,
// the opponent's seat, and a record of every step the views ask of it.
struct FakeGinSettleHost : IGinSettleHost {
    std::optional<GinJiesuanResultData> result;
    std::optional<common::PlayerInfo> opponent;
    float cardWidth = 100.f;  // the board's cards are 60 wide
    // Set by NoteResultViewPosted and cleared by EnterNewGame, so within one game it stays true
    // once noted. Forgetting a round or a result leaves it alone.
    bool posted = false;
    bool tutorial = false;
    bool facebook = false;
    bool rankPending = false;

    int roundForgets = 0, resultForgets = 0, newGames = 0, trusteeshipOffs = 0;
    std::vector<bool> quits;
    std::vector<eMsgId> sent;
    std::vector<std::string> shares;
    std::vector<std::pair<bool, int>> particles;  // play, sorting order

    // The pointer leads into the optional itself, so it must not be used after ForgetGameResult
    // has emptied it. Null means that no result is stored.
    const GinJiesuanResultData* GameResult() override { return result ? &*result : nullptr; }
    void ForgetRoundSettlement() override { ++roundForgets; }
    // Counts every request, even when no result is stored, so a test can tell one call from two.
    void ForgetGameResult() override {
        ++resultForgets;
        result.reset();
    }
    std::optional<common::PlayerInfo> Opponent() override { return opponent; }
    float HandCardWidth() override { return cardWidth; }
    bool ResultViewPosted() override { return posted; }
    void NoteResultViewPosted() override { posted = true; }
    void EnterNewGame() override {
        ++newGames;
        posted = false;
    }
    // Keeps only the message id, in sending order. The message body is ignored, so tests on this
    // list can't check what was in it.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message*) override { sent.push_back(ms); }
    void ChangeTrusteeship() override { ++trusteeshipOffs; }
    void QuitGame(bool quit) override { quits.push_back(quit); }
    bool IsInTutorial() override { return tutorial; }
    bool IsFacebookLogin() override { return facebook; }
    void ShareLink(const std::string& content, const std::string& title, const std::string& description,
                   const std::string& picture) override {
        // Joins the four arguments into one string, so a test compares a whole share at once:
        // content, title, description, picture, with a bar between them. An empty argument shows
        // as two bars side by side, or as a bar at either end.
        shares.push_back(content + "|" + title + "|" + description + "|" + picture);
    }
    bool RankUpdatePending() override { return rankPending; }
    // The node is ignored. A play and a later stop are two entries, so the order of the list tells
    // which came last.
    void PlayParticles(engine::GameObject*, bool play, int sortingOrder) override {
        particles.emplace_back(play, sortingOrder);
    }
};

// Every bus post of the ids the settlement views send.
struct BusRecorder : IMsg {
    std::vector<eMsg> posts;
    BusRecorder() {
        // Only these three ids are registered, so Count stays 0 for another id however often it is
        // posted. A test that needs a further id must add it here.
        for (eMsg ms : {eMsg::eShowGinJiesuanResultView, eMsg::eTutorialTriggerFromLocal, eMsg::eGin10GameBegin})
            MsgMgr::Instance().Regist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        posts.push_back(ms);
        return false;
    }
    int Count(eMsg ms) const {
        int n = 0;
        // The comparison gives 0 or 1, which is added to the sum.
        for (eMsg p : posts) n += p == ms;
        return n;
    }
};

// A language table whose texts are "eng:<key>".
struct EchoLanguage : ILanguageTableSource {
    struct Table : localization_interface {
        // The second argument is ignored, so a key without a real translation still gives a text
        // that names the key.
        std::string GetStr(const std::string& key, const std::string&) override { return "eng:" + key; }
    };
    // Only keys that contain "language_eng" count as present, which is the language SetUp switches
    // to.
    bool HasAsset(const std::string& key) override { return key.find("language_eng") != std::string::npos; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override { return std::make_shared<Table>(); }
};

// A neighbour screen the result view opens by name; counts its showings.
struct RecordingView : UIBase {
    // Static because tests count showings without holding the view object. It outlives a test, so
    // SetUp sets it back to 0.
    static inline int shows = 0;
    bool IsFullScreenView() override { return false; }
    ViewType GetViewType() override { return ViewType::Pop; }
    void OnShow(const ViewArgs& objs) override {
        UIBase::OnShow(objs);
        ++shows;
    }
};

// The UI scene with the repository's settlement and card templates, the own
// role "self" (gold 50,000, last seen 42,000), the result view registered,
// and the controller's stand-in.
struct GinSettleScene : UiScene {
    // The same object is given to GinSettleHost in SetUp, so changes a test makes through this
    // pointer reach the views, and their calls can be read back here.
    std::shared_ptr<FakeGinSettleHost> host = std::make_shared<FakeGinSettleHost>();
    std::shared_ptr<FakeRoleSource> tables = std::make_shared<FakeRoleSource>();
    std::unique_ptr<BusRecorder> bus;

    void SetUp() override {
        UiScene::SetUp();
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        LocalizeText::RegisterTemplateType();
        NumberShowAni::RegisterTemplateType();
        EffectsProxies::RegisterTemplateTypes();
        RegisterGinSettleViews();
        bareViews.insert("rankUpdate_view");
        UIManager::RegisterView<RecordingView>("rankUpdate_view");
        RecordingView::shows = 0;
        GinSettleHost::Install(host);
        tables->single = std::make_shared<FakeSingleValue>();
        tables->single->values[GinJiesuanResult_view::kSettleTimeKey] = 10;
        RoleInfo::Instance().SetSource(tables);
        // Uses the same value table as the role source, so a value changed through tables->single
        // is seen by both.
        singleValue::Instance().mLua_ = tables->single;
        role::LoginRsp reply;
        reply.mutable_playeinfo()->set_roleid("self");
        reply.mutable_playeinfo()->set_gold(50000);
        reply.mutable_playeinfo()->set_exp(100);
        reply.mutable_playeinfo()->mutable_headinfo()->set_name("Me");
        RoleInfo::Instance().mLoginRsp = reply;
        // The message is reused with only the gold changed, so the two logins differ by 50,000 -
        // 42,000 = 8,000 gold and agree in role id, experience and name. The current login must be
        // stored before this line.
        reply.mutable_playeinfo()->set_gold(42000);
        GameLobby::Instance().mlastLoginRsp = reply;
        // The source has to be in place before ChangeLanguage, which needs it to find the English
        // table. If the switch fails, the assertion leaves SetUp and the test body doesn't run.
        Localization::Instance().SetTableSource(std::make_shared<EchoLanguage>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        GinJiesuanResult_view::mJiesuanType = eGinJiesuanResultType::End;
        // Created last, so posts made during the set-up above are not recorded.
        bus = std::make_unique<BusRecorder>();
    }
    void TearDown() override {
        // Views are closed, and a frame is run, while the host, the bus recorder and the template
        // loader are still there, so anything a view does on closing still finds them.
        UI().CloseAll();
        Frame();
        bus.reset();
        GinJiesuanResult_view::mJiesuanType = eGinJiesuanResultType::End;
        GinSettleHost::ResetForTests();
        GameLobby::Instance().mlastLoginRsp.reset();
        UiScene::TearDown();
        engine::Template::SetLoader(nullptr);
    }

    // A meld list in card notation: "4H 5H 6H | 9C 9D 9S".
    static std::vector<std::vector<GinPokeData>> Melds(const std::string& text) {
        std::vector<std::vector<GinPokeData>> out;
        // An empty text means no groups at all. Without this return the list would hold one empty
        // group.
        if (text.empty()) return out;
        out.emplace_back();
        size_t at = 0;
        // For "4H 5H 6H | 9C 9D 9S" the bar is at 9, so the first part is positions 0 to 8 and the
        // next search starts at 10, where no bar is left and the loop breaks. A bar at the very
        // end makes the start equal to the size, which substr accepts, and the list ends with one
        // more group.
        while (at <= text.size()) {
            const size_t bar = text.find('|', at);
            const std::string part = text.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
            // The second argument is -1 here as in Row, Fix and Name, so cards built by these
            // helpers are alike when their texts are compared.
            for (int32_t v : Cards(Trim(part))) out.back().emplace_back(v, -1);
            if (bar == std::string::npos) break;
            out.emplace_back();
            at = bar + 1;
        }
        return out;
    }
    static std::vector<GinPokeData> Row(const std::string& text) {
        std::vector<GinPokeData> out;
        for (int32_t v : Cards(text)) out.emplace_back(v, -1);
        return out;
    }
    static std::string Trim(std::string s) {
        while (!s.empty() && s.front() == ' ') s.erase(s.begin());
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    static ginJiesuanFixItemData Fix(const std::string& card, int32_t group, int32_t dir) {
        ginJiesuanFixItemData fix;
        fix._data = GinPokeData(Card(card), -1);
        fix._groupIndex = group;
        fix._dir = dir;
        return fix;
    }
    // A round: the own player declares and wins, not the game's end.
    static ginJiesuanData Round(const std::string& ownMelds, const std::string& ownDead, const std::string& opMelds,
                                const std::string& opDead, std::vector<ginJiesuanFixItemData> fixes = {}) {
        // Scores and outcome are fixed: 3 against 20 for the round, 67 against 30 in total, with
        // the own player as declarer and winner. Fields not set here keep their defaults, and a
        // test that needs another outcome changes the returned value before passing it to Board.
        ginJiesuanData d;
        d.ownMeldGroupsDataList = Melds(ownMelds);
        d.ownDeadwoodGroupDataList = Row(ownDead);
        d.opMeldGroupsDataList = Melds(opMelds);
        d.opDeadwoodGroupDataList = Row(opDead);
        d.fixGroupDataList = std::move(fixes);
        d.isOwnJiesuan = true;
        d.isOwnWin = true;
        d.ownRoundPoint = 3;
        d.opRoundPoint = 20;
        d.ownTotalPoint = 67;
        d.opTotalPoint = 30;
        return d;
    }

    ginJiesuanView* Board(const ginJiesuanData& data) { return ginJiesuanView::Open(nullptr, data); }
    GinJiesuanResult_view* Result(eGinJiesuanResultType face) {
        // OpenView gets only the name, so the face is handed over through this static and must be
        // set before the view opens.
        GinJiesuanResult_view::mJiesuanType = face;
        auto opened = UI().OpenView(GinJiesuanResult_view::kName);
        // Null stands both for a view that failed to open and for one of another type, so callers
        // should check it before use.
        return opened ? dynamic_cast<GinJiesuanResult_view*>(*opened) : nullptr;
    }

    static std::string Text(engine::Text* t) { return t ? t->text() : "<none>"; }
    static std::string Text(engine::GameObject* node, const std::string& path) {
        engine::GameObject* child = node ? node->Find(path) : nullptr;
        engine::Text* t = child ? child->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Looks at the node's own flag only. A node under an inactive parent can still count as active
    // here, and a null node counts as inactive.
    static bool Active(engine::GameObject* node) { return node && node->activeSelf(); }
    static engine::RectTransform* Rt(const JieSuanCardItem& item) { return item.mIns.Get(); }
    // An item without an instance gives -9999, far off any expected place, so a comparison fails
    // instead of reading through null.
    static float X(const JieSuanCardItem& item) { return item.mIns ? item.mIns->localPosition().x : -9999.f; }
    static std::string CardOf(const JieSuanCardItem& item) {
        if (!item.mIns) return "<none>";
        auto* mono = item.mIns->gameObject()->GetComponent<GinPokeMono>();
        return mono ? mono->mData.ToString() : "<none>";
    }
    static std::string Name(const GinPokeData& d) { return d.ToString(); }
    // Goes through the same ToString as CardOf, so a test can write a card as "4H" and compare it
    // without knowing the text form.
    static std::string Name(const std::string& card) { return GinPokeData(Card(card), -1).ToString(); }
};

}  // namespace poke::test
