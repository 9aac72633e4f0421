#pragma once

#include <string>

namespace engine {

// The platform's numbering of languages.
enum class SystemLanguage {
    Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi
};

// What the platform tells about the machine.
class Device {
public:
    // e.g. "Linux 6.1.0 (x86_64)".
    static std::string OperatingSystem();
    static std::string DeviceModel();
    static int ProcessorCount();

    // From LC_ALL, LC_MESSAGES or LANG ("en_US.UTF-8" -> English).
    static SystemLanguage Language();
    // English name of the language, e.g. "English", "ChineseSimplified".
    static std::string LanguageName();
    static std::string LanguageName(SystemLanguage language);
    // Maps a locale text such as "pt_BR.UTF-8"; Unknown when not known.
    static SystemLanguage LanguageFromLocale(const std::string& locale);

    // Made once (32 lower-case hex digits) and kept in the settings store.
    static std::string UniqueIdentifier();

    static bool IsLittleEndian();
};

}  // namespace engine
