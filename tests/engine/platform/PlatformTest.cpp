/*
 * Exercises the platform layer: configuration, opening of addresses, pause and quit notices,
 * device facts, random numbers and the data folders. Nearly everything here is reached through
 * static calls on state that outlives a test, so tests put that state into a known form first and
 * undo their changes at the end. Those that touch files work in a temporary folder and remove it.
 * One test starts this same executable again, because the seed of a fresh process can only be seen
 * from a fresh process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

TEST(Config, OverridesWinOverDefaultsAndBadNumbersFallBack) {
    engine::Config::ClearAll();
    EXPECT_EQ(engine::Config::GetInt("net.logUploadPort", 18091), 18091);
    EXPECT_EQ(engine::Config::GetString("net.host", "example.org"), "example.org");
    engine::Config::Set("net.logUploadPort", 5000);
    engine::Config::Set("net.host", "127.0.0.1");
    EXPECT_EQ(engine::Config::GetInt("net.logUploadPort", 18091), 5000);
    EXPECT_EQ(engine::Config::GetString("net.host", "example.org"), "127.0.0.1");
    // Text that only begins with digits is not a number: the result is the caller's 18091, neither
    // 50 nor the 5000 set before.
    engine::Config::Set("net.logUploadPort", "50x");
    EXPECT_EQ(engine::Config::GetInt("net.logUploadPort", 18091), 18091);
    engine::Config::ClearAll();
}

TEST(Config, CommandLineSetsAreTakenOutOfTheArguments) {
    engine::Config::ClearAll();
    // Covers both spellings, "--set" with the pair as the next argument and "--set=" with the pair
    // attached. The key ends at the first '=', so the value of `net.host` is "h=2". The last
    // "--set" has no pair after it and is dropped.
    const char* argv[] = {"cardroom", "--set", "net.port=1", "--screenshot", "x.png", "--set=net.host=h=2", "--set"};
    // The array has no null at its end, so the count must match its seven entries.
    const auto rest = engine::Config::ParseCommandLine(7, argv);
    EXPECT_EQ(rest, (std::vector<std::string>{"cardroom", "--screenshot", "x.png"}));
    EXPECT_EQ(engine::Config::GetInt("net.port", 0), 1);
    EXPECT_EQ(engine::Config::GetString("net.host", ""), "h=2");
    engine::Config::ClearAll();
}

TEST(UrlOpener, OnlyWebStoreAndMailAddressesAreHandedOn) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // Schemes are compared without regard to case. Paths, options, bare host names and other
    // schemes are refused, and so is an address with a space or line break in it, even behind an
    // allowed scheme.
    const Case cases[] = {
        {"https://example.org/help", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.example", true},
        {"mailto:support@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"/usr/bin/xterm", false},
        {"example.org", false},
        {"", false},
        {"https://example.org/\nsecond", false},
        {"ht tp://example.org", false},
    };
    engine::Application::UseUrlRecorder();
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Application::OpenURL(c.url), c.allowed) << c.url;
    }
    // Built from the same table, so a refused address that was recorded anyway, a changed spelling
    // or a changed order would show.
    std::vector<std::string> expected;
    for (const auto& c : cases)
        if (c.allowed) expected.push_back(c.url);
    EXPECT_EQ(engine::Application::RecordedUrls(), expected);
}

TEST(Application, PauseListenersHearChangesOnlyAndQuitIsDeliveredOnce) {
    engine::Application::ResetState();
    std::vector<bool> pauses;
    int quits = 0;
    const int p = engine::Application::AddPauseListener([&](bool paused) { pauses.push_back(paused); });
    const int q = engine::Application::AddQuitListener([&] { ++quits; });
    engine::Application::SetPaused(true);
    // Repeats the current state, so it is not announced: three calls give two notices.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    engine::Application::DeliverQuit();
    EXPECT_EQ(quits, 0) << "nothing to deliver before a quit request";
    engine::Application::Quit();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    engine::Application::DeliverQuit();
    // One request is delivered once; this second delivery finds nothing left to announce.
    engine::Application::DeliverQuit();
    EXPECT_EQ(quits, 1);
    // Both listeners refer to locals of this test, so they must be removed before it returns.
    engine::Application::RemoveListener(p);
    engine::Application::RemoveListener(q);
    engine::Application::ResetState();
}

TEST(Device, LanguageComesFromTheLocale) {
    using engine::SystemLanguage;
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The language code decides, and a missing region or an encoding suffix does no harm. Chinese
    // is the exception, where the region selects the script. "C" and "POSIX" are standard locales
    // that name no language.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English}, {"hi_IN", SystemLanguage::Hindi},
        {"pt_BR.utf8", SystemLanguage::Portuguese}, {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"de", SystemLanguage::German},
        {"C", SystemLanguage::Unknown}, {"POSIX", SystemLanguage::Unknown}, {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Device::LanguageFromLocale(c.locale), c.language) << c.locale;
    // Pins the number as well as the name, since an enumerator inserted ahead of this one would
    // shift it.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(engine::Device::LanguageName(SystemLanguage::English), "English");
    EXPECT_EQ(engine::Device::LanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
}

TEST(Device, IdentifierIsMadeOnceAndKeptInTheSettings) {
    const std::string folder = engine::Paths::MakeTempFolder("device-test");
    // A store left open from another folder would otherwise go on being used after the path
    // changes.
    engine::Settings::Close();
    engine::Paths::SetPersistentDataPath(folder);
    const std::string id = engine::Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Closing makes the next call read the identifier back from the stored settings through a new
    // connection.
    engine::Settings::Close();
    EXPECT_EQ(engine::Device::UniqueIdentifier(), id);
    engine::Settings::Close();
    engine::Paths::RestoreDefaults();
    std::filesystem::remove_all(folder);
    EXPECT_GE(engine::Device::ProcessorCount(), 1);
    EXPECT_FALSE(engine::Device::OperatingSystem().empty());
}

TEST(Random, ASeedRepeatsItsSequenceAndRangesAreHalfOpen) {
    engine::Random::InitState(42);
    std::vector<int> first;
    // The upper end is excluded, so the values run from -10 to 9.
    for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(-10, 10));
    engine::Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        const int v = engine::Random::Range(-10, 10);
        EXPECT_EQ(v, first[static_cast<size_t>(i)]);
    }
    // With 2000 draws over six values, the chance of missing one is negligible, so the set shows
    // that 0 and 5 occur and 6 does not.
    for (int i = 0; i < 2000; ++i) seen.insert(engine::Random::Range(0, 6));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 1), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = engine::Random::Range(1.0f, 2.0f);
        // Unlike the whole-number form, the float form may return its upper end.
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
}

// What a fresh process draws first, on one line after a marker.
constexpr const char* kDrawsMarker = "first draws:";
// Set only in the command line of the child, where it selects the printing branch and so keeps the
// child from starting children of its own.
constexpr const char* kChildVariable = "POKE_RANDOM_FIRST_DRAWS";

// Works in two roles. The parent runs its own executable twice with the variable set and compares
// what the two children print; a child prints its first eight draws and returns.
TEST(Random, EachRunStartsFromItsOwnSeedWhileASetSeedRepeats) {
    if (std::getenv(kChildVariable)) {
        // The child: nothing has seeded this process.
        std::string line = kDrawsMarker;
        for (int i = 0; i < 8; ++i) line += " " + std::to_string(engine::Random::Range(0, 1 << 30));
        std::printf("%s\n", line.c_str());
        return;
    }
    char self[4096] = {};
    // `readlink` adds no terminating null, so the returned length is what limits the path below.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    // The filter repeats this test's name and must change with it, or the children would run
    // nothing. The quotes keep a path with spaces in one piece.
    const std::string command = std::string(kChildVariable) + "=1 '" + std::string(self, static_cast<size_t>(n)) +
                                "' --gtest_filter=Random.EachRunStartsFromItsOwnSeedWhileASetSeedRepeats";
    auto firstDraws = [&] {
        std::string out;
        if (FILE* p = ::popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
            ::pclose(p);
        }
        // The child's output also holds the test framework's own lines, so only the part from the
        // marker to the end of its line is kept. An empty result means that no child line was
        // found.
        const size_t at = out.find(kDrawsMarker);
        return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    };
    const std::string one = firstDraws(), two = firstDraws();
    ASSERT_FALSE(one.empty());
    ASSERT_FALSE(two.empty());
    // Each line holds eight draws from 2^30 values, so two equal lines by chance are practically
    // impossible.
    EXPECT_NE(one, two) << "two runs drew the same numbers";

    engine::Random::SeedFromEntropy();
    const int a = engine::Random::Range(0, 1 << 30);
    engine::Random::InitState(7);
    const int fixed = engine::Random::Range(0, 1 << 30);
    engine::Random::SeedFromEntropy();
    EXPECT_NE(engine::Random::Range(0, 1 << 30), a) << "entropy gave the same seed twice";
    // Seeding from entropy in between must leave no trace: seed 7 gives the same first draw as
    // before.
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), fixed);
}

TEST(Paths, PersistentFolderFollowsXdgAndIsCreated) {
    const std::string base = engine::Paths::MakeTempFolder("paths-test");
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because `setenv` may invalidate the pointer that `getenv` returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    // Drops any path set earlier, so that the folder is worked out from the variable just set.
    engine::Paths::RestoreDefaults();
    const std::string path = engine::Paths::PersistentDataPath();
    EXPECT_EQ(path, base + "/cardroom");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(std::filesystem::path(engine::Paths::PackagedContentPath()).filename(), "packaged");
    engine::Paths::SetPackagedContentPath("/opt/content");
    EXPECT_EQ(engine::Paths::PackagedContentPath(), "/opt/content");
    // An unset variable and an empty one are different states, so the original one is restored
    // exactly.
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    engine::Paths::RestoreDefaults();
    std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace engine
