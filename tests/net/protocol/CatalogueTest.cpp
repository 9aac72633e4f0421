/*
 * Holds the linked protobuf schema to written-down expectations, so that a change in a .proto file
 * that would alter the wire format or the names used by reflection fails here. The tests read
 * descriptors from the generated pool and encode nothing. PackageFile forces the packages to be
 * linked in and finds a file, and ForEachMessage walks its messages, nested ones included. Some
 * tests check a rule over whole packages, while others compare chosen enums, fields and messages
 * with tables that have to be edited together with the schema.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/net/protocol/MsgIdTable.h"

namespace poke {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// The result belongs to the generated pool and is null when no file is registered under that exact
// name, so "game" has to match a file registered as "game.proto". The table lookup has to stay
// ahead of the pool lookup, and its own result is not needed.
const FileDescriptor* PackageFile(const std::string& package) {
    MsgIdTable::FindMessageType("common.EmptyMessage");  // the packages are linked in through the table
    return DescriptorPool::generated_pool()->FindFileByName(package + ".proto");
}

// Calls visit on a message before the messages nested in it, at whatever depth. The file is
// dereferenced without a check, so callers have to pass a non-null one.
void ForEachMessage(const FileDescriptor* file, const std::function<void(const Descriptor*)>& visit) {
    std::function<void(const Descriptor*)> walk = [&](const Descriptor* d) {
        visit(d);
        for (int i = 0; i < d->nested_type_count(); ++i) walk(d->nested_type(i));
    };
    for (int i = 0; i < file->message_type_count(); ++i) walk(file->message_type(i));
}

TEST(CatalogueTest, EveryMessageOfTheFourPackagesCanBeMadeByReflection) {
    // The counts include nested messages: game.AllPoolPoint and game.AllPoolPoint.Item add two to
    // the game total. Adding or removing a message means changing the number here.
    const std::vector<std::pair<std::string, int>> packages = {
        {"account", 13}, {"common", 28}, {"game", 133}, {"role", 164}};
    auto* factory = google::protobuf::MessageFactory::generated_factory();
    for (const auto& [package, count] : packages) {
        SCOPED_TRACE(package);
        const FileDescriptor* file = PackageFile(package);
        // Stops the test here because the lines below dereference the file.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->package(), package);
        // Proto2 is what permits the required label that the field table further down expects, and
        // it leaves repeated scalars unpacked unless a field asks for packing.
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO2);
        int seen = 0;
        ForEachMessage(file, [&](const Descriptor* d) {
            ++seen;
            const google::protobuf::Message* prototype = factory->GetPrototype(d);
            // Inside the lambda a failed ASSERT returns from this one visit only. The walk goes on
            // to the next message, and since seen was raised first, the count below stays right.
            ASSERT_NE(prototype, nullptr) << d->full_name();
            std::unique_ptr<google::protobuf::Message> m(prototype->New());
            // The pool holds one descriptor per type, so comparing pointers is enough to show that
            // the factory built the type asked for.
            EXPECT_EQ(m->GetDescriptor(), d);
            // Every field is reachable by its own name, as scripts reach it.
            for (int i = 0; i < d->field_count(); ++i) {
                EXPECT_EQ(d->FindFieldByName(d->field(i)->name()), d->field(i));
            }
        });
        EXPECT_EQ(seen, count);
    }
}

// Proto2 lets a field declare its own default and packing, so neither rule follows from the
// syntax. A schema edit such as [default = 1] on a singular int32 fails here, with the field's
// full name in the trace.
TEST(CatalogueTest, EncodingRulesHoldInTheSchemaItself) {
    for (const char* package : {"account", "common", "game", "role"}) {
        ForEachMessage(PackageFile(package), [](const Descriptor* d) {
            for (int i = 0; i < d->field_count(); ++i) {
                const FieldDescriptor* f = d->field(i);
                SCOPED_TRACE(f->full_name());
                // Repeated scalars travel one occurrence per element.
                EXPECT_FALSE(f->is_packed());
                // Lists and submessages have no scalar default to compare, and asking a descriptor
                // for a default of the wrong kind is a fatal error in protobuf.
                if (f->is_repeated() || f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) continue;
                // Optional fields default to their type's zero, so a zero value is never written.
                switch (f->cpp_type()) {
                    case FieldDescriptor::CPPTYPE_INT32:
                        EXPECT_EQ(f->default_value_int32(), 0);
                        break;
                    case FieldDescriptor::CPPTYPE_INT64:
                        EXPECT_EQ(f->default_value_int64(), 0);
                        break;
                    case FieldDescriptor::CPPTYPE_UINT32:
                        EXPECT_EQ(f->default_value_uint32(), 0u);
                        break;
                    case FieldDescriptor::CPPTYPE_UINT64:
                        EXPECT_EQ(f->default_value_uint64(), 0u);
                        break;
                    case FieldDescriptor::CPPTYPE_BOOL:
                        EXPECT_FALSE(f->default_value_bool());
                        break;
                    // This kind covers both text and bytes fields.
                    case FieldDescriptor::CPPTYPE_STRING:
                        EXPECT_EQ(f->default_value_string(), "");
                        break;
                    // Without an explicit default, a proto2 enum field takes the first member
                    // listed, so an enum that starts with a nonzero member would fail here.
                    case FieldDescriptor::CPPTYPE_ENUM:
                        EXPECT_EQ(f->default_value_enum()->number(), 0);
                        break;
                    // Singular float and double fields end up here, so adding one to the schema
                    // fails until a case for it is written.
                    default:
                        ADD_FAILURE() << "unexpected field kind";
                        break;
                }
            }
        });
    }
}

TEST(CatalogueTest, EnumsHaveTheirMembersAndNumbers) {
    using Members = std::vector<std::pair<std::string, int>>;
    // Names are fully qualified, with the enclosing message for a nested enum. Members have to
    // stand in the order the schema declares them, since they are compared by position.
    const std::vector<std::pair<std::string, Members>> enums = {
        {"game.S2CFold.FoldStatus", {{"Out", 0}, {"Fold", 1}, {"Faild", 2}}},
        {"game.S2CPlayerSettleInfo.winStates",
         {{"Normal", 0}, {"Winner", 1}, {"Win", 2}, {"Lost", 3}, {"Out", 4}}},
        {"game.Statenotify.GameStatus",
         {{"GameWaitPlayer", 0},
          {"GameWaitBegin", 1},
          {"GameRunning", 2},
          {"GameDeclare", 3},
          {"GameSettle", 4},
          {"GameNextRound", 5},
          {"GameDismiss", 6},
          {"GameOver", 7},
          {"GameWaitDestory", 8},
          {"GamePlayerBet", 9}}},
        {"game.onceRaise.RaiseType", {{"Black", 0}, {"Red", 1}, {"Luck", 2}}},
        {"game.onceRaise.BetIndex", {{"Bet_0", 0}, {"Bet_1", 1}, {"Bet_2", 2}, {"Bet_3", 3}, {"Bet_4", 4}}},
        {"role.ChangePhoneMailEnum",
         {{"Default", 0}, {"Phone", 1}, {"Mail", 2}, {"AccountNum", 3}, {"HolderName", 4}, {"IFSCCode", 5}}},
        {"role.RealRecentTypeEnum",
         {{"All", 0},
          {"MoneyAdded", 1},
          {"GMAdd", 7},
          {"MailReward", 12},
          {"InitMoney", 15},
          {"Won", 98},
          {"Lost", 99},
          {"Withdrawal", 501},
          {"Refund", 502}}},
        {"role.RealRecentTimeEnum", {{"_0Days", 0}, {"_3Days", 3}, {"_7Days", 7}, {"_15Days", 15}}},
        {"role.RealWhereaboutsEnum", {{"InvalidRecord", 0}, {"CashBalance", 1}, {"CashWinnings", 2}}},
        {"role.ResultBlackList.Otype", {{"Reserve", 0}, {"OptAdd", 1}, {"OptDel", 2}}},
    };
    PackageFile("common");
    // Counts package-level enums as well as those nested in messages. Matching the total against
    // the table makes a newly added enum fail until it is listed, which the lookups by name alone
    // would not notice.
    int total = 0;
    for (const char* package : {"account", "common", "game", "role"}) {
        const FileDescriptor* file = PackageFile(package);
        total += file->enum_type_count();
        ForEachMessage(file, [&](const Descriptor* d) { total += d->enum_type_count(); });
    }
    EXPECT_EQ(total, static_cast<int>(enums.size()));
    for (const auto& [name, members] : enums) {
        SCOPED_TRACE(name);
        const EnumDescriptor* e = DescriptorPool::generated_pool()->FindEnumTypeByName(name);
        ASSERT_NE(e, nullptr);
        // Has to stop the test on a mismatch, because the loop uses the table's size to index the
        // descriptor's values.
        ASSERT_EQ(e->value_count(), static_cast<int>(members.size()));
        for (std::size_t i = 0; i < members.size(); ++i) {
            // The index is a position, not the enum number: in role.RealRecentTypeEnum, position 2
            // is GMAdd, whose number is 7.
            EXPECT_EQ(e->value(static_cast<int>(i))->name(), members[i].first);
            EXPECT_EQ(e->value(static_cast<int>(i))->number(), members[i].second);
        }
    }
}

TEST(CatalogueTest, FieldsKeepTheirWireNamesNumbersAndLabels) {
    // One expected field. The number and type decide the bytes on the wire, the name decides how
    // reflection finds the field, and the label says whether it is required, optional or repeated.
    struct Case {
        const char* message;
        const char* field;
        int number;
        FieldDescriptor::Label label;
        const char* type;  // full name of a message or enum type, or the scalar's name
    };
    constexpr auto Req = FieldDescriptor::LABEL_REQUIRED;
    constexpr auto Opt = FieldDescriptor::LABEL_OPTIONAL;
    constexpr auto Rep = FieldDescriptor::LABEL_REPEATED;
    const std::vector<Case> cases = {
        // A field named like a C++ keyword keeps its name on the wire and in reflection.
        {"game.GemeBegin", "double", 2, Req, "bool"},
        {"game.AllPoolPoint", "list", 1, Rep, "game.AllPoolPoint.Item"},
        {"game.AllPoolPoint.Item", "pool_point", 2, Req, "int32"},
        // Numbering with gaps.
        {"role.RefreshPlayerInfo", "exp", 5, Req, "int64"},
        {"role.RefreshPlayerInfo", "gold", 7, Opt, "int32"},
        {"role.SeasonRankDataS2C", "allRanklist", 4, Rep, "common.SeasonRankItemData"},
        {"role.PrivateGamePlayerResp", "list", 2, Rep, "role.RetRoleInfo"},
        {"common.PlayerInfo", "chat", 11, Opt, "int32"},
        {"common.PlayerInfo", "headInfo", 15, Opt, "common.PlayerHeadInfo"},
        // The few kinds that are not plain varints or texts.
        {"common.KeepAlive", "client_utc_time", 1, Opt, "fixed64"},
        {"common.PlayerInfo", "lastLoginTime", 4, Opt, "uint32"},
        {"game.PlayerSettle", "texasScore", 10, Opt, "uint64"},
        {"game.MoveCard", "card", 1, Req, "bytes"},
        {"game.GamePacket", "msg", 3, Opt, "bytes"},
        // Enum fields, nested and package-level.
        {"game.S2CFold", "status", 1, Req, "game.S2CFold.FoldStatus"},
        {"game.onceRaise", "index", 2, Req, "game.onceRaise.BetIndex"},
        {"role.RealRecentReq", "reqTime", 4, Req, "role.RealRecentTimeEnum"},
        {"role.ResultBlackList", "type", 3, Req, "role.ResultBlackList.Otype"},
        // Cross-package references and same-named messages told apart by package.
        {"account.LoginRsp", "area", 3, Opt, "common.AreaInfo"},
        {"role.LoginRsp", "playeinfo", 1, Req, "common.PlayerInfo"},
        {"role.LoginRsp", "gin_match", 3, Opt, "role.GinMatchRsp"},
        {"game.SwitchTableRsp", "game_data", 1, Req, "game.EnterGameRsp"},
        {"game.TexasOver", "poolSettles", 1, Rep, "game.Over"},
        // Names spelled as the servers spell them.
        {"common.Annex", "seanson", 20, Opt, "common.SeasonInfo"},
        {"common.Annex", "IFSCCode", 30, Opt, "string"},
        {"role.InvitationCodeRewardRet", "Success", 1, Req, "int32"},
        {"role.SetCollectMail", "Data", 1, Rep, "role.CollcetMsg"},
    };
    // Called for its linking effect alone, since the lookups below go straight to the pool by full
    // name.
    PackageFile("common");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + "." + c.field);
        const Descriptor* d = DescriptorPool::generated_pool()->FindMessageTypeByName(c.message);
        ASSERT_NE(d, nullptr);
        const FieldDescriptor* f = d->FindFieldByName(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->number(), c.number);
        EXPECT_EQ(f->label(), c.label);
        // A descriptor returns null from message_type() unless the field is a message, and from
        // enum_type() unless it is an enum, so whatever reaches the last branch is a scalar.
        if (f->message_type()) {
            EXPECT_EQ(f->message_type()->full_name(), c.type);
        } else if (f->enum_type()) {
            EXPECT_EQ(f->enum_type()->full_name(), c.type);
        } else {
            // type_name() gives the declared type, so fixed64 and uint64 stay distinct although
            // both are uint64_t in C++. It returns a C string, hence the comparison by content.
            EXPECT_STREQ(f->type_name(), c.type);
        }
    }
}

// Looks the names up through MsgIdTable instead of the pool, so it also shows that the table can
// resolve messages that carry no data. A field added to one of them fails the count.
TEST(CatalogueTest, MessagesWithoutFieldsAreEmpty) {
    for (const char* name :
         {"common.EmptyMessage", "game.QuitRsp", "game.NoCard", "game.DeclareTurn", "game.UploadCardRsp",
          "game.GetAllDropCard", "game.PreRoundHistory", "game.TutorailStep", "game.C2SFold",
          "role.onlineNumber", "role.ResultRoleSetting", "role.GetFriendList", "role.TopTwentyFive",
          "role.QueryRoulettelNum"}) {
        SCOPED_TRACE(name);
        const Descriptor* d = MsgIdTable::FindMessageType(name);
        // A name that cannot be resolved ends the whole test, so the names after it are not
        // checked in that run.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->field_count(), 0);
    }
}

}  // namespace
}  // namespace poke
