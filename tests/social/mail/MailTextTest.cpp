#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "client/content/assets/IHeadImage.h"
#include "client/social/views/MailText.h"
#include "engine/ui/widgets/Text.h"
#include "tests/social/mail/MailScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using Scene = test::MailScene;

constexpr int64_t kId = 4711;
const std::string kBanner = "Assets/client_res/ui_atlas/mail/mail_banner";

// The error lines naming the mail.
std::vector<std::string> MailErrors(const test::LogCapture& log) {
    std::vector<std::string> out;
    for (const std::string& line : log.Texts(engine::LogType::Error))
        if (line.find("mail " + std::to_string(kId)) != std::string::npos) out.push_back(line);
    return out;
}

struct MailTexts : Scene {};

// One mail text as the row and the details show it. Unset details texts
// read as the row's; an empty error means none is logged.
struct Case {
    std::string text;
    std::string icon;
    std::string title;
    std::string rowText;
    std::optional<std::string> detailText;
    std::vector<std::string> awards;
    std::string error;
    std::optional<std::string> detailTitle = std::nullopt;
};

TEST_F(MailTexts, EachTypeFillsTheRowAndTheDetailsAndAFaultLeavesTheTemplatesText) {
    const std::string plainIcon = kBanner + "1.asset";
    const std::string gm90(90, 'g');
    const std::vector<Case> cases = {
        // A friend's gift: the row shows the friend's head over the letter.
        {"1#*2000##0#*20017", "head", "Gift from a friend", "Arjun Mehta sent you 2,000 gold.", {}, {"2,000"}, ""},
        // Written "01", the gift is listed even from someone who is no friend.
        {"01#*2000##0#*99999", plainIcon, "Gift from a friend", kPlainText, {}, {"2,000"}, "好友不存在"},
        {"1#*lots##0#*20017", "head", "Gift from a friend", kPlainText, {}, {}, "not a number"},
        {"2#*1000##0#*5", kBanner + "0.asset", "Level 5 reached!",
         "You reached level 5: 500 gold as a level-up bonus and 2,000 gold for the new level.", {}, {"1,000"}, ""},
        {"2#*#*9", kBanner + "0.asset", "Level 9 reached!", kPlainText, {}, {}, "no level row 9"},
        {"2#*#*five", kBanner + "0.asset", "Level five reached!", kPlainText, {}, {}, "not a number"},
        {"3#*5000##0#*1##Meera <b>Iyer</b>##5000", kBanner + "3.asset", "Invitation reward",
         "<noparse>Meera <b>Iyer</b></noparse> joined with your invitation code. You got 5,000 gold.", {}, {"5,000"}, ""},
        {"3#*0##0#*0##Meera##5000", kBanner + "3.asset", "Invitation reward",
         "You joined with the invitation code of Meera. You got 5,000 gold.", {}, {}, ""},
        {"4#*#*Weekend {0} bonus##" + gm90, plainIcon, "Weekend {0} bonus", gm90 + "...", gm90, {}, ""},
        {"5#*120000##0#*Daily Cup##13-card rummy##Priya##120000##48##3", kBanner + "2.asset", "Tournament prize",
         "Well played, Priya! In Daily Cup (13-card rummy) you finished in place 3, ahead of 45 players, and won 120,000 "
         "gold.",
         {}, {"120,000"}, ""},
        {"5#*0##0#*", kBanner + "2.asset", "Tournament prize", kPlainText, {}, {}, "邮件消息空字符串"},
        {"5#*#*a##b##c##1##2", kBanner + "2.asset", "Tournament prize", kPlainText, {}, {}, "邮件消息字符串不合法"},
        {"5#*#*a##b##c##1##x##2", kBanner + "2.asset", "Tournament prize", kPlainText, {}, {}, "not a number"},
        {"5#*#*a##b##c##1##-9223372036854775808##1", kBanner + "2.asset", "Tournament prize", kPlainText, {}, {},
         "overflows"},
        // The come-back amount: part 1 of field 2 in the row, the first attachment in the details.
        {"6#*100##0#*2##3000", kBanner + "2.asset", "Welcome back!",
         "We missed you! Here are 3,000 gold to welcome you back.",
         "We missed you! Here are 100 gold to welcome you back.", {"100"}, ""},
        {"6#*100##0#*7##3000", kBanner + "2.asset", "Welcome back!", "",
         "We missed you! Here are 100 gold to welcome you back.", {"100"}, ""},
        {"6#*100##0#*2##3000##1", kBanner + "2.asset", "Welcome back!", kPlainText,
         "We missed you! Here are 100 gold to welcome you back.", {"100"}, "邮件消息字符串不合法"},
        {"7#*25000##0#*#*Elite, 3 stars", kBanner + "5.asset", "Season reward",
         "Your reward for the season: Elite, 3 stars", {}, {"25,000"}, ""},
        {"7#*25000##0", kBanner + "5.asset", "Season reward", kPlainText, {}, {"25,000"}, "field 3 missing"},
        {"8#*#*Win 5 games#*5 of 5#*0", plainIcon, "Winning goals reward", "Win 5 games: 5 of 5. Result: You Win!", {},
         {}, ""},
        {"8#*#*Win 5 games#*2 of 5#*1", plainIcon, "Winning goals reward", "Win 5 games: 2 of 5. Result: You Lose", {},
         {}, ""},
        // The withdrawal status: "0..." in the row, exactly "0" in the details.
        {"9#*#*01##500.00##bank closed", plainIcon, "Withdrawal paid",
         "Your withdrawal of 500.00 has been paid to your bank account.",
         "Your withdrawal of 500.00 could not be paid: bank closed", {}, "", "Withdrawal not paid"},
        {"9", plainIcon, kPlainTitle, kPlainText, {}, {}, "field 2 missing"},
        {"10#*#*1500", plainIcon, "Withdrawal refunded", "1.50 has been returned to your balance.", {}, {}, ""},
        {"10#*#*", plainIcon, "Withdrawal refunded", kPlainText, {}, {}, "not a number"},
        // Types outside 1 to 10 read as plain messages; a type that is no number is logged.
        {"0#*500##0", plainIcon, kPlainTitle, kPlainText, {}, {"500"}, ""},
        {"11#*500##1", plainIcon, kPlainTitle, kPlainText, {}, {"0.50"}, ""},
        {"x#*500##0", plainIcon, kPlainTitle, kPlainText, {}, {"500"}, "type is not a number"},
        // The lowest 64-bit gem amount reads (its units cut toward zero) without overflowing.
        {"0#*-9223372036854775808##1##-1234##1", plainIcon, kPlainTitle, kPlainText, {}, {"-9,223,372B", "-1.23"}, ""},
        {"", plainIcon, kPlainTitle, kPlainText, {}, {}, "type is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The row.
        Mails() = {Mail(kId, c.text)};
        test::LogCapture rowLog;
        mail_view* box = OpenMailBox();
        ASSERT_NE(box, nullptr);
        auto rows = Rows(box);
        ASSERT_EQ(rows.size(), 1u);
        collectGoldsItem* row = rows[0];
        if (c.icon == "head") {
            // The friend's built-in head 3, asked of the head service (no built-in pictures here).
            ASSERT_NE(row->icon_img, nullptr);
            EXPECT_NE(row->icon_img->gameObject()->GetComponent<IHeadImage>(), nullptr);
            const auto errors = rowLog.Texts(engine::LogType::Error);
            EXPECT_NE(std::find(errors.begin(), errors.end(), "本地没有index:3的icon"), errors.end());
        } else {
            EXPECT_EQ(SpriteOf(row->icon_img), c.icon);
        }
        EXPECT_EQ(Text(row->noGainedTitle_txt), c.title);
        EXPECT_EQ(Text(row->noGainedContent_txt), c.rowText);
        const auto rowErrors = MailErrors(rowLog);
        if (c.error.empty()) {
            EXPECT_TRUE(rowErrors.empty()) << rowErrors[0];
        } else {
            ASSERT_EQ(rowErrors.size(), 1u);
            EXPECT_NE(rowErrors[0].find(c.error), std::string::npos) << rowErrors[0];
        }
        UI().CloseAll();
        Frame();

        // The details.
        test::LogCapture detailLog;
        auto* details = Open<mailDetail_view>(mailDetail_view::kName, {std::any(Mail(kId, c.text))});
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(Text(details->title_txt), c.detailTitle.value_or(c.title));
        EXPECT_EQ(Text(details->content_txt), c.detailText.value_or(c.rowText));
        std::vector<std::string> awards;
        for (engine::GameObject* award : details->awardRows)
            awards.push_back(Text(award->Find("num")->GetComponent<engine::Text>()));
        EXPECT_EQ(awards, c.awards);
        const auto detailErrors = MailErrors(detailLog);
        // The come-back row's part count is the row's own check.
        const bool detailFails = !c.error.empty() && !(c.text.starts_with("6#*") && c.detailText);
        EXPECT_EQ(detailErrors.size(), detailFails ? 1u : 0u);
        UI().CloseAll();
        Frame();
    }
}

TEST_F(MailTexts, TheRowCutsAtNinetyUtf16UnitsNeverInsideACharacter) {
    struct Cut {
        std::string text, shown;
    };
    const std::string a89(89, 'a');
    const std::vector<Cut> cases = {
        {a89, a89},
        {a89 + "b", a89 + "b..."},
        {a89 + "bc", a89 + "b..."},
        // U+1F600 takes two units: 89 + 2 passes 90, and the cut falls before it.
        {a89 + "\xF0\x9F\x98\x80", a89 + "..."},
        // "é" is one unit in two bytes: 90 units cut, 89 + 1 kept whole.
        {std::string(88, 'a') + "\xC3\xA9", std::string(88, 'a') + "\xC3\xA9"},
    };
    for (const Cut& c : cases) EXPECT_EQ(MailText::SetDetailToSimplify(c.text), c.shown) << c.text.size();
}

}  // namespace
}  // namespace poke
