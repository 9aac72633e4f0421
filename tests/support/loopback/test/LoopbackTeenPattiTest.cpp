// The service's record of the Teen Patti table's requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common.pb.h"
#include "game.pb.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {
namespace {

using S = LoopbackService;

// Serializes one request per case, hands the bytes to the static LoopbackService::Describe and
// compares the line it returns: the numeric id, then each field as name=value.
TEST(LoopbackTeenPatti, DescribesTheTablesRequestsFieldByField) {
    game::WatchPoker see;
    see.set_role("10001");
    game::Raise blind;
    blind.set_role("10001");
    blind.set_multiple(1);
    game::Raise chaal;
    chaal.set_role("10001");
    chaal.set_multiple(2);
    game::DropCurRound pack;
    pack.set_id("10001");
    game::RatioCard show;
    show.set_multiple(2);
    game::AgreeStatua yes;
    yes.set_status(true);
    // An explicit false is still printed, as status=0, and not left out.
    game::AgreeStatua no;
    no.set_status(false);
    struct Case {
        uint16_t id;
        std::string body;
        const char* line;
    };
    // Blind and chaal share id 20486 and differ only in multiple. In the last row both bytes have
    // the varint continuation bit set, so the tag never ends and the parse fails.
    const std::vector<Case> cases = {
        {S::kTpSee, see.SerializeAsString(), "20481 role=10001"},
        {S::kTpRaise, blind.SerializeAsString(), "20486 role=10001 multiple=1"},
        {S::kTpRaise, chaal.SerializeAsString(), "20486 role=10001 multiple=2"},
        {S::kTpPack, pack.SerializeAsString(), "16416 id=10001"},
        {S::kTpShow, show.SerializeAsString(), "20483 multiple=2"},
        {S::kTpShowAnswer, yes.SerializeAsString(), "20494 status=1"},
        {S::kTpShowAnswer, no.SerializeAsString(), "20494 status=0"},
        {S::kTpSwitchTable, common::EmptyMessage().SerializeAsString(), "16448"},
        // A body that does not read names the id alone.
        {S::kTpRaise, std::string("\xff\xff", 2), "20486"},
    };
    // The characters are copied into the frame's byte vector; the two zeros fill members that the
    // expected lines do not show.
    for (const Case& c : cases)
        EXPECT_EQ(LoopbackService::Describe({c.id, 0, 0, {c.body.begin(), c.body.end()}}), c.line);
}

}  // namespace
}  // namespace poke::test
