/*
 * Connects the red/black table to the rest of the client by handing out factories and callbacks.
 * Installing registers the lobby entry and the two views, then sets the makers for the chip
 * selection, the table's systems, the stage steps and the head parts, and last the callback for
 * the player's own throws. The table objects themselves are made only when a factory is called.
 * The callbacks look up the current view or table data each time they run, so installing needs no
 * open table, and they have to cope with finding none.
 */
#include "client/redblack/RedBlackInstall.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/lobby/GameEntryBase.h"
#include "client/login/views/WifiSystem.h"
#include "client/redblack/RBChipTextStateSystem.h"
#include "client/redblack/RB_FreshSelectChip.h"
#include "client/redblack/RedBlackBetRules.h"
#include "client/redblack/RedBlackFightBtnListenerSystem.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/rb_list_view.h"
#include "client/redblack/RedBlackFightAnis.h"
#include "client/redblack/RedBlackFightFreshCoins.h"
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackFightShowCoinSystem.h"
#include "client/redblack/RBEmojiSystem.h"
#include "client/redblack/RBMostWinBetEffectSystem.h"
#include "client/redblack/RBPopShowSystem.h"
#include "client/redblack/RBWinEffects.h"
#include "client/redblack/RBTimeShow.h"
#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/redblack/RedBlackFightUIFreshSystem.h"
#include "client/redblack/rbWeb.h"
#include "client/redblack/red_black_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// The table owns its signal icon as one of its systems; the icon keeps its
// own subscriptions, made when it is.
class RedBlackWifiHolder : public ISystem {
public:
    // The icon gets a function that finds its parent rather than the parent itself, so the view is
    // looked up at the time of the call. The function gives null when there is no view or the view
    // has no button node.
    RedBlackWifiHolder()
        : mWifi_(std::make_unique<WifiSystem>(
              []() -> engine::GameObject* {
                  red_black_view* view = red_black_view::Current();
                  return view && view->commonBtn_tr ? view->commonBtn_tr->gameObject() : nullptr;
              },
              -40.f, -150.f)) {
        ENGINE_SLOT_CTOR_AFTER(RedBlackWifiHolder);
    }
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override {
        ENGINE_SLOT(RedBlackWifiHolder, HandleMsg, sender, ms, extra);
        return false;
    }

private:
    // Sole owner of the icon: dropping the holder from the table's systems destroys the icon with
    // it.
    std::unique_ptr<WifiSystem> mWifi_;
};

}  // namespace

// The lambdas capture nothing, so the returned set can be copied and kept for any length of time.
// Systems with a protected constructor that befriends SystemBase, such as
// RedBlackFightStageMgrSystem, can't be built by make_unique and go through SystemBase::Create.
RedBlackSystemMakers RedBlackTableSystems() {
    ENGINE_SLOT_STATIC(poke, RedBlackTableSystems);
    RedBlackSystemMakers makers;
    makers.buttons = [] { return SystemBase::Create<RedBlackFightBtnListenerSystem>(); };
    makers.wifi = [] { return std::make_unique<RedBlackWifiHolder>(); };
    makers.chipTextState = [] { return SystemBase::Create<RBChipTextStateSystem>(); };
    // Unlike its neighbours this one makes no system: it is an action that returns nothing.
    makers.unloadUnused = [] { AssetManager::UnloadUnusedAssets(); };
    makers.player = [] { return SystemBase::Create<RedBlackFightPlayerSystem>(); };
    makers.stageMgr = [] { return SystemBase::Create<RedBlackFightStageMgrSystem>(); };
    makers.uiFresh = [] { return SystemBase::Create<RedBlackFightUIFreshSystem>(); };
    makers.freshCoins = [] { return SystemBase::Create<RedBlackFightFreshCoins>(); };
    makers.showCoin = [] { return SystemBase::Create<RedBlackFightShowCoinSystem>(); };
    makers.settlement = [] { return SystemBase::Create<RedBlackFightSettlementSystem>(); };
    makers.mostWinBet = [] { return SystemBase::Create<RBMostWinBetEffectSystem>(); };
    makers.popShow = [] { return SystemBase::Create<RBPopShowSystem>(); };
    makers.emoji = [] { return SystemBase::Create<RBEmojiSystem>(); };
    return makers;
}

void InstallRedBlackTable() {
    ENGINE_SLOT_STATIC(poke, InstallRedBlackTable);
    // Both arguments are factories, so neither the entry nor its web handle is built at start-up.
    enter::GameEntries::Install(
        enter::eGameEntry::RedBlack, [] { return std::make_unique<RedBlackEntry>(); },
        [] { return rbWeb::MakeHandle(); });
    red_black_view::Register();
    rb_list_view::Register();
    // Has to come before the first refresh request: a refresh registry built without this maker
    // leaves key 1 empty until eClearOldData drops it.
    RedBlackFightFuncUi::SetSelectChipMaker([] { return std::make_unique<RB_FreshSelectChip>(); });
    RedBlackSystemMakers::Set(RedBlackTableSystems());
    // Works on a copy, and the stages see the changes only at the Set call below. Each hook the
    // struct declares is assigned here; one added later would keep its earlier value until it is
    // assigned too.
    RedBlackStageSteps steps = RedBlackStageSteps::Get();
    steps.timeShow = [](int32_t betTime, int64_t betEndTime) -> RedBlackStageSteps::Step {
        // Only the duration becomes a float. The end time stays a 64-bit integer, since a float
        // holds every whole number exactly only up to 16777216.
        return std::make_unique<RBTimeShow>(static_cast<float>(betTime), betEndTime);
    };
    steps.headPos = [](int32_t slot) -> std::optional<glm::vec3> {
        red_black_view* view = red_black_view::Current();
        engine::RectTransform* head = view ? view->GetHeadPos(slot) : nullptr;
        // An empty result lets the caller tell a missing head from one that stands at the world
        // origin.
        if (!head) return std::nullopt;
        return head->position();
    };
    steps.transitBegin = [](bool roundBegin) {
        red_black_view* view = red_black_view::Current();
        // Without a view the usual length is still returned, so the stage's timing doesn't
        // collapse to zero.
        return view ? view->TransitAniBegin(roundBegin) : red_black_view::kTransitTime;
    };
    steps.transitEnd = [] {
        if (red_black_view* view = red_black_view::Current()) view->TransitAniEnd();
    };
    // The table's own animations; without its view a step only keeps its time.
    steps.beginAni = []() -> RedBlackStageSteps::Step {
        // The lambda names its return type because it returns both nullptr and a pointer to a
        // derived class; deduction would fail on the two different types.
        red_black_view* view = red_black_view::Current();
        if (!view || !view->gameBeginAniNode_tr) return nullptr;
        return std::make_unique<RedBlackFightBeginAni>(view->gameBeginAniNode_tr->gameObject());
    };
    steps.dispatchCards = []() -> RedBlackStageSteps::Step {
        red_black_view* view = red_black_view::Current();
        // The animation takes the view by reference, so the check has to come before the
        // dereference.
        if (!view) return nullptr;
        return std::make_unique<RedBlackFightDispatchCardsAni>(*view);
    };
    steps.openResult = [](const RedBlackReslutData& blue, const RedBlackReslutData& red) -> RedBlackStageSteps::Step {
        // The view is only tested for presence here; the card and result handles arrive inside the
        // two arguments.
        if (!red_black_view::Current()) return nullptr;
        return std::make_unique<RedBlackFightOpenResultAni>(blue, red);
    };
    steps.frameLight = [](const std::vector<engine::Handle<engine::GameObject>>& frames,
                          bool redWon) -> RedBlackStageSteps::Step {
        if (!red_black_view::Current()) return nullptr;
        return std::make_unique<RedBlackFightFrameLightAni>(frames, redWon);
    };
    steps.setCardFaces = [](const std::vector<int32_t>& cards) {
        if (red_black_view* view = red_black_view::Current()) RedBlackCardFaces::Set(*view, cards);
    };
    // These two steps are made without looking for a view, unlike the ones above. The coins step
    // gets its winner and target positions later, as the argument it is begun with.
    steps.winGolds = []() -> RedBlackStageSteps::Step { return std::make_unique<RBWinGoldsV2>(); };
    steps.showWin = []() -> RedBlackStageSteps::Step { return std::make_unique<RBPlayerShowWin>(); };
    RedBlackStageSteps::Set(std::move(steps));
    RedBlackFightPlayer::SetThrowerSwitch(&RedBlackFightPlayerSystem::SwitchThrower);
    RedBlackHeadParts parts;
    // Each call gives a new object, so heads don't share a thrower.
    parts.throwGold = [] { return std::make_unique<UIHeadThrowGold>(); };
    parts.selfThrowGold = [] { return std::make_unique<UIHeadSelfThrowGold>(); };
    parts.otherThrowGold = [] { return std::make_unique<UIHeadOtherThrowGold>(); };
    RedBlackHeadParts::Set(std::move(parts));
    // A passed bet's chip flies from the own seat at once: its thrower is told what.
    RedBlackBetRules::SetOwnThrow([](int32_t area, int32_t chip) {
        RedBlackFightData* table = RedBlackFightDataUtil::mData();
        IUIHeadBase* seat = table ? table->mPlayers.GetHeadFunc(RedBlackFightPlayer::selfIdx) : nullptr;
        // A dynamic_cast of a null pointer gives null, so this one test covers a missing table, an
        // empty seat and a seat that can't throw the player's own chips. In all three cases the
        // throw is skipped.
        if (auto* own = dynamic_cast<IHeadSelfThrowGold*>(seat)) {
            own->mGoldArea(area);
            // One chip per call: the count is fixed at 1 and the chip argument goes in as the
            // type.
            own->mGoldNum(1);
            own->mGoldType(chip);
        }
    });
}

}  // namespace poke
