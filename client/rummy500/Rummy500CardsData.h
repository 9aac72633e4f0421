#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/rummy500/Rummy500Ui.h"

namespace poke {

// The own hand: the server's list and the shown order, both plain values.
// Own actions change the shown order at once; each change of the server's
// list reconciles the shown order with it (cards kept in place, cards gone
// closed up, new cards at the end, flown in from the stock).
class Rummy500HandCardsData {
public:
    // The hand fan lays itself out again after cards left the shown order;
    // the fan installs this when it exists.
    static void SetRelayout(std::function<void()> relayout);

    // Cards taken from somewhere, shown at once and flown in from `posType`.
    void AddLocalCards(const std::vector<int32_t>& lst, CardStartPos posType);
    void RemoveLocalCards(const std::vector<int32_t>* lst);
    // The server's whole hand (a refused action).
    void UpdateOrFreshServerCardsWhole(std::vector<int32_t>* lst);
    void AddOrFreshServerCardsSingle(const std::vector<int32_t>* lst);
    void RemoveOrFreshServerCardsSingle(const std::vector<int32_t>* lst);
    // A card dropped at a new place of the fan; the new order goes to the server.
    void ExchangeClientCards(int32_t data, int32_t insertIdx);
    void NoticeServerHandCardOrderChange();
    // The deal's hand: the server list and the shown order both.
    void SetDealCards(const std::vector<int32_t>& cards);
    void RstData();

    // Absent before the first deal.
    std::optional<std::vector<int32_t>> mCards;
    std::optional<std::vector<int32_t>> mClientCards;

private:
    void ProcessData();
};

// The discard pile, oldest card first: the server's list and the shown one.
// Values stay as they come (represented-card bits included); membership is
// by the whole value, only the local removal compares plain values.
class Rummy500DisCardsData {
public:
    // -1 (logged) when the card is not on the shown pile.
    int32_t GetCardOrder(int32_t cardId) const;
    // The shown pile holds the server's cards, order aside.
    bool IsCorrect();
    void AddLocalCards(const std::vector<int32_t>& lst);
    void RemoveLocalCards(const std::vector<int32_t>& lst);
    // An empty role is the player's own.
    void UpdateOrFreshServerCardsWhole(const std::vector<int32_t>& lst, const std::string& roleId);
    void AddOrFreshServerCardsSingle(const std::vector<int32_t>& lst, const std::string& roleId);
    void RemoveOrFreshServerCardsSingle(const std::vector<int32_t>& lst, const std::string& roleId);
    void RstData();

    std::vector<int32_t> mCards;
    std::vector<int32_t> mClientCards;

private:
    void ProcessData(const std::string& roleId);
    std::vector<int32_t> _tmpList;
};

}  // namespace poke
