#include <string>
#include <vector>

#include "role.pb.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

// Five sample players, best first; win rates in tenths of a percent as the
// server sends them. A query that does not read is answered with no rows.
void LoopbackService::InstallRankRows() {
    OnLobby(kRankQuery, [](const WsPeerFrame& f) {
        struct Sample {
            const char* name;
            int32_t icon;
            int32_t winRate;
        };
        static constexpr Sample kSamples[] = {
            {"Arjun", 1, 842}, {"Meera", 3, 791}, {"Kabir", 2, 755}, {"Ananya", 5, 703}, {"Rohan", 4, 688}};
        role::QueryRankData ask;
        role::WinRateRankItem rsp;
        if (!ask.ParseFromArray(f.body.data(), static_cast<int>(f.body.size()))) {
            rsp.set_respgametype(0);
        } else {
            rsp.set_respgametype(ask.qureygametype());
            int32_t rank = 0;
            for (const Sample& s : kSamples) {
                role::WinRateRankPlayerData* row = rsp.add_winranklist();
                row->set_rank(++rank);
                row->set_headicon(s.icon);
                row->set_headavator("");
                row->set_playername(s.name);
                row->set_winrate(s.winRate);
                row->set_area(1);
            }
        }
        std::string body;
        rsp.SerializeToString(&body);
        return std::vector<WsPeerReply>{{kRankQueryReply, 0, {}, std::vector<uint8_t>(body.begin(), body.end())}};
    });
}

}  // namespace poke::test
