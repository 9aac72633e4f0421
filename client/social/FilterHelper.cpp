/*
 * Turns word lists into indexes keyed by first character and masks the matches in a text.
 * FilterHelper fills sensitiveLibs when Init runs; Filter then walks the text and shares cursor
 * and maskWordsLength with Check, the first telling it where to look and the second bringing back
 * how much matched. SensitiveWordsFilter splits its list the same way but keeps whole words, in
 * their own case, in a separate static index that Filter does not consult.
 */
#include "client/social/FilterHelper.h"

#include <algorithm>
#include <memory>

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Utf8.h"

namespace poke {

namespace {

// The dictionary is English: only ASCII letters change case.
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

std::u32string LowerAll(std::u32string s) {
    for (char32_t& c : s) c = Lower(c);
    return s;
}

// The pieces between carriage returns, each without the one line feed that
// follows the return before it.
std::vector<std::u32string> Lines(const std::string& text) {
    std::vector<std::u32string> out;
    std::u32string piece;
    auto flush = [&] {
        if (!piece.empty() && piece.front() == U'\n') piece.erase(piece.begin());
        out.push_back(piece);
        piece.clear();
    };
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c == U'\r') flush();
        else piece.push_back(c);
    }
    // The last piece has no return behind it and is flushed here: "a\r\nb" gives "a" and "b". An
    // empty text gives one empty piece, which both loaders skip.
    flush();
    return out;
}

std::map<char32_t, std::vector<std::string>>& SensitiveIndex() {
    // A function-local static: it is built on the first call and outlives any release of the
    // SensitiveWordsFilter instance.
    static std::map<char32_t, std::vector<std::string>> index;
    return index;
}

}  // namespace

void WordGroup::Add(std::u32string rest) {
    ENGINE_SLOT(WordGroup, Add, rest);
    groupList.push_back(std::move(rest));
}

int32_t WordGroup::Count() const {
    ENGINE_SLOT(WordGroup, Count);
    return static_cast<int32_t>(groupList.size());
}

const std::u32string& WordGroup::GetWord(int32_t index) const {
    ENGINE_SLOT(WordGroup, GetWord, index);
    // Static, so the reference handed out for a bad index stays valid after the call.
    static const std::u32string kNone;
    return index >= 0 && index < Count() ? groupList[static_cast<size_t>(index)] : kNone;
}

void FilterHelper::Init() {
    ENGINE_SLOT_OVERRIDE(FilterHelper, poke::SingleBase, Init);
    SingleBase::Init();
    LoadDictionary();
}

void FilterHelper::LoadDictionary() {
    ENGINE_SLOT(FilterHelper, LoadDictionary);
    if (dictionaryPath.empty()) return;
    // Cleared before the load, so a failed load leaves no words at all instead of the old ones.
    sensitiveLibs.clear();
    auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
        AssetManager::Instance().LoadAsset(engine::AssetType::Text, dictionaryPath, ""));
    if (!asset || asset->IsUnloaded()) {
        CustomDebug::LogWarning("bad-word dictionary " + dictionaryPath + " is missing: chat texts are shown unmasked");
        return;
    }
    LoadWords(asset->Text());
}

void FilterHelper::LoadDictionaryForTests(const std::string& text) {
    sensitiveLibs.clear();
    LoadWords(text);
}

void FilterHelper::LoadWords(const std::string& text) {
    ENGINE_SLOT(FilterHelper, LoadWords, text);
    std::vector<std::u32string> words;
    for (std::u32string& line : Lines(text)) {
        line = LowerAll(std::move(line));
        // Compared after lowering, so "Bad" and "bad" become one entry.
        if (std::find(words.begin(), words.end(), line) == words.end()) words.push_back(std::move(line));
    }
    // Sorted, every word precedes the longer words it begins, so the first
    // rest that matches at a place is the shortest word.
    std::sort(words.begin(), words.end());
    for (const std::u32string& word : words) {
        if (word.empty()) continue;
        // "bad" is filed under 'b' as "ad"; a one-letter word leaves an empty rest, which matches
        // wherever its letter stands. Adding in sorted order keeps each group sorted too.
        sensitiveLibs[word.front()].Add(word.substr(1));
    }
}

bool FilterHelper::Check(const std::u32string& text, const std::u32string& rest) {
    ENGINE_SLOT(FilterHelper, Check, text, rest);
    // The character at cursor was already matched by the caller's map lookup, so the comparison
    // starts one behind it.
    const size_t from = static_cast<size_t>(cursor) + 1;
    // This length test comes first and keeps text[from + i] in range below.
    bool match = from + rest.size() <= text.size();
    for (size_t i = 0; match && i < rest.size(); ++i) match = Lower(text[from + i]) == rest[i];
    // The length of the rest, not of the word: the caller adds 1 for the first character.
    maskWordsLength = match ? static_cast<int32_t>(rest.size()) : 0;
    return match;
}

std::string FilterHelper::Filter(const std::string& text) {
    ENGINE_SLOT(FilterHelper, Filter, text);
    cursor = 0;
    if (text.empty()) return text;
    const std::vector<char32_t> decoded = engine::Utf8::Decode(text);
    const std::u32string received(decoded.begin(), decoded.end());
    std::vector<char32_t> buffer = decoded;
    // cursor is set after ++p, so it also follows a jump over a masked word. With the word "bad",
    // "a BAD day" matches at p = 2 with maskWordsLength 2: three stars cover 2 to 4, p moves to 4
    // and the loop goes on at 5, giving "a *** day". Matching reads received while the stars go
    // into buffer, so both keep the same positions.
    for (size_t p = 0; p < received.size(); ++p, cursor = static_cast<int32_t>(p)) {
        auto group = sensitiveLibs.find(Lower(received[p]));
        if (group == sensitiveLibs.end()) continue;
        for (int32_t i = 0; i < group->second.Count(); ++i) {
            if (!Check(received, group->second.GetWord(i))) continue;
            std::fill_n(buffer.begin() + static_cast<std::ptrdiff_t>(p), maskWordsLength + 1, U'*');
            p += static_cast<size_t>(maskWordsLength);
            break;
        }
    }
    return engine::Utf8::Encode(buffer);
}

std::string FilterHelper::FilterNegativeLetter(const std::string& text) {
    ENGINE_SLOT_STATIC(FilterHelper, FilterNegativeLetter, text);
    std::vector<char32_t> chars = engine::Utf8::Decode(text);
    // Works on decoded characters, so a letter of several UTF-8 bytes becomes a single '#'. Tabs
    // and line breaks are replaced too; the space, 32, stays.
    for (char32_t& c : chars)
        if (c < 32 || c > 126) c = U'#';
    return engine::Utf8::Encode(chars);
}

void SensitiveWordsFilter::Initialize() {
    ENGINE_SLOT(SensitiveWordsFilter, Initialize);
    auto text = AssetManager::BuiltinRes().LoadText(sensitivePath);
    if (!text) {
        CustomDebug::LogWarning(std::string("built-in word list ") + sensitivePath + " is missing");
        return;
    }
    AddWords(*text);
}

const std::map<char32_t, std::vector<std::string>>& SensitiveWordsFilter::Dictionary() {
    ENGINE_SLOT_STATIC(SensitiveWordsFilter, Dictionary);
    return SensitiveIndex();
}

void SensitiveWordsFilter::InitializeFromTextForTests(const std::string& text) { AddWords(text); }

void SensitiveWordsFilter::AddWords(const std::string& text) {
    ENGINE_SLOT_STATIC(SensitiveWordsFilter, AddWords, text);
    for (const std::u32string& line : Lines(text)) {
        if (line.empty()) continue;
        std::string word;
        for (char32_t c : line) engine::Utf8::Append(word, c);
        // Keyed by the first character as written: "Bad" and "bad" land under different keys, and
        // repeated words are kept.
        SensitiveIndex()[line.front()].push_back(std::move(word));
    }
}

}  // namespace poke
