/*
 * Connects the Teen Patti table to the client by filling registries of callbacks, so that the
 * lobby can open it and its refreshers can start effects, routines and sounds. What is registered
 * are functions for later use; no system or effect is made during the install. The lobby entries
 * come last, when the makers, hooks and view they depend on are in place.
 */
#include "client/teenpatti/TeenPattiInstall.h"

#include <memory>
#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/RoutineRunner.h"
#include "client/lobby/GameEntryBase.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/ITeenPattiEffect.h"
#include "client/teenpatti/TeenPattiBtnListenerSystem.h"
#include "client/teenpatti/TeenPattiEffect_CardsFlip.h"
#include "client/teenpatti/TeenPattiEffect_DealCards.h"
#include "client/teenpatti/TeenPattiEffect_DownChip.h"
#include "client/teenpatti/TeenPattiEffect_Settlement.h"
#include "client/teenpatti/TeenPattiEmojiSystem.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiExtensionSystem.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiObserverSystem.h"
#include "client/teenpatti/TeenPattiPanelSystem.h"
#include "client/teenpatti/TeenPattiShowPopSystem.h"
#include "client/teenpatti/TeenPattiUIFreshSystem.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "client/teenpatti/teenPatti_view.h"
#include "client/ui/effects/FrameAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

// Each call of the returned maker creates a new T, so no system instance is shared between two
// uses.
template <typename T>
TeenPattiSystemMakers::Maker MakerOf() {
    return []() -> std::unique_ptr<ISystem> { return SystemBase::Create<T>(); };
}

// A table animation as the refreshers hold it: started at once, ended or
// asked about through the refreshers' interface.
class FreshEffect : public ITeenPattiFreshEffect {
public:
    // Begin is called on the member because the parameter has already been moved from. The effect
    // must not be null, as nothing here tests it.
    FreshEffect(std::unique_ptr<ITeenPattiEffect> effect, std::function<void()> done) : mEffect(std::move(effect)) {
        mEffect->Begin(std::move(done));
    }
    void End() override { mEffect->End(); }
    bool IsFinish() const override { return mEffect->IsFinish(); }

private:
    std::unique_ptr<ITeenPattiEffect> mEffect;
};

// The returned pointer is the effect's owner: when its last holder lets go, the effect is
// destroyed too.
TeenPattiEffectPtr Started(std::unique_ptr<ITeenPattiEffect> effect, std::function<void()> done) {
    return std::make_shared<FreshEffect>(std::move(effect), std::move(done));
}

// What the refreshers reach of the effects, the routine runner, the sound
// and the player's gender.
void InstallFreshHooks() {
    TeenPattiFreshHooks hooks;
    hooks.downChip = [](int32_t seat, engine::GameObject* org, engine::GameObject* des, int32_t amount,
                        std::function<void()> done) {
        return Started(std::make_unique<TeenPattiEffect_DownChip>(seat, org, des, amount), std::move(done));
    };
    hooks.dealCards = [](std::vector<TeenPattiDealCard> items, engine::GameObject* groupRoot,
                         std::vector<std::shared_ptr<AddBetsData>>& boot, std::function<void()> done) {
        // Cards whose object has gone are left out, and the rest keep their own indices. If the
        // second of three is gone, the effect gets two items that still carry the indices of the
        // first and third.
        std::vector<std::shared_ptr<DealCardEffectItem>> cards;
        cards.reserve(items.size());
        for (const TeenPattiDealCard& item : items)
            if (GinPokeMono* card = item.mCard.Get())
                cards.push_back(std::make_shared<DealCardEffectItem>(card, item.mInnerIndex, item.mPosIndex));
        return Started(std::make_unique<TeenPattiEffect_DealCards>(std::move(cards), groupRoot, boot),
                       std::move(done));
    };
    hooks.cardsFlip = [](std::vector<engine::Handle<GinPokeMono>> cards, bool isBack, std::function<void()> done) {
        // Handles become plain pointers only here, just before the effect starts, and dead ones
        // are dropped. The list may end up empty; the effect is started all the same and still
        // receives the callback.
        std::vector<GinPokeMono*> live;
        for (const auto& card : cards)
            if (GinPokeMono* mono = card.Get()) live.push_back(mono);
        return Started(std::make_unique<TeenPattiEffect_CardsFlip>(std::move(live), isBack), std::move(done));
    };
    hooks.settlement = [](std::function<void()> done) {
        return Started(std::make_unique<TeenPattiEffect_Settlement>(), std::move(done));
    };
    hooks.runRoutine = [](engine::Routine routine) { return RoutineRunner::Instance().StartRoutine(std::move(routine)); };
    // Asks TeenPattiHooks at each call and captures nothing, so it uses the hooks that
    // InstallTeenPattiTable sets after this step, with a gender of 0 when none is set.
    hooks.gender = [](int32_t area) { return TeenPattiHooks::GenderOf(area); };
    hooks.playSound = [](int32_t id) { AudioMgr::Instance().PlayOneShot(id); };
    hooks.playDeskEffect = [](engine::GameObject* effect) {
        // The effect object must not be null, as both branches use it. One without a frame
        // animation is logged by name and nothing is played.
        if (auto* animation = effect->GetComponent<FrameAnimation>())
            animation->PlayOnce();
        else
            CustomDebug::LogError("failed to play the desk's effect: " + effect->name() + " has no frame animation");
    };
    TeenPattiFreshHooks::Set(std::move(hooks));
}

// The round's systems and the switches they read from above.
void InstallSystems(const TeenPattiHooks& hooks) {
    // Starts from the makers already registered and replaces the ones below, so other makers in
    // the set are kept. An empty set here would drop them.
    TeenPattiSystemMakers makers = TeenPattiSystemMakers::Get();
    makers.buttons = MakerOf<TeenPattiBtnListenerSystem>();
    makers.showPop = MakerOf<TeenPattiShowPopSystem>();
    makers.emoji = MakerOf<TeenPattiEmojiSystem>();
    makers.panel = MakerOf<TeenPattiPanelSystem>();
    makers.uiFresh = MakerOf<TeenPattiUIFreshSystem>();
    makers.extension = MakerOf<TeenPattiExtensionSystem>();
    makers.observer = MakerOf<TeenPattiObserverSystem>();
    TeenPattiSystemMakers::Set(std::move(makers));
    // The functions are passed as they are, without the fallbacks of TeenPattiHooks, so an unset
    // one reaches these two systems empty.
    TeenPattiBtnListenerSystem::SetHooks({hooks.getSound, hooks.setSound, hooks.getVibration, hooks.setVibration});
    TeenPattiExtensionSystem::SetHooks({hooks.getVibration, hooks.vibrate});
    // An empty function is not passed on; the pop system then keeps what it had.
    if (hooks.genderOf) TeenPattiShowPopSystem::SetGenderOfArea(hooks.genderOf);
}

}  // namespace

void InstallTeenPattiTable(TeenPattiHooks hooks) {
    ENGINE_SLOT_STATIC(poke, InstallTeenPattiTable, hooks);
    using enter::eGameEntry;
    using enter::GameEntries;
    // Has to run before the hooks are moved into TeenPattiHooks::Set below, because it copies
    // functions out of them that cannot be relied on after the move.
    InstallSystems(hooks);
    InstallFreshHooks();
    teenPatti_view::Register();
    TeenPattiHooks::Set(std::move(hooks));
    // The gold and gem tables differ in their entry class and share the maker of the connection
    // handle. The lambdas create a new entry for each call.
    GameEntries::Install(eGameEntry::TeenPatti, [] { return std::make_unique<TeenPattiEntry>(); },
                         &TeenpattiWeb::MakeHandle);
    GameEntries::Install(eGameEntry::TeenPattiGem, [] { return std::make_unique<TeenPattiGemEntry>(); },
                         &TeenpattiWeb::MakeHandle);
}

}  // namespace poke
