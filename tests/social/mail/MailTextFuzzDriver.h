#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/social/FilterHelper.h"
#include "client/social/views/MailText.h"
#include "engine/ui/Utf8.h"

namespace poke::fuzz {

inline void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// The configuration tables and the shipped bad words of the source folder,
// and one friend (20017) whose gifts the mail texts may name.
inline void BuildMailTextScene(const std::string& sourceDir) {
    LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(BuiltinAssetLoader::DevelopmentRoots()));
    singleValue::Instance().mLua_ = XLuaMgr::Instance().detsingle_valueail();
    std::ifstream words(sourceDir + "/assets/client_res/config/swear_words_en.txt", std::ios::binary);
    FilterHelper::Instance().LoadDictionaryForTests(
        std::string(std::istreambuf_iterator<char>(words), std::istreambuf_iterator<char>()));
    GameLobby& lobby = GameLobby::Instance();
    if (!lobby.IsContainFriend("20017")) {
        role::FriendList giver;
        giver.set_role("20017");
        giver.mutable_headinfo()->set_name("Arjun <b>Mehta</b>");
        lobby.friendsList.push_back(std::move(giver));
    }
}

// One input: a mail text up to the first byte 0, the rest a chat line. The
// mail is read as both views read it; the chat line goes through the filter.
inline void RunMailText(std::span<const uint8_t> data) {
    const std::string_view all(reinterpret_cast<const char*>(data.data()), data.size());
    const size_t cut = all.find('\0');
    const std::string text(all.substr(0, cut));
    const std::string chat(cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1));

    // The fields are the whole text: joined again they give it back.
    const std::vector<std::string> fields = MailText::Fields(text);
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) joined += (i ? "#*" : "") + fields[i];
    Check(joined == text);

    role::CollcetMsg mail;
    mail.set_id(static_cast<int64_t>(text.size()));
    mail.mutable_annexs()->set_fomattext(text);
    for (MailText::Reader reader : {MailText::Reader::Row, MailText::Reader::Details}) {
        const MailReading reading = MailText::Read(mail, reader);
        for (const MailAttachment& a : reading.attachments) Check(a.amount != 0 && !a.shown.empty());
        // A type outside 1 to 10 keeps the template's texts.
        if (!reading.type || *reading.type < 1 || *reading.type > 10) Check(!reading.title && !reading.text);
        if (reading.text && reader == MailText::Reader::Row && reading.type == 4) {
            const std::string body = MailText::Parts(fields.size() > 2 ? fields[2] : "").at(1);
            Check(engine::Utf8::Utf16Length(MailText::SetDetailToSimplify(body)) <= MailText::kSimplifyUnits + 3);
        }
    }
    (void)MailText::IsListed(mail);

    // The filter masks in place: as many characters come out as went in.
    const std::string masked = FilterHelper::Instance().Filter(chat);
    Check(engine::Utf8::Decode(masked).size() == engine::Utf8::Decode(chat).size());
}

// The seeds: one text of every type, faults among them, each with a chat line.
inline std::vector<std::pair<std::string, std::string>> MailTextSeeds() {
    auto seed = [](std::string text, std::string_view chat) {
        text.push_back('\0');
        text.append(chat);
        return text;
    };
    return {
        {"gift", seed("1#*2000##0#*20017", "you IDIOT, nice hand")},
        {"level", seed("2#*1000##0#*5", "Arse! <b>bold</b>")},
        {"invite", seed("3#*5000##0#*1##Meera <b>Iyer</b>##5000", "\xF0\x9F\x98\x80 arse \xC3\xA9")},
        {"operator", seed("4#*#*Weekend##" + std::string(95, 'g'), "")},
        {"prix", seed("5#*120000##0#*Cup##13-card##Priya##120000##48##3", "\xFF\xFE idiot")},
        {"prix_overflow", seed("5#*#*a##b##c##1##-9223372036854775808##1", "")},
        {"recall", seed("6#*100##0#*2##3000", "ARSE")},
        {"season", seed("7#*25000##0##1500##1#*#*Elite", "")},
        {"goals", seed("8#*#*Win 5#*5 of 5#*0", "")},
        {"withdrawal", seed("9#*#*01##500.00##bank closed", "")},
        {"refund", seed("10#*#*1500", "")},
        {"plain", seed("11#*500##1##x##0##7", "")},
        {"broken", seed("x#*##*#*###*", "\xE2\x82")},
        // The lowest 64-bit gem amount, once a negation that overflowed.
        {"gem_lowest", seed("53*#*a##b##c##1##-9223372036854775808##1", "")},
    };
}

}  // namespace poke::fuzz
