#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "client/social/FilterHelper.h"

namespace poke {
namespace {

std::string Masked(const std::string& dictionary, const std::string& text) {
    FilterHelper& filter = FilterHelper::Instance();
    filter.LoadDictionaryForTests(dictionary);
    return filter.Filter(text);
}

TEST(FilterHelper, MasksDictionaryWordsAsTheChatShowsThem) {
    struct Case {
        const char* dictionary;
        const char* text;
        const char* shown;
    } cases[] = {
        {"bad\r\n", "", ""},
        {"bad\r\n", "Badge", "***ge"},
        {"bad\r\n", "BAD bad", "*** ***"},
        {"bad\r\nbadly\r\n", "badly", "***ly"},  // the shorter word wins, the scan goes on behind it
        {"badly\r\nbad\r\n", "badly", "***ly"},  // whatever the file order
        {"bad\r\n", "ba", "ba"},                  // too short at the end of the text
        {"x\r\n", "xXax", "**a*"},                // one-character words
        {"BAD\r\n", "a bAd day", "a *** day"},    // the dictionary's case does not matter
        {"bad\r\nbad\r\nbad\r\n", "bad", "***"},  // duplicates are one word
        {"bad\r\n\r\n", "a b c", "a b c"},        // a trailing line break adds no empty word
        {"ab\r\nbc\r\n", "abc", "**c"},           // matches never overlap
        {"aa\r\n", "aaa", "**a"},
        {"bad\r\n", "héllo bad 😀bad", "héllo *** 😀***"},  // one '*' per character, others untouched
        {"", "bad", "bad"},
    };
    for (const Case& c : cases) EXPECT_EQ(Masked(c.dictionary, c.text), c.shown) << c.dictionary << " / " << c.text;
}

TEST(FilterHelper, TheShippedDictionaryLoadsAndMasks) {
    std::ifstream in(std::string(POKE_SOURCE_DIR) + "/assets/client_res/config/swear_words_en.txt", std::ios::binary);
    ASSERT_TRUE(in) << "the dictionary is part of the content";
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_NE(text.str().find("\r\n"), std::string::npos) << "lines end in CR LF";
    EXPECT_EQ(Masked(text.str(), "you IDIOT, well played"), "you *****, well played");
}

TEST(FilterHelper, NegativeLettersBecomeHashes) {
    EXPECT_EQ(FilterHelper::FilterNegativeLetter("a\tb\nc é-Z 0~"), "a#b#c #-Z 0~");
}

TEST(SensitiveWordsFilter, IndexesWholeWordsByFirstCharacterAndAppendsOnEachCall) {
    SensitiveWordsFilter::InitializeFromTextForTests("Bad\r\nbig\r\n\r\nBad");
    SensitiveWordsFilter::InitializeFromTextForTests("bog");
    const auto& index = SensitiveWordsFilter::Dictionary();
    ASSERT_EQ(index.count(U'B'), 1u);
    EXPECT_EQ(index.at(U'B'), (std::vector<std::string>{"Bad", "Bad"}));  // case and duplicates kept
    EXPECT_EQ(index.at(U'b'), (std::vector<std::string>{"big", "bog"}));
}

}  // namespace
}  // namespace poke
