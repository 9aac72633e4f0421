/*
 * Feeds hands to the Gin13Rummy singleton and checks which sounds the analysis sets off, where
 * each table kind places its models, and how the hints start and close. In the component test, a
 * hand is set, analysed and then announced with a message that carries a pointer to the fake
 * voice, which records the sound ids it is given. The other tests open a table view and look at
 * its playing sounds, its model list or a journal the hints write to. Hooks and node makers are
 * set before the view opens, because the models use them while it opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "client/gin13/DropCardStaticsTableModel.h"
#include "client/gin13/Gin13AssistantModel.h"
#include "client/gin13/Gin13GuidModel.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/gin13/Gin13PureSequenceSounds.h"
#include "client/gin13/Gin13ViewHandleModel.h"
#include "client/gin13/countdownModel.h"
#include "client/table/TableCues.h"
#include "engine/time/Engine.h"
#include "tests/gin13/Gin13ModelsScene.h"

namespace poke {
namespace {

using test::Gin13ModelsScene;

// Three pure runs (A-3 of clubs, 4-6 of hearts, 7-9 of spades) plus three jacks, so one analysis
// finds the pure and the second sequence together.
constexpr const char* kRuns = "AC 2C 3C 4H 5H 6H 7S 8S 9S JC JD JH KD";
// A-3 of clubs is the one run here. The other suits have gaps, as in 4H 6H 8H, so a second
// sequence has to come from a later hand.
constexpr const char* kPureOnly = "AC 2C 3C 4H 6H 8H 7S 9S JS QC KD 2D 5D";
// Both runs need an X card to close a gap (AC 2C X1 and 4H X2 6H), so there are two sequences and
// neither is pure.
constexpr const char* kTwoRuns = "AC 2C X1 4H X2 6H 8H 7S 9S QC KD 2D 5D";
// One card of each rank with no neighbours inside a suit, which rules out both sets and runs.
constexpr const char* kNothing = "AC 3C 5C 7H 9H JH KS 2S 4S 6D 8D TD QD";

class Gin13CardSoundTest : public Gin13ModelsScene {
protected:
    std::vector<int32_t> played;
    bool busy = false;
    // Both lambdas capture the fixture, so a test can change busy or clear played between analyses
    // and the same voice follows.
    CardSoundVoice voice{[this] { return busy; }, [this](int32_t id) { played.push_back(id); }};

    // The controller's analysis of `cards`, announced to the component as the card-sound model would.
    void Analyse(Gin13PureSequenceSounds& sounds, const char* cards) {
        // The message carries nothing but the voice, so the hand must be set and its strategy
        // calculated before the component is told. The any holds a CardSoundVoice pointer, and a
        // cast out of it must name exactly that type.
        Gin13Rummy::Instance().SetCards(test::GinCards(cards));
        Gin13Rummy::Instance().CalcStrategy();
        EXPECT_FALSE(sounds.HandleMsg(0, eMsg::eCalcedGin13Groups, std::any(&voice))) << "never takes the message";
    }
};

TEST_F(Gin13CardSoundTest, BothSequencesAtOnceCheerOnceAndEachAloneCheersOnceForTheView) {
    {
        // What has already been cheered is remembered in this object, so each block builds a new
        // one to stand for a newly opened view.
        Gin13PureSequenceSounds sounds;
        Analyse(sounds, kRuns);
        // Two sequences found in one analysis give the single sound 50, not sound 47 twice.
        EXPECT_EQ(played, (std::vector<int32_t>{50}));
        Analyse(sounds, kRuns);
        Analyse(sounds, kNothing);
        Analyse(sounds, kRuns);
        EXPECT_EQ(played.size(), 1u) << "later analyses cheer no more";
    }
    // The record belongs to the fixture and outlives the block, so it is emptied before the next
    // object is tried.
    played.clear();
    {
        Gin13PureSequenceSounds sounds;
        Analyse(sounds, kPureOnly);
        EXPECT_EQ(played, (std::vector<int32_t>{47}));
        // The pure run was cheered by the hand before, so this analysis adds just the second
        // sequence and plays 47 again instead of 50.
        Analyse(sounds, kRuns);
        EXPECT_EQ(played, (std::vector<int32_t>{47, 47})) << "the second sequence cheers once more";
        Analyse(sounds, kRuns);
        EXPECT_EQ(played.size(), 2u);
    }
    played.clear();
    {
        // A busy voice skips the cheer, and it is not offered again.
        Gin13PureSequenceSounds sounds;
        busy = true;
        Analyse(sounds, kTwoRuns);
        busy = false;
        Analyse(sounds, kTwoRuns);
        EXPECT_TRUE(played.empty());
        // The flag is set although nothing was heard. That is why the second analysis, with a free
        // voice, stays silent too.
        EXPECT_TRUE(sounds.mPlayedHas2Seq);
        EXPECT_FALSE(sounds.mPlayedPureSound);
        // Other messages are not its business.
        EXPECT_FALSE(sounds.HandleMsg(0, eMsg::eDiscardCardFreshEnd, std::any(&voice)));
        EXPECT_FALSE(sounds.CanPlaySound());
    }
}

TEST_F(Gin13CardSoundTest, TheTablesSoundModelCheersTheHandAndRemarksOnABigDeadwoodDrop) {
    game_view* view = OpenPoints();
    ASSERT_NE(Model<HandleCardSound>(view), nullptr);
    // Playing() is asked again at each call, so the count reflects the sounds at that moment.
    auto count = [](const std::string& id) {
        const auto playing = Playing();
        return std::count(playing.begin(), playing.end(), id);
    };
    Hand(kNothing);
    // The deadwood of the worst hand is kept as the starting point from which the fall is
    // measured.
    const int32_t before = Gin13Rummy::Instance().mGroups->mInvalidNum;
    EXPECT_EQ(Playing(), std::vector<std::string>{});
    Hand(kRuns);
    EXPECT_EQ(count("50"), 1);
    // Guards the last check: with a fall below 20 the remark would not be due, and a missing sound
    // 48 would prove nothing.
    ASSERT_GE(before - Gin13Rummy::Instance().mGroups->mInvalidNum, 20);
    engine::Engine::Instance().Step(1.5);
    Post(eMsg::eDiscardCardFreshEnd);
    EXPECT_EQ(count("48"), 1) << "a drop of 20 or more at the 13-card table";
}

// Runs in the order the creators list them; the list of each table kind
// keeps the 13-card models at their places around the shared ones.
TEST_F(Gin13CardSoundTest, EachCreatorPlacesTheTableModelsInTheirOrder) {
    const std::vector<std::function<std::shared_ptr<IGameViewCreator>()>> makers = {
        [] { return std::make_shared<Gin13GameViewCreator>(); },
        [] { return std::make_shared<GinPool13GameViewCreator>(); },
        [] { return std::make_shared<GinPRIX13GameViewCreator>(); },
    };
    for (size_t k = 0; k < makers.size(); ++k) {
        SCOPED_TRACE(k);
        game_view* view = OpenWith(makers[k]());
        ASSERT_NE(view, nullptr);
        const auto& all = view->ModelFunctions();
        // Gives the index of the first model that matches, or -1 if there is none, so a missing
        // model fails the order checks below.
        auto at = [&](auto is) {
            auto it = std::find_if(all.begin(), all.end(), is);
            return it == all.end() ? -1 : static_cast<int>(it - all.begin());
        };
        // The tag is a null pointer that just carries the type to look for. The dynamic_cast also
        // accepts classes derived from that type.
        auto of = [&](auto* tag) {
            using T = std::remove_pointer_t<decltype(tag)>;
            return at([](const auto& m) { return dynamic_cast<T*>(m.get()) != nullptr; });
        };
        // The view's own models take indexes 0 to 4, so the game's list starts at 5 and its second
        // entry is at 6.
        const int heads = 5;  // after the view's own five
        // The controller is a singleton, so it is found by address and not by type.
        const int self = at([](const auto& m) { return m.get() == static_cast<IGameViewFunctionModel*>(&Gin13Rummy::Instance()); });
        EXPECT_EQ(of(static_cast<DropCardStaticsTableModel*>(nullptr)), heads + 1) << "second in the game's list";
        const int handle = of(static_cast<Gin13ViewHandleModel*>(nullptr));
        EXPECT_GT(handle, heads + 1);
        EXPECT_EQ(handle + 1, self) << "just before the controller";
        const int assist = of(static_cast<Gin13AssistantModel*>(nullptr));
        const int objective = of(static_cast<Gin13ObjectiveModel*>(nullptr));
        const int opt = of(static_cast<Gin13ViewOpt*>(nullptr));
        const int sound = of(static_cast<HandleCardSound*>(nullptr));
        const int guid = of(static_cast<Gin13GuidModel*>(nullptr));
        EXPECT_GT(assist, self);
        EXPECT_EQ(assist + 1, objective);
        EXPECT_LT(objective, opt);
        EXPECT_GT(sound, opt);
        EXPECT_GT(guid, sound);
        if (k == 2) {
            EXPECT_GT(of(static_cast<countdownModel*>(nullptr)), guid);
        }
        Close();
    }
}

// Writes its start and close into a journal owned by the test, which has to outlive the view. The
// helper it is given is kept so that the test can query it afterwards.
struct Hint : IGuidNode {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    GuidHelper* helper = nullptr;
    void Init(GuidHelper& h) override {
        helper = &h;
        journal->push_back("init " + name);
    }
    void Close() override { journal->push_back("close " + name); }
};
struct PickHint : Hint {};
struct ThrowHint : Hint {};
// Derives from ThrowHint so that a lookup by base type can be told apart from one by exact type.
struct ThrowHintLater : ThrowHint {};

TEST_F(Gin13CardSoundTest, TheHintsStartInOrderOutsideATutorialAndFindEachOtherByExactType) {
    std::vector<std::string> journal;
    auto make = [&](auto hint, const char* name) {
        auto h = std::make_shared<decltype(hint)>();
        h->journal = &journal;
        h->name = name;
        return h;
    };
    auto pick = make(PickHint{}, "pick");
    auto later = make(ThrowHintLater{}, "throw");
    // The null entry shows that a maker may leave a gap: the journal below lists the three real
    // hints and nothing for it.
    Gin13GuidModel::SetNodeMaker([&] { return Gin13GuidModel::Nodes{pick, nullptr, later, make(Hint{}, "gin")}; });
    game_view* view = OpenPoints();
    Gin13GuidModel* guid = Model<Gin13GuidModel>(view);
    ASSERT_NE(guid, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"init pick", "init throw", "init gin"}));
    ASSERT_NE(pick->helper, nullptr);
    EXPECT_EQ(pick->helper->mView, view);
    EXPECT_EQ(pick->helper->Find<PickHint>(), pick.get());
    EXPECT_EQ(pick->helper->Find<ThrowHint>(), nullptr) << "a derived hint does not stand in for its base";
    EXPECT_EQ(pick->helper->Find<ThrowHintLater>(), later.get());
    journal.clear();
    Close();
    // Hints close in the order they started, not in reverse.
    EXPECT_EQ(journal, (std::vector<std::string>{"close pick", "close throw", "close gin"}));

    journal.clear();
    Gin13Rummy::Hooks hooks;
    hooks.isInTutorial = [] { return true; };
    Gin13Rummy::SetHooks(hooks);
    view = OpenPoints();
    guid = Model<Gin13GuidModel>(view);
    ASSERT_NE(guid, nullptr);
    EXPECT_FALSE(guid->mNodes.has_value()) << "no hint in a tutorial";
    Close();
    EXPECT_TRUE(journal.empty());
    // Hooks and node maker are static and would reach later tests. The maker also captures this
    // test's locals by reference, so it must not outlive them.
    Gin13Rummy::SetHooks({});
    Gin13GuidModel::SetNodeMaker({});
}

}  // namespace
}  // namespace poke
