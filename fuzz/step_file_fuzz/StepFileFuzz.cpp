// Tutorial step files come with downloaded content: any text reads as a list
// of steps or a refusal, never a crash, and so does every step's own record
// and every card text in it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "client/tutorial/GuideLocalData.h"
#include "engine/platform/Log.h"

namespace {

using poke::GuideLocalDataReader;

// A card text that reads gives a value of the documented range.
void Card(const std::string& text) {
    auto value = GuideLocalDataReader::CardValue(text);
    if (value && (*value < 0 || *value >= 4 * 128)) std::abort();
}

void Records(std::string_view item) {
    if (auto move = GuideLocalDataReader::ParseMoveCard(item)) {
        Card(move->cardId);
        Card(move->_desCardId);
    }
    if (auto poke = GuideLocalDataReader::ParsePokeCard(item)) Card(poke->cardId);
    if (auto group = GuideLocalDataReader::ParseGroupCards(item))
        for (const std::string& c : group->cardsList) Card(c);
    if (auto area = GuideLocalDataReader::ParsePokeCardDisArea(item)) Card(area->cardId);
    (void)GuideLocalDataReader::ParseNormalClick(item);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input as a whole step file, and as one step's record.
    if (auto steps = GuideLocalDataReader::ParseStepFile(text)) {
        for (const poke::GuideLocalData& step : *steps) {
            Records(step.itemData);
            for (const std::string& object : step.highLightObjList) Card(object);
            (void)GuideLocalDataReader::MsgByName(step.msgID);
        }
    }
    Records(text);
    return 0;
}
