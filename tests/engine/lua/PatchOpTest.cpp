#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/PatchSlots.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "lua_test.pb.h"

namespace engine {
namespace {

// Operations written the way the client writes them: the slot line first,
// the object handed over as the first argument.
struct Chip {
    int value = 0;
};
// Bridged to Lua (see BridgedFactoryResult...).
struct Token {
    int value = 0;
};

class Table {
public:
    virtual ~Table() = default;
    virtual int Pot(int extra) const {
        ENGINE_SLOT(Table, Pot, extra);
        return mPot + extra;
    }
    Chip& Largest() {
        ENGINE_SLOT(Table, Largest);
        return mChips[0];
    }
    int Add(const Chip& chip) {
        ENGINE_SLOT(Table, Add, chip);
        mChips.push_back(chip);
        mPot += chip.value;
        return mPot;
    }
    static std::string Describe(const Chip* chip) {
        ENGINE_SLOT_STATIC(Table, Describe, chip);
        return chip != nullptr ? "chip " + std::to_string(chip->value) : "no chip";
    }

    // A factory: nobody else owns what it gives.
    static std::shared_ptr<Chip> Mint(int value) {
        ENGINE_SLOT_STATIC(Table, Mint, value);
        return std::make_shared<Chip>(Chip{value});
    }
    static std::shared_ptr<Token> MintToken(int value) {
        ENGINE_SLOT_STATIC(Table, MintToken, value);
        return std::make_shared<Token>(Token{value});
    }
    static std::string Join(std::string_view a, std::string_view b) {
        ENGINE_SLOT_STATIC(Table, Join, a, b);
        return std::string(a) + "+" + std::string(b);
    }
    // Takes the chip and gives it back.
    static std::unique_ptr<Chip> Polish(std::unique_ptr<Chip> chip) {
        ENGINE_SLOT_STATIC(Table, Polish, chip);
        if (chip) chip->value += 1;
        return chip;
    }
    static const luatest::Seat* Host() {
        ENGINE_SLOT_STATIC(Table, Host);
        static const luatest::Seat host;
        return &host;
    }
    Chip Copy() const {
        ENGINE_SLOT(Table, Copy);
        return mChips[0];
    }
    const Chip& Best(int depth) {
        ENGINE_SLOT(Table, Best, depth);
        return depth > 0 ? Best(depth - 1) : mChips[0];
    }

    int mPot = 100;
    std::vector<Chip> mChips{Chip{50}};
};

class BigTable : public Table {
public:
    int Pot(int extra) const override {
        ENGINE_SLOT_OVERRIDE(BigTable, Table, Pot, extra);
        return Table::Pot(extra) * 2;
    }
};

struct Seat {
    explicit Seat(int n) : number(n) {
        ENGINE_SLOT_CTOR(Seat, n);
        taken = true;
    }
    int number;
    bool taken = false;
};

// A constructor whose body runs before its patch: the patch gets the
// finished object and the arguments.
struct Bench {
    Bench(int n, const std::string& who) : seats(n) {
        owner = who + "'s";
        if (n > 2) owner += " long";
        ENGINE_SLOT_CTOR_AFTER(Bench, n, who);
    }
    int seats;
    std::string owner;
};

// A routine's slot: a patch runs instead of it, and the routine ends at once.
int gTicks = 0;
namespace ticks {
Routine Tick(int n) {
    ENGINE_SLOT_ROUTINE_STATIC(ticks, Tick, n);
    gTicks += n;
    co_return;
}
}  // namespace ticks
using ticks::Tick;

// Runs a routine that never waits to its end.
void RunThrough(Routine routine) {
    Routine::Handle h = routine.Release();
    h.resume();
    EXPECT_TRUE(h.done());
    h.destroy();
}

class PatchOpTest : public ::testing::Test {
protected:
    PatchOpTest() {
        lua.SetErrorHook([this](std::string_view where, const LuaError& e) {
            errors.push_back(std::string(where) + ": " + e.message);
        });
        PatchSlots::OpenLibrary(lua);
    }
    ~PatchOpTest() override { PatchSlots::Instance().RemoveAll(); }

    void Run(const std::string& chunk) { ASSERT_TRUE(lua.DoString(chunk).ok()) << chunk; }

    LuaState lua;
    std::vector<std::string> errors;
};

TEST_F(PatchOpTest, PatchInstalledBeforeTheFirstCallWaitsForTheSlot) {
    Run("patch.install('Table.Describe', function(chip) return 'patched' end)");
    Run("waiting = patch.installed('Table.Describe')");
    EXPECT_EQ(lua.Global("waiting").As<bool>(), true);
    EXPECT_EQ(Table::Describe(nullptr), "patched");
    Run("patch.remove('Table.Describe')");
    EXPECT_EQ(Table::Describe(nullptr), "no chip");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PatchOpTest, TheObjectComesFirstAndIsBorrowedForTheCallOnly) {
    Table table;
    Run("patch.install('Table.Pot', function(self, extra)\n"
        "  kept = self\n"
        "  return patch.base('Table.Pot', self, extra) + 1 end)");
    EXPECT_EQ(table.Pot(5), 106);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The script kept the object past the call: it reads as gone, and the
    // base refuses it instead of touching freed memory.
    auto late = lua.DoString("return patch.base('Table.Pot', kept, 1)");
    ASSERT_FALSE(late.ok());
    EXPECT_NE(late.error().message.find("object expected"), std::string::npos) << late.error().message;
}

TEST_F(PatchOpTest, BaseRunsTheClassOwnBodyNotTheOverride) {
    BigTable big;
    Run("patch.install('BigTable.Pot', function(self, extra)\n"
        "  return patch.parent('BigTable.Pot', self, extra) end)");
    // Table's body on a BigTable: no doubling, and no recursion into the patch.
    EXPECT_EQ(big.Pot(10), 110);
    Run("patch.remove('BigTable.Pot')");
    EXPECT_EQ(big.Pot(10), 220);

    // Table.Pot overrides nothing: the script gets an error, not a call.
    Table table;
    Run("patch.install('Table.Pot', function(self, extra)\n"
        "  return patch.parent('Table.Pot', self, extra) end)");
    EXPECT_EQ(table.Pot(1), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("patch slot 'Table.Pot' overrides no operation"), std::string::npos)
        << errors[0];
}

TEST_F(PatchOpTest, FactoryResultSurvivesAPassThroughPatch) {
    Run("patch.install('Table.Mint', function(v)\n"
        "  local made = patch.base('Table.Mint', v + 1)\n"
        "  collectgarbage(); return made end)");
    std::shared_ptr<Chip> chip = Table::Mint(7);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->value, 8);
    // The caller holds the only share once the script lets go.
    Run("collectgarbage()");
    EXPECT_EQ(chip.use_count(), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PatchOpTest, BridgedFactoryResultShowsItsMembersAndSurvives) {
    static LuaClass<Token> tokenClass("PatchOpTest.Token");
    tokenClass.Property("value", [](Token& t) { return t.value; });
    Run("patch.install('Table.MintToken', function(v)\n"
        "  local made = patch.base('Table.MintToken', v * 2)\n"
        "  collectgarbage(); seen = made.value; kept = made; return made end)");
    std::shared_ptr<Token> token = Table::MintToken(3);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->value, 6);
    EXPECT_EQ(lua.Global("seen").As<int>(), 6);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Past the call the script holds a weak token only, like any shared object.
    Run("collectgarbage()");
    EXPECT_EQ(token.use_count(), 1);
    token.reset();
    auto late = lua.DoString("return kept.value");
    EXPECT_FALSE(late.ok());
}

TEST_F(PatchOpTest, BaseTakesSeveralTextViews) {
    Run("patch.install('Table.Join', function(a, b)\n"
        "  return patch.base('Table.Join', b, a) end)");
    EXPECT_EQ(Table::Join("first", "second"), "second+first");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// With a patch live on this thread every slot line takes its cold path; an
// operation without a patch of its own then runs its body exactly once,
// through the same call, with its arguments and its result intact.
TEST_F(PatchOpTest, UnpatchedOperationsRunTheirBodyOnceWhilePatchesAreLive) {
    Run("patch.install('Table.Describe', function(chip) return 'patched' end)");
    ASSERT_TRUE(PatchesLive());
    Table table;
    EXPECT_EQ(table.Add(Chip{7}), 107);  // the body ran once, not twice
    EXPECT_EQ(table.mChips.size(), 2u);
    EXPECT_EQ(table.Pot(1), 108);
    // A reference result through a recursion: every level re-enters its body.
    EXPECT_EQ(&table.Best(3), &table.mChips[0]);
    // A move-only argument is moved into the body, not copied or lost.
    auto chip = std::make_unique<Chip>(Chip{4});
    const Chip* raw = chip.get();
    std::unique_ptr<Chip> back = Table::Polish(std::move(chip));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back.get(), raw);
    EXPECT_EQ(back->value, 5);
    // The override's own body, then the parent's through its slot.
    BigTable big;
    EXPECT_EQ(big.Pot(10), 220);
    // The patched operation still runs its patch, and the others their
    // bodies after it.
    EXPECT_EQ(Table::Describe(nullptr), "patched");
    EXPECT_EQ(table.Pot(0), 107);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PatchOpTest, MoveOnlyObjectPassesThroughThePatch) {
    Run("patch.install('Table.Polish', function(chip)\n"
        "  return patch.base('Table.Polish', chip) end)");
    auto chip = std::make_unique<Chip>(Chip{4});
    const Chip* raw = chip.get();
    std::unique_ptr<Chip> back = Table::Polish(std::move(chip));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back.get(), raw);
    EXPECT_EQ(back->value, 5);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// These read results after the script's garbage is collected; a result
// pointing into freed memory shows under the address sanitizer.
TEST_F(PatchOpTest, PointerAndReferenceResultsOutliveTheScriptsGarbage) {
    LuaProto::OpenLibrary(lua);
    Run("patch.install('Table.Host', function()\n"
        "  local seat = proto.new('luatest.Seat'); seat.name = 'lua host'; return seat end)");
    const luatest::Seat* host = Table::Host();
    Run("collectgarbage(); collectgarbage()");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name(), "lua host");

    // The innermost call answers with a copy; the outer calls hand that same
    // object back and must keep it alive.
    Table table;
    table.Copy();  // its slot registers on the first call
    Run("patch.install('Table.Best', function(self, depth)\n"
        "  if depth == 0 then return patch.base('Table.Copy', self) end\n"
        "  return patch.base('Table.Best', self, depth) end)");
    const Chip& best = table.Best(2);
    Run("collectgarbage(); collectgarbage()");
    EXPECT_NE(&best, &table.mChips[0]);
    EXPECT_EQ(best.value, 50);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PatchOpTest, ObjectArgumentsAndResultsRoundTrip) {
    Table table;
    Chip chip{7};
    Run("patch.install('Table.Add', function(self, chip)\n"
        "  return patch.base('Table.Add', self, chip) * 10 end)");
    EXPECT_EQ(table.Add(chip), 1070);
    ASSERT_EQ(table.mChips.size(), 2u);
    EXPECT_EQ(table.mChips[1].value, 7);

    // A reference result: the object the base gave back, not a copy.
    Run("patch.install('Table.Largest', function(self)\n"
        "  return patch.base('Table.Largest', self) end)");
    EXPECT_EQ(&table.Largest(), &table.mChips[0]);

    // A pointer argument: nil for null, the object otherwise.
    Run("patch.install('Table.Describe', function(chip)\n"
        "  if chip == nil then return 'nil' end\n"
        "  return patch.base('Table.Describe', chip) .. '!' end)");
    EXPECT_EQ(Table::Describe(nullptr), "nil");
    EXPECT_EQ(Table::Describe(&chip), "chip 7!");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PatchOpTest, WrongObjectOrResultGivesTheDefaultAndIsReported) {
    Table table;
    // No object for a reference result: the operation's own body answers.
    Run("patch.install('Table.Largest', function(self) return 3 end)");
    EXPECT_EQ(&table.Largest(), &table.mChips[0]);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("object expected"), std::string::npos) << errors[0];

    // A Chip where the base wants a Table is refused, not reinterpreted.
    Chip chip{1};
    errors.clear();
    Run("patch.install('Table.Add', function(self, chip)\n"
        "  return patch.base('Table.Add', chip, chip) end)");
    EXPECT_EQ(table.Add(chip), 0);
    EXPECT_EQ(table.mChips.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(PatchOpTest, PatchedConstructorKeepsMembersAndSkipsItsBody) {
    Run("patch.install('Seat.ctor', function(self, n) seen = n end)");
    Seat seat(4);
    EXPECT_EQ(seat.number, 4);
    EXPECT_FALSE(seat.taken);
    EXPECT_EQ(lua.Global("seen").As<int>(), 4);
    Run("patch.remove('Seat.ctor')");
    EXPECT_TRUE(Seat(5).taken);
}

TEST_F(PatchOpTest, ConstructorRunsItsBodyThenHandsTheObjectAndArgumentsToThePatch) {
    static LuaClass<Bench> benchClass("PatchOpTest.Bench");
    benchClass.Property(
        "owner", [](Bench& b) { return b.owner; }, [](Bench& b, const std::string& v) { b.owner = v; });
    benchClass.Property("seats", [](Bench& b) { return b.seats; });
    EXPECT_EQ(Bench(3, "ann").owner, "ann's long");  // no patch: the body alone

    Run("patch.install('Bench.ctor', function(self, n, who)\n"
        "  seen = self.owner .. '/' .. self.seats .. '/' .. n .. '/' .. who\n"
        "  self.owner = 'patched ' .. self.owner end)");
    Bench bench(3, "bob");
    EXPECT_EQ(lua.Global("seen").As<std::string>(), "bob's long/3/3/bob") << "the patch saw the body's work";
    EXPECT_EQ(bench.owner, "patched bob's long") << "the patch had the last word";
    EXPECT_EQ(bench.seats, 3);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A patch that fails leaves the object as its body made it.
    Run("patch.install('Bench.ctor', function(self) error('broken') end)");
    EXPECT_EQ(Bench(1, "cy").owner, "cy's");
    EXPECT_EQ(errors.size(), 1u);
    Run("patch.remove('Bench.ctor')");
    EXPECT_EQ(Bench(1, "dee").owner, "dee's");
}

TEST_F(PatchOpTest, PatchedRoutineRunsThePatchAndEndsAtOnce) {
    gTicks = 0;
    RunThrough(Tick(2));
    EXPECT_EQ(gTicks, 2);
    Run("patch.install('ticks.Tick', function(n) ticked = n end)");
    RunThrough(Tick(5));
    EXPECT_EQ(gTicks, 2) << "the routine's body did not run";
    EXPECT_EQ(lua.Global("ticked").As<int>(), 5);
}

TEST_F(PatchOpTest, BridgedClassShowsItsMembersToThePatch) {
    static LuaClass<Chip> chipClass("PatchOpTest.Chip");
    chipClass.Property("value", [](Chip& c) { return c.value; });
    Chip chip{9};
    Run("patch.install('Table.Describe', function(chip) return 'value ' .. chip.value end)");
    EXPECT_EQ(Table::Describe(&chip), "value 9");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace engine
