/*
 * Tests patch slots, the named points where a Lua function can take over a C++ operation. Each
 * operation of Dealer starts with a slot line: with a patch installed, that line runs the script
 * and returns its result; otherwise the body below it runs. Scripts install and remove patches by
 * slot name and can call the original through patch.base. Slots and their registry are shared by
 * the whole process, while patches belong to a Lua state, so the tests must remove their patches
 * or close the state. Failures, worker threads, message arguments and slot lifetime are covered as
 * well.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/PatchSlots.h"
#include "engine/patch/PatchSlot.h"
#include "engine/patch/PatchSlotIndex.h"
#include "lua_test.pb.h"

namespace engine {
namespace {

// A client-like class with patched operations.
class Dealer {
public:
    int Deal(int count, const std::string& who);
    void Reset();
    // Messages of one generated type, by value.
    static std::string SeatLabel(const luatest::Seat& seat);
    static luatest::Seat HostSeat();
    int resets = 0;
};

// Scripts find the slot by this text, not by the variable's name. This slot is declared by hand
// and has no base body until SetBase gives it one, unlike those made by ENGINE_SLOT_STATIC below.
PatchSlot kDealSlot("Dealer.Deal");
PatchSlot kSeatSlot("Dealer.SeatName");

// A message travels to the patch as the message itself, not a copy.
std::string SeatName(std::shared_ptr<google::protobuf::Message> seat) {
    ENGINE_PATCH_SLOT(kSeatSlot, std::string, seat);
    return "own";
}
PatchSlot kResetSlot("Dealer.Reset");

std::string Dealer::SeatLabel(const luatest::Seat& seat) {
    // The slot is named after the class and the operation, "Dealer.SeatLabel", and comes with its
    // base body. It registers when this line first runs.
    ENGINE_SLOT_STATIC(Dealer, SeatLabel, seat);
    return seat.name();
}
luatest::Seat Dealer::HostSeat() {
    ENGINE_SLOT_STATIC(Dealer, HostSeat);
    luatest::Seat seat;
    seat.set_index(1);
    seat.set_name("host");
    return seat;
}

int Dealer::Deal(int count, const std::string& who) {
    // The macro takes the result type so that it can convert the script's answer and give a
    // default int, 0, when the patch fails. The arguments after it go to the patch in this order.
    ENGINE_PATCH_SLOT(kDealSlot, int, count, who);
    // A result tells which code ran: the tens come from count and the rest from the length of who,
    // so Deal(2, "ab") gives 22.
    return count * 10 + static_cast<int>(who.size());
}

void Dealer::Reset() {
    ENGINE_PATCH_SLOT(kResetSlot, void);
    ++resets;
}

class PatchSlotTest : public ::testing::Test {
protected:
    PatchSlotTest() {
        lua.SetErrorHook([this](std::string_view where, const LuaError& e) {
            errors.push_back(std::string(where) + ": " + e.message);
        });
        PatchSlots::OpenLibrary(lua);
        // The base calls Deal again and so passes the slot line a second time; that inner call has
        // to fall through to the body and not start the patch over. The slot is global but the
        // dealer belongs to the fixture, so each test binds its own.
        kDealSlot.SetBase([this](int count, std::string who) { return dealer.Deal(count, who); });
    }
    // Without this a patch could stay in the global slots and change the next test.
    ~PatchSlotTest() override { PatchSlots::Instance().RemoveAll(); }

    Dealer dealer;
    LuaState lua;
    std::vector<std::string> errors;
};

TEST_F(PatchSlotTest, InstalledPatchReplacesTheBodyUntilRemoved) {
    EXPECT_EQ(dealer.Deal(2, "ab"), 22);
    ASSERT_TRUE(
        lua.DoString("patch.install('Dealer.Deal', function(count, who) return count + #who end)").ok());
    EXPECT_EQ(dealer.Deal(2, "ab"), 4);
    ASSERT_TRUE(lua.DoString("assert(patch.installed('Dealer.Deal'))").ok());
    ASSERT_TRUE(lua.DoString("patch.remove('Dealer.Deal')").ok());
    EXPECT_EQ(dealer.Deal(2, "ab"), 22);

    ASSERT_TRUE(lua.DoString("patch.install('Dealer.Reset', function() skipped = true end)").ok());
    dealer.Reset();
    // The patch returns nothing and the body is skipped as a whole, so the counter never moves.
    EXPECT_EQ(dealer.resets, 0);
    EXPECT_EQ(lua.Global("skipped").As<bool>(), true);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PatchSlotTest, BaseCallRunsTheOwnBodyOnce) {
    ASSERT_TRUE(lua.DoString("patch.install('Dealer.Deal', function(count, who)\n"
                             "  return patch.base('Dealer.Deal', count, who .. '!') + 1000\n"
                             "end)")
                    .ok());
    // The script passes "ab!" to the base, which gives 3 * 10 + 3 = 33, and then adds 1000. A base
    // call that re-entered the patch would not end at this number.
    EXPECT_EQ(dealer.Deal(3, "ab"), 1033);
    // The patch stays installed after a base call.
    EXPECT_EQ(dealer.Deal(1, ""), 1011);
    // A base call with wrong arguments is an error in the patch, not a crash.
    ASSERT_TRUE(lua.DoString("patch.install('Dealer.Deal', function(count, who)\n"
                             "  return patch.base('Dealer.Deal', who, count) end)")
                    .ok());
    EXPECT_EQ(dealer.Deal(1, "x"), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("patch Dealer.Deal: "), std::string::npos) << errors[0];
    // The number counts the arguments of patch.base itself. The slot name is #1, so the text
    // passed in place of count is #2.
    EXPECT_NE(errors[0].find("bad argument #2 to 'Dealer.Deal'"), std::string::npos) << errors[0];
    // A slot without a base body says so.
    auto r = lua.DoString("patch.base('Dealer.Reset')");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("has no base operation"), std::string::npos);
}

// All three patches fail in different ways: by raising, by a wrong type, and by nil where an int
// is needed. The caller gets 0, not the 53 the body would give, so a failed patch does not fall
// back to the body here.
TEST_F(PatchSlotTest, FailingPatchGivesDefaultAndIsReported) {
    struct Case {
        const char* patch;
        const char* message;
    } cases[] = {
        {"function() error('bad patch') end", "bad patch"},
        {"function() return 'ten' end", "integer expected, got string"},
        {"function() return nil end", "integer expected, got nil"},
    };
    for (const auto& c : cases) {
        errors.clear();
        // Installing over a patch that is still there replaces it, so the cases need no remove
        // between them.
        ASSERT_TRUE(lua.DoString("patch.install('Dealer.Deal', " + std::string(c.patch) + ")").ok());
        EXPECT_EQ(dealer.Deal(5, "abc"), 0) << c.patch;
        ASSERT_EQ(errors.size(), 1u) << c.patch;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
}

TEST_F(PatchSlotTest, InstallRefusesNamelessSlotsAndNonFunctions) {
    auto nameless = lua.DoString("patch.install('', function() end)");
    ASSERT_FALSE(nameless.ok());
    auto notFn = lua.DoString("patch.install('Dealer.Deal', 5)");
    ASSERT_FALSE(notFn.ok());
    EXPECT_NE(notFn.error().message.find("is not a function"), std::string::npos);
    // The refused install left the slot empty, so the body answers with 1 * 10 + 0.
    EXPECT_EQ(dealer.Deal(1, ""), 10);
}

TEST_F(PatchSlotTest, PatchMayRemoveItselfWhileRunning) {
    ASSERT_TRUE(lua.DoString("patch.install('Dealer.Deal', function()\n"
                             "  patch.remove('Dealer.Deal'); collectgarbage(); return 7 end)")
                    .ok());
    // The running function has to stay alive after its own removal and a full collection, or the
    // return of 7 would come from freed memory. The removal takes effect from the next call.
    EXPECT_EQ(dealer.Deal(1, ""), 7);
    EXPECT_EQ(dealer.Deal(1, ""), 10);
}

TEST_F(PatchSlotTest, WorkerThreadRunsTheOwnBodyNotLua) {
    ASSERT_TRUE(lua.DoString("patch.install('Dealer.Deal', function() return 1 end)").ok());
    int fromWorker = -1;
    // The patch is live, yet a call from another thread must not enter the Lua state, which is
    // used on the test's thread. The body gives 3 * 10 + 1 = 31, where the patch would give 1.
    std::thread worker([&] { fromWorker = dealer.Deal(3, "a"); });
    worker.join();
    EXPECT_EQ(fromWorker, 31);
    EXPECT_EQ(dealer.Deal(3, "a"), 1);
}

// A slot must not become findable before its base body is set. One thread creates the slot while
// the other looks for it, and the many rounds give a badly ordered registration a chance to show.
TEST_F(PatchSlotTest, SlotFirstUsedOnAWorkerIsWholeWhenTheScriptsThreadSeesIt) {
    auto body = [](int n) { return n; };
    for (int round = 0; round < 500; ++round) {
        std::atomic<bool> checked{false};
        std::thread worker([&] {
            // The slot lives on the worker's stack, so the worker waits for the flag; otherwise
            // the pointer found by the other thread could outlive it.
            PatchOp<decltype(body)> slot("Dealer.FromWorker", body);
            while (!checked.load()) std::this_thread::yield();
        });
        PatchSlot* seen = nullptr;
        while ((seen = PatchSlots::Instance().Find("Dealer.FromWorker")) == nullptr)
            std::this_thread::yield();
        // This is read before the flag is raised, because the slot may be gone as soon as the
        // worker is released.
        const bool hasBase = seen->HasBase();
        checked = true;
        worker.join();
        // The assertion comes after the join because a failing ASSERT leaves the test at once, and
        // destroying a thread that was not joined ends the process.
        ASSERT_TRUE(hasBase) << "round " << round;
    }
}

TEST_F(PatchSlotTest, MessageArgumentIsSharedWithThePatch) {
    LuaProto::OpenLibrary(lua);
    ASSERT_TRUE(lua.DoString("patch.install('Dealer.SeatName', function(seat)\n"
                             "  if seat == nil then return 'none' end\n"
                             "  seat.ready = true; return seat.name end)")
                    .ok());
    auto seat = std::make_shared<luatest::Seat>();
    seat->set_name("ana");
    EXPECT_EQ(SeatName(seat), "ana");
    // The patch wrote this field on the caller's own message, so a copy made on the way into Lua
    // would leave it false. A null pointer arrives as nil.
    EXPECT_TRUE(seat->ready());
    EXPECT_EQ(SeatName(nullptr), "none");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PatchSlotTest, MessageOfAnotherTypeIsRefusedNotReadAsEmpty) {
    LuaProto::OpenLibrary(lua);
    luatest::Seat seat;
    seat.set_index(2);
    seat.set_name("bea");
    // These calls are made for their side effect: both slots register on first use, and their base
    // bodies are then there for the patches.
    Dealer::SeatLabel(seat);
    Dealer::HostSeat();
    ASSERT_TRUE(
        lua.DoString("patch.install('Dealer.SeatLabel', function(seat)\n"
                     "  return patch.base('Dealer.SeatLabel', seat) .. '/' ..\n"
                     "    patch.base('Dealer.SeatLabel', proto.new('luatest.Card')) end)\n"
                     "patch.install('Dealer.HostSeat', function() return proto.new('luatest.Card') end)")
            .ok());
    // The first base call in the patch succeeds, but the second gets a Card and raises. The whole
    // patch then counts as failed, and the caller gets an empty string, not a partial label.
    EXPECT_EQ(Dealer::SeatLabel(seat), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad argument #2 to 'Dealer.SeatLabel' (luatest.Seat expected"),
              std::string::npos)
        << errors[0];

    errors.clear();
    // Index 0 comes from a default Seat. The operation's own body would have given 1, so the
    // refused Card was neither converted nor replaced by the body's answer.
    EXPECT_EQ(Dealer::HostSeat().index(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("luatest.Seat expected"), std::string::npos) << errors[0];

    // The right type passes, in both directions.
    errors.clear();
    ASSERT_TRUE(lua.DoString("patch.install('Dealer.SeatLabel', function(seat)\n"
                             "  return patch.base('Dealer.SeatLabel', seat) .. '!' end)\n"
                             "patch.install('Dealer.HostSeat', function()\n"
                             "  local s = patch.base('Dealer.HostSeat'); s.index = 9; return s end)")
                    .ok());
    EXPECT_EQ(Dealer::SeatLabel(seat), "bea!");
    // The base answers with index 1, the script changes it to 9, and the changed message is what
    // the caller receives.
    EXPECT_EQ(Dealer::HostSeat().index(), 9);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(PatchSlotStateTest, ClosingTheStateEmptiesItsSlots) {
    Dealer dealer;
    {
        LuaState lua;
        PatchSlots::OpenLibrary(lua);
        // Dealer.Later has no slot yet, so its patch is only held under that name until one
        // appears. Dealer.Deal has its slot already and is patched at once.
        ASSERT_TRUE(lua.DoString("patch.install('Dealer.Deal', function() return 1 end)\n"
                                 "patch.install('Dealer.Later', function() return 1 end)")
                        .ok());
        EXPECT_EQ(dealer.Deal(4, ""), 1);
    }
    // The state closed with the block above, so the body answers again with 4 * 10 + 0.
    EXPECT_EQ(dealer.Deal(4, ""), 40);
    // A patch still waiting for its slot goes with its state too: the slot
    // that appears later runs its own body, not a dead patch's default.
    EXPECT_FALSE(PatchSlotIndex::Instance().IsInstalled("Dealer.Later"));
    auto body = [](int n) { return n; };
    PatchOp<decltype(body)> later("Dealer.Later", body);
    // Creating the slot would pick up a patch that still waited under its name; none is left, so
    // it starts empty.
    EXPECT_EQ(later.Installed(), nullptr);
}

TEST(PatchSlotRegistryTest, DuplicateNameKeepsTheFirstSlot) {
    PatchSlot first("Dealer.Twice");
    PatchSlot second("Dealer.Twice");
    // The second slot exists as an object, but looking up the shared name still leads to the first
    // one.
    EXPECT_EQ(PatchSlots::Instance().Find("Dealer.Twice"), &first);
}

}  // namespace
}  // namespace engine
