/*
 * Turns a mail's packed text into what the mail screens show: title, body, icon and attachments.
 * Read splits the text into fields, takes the attachments from field 1, and then lets the type
 * number in field 0 choose how the rest is read. Small lambdas fetch fields, parts and numbers and
 * note the first gap in Needs, which is logged once at the end; whatever was filled by then is
 * still returned. Texts carried by the mail are escaped before they reach the result, since it is
 * shown as rich text.
 */
#include "client/social/views/MailText.h"

#include <charconv>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/NumberShow.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/RichText.h"

namespace poke {

namespace {

constexpr const char* kBanner = "Assets/client_res/ui_atlas/mail/mail_banner";

// Banner(3) gives the path ending in "mail_banner3.asset".
std::string Banner(int n) { return kBanner + std::to_string(n) + ".asset"; }
std::string L(const char* key) { return Localization::GetStr(key); }
std::string Plain(std::string_view text) { return engine::RichText::Escape(text); }

// Collects what a type needs; the first thing missing is the one logged.
struct Needs {
    std::string failure;
    void Fail(std::string why) {
        // Later failures are often just consequences of the first, so they are dropped.
        if (failure.empty()) failure = std::move(why);
    }
};

// The pointer leads into the caller's vector and is valid only while that vector lives unchanged.
const std::string* At(const std::vector<std::string>& list, size_t i) { return i < list.size() ? &list[i] : nullptr; }

}  // namespace

// Keeps empty pieces, so n separators always give n + 1 pieces: "a##b##" becomes "a", "b" and "".
// The result is therefore never empty, which lets callers read element 0 without a check.
std::vector<std::string> MailText::Split(std::string_view text, std::string_view separator) {
    ENGINE_SLOT_STATIC(MailText, Split, text, separator);
    std::vector<std::string> out;
    // An empty separator would be found at the same place forever, so the text comes back whole.
    if (separator.empty()) {
        out.emplace_back(text);
        return out;
    }
    size_t from = 0;
    while (true) {
        const size_t hit = text.find(separator, from);
        if (hit == std::string_view::npos) break;
        out.emplace_back(text.substr(from, hit - from));
        from = hit + separator.size();
    }
    out.emplace_back(text.substr(from));
    return out;
}

std::vector<std::string> MailText::Fields(std::string_view text) {
    ENGINE_SLOT_STATIC(MailText, Fields, text);
    return Split(text, "#*");
}

std::vector<std::string> MailText::Parts(std::string_view field) {
    ENGINE_SLOT_STATIC(MailText, Parts, field);
    return Split(field, "##");
}

std::optional<int64_t> MailText::ReadNumber(std::string_view text) {
    ENGINE_SLOT_STATIC(MailText, ReadNumber, text);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value, 10);
    // The whole text has to be a number: "12x" stops before the end and is refused, as are blanks,
    // a leading '+' and values beyond 64 bits. A leading '-' is accepted.
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

// Leaves out a gift whose sender is missing or no longer a friend, because Read takes the giver's
// name from the friend data. Every other type is listed.
bool MailText::IsListed(const role::CollcetMsg& mail) {
    ENGINE_SLOT_STATIC(MailText, IsListed, mail);
    const std::vector<std::string> fields = Fields(mail.annexs().fomattext());
    if (fields[0] != "1") return true;
    const std::string* sender = At(fields, 2);
    return sender && GameLobby::Instance().GetFriendItemData(*sender) != nullptr;
}

std::vector<MailAttachment> MailText::Attachments(const std::vector<std::string>& fields) {
    ENGINE_SLOT_STATIC(MailText, Attachments, fields);
    std::vector<MailAttachment> out;
    const std::string* field = At(fields, 1);
    if (!field) return out;
    const std::vector<std::string> parts = Parts(*field);
    // Reads pairs of amount and kind, so "25000##0##500##1" gives 25000 of kind "0" and 500 of
    // kind "1". The bound i + 1 drops a last amount that has no kind.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::optional<int64_t> amount = ReadNumber(parts[i]);
        // A zero or unreadable amount skips just its own pair: "0##0" yields no attachment.
        if (!amount || *amount == 0) continue;
        const std::string& kind = parts[i + 1];
        // The amount is stored as received; only the text beside it is converted for display.
        out.push_back({kind, *amount, kind == "1" ? GemAmount(*amount) : GoldAmount(*amount)});
    }
    return out;
}

std::string MailText::GoldAmount(int64_t amount) {
    ENGINE_SLOT_STATIC(MailText, GoldAmount, amount);
    return NumberShow::GetShowNumber(amount, true, false);
}

std::string MailText::GemAmount(int64_t thousandths) {
    ENGINE_SLOT_STATIC(MailText, GemAmount, thousandths);
    // Gems go through ChangeNumTwo before formatting, which gold amounts do not.
    return NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(thousandths), true, false, false);
}

std::string MailText::SetDetailToSimplify(const std::string& text) {
    ENGINE_SLOT_STATIC(MailText, SetDetailToSimplify, text);
    // Length is counted in UTF-16 units, not bytes. A text of exactly kSimplifyUnits already gets
    // the dots.
    if (engine::Utf8::Utf16Length(text) < kSimplifyUnits) return text;
    return engine::Utf8::TruncateUtf16(text, kSimplifyUnits) + "...";
}

// Reads one mail for either the list row or the detail window. The two differ in the operator's
// message, the recall and the withdrawal cases; elsewhere both get the same texts.
MailReading MailText::Read(const role::CollcetMsg& mail, Reader reader) {
    ENGINE_SLOT_STATIC(MailText, Read, mail, reader);
    MailReading out;
    const std::vector<std::string> f = Fields(mail.annexs().fomattext());
    // Filled before the type is looked at, so even a mail of an unreadable type keeps its
    // attachments.
    out.attachments = Attachments(f);
    const bool row = reader == Reader::Row;
    Needs needs;
    // Parts handed out stay where they are while the mail is read.
    std::deque<std::string> held;
    // Part `i` of field `n`, or none (noted) when the field or the part is missing.
    auto part = [&](size_t n, size_t i) -> const std::string* {
        const std::string* field = At(f, n);
        if (!field) {
            needs.Fail("field " + std::to_string(n) + " missing");
            return nullptr;
        }
        const std::vector<std::string> parts = Parts(*field);
        if (i >= parts.size()) {
            needs.Fail("part " + std::to_string(i) + " of field " + std::to_string(n) + " missing");
            return nullptr;
        }
        // The split vector dies with this call, so the part is copied into held. A deque does not
        // move its elements on emplace_back; with a vector, fetching the name could leave an
        // earlier flag pointer dangling.
        return &(held.emplace_back(parts[i]));
    };
    auto field = [&](size_t n) -> const std::string* {
        const std::string* value = At(f, n);
        if (!value) needs.Fail("field " + std::to_string(n) + " missing");
        return value;
    };
    auto number = [&](const std::string* text, const char* what) -> std::optional<int64_t> {
        // Nothing is noted here, because the lookup that returned null has already done so.
        if (!text) return std::nullopt;
        std::optional<int64_t> value = ReadNumber(*text);
        if (!value) needs.Fail(std::string(what) + " is not a number: " + *text);
        return value;
    };
    const std::optional<int64_t> type = ReadNumber(f[0]);
    if (!type) {
        CustomDebug::LogError("mail " + std::to_string(mail.id()) + ": its type is not a number: " + f[0]);
        return out;
    }
    out.type = *type;
    switch (static_cast<eMailAnnexEnum>(*type)) {
        case eMailAnnexEnum::eMAILTYPE_SEND_GOLD: {
            out.icon = Banner(1);
            out.title = L("EMAIL_grab_1");
            const std::string* sender = At(f, 2);
            // Looked up with At instead of field, so a missing sender and an unknown one end in
            // the same message.
            const role::FriendList* giver = sender ? GameLobby::Instance().GetFriendItemData(*sender) : nullptr;
            if (!giver) {
                needs.Fail("好友不存在");
                break;
            }
            out.sender = *sender;
            // The text names the first amount of the attachment field: "1#*2000##0#*20017" speaks
            // of 2000, sent by 20017.
            const std::optional<int64_t> amount = number(part(1, 0), "the amount");
            if (amount)
                out.text = CompositeFormat(L("EMAIL_grab_2"), {Plain(giver->headinfo().name()), GoldAmount(*amount)});
            break;
        }
        case eMailAnnexEnum::eMAILTYPE_LEVEL: {
            out.icon = Banner(0);
            const std::string* level = field(2);
            if (!level) break;
            // The title takes the level as written, before it is parsed, so it is set even when
            // the number or the table row turns out to be missing.
            out.title = CompositeFormat(L("EMAIL_level_1"), {Plain(*level)});
            const std::optional<int64_t> lv = number(level, "the level");
            if (!lv) break;
            std::shared_ptr<lua_table_interface> table = XLuaMgr::Instance().lvup_reward();
            // Checked before narrowing to int: 4294967297 would otherwise turn into 1 and show the
            // reward of the wrong level.
            const bool inRange = *lv >= INT32_MIN && *lv <= INT32_MAX;
            if (!table || !inRange || !table->ContainKey_int(static_cast<int>(*lv))) {
                needs.Fail("no level row " + *level);
                break;
            }
            // Both amounts come from the client's own configuration, not from the mail's
            // attachment field.
            out.text = CompositeFormat(L("EMAIL_level_2"),
                                       {std::to_string(*lv), GoldAmount(singleValue::GetInt("BASIC_GOLD_LEVEL_UP")),
                                        GoldAmount(table->GetInt(static_cast<int>(*lv), "gold_arg"))});
            break;
        }
        case eMailAnnexEnum::eMAILTYPE_INVITE_FRIEND: {
            out.icon = Banner(3);
            out.title = L("EMAIL_CG_entry_12");
            // Field 2 holds flag, name and amount: "1##Meera Iyer##5000" picks EMAIL_CG_entry_13,
            // any other flag the entry after it. All three are fetched before the test, so the log
            // names the first one missing.
            const std::string* flag = part(2, 0);
            const std::string* name = part(2, 1);
            const std::optional<int64_t> amount = number(part(2, 2), "the amount");
            if (flag && name && amount)
                out.text = CompositeFormat(L(*flag == "1" ? "EMAIL_CG_entry_13" : "EMAIL_CG_entry_14"),
                                           {Plain(*name), GoldAmount(*amount)});
            break;
        }
        case eMailAnnexEnum::eMAILTYPE_GM_MAILS: {
            out.icon = Banner(1);
            const std::string* title = part(2, 0);
            if (title) out.title = Plain(*title);
            const std::string* body = part(2, 1);
            // Cut first and escaped afterwards, so the cut cannot split an escape. Title and body
            // are independent: one is shown even if the other is missing.
            if (body) out.text = Plain(row ? SetDetailToSimplify(*body) : *body);
            break;
        }
        case eMailAnnexEnum::eMAILTYPE_PRIX_REWARD: {
            out.icon = Banner(2);
            out.title = L("EMAIL_PRIX_1");
            const std::string* values = At(f, 2);
            if (!values || values->empty()) {
                needs.Fail("邮件消息空字符串");
                break;
            }
            const std::vector<std::string> p = Parts(*values);
            // Parts beyond the sixth are ignored.
            if (p.size() < 6) {
                needs.Fail("邮件消息字符串不合法");
                break;
            }
            const std::optional<int64_t> p3 = number(&p[3], "p3");
            const std::optional<int64_t> p4 = number(&p[4], "p4");
            const std::optional<int64_t> p5 = number(&p[5], "p5");
            if (!p3 || !p4 || !p5) break;
            int64_t diff = 0;
            // Subtracting two int64_t values taken from a mail may overflow, which is undefined
            // for signed numbers; the builtin reports it instead.
            if (__builtin_sub_overflow(*p4, *p5, &diff)) {
                needs.Fail("p4 - p5 overflows");
                break;
            }
            // The template's order differs from the mail's. "Daily Tournament##13-card
            // rummy##Priya##120000##48##3" gives Priya, 13-card rummy, 3, 45 (48 - 3), the gold
            // text of 120000 and Daily Tournament.
            out.text = CompositeFormat(L("EMAIL_PRIX_2"), {Plain(p[2]), Plain(p[1]), std::to_string(*p5),
                                                           std::to_string(diff), GoldAmount(*p3), Plain(p[0])});
            break;
        }
        case eMailAnnexEnum::eMAILTYPE_RECALL_PLAYER: {
            out.icon = Banner(2);
            out.title = L("EMAIL_OLD_PLAY_1");
            // The detail window takes the amount from the attachment field, while the row takes it
            // from the second part of field 2 and insists on exactly two parts there.
            if (!row) {
                const std::optional<int64_t> amount = number(part(1, 0), "the amount");
                if (amount) out.text = CompositeFormat(L("EMAIL_OLD_PLAY_2"), {GoldAmount(*amount)});
                break;
            }
            const std::string* values = At(f, 2);
            const std::vector<std::string> p = values ? Parts(*values) : std::vector<std::string>{};
            if (p.size() != 2) {
                needs.Fail("邮件消息字符串不合法");
                break;
            }
            // A first part outside 1 to 4 is not noted as a failure, so nothing is logged for it.
            if (p[0] != "1" && p[0] != "2" && p[0] != "3" && p[0] != "4") {
                out.text = "";
                break;
            }
            const std::optional<int64_t> amount = number(&p[1], "the amount");
            if (amount) out.text = CompositeFormat(L("EMAIL_OLD_PLAY_2"), {GoldAmount(*amount)});
            break;
        }
        case eMailAnnexEnum::eMAILTYPE_SEASON_REWARD: {
            out.icon = Banner(5);
            out.title = L("EMAIL_SEASON_1");
            // The text stands in field 3; field 2 is not read for this type.
            if (const std::string* text = field(3)) out.text = CompositeFormat(L("EMAIL_SEASON_2"), {Plain(*text)});
            break;
        }
        case eMailAnnexEnum::eWINNINGGOALS_REWARD: {
            // No icon is chosen here, so the result keeps its initial one.
            out.title = L("EMAIL_CG_entry_16");
            const std::string* first = field(2);
            const std::string* second = field(3);
            // Only "0" selects JS_UI_10; every other value selects JS_UI_11.
            const std::string* result = field(4);
            if (first && second && result)
                out.text = CompositeFormat(L("EMAIL_CG_entry_17"),
                                           {Plain(*first), Plain(*second), L(*result == "0" ? "JS_UI_10" : "JS_UI_11")});
            break;
        }
        case eMailAnnexEnum::eWITHDRAWAL_INFO: {
            out.hideAwards = true;
            const std::string* status = part(2, 0);
            if (!status) break;
            const bool first = row ? status->starts_with("0") : *status == "0";
            out.title = L(first ? "REAL_TIPS_WITHDRAW_02" : "REAL_TIPS_WITHDRAW_04");
            const std::string* one = part(2, 1);
            // The first status carries a single value, which fills both places of the format call.
            // Asking for part 2 there would note a gap that is none.
            const std::string* two = first ? one : part(2, 2);
            if (!one || !two) break;
            const char* key = first ? "REAL_TIPS_WITHDRAW_03" : "REAL_TIPS_WITHDRAW_05";
            // The row cuts the whole text, then escapes it, so no cut falls inside an escape.
            if (row)
                out.text = Plain(SetDetailToSimplify(CompositeFormat(L(key), {*one, *two})));
            else
                out.text = CompositeFormat(L(key), {Plain(*one), Plain(*two)});
            break;
        }
        case eMailAnnexEnum::eWITHDREFUND: {
            out.hideAwards = true;
            out.title = L("REAL_TIPS_WITHDRAW_07");
            // The refund is read from field 2 and shown through GemAmount, not as gold.
            const std::optional<int64_t> amount = number(part(2, 0), "the refund");
            if (amount) out.text = CompositeFormat(L("REAL_TIPS_WITHDRAW_08"), {GemAmount(*amount)});
            break;
        }
        default: break;  // any other type reads as a plain message: the template's texts
    }
    // One line per mail at most, carrying its id; the result goes back to the caller either way.
    if (!needs.failure.empty()) CustomDebug::LogError("mail " + std::to_string(mail.id()) + ": " + needs.failure);
    return out;
}

}  // namespace poke
