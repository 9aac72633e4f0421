#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "role.pb.h"

namespace poke {

// The mail types, field 0 of a mail text.
enum class eMailAnnexEnum : int {
    eMAILTYPE_SEND_GOLD = 1,
    eMAILTYPE_LEVEL = 2,
    eMAILTYPE_INVITE_FRIEND = 3,
    eMAILTYPE_GM_MAILS = 4,
    eMAILTYPE_PRIX_REWARD = 5,
    eMAILTYPE_RECALL_PLAYER = 6,
    eMAILTYPE_SEASON_REWARD = 7,
    eWINNINGGOALS_REWARD = 8,
    eWITHDRAWAL_INFO = 9,
    eWITHDREFUND = 10,
};

// One shown attachment: its kind as written ("0" gold, else gems in
// thousandths), its amount and the amount as shown.
struct MailAttachment {
    std::string kind;
    int64_t amount = 0;
    std::string shown;
    bool operator==(const MailAttachment&) const = default;
};

// What a mail row or the mail details show of one mail. A text left unset
// keeps the template's.
struct MailReading {
    std::optional<int64_t> type;
    // The row's icon sprite key; empty keeps the template's.
    std::string icon;
    std::optional<std::string> title;
    std::optional<std::string> text;
    // A gold gift's sender, a friend (whose head the row shows).
    std::string sender;
    // The details hide the attachment area before the attachments decide.
    bool hideAwards = false;
    std::vector<MailAttachment> attachments;
};

// The mail text both mail views read: fields split at "#*", parts at "##"
// (empty ones kept), field 0 the type, field 1 the attachment pairs (amount,
// kind), fields 2 to 4 the type's own. Texts from the mail are shown as
// written (escaped for rich text) and go into localised formats as
// arguments. Main thread (reads the lobby session's friends).
class MailText {
public:
    // The row and the details read a few types each their own way.
    enum class Reader : int { Row = 0, Details = 1 };

    static constexpr size_t kSimplifyUnits = 90;
    static constexpr const char* kCoinIcon = "Assets/client_res/ui_atlas/common/icon_coin.asset";
    static constexpr const char* kGemIcon = "Assets/client_res/ui_atlas/common/icon_diamond.asset";

    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    static std::vector<std::string> Fields(std::string_view text);
    static std::vector<std::string> Parts(std::string_view field);
    // A whole decimal 64-bit integer ("-" allowed), else none.
    static std::optional<int64_t> ReadNumber(std::string_view text);
    // Listed unless it is a gold gift (field 0 exactly "1") from someone who
    // is no friend.
    static bool IsListed(const role::CollcetMsg& mail);
    // The pairs of field 1 whose amount reads and is not 0; a trailing part
    // and a pair whose amount does not read are skipped.
    static std::vector<MailAttachment> Attachments(const std::vector<std::string>& fields);
    // Gold: B and M abbreviated, K off. Gems: thousandths in the money form.
    static std::string GoldAmount(int64_t amount);
    static std::string GemAmount(int64_t thousandths);
    // Fewer than 90 UTF-16 units whole, else the first 90 and "...".
    static std::string SetDetailToSimplify(const std::string& text);
    // Reads the mail for one of the views; a value the type needs that is
    // missing or does not read leaves that text the template's and logs one
    // error naming the mail.
    static MailReading Read(const role::CollcetMsg& mail, Reader reader);
};

}  // namespace poke
