// texas_deal HAND_FILE OUT_DIR: writes OUT_DIR/TexasCards.txt (the card
// order, comma-separated card values) and OUT_DIR/TexasEndData.txt (the
// showdown's TexasOver, two hexadecimal digits a byte) from a hand
// description. Every player's score and five best cards come from the
// client's own hand code, so the table's highlights and kickers find their
// cards. Exits 1, writing nothing, on a bad description.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/texas/TexasCardTypeEncode.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasScoreHelper.h"
#include "game.pb.h"

namespace {

using poke::TexasConstData;

// The fold's settlement the server sends as it stands: its own player's score
// over order positions 0, 1, 4, 5 and 6.
constexpr uint64_t kFoldWinScore = 0x3080802020d0000ull;
// Indexes into main's card order: 0 and 1 are the first seat's hole cards, 4 and 5 the third
// seat's, and 6 is the first desk card.
const std::vector<size_t> kFoldCards = {0, 1, 4, 5, 6};
const std::vector<std::string> kSeatIds = {"179", "37", "216"};

struct Seat {
    std::string id;
    std::vector<int32_t> hole;
};

struct Hand {
    std::vector<Seat> seats;
    std::vector<int32_t> desk;
    int32_t pot = 0;
};

// Ends the process on the spot, so callers need no error path. Every call main leads to comes
// before the first output is created.
[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "texas_deal: failed to deal the hand: " << why << "\n";
    std::exit(1);
}

// Packs a card as suit * 16 + rank, both counted from 1 in the order of the strings below. Kd
// gives 3 * 16 + 13 = 61 and Ah gives 17, so the ace is low here. Letters must match in case.
int32_t ParseCard(const std::string& text) {
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "hsdc";
    if (text.size() != 2 || ranks.find(text[0]) == std::string::npos || suits.find(text[1]) == std::string::npos)
        Fail("\"" + text + "\" is no card (a rank of A23456789TJQK and a suit of hsdc)");
    const auto rank = static_cast<int32_t>(ranks.find(text[0])) + 1;
    const auto suit = static_cast<int32_t>(suits.find(text[1])) + 1;
    return suit * 16 + rank;
}

// Takes the lines in any order, except that seats keep the order they are listed in. Several desk
// lines add up, while a later pot line replaces an earlier one.
Hand ReadHand(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot read " + path);
    Hand hand;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        // A blank line fails the extraction, so key[0] is read only when key has a character.
        if (!(words >> key) || key[0] == '#') continue;
        if (key == "seat") {
            Seat seat;
            std::string a, b;
            if (!(words >> seat.id >> a >> b)) Fail("a seat line needs an id and two cards: " + line);
            seat.hole = {ParseCard(a), ParseCard(b)};
            hand.seats.push_back(seat);
        } else if (key == "desk") {
            std::string c;
            while (words >> c) hand.desk.push_back(ParseCard(c));
        } else if (key == "pot") {
            if (!(words >> hand.pot) || hand.pot <= 0) Fail("the pot must be a positive amount: " + line);
        } else {
            Fail("unknown line: " + line);
        }
    }
    std::vector<std::string> ids;
    for (const Seat& s : hand.seats) ids.push_back(s.id);
    // Comparing the whole list catches a missing, extra, repeated or misplaced seat in one test.
    if (ids != kSeatIds) Fail("the seats must be 179, 37 and 216 in that order, as the server seats them");
    if (hand.desk.size() != 5) Fail("the desk needs five cards");
    return hand;
}

// Lifts the ace from 1 to 14 so that it compares above the king.
int32_t HighRank(int32_t value) {
    const int32_t r = TexasConstData::RankOf(value);
    return r == 1 ? 14 : r;
}

// The server's score of 5 to 7 cards and the five that make it: the type's
// cards first (more of a rank first, then higher), then the kickers, highest
// first, each rank in a byte from bit 48 down with the ace as 14.
uint64_t Score(const std::vector<int32_t>& cards, std::vector<int32_t>& best) {
    const uint64_t code = poke::TexasCardTypeEncode::CalcTypes(cards);
    const int32_t type = poke::TexasScoreHelper::GetCardsType(code);
    if (!poke::TexasScoreHelper::IsValidType(type)) Fail("the hand code names no type");
    std::vector<int32_t> made;
    poke::TexasCardTypeEncode::GetTexasTypeCards(cards, code, made);
    std::map<int32_t, int32_t> counts;
    for (int32_t c : made) ++counts[HighRank(c)];
    const bool straight = type == 5 || type == 9 || type == 10;
    // An ace and a five without a king mark the straight A-2-3-4-5, in which the ace is the lowest
    // card.
    const bool wheel = straight && counts.count(14) && counts.count(5) && !counts.count(13);
    // The low ace counts for sorting only. The score still packs it as 14, so this straight's rank
    // bytes are 05 04 03 02 0e.
    const auto rankOf = [&](int32_t c) { return wheel && HighRank(c) == 14 ? 1 : HighRank(c); };
    // Counts come before ranks so that a full house of three eights and two kings lists the eights
    // first. The last test, on card value, makes the result independent of the order the cards
    // came in.
    std::sort(made.begin(), made.end(), [&](int32_t a, int32_t b) {
        if (counts[HighRank(a)] != counts[HighRank(b)]) return counts[HighRank(a)] > counts[HighRank(b)];
        if (rankOf(a) != rankOf(b)) return rankOf(a) > rankOf(b);
        return a < b;
    });
    std::vector<int32_t> rest;
    for (int32_t c : cards)
        if (std::find(made.begin(), made.end(), c) == made.end()) rest.push_back(c);
    std::sort(rest.begin(), rest.end(), [](int32_t a, int32_t b) {
        return HighRank(a) != HighRank(b) ? HighRank(a) > HighRank(b) : a < b;
    });
    best = made;
    // Kickers fill only the places the type's cards leave: one after two pairs, none after a
    // straight.
    for (size_t i = 0; best.size() < 5 && i < rest.size(); ++i) best.push_back(rest[i]);
    if (best.size() != 5) Fail("fewer than five cards to score");
    // The type sits in the top byte and the ranks below it, so comparing two scores as integers
    // compares the type first, then card by card. Two pairs of eights and twos with a king pack as
    // 03 08 08 02 02 0d, and the low 16 bits stay zero.
    uint64_t score = uint64_t(type) << 56;
    for (size_t i = 0; i < 5; ++i) score |= uint64_t(HighRank(best[i])) << (48 - 8 * i);
    return score;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The byte must be unsigned: as a signed char, a value from 0x80 up would give a negative
    // index into digits.
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: texas_deal HAND_FILE OUT_DIR\n";
        return 2;
    }
    const Hand hand = ReadHand(argv[1]);

    // The order: the hole cards in seating order, the desk, then the rest of the deck.
    std::vector<int32_t> order;
    // With three seats of two cards, the holes take positions 0 to 5 and the desk 6 to 10;
    // kFoldCards relies on this layout.
    for (const Seat& s : hand.seats) order.insert(order.end(), s.hole.begin(), s.hole.end());
    order.insert(order.end(), hand.desk.begin(), hand.desk.end());
    // A set drops repeats, so a smaller size means that some card appears twice among the holes
    // and the desk.
    std::set<int32_t> used(order.begin(), order.end());
    if (used.size() != order.size()) Fail("a card is dealt twice");
    // The remaining cards follow in CardValue's own index order, with no shuffling, so the same
    // hand file gives the same order.
    for (int32_t i = 0; i < TexasConstData::kCards; ++i)
        if (!used.count(TexasConstData::CardValue(i))) order.push_back(TexasConstData::CardValue(i));

    std::vector<int32_t> fold;
    for (size_t i : kFoldCards) fold.push_back(order[i]);
    std::vector<int32_t> foldBest;
    // The fixed fold score must match the cards actually dealt, so a hand that would contradict it
    // is refused before anything is written.
    if (Score(fold, foldBest) != kFoldWinScore)
        Fail("order positions 0, 1, 4, 5 and 6 must make two pairs, eights and twos, with a king kicker");

    game::TexasOver over;
    game::Over* pot = over.add_poolsettles();
    pot->set_gameid(1);
    pot->set_totalwin(hand.pot);
    std::vector<uint64_t> scores;
    std::vector<std::vector<int32_t>> bests;
    for (const Seat& s : hand.seats) {
        std::vector<int32_t> seven = s.hole;
        seven.insert(seven.end(), hand.desk.begin(), hand.desk.end());
        // Score fills its second argument through a reference, so the seat's entry has to exist
        // first. scores and bests share their indexes with hand.seats.
        bests.emplace_back();
        scores.push_back(Score(seven, bests.back()));
    }
    // Equal top scores are a tie, and every seat holding that score counts as a winner.
    const uint64_t top = *std::max_element(scores.begin(), scores.end());
    const auto winners = static_cast<int32_t>(std::count(scores.begin(), scores.end(), top));
    bool first = true;
    for (size_t i = 0; i < hand.seats.size(); ++i) {
        game::PlayerSettle* settle = pot->add_settles();
        settle->set_id(hand.seats[i].id);
        const bool won = scores[i] == top;
        // The integer division leaves a remainder, which goes to the first winner in seating order
        // so that the shares add up to the pot. A pot of 100 among three winners gives 34, 33 and
        // 33. That first winner is also the one named in winerid.
        int32_t share = won ? hand.pot / winners : 0;
        if (won && first) {
            share += hand.pot % winners;
            pot->set_winerid(hand.seats[i].id);
            first = false;
        }
        settle->set_gold(share);
        settle->set_winstate(won ? 0 : 1);
        settle->set_texasscore(scores[i]);
        // The groups are told apart by position: the hole cards first, then the best five in
        // scoring order.
        game::CardGroup* hole = settle->add_groups();
        for (int32_t c : hand.seats[i].hole) hole->add_cards(c);
        game::CardGroup* five = settle->add_groups();
        for (int32_t c : bests[i]) five->add_cards(c);
    }
    std::string bytes;
    // Encoding comes before the folder is created, so a failure here leaves no output behind.
    if (!over.SerializeToString(&bytes)) Fail("the settlement does not encode");

    const std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out);
    std::string cards;
    for (size_t i = 0; i < order.size(); ++i) cards += (i ? "," : "") + std::to_string(order[i]);
    // Binary mode keeps the text byte for byte as built, without line-end translation.
    std::ofstream(out / "TexasCards.txt", std::ios::binary) << cards;
    std::ofstream(out / "TexasEndData.txt", std::ios::binary) << Hex(bytes);
    return 0;
}
