#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/core/Singleton.h"

namespace poke {

// The words of a bad-word dictionary that share one first character, each
// stored without it, in the dictionary's sorted order.
class WordGroup {
public:
    void Add(std::u32string rest);
    int32_t Count() const;
    // Empty for an index outside the group.
    const std::u32string& GetWord(int32_t index) const;

private:
    std::vector<std::u32string> groupList;
};

// Masks the bad words of received chat texts with '*', one per character.
// Matching is case-insensitive and ignores word boundaries; where several
// words match at one place the shortest wins and the scan goes on behind it.
// Created and loaded on first use, released at logout. Main thread only.
class FilterHelper : public Singleton<FilterHelper> {
    friend class Singleton<FilterHelper>;

public:
    static constexpr const char* kDictionaryPath = "Assets/client_res/config/swear_words_en.txt";

    void Init() override;

    std::string Filter(const std::string& text);
    // Every character outside printable ASCII becomes '#'.
    static std::string FilterNegativeLetter(const std::string& text);

    // Tests: the dictionary from a text instead of the asset.
    void LoadDictionaryForTests(const std::string& text);

private:
    FilterHelper() = default;

    void LoadDictionary();
    void LoadWords(const std::string& text);
    // Whether the text from the character after `cursor` begins with `rest`.
    bool Check(const std::u32string& text, const std::u32string& rest);

    std::string dictionaryPath = kDictionaryPath;
    std::map<char32_t, WordGroup> sensitiveLibs;
    int32_t cursor = 0;
    int32_t maskWordsLength = 0;
};

// A first-character index of the built-in word list "swear_words_en". Nothing
// in the client reads it; scripts may.
class SensitiveWordsFilter : public Singleton<SensitiveWordsFilter> {
    friend class Singleton<SensitiveWordsFilter>;

public:
    static constexpr const char* sensitivePath = "swear_words_en";

    // Appends the list's words again on every call (the index is never cleared).
    void Initialize();
    static const std::map<char32_t, std::vector<std::string>>& Dictionary();

    // Tests: the index filled from a text instead of the built-in resource.
    static void InitializeFromTextForTests(const std::string& text);

private:
    SensitiveWordsFilter() = default;
    static void AddWords(const std::string& text);
};

}  // namespace poke
