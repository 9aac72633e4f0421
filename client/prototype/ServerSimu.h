#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/cards/PokeData.h"
#include "client/core/GameCenter.h"

namespace poke {

// The saved own hand of the offline table.
struct SaveCardData {
    std::vector<int32_t> mValue;
    // The record of the file's text; none when it is not such a record.
    static std::optional<SaveCardData> Parse(const std::string& text);
};

// The offline table's stand-in for the game server (SERVER): the shuffled
// stock, the deal, the turns on timers, picks, discards, forced discards for
// lapsed turns, and claims passed on to the controls. It talks to the other
// entities only through direct messages.
class ServerSimu : public GameEntity {
public:
    static constexpr const char* kDealFile = "Assets/client_res/saveCard.json";
    static constexpr float kStepDelay = 0.1f;
    static constexpr float kOwnTurn = 23.f;
    static constexpr float kOtherTurn = 2.f;
    static constexpr int32_t kHandSize = 10;

    // The text of an asset key, or none; the content's loader by default.
    using TextReader = std::function<std::optional<std::string>(const std::string& key)>;
    static void SetTextReader(TextReader reader);

    // Builds and shuffles the stock (engine::Random).
    explicit ServerSimu(int32_t id);
    ~ServerSimu() override;

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void Dispose() override;

    // The top card of the stock, taken off; none when the stock is empty.
    std::optional<int32_t> getPoke();
    // Moves 10 cards from the end of pk to nosort (fewer when pk runs out).
    static void GiveCardTo(std::vector<int32_t>& pk, std::vector<int32_t>& nosort);
    // The saved hand, each card taken out of the stock.
    void GiveStaticCardTo(std::vector<int32_t>& nosort);

    void GiveCard();
    void FirstCardShow();
    void PlayerTurn();
    void OtherTurn();
    void SwitchTurn();
    // Cancels the deal's pending steps (not the turn timer); a sample that
    // runs the steps itself calls it after each.
    void CancelSteps();

    std::vector<int32_t> mPokes;  // the stock; the last card is the top
    int32_t mTurn = 0;
    uint64_t turnTimer;
    bool mIsPlay = true;
    int32_t mCurrentPoke = -1;
    int32_t mLastPlay = -1;
    bool mUsePre = false;

private:
    void ForcePlay(int32_t seat);
    void After(float seconds, void (ServerSimu::*step)());
    void Send(int32_t to, eMsg ms, const std::any& extra = {});
    // The step timers still pending, so that a release cancels them too.
    std::vector<uint64_t> mStepTimers;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace poke
