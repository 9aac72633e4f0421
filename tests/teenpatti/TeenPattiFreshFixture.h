/*
 * Builds the scene the Teen Patti refresh tests run in and records what the refreshers ask of it.
 * Build() puts up the table data and a hand-made view, replaces the hooks with recorders, and
 * creates the router last. A test then seats players, posts a refresh key and reads the nodes back
 * by path. An animation asked for through a hook stays open as a HeldEffect until the test calls
 * Finish() or End(), so the states before and after its end action can be checked apart. The hooks
 * and finders are process-wide, so TearDown() has to put them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/core/MsgMgr.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiFuncUi.h"
#include "client/teenpatti/TeenPattiHeadUi.h"
#include "client/teenpatti/TeenPattiUIFreshSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/table/TableSession.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke::test {

// An animation that waits for the test: Finish() plays it to its end,
// End() cuts it short; either runs its end action once.
class HeldEffect : public ITeenPattiFreshEffect {
public:
    HeldEffect(std::string kind, std::function<void()> done) : mKind(std::move(kind)), mDone(std::move(done)) {}
    // Counts each call, even one that comes after the end action has run, so a test can tell how
    // often the code under test cut the animation. mFinished stays as it was: an effect that was
    // only cut short still reports IsFinish() as false.
    void End() override {
        ++mEnds;
        Run();
    }
    bool IsFinish() const override { return mFinished; }
    void Finish() {
        // Set before the end action runs, so code called from that action already sees the effect
        // as finished.
        mFinished = true;
        Run();
    }
    std::string mKind;
    int mEnds = 0;
    bool mRan = false;

private:
    void Run() {
        if (mRan) return;
        // Marked before the call, not after: an end action that comes back into End() or Finish()
        // on the same effect finds the flag set and does not run twice.
        mRan = true;
        if (mDone) mDone();
    }
    std::function<void()> mDone;
    bool mFinished = false;
};

// One chip asked of the chip animation.
struct ChipAsk {
    // The seat and amount are kept exactly as the hook received them. The effect is shared with
    // the code that asked, so a test can still finish or inspect it after that code has let go.
    int32_t seat;
    int32_t amount;
    std::shared_ptr<HeldEffect> effect;
};

// Every post of the listed ids, in order.
class FreshBus : public IMsg {
public:
    explicit FreshBus(std::vector<eMsg> ids) : mIds(std::move(ids)) {
        // The bus is handed this object's address, so the log must stay where it was built until
        // its destructor has taken the ids back.
        for (eMsg ms : mIds) MsgMgr::Instance().Regist(ms, this);
    }
    ~FreshBus() override {
        // The message manager may already be gone when a log is destroyed late. Asking
        // HasInstance() first avoids calling into it then.
        if (MsgMgr::HasInstance())
            for (eMsg ms : mIds) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        mSeen.push_back(ms);
        return false;
    }
    int Count(eMsg ms) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise; an id that was not listed in the
        // constructor counts 0, whether or not it was posted.
        for (eMsg seen : mSeen) n += seen == ms;
        return n;
    }
    std::vector<eMsg> mSeen;

private:
    std::vector<eMsg> mIds;
};

// The table view's nodes built by hand under one root (texts read as their
// keys), five heads over it, the router subscribed, and every animation,
// sound and routine of the refreshers held for the test to read and play.
class TeenPattiFreshScene : public ::testing::Test {
protected:
    engine::World& world = engine::World::Instance();
    std::shared_ptr<TipsLog> tips = std::make_shared<TipsLog>();
    std::shared_ptr<TeenPattiData> data;
    engine::ObjectRef root;
    std::unique_ptr<TeenPattiUIFreshSystem> router;

    std::vector<ChipAsk> chips;
    // One entry per hook call, in call order. The lists below run parallel to these: deals[i]
    // belongs to dealItems[i] and dealBoots[i], and flips[i] to flipCards[i] and flipBacks[i].
    std::vector<std::shared_ptr<HeldEffect>> deals, flips, payouts;
    std::vector<std::vector<TeenPattiDealCard>> dealItems;
    // Addresses of the caller's own boot lists, not copies, so a test sees later changes to them.
    // An entry may be read only while the list it points to still exists.
    std::vector<std::vector<std::shared_ptr<AddBetsData>>*> dealBoots;
    std::vector<std::vector<engine::Handle<GinPokeMono>>> flipCards;
    std::vector<bool> flipBacks;
    std::vector<int32_t> sounds;
    int deskEffects = 0;

    void SetUp() override { Build(false); }

    // Order matters here: the scene comes first, then the data and the view, then the finder and
    // hooks, and the router last, so that it starts with all of them in place. The gem flag picks
    // the table's currency and is passed on to the data.
    void Build(bool gem) {
        SetUpTableScene(world, tips, {"rankUpdate_view"});
        data = EnterTable(gem);
        MakeView();
        // The finder captures its own copy of the reference, so assigning another object to root
        // later does not redirect it. A test that swaps the view must install a new finder as
        // well.
        engine::ObjectRef view = root;
        TeenPattiViewNodes::SetRootFinder([view] { return view.Get(); });
        TeenPattiFreshHooks hooks;
        hooks.downChip = [this](int32_t seat, engine::GameObject*, engine::GameObject*, int32_t amount,
                                std::function<void()> done) {
            auto fx = std::make_shared<HeldEffect>("chip", std::move(done));
            // The effect goes both into the record and back to the caller, so the two share one
            // object and finishing it from the test is seen by the refresher.
            chips.push_back({seat, amount, fx});
            return fx;
        };
        hooks.dealCards = [this](std::vector<TeenPattiDealCard> items, engine::GameObject*,
                                 std::vector<std::shared_ptr<AddBetsData>>& boot, std::function<void()> done) {
            auto fx = std::make_shared<HeldEffect>("deal", std::move(done));
            dealItems.push_back(std::move(items));
            // The boot list arrives by reference and only its address is stored, while the items
            // above are moved into the record.
            dealBoots.push_back(&boot);
            deals.push_back(fx);
            return fx;
        };
        hooks.cardsFlip = [this](std::vector<engine::Handle<GinPokeMono>> cards, bool back,
                                 std::function<void()> done) {
            auto fx = std::make_shared<HeldEffect>("flip", std::move(done));
            flipCards.push_back(std::move(cards));
            flipBacks.push_back(back);
            flips.push_back(fx);
            return fx;
        };
        hooks.settlement = [this](std::function<void()> done) {
            auto fx = std::make_shared<HeldEffect>("payout", std::move(done));
            payouts.push_back(fx);
            return fx;
        };
        hooks.playSound = [this](int32_t id) { sounds.push_back(id); };
        hooks.playDeskEffect = [this](engine::GameObject*) { ++deskEffects; };
        TeenPattiFreshHooks::Set(std::move(hooks));
        // Every card value of the deck has a face.
        GinPokeData::SetSpriteLoader([](const std::string& path) -> std::optional<std::string> { return path; });
        router = SystemBase::Create<TeenPattiUIFreshSystem>();
    }

    void TearDown() override {
        // The router goes first, while the hooks and the view finder it was created with still
        // stand. The hooks capture this fixture, so they must be emptied before it is destroyed.
        router.reset();
        TeenPattiFreshHooks::Set({});
        TeenPattiViewNodes::SetRootFinder(nullptr);
        TeenPattiFuncUi::ResetMakers();
        GinPokeData::SetSpriteLoader(nullptr);
        TearDownTableScene();
    }

    // Walks the path one segment at a time, reusing a child that exists and creating one that does
    // not, and returns the last node. After "deskChips_tr/deskNode_tr/glodsEffect", a call for
    // "deskChips_tr/deskNode_tr/totalChips_txt" creates only the text node. Repeating a path is
    // therefore harmless and serves as a lookup.
    engine::GameObject* Add(engine::GameObject* parent, const std::string& path) {
        engine::GameObject* at = parent;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            engine::GameObject* next = at->Find(name);
            if (!next) {
                next = world.CreateObject(name, at);
                next->AddComponent<engine::RectTransform>();
            }
            at = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    template <class T>
    T* AddWith(engine::GameObject* parent, const std::string& path) {
        engine::GameObject* ob = Add(parent, path);
        auto* part = ob->GetComponent<T>();
        // An existing component is returned instead of adding a second one, so this too may be
        // repeated on the same path.
        return part ? part : ob->AddComponent<T>();
    }

    void MakeView() {
        auto* view = world.CreateObject("teenPatti_view");
        view->AddComponent<engine::RectTransform>();
        view->AddComponent<engine::Canvas>()->sortingOrder = 40;
        root = engine::ObjectRef(view);
        for (int seat = 0; seat < kTeenPattiSeats; ++seat) {
            const std::string group = "cardsGroupParent_tr/cardGroup_" + std::to_string(seat);
            Add(view, group + "/parent");
            AddWith<engine::Text>(view, group + "/btnSee/state");
            AddWith<engine::Text>(view, group + "/stateLabel/stateLabel");
            Add(view, group + "/ThanCardBtn");
            Add(view, group + "/ThanCardEffect")->SetActive(false);
            AddWith<engine::Text>(view, group + "/resultTypeNode/result");
            // The result text was added one line above, so this call finds its parent already
            // there and only hides it. The text starts out hidden through its parent.
            Add(view, group + "/resultTypeNode")->SetActive(false);
            Add(view, "headParent_tr/head" + std::to_string(seat) + "_tr");
        }
        Add(view, "chipsNodeParent_tr");
        // The desk starts fully transparent, so a test that finds another alpha knows that a
        // refresher changed it.
        AddWith<engine::CanvasGroup>(view, "deskChips_tr")->alpha = 0.f;
        Add(view, "deskChips_tr/deskNode_tr/glodsEffect");
        AddWith<engine::Text>(view, "deskChips_tr/deskNode_tr/totalChips_txt");
        Add(view, "dealCardRoot_tr");
        AddWith<engine::Image>(view, "effectNode/forceResultTopBg_tr");
        AddWith<engine::Image>(view, "effectNode/forceResultDownBg_tr");
        AddWith<engine::Text>(view, "effectNode/forceResult_txt");
        Add(view, "trusteeship_tr");
        Add(view, "cardsGroupParent_tr/thanCard_tr")->SetActive(false);
        Add(view, "ThanCardEffectExt_tr");
    }

    // Gives null both for a missing node and for a view that has been destroyed, which lets the
    // readers below work without checks of their own.
    engine::GameObject* View(const std::string& path) const { return root.Get() ? root->Find(path) : nullptr; }
    // A missing node reads as not shown. A false result alone does not prove that the node exists,
    // so a misspelt path would pass an EXPECT_FALSE.
    bool Shown(const std::string& path) const {
        engine::GameObject* ob = View(path);
        return ob && ob->activeSelf();
    }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* ob = View(path);
        auto* text = ob ? ob->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing node or text component apart from a text that is present but
        // empty.
        return text ? text->text() : "<none>";
    }

    // A head object with every part the head widget and its marks look for.
    engine::GameObject* MakeHeadObject(engine::GameObject* parent) {
        auto* head = world.CreateObject("teenpatti_head", parent);
        head->AddComponent<engine::RectTransform>();
        AddWith<engine::Image>(head, "headImg");
        AddWith<engine::Image>(head, "timeImg");
        AddWith<engine::Image>(head, "bar");
        AddWith<engine::Image>(head, "coinRoot/coin");
        AddWith<engine::Text>(head, "coinRoot/coinNum");
        AddWith<engine::Image>(head, "watcher");
        Add(head, "state/effect/inner");
        for (const char* mark : {"dark", "TeenPatti_defeat", "robot", "thanCardState/thanCardYes/icon",
                                 "thanCardState/thanCardNo/icon"})
            Add(head, mark)->SetActive(false);
        // Adding this text also creates "think" under the thanCardState node that the marks above
        // have already made. Only the listed marks start hidden.
        AddWith<engine::Text>(head, "thanCardState/think/think_text");
        return head;
    }

    // The five heads at their slots, as the heads system keeps them.
    void MakeHeads() {
        data->mHeadUis.clear();
        for (int32_t i = 0; i < kTeenPattiSeats; ++i)
            data->mHeadUis.push_back(std::make_shared<TeenPattiHeadUi>(
                MakeHeadObject(View("headParent_tr/head" + std::to_string(i) + "_tr")), i));
    }
    // The list holds the heads under another type, so they are cast back here. at() throws for a
    // seat without an entry, for example when no heads have been made.
    TeenPattiHeadUi& Head(int32_t seat) { return static_cast<TeenPattiHeadUi&>(*data->mHeadUis.at(seat)); }
    bool HeadShown(int32_t seat, const std::string& path) {
        engine::GameObject* ob = Head(seat).mUiOb_.Get();
        engine::GameObject* node = ob ? ob->Find(path) : nullptr;
        return node && node->activeSelf();
    }

    // Seats the players and maps the heads to them.
    void SeatAll(const std::vector<game::GamePlayer>& players) {
        // The players are rebuilt before the mapping, which has to work on the new seating.
        // Calling this again with another list moves the same heads to the new players.
        data->mPlayers.RebuildWarpPlayer(players);
        TeenPattiHeadCal().Calc();
    }

    // A card view as the card cache hands them out.
    GinPokeMono* MakeCard(const std::string& name) {
        auto* ob = world.CreateObject(name);
        ob->AddComponent<engine::RectTransform>();
        AddWith<engine::Image>(ob, "Card");
        AddWith<engine::Image>(ob, "cardback");
        return ob->AddComponent<GinPokeMono>();
    }
    void FillCache(int count) {
        // A deal takes three cards for each hand, so two seated players need a count of 6.
        for (int i = 0; i < count; ++i) GinPokeCache::Instance().Add2Cache(MakeCard("cached"));
    }
    // Three dealt card views for a seat.
    std::vector<GinPokeMono*> DealTo(int32_t seat) {
        // Skips the deal animation: each card is put straight under its seat's parent node and
        // entered in the data, so flips and hand states can be tested without a deal first. The
        // returned pointers are in dealing order.
        std::vector<GinPokeMono*> cards;
        for (int i = 0; i < 3; ++i) {
            GinPokeMono* card = MakeCard("card_" + std::to_string(i));
            card->gameObject()->SetParent(View("cardsGroupParent_tr/cardGroup_" + std::to_string(seat) + "/parent"));
            data->AddUiCard(seat, card);
            cards.push_back(card);
        }
        return cards;
    }

    // The key travels as an eTeenPattiUI inside the message's extra value. Post and Force differ
    // only in the message id they send.
    static void Post(eTeenPattiUI key) { MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, key); }
    static void Force(eTeenPattiUI key) { MsgMgr::Instance().SendMsg(0, eMsg::eForceFreshUI, key); }
    static void Frames(double seconds, double dt = 1.0 / 60) {
        // Steps whole frames, so the time is rounded up: 0.04 s at 1/60 s takes three steps, or
        // 0.05 s. The small margin keeps rounding in the summed t from adding a step: 0.05 s stays
        // at three even if the sum lands just under 0.05. Zero seconds take no step.
        for (double t = 0; t < seconds - 1e-9; t += dt) engine::Engine::Instance().Step(dt);
    }
    static int32_t Card(int32_t suit, int32_t rank) { return GinPokeUtil::SuitRank2Value(suit, rank); }
};

// Seat() with a purse: the amount goes into the gold field, and 0 stands when a test does not care
// about money.
inline game::GamePlayer Player(const std::string& id, int32_t pos, int32_t gold = 0, bool watcher = false) {
    game::GamePlayer p = Seat(id, pos, watcher);
    p.mutable_info()->set_gold(gold);
    return p;
}

}  // namespace poke::test
