/*
 * Checks the logging front end from pattern to log line. CompositeFormat fills the patterns,
 * CustomDebug passes the text on at its level, and GuardedCall turns an exception into a log line
 * and a false result. The last test also looks at the shared CustomDebugWriter, because the level
 * chosen for a caught exception decides whether the line is written at once or starts an upload.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/GuardedCall.h"
#include "tests/core/WrittenLog.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

TEST(CompositeFormat, FillsNumberedPlaceholdersAndKeepsTheRest) {
    struct Case {
        std::string pattern, expected;
    };
    const std::vector<std::string> args = {"a", "b"};
    // Whatever cannot be filled stays in the text as written, so a bad pattern never loses its
    // message. Doubled braces stand for single ones, so "{{0}}" comes out as "{0}" without being
    // filled. The index 99999999999 does not fit 32 bits and must be treated like any other
    // unknown argument.
    for (const Case& c : std::vector<Case>{
             {"{0}-{1}-{0}", "a-b-a"},
             {"{2} stays", "{2} stays"},  // no such argument
             {"{x} {", "{x} {"},          // malformed
             {"{{0}} {1}", "{0} b"},      // escaped braces
             {"", ""},
             {"{99999999999}", "{99999999999}"},
         }) {
        EXPECT_EQ(CompositeFormat(c.pattern, args), c.expected) << c.pattern;
    }
    EXPECT_EQ(CompositeFormatArgs("{0}/{1}", 7, "x"), "7/x");
}

TEST(CustomDebug, EachLevelReachesTheLogAndAssertionsDoNot) {
    test::LogCapture log;
    CustomDebug::Log("i");
    CustomDebug::LogWarning("w");
    CustomDebug::LogError("e");
    CustomDebug::LogFormat("{0} of {1}", 3, 4);
    CustomDebug::Log(42);
    CustomDebug::LogAssertion("never");
    CustomDebug::LogAssertionFormat("never {0}", 1);
    auto lines = log.Lines();
    // Seven calls but five lines, since the two assertion calls log nothing. The hard stop here
    // protects the indexing below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].type, engine::LogType::Log);
    EXPECT_EQ(lines[1].type, engine::LogType::Warning);
    EXPECT_EQ(lines[2].type, engine::LogType::Error);
    EXPECT_EQ(lines[3].text, "3 of 4");
    EXPECT_EQ(lines[4].text, "42");
}

TEST(CustomDebug, FormsWithAContextLogLikeTheirPlainForms) {
    test::LogCapture log;
    // The typed pointer selects the forms that take a context. A null one is accepted, and the
    // text comes out as if no context had been given.
    const engine::GameObject* context = nullptr;
    CustomDebug::LogFormat(context, "{0}+{1}", 1, 2);
    CustomDebug::LogWarningFormat(context, "w{0}", 1);
    CustomDebug::LogErrorFormat(context, "e{0}", 2);
    CustomDebug::LogAssertion("never", context);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].type, engine::LogType::Log);
    EXPECT_EQ(lines[0].text, "1+2");
    EXPECT_EQ(lines[1].type, engine::LogType::Warning);
    EXPECT_EQ(lines[1].text, "w1");
    EXPECT_EQ(lines[2].type, engine::LogType::Error);
    EXPECT_EQ(lines[2].text, "e2");
}

TEST(GuardedCall, AnErrorIsWrittenAtOnceAnExceptionStartsTheUpload) {
    engine::Log::SetEcho(false);
    CustomDebugWriter& writer = CustomDebugWriter::Instance();
    test::LogCapture log;
    EXPECT_TRUE(GuardedCall(CaughtAs::Error, "step the view", [] {}));
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(GuardedCall(CaughtAs::Error, "handle a message", [] { throw std::runtime_error("bad body"); }));
    // An int has no what() to report, so the message falls back to "unknown exception". The guard
    // has to catch everything, not just std::exception.
    EXPECT_FALSE(GuardedCall(CaughtAs::Error, "run an action", [] { throw 7; }));
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to handle a message: bad body"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to run an action: unknown exception"), 1);
    EXPECT_TRUE(test::WrittenErrorLine("failed to handle a message: bad body"));
    // An Error line goes to the file together with what was buffered, so the buffer is empty
    // afterwards.
    EXPECT_TRUE(writer.BufferedLines().empty());
    EXPECT_FALSE(writer.ErrorUploadStarted());

    EXPECT_FALSE(GuardedCall(CaughtAs::Exception, "fire a timer", [] { throw std::runtime_error("broke"); }));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "failed to fire a timer: broke"), 1);
    // An Exception line behaves the other way round: it stays in the buffer and starts the upload.
    EXPECT_EQ(writer.BufferedLines().size(), 1u);
    EXPECT_TRUE(writer.ErrorUploadStarted());
}

}  // namespace
}  // namespace poke
