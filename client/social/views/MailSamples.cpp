/*
 * Prepares lobby data for the share and mail windows and opens them. The mails are written
 * straight into the lobby's list in the packed text format that MailText reads, and have to be
 * there before the mail box opens. The detail sample builds on the mail box sample and passes its
 * own mail as a view argument.
 */
#include "client/social/views/MailSamples.h"

#include <any>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/social/views/collectGoldsItem.h"
#include "client/social/views/mailDetail_view.h"
#include "client/social/views/mail_view.h"
#include "client/social/views/share_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

// Sets only the id and the packed text. In "7#*25000##0##500##1#*#*Season 12", "#*" parts the
// fields and "##" the parts of a field: type 7, then 25000 of kind 0 and 500 of kind 1, an empty
// field, and the text.
role::CollcetMsg SampleMail(int64_t id, const std::string& text) {
    role::CollcetMsg mail;
    mail.set_id(id);
    mail.mutable_annexs()->set_fomattext(text);
    return mail;
}

UIBase* OpenOrLog(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return *opened;
}

}  // namespace

void ShowShareSample() {
    ENGINE_SLOT_STATIC(poke, ShowShareSample);
    const std::string code = "K7Q2M9";
    GameLobby::Instance().mInviteCode = code;
    // As the code's answer leaves the window; no server answers a scene.
    if (auto* view = dynamic_cast<share_view*>(OpenOrLog(share_view::kName)); view && view->nameLabel_txt)
        view->nameLabel_txt->SetText(code);
}

void ShowMailSample() {
    ENGINE_SLOT_STATIC(poke, ShowMailSample);
    GameLobby& lobby = GameLobby::Instance();
    // Mail 9006 is a gift from 20017, and such a mail is listed only while its sender is a friend.
    // The test keeps a second run from adding the same friend twice.
    if (!lobby.IsContainFriend("20017")) {
        role::FriendList giver;
        giver.set_role("20017");
        giver.mutable_headinfo()->set_name("Arjun Mehta");
        giver.mutable_headinfo()->set_icon(3);
        giver.mutable_headinfo()->set_avator("");
        lobby.friendsList.push_back(giver);
    }
    lobby.collectCoinsList = {
        SampleMail(9001, "7#*25000##0##500##1#*#*Season 12: Elite, 3 stars"),
        SampleMail(9002, "5#*120000##0#*Daily Tournament##13-card rummy##Priya##120000##48##3"),
        SampleMail(9003, "4#*0##0#*Weekend bonus##Thanks for playing this week! Enjoy a gift of gold on us and good luck at the tables."),
        SampleMail(9004, "3#*5000##0#*1##Meera Iyer##5000"),
        SampleMail(9005, "2#*1000##0#*5"),
        SampleMail(9006, "1#*2000##0#*20017"),
    };
    // A dynamic_cast of null is null, so one test covers both a failed open and a wrong type.
    auto* view = dynamic_cast<mail_view*>(OpenOrLog(mail_view::kName));
    if (!view) return;
    // One row in its collected look, held there for the picture, and the badge without it.
    for (auto& row : view->collectCoinsList)
        if (collectGoldsItem* item = row.Get(); item && item->MailId() == 9004) {
            item->UpdateGainedState();
            // Stopped so that the row is not taken away, and the id is set to 0 so the item no
            // longer refers to a stopped routine.
            engine::Routines::Stop(item->mRemoval);
            item->mRemoval = 0;
        }
    // Two lists share this name: the lobby's holds the mails, the view's holds the rows. Only the
    // mail goes here, so the refresh works from a lobby without it while the row stays.
    std::erase_if(lobby.collectCoinsList, [](const role::CollcetMsg& m) { return m.id() == 9004; });
    view->RefreshDisplayList();
}

void ShowMailDetailSample() {
    ENGINE_SLOT_STATIC(poke, ShowMailDetailSample);
    ShowMailSample();
    const role::CollcetMsg mail =
        SampleMail(9101, "7#*250000##0##1500##1#*#*Elite rank with 3 stars in season 12. Well played!");
    // Mail 9101 is never added to the lobby's list; the window knows it only through this
    // argument.
    OpenOrLog(mailDetail_view::kName, {std::any(mail)});
}

}  // namespace poke
