#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/core/IMsg.h"
#include "client/table/CardSoundComp.h"
#include "client/table/NotifyPickCard.h"
#include "client/table/TableInterfaces.h"
#include "client/table/TableViewParts.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioSource;
}

namespace poke {

class GinPokeMono;

// Marks the piles the player may pick from while the own turn waits for a
// pick: the closed pile always, the open pile when the game allows it.
class GinShowPickWarn : public IGameViewFunctionModel, public IMsg {
public:
    using ShowDiscard = std::function<bool()>;
    // No predicate: the open pile is always marked.
    GinShowPickWarn(TableViewParts parts, ShowDiscard showDiscard = nullptr);

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    NotifyPickCard* Marker(int index) const {
        ENGINE_SLOT(GinShowPickWarn, Marker, index);
        return mCards_[static_cast<size_t>(index)].get();
    }

private:
    void Show();
    void Hide();

    TableViewParts mParts_;
    std::vector<eMsg> mMs_;
    std::array<std::unique_ptr<NotifyPickCard>, 2> mCards_;
    ShowDiscard mShowDiscard_;
};

// Blinks the card the player should throw once the turn is running out,
// following each regrouping, until the next turn.
class GinThrowCardBlink : public IGameViewFunctionModel, public IMsg {
public:
    using NeedBlink = std::function<bool()>;
    // The card value to blink; -1 when the game cannot tell.
    using BlinkCard = std::function<int32_t()>;
    GinThrowCardBlink(NeedBlink needShowBlinkNum, BlinkCard getBlinkCard);

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    // Stops every blink (the throw stages call it too).
    static void DisableBlinkCard();
    static size_t BlinkingCountForTests();

private:
    void ShowBlink();

    // Shared by every instance: the throw stages stop them through the class.
    static std::vector<engine::Handle<GinPokeMono>> mBlinkCards_;
    std::vector<eMsg> mMs_;
    bool mBeginBlink_ = false;
    NeedBlink mNeedShowBlinkNum_;
    BlinkCard mGetBlinkCard_;
};

// Plays at most one remark after the player's discard, chosen from an
// ordered list of sound components; remarks never overlap.
class HandleCardSound : public IGameViewFunctionModel, public IMsg {
public:
    // The model's own voice; components get it as the message's extra
    // (`Voice*`) to play on it themselves.
    using Voice = CardSoundVoice;
    // The components are the table's card-sound components.
    using ISoundComp = ICardSoundComp;
    static constexpr const char* kSourceName = "GinGamePlayingAudio";

    static std::unique_ptr<HandleCardSound> CreateHandleCard(std::vector<std::shared_ptr<ISoundComp>> components);
    // A voice for tests or a game with its own; none: a source of the sound
    // manager, made at Init and released at Close.
    void SetVoice(Voice voice);

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void PlayRemark();

    std::vector<std::shared_ptr<ISoundComp>> mCamp_;
    std::vector<eMsg> mMs_;
    Voice mVoice_;
    bool mOwnVoice_ = false;
    engine::Handle<engine::AudioSource> mAudio_;
    game_view* mGameView_ = nullptr;
};

}  // namespace poke
