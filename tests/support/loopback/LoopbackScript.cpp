/*
 * Turns the JSON text of a scripted server session into a LoopbackScript, or into a TextError that
 * says what was refused. FromFile hands a file's content to FromJson, which parses it and passes
 * sections such as a card table or the shop to a reader that fills its part of the script. The
 * readers share one pattern: refuse unknown members, copy the present ones over the defaults, then
 * check ranges, card texts and how the values fit together. Order matters in places: the own
 * player's id has to be read before the hold'em table, and list sizes before the bets that refer
 * to them. An error abandons the whole script, so half-filled sections do not reach the caller.
 */
#include "tests/support/loopback/LoopbackScript.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "role.pb.h"
#include "tests/support/cards/CardText.h"

namespace poke::test {

namespace {

using nlohmann::json;

// Copies member `name` of `object` into `out` when present; false when it
// has the wrong type.
template <class T>
bool Take(const json& object, const char* name, T& out) {
    // An absent member counts as success and leaves `out` as it was, so the defaults of the
    // script's structs stand for whatever a script omits. Checks that follow a Take therefore
    // measure either the given value or that default.
    auto it = object.find(name);
    if (it == object.end()) return true;
    // The library's conversion decides what a wrong type is, by throwing. A string for an int
    // fails, but numbers convert among themselves, so 2.7 read into an int passes as 2. On failure
    // `out` keeps its old value, since the assignment happens after the conversion.
    try {
        out = it->get<T>();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

// Compares the keys of `object` with the list and returns the first one that is not in it; callers
// treat a non-empty result as an error and quote it. This is what makes a misspelt member fail
// loudly instead of being replaced by a default. The argument must be an object, because asking an
// array's iterator for a key throws, so callers check the type or get their objects from ReadList.
std::string Unknown(const json& object, std::initializer_list<std::string_view> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (auto k : known) found = found || it.key() == k;
        if (!found) return it.key();
    }
    return {};
}

// Each element of the array member `name` read by `read`; false on a wrong type.
template <class T, class F>
engine::Result<void> ReadList(const json& object, const char* name, std::vector<T>& out, F read) {
    // An absent list is accepted and leaves `out` as it was. A reader that needs at least one
    // element has to test the vector for emptiness afterwards, as the table readers do for their
    // rounds and hands.
    auto it = object.find(name);
    if (it == object.end()) return {};
    if (!it->is_array()) return engine::TextError{std::string("\"") + name + "\" is not an array"};
    for (const json& item : *it) {
        if (!item.is_object()) return engine::TextError{std::string("an element of \"") + name + "\" is not an object"};
        // A fresh value per element, so a member omitted in one element takes the struct's default
        // and not what the element before it had.
        T value;
        // The element's error goes up unchanged and carries no position in the list, which is why
        // the element readers word their own messages to name the kind of row or the offending
        // value.
        if (auto done = read(item, value); !done) return done.error();
        // Elements are appended in document order, one per array entry. ReadRound depends on this
        // when it looks up the raw JSON row by the index of the parsed one.
        out.push_back(std::move(value));
    }
    return {};
}

// A card text of the notation, groups split by "|": every card must read.
bool CardsRead(const std::string& text) {
    // Works on a copy in which the group separators become spaces, so that "4D|X1" is read as the
    // plain run "4D X1". The caller's text keeps its groups.
    std::string flat = text;
    for (char& c : flat)
        if (c == '|') c = ' ';
    // Cards marks an entry it cannot read with a value below 0. This looks at readability and not
    // at the number of cards; callers that need a count compare the size of Cards(...) themselves.
    for (int32_t v : Cards(flat))
        if (v < 0) return false;
    return true;
}

// Reads one rival move for both the 13-card round and the gin rounds. The card texts are not
// checked here, because `pick` may be the word "open" instead of a card; ReadRound and ReadGin
// sort that out when they collect their texts.
engine::Result<void> ReadMove(const json& o, LoopbackScript::Move& v) {
    if (auto bad = Unknown(o, {"pick", "discard"}); !bad.empty())
        return engine::TextError{"unknown rival move member \"" + bad + "\""};
    if (!Take(o, "pick", v.pick) || !Take(o, "discard", v.discard))
        return engine::TextError{"a member of a rival move has the wrong type"};
    return {};
}

// The round's season report: the level and score before and after it.
engine::Result<void> ReadRoundSeason(const json& o, LoopbackScript::Round& round) {
    // Reached straight from ReadRound and not through ReadList, so the object check has to be made
    // here before Unknown looks at the keys.
    if (!o.is_object()) return engine::TextError{"the round's \"season\" is not an object"};
    if (auto bad = Unknown(o, {"last", "now", "gold"}); !bad.empty())
        return engine::TextError{"unknown round season member \"" + bad + "\""};
    // Reads "last" or "now" into the pair of fields it is given. Unlike most members of a script
    // these two are required once "season" is there, while "index" and "score" inside them may be
    // left out and then keep their defaults.
    const auto item = [](const json& parent, const char* name, int& index, int& score) -> engine::Result<void> {
        auto it = parent.find(name);
        if (it == parent.end()) return engine::TextError{std::string("the round's season has no \"") + name + "\""};
        if (!it->is_object()) return engine::TextError{std::string("the round's season \"") + name + "\" is not an object"};
        if (auto bad = Unknown(*it, {"index", "score"}); !bad.empty())
            return engine::TextError{"unknown round season item member \"" + bad + "\""};
        if (!Take(*it, "index", index) || !Take(*it, "score", score))
            return engine::TextError{"a round season item member has the wrong type"};
        return {};
    };
    if (auto read = item(o, "last", round.seasonLastIndex, round.seasonLastScore); !read) return read.error();
    if (auto read = item(o, "now", round.seasonNowIndex, round.seasonNowScore); !read) return read.error();
    if (!Take(o, "gold", round.seasonGold)) return engine::TextError{"the round's season gold has the wrong type"};
    // Marks the report as present once all of it has been read, so that a season whose numbers
    // equal the defaults can still be told from a round without one.
    round.seasonGiven = true;
    return {};
}

// Reads the 13-card round in three stages: plain members and lists first, then the settlement
// arithmetic, which needs the stake and the rows together, then the card texts gathered from all
// of them.
engine::Result<void> ReadRound(const json& r, LoopbackScript::Round& round) {
    if (!r.is_object()) return engine::TextError{"\"round\" is not an object"};
    if (auto bad = Unknown(r, {"gameId", "point2Gold", "jokerRank", "pileNum", "rivals", "deal", "upCard", "picks",
                               "rivalMoves", "winGold", "settles", "season"});
        !bad.empty())
        return engine::TextError{"unknown round member \"" + bad + "\""};
    // Set before the members are read. That is harmless on failure, because FromJson then returns
    // the error and drops the script, and on success FromJson uses the flag to refuse a "gin" game
    // beside the round.
    round.given = true;
    // The chain stops at the first member with a wrong type, so the message below can speak only
    // of a round member in general.
    const bool ok = Take(r, "gameId", round.gameId) && Take(r, "point2Gold", round.point2Gold) &&
                    Take(r, "jokerRank", round.jokerRank) && Take(r, "pileNum", round.pileNum) &&
                    Take(r, "deal", round.deal) && Take(r, "upCard", round.upCard) && Take(r, "picks", round.picks) &&
                    Take(r, "winGold", round.winGold);
    if (!ok) return engine::TextError{"a round member has the wrong type"};
    if (auto it = r.find("season"); it != r.end()) {
        if (auto read = ReadRoundSeason(*it, round); !read) return read.error();
    }
    const auto wrong = [](const char* what) { return engine::TextError{std::string("a member of ") + what + " has the wrong type"}; };
    // A rival must have an id; name and gold may be omitted. The id test runs after the type test,
    // so an id given as a number is reported as a wrong type and not as missing.
    if (auto done = ReadList(r, "rivals", round.rivals, [&](const json& o, LoopbackScript::Rival& v) -> engine::Result<void> {
            if (auto bad = Unknown(o, {"id", "name", "gold"}); !bad.empty())
                return engine::TextError{"unknown rival member \"" + bad + "\""};
            if (!Take(o, "id", v.id) || !Take(o, "name", v.name) || !Take(o, "gold", v.gold)) return wrong("a rival");
            if (v.id.empty()) return engine::TextError{"a rival has no id"};
            return {};
        });
        !done)
        return done.error();
    if (auto done = ReadList(r, "rivalMoves", round.rivalMoves, ReadMove); !done) return done.error();
    // The "groups" text is taken as it stands here and checked with the other card texts further
    // down.
    if (auto done = ReadList(r, "settles", round.settles, [&](const json& o, LoopbackScript::Settle& v) -> engine::Result<void> {
            if (auto bad = Unknown(o, {"id", "gold", "misc", "groups"}); !bad.empty())
                return engine::TextError{"unknown settle member \"" + bad + "\""};
            if (!Take(o, "id", v.id) || !Take(o, "gold", v.gold) || !Take(o, "misc", v.misc) || !Take(o, "groups", v.groups))
                return wrong("a settle row");
            return {};
        });
        !done)
        return done.error();
    // The stake sets every figure of the settlement: a rival loses its points times the chips a point is
    // worth, and the winner takes what the rivals lose. Figures left out follow from it; given ones must agree.
    const bool winGiven = r.contains("winGold");
    // The raw rows are kept at hand because a parsed row cannot tell a "gold" that was given from
    // a default. Parsed and raw rows share their indexes, as ReadList appends one element per
    // array entry.
    const auto rows = r.find("settles");
    int won = 0;
    for (size_t i = 0; i < round.settles.size(); ++i) {
        LoopbackScript::Settle& row = round.settles[i];
        // The loss is a negative number of chips. With point2Gold 5, a row with misc 12 gives -12
        // * 5 = -60 and a second row with misc 30 gives -150, so `won` grows to 60 and then to
        // 210.
        const int loss = -row.misc * round.point2Gold;
        // A given figure must match in sign as well as in size: with 12 points at 5 a point, a
        // "gold" of -60 passes and 60 is refused. A row without the member skips the comparison
        // and receives the computed loss below.
        if (rows != r.end() && (*rows)[i].contains("gold") && row.gold != loss)
            return engine::TextError{"the settle row of " + row.id + " shows " + std::to_string(row.gold) + " for " +
                                     std::to_string(row.misc) + " points at " + std::to_string(round.point2Gold) +
                                     " a point: it loses " + std::to_string(loss)};
        row.gold = loss;
        won -= loss;
    }
    // The check needs settle rows to compare with. A round that has none keeps the winGold it was
    // given, because there is nothing to derive it from.
    if (winGiven && !round.settles.empty() && round.winGold != won)
        return engine::TextError{"the round's winGold " + std::to_string(round.winGold) +
                                 " is not what the rivals lose (" + std::to_string(won) + ")"};
    // Fills in the sum when "winGold" was left out; when it was given, the check above has already
    // shown that both values are equal.
    if (!round.settles.empty()) round.winGold = won;
    // A card the notation does not know would reach the client as -1.
    std::vector<std::string> texts{round.deal, round.upCard, round.picks};
    // A pick of "open" is a word and not a card, so such a move adds its discard alone. Otherwise
    // both cards go in as one text: pick "4D" with discard "X1" is checked as "4D X1".
    for (const auto& m : round.rivalMoves) texts.push_back(m.pick == "open" ? m.discard : m.pick + " " + m.discard);
    for (const auto& row : round.settles) texts.push_back(row.groups);
    // Readability is tested before the counts below. An unreadable card still takes a place in the
    // result of Cards, so a deal of 13 entries with one bad card would pass a test of the size
    // alone.
    for (const auto& t : texts)
        if (!CardsRead(t)) return engine::TextError{"the round names a card the notation does not know: \"" + t + "\""};
    // The counts are exact and measure the final field, so a default that was left in place by an
    // omitted member is held to the same rule as a given text.
    if (Cards(round.deal).size() != 13) return engine::TextError{"the round's deal is not 13 cards"};
    if (Cards(round.upCard).size() != 1) return engine::TextError{"the round's upCard is not one card"};
    return {};
}

// Reads the end of a gin round. The meld and deadwood texts are checked by ReadGin together with
// the other cards of the round; the lay-off cards are checked here, since ReadGin does not collect
// them.
engine::Result<void> ReadGinSettle(const json& o, LoopbackScript::GinSettle& v) {
    if (!o.is_object()) return engine::TextError{"a gin round's \"settle\" is not an object"};
    if (auto bad = Unknown(o, {"ownMelds", "ownDead", "opMelds", "opDead", "layOffs", "ownWin", "gin", "ownPoints",
                               "opPoints"});
        !bad.empty())
        return engine::TextError{"unknown gin settle member \"" + bad + "\""};
    if (!Take(o, "ownMelds", v.ownMelds) || !Take(o, "ownDead", v.ownDead) || !Take(o, "opMelds", v.opMelds) ||
        !Take(o, "opDead", v.opDead) || !Take(o, "ownWin", v.ownWin) || !Take(o, "gin", v.gin) ||
        !Take(o, "ownPoints", v.ownPoints) || !Take(o, "opPoints", v.opPoints))
        return engine::TextError{"a member of a gin settle has the wrong type"};
    // Zero passes for either side, so a settle may state points for one player and leave the other
    // at 0.
    if (v.ownPoints < 0 || v.opPoints < 0) return engine::TextError{"a gin settle's points are negative"};
    // The lay-offs are the last thing to read, so the result of ReadList, success or error,
    // becomes the result of the whole settle.
    return ReadList(o, "layOffs", v.layOffs, [](const json& l, LoopbackScript::LayOff& off) -> engine::Result<void> {
        if (auto bad = Unknown(l, {"card", "group", "dir"}); !bad.empty())
            return engine::TextError{"unknown lay-off member \"" + bad + "\""};
        if (!Take(l, "card", off.card) || !Take(l, "group", off.group) || !Take(l, "dir", off.dir))
            return engine::TextError{"a member of a lay-off has the wrong type"};
        // A lay-off moves a single card, so the text has to hold exactly one entry and that entry
        // has to be readable. Either test alone would let something through: two good cards, or
        // one unknown card.
        if (Cards(off.card).size() != 1 || !CardsRead(off.card))
            return engine::TextError{"a lay-off's card is not one card: \"" + off.card + "\""};
        return {};
    });
}

// Reads a whole gin game: the table's values, one rival, the closing figures and the list of
// rounds. Each round is checked completely inside the list callback, so an error in a later round
// is found after the earlier ones were accepted.
engine::Result<void> ReadGin(const json& g, LoopbackScript::Gin& gin) {
    if (!g.is_object()) return engine::TextError{"\"gin\" is not an object"};
    if (auto bad = Unknown(g, {"gameId", "point2Gold", "knockGin", "score", "jackpot", "rival", "rounds", "gameOver",
                               "nextRoundMs", "running"});
        !bad.empty())
        return engine::TextError{"unknown gin member \"" + bad + "\""};
    gin.given = true;
    if (!Take(g, "gameId", gin.gameId) || !Take(g, "point2Gold", gin.point2Gold) || !Take(g, "knockGin", gin.knockGin) ||
        !Take(g, "score", gin.score) || !Take(g, "jackpot", gin.jackpot) || !Take(g, "nextRoundMs", gin.nextRoundMs) ||
        !Take(g, "running", gin.running))
        return engine::TextError{"a gin member has the wrong type"};
    // Gin has a single opponent, so "rival" is one object here where the other card tables have a
    // "rivals" list. The id is demanded when the object is present; a script without it keeps the
    // default rival.
    if (auto it = g.find("rival"); it != g.end()) {
        if (!it->is_object()) return engine::TextError{"the gin \"rival\" is not an object"};
        if (auto bad = Unknown(*it, {"id", "name", "gold"}); !bad.empty())
            return engine::TextError{"unknown rival member \"" + bad + "\""};
        if (!Take(*it, "id", gin.rival.id) || !Take(*it, "name", gin.rival.name) || !Take(*it, "gold", gin.rival.gold))
            return engine::TextError{"a member of the gin rival has the wrong type"};
        if (gin.rival.id.empty()) return engine::TextError{"the gin rival has no id"};
    }
    // The "jackpot" in this object fills jackpotGold and is a different value from the game's own
    // "jackpot" member, which was read into gin.jackpot above.
    if (auto it = g.find("gameOver"); it != g.end()) {
        if (!it->is_object()) return engine::TextError{"the gin \"gameOver\" is not an object"};
        if (auto bad = Unknown(*it, {"game", "jackpot"}); !bad.empty())
            return engine::TextError{"unknown gin game-over member \"" + bad + "\""};
        if (!Take(*it, "game", gin.gameGold) || !Take(*it, "jackpot", gin.jackpotGold))
            return engine::TextError{"a member of the gin game over has the wrong type"};
    }
    if (auto done = ReadList(g, "rounds", gin.rounds, [](const json& o, LoopbackScript::GinRound& r) -> engine::Result<void> {
            if (auto bad = Unknown(o, {"deal", "upCard", "pileNum", "picks", "rivalMoves", "settle"}); !bad.empty())
                return engine::TextError{"unknown gin round member \"" + bad + "\""};
            if (!Take(o, "deal", r.deal) || !Take(o, "upCard", r.upCard) || !Take(o, "pileNum", r.pileNum) ||
                !Take(o, "picks", r.picks))
                return engine::TextError{"a gin round member has the wrong type"};
            // The nested list goes through the same ReadMove as the 13-card round, so a move is
            // written the same way in both games.
            if (auto moves = ReadList(o, "rivalMoves", r.rivalMoves, ReadMove); !moves) return moves.error();
            // The settle is optional. Without it r.settle stays at its defaults, and those default
            // texts still pass through the card check below along with the rest.
            if (auto it = o.find("settle"); it != o.end())
                if (auto settle = ReadGinSettle(*it, r.settle); !settle) return settle.error();
            std::vector<std::string> texts{r.deal, r.upCard, r.picks, r.settle.ownMelds, r.settle.ownDead,
                                           r.settle.opMelds, r.settle.opDead};
            // The same rule as in ReadRound: the word "open" must not reach the card check, so
            // that move contributes its discard alone.
            for (const auto& m : r.rivalMoves) texts.push_back(m.pick == "open" ? m.discard : m.pick + " " + m.discard);
            for (const auto& t : texts)
                if (!CardsRead(t)) return engine::TextError{"a gin round names a card the notation does not know: \"" + t + "\""};
            // A gin hand has 10 cards where the 13-card round and Rummy 500 have 13, so this count
            // cannot be shared between the readers.
            if (Cards(r.deal).size() != 10) return engine::TextError{"a gin round's deal is not 10 cards"};
            if (Cards(r.upCard).size() != 1) return engine::TextError{"a gin round's upCard is not one card"};
            return {};
        });
        !done)
        return done.error();
    // Catches both an empty "rounds" list and a missing one, because ReadList accepts either
    // without an error.
    if (gin.rounds.empty()) return engine::TextError{"the gin game has no rounds"};
    return {};
}

// Reads one round of the Rummy 500 table. It is used as a ReadList callback, which has already
// made sure that the element is an object, so the keys can be checked straight away.
engine::Result<void> ReadRummy500Round(const json& o, LoopbackScript::R500Round& r) {
    if (auto bad = Unknown(o, {"deal", "upCard", "pileNum", "stock", "rivalMoves", "ai", "endAfter", "settles"});
        !bad.empty())
        return engine::TextError{"unknown Rummy 500 round member \"" + bad + "\""};
    if (!Take(o, "deal", r.deal) || !Take(o, "upCard", r.upCard) || !Take(o, "pileNum", r.pileNum) ||
        !Take(o, "stock", r.stock) || !Take(o, "endAfter", r.endAfter))
        return engine::TextError{"a Rummy 500 round member has the wrong type"};
    // The members of the "ai" object are spread over the round's own fields: "after" goes to
    // aiAfter, "hand" to aiHand, and so on. When the object is absent these fields keep their
    // defaults.
    if (auto it = o.find("ai"); it != o.end()) {
        if (!it->is_object()) return engine::TextError{"a Rummy 500 round's \"ai\" is not an object"};
        if (auto bad = Unknown(*it, {"after", "hand", "needUp", "id"}); !bad.empty())
            return engine::TextError{"unknown robot request member \"" + bad + "\""};
        if (!Take(*it, "after", r.aiAfter) || !Take(*it, "hand", r.aiHand) || !Take(*it, "needUp", r.aiNeedUp) ||
            !Take(*it, "id", r.aiId))
            return engine::TextError{"a member of the robot request has the wrong type"};
    }
    auto moves = ReadList(o, "rivalMoves", r.rivalMoves, [](const json& m, LoopbackScript::R500Move& v) -> engine::Result<void> {
        if (auto bad = Unknown(m, {"pick", "take", "meld", "discard", "timeout"}); !bad.empty())
            return engine::TextError{"unknown Rummy 500 rival move member \"" + bad + "\""};
        if (!Take(m, "pick", v.pick) || !Take(m, "take", v.take) || !Take(m, "discard", v.discard) ||
            !Take(m, "timeout", v.timeout))
            return engine::TextError{"a member of a Rummy 500 rival move has the wrong type"};
        // Two words are accepted, compared exactly, so "Pile" is refused. The field is tested
        // whether or not the member was given, so a default outside the two words would be refused
        // as well.
        if (v.pick != "stock" && v.pick != "pile")
            return engine::TextError{"a Rummy 500 rival move picks from \"" + v.pick + "\", not the stock or the pile"};
        if (auto it = m.find("meld"); it != m.end()) {
            if (!it->is_object() || !Take(*it, "index", v.meld.index) || !Take(*it, "cards", v.meld.cards))
                return engine::TextError{"a Rummy 500 rival meld is not {index, cards}"};
            // Records that the move lays a meld. Without the flag, a move that has no "meld" would
            // look the same as one whose meld carries the default index and cards.
            v.melds = true;
        }
        // One discard is required of every move, including one with "timeout" set. Only the number
        // of entries is tested here; whether the card is known is settled with the other texts
        // after the lists are read.
        if (Cards(v.discard).size() != 1) return engine::TextError{"a Rummy 500 rival move discards no single card"};
        return {};
    });
    if (!moves) return moves.error();
    // A settle row names cards twice, in "win" and "lost". Both texts are checked below once all
    // rows have been read.
    auto rows = ReadList(o, "settles", r.settles, [](const json& m, LoopbackScript::R500Settle& v) -> engine::Result<void> {
        if (auto bad = Unknown(m, {"id", "gold", "resultType", "win", "winScore", "lost", "lostScore", "final"});
            !bad.empty())
            return engine::TextError{"unknown Rummy 500 settle member \"" + bad + "\""};
        if (!Take(m, "id", v.id) || !Take(m, "gold", v.gold) || !Take(m, "resultType", v.resultType) ||
            !Take(m, "win", v.win) || !Take(m, "winScore", v.winScore) || !Take(m, "lost", v.lost) ||
            !Take(m, "lostScore", v.lostScore) || !Take(m, "final", v.final))
            return engine::TextError{"a member of a Rummy 500 settle row has the wrong type"};
        return {};
    });
    if (!rows) return rows.error();
    std::vector<std::string> texts{r.deal, r.upCard, r.stock, r.aiHand};
    // Three texts are added per move, also when the move takes nothing or lays no meld; in that
    // case the default text of the field is what gets checked.
    for (const auto& m : r.rivalMoves) texts.insert(texts.end(), {m.take, m.meld.cards, m.discard});
    for (const auto& row : r.settles) texts.insert(texts.end(), {row.win, row.lost});
    for (const auto& t : texts)
        if (!CardsRead(t)) return engine::TextError{"a Rummy 500 round names a card the notation does not know: \"" + t + "\""};
    // The number is 13 for every Rummy 500 table, the two-player match included, as this reader is
    // not told which kind of table the round belongs to.
    if (Cards(r.deal).size() != 13) return engine::TextError{"a Rummy 500 round's deal is not 13 cards"};
    if (Cards(r.upCard).size() != 1) return engine::TextError{"a Rummy 500 round's upCard is not one card"};
    return {};
}

// Reads the Rummy 500 table. The rivals come before the rounds so that a table with a wrong number
// of seats is reported before its rounds are looked at.
engine::Result<void> ReadRummy500(const json& g, LoopbackScript::Rummy500& t) {
    if (!g.is_object()) return engine::TextError{"\"rummy500\" is not an object"};
    if (auto bad = Unknown(g, {"gameId", "point2Gold", "twoPlayer", "turnTime", "rivals", "rounds", "scores",
                               "bigSettle", "nextRoundMs", "running"});
        !bad.empty())
        return engine::TextError{"unknown rummy500 member \"" + bad + "\""};
    t.given = true;
    if (!Take(g, "gameId", t.gameId) || !Take(g, "point2Gold", t.point2Gold) || !Take(g, "twoPlayer", t.twoPlayer) ||
        !Take(g, "turnTime", t.turnTime) || !Take(g, "nextRoundMs", t.nextRoundMs) || !Take(g, "running", t.running))
        return engine::TextError{"a rummy500 member has the wrong type"};
    auto rivals = ReadList(g, "rivals", t.rivals, [](const json& o, LoopbackScript::Rival& v) -> engine::Result<void> {
        if (auto bad = Unknown(o, {"id", "name", "gold"}); !bad.empty())
            return engine::TextError{"unknown rival member \"" + bad + "\""};
        // The id is required, so the emptiness test shares the condition and the message of the
        // type checks. Name and gold may be omitted.
        if (!Take(o, "id", v.id) || !Take(o, "name", v.name) || !Take(o, "gold", v.gold) || v.id.empty())
            return engine::TextError{"a Rummy 500 rival is not {id, name, gold}"};
        return {};
    });
    if (!rivals) return rivals.error();
    // With "twoPlayer" set exactly one rival is accepted, otherwise one to three. Two rivals are
    // therefore fine at an ordinary table and refused in the match. A missing "rivals" list fails
    // here too, as it leaves the vector empty.
    if (t.rivals.empty() || t.rivals.size() > 3 || (t.twoPlayer && t.rivals.size() != 1))
        return engine::TextError{"a Rummy 500 table seats one to three rivals, the two-player match one"};
    if (auto rounds = ReadList(g, "rounds", t.rounds, ReadRummy500Round); !rounds) return rounds.error();
    if (t.rounds.empty()) return engine::TextError{"the Rummy 500 table has no rounds"};
    // The score rows are optional and are not compared with the rivals: a row carries a display
    // name and a list, and neither the names nor the lengths are matched against the table.
    auto scores = ReadList(g, "scores", t.scores, [](const json& o, LoopbackScript::R500Score& v) -> engine::Result<void> {
        if (auto bad = Unknown(o, {"name", "list"}); !bad.empty())
            return engine::TextError{"unknown score member \"" + bad + "\""};
        if (!Take(o, "name", v.name) || !Take(o, "list", v.list))
            return engine::TextError{"a Rummy 500 score row is not {name, list}"};
        return {};
    });
    if (!scores) return scores.error();
    // The match result is read last, so its outcome is also the outcome of the table.
    return ReadList(g, "bigSettle", t.bigSettle, [](const json& o, LoopbackScript::R500Big& v) -> engine::Result<void> {
        if (auto bad = Unknown(o, {"id", "gold", "name"}); !bad.empty())
            return engine::TextError{"unknown match result member \"" + bad + "\""};
        if (!Take(o, "id", v.id) || !Take(o, "gold", v.gold) || !Take(o, "name", v.name))
            return engine::TextError{"a Rummy 500 match result row is not {id, gold, name}"};
        return {};
    });
}

// The Malay table's cards: the notation, a printed joker also as "X1=4D".
bool MalayCardsRead(const std::string& text) {
    // Splits the text at whitespace and reads word by word with Card. Unlike CardsRead it does not
    // turn "|" into a space, so a text that is checked here has to separate its cards with blanks.
    // A text with no words passes, as the loop does not run.
    std::istringstream in(text);
    std::string card;
    while (in >> card)
        if (Card(card) < 0) return false;
    return true;
}

// Reads one Malay round: the deal, scripted answers, the rivals' moves and the settle rows. The
// lists are read first and their card texts checked together at the end, as in the other round
// readers.
engine::Result<void> ReadMalayRound(const json& o, LoopbackScript::MalayRound& r) {
    if (auto bad = Unknown(o, {"deal", "answers", "rivalMoves", "ownTrusteeAfter", "endAfter", "boom", "settles"});
        !bad.empty())
        return engine::TextError{"unknown Malay round member \"" + bad + "\""};
    if (!Take(o, "deal", r.deal) || !Take(o, "ownTrusteeAfter", r.ownTrusteeAfter) || !Take(o, "endAfter", r.endAfter) ||
        !Take(o, "boom", r.boom))
        return engine::TextError{"a Malay round member has the wrong type"};
    // An answer's cards may be left out, and no count is demanded of them; they only have to be
    // readable.
    auto answers = ReadList(o, "answers", r.answers, [](const json& m, LoopbackScript::MalayAnswer& v) -> engine::Result<void> {
        if (auto bad = Unknown(m, {"accept", "cards", "boom"}); !bad.empty())
            return engine::TextError{"unknown Malay answer member \"" + bad + "\""};
        if (!Take(m, "accept", v.accept) || !Take(m, "cards", v.cards) || !Take(m, "boom", v.boom))
            return engine::TextError{"a member of a Malay answer has the wrong type"};
        return {};
    });
    if (!answers) return answers.error();
    auto moves = ReadList(o, "rivalMoves", r.rivalMoves, [](const json& m, LoopbackScript::MalayMove& v) -> engine::Result<void> {
        if (auto bad = Unknown(m, {"stick", "fold", "out", "chat", "emoji", "trustee"}); !bad.empty())
            return engine::TextError{"unknown Malay rival move member \"" + bad + "\""};
        if (!Take(m, "fold", v.fold) || !Take(m, "out", v.out) || !Take(m, "chat", v.chat) ||
            !Take(m, "emoji", v.emoji) || !Take(m, "trustee", v.trustee))
            return engine::TextError{"a member of a Malay rival move has the wrong type"};
        // A stick needs at least one card, and an unknown member inside it is refused under the
        // same message as a wrong type. "index", "front" and "boom" may be omitted and keep their
        // defaults.
        if (auto it = m.find("stick"); it != m.end()) {
            if (!it->is_object() || !Unknown(*it, {"index", "cards", "front", "boom"}).empty() ||
                !Take(*it, "index", v.stick.index) || !Take(*it, "cards", v.stick.cards) ||
                !Take(*it, "front", v.stick.front) || !Take(*it, "boom", v.stick.boom) || v.stick.cards.empty())
                return engine::TextError{"a Malay rival stick is not {index, cards, front, boom}"};
            // Set when a "stick" was read, so the exclusive test that follows can count it as an
            // action beside the two boolean ones.
            v.sticks = true;
        }
        // The three flags are added as 0 or 1. A stick together with "fold" gives 2 and is
        // refused. A sum of 0 is allowed, so a move may consist of nothing but a chat, an emoji or
        // a trustee change.
        if (static_cast<int>(v.sticks) + static_cast<int>(v.fold) + static_cast<int>(v.out) > 1)
            return engine::TextError{"a Malay rival move sticks, folds or goes out, one of them"};
        return {};
    });
    if (!moves) return moves.error();
    auto rows = ReadList(o, "settles", r.settles, [](const json& m, LoopbackScript::MalaySettle& v) -> engine::Result<void> {
        if (auto bad = Unknown(m, {"id", "cards", "jokerNum", "gold", "score", "winFlag", "percentage", "rank", "point"});
            !bad.empty())
            return engine::TextError{"unknown Malay settle member \"" + bad + "\""};
        if (!Take(m, "id", v.id) || !Take(m, "cards", v.cards) || !Take(m, "jokerNum", v.jokerNum) ||
            !Take(m, "gold", v.gold) || !Take(m, "score", v.score) || !Take(m, "winFlag", v.winFlag) ||
            !Take(m, "percentage", v.percentage) || !Take(m, "rank", v.rank) || !Take(m, "point", v.point))
            return engine::TextError{"a member of a Malay settle row has the wrong type"};
        // The flag is held to the five values 0 to 4, and both ends are accepted.
        if (v.winFlag < 0 || v.winFlag > 4) return engine::TextError{"a Malay settle row's winFlag is not 0 to 4"};
        return {};
    });
    if (!rows) return rows.error();
    // These texts go through MalayCardsRead and not CardsRead, because a joker may be written here
    // with the card it stands for, as in "X1=4D".
    std::vector<std::string> texts{r.deal};
    for (const auto& a : r.answers) texts.push_back(a.cards);
    for (const auto& m : r.rivalMoves) texts.push_back(m.stick.cards);
    for (const auto& row : r.settles) texts.push_back(row.cards);
    for (const auto& t : texts)
        if (!MalayCardsRead(t)) return engine::TextError{"a Malay round names a card the notation does not know: \"" + t + "\""};
    // The own hand at this table is 20 cards. The count comes after the readability check, so a
    // card that cannot be read is reported by name and not as a wrong count.
    if (Cards(r.deal).size() != 20) return engine::TextError{"a Malay round's deal is not 20 cards"};
    return {};
}

// Reads the Malay table. FromJson calls it before the other sections and with a separate Malay
// object, which it moves into the script at the very end.
engine::Result<void> ReadMalay(const json& g, LoopbackScript::Malay& t) {
    if (!g.is_object()) return engine::TextError{"\"malay\" is not an object"};
    if (auto bad = Unknown(g, {"point2Gold", "turnTime", "ownSeat", "rivals", "rounds", "nextRoundMs", "running",
                               "closeAtStick"});
        !bad.empty())
        return engine::TextError{"unknown malay member \"" + bad + "\""};
    t.given = true;
    if (!Take(g, "point2Gold", t.point2Gold) || !Take(g, "turnTime", t.turnTime) || !Take(g, "ownSeat", t.ownSeat) ||
        !Take(g, "nextRoundMs", t.nextRoundMs) || !Take(g, "running", t.running) ||
        !Take(g, "closeAtStick", t.closeAtStick))
        return engine::TextError{"a malay member has the wrong type"};
    auto rivals = ReadList(g, "rivals", t.rivals, [](const json& o, LoopbackScript::Rival& v) -> engine::Result<void> {
        if (auto bad = Unknown(o, {"id", "name", "gold"}); !bad.empty())
            return engine::TextError{"unknown rival member \"" + bad + "\""};
        if (!Take(o, "id", v.id) || !Take(o, "name", v.name) || !Take(o, "gold", v.gold) || v.id.empty())
            return engine::TextError{"a Malay rival is not {id, name, gold}"};
        return {};
    });
    if (!rivals) return rivals.error();
    // With the own player this makes a table of three or four. A missing "rivals" list gives a
    // size of 0 and is refused here.
    if (t.rivals.size() < 2 || t.rivals.size() > 3)
        return engine::TextError{"a Malay table seats two or three rivals"};
    // Four seats are possible, numbered from 0. The Malay rivals carry no seat number of their
    // own, so there is no test for two players on one seat as there is at the Teen Patti and
    // hold'em tables.
    if (t.ownSeat < 0 || t.ownSeat > 3) return engine::TextError{"the own Malay seat is not 0 to 3"};
    if (auto rounds = ReadList(g, "rounds", t.rounds, ReadMalayRound); !rounds) return rounds.error();
    if (t.rounds.empty()) return engine::TextError{"the Malay table has no rounds"};
    return {};
}

// The Teen Patti table: seats on the five server seats, each dealt seat with
// three cards the notation knows, acts the table can play.
engine::Result<void> ReadTpSeats(const json& g, const char* name, std::vector<LoopbackScript::TpSeat>& out) {
    // Serves both the first table's rivals and those of the table switched to. An empty or missing
    // list passes, since the second list is optional; how many rivals are needed is up to
    // CheckTpSeats.
    return ReadList(g, name, out, [](const json& o, LoopbackScript::TpSeat& v) -> engine::Result<void> {
        if (auto bad = Unknown(o, {"id", "name", "gold", "gender", "seat"}); !bad.empty())
            return engine::TextError{"unknown Teen Patti seat member \"" + bad + "\""};
        if (!Take(o, "id", v.id) || !Take(o, "name", v.name) || !Take(o, "gold", v.gold) ||
            !Take(o, "gender", v.gender) || !Take(o, "seat", v.seat) || v.id.empty())
            return engine::TextError{"a Teen Patti seat is not {id, name, gold, gender, seat}"};
        // This range has to hold before CheckTpSeats and the deal check in ReadTeenPatti run, as
        // both use the seat as an index into five entries.
        if (v.seat < 0 || v.seat > 4) return engine::TextError{"a Teen Patti seat is not 0 to 4"};
        if (v.gender < 0 || v.gender > 3) return engine::TextError{"a Teen Patti gender is not 0 to 3"};
        return {};
    });
}

// Checks one table's rivals against each other and the own seat. `own` and the rivals' seats must
// already be known to lie in 0 to 4, because they index `taken` without a further test. `what`
// begins the error message and so names the list at fault.
engine::Result<void> CheckTpSeats(const std::vector<LoopbackScript::TpSeat>& rivals, int own, const char* what) {
    // Five seats with the own player on one of them leave room for four rivals.
    if (rivals.empty() || rivals.size() > 4) return engine::TextError{std::string(what) + " seat one to four rivals"};
    std::vector<bool> taken(5, false);
    // The own seat counts as occupied from the start. With own seat 2 and rivals on 0 and 2, the
    // first rival marks seat 0 and the second one meets the mark on seat 2 and is refused.
    taken[static_cast<size_t>(own)] = true;
    for (const auto& r : rivals) {
        if (taken[static_cast<size_t>(r.seat)])
            return engine::TextError{std::string(what) + " put two players on seat " + std::to_string(r.seat)};
        taken[static_cast<size_t>(r.seat)] = true;
    }
    return {};
}

// Reads one Teen Patti hand by itself. Whether the seated players really have three cards is
// checked later in ReadTeenPatti, because a hand does not know who sits at the table.
engine::Result<void> ReadTpHand(const json& o, LoopbackScript::TpHand& h) {
    if (auto bad = Unknown(o, {"dealer", "cards", "types", "acts", "ownSideShows", "winner", "forceAfter"});
        !bad.empty())
        return engine::TextError{"unknown Teen Patti hand member \"" + bad + "\""};
    if (!Take(o, "dealer", h.dealer) || !Take(o, "cards", h.cards) || !Take(o, "types", h.types) ||
        !Take(o, "winner", h.winner) || !Take(o, "forceAfter", h.forceAfter))
        return engine::TextError{"a Teen Patti hand member has the wrong type"};
    // Both lists are indexed by server seat, so they need five entries even when fewer players
    // sit. The exact size is also what allows ReadTeenPatti to index h.cards by seat.
    if (h.cards.size() != 5 || h.types.size() != 5)
        return engine::TextError{"a Teen Patti hand gives five \"cards\" and five \"types\", by server seat"};
    for (const std::string& c : h.cards)
        if (!CardsRead(c)) return engine::TextError{"a Teen Patti hand names a card the notation does not know: \"" + c + "\""};
    // The value -1 is accepted beside the seats 0 to 4, for the dealer as well as for the winner.
    // Code that uses either as an index has to rule out -1 first.
    if (h.dealer < -1 || h.dealer > 4 || h.winner < -1 || h.winner > 4)
        return engine::TextError{"a Teen Patti hand's dealer or winner is not a seat"};
    auto acts = ReadList(o, "acts", h.acts, [](const json& m, LoopbackScript::TpAct& v) -> engine::Result<void> {
        if (auto bad = Unknown(m, {"act", "multiple", "see", "accept", "askerWins"}); !bad.empty())
            return engine::TextError{"unknown Teen Patti act member \"" + bad + "\""};
        if (!Take(m, "act", v.act) || !Take(m, "multiple", v.multiple) || !Take(m, "see", v.see) ||
            !Take(m, "accept", v.accept) || !Take(m, "askerWins", v.askerWins))
            return engine::TextError{"a member of a Teen Patti act has the wrong type"};
        // The words are compared exactly, so "sideshow" is refused where "sideShow" passes. The
        // other members of an act are accepted with any of the five words, whether or not they
        // matter for it.
        if (v.act != "blind" && v.act != "chaal" && v.act != "pack" && v.act != "sideShow" && v.act != "show")
            return engine::TextError{"a Teen Patti act \"" + v.act + "\" is not blind, chaal, pack, sideShow or show"};
        if (v.multiple != 1 && v.multiple != 2) return engine::TextError{"a Teen Patti act's multiple is not 1 or 2"};
        return {};
    });
    if (!acts) return acts.error();
    // A separate list from the acts: its entries say whether a side show is accepted and whether
    // the asker wins it, without naming a player.
    return ReadList(o, "ownSideShows", h.ownSideShows, [](const json& m, LoopbackScript::TpSideShow& v) -> engine::Result<void> {
        if (auto bad = Unknown(m, {"accept", "askerWins"}); !bad.empty())
            return engine::TextError{"unknown Teen Patti side show member \"" + bad + "\""};
        if (!Take(m, "accept", v.accept) || !Take(m, "askerWins", v.askerWins))
            return engine::TextError{"a member of a Teen Patti side show has the wrong type"};
        return {};
    });
}

// Reads the Teen Patti table. The own seat is checked first, then both lists of rivals, then the
// hands, because each later check relies on the earlier ones.
engine::Result<void> ReadTeenPatti(const json& g, LoopbackScript::TeenPatti& t) {
    if (!g.is_object()) return engine::TextError{"\"teenPatti\" is not an object"};
    if (auto bad = Unknown(g, {"gem", "ownSeat", "ownGender", "boot", "turnTime", "rivals", "switchRivals", "hands",
                               "dealMs", "nextHandMs", "watcher", "cutAtBet"});
        !bad.empty())
        return engine::TextError{"unknown teenPatti member \"" + bad + "\""};
    t.given = true;
    if (!Take(g, "gem", t.gem) || !Take(g, "ownSeat", t.ownSeat) || !Take(g, "ownGender", t.ownGender) ||
        !Take(g, "boot", t.boot) || !Take(g, "turnTime", t.turnTime) || !Take(g, "dealMs", t.dealMs) ||
        !Take(g, "nextHandMs", t.nextHandMs) || !Take(g, "watcher", t.watcher) || !Take(g, "cutAtBet", t.cutAtBet))
        return engine::TextError{"a teenPatti member has the wrong type"};
    // Must come before the calls to CheckTpSeats, which use this seat as an index into five
    // entries.
    if (t.ownSeat < 0 || t.ownSeat > 4) return engine::TextError{"the Teen Patti \"ownSeat\" is not 0 to 4"};
    if (t.boot <= 0) return engine::TextError{"the Teen Patti boot is not above 0"};
    if (auto r = ReadTpSeats(g, "rivals", t.rivals); !r) return r.error();
    if (auto r = ReadTpSeats(g, "switchRivals", t.switchRivals); !r) return r.error();
    if (auto r = CheckTpSeats(t.rivals, t.ownSeat, "the Teen Patti rivals"); !r) return r.error();
    // The second table is optional, so an empty list skips a check that would refuse it for having
    // no rivals. Each list is compared with the own seat but not with the other, so a seat may be
    // used at both tables.
    if (!t.switchRivals.empty())
        if (auto r = CheckTpSeats(t.switchRivals, t.ownSeat, "the switched table's rivals"); !r) return r.error();
    if (auto r = ReadList(g, "hands", t.hands, ReadTpHand); !r) return r.error();
    if (t.hands.empty()) return engine::TextError{"the Teen Patti table has no hands"};
    // Every seated player of either table is dealt three cards in every hand.
    for (const auto& h : t.hands) {
        // Collects the seats of both tables, since a hand may be played at either one. A seat used
        // at both simply appears twice: own seat 0, rivals on 1 and 3 and a switched rival on 3
        // give 0, 1, 3, 3, and seat 3 is checked again with the same result. Seats that nobody
        // uses are not counted, although their texts had to be readable.
        std::vector<int> seats{t.ownSeat};
        for (const auto& r : t.rivals) seats.push_back(r.seat);
        for (const auto& r : t.switchRivals) seats.push_back(r.seat);
        for (int s : seats)
            if (Cards(h.cards[static_cast<size_t>(s)]).size() != 3)
                return engine::TextError{"a Teen Patti hand deals seat " + std::to_string(s) + " no three cards"};
    }
    return {};
}


// The hold'em table: seats on the five server seats, two hole cards for each
// seated player of either table in every hand, five desk cards, steps the
// table can play and pots whose rows name seated players.
engine::Result<void> ReadTxSeats(const json& g, const char* name, std::vector<LoopbackScript::TxSeat>& out) {
    // The hold'em counterpart of ReadTpSeats. It has no gender member, and it refuses gold below
    // 0, which the Teen Patti reader lets through. An empty list passes here as well.
    return ReadList(g, name, out, [](const json& o, LoopbackScript::TxSeat& v) -> engine::Result<void> {
        if (auto bad = Unknown(o, {"id", "name", "gold", "seat"}); !bad.empty())
            return engine::TextError{"unknown hold'em seat member \"" + bad + "\""};
        if (!Take(o, "id", v.id) || !Take(o, "name", v.name) || !Take(o, "gold", v.gold) || !Take(o, "seat", v.seat) ||
            v.id.empty())
            return engine::TextError{"a hold'em seat is not {id, name, gold, seat}"};
        // As at the Teen Patti table, the seat is used later as an index, in CheckTxSeats and in
        // the hole-card check of ReadTexas, so it has to be within 0 to 4 from here on.
        if (v.seat < 0 || v.seat > 4) return engine::TextError{"a hold'em seat is not 0 to 4"};
        if (v.gold < 0) return engine::TextError{"a hold'em seat's gold is below 0"};
        return {};
    });
}

// Applies the same rules as CheckTpSeats to hold'em seats: one to four rivals, no two players on
// one seat, the own seat taken beforehand. `own` must lie in 0 to 4 when this is called.
engine::Result<void> CheckTxSeats(const std::vector<LoopbackScript::TxSeat>& rivals, int own, const char* what) {
    if (rivals.empty() || rivals.size() > 4) return engine::TextError{std::string(what) + " seat one to four rivals"};
    std::vector<bool> taken(5, false);
    taken[static_cast<size_t>(own)] = true;
    for (const auto& r : rivals) {
        if (taken[static_cast<size_t>(r.seat)])
            return engine::TextError{std::string(what) + " put two players on seat " + std::to_string(r.seat)};
        taken[static_cast<size_t>(r.seat)] = true;
    }
    return {};
}

// A score as a number or as hex text ("0x90d0c0b0a0").
bool TakeScore(const json& o, uint64_t& out) {
    auto it = o.find("score");
    if (it == o.end()) return true;
    // The parser stores an integer written without a minus sign as unsigned, so ordinary scores
    // end here. A negative or fractional number falls through to the string test and is refused.
    if (it->is_number_unsigned()) {
        out = it->get<uint64_t>();
        return true;
    }
    if (!it->is_string()) return false;
    const std::string text = it->get<std::string>();
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        // Base 0 lets the prefix choose the base: "0x10" gives 16, "10" gives 10 and "010" is
        // octal and gives 8. Text that does not start with a number, or a value too large for the
        // type, throws and is turned into a refusal.
        out = std::stoull(text, &used, 0);
    } catch (const std::exception&) {
        return false;
    }
    // The conversion stops quietly at the first character it cannot use, so the length has to be
    // compared. For "12ab" two of four characters are used and the score is refused.
    return used == text.size();
}

// Reads one step of a betting street, which is either a rival's action, the own player's turn or a
// trustee change. Whether the id belongs to a rival is checked in ReadTexas, where the seated
// players are known.
engine::Result<void> ReadTxStep(const json& m, LoopbackScript::TxStep& v) {
    if (auto bad = Unknown(m, {"id", "bet", "fold", "own", "trustee"}); !bad.empty())
        return engine::TextError{"unknown hold'em step member \"" + bad + "\""};
    bool trustee = false;
    if (!Take(m, "id", v.id) || !Take(m, "bet", v.bet) || !Take(m, "fold", v.fold) || !Take(m, "own", v.own) ||
        !Take(m, "trustee", trustee))
        return engine::TextError{"a member of a hold'em step has the wrong type"};
    // The flag goes through a local bool because the field has three states: 1 or 0 when the
    // member is given, and otherwise its default, which the count below takes as absent when it is
    // negative.
    if (m.contains("trustee")) v.trustee = trustee ? 1 : 0;
    // Counts how many kinds the step claims to be. An "id" together with "own" gives 2 and a lone
    // "fold" gives 0, and both are refused. A "trustee" of false still counts as one, because it
    // is stored as 0 and the test is for 0 or more.
    const int kinds = (v.own ? 1 : 0) + (!v.id.empty() ? 1 : 0) + (v.trustee >= 0 ? 1 : 0);
    if (kinds != 1) return engine::TextError{"a hold'em step is a rival's (\"id\"), the own turn or a trusteeship, one of them"};
    if (v.bet < 0) return engine::TextError{"a hold'em step bets below 0"};
    return {};
}

// Reads one hold'em hand. Hole cards are only checked for readability here; the count of two per
// seated player follows in ReadTexas, which knows the seats of both tables.
engine::Result<void> ReadTxHand(const json& o, LoopbackScript::TxHand& h) {
    if (auto bad = Unknown(o, {"dealer", "cards", "desk", "streets", "pots"}); !bad.empty())
        return engine::TextError{"unknown hold'em hand member \"" + bad + "\""};
    if (!Take(o, "dealer", h.dealer) || !Take(o, "cards", h.cards) || !Take(o, "desk", h.desk))
        return engine::TextError{"a hold'em hand member has the wrong type"};
    // One entry per server seat, occupied or not. ReadTexas indexes this list by seat and relies
    // on the size being exactly five.
    if (h.cards.size() != 5) return engine::TextError{"a hold'em hand gives five \"cards\", by server seat"};
    for (const std::string& c : h.cards)
        if (!CardsRead(c)) return engine::TextError{"a hold'em hand names a card the notation does not know: \"" + c + "\""};
    // All five desk cards have to be given even if the scripted steps would end the hand earlier.
    if (!CardsRead(h.desk) || Cards(h.desk).size() != 5) return engine::TextError{"a hold'em hand's desk is not five cards"};
    if (h.dealer < -1 || h.dealer > 4) return engine::TextError{"a hold'em hand's dealer is not a seat"};
    // The streets are a list of lists, which ReadList cannot read because it requires its elements
    // to be objects. The loops below therefore repeat its checks by hand for the inner lists.
    if (auto it = o.find("streets"); it != o.end()) {
        if (!it->is_array() || it->size() > 4) return engine::TextError{"a hold'em hand's \"streets\" is not up to four lists"};
        for (const json& street : *it) {
            if (!street.is_array()) return engine::TextError{"a hold'em street is not a list of steps"};
            std::vector<LoopbackScript::TxStep> steps;
            for (const json& m : street) {
                if (!m.is_object()) return engine::TextError{"a hold'em step is not an object"};
                LoopbackScript::TxStep step;
                if (auto r = ReadTxStep(m, step); !r) return r.error();
                steps.push_back(step);
            }
            // An empty inner list is kept as a street without steps, so the position in h.streets
            // still matches the position in the script.
            h.streets.push_back(std::move(steps));
        }
    }
    return ReadList(o, "pots", h.pots, [](const json& p, LoopbackScript::TxPot& pot) -> engine::Result<void> {
        if (auto bad = Unknown(p, {"gold", "settles"}); !bad.empty())
            return engine::TextError{"unknown hold'em pot member \"" + bad + "\""};
        // An omitted "gold" leaves the default, which is then put to the same test as a given one.
        if (!Take(p, "gold", pot.gold) || pot.gold < 0) return engine::TextError{"a hold'em pot's gold is not 0 or more"};
        auto rows = ReadList(p, "settles", pot.settles, [](const json& m, LoopbackScript::TxSettle& v) -> engine::Result<void> {
            if (auto bad = Unknown(m, {"id", "win", "score", "best"}); !bad.empty())
                return engine::TextError{"unknown hold'em settle member \"" + bad + "\""};
            if (!Take(m, "id", v.id) || !Take(m, "win", v.win) || !Take(m, "best", v.best) || !TakeScore(m, v.score) ||
                v.id.empty())
                return engine::TextError{"a hold'em settle row is not {id, win, score, best}"};
            // The best hand may have fewer than five cards, so a row can leave it unfilled, but no
            // more than five.
            if (!CardsRead(v.best) || Cards(v.best).size() > 5)
                return engine::TextError{"a hold'em settle row's best is not up to five cards"};
            return {};
        });
        if (!rows) return rows.error();
        // An empty list has no winning row either, so a pot without any settle rows is refused by
        // the same test. More than one winner is accepted, which allows a split pot.
        if (std::none_of(pot.settles.begin(), pot.settles.end(), [](const auto& r) { return r.win; }))
            return engine::TextError{"a hold'em pot has no winning row"};
        return {};
    });
}

// Reads the hold'em table. `ownId` is the id the own player has in the lobby, and it decides which
// names the steps and settle rows may use, so the lobby section has to be read beforehand.
engine::Result<void> ReadTexas(const json& g, LoopbackScript::Texas& t, const std::string& ownId) {
    if (!g.is_object()) return engine::TextError{"\"texas\" is not an object"};
    if (auto bad = Unknown(g, {"point2Gold", "turnTime", "ownSeat", "autoBuy", "minBetChip", "rivals", "switchRivals",
                               "hands", "nextHandMs", "trusteeMs", "running", "cutAtMove"});
        !bad.empty())
        return engine::TextError{"unknown texas member \"" + bad + "\""};
    t.given = true;
    if (!Take(g, "point2Gold", t.point2Gold) || !Take(g, "turnTime", t.turnTime) || !Take(g, "ownSeat", t.ownSeat) ||
        !Take(g, "autoBuy", t.autoBuy) || !Take(g, "minBetChip", t.minBetChip) || !Take(g, "nextHandMs", t.nextHandMs) ||
        !Take(g, "trusteeMs", t.trusteeMs) || !Take(g, "running", t.running) || !Take(g, "cutAtMove", t.cutAtMove))
        return engine::TextError{"a texas member has the wrong type"};
    // Checked before the seats are compared, because CheckTxSeats uses the own seat as an index
    // into five entries.
    if (t.ownSeat < 0 || t.ownSeat > 4) return engine::TextError{"the hold'em \"ownSeat\" is not 0 to 4"};
    if (t.point2Gold < 2) return engine::TextError{"the hold'em \"point2Gold\" is below 2"};
    if (auto r = ReadTxSeats(g, "rivals", t.rivals); !r) return r.error();
    if (auto r = ReadTxSeats(g, "switchRivals", t.switchRivals); !r) return r.error();
    if (auto r = CheckTxSeats(t.rivals, t.ownSeat, "the hold'em rivals"); !r) return r.error();
    // The switched table may be left out. If it is there it has to pass the same seat rules on its
    // own, independently of the first table.
    if (!t.switchRivals.empty())
        if (auto r = CheckTxSeats(t.switchRivals, t.ownSeat, "the switched table's rivals"); !r) return r.error();
    if (auto r = ReadList(g, "hands", t.hands, ReadTxHand); !r) return r.error();
    if (t.hands.empty()) return engine::TextError{"the hold'em table has no hands"};
    // Every seated player of either table holds two cards in every hand, and
    // the steps and rows name players who sit at the table.
    std::vector<std::string> ids{ownId};
    std::vector<int> seats{t.ownSeat};
    // Gathers ids and seats over both tables, so every hand has to deal to the seats of either
    // one, and a step or row may name a player of either table in any hand.
    for (const auto* list : {&t.rivals, &t.switchRivals})
        for (const auto& r : *list) {
            ids.push_back(r.id);
            seats.push_back(r.seat);
        }
    const auto known = [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (const auto& h : t.hands) {
        for (int s : seats)
            if (Cards(h.cards[static_cast<size_t>(s)]).size() != 2)
                return engine::TextError{"a hold'em hand deals seat " + std::to_string(s) + " no two cards"};
        // An empty id belongs to an own turn or a trustee step and is skipped. The own player's id
        // is refused, as own turns are written with "own": with own id "1" and a rival "2", a step
        // may name "2" but not "1".
        for (const auto& street : h.streets)
            for (const auto& step : street)
                if (!step.id.empty() && (!known(step.id) || step.id == ownId))
                    return engine::TextError{"a hold'em step names \"" + step.id + "\", who is no rival"};
        // Settle rows, in contrast to steps, may name the own player, who can win or lose a pot
        // like the rest.
        for (const auto& pot : h.pots)
            for (const auto& row : pot.settles)
                if (!known(row.id)) return engine::TextError{"a hold'em settle row names \"" + row.id + "\", who is not seated"};
    }
    return {};
}

// The red/black table: up to three richest and three top winners, five chip
// values above 0, bets on a listed head or the table, three cards a side.
engine::Result<void> ReadRbPlayers(const json& g, const char* name, std::vector<LoopbackScript::RbPlayer>& out) {
    // Shared by the "rich", "winners" and "others" lists. How many entries a list may have is left
    // to ReadRedBlack, which limits the first two to three and sets no limit on the third.
    return ReadList(g, name, out, [](const json& o, LoopbackScript::RbPlayer& v) -> engine::Result<void> {
        if (auto bad = Unknown(o, {"id", "name", "gold", "bet", "wins"}); !bad.empty())
            return engine::TextError{"unknown red/black player member \"" + bad + "\""};
        if (!Take(o, "id", v.id) || !Take(o, "name", v.name) || !Take(o, "gold", v.gold) || !Take(o, "bet", v.bet) ||
            !Take(o, "wins", v.wins) || v.id.empty())
            return engine::TextError{"a red/black player is not {id, name, gold, bet, wins}"};
        return {};
    });
}

// Reads one bet of a red/black round. `rich` and `winners` are the sizes of the two lists of
// heads, which decide the slots a bet may come from.
engine::Result<void> ReadRbBet(const json& o, LoopbackScript::RbBet& v, std::size_t rich, std::size_t winners) {
    if (!o.is_object()) return engine::TextError{"a red/black bet is not an object"};
    if (auto bad = Unknown(o, {"slot", "area", "chip", "count"}); !bad.empty())
        return engine::TextError{"unknown red/black bet member \"" + bad + "\""};
    // The area is read as a word and starts as "blue", so a bet without the member lands in area
    // 0.
    std::string area = "blue";
    if (!Take(o, "slot", v.slot) || !Take(o, "area", area) || !Take(o, "chip", v.chip) || !Take(o, "count", v.count))
        return engine::TextError{"a red/black bet member has the wrong type"};
    // The position in this list is the stored number: blue is 0, red is 1 and luck is 2. Changing
    // the order would change what v.area means to its users.
    static const std::vector<std::string> kAreas{"blue", "red", "luck"};
    const auto it = std::find(kAreas.begin(), kAreas.end(), area);
    if (it == kAreas.end()) return engine::TextError{"a red/black bet's area is not blue, red or luck"};
    v.area = static_cast<int>(it - kAreas.begin());
    // Slots 0 to 2 are the richest players and 3 to 5 the top winners, each valid only when that
    // player is listed. With two rich players and one winner, slots 0, 1 and 3 pass, while 2, 4
    // and 5 are refused. Slot 6 is refused whatever the lists hold, and 7, the table itself, is
    // accepted without a listed player.
    const bool listed = (v.slot >= 0 && v.slot < 3 && static_cast<std::size_t>(v.slot) < rich) ||
                        (v.slot >= 3 && v.slot < 6 && static_cast<std::size_t>(v.slot - 3) < winners);
    if (!listed && v.slot != 7) return engine::TextError{"a red/black bet's slot is no listed head and not 7"};
    // The range matches the five entries that ReadRedBlack demands in "chips".
    if (v.chip < 0 || v.chip > 4) return engine::TextError{"a red/black bet's chip is not 0 to 4"};
    if (v.count < 1) return engine::TextError{"a red/black bet's count is below 1"};
    return {};
}

// Reads the red/black table. Players and pauses are checked before the rounds, because the bets
// inside the rounds are validated against the lists of players.
engine::Result<void> ReadRedBlack(const json& g, LoopbackScript::RedBlack& t) {
    if (!g.is_object()) return engine::TextError{"\"redBlack\" is not an object"};
    if (auto bad = Unknown(g, {"rich", "winners", "others", "chips", "betSeconds", "blueWinRate", "showMs", "secondMs",
                               "settleMs", "paced", "rounds", "enterError", "resume"});
        !bad.empty())
        return engine::TextError{"unknown redBlack member \"" + bad + "\""};
    t.given = true;
    if (!Take(g, "chips", t.chips) || !Take(g, "betSeconds", t.betSeconds) || !Take(g, "blueWinRate", t.blueWinRate) ||
        !Take(g, "showMs", t.showMs) || !Take(g, "secondMs", t.secondMs) || !Take(g, "settleMs", t.settleMs) ||
        !Take(g, "paced", t.paced) || !Take(g, "enterError", t.enterError) || !Take(g, "resume", t.resume))
        return engine::TextError{"a redBlack member has the wrong type"};
    if (auto r = ReadRbPlayers(g, "rich", t.rich); !r) return r.error();
    if (auto r = ReadRbPlayers(g, "winners", t.winners); !r) return r.error();
    if (auto r = ReadRbPlayers(g, "others", t.others); !r) return r.error();
    if (t.rich.size() > 3 || t.winners.size() > 3)
        return engine::TextError{"the red/black table lists up to three richest and three top winners"};
    // The size has to be exactly five. A value of 0 is refused together with the negative ones.
    if (t.chips.size() != 5 || std::any_of(t.chips.begin(), t.chips.end(), [](int c) { return c <= 0; }))
        return engine::TextError{"the red/black table has five chip values above 0"};
    if (t.betSeconds < 1) return engine::TextError{"the red/black betting time is below a second"};
    // The limits differ: showMs and settleMs may be 0, while secondMs has to be at least 1.
    if (t.showMs < 0 || t.secondMs < 1 || t.settleMs < 0) return engine::TextError{"a red/black pause is below 0"};
    // Keeps the code within 16 bits, 0 to 65535, although the field is read as a wider number.
    if (t.enterError < 0 || t.enterError > 0xffff) return engine::TextError{"the red/black enterError is no code"};
    // Taken after both lists were read. Reading the rounds any earlier would make these sizes 0
    // and refuse every bet placed on a listed head.
    const std::size_t rich = t.rich.size(), winners = t.winners.size();
    auto rounds = ReadList(g, "rounds", t.rounds, [&](const json& o, LoopbackScript::RbRound& r) -> engine::Result<void> {
        if (auto bad = Unknown(o, {"seconds", "blue", "blueType", "red", "redType", "redWins", "luckWins", "goldChange"});
            !bad.empty())
            return engine::TextError{"unknown red/black round member \"" + bad + "\""};
        if (!Take(o, "blue", r.blue) || !Take(o, "red", r.red) || !Take(o, "blueType", r.blueType) ||
            !Take(o, "redType", r.redType) || !Take(o, "redWins", r.redWins) || !Take(o, "luckWins", r.luckWins) ||
            !Take(o, "goldChange", r.goldChange))
            return engine::TextError{"a red/black round member has the wrong type"};
        // Both sides need three readable cards, and one message covers every way of missing that.
        if (!CardsRead(r.blue) || !CardsRead(r.red) || Cards(r.blue).size() != 3 || Cards(r.red).size() != 3)
            return engine::TextError{"a red/black round deals no three cards to a side"};
        if (r.goldChange.size() != 8) return engine::TextError{"a red/black round's goldChange is not eight values"};
        // The outer list runs over the seconds of the betting time and each inner list holds the
        // bets of that second. Since both levels are plain arrays they are walked by hand and not
        // with ReadList.
        if (auto it = o.find("seconds"); it != o.end()) {
            if (!it->is_array()) return engine::TextError{"a red/black round's \"seconds\" is not a list"};
            for (const json& second : *it) {
                if (!second.is_array()) return engine::TextError{"a red/black second is not a list of bets"};
                std::vector<LoopbackScript::RbBet> bets;
                for (const json& b : second) {
                    LoopbackScript::RbBet bet;
                    if (auto done = ReadRbBet(b, bet, rich, winners); !done) return done.error();
                    bets.push_back(bet);
                }
                // A second without bets is stored as an empty list, so that the bets after it keep
                // their place in time.
                r.seconds.push_back(std::move(bets));
            }
        }
        return {};
    });
    if (!rounds) return rounds.error();
    if (t.rounds.empty()) return engine::TextError{"the red/black table has no rounds"};
    return {};
}

// A list member of plain integers.
bool TakeInts(const json& object, const char* name, std::vector<int>& out) {
    // Stricter than Take with a vector, whose number conversion would turn 2.7 into 2: here an
    // element that is not an integer makes the whole member fail. Values are appended to `out`,
    // and those read before a bad element stay in it.
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    for (const json& v : *it) {
        if (!v.is_number_integer()) return false;
        out.push_back(v.get<int>());
    }
    return true;
}

// Reads the account details inside the lobby section. The member names have to be written exactly
// as listed, "shoping" and "IFSCCode" included, since any other spelling is refused as unknown.
engine::Result<void> ReadAnnex(const json& o, LoopbackScript::Annex& a) {
    if (!o.is_object()) return engine::TextError{"\"annexs\" is not an object"};
    if (auto bad = Unknown(o, {"shoping", "phone", "mail", "accountNum", "holderName", "IFSCCode"}); !bad.empty())
        return engine::TextError{"unknown annexs member \"" + bad + "\""};
    if (!(Take(o, "shoping", a.shoping) && Take(o, "phone", a.phone) && Take(o, "mail", a.mail) &&
          Take(o, "accountNum", a.accountNum) && Take(o, "holderName", a.holderName) &&
          Take(o, "IFSCCode", a.IFSCCode)))
        return engine::TextError{"an annexs member has the wrong type"};
    return {};
}

// Reads the shop section. There is no flag for its presence, so a script without a shop has the
// same values as one whose "shop" object is empty.
engine::Result<void> ReadShop(const json& o, LoopbackScript::Shop& s) {
    if (!o.is_object()) return engine::TextError{"\"shop\" is not an object"};
    if (auto bad = Unknown(o, {"exchange", "deposit", "kycChangeCode", "payOut", "records", "recordErrorAt", "emojis",
                               "ownedEmojis", "roomOffers", "roomResult", "roomMsg", "storeModeAfter",
                               "storeModeTimes"});
        !bad.empty())
        return engine::TextError{"unknown shop member \"" + bad + "\""};
    // Read as an int first because the field has 16 bits. A conversion straight to that width
    // would turn 65537 into 1, and the range check below would have nothing left to notice.
    int storeModeAfter = 0;
    if (!(Take(o, "kycChangeCode", s.kycChangeCode) && TakeInts(o, "recordErrorAt", s.recordErrorAt) &&
          TakeInts(o, "ownedEmojis", s.ownedEmojis) && Take(o, "roomResult", s.roomResult) &&
          Take(o, "roomMsg", s.roomMsg) && Take(o, "storeModeAfter", storeModeAfter) &&
          Take(o, "storeModeTimes", s.storeModeTimes)))
        return engine::TextError{"a shop member has the wrong type"};
    if (storeModeAfter < 0 || storeModeAfter > 0xffff)
        return engine::TextError{"the shop's storeModeAfter is no message id"};
    if (s.storeModeTimes < 1) return engine::TextError{"the shop's storeModeTimes is below 1"};
    // The generated protobuf check knows which numbers the enum defines, so a code that the
    // message could not express by name is refused while the script is being read.
    if (!role::ChangePhoneMailEnum_IsValid(s.kycChangeCode))
        return engine::TextError{"the shop's kycChangeCode is no change code"};
    s.storeModeAfter = static_cast<uint16_t>(storeModeAfter);
    // This lambda states no return type, so all its returns must have the same one; that is why
    // errors and success are wrapped in engine::Result<void> explicitly. The same holds for the
    // callbacks that follow in this style.
    const auto exchange = ReadList(o, "exchange", s.exchange, [](const json& r, LoopbackScript::ExchangeRow& row) {
        if (auto bad = Unknown(r, {"gem", "gold"}); !bad.empty())
            return engine::Result<void>(engine::TextError{"unknown exchange row member \"" + bad + "\""});
        if (!(Take(r, "gem", row.gem) && Take(r, "gold", row.gold)) || row.gem < 0 || row.gold < 0)
            return engine::Result<void>(engine::TextError{"an exchange row member has the wrong type or sign"});
        return engine::Result<void>();
    });
    if (!exchange) return exchange.error();
    // The deposit, like the payout below, is a single optional object whose values land in a
    // sub-struct of the shop. Omitted members keep that struct's defaults.
    if (auto it = o.find("deposit"); it != o.end()) {
        if (!it->is_object()) return engine::TextError{"\"deposit\" is not an object"};
        if (auto bad = Unknown(*it, {"url", "errCode", "creditMs"}); !bad.empty())
            return engine::TextError{"unknown deposit member \"" + bad + "\""};
        if (!(Take(*it, "url", s.deposit.url) && Take(*it, "errCode", s.deposit.errCode) &&
              Take(*it, "creditMs", s.deposit.creditMs)))
            return engine::TextError{"a deposit member has the wrong type"};
    }
    if (auto it = o.find("payOut"); it != o.end()) {
        if (!it->is_object()) return engine::TextError{"\"payOut\" is not an object"};
        if (auto bad = Unknown(*it, {"retCode", "errMsg", "min", "max"}); !bad.empty())
            return engine::TextError{"unknown payOut member \"" + bad + "\""};
        if (!(Take(*it, "retCode", s.payOut.retCode) && Take(*it, "errMsg", s.payOut.errMsg) &&
              Take(*it, "min", s.payOut.min) && Take(*it, "max", s.payOut.max)))
            return engine::TextError{"a payOut member has the wrong type"};
    }
    const auto records = ReadList(o, "records", s.records, [](const json& r, LoopbackScript::Record& row) {
        if (auto bad = Unknown(r, {"origin", "amount", "time", "logId", "whereabouts", "bonus", "reqType", "daysAgo"});
            !bad.empty())
            return engine::Result<void>(engine::TextError{"unknown record member \"" + bad + "\""});
        if (!(Take(r, "origin", row.origin) && Take(r, "amount", row.amount) && Take(r, "time", row.time) &&
              Take(r, "logId", row.logId) && Take(r, "whereabouts", row.whereabouts) && Take(r, "bonus", row.bonus) &&
              Take(r, "reqType", row.reqType) && Take(r, "daysAgo", row.daysAgo)))
            return engine::Result<void>(engine::TextError{"a record member has the wrong type"});
        // Both numbers must be defined in their protobuf enums. Omitted members are tested as
        // well, through the defaults they leave behind.
        if (!role::RealRecentTypeEnum_IsValid(row.reqType) || !role::RealWhereaboutsEnum_IsValid(row.whereabouts))
            return engine::Result<void>(engine::TextError{"a record's reqType or whereabouts is no such value"});
        return engine::Result<void>();
    });
    if (!records) return records.error();
    const auto emojis = ReadList(o, "emojis", s.emojis, [](const json& r, LoopbackScript::Emoji& row) {
        if (auto bad = Unknown(r, {"id", "gem"}); !bad.empty())
            return engine::Result<void>(engine::TextError{"unknown emoji member \"" + bad + "\""});
        if (!(Take(r, "id", row.id) && Take(r, "gem", row.gem)) || row.gem < 0)
            return engine::Result<void>(engine::TextError{"an emoji member has the wrong type or sign"});
        return engine::Result<void>();
    });
    if (!emojis) return emojis.error();
    // A price or a duration of 0 is accepted for a room offer; negative values are refused with
    // the same message as a wrong type.
    const auto offers = ReadList(o, "roomOffers", s.roomOffers, [](const json& r, LoopbackScript::RoomOffer& row) {
        if (auto bad = Unknown(r, {"id", "gem", "seconds"}); !bad.empty())
            return engine::Result<void>(engine::TextError{"unknown room offer member \"" + bad + "\""});
        if (!(Take(r, "id", row.id) && Take(r, "gem", row.gem) && Take(r, "seconds", row.seconds)) || row.gem < 0 ||
            row.seconds < 0)
            return engine::Result<void>(engine::TextError{"a room offer member has the wrong type or sign"});
        return engine::Result<void>();
    });
    if (!offers) return offers.error();
    return {};
}


// Reads one of the four player lists of the social section. The callback captures `name` so that
// its messages say which list is meant, for example "a friends row has no id".
engine::Result<void> ReadSocialPlayers(const json& o, const char* name, std::vector<LoopbackScript::SocialPlayer>& out) {
    return ReadList(o, name, out, [name](const json& r, LoopbackScript::SocialPlayer& p) {
        if (auto bad = Unknown(r, {"id", "name", "icon", "gold", "exp", "online", "isSend", "from", "account"});
            !bad.empty())
            return engine::Result<void>(engine::TextError{std::string("unknown ") + name + " row member \"" + bad + "\""});
        if (!(Take(r, "id", p.id) && Take(r, "name", p.name) && Take(r, "icon", p.icon) && Take(r, "gold", p.gold) &&
              Take(r, "exp", p.exp) && Take(r, "online", p.online) && Take(r, "isSend", p.isSend) &&
              Take(r, "from", p.from) && Take(r, "account", p.account)))
            return engine::Result<void>(engine::TextError{std::string("a ") + name + " row member has the wrong type"});
        if (p.id.empty()) return engine::Result<void>(engine::TextError{std::string("a ") + name + " row has no id"});
        // A row without a name gets one made from its id: "42" becomes "Player_42". The id was
        // checked just before, so there is something to append.
        if (p.name.empty()) p.name = "Player_" + p.id;
        return engine::Result<void>();
    });
}

// Reads the social section: plain values first, then the four player lists, then profiles, mails,
// the season and the maintenance notice. Apart from the plain values, each part is optional and
// reports its own error.
engine::Result<void> ReadSocial(const json& o, LoopbackScript::Social& s) {
    if (!o.is_object()) return engine::TextError{"\"social\" is not an object"};
    if (auto bad = Unknown(o, {"exp", "area", "friends", "top", "todaySeconds", "blacklist", "requests", "profiles",
                               "mails", "season", "code", "codeResult", "giftResult", "pushResult", "collectGold",
                               "collectGem", "maintain"});
        !bad.empty())
        return engine::TextError{"unknown social member \"" + bad + "\""};
    s.given = true;
    if (!(Take(o, "exp", s.exp) && Take(o, "area", s.area) && Take(o, "todaySeconds", s.todaySeconds) &&
          Take(o, "code", s.code) && Take(o, "codeResult", s.codeResult) && Take(o, "giftResult", s.giftResult) &&
          Take(o, "pushResult", s.pushResult) && Take(o, "collectGold", s.collectGold) &&
          Take(o, "collectGem", s.collectGem)))
        return engine::TextError{"a social member has the wrong type"};
    // Pairs each member name with the vector it fills, so one loop covers four lists of the same
    // shape. The names must also stand in the list of known members above, or the check there
    // would refuse them first.
    for (const auto& [name, list] : {std::pair{"friends", &s.friends}, std::pair{"top", &s.top},
                                     std::pair{"blacklist", &s.blacklist}, std::pair{"requests", &s.requests}})
        if (auto read = ReadSocialPlayers(o, name, *list); !read) return read.error();
    const auto profiles = ReadList(o, "profiles", s.profiles, [](const json& r, LoopbackScript::SocialProfile& p) {
        if (auto bad = Unknown(r, {"id", "name", "icon", "gold", "gems", "win", "lost", "higWin", "exp", "area",
                                   "roomTime", "seasonLev", "score"});
            !bad.empty())
            return engine::Result<void>(engine::TextError{"unknown profile member \"" + bad + "\""});
        if (!(Take(r, "id", p.id) && Take(r, "name", p.name) && Take(r, "icon", p.icon) && Take(r, "gold", p.gold) &&
              Take(r, "gems", p.gems) && Take(r, "win", p.win) && Take(r, "lost", p.lost) &&
              Take(r, "higWin", p.higWin) && Take(r, "exp", p.exp) && Take(r, "area", p.area) &&
              Take(r, "roomTime", p.roomTime) && Take(r, "seasonLev", p.seasonLev) && Take(r, "score", p.score)))
            return engine::Result<void>(engine::TextError{"a profile member has the wrong type"});
        if (p.id.empty()) return engine::Result<void>(engine::TextError{"a profile has no id"});
        // The same fallback name as in the player lists, so a profile and a friend row that share
        // an id and omit the name show the same one.
        if (p.name.empty()) p.name = "Player_" + p.id;
        return engine::Result<void>();
    });
    if (!profiles) return profiles.error();
    const auto mails = ReadList(o, "mails", s.mails, [](const json& r, LoopbackScript::SocialMail& m) {
        if (auto bad = Unknown(r, {"id", "text"}); !bad.empty())
            return engine::Result<void>(engine::TextError{"unknown mail member \"" + bad + "\""});
        if (!(Take(r, "id", m.id) && Take(r, "text", m.text)))
            return engine::Result<void>(engine::TextError{"a mail member has the wrong type"});
        return engine::Result<void>();
    });
    if (!mails) return mails.error();
    if (auto it = o.find("season"); it != o.end()) {
        if (!it->is_object()) return engine::TextError{"\"season\" is not an object"};
        // A reference into the script and not a copy, so the members read below are written to
        // s.season directly.
        LoopbackScript::SocialSeason& n = s.season;
        if (auto bad = Unknown(*it, {"level", "score", "seasonId", "time", "boxReward", "myRank", "gold", "ranks"});
            !bad.empty())
            return engine::TextError{"unknown season member \"" + bad + "\""};
        if (!(Take(*it, "level", n.level) && Take(*it, "score", n.score) && Take(*it, "seasonId", n.seasonId) &&
              Take(*it, "time", n.time) && Take(*it, "boxReward", n.boxReward) && Take(*it, "myRank", n.myRank) &&
              Take(*it, "gold", n.gold)))
            return engine::TextError{"a season member has the wrong type"};
        const auto ranks = ReadList(*it, "ranks", n.ranks, [](const json& r, LoopbackScript::SocialRank& k) {
            if (auto bad = Unknown(r, {"name", "icon", "level"}); !bad.empty())
                return engine::Result<void>(engine::TextError{"unknown season rank member \"" + bad + "\""});
            if (!(Take(r, "name", k.name) && Take(r, "icon", k.icon) && Take(r, "level", k.level)))
                return engine::Result<void>(engine::TextError{"a season rank member has the wrong type"});
            return engine::Result<void>();
        });
        if (!ranks) return ranks.error();
    }
    if (auto it = o.find("maintain"); it != o.end()) {
        if (!it->is_object()) return engine::TextError{"\"maintain\" is not an object"};
        if (auto bad = Unknown(*it, {"hash", "content"}); !bad.empty())
            return engine::TextError{"unknown maintain member \"" + bad + "\""};
        if (!(Take(*it, "hash", s.maintainHash) && Take(*it, "content", s.maintainContent)))
            return engine::TextError{"a maintain member has the wrong type"};
        // Tells a maintenance notice with default values from no notice at all.
        s.maintainGiven = true;
    }
    return {};
}
// A member that must be an object with only the `known` members, when present.
engine::Result<const json*> Member(const json& o, const char* name, std::initializer_list<std::string_view> known) {
    // Has three outcomes: an error, a null pointer for an absent member, and a pointer to the
    // member. Callers test the result for an error first and then the pointer for presence. The
    // pointer leads into the parsed document and is valid only while that document exists
    // unchanged.
    auto it = o.find(name);
    if (it == o.end()) return static_cast<const json*>(nullptr);
    if (!it->is_object()) return engine::TextError{std::string("\"") + name + "\" is not an object"};
    if (auto bad = Unknown(*it, known); !bad.empty())
        return engine::TextError{std::string("unknown ") + name + " member \"" + bad + "\""};
    return &*it;
}

// Copies a member present into `out` and marks it given.
template <class T>
bool TakeGiven(const json& o, const char* name, T& out, bool& given) {
    // An absent member leaves both `out` and `given` alone, so the flag has to start as false in
    // the caller's struct or variable.
    if (!o.contains(name)) return true;
    // Set before the type is known. If Take then fails, the caller gives up on the script, so the
    // early flag has no effect.
    given = true;
    return Take(o, name, out);
}

// Reads the activity section, one optional object after another. Many of them get a flag for their
// presence, since for these an omitted object and one with default values are meant to be
// distinguishable.
engine::Result<void> ReadActivity(const json& o, LoopbackScript::Activity& a) {
    if (!o.is_object()) return engine::TextError{"\"activity\" is not an object"};
    if (auto bad = Unknown(o, {"exp", "annex", "open", "luckySpin", "prix", "ads", "offer", "broke", "roulette",
                               "groupGold", "levelUp"});
        !bad.empty())
        return engine::TextError{"unknown activity member \"" + bad + "\""};
    a.given = true;
    // One shared message for type mismatches throughout the section. The lists and the nested
    // objects add messages of their own.
    const engine::TextError wrong{"an activity member has the wrong type"};
    if (!Take(o, "exp", a.exp) || !Take(o, "groupGold", a.groupGold)) return wrong;
    auto annex = Member(o, "annex", {"sevenDay", "sendType", "onlineReward", "todayBoard", "backroptNum", "reward",
                                     "seanson", "speed"});
    if (!annex) return annex.error();
    if (const json* n = *annex) {
        // These members carry a flag each, so a script may give any subset of them, and a given 0
        // remains different from a value that was left out.
        if (!(TakeGiven(*n, "sevenDay", a.sevenDay, a.sevenDayGiven) &&
              TakeGiven(*n, "sendType", a.sendType, a.sendTypeGiven) &&
              TakeGiven(*n, "onlineReward", a.onlineReward, a.onlineRewardGiven) &&
              TakeGiven(*n, "todayBoard", a.todayBoard, a.todayBoardGiven) &&
              TakeGiven(*n, "backroptNum", a.backroptNum, a.backroptNumGiven) &&
              TakeGiven(*n, "reward", a.reward, a.rewardGiven)))
            return wrong;
        // The key is spelled "seanson" and is matched in that form; "season" inside the annex
        // would be refused as unknown. Its values go to the fields that start with "season".
        auto season = Member(*n, "seanson", {"seasonLev", "score", "seasonId", "timeDescript"});
        if (!season) return season.error();
        if (const json* m = *season) {
            a.seansonGiven = true;
            if (!(Take(*m, "seasonLev", a.seasonLev) && Take(*m, "score", a.seasonScore) &&
                  Take(*m, "seasonId", a.seasonId) && Take(*m, "timeDescript", a.seasonTime)))
                return wrong;
        }
        // The object "speed" contains a number that is also called "speed". Its "roulette" goes to
        // speedRoulette and has nothing to do with the section's own "roulette" object further
        // down.
        auto speed = Member(*n, "speed", {"speed", "task", "roulette"});
        if (!speed) return speed.error();
        if (const json* m = *speed) {
            a.speedGiven = true;
            if (!(Take(*m, "speed", a.speed) && Take(*m, "task", a.speedTask) && Take(*m, "roulette", a.speedRoulette)))
                return wrong;
        }
    }
    // Presence is tested separately because ReadList treats a missing list and an empty one alike.
    // Here an empty "open" list still sets the flag.
    if (o.contains("open")) {
        a.openGiven = true;
        const auto read = ReadList(o, "open", a.open, [](const json& r, LoopbackScript::ActivityOpen& v) {
            if (auto bad = Unknown(r, {"type", "time"}); !bad.empty())
                return engine::Result<void>(engine::TextError{"unknown open activity member \"" + bad + "\""});
            if (!Take(r, "type", v.type) || !Take(r, "time", v.time))
                return engine::Result<void>(engine::TextError{"an open activity member has the wrong type"});
            return engine::Result<void>();
        });
        if (!read) return read.error();
    }
    auto spin = Member(o, "luckySpin", {"outerDiskId", "outerDiskHitPos", "innerDiskId", "innerDiskHitPos",
                                        "rewardNum", "rewardType"});
    if (!spin) return spin.error();
    if (const json* m = *spin) {
        a.luckySpinGiven = true;
        if (!(Take(*m, "outerDiskId", a.outerDiskId) && Take(*m, "outerDiskHitPos", a.outerDiskHitPos) &&
              Take(*m, "innerDiskId", a.innerDiskId) && Take(*m, "innerDiskHitPos", a.innerDiskHitPos) &&
              Take(*m, "rewardNum", a.spinRewardNum) && Take(*m, "rewardType", a.spinRewardType)))
            return wrong;
    }
    auto prix = Member(o, "prix", {"gameType", "state", "endSec", "isSigned"});
    if (!prix) return prix.error();
    if (const json* m = *prix) {
        a.prixGiven = true;
        // The value and its presence are read into locals and then folded into one number: true
        // gives 1, false gives 0 and an omitted member gives -1.
        bool isSigned = false, signedGiven = false;
        if (!(Take(*m, "gameType", a.prixGameType) && Take(*m, "state", a.prixState) &&
              Take(*m, "endSec", a.prixEndSec) && TakeGiven(*m, "isSigned", isSigned, signedGiven)))
            return wrong;
        a.prixIsSigned = signedGiven ? (isSigned ? 1 : 0) : -1;
    }
    auto ads = Member(o, "ads", {"items", "gainFinsh", "resetSurplusTime"});
    if (!ads) return ads.error();
    if (const json* m = *ads) {
        a.adsGiven = true;
        // The plain members are read before the items, so a wrong type here is reported ahead of
        // any error in the list. The key "gainFinsh" has to be written in exactly that form.
        if (!Take(*m, "gainFinsh", a.adsFinished) || !Take(*m, "resetSurplusTime", a.adsResetSeconds)) return wrong;
        const auto read = ReadList(*m, "items", a.adItems, [](const json& r, LoopbackScript::ActivityAdItem& v) {
            if (auto bad = Unknown(r, {"rewardType", "rewardNum", "isGained", "surplusTime"}); !bad.empty())
                return engine::Result<void>(engine::TextError{"unknown advert item member \"" + bad + "\""});
            if (!(Take(r, "rewardType", v.rewardType) && Take(r, "rewardNum", v.rewardNum) &&
                  Take(r, "isGained", v.isGained) && Take(r, "surplusTime", v.surplusTime)))
                return engine::Result<void>(engine::TextError{"an advert item member has the wrong type"});
            return engine::Result<void>();
        });
        if (!read) return read.error();
    }
    auto offer = Member(o, "offer", {"index", "opened", "endTime"});
    if (!offer) return offer.error();
    if (const json* m = *offer) {
        a.offerGiven = true;
        if (!(Take(*m, "index", a.offerIndex) && Take(*m, "opened", a.offerOpened) && Take(*m, "endTime", a.offerEndTime)))
            return wrong;
    }
    auto broke = Member(o, "broke", {"gold", "reward", "success"});
    if (!broke) return broke.error();
    // No flag is set for this object or for "roulette" below. Leaving them out has the same effect
    // as giving their default values.
    if (const json* m = *broke)
        if (!(Take(*m, "gold", a.brokeGold) && Take(*m, "reward", a.brokeReward) && Take(*m, "success", a.brokeSuccess)))
            return wrong;
    auto roulette = Member(o, "roulette", {"gold", "success"});
    if (!roulette) return roulette.error();
    if (const json* m = *roulette)
        if (!(Take(*m, "gold", a.rouletteGold) && Take(*m, "success", a.rouletteSuccess))) return wrong;
    auto level = Member(o, "levelUp", {"level", "after"});
    if (!level) return level.error();
    if (const json* m = *level) {
        if (!(Take(*m, "level", a.levelUp) && Take(*m, "after", a.levelUpAfter))) return wrong;
        // Tested inside the branch, so the minimum applies when a "levelUp" object is present, and
        // a script without one is not held to it.
        if (a.levelUp < 1) return engine::TextError{"the level-up's \"level\" is below 1"};
    }
    return {};
}

}  // namespace

engine::Result<LoopbackScript> LoopbackScript::FromJson(const std::string& text) {
    // The last argument switches exceptions off, so malformed text yields a discarded value that
    // the next line turns into an error. Valid JSON that is not an object, such as a list, is
    // refused in the same place.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return engine::TextError{"the script is not a JSON object"};
    // The Malay table's member is read on its own; the rest reads as before.
    LoopbackScript::Malay malay;
    if (auto it = doc.find("malay"); it != doc.end()) {
        if (auto table = ReadMalay(*it, malay); !table) return table.error();
        // The member has to go before the check of the top-level names, whose list does not
        // contain "malay" and would refuse it. The table was already copied into the local object,
        // so nothing refers to the erased value.
        doc.erase(it);
    }
    if (auto bad = Unknown(doc, {"login", "lobby", "tokenWindowMs", "round", "gin", "rummy500", "teenPatti",
                                 "texas", "redBlack", "shop", "social", "activity", "faults"}); !bad.empty())
        return engine::TextError{"unknown script member \"" + bad + "\""};
    LoopbackScript s;
    // Collects type mismatches of this value, "login", "lobby" and "faults", and is looked at only
    // near the end. An error found by one of the section readers in between is therefore reported
    // in preference, and once the flag is false the later chains read nothing more.
    bool ok = Take(doc, "tokenWindowMs", s.tokenWindowMs);
    if (auto it = doc.find("login"); it != doc.end()) {
        if (!it->is_object()) return engine::TextError{"\"login\" is not an object"};
        if (auto bad = Unknown(*it, {"status", "close", "delayMs", "appCode", "states", "messages", "reTryTime",
                                     "token", "account"});
            !bad.empty())
            return engine::TextError{"unknown login member \"" + bad + "\""};
        ok = ok && Take(*it, "status", s.login.status) && Take(*it, "close", s.login.close) &&
             Take(*it, "delayMs", s.login.delayMs) && Take(*it, "appCode", s.login.appCode) &&
             Take(*it, "states", s.login.states) && Take(*it, "messages", s.login.messages) &&
             Take(*it, "reTryTime", s.login.reTryTime) && Take(*it, "token", s.login.token) &&
             Take(*it, "account", s.login.account);
    }
    // Has to be read ahead of "texas", which needs the roleId. A script without a lobby section
    // passes the default id on to that table.
    if (auto it = doc.find("lobby"); it != doc.end()) {
        if (!it->is_object()) return engine::TextError{"\"lobby\" is not an object"};
        if (auto bad = Unknown(*it, {"loginError", "delayMs", "silentHeartbeats", "roleId", "gold", "gem",
                                     "extractableGem", "nonExtractableGem", "annexs"});
            !bad.empty())
            return engine::TextError{"unknown lobby member \"" + bad + "\""};
        ok = ok && Take(*it, "loginError", s.lobby.loginError) && Take(*it, "delayMs", s.lobby.delayMs) &&
             Take(*it, "silentHeartbeats", s.lobby.silentHeartbeats) && Take(*it, "roleId", s.lobby.roleId) &&
             Take(*it, "gold", s.lobby.gold) && Take(*it, "gem", s.lobby.gem) &&
             Take(*it, "extractableGem", s.lobby.extractableGem) &&
             Take(*it, "nonExtractableGem", s.lobby.nonExtractableGem);
        // The nested object has its own reader and returns its error at once, while a wrong type
        // among the plain lobby members waits for the final check.
        if (auto annex = it->find("annexs"); annex != it->end())
            if (auto read = ReadAnnex(*annex, s.lobby.annexs); !read) return read.error();
    }
    if (auto it = doc.find("shop"); it != doc.end())
        if (auto read = ReadShop(*it, s.shop); !read) return read.error();
    if (auto it = doc.find("social"); it != doc.end())
        if (auto read = ReadSocial(*it, s.social); !read) return read.error();
    if (auto it = doc.find("activity"); it != doc.end())
        if (auto read = ReadActivity(*it, s.activity); !read) return read.error();
    // Read before "gin", because the test there looks at the flag that ReadRound sets.
    if (auto it = doc.find("round"); it != doc.end()) {
        auto round = ReadRound(*it, s.round);
        if (!round) return round.error();
    }
    if (auto it = doc.find("gin"); it != doc.end()) {
        // This is the one combination of tables that is refused. The others are read
        // independently, so a script may hold a "round" and a "rummy500" table at the same time.
        if (s.round.given) return engine::TextError{"a script plays a 13-card \"round\" or a \"gin\" game, not both"};
        auto gin = ReadGin(*it, s.gin);
        if (!gin) return gin.error();
    }
    if (auto it = doc.find("rummy500"); it != doc.end()) {
        auto table = ReadRummy500(*it, s.rummy500);
        if (!table) return table.error();
    }
    if (auto it = doc.find("teenPatti"); it != doc.end()) {
        auto table = ReadTeenPatti(*it, s.teenPatti);
        if (!table) return table.error();
    }
    if (auto it = doc.find("texas"); it != doc.end()) {
        // The rows may name the own player, whose id the lobby member gave.
        auto table = ReadTexas(*it, s.texas, s.lobby.roleId);
        if (!table) return table.error();
    }
    if (auto it = doc.find("redBlack"); it != doc.end()) {
        auto table = ReadRedBlack(*it, s.redBlack);
        if (!table) return table.error();
    }
    // Four optional settings for scripted disturbances of the connection. They are checked for
    // type and name but not for range.
    if (auto it = doc.find("faults"); it != doc.end()) {
        if (!it->is_object()) return engine::TextError{"\"faults\" is not an object"};
        if (auto bad = Unknown(*it, {"lobbySilentAfterBeats", "lobbySilentBeats", "gameCloseAtDiscard", "splitFrames"});
            !bad.empty())
            return engine::TextError{"unknown faults member \"" + bad + "\""};
        ok = ok && Take(*it, "lobbySilentAfterBeats", s.faults.lobbySilentAfterBeats) &&
             Take(*it, "lobbySilentBeats", s.faults.lobbySilentBeats) &&
             Take(*it, "gameCloseAtDiscard", s.faults.gameCloseAtDiscard) &&
             Take(*it, "splitFrames", s.faults.splitFrames);
    }
    // Reports the mismatches collected since the top. It must come before the return, otherwise a
    // script with a wrong type in "login" would be accepted with a default in its place.
    if (!ok) return engine::TextError{"a script member has the wrong type"};
    // Moved in at the end, when nothing can fail any more. Without a "malay" member this stores an
    // untouched default table.
    s.malay = std::move(malay);
    return s;
}

// Reads the whole file and leaves the judgement of its content to FromJson. Binary mode passes the
// bytes on without translating line ends. An empty file opens normally and then fails in FromJson,
// as empty text is not a JSON object.
engine::Result<LoopbackScript> LoopbackScript::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Covers a path that does not exist as well as one that may not be opened. The path is part of
    // the message, which the errors from FromJson do not include.
    if (!in) return engine::TextError{"cannot read the script " + path};
    std::ostringstream text;
    text << in.rdbuf();
    return FromJson(text.str());
}

}  // namespace poke::test
