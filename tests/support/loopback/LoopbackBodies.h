/*
 * Turns messages into frame bodies and back, and card groups into text and back, so that scripts
 * can state hands as strings and handlers can work with typed messages.
 */
#pragma once

// The message bodies the loopback game servers read and write, shared by
// the 13-card round and the gin game.
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "common.pb.h"
#include "game.pb.h"
#include "tests/support/WsPeer.h"
#include "tests/support/cards/CardText.h"

namespace poke::test::loopback {

inline std::vector<uint8_t> Bytes(const google::protobuf::MessageLite& message) {
    std::string out;
    message.SerializeToString(&out);
    return {out.begin(), out.end()};
}

// "4H 5H|7C 7D" as card groups.
inline void AddGroups(const std::string& text, google::protobuf::RepeatedPtrField<game::CardGroup>* out) {
    // "4H 5H|7C 7D" gives two groups of two cards. Empty text adds no group, and neither does a
    // bar at the end.
    std::stringstream in(text);
    std::string group;
    while (std::getline(in, group, '|')) {
        game::CardGroup* g = out->Add();
        for (int32_t card : Cards(group)) g->add_cards(card);
    }
}

inline std::string GroupsText(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups) {
    std::string out;
    for (const game::CardGroup& g : groups) {
        if (!out.empty()) out += '|';
        std::string cards;
        for (int32_t c : g.cards()) cards += (cards.empty() ? "" : " ") + Text(GinPokeData(c, -1));
        out += cards;
    }
    return out;
}

template <class T>
inline bool Read(const WsPeerFrame& frame, T& out) {
    // False means the body did not parse, and `out` may then be partly filled, so callers check
    // the result before using it.
    return out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()));
}

inline void Head(common::PlayerHeadInfo* head, const std::string& name, int icon = 0, const std::string& avator = "") {
    head->set_name(name);
    head->set_icon(icon);
    head->set_avator(avator);
}

// Leaves the icon at 0 and the avator empty; GinEnter calls Head again to put in the entering
// player's own.
inline game::GamePlayer Seat(const std::string& id, const std::string& name, int gold, int pos) {
    game::GamePlayer seat;
    seat.set_pos(pos);
    common::PlayerInfo* info = seat.mutable_info();
    info->set_roleid(id);
    info->set_gold(gold);
    Head(info->mutable_headinfo(), name);
    return seat;
}

}  // namespace poke::test::loopback
