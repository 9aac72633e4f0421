// The transaction history in the booted client: three pages of 20 records answered through the network
// manager, then drag ends on a row's head at the bottom and at the top in turn, each adding ten rows at
// one end and parking ten at the other. Measured: one drag end; the bench fails when a warm step copies
// the row template or leaves more than 20 rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/common/AllocCounter.h"
#include "bench/common/client/BenchWire.h"
#include "bench/common/client/BootedClient.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/store/views/kycDetailItem.h"
#include "client/store/views/kycRecords_view.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/time/Engine.h"
#include "engine/ui/layout/ScrollRect.h"
#include "role.pb.h"

namespace {

using namespace poke;

constexpr double kFrame = 1.0 / 30;
constexpr int kPages = 3;

void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine::Engine::Instance().Step(kFrame);
}

role::RealRecentData Page(int number) {
    role::RealRecentData page;
    page.set_reqtype(role::All);
    page.set_reqtime(role::_3Days);
    page.set_pagenum(number);
    for (int i = 0; i < 20; ++i) {
        role::RealRecentItem* item = page.add_data();
        const int n = (number - 1) * 20 + i;
        item->set_origin(111 + n % 3);
        item->set_amount(n % 4 == 0 ? -25000 : 152500);
        item->set_time("2026-12-29 21:" + std::to_string(10 + n % 50));
        item->set_logid(7300000 + n);
        item->set_whereabouts(n % 2 ? role::CashWinnings : role::CashBalance);
        item->set_bonus(n % 5 == 0 ? 10000 : 0);
        item->set_reqtype(n % 4 == 0 ? role::Lost : role::Won);
    }
    page.set_countnum(page.data_size());
    return page;
}

class RecordsList {
public:
    static RecordsList& Get() {
        static RecordsList list;
        return list;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    kycRecords_view* view() const { return mView.Get(); }

    // One drag end on the first row's head, at the bottom or at the top.
    bool DragEnd(bool bottom) {
        kycRecords_view* v = mView.Get();
        if (!v || v->Rows().empty() || !v->ScrollView_tr) return false;
        kycDetailItem* row = v->Rows().front().Get();
        auto* relay = row ? EventListener::get(row->_head) : nullptr;
        if (!relay || !relay->onDragEnd) return false;
        // Released a little past the end, as a drag that reaches it is.
        v->ScrollView_tr->SetVerticalNormalizedPosition(bottom ? -0.05f : 1.05f);
        engine::PointerEventData ev;
        relay->onDragEnd(ev, row->_head);
        return true;
    }
    int FirstRow() const {
        int index = -1;
        kycRecords_view* v = mView.Get();
        if (v && !v->Rows().empty())
            kycDetailItem::IndexOf(v->Rows().front().Get()->gameObject()->name(), index);
        return index;
    }

private:
    RecordsList() : mClient("records-bench", [] { return true; }) {
        if (!mClient.ok()) {
            mError = mClient.error();
            return;
        }
        bench::BootedClient::HoldClock();
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid("records-bench-me");
        login.mutable_playeinfo()->mutable_headinfo()->set_name("records-bench-me");
        RoleInfo::Instance().SetLoginRsp(login);
        GameLobby::Instance().SetLobbyWeb(std::make_shared<bench::SwallowWeb>());
        auto opened = UIManager::Instance().OpenView(kycRecords_view::kName);
        if (!opened) {
            mError = "the history did not open: " + opened.error().message;
            return;
        }
        mView = engine::Handle<kycRecords_view>(dynamic_cast<kycRecords_view*>(opened.value()));
        Run(0.2);
        // The pages as the server answers the list's asks: the first at the show, the others at drag ends.
        for (int page = 1; page <= kPages; ++page) {
            NetMgr::Instance().HandleMsg(bench::Frame(eMsgId::CMD_S2C_REAL_RECENT_RESP, Page(page)));
            Run(0.1);
            for (int i = 0; i < 2 && page < kPages; ++i) DragEnd(true);
        }
        kycRecords_view* v = mView.Get();
        if (!v || v->JoinedRows(v->_curRecordType, v->_curTimeRangeEnum).size() != 20u * kPages) {
            mError = "the three pages were not cached";
            return;
        }
        // Back to the top, then one round each way: every row a step needs has been made.
        for (int i = 0; i < 8; ++i) DragEnd(false);
        DragEnd(true);
        DragEnd(false);
        mOk = FirstRow() == 0;
        if (!mOk) mError = "the list did not come back to its first row";
        bench::BootedClient::DropClientAtExit();
    }

    bench::BootedClient mClient;
    engine::Handle<kycRecords_view> mView;
    bool mOk = false;
    std::string mError;
};

// One drag end at the bottom or the top in turn over the cached records: ten rows filled and placed at one
// end, ten parked at the other, the list laid out again; no request and nothing drawn.
void BM_RecordsScroll(benchmark::State& state) {
    RecordsList& list = RecordsList::Get();
    if (!list.ok()) {
        state.SkipWithError(list.error().c_str());
        return;
    }
    kycRecords_view* view = list.view();
    const size_t made = view->RowsMade();
    uint64_t allocs = 0, steps = 0;
    bool bottom = true;
    for (auto _ : state) {
        const uint64_t before = bench::AllocCount();
        const int first = list.FirstRow();
        if (!list.DragEnd(bottom)) {
            state.SkipWithError("no row head to drag");
            break;
        }
        allocs += bench::AllocCount() - before;
        ++steps;
        state.PauseTiming();
        const bool moved = list.FirstRow() != first;
        const size_t rows = view->Rows().size();
        state.ResumeTiming();
        if (!moved) {
            state.SkipWithError("a drag end moved no rows");
            break;
        }
        if (rows > kycRecords_view::kMaxRows) {
            state.SkipWithError("more than 20 rows after a step");
            break;
        }
        if (view->RowsMade() != made) {
            state.SkipWithError("a warm step copied the row template");
            break;
        }
        bottom = !bottom;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(std::max<uint64_t>(1, steps));
    state.counters["rows_made"] = static_cast<double>(view->RowsMade());
}
BENCHMARK(BM_RecordsScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
