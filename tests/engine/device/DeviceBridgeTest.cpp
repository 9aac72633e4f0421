/*
 * Checks the device services as they behave on a desktop run: country, network address, install
 * id, clipboard, toasts, keyboard and vibration. Country and address come from settings, with the
 * process locale as a fallback for the country. The id is kept in the settings store, so it is
 * tested by closing and reopening that store. The rest is state held in memory, which the tests
 * read back through the bridge and which an engine reset must clear.
 */
#include "engine/device/DeviceBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using test::DeviceTest;

TEST(DeviceCountry, TerritoryOfTheLocale) {
    struct Case {
        const char* locale;
        const char* country;
    };
    // The country is a two-letter part after the language, raised to upper case, with any
    // ".codeset" and "@modifier" cut off. "zh-Hant-TW" shows that a script may stand in between,
    // while "419" and "USA" have three characters and give nothing.
    const Case cases[] = {
        {"en_IN", "IN"},          {"en_IN.UTF-8", "IN"},     {"pt_BR.UTF-8@euro", "BR"},
        {"en-gb", "GB"},          {"zh-Hant-TW", "TW"},      {"sr_RS@latin", "RS"},
        {"en", ""},               {"C", ""},                 {"C.UTF-8", ""},
        {"POSIX", ""},            {"", ""},                  {"es_419.UTF-8", ""},
        {"en_USA", ""},           {"de_.UTF-8", ""},         {"ta_IN", "IN"},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceBridge::CountryFromLocale(c.locale), c.country) << c.locale;
}

// Sets the locale variables for one test and puts them back.
class LocaleEnv {
public:
    // A null argument means that the variable is unset during the test, which differs from being
    // set to an empty text.
    LocaleEnv(const char* lcAll, const char* lcMessages, const char* lang) {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            // Copies the text, because the pointer from getenv may no longer be good once the
            // variable is changed below.
            mSaved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
        Put("LC_ALL", lcAll);
        Put("LC_MESSAGES", lcMessages);
        Put("LANG", lang);
    }
    ~LocaleEnv() {
        // A variable that was not set before is removed again, not left behind as empty.
        for (size_t i = 0; i < 3; ++i) Put(kNames[i], mSaved[i] ? mSaved[i]->c_str() : nullptr);
    }

private:
    static void Put(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Holds one entry for each name in kNames, in the same order; the destructor pairs them by
    // index.
    std::vector<std::optional<std::string>> mSaved;
};

TEST_F(DeviceTest, CountryComesFromTheSettingThenTheLocaleThenIndia) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* setting;
        const char* country;
    };
    // A valid setting wins over the locale, in upper case whatever its spelling. LC_ALL set to "C"
    // hides LANG altogether, so that case ends at the default IN and not at GB.
    const Case cases[] = {
        {nullptr, "en_GB.UTF-8", nullptr, "GB"},
        {"fr_CA.UTF-8", "en_GB.UTF-8", nullptr, "CA"},  // LC_ALL wins
        {"C", "en_GB.UTF-8", nullptr, "IN"},            // the locale in force names none
        {nullptr, nullptr, nullptr, "IN"},
        {nullptr, "en_GB.UTF-8", "us", "US"},
        {nullptr, "en_GB.UTF-8", "USA", "GB"},  // not a country code: ignored, logged
    };
    for (const Case& c : cases) {
        // LC_MESSAGES is unset in every case, so that a value from the machine running the test
        // cannot decide the result.
        LocaleEnv env(c.lcAll, nullptr, c.lang);
        // Removes the country setting of the case before, which would otherwise win over the
        // locale.
        Config::ClearAll();
        if (c.setting) Config::Set("device.country", std::string(c.setting));
        poke::test::LogCapture log;
        EXPECT_EQ(DeviceBridge::Country(), c.country) << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
        // Only the refused "USA" is logged; a locale that names no country is no error.
        EXPECT_EQ(log.Has(LogType::Error, "device.country"), c.setting && std::string(c.setting) == "USA");
    }
}

TEST_F(DeviceTest, WifiAddressIsEmptyUnlessSet) {
    EXPECT_EQ(DeviceBridge::WifiAddress(), "");
    Config::Set("device.wifiAddress", std::string("02:00:00:00:00:01"));
    EXPECT_EQ(DeviceBridge::WifiAddress(), "02:00:00:00:00:01");
}

TEST_F(DeviceTest, UniqueIdStaysAcrossReopeningTheStoreAndDiffersPerDataFolder) {
    const std::string first = DeviceBridge::UniqueId();
    // The id is 32 lower-case hex digits.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;

    // Closing the store makes the next call open it again, so an id that had never been saved
    // would come out different.
    Settings::Close();  // as a restart does
    EXPECT_EQ(DeviceBridge::UniqueId(), first);
    Settings::Close();
    EXPECT_EQ(DeviceBridge::UniqueId(), first);

    Engine::ResetForTests();  // a fresh data folder: a new install
    const std::string fresh = DeviceBridge::UniqueId();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, first);
}

TEST_F(DeviceTest, ClipboardWithoutAWindowKeepsTheTextExactly) {
    EXPECT_EQ(DeviceBridge::PasteText(), "");
    // The spaces in front, the space and newline at the end and the "<" would show any trimming or
    // escaping.
    const std::string code = "  <DUVEK:1234:abc \n";
    DeviceBridge::CopyText(code);
    EXPECT_EQ(DeviceBridge::PasteText(), code);
    // Copying an empty text clears the clipboard; it is not ignored.
    DeviceBridge::CopyText("");
    EXPECT_EQ(DeviceBridge::PasteText(), "");
}

TEST_F(DeviceTest, ToastsAreRecordedAndReachTheInstalledSink) {
    // This toast is recorded, but it is not passed on when a sink is installed later.
    DeviceBridge::ShowToast("before the sink");
    std::vector<std::string> shown;
    DeviceBridge::SetToastSink([&](const std::string& text) { shown.push_back(text); });
    DeviceBridge::ShowToast("LOGIN_LNG_09");
    EXPECT_EQ(shown, std::vector<std::string>{"LOGIN_LNG_09"});
    EXPECT_EQ(DeviceBridge::ShownToasts(), (std::vector<std::string>{"before the sink", "LOGIN_LNG_09"}));

    // The record keeps the newest only, so a long run does not grow it.
    for (size_t i = 0; i < DeviceBridge::kToastsKept + 5; ++i) DeviceBridge::ShowToast(std::to_string(i));
    const auto kept = DeviceBridge::ShownToasts();
    ASSERT_EQ(kept.size(), DeviceBridge::kToastsKept);
    EXPECT_EQ(kept.back(), std::to_string(DeviceBridge::kToastsKept + 4));

    // An empty sink detaches the old one, which holds a reference to the local list and must not
    // be called after this test ends.
    DeviceBridge::SetToastSink({});
    DeviceBridge::ShowToast("after");
    // The sink got one toast earlier and kToastsKept + 5 from the loop; "after" is not among them.
    EXPECT_EQ(shown.size(), DeviceBridge::kToastsKept + 6);
}

TEST_F(DeviceTest, EngineResetForgetsClipboardToastsKeyboardAndVibrations) {
    DeviceBridge::CopyText("secret code");
    DeviceBridge::ShowToast("t");
    DeviceBridge::HideKeyboard();
    DeviceBridge::HideKeyboard();
    DeviceBridge::Vibrate();
    // Shows that the counters had moved, so that the zeros after the reset mean something.
    EXPECT_EQ(DeviceBridge::HideKeyboardCount(), 2);
    EXPECT_EQ(DeviceBridge::VibrateCount(), 1);
    Engine::ResetForTests();
    EXPECT_EQ(DeviceBridge::PasteText(), "");
    EXPECT_TRUE(DeviceBridge::ShownToasts().empty());
    EXPECT_EQ(DeviceBridge::HideKeyboardCount(), 0);
    EXPECT_EQ(DeviceBridge::VibrateCount(), 0);
}

}  // namespace
}  // namespace engine
