/*
 * Answers questions about the machine from uname, the DMI files, the locale variables and the
 * settings store. Language reads the environment and leaves the mapping to LanguageFromLocale,
 * whose result LanguageName turns into text through a table indexed by the enum. Nothing is cached
 * here; only the unique identifier persists, through Settings.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string_view>
#include <thread>

#include "engine/platform/Settings.h"

namespace engine {
namespace {

// Identifiers already stored are found under this key, so changing it would give existing
// installations a new one.
constexpr const char* kDeviceIdKey = "engine.deviceUniqueIdentifier";

// Indexed by the numeric value of SystemLanguage, so the order must match the enum exactly:
// Unknown is 42 and Hindi, after it, is 43. A new language needs its name at the same position and
// the array size raised.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
    "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown", "Hindi"};

struct Iso {
    std::string_view code;
    SystemLanguage language;
};

// Codes must be lower case, as the lookup compares them with lower-cased input. Several codes may
// share a language, such as "iw" and "he" for Hebrew. Chinese has no row because "zh" is settled
// before the table is searched.
constexpr Iso kIso[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},    {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},     {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},  {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},    {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},    {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},   {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
};

// A file that cannot be opened gives the same empty string as a blank first line, so callers need
// only one check.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

}  // namespace

std::string Device::OperatingSystem() {
    utsname info{};
    if (::uname(&info) != 0) return "Linux";
    return std::string(info.sysname) + " " + info.release + " (" + info.machine + ")";
}

std::string Device::DeviceModel() {
    std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    // The product name decides: without it the vendor is dropped too and the result is "PC".
    if (product.empty()) return "PC";
    return vendor.empty() ? product : vendor + " " + product;
}

int Device::ProcessorCount() {
    // The standard lets hardware_concurrency return 0 when the count is unknown; callers get at
    // least 1.
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

SystemLanguage Device::LanguageFromLocale(const std::string& locale) {
    std::string lower;
    for (char c : locale) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // language[_territory][.codeset][@modifier]
    const std::string code = lower.substr(0, lower.find_first_of("_-.@"));
    if (code.empty() || code == "c" || code == "posix") return SystemLanguage::Unknown;
    if (code == "zh") {
        // The script depends on the part after the code, so the full text is searched:
        // "zh_TW.UTF-8" gives ChineseTraditional, while "zh_CN" and a bare "zh" give
        // ChineseSimplified.
        const bool traditional = lower.find("_tw") != std::string::npos ||
                                 lower.find("_hk") != std::string::npos ||
                                 lower.find("_mo") != std::string::npos ||
                                 lower.find("hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& iso : kIso)
        if (iso.code == code) return iso.language;
    return SystemLanguage::Unknown;
}

SystemLanguage Device::Language() {
    // Listed in POSIX order of precedence. The first variable that is set and not empty decides,
    // even when it maps to Unknown: LC_ALL=C hides LANG=de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

std::string Device::LanguageName(SystemLanguage language) {
    // A negative value turns into a huge index here, so the single upper bound check covers both
    // ends.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? std::string(kNames[index]) : "Unknown";
}

std::string Device::LanguageName() { return LanguageName(Language()); }

std::string Device::UniqueIdentifier() {
    std::string id = Settings::GetString(kDeviceIdKey);
    // An empty stored value counts as no identifier, and a new one is made.
    if (!id.empty()) return id;
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    // The mask keeps four random bits per digit, 128 in all; a draw of 26 gives 26 & 15 = 10, the
    // digit 'a'.
    for (int i = 0; i < 32; ++i) id.push_back(kHex[source() & 15u]);
    Settings::SetString(kDeviceIdKey, id);
    return id;
}

// Decided at compile time from the target's byte order; true on x86-64.
bool Device::IsLittleEndian() { return std::endian::native == std::endian::little; }

}  // namespace engine
