#!/usr/bin/env python3
"""The friends, mail, profile, settings and help screens as a player takes them, against the loopback service.

  check_social.py CARDROOM LOOPBACK KEY_DIR WORK_DIR

A guest login (road_social.json's `social` script) reaches "lobby_view_real2". The friends window: its four
tabs, a guest's gift (the "FRIEND_11" toast, nothing sent), a friend's profile from the row's head, a block
from it (the message box confirmed), an unblock on the blacklist tab. The mail box: one mail collected, then
the rest with collect-all, and a mail's details. The own profile: the area chooser (area 3), the head chooser
(the boy and a built-in head), the season tab and its ready box. The settings: the sound switched off (stored
0) and the push switch (the server's answer flips it). Help: a bug report typed and sent. `report counts` back
at the lobby must equal the count before the first screen. Then the rating: the main lobby opened by name (a
guest's lobby has no activity list), its Free Gold button's activity list, the "Rate us" row, three stars sent. Each request the service received is checked field
by field. A second start, refused for maintenance by the login server, shows "notify_view" with the text the
service publishes as the content server's "servermaintain.txt". A third start re-enters the red/black road's
table from the role login (the guest's lobby has no chat button): its chat button, the chat's rules agreed, a
world line typed, sent once in white as typed and shown back with its bad word masked. Exits 0 when the road holds, else prints
what did not and exits 1.
"""
import json
import os
import shutil
import sqlite3
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_road as road  # noqa: E402  (the service, client and record helpers)
import table_road  # noqa: E402  (a table road's run: the role login's table entered again)

ROOT = road.ROOT
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LIMIT = 240

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_social.json")) as f:
    SCRIPT = json.load(f)
SOCIAL = SCRIPT["social"]
ROLE = SCRIPT["lobby"]["roleId"]

LOBBY = "lobby_view_real2"
MENU = f"{ROOT}/{LOBBY}/AlphaEvent_tr/menuNode"
TOAST = f"{ROOT}/top_view/tips_msg/tipsMessage/transNode/content_txt"
BOX_SURE = f"{ROOT}/comPopWindow_view/ViewNode_tr/btnSure_tr"

FRIENDS = f"{ROOT}/friends_view/ViewNode_tr"
# The window opens on the top 25 (its normal tab is then covered by the chosen one): the others, it, then friends.
TABS = ["btnBestofDayNor_tr", "btnBlackListNor_tr", "btnTop25Nor_tr", "btnFriendsNor_tr"]
FRIEND_ROW = f"{FRIENDS}/friendsNode_tr/accountbg/Scroll View/Viewport/friendsContent_tr/friendItem[0]"

PROFILE = f"{ROOT}/roleinfo_view_v2"
INFO = f"{PROFILE}/ViewNode_tr/informationNode_tr"
AREA = f"{PROFILE}/chooseAreaNode_tr/chooseAreaNode"
HEAD = f"{PROFILE}/chooseHeadIcon_tr/chooseHeadIconNode"
BOX = f"{PROFILE}/ViewNode_tr/seasonNode_tr/seasonInfo/rewardsNode_tr/awardItem_0/icon"

MAIL = f"{ROOT}/mail_view"
MAIL_ROW = f"{MAIL}/contentBg/Scroll View/Viewport/collectGoldsContent_tr/collectGoldsItem"

SETTINGS = f"{ROOT}/setting_view"
SWITCHES = f"{SETTINGS}/settingNode_tr/setDetailNode_1"

HELP = f"{ROOT}/help_view"
FEEDBACK = f"{HELP}/help1/contentNode_tr/sendFeedbackNode"
BUG = "The cards froze after a discard"

# The world chat from a table (the guest's lobby has no chat button): the red/black road's table, which the role
# login enters again, with the social script's lobby answers (the chat line, the experience the chat's level needs).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_redblack.json")) as f:
    TABLE_SCRIPT = json.load(f)
TABLE_SCRIPT["social"] = SOCIAL
TABLE = f"{ROOT}/red_black_view/commonBtn_tr/btnsParent"
WARM = f"{ROOT}/chat_warm_view/content_tr/Gree_tr"
CHAT = f"{ROOT}/globalChat_view/viewport_tr"
# Away from a private table the view is the world chat alone.
WORLD = f"{CHAT}/lobbyChatNode_tr/lobbyChatZone_tr/Viewport/lobbyChatContent_tr"
LINE = "Good luck at the tables, no idiot moves"
# The world line as it shows: its bad word masked, one star a character.
SHOWN = "Good luck at the tables, no ***** moves"

# The rating's opener is the main lobby's activity list, which a guest's lobby does not have: the main lobby is
# opened by name, as the games outside this client open it; from there on its own controls.
MAIN = "lobby_view_v2"
BILLBOARD = f"{ROOT}/{MAIN}/AlphaEvent_tr/ItemsContainer_tr/lobbyItemScrollRect_tr/billboard"
ROWS = f"{ROOT}/allActive_view/ViewNode_tr/rankListNode_tr/bg/rankScroll_tr/Viewport/rankList_tr"
RATE_ROW = f"{ROWS}/winnerRankItem_tr[7]"
RATING = f"{ROOT}/feedback_view/root_tr"


# Kept on purpose, the only change the counts may show back at the lobby.
KEPT = {"objects": (8, "the first toast (the guest's gift) makes the top view, its toast host and the toast bar "
                       "(eight objects), which stay for the run")}




def L(key):
    """The English text of a localisation key, as the client's table holds it."""
    path = os.path.join(SOURCE, "assets/client_res/lua_table/language_eng/localization.txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith(key + " = { val = '"):
                return line[len(key) + len(" = { val = '"):line.rindex("' }")].replace("\\'", "'")
    raise road.Failed(f"no English text for {key}")


def friends_steps(shots):
    steps = [f"press {MENU}/btnFriends_tr", "wait view friends_view within 300", "wait frames 40",
             f"screenshot {shots}/friends.png"]
    for tab in TABS:
        steps += [f"press {FRIENDS}/normalTab/{tab}", "wait frames 15"]
    first = SOCIAL["friends"][0]
    steps += [f'check text "{FRIEND_ROW}/infoNode/name_txt" "{first["name"]}"',
              # A guest's gift only says why not.
              f'press "{FRIEND_ROW}/btnNode/btnSendGold"', f'check text "{TOAST}" "{L("FRIEND_11")}" within 30',
              # The friend's profile from the row's head, then a block, confirmed in the message box.
              f'press "{FRIEND_ROW}/headNode/headMask/head_img"', "wait view roleinfo_view_v2 within 300",
              "wait frames 40", f'check text "{INFO}/userName_txt" "{first["name"]}"',
              f"screenshot {shots}/profile.png",
              f"press {INFO}/btnAddBlackList_tr", "wait view comPopWindow_view within 60", "wait frames 20",
              f"press {BOX_SURE}", "wait closed comPopWindow_view within 120",
              f'check text "{TOAST}" "{L("LOBBY_7")}" within 120',
              f"press {PROFILE}/ViewNode_tr/titleNode/btnClose_tr", "wait closed roleinfo_view_v2 within 120",
              # The blacklist tab: the first blocked player (the script's) unblocked.
              f"press {FRIENDS}/normalTab/btnBlackListNor_tr", "wait frames 20",
              f"screenshot {shots}/blacklist.png"]
    blocked = f"{FRIENDS}/blackListNode_tr/accountbg/Scroll View/Viewport/blackListContent_tr/blackListItem[0]"
    # Blocked at the start first, the friend blocked just now after it; the unblock leaves the friend alone.
    steps += [f'check text "{blocked}/infoNode/name_txt" "{SOCIAL["blacklist"][0]["name"]}"',
              f'press "{blocked}/btnRemove"', f'check text "{blocked}/infoNode/name_txt" "{first["name"]}" within 120',
              f"press {FRIENDS}/publicNode/closebg/btnClose_tr", "wait closed friends_view within 120"]
    return steps


def mail_steps(shots):
    return [f"press {MENU}/btnMail_tr", "wait view mail_view within 300", "wait frames 40",
            f"screenshot {shots}/mail.png",
            f'press "{MAIL_ROW}[1]/details_btn"', "wait view mailDetail_view within 120", "wait frames 30",
            f"screenshot {shots}/maildetail.png", f"press {ROOT}/mailDetail_view/ViewNode_tr/bar_common_bg1/icon_close_tr",
            "wait closed mailDetail_view within 120",
            f'press "{MAIL_ROW}[0]/noGainedNode/btn_rewards"', "wait frames 30",
            f"press {MAIL}/collectAllNode/btnCollectAll_tr", "wait frames 60", f"screenshot {shots}/mail-collected.png",
            f"press {MAIL}/constNode/btnClose_tr", "wait closed mail_view within 120"]


def profile_steps(shots):
    return [f"press {ROOT}/{LOBBY}/AlphaEvent_tr/HeadInfo/headImage_img", "wait view roleinfo_view_v2 within 300",
            "wait frames 40",
            # Area 3 in the area chooser.
            f"press {INFO}/BtnChangeArea_tr", "wait frames 20", f"screenshot {shots}/profile-area.png",
            f"press {AREA}/AreaNode/Viewport/AreaContent_tr/area_3", "wait frames 5",
            f"press {AREA}/btnConfirmArea_tr", "wait frames 40",
            # The boy and the fourth row's head in the head chooser.
            f"press {INFO}/headMask/head_img", "wait frames 30",
            f"press {HEAD}/curChooseGenderNode/btnGenderBoy_tr", "wait frames 5",
            f"press {HEAD}/AreaNode/Viewport/HeadIconContent_tr/headIcon_tr[3]", "wait frames 5",
            f"screenshot {shots}/profile-head.png", f"press {HEAD}/btnChooseGender_tr", "wait frames 40",
            # The season tab: its data comes, and the ready box opens.
            f"press {PROFILE}/ViewNode_tr/tabsNode/tabSeason_tr", "wait frames 60",
            f"screenshot {shots}/profile-season.png", f"press {BOX}", "wait view award_view within 120",
            f'check text "{ROOT}/award_view/btnOk_tr/collectCoin_txt" "{SOCIAL["season"]["gold"]:,}" within 30',
            f"press {ROOT}/award_view/btnOk_tr", "wait closed award_view within 120",
            f"press {PROFILE}/ViewNode_tr/titleNode/btnClose_tr", "wait closed roleinfo_view_v2 within 120"]


def settings_steps(shots):
    return [f"press {MENU}/btnSetting_tr", "wait view setting_view within 300", "wait frames 40",
            f"press {SWITCHES}/SoundsNode_tr", "wait frames 10",
            f"press {SWITCHES}/NotificationsNode_tr", "wait frames 60", f"screenshot {shots}/settings.png",
            f"press {SETTINGS}/constNode/btnClose_tr", "wait closed setting_view within 120"]


def help_steps(shots):
    return [f"press {MENU}/btnHelp_tr", "wait view help_view within 300", "wait frames 40",
            f"press {HELP}/help0/normalNode_tr/tabFeedback", "wait frames 20",
            f'type "{FEEDBACK}/labelBg/feedBackInputField_tr" "{BUG}"',
            f"press {FEEDBACK}/noConnectNode/sendFeedbackBtn_tr",
            f'check text "{TOAST}" "{L("TIPS_FEEDBACK_1")}" within 120', "wait frames 40",  # the toast slid in
            f"screenshot {shots}/help.png",
            f"press {HELP}/constNode/btnClose_tr", "wait closed help_view within 120"]


def rating_steps(shots):
    """The main lobby's Free Gold button, the activity list's rating row, three stars and the send."""
    return [f"open {MAIN}", f"wait view {MAIN} within 60", "wait view newGameTips_view within 300", "wait frames 30",
            f"press {ROOT}/newGameTips_view/ViewNode_tr/grop/act1_close_tr", "wait closed newGameTips_view within 120",
            "wait frames 30", f"press {BILLBOARD}/btnFreeGold_tr", "wait view allActive_view within 300",
            "wait frames 40",
            # The rating row sits below the list's fold: the list is swiped up three rows twice first.
            f'drag "{ROWS}/winnerRankItem_tr[3]" onto "{ROWS}/winnerRankItem_tr[0]"', "wait frames 45",
            f'drag "{ROWS}/winnerRankItem_tr[6]" onto "{ROWS}/winnerRankItem_tr[3]"', "wait frames 45",
            f'check text "{RATE_ROW}/title" "{L("ACTIVE_TITLE_FEEDBACK")}" within 60',
            f'press "{RATE_ROW}/btnGO"', "wait view feedback_view within 300", "wait frames 40",
            f"press {RATING}/stars/star_back3_tr", "wait frames 10", f"screenshot {shots}/rating.png",
            f"press {RATING}/btnOk_tr", "wait closed feedback_view within 300"]


def drive(shots):
    rest = ["wait frames 120", road.COUNT.strip()]
    steps = ["wait view login_view within 300", f"press {road.GUEST}", f"wait view {LOBBY} within 600",
             "wait frames 20", f"screenshot {shots}/lobby.png"] + rest
    steps += friends_steps(shots) + mail_steps(shots) + profile_steps(shots) + settings_steps(shots)
    steps += help_steps(shots) + [f"wait view {LOBBY} within 60"] + rest + rating_steps(shots) + ["quit 0"]
    return "\n".join(steps) + "\n"


def world_chat_drive(shots):
    """At the table: its chat button, the chat's rules agreed, a line typed and sent in the world chat, and the
    line the lobby sends back shown."""
    return "\n".join(["wait view login_view within 300", "wait frames 20", f"press {road.GUEST}",
                      "wait view red_black_view within 900", "wait frames 30",
                      f"press {TABLE}/btnChat_tr", "wait view chat_warm_view within 120", "wait frames 20",
                      f"screenshot {shots}/chatwarm.png", f"press {WARM}", "wait view globalChat_view within 120",
                      "wait frames 10",
                      f'type "{CHAT}/inputCom_tr" "{LINE}"',
                      f'check text "{WORLD}/globalChatItem[0]/content" "{SHOWN}" within 300', "wait frames 20",
                      f"screenshot {shots}/worldchat.png", "quit 0"]) + "\n"


def maintenance_drive(shots):
    return "\n".join(["wait view login_view within 300", f"press {road.GUEST}", "wait view notify_view within 600",
                      'wait log "fetching the maintenance notice: " within 300', "wait frames 60",
                      f"screenshot {shots}/notify.png", "quit 0"]) + "\n"


def cached_notice(data):
    """The notice as the view cached it after showing it: the record the content server published."""
    for folder, _, files in os.walk(data):
        if os.path.basename(folder) == "cache" and "servermaintain.txt" in files:
            with open(os.path.join(folder, "servermaintain.txt"), encoding="utf-8") as f:
                return json.load(f)
    return None


def read_value(line, name):
    """The value of `name=` in a record line: a JSON text (which may hold blanks) or a bare word."""
    key = " " + name + "="
    at = line.find(key)
    if at < 0:
        return None
    rest = line[at + len(key):]
    if rest.startswith('"'):
        value, _ = json.JSONDecoder().raw_decode(rest)
        return value
    return rest.split(" ", 1)[0]


def check_requests(expect, record):
    """Every request of the road, field by field, in the order the screens send them."""
    frames = road.frames

    def ids(kind_ids):
        return [line.split(" ")[2] for line in record if line.startswith("lobby frame ")
                and line.split(" ")[2] in kind_ids]

    first, blocked = SOCIAL["friends"][0]["id"], SOCIAL["blacklist"][0]["id"]
    # The window's opening: the blacklist (someone is blocked), then the three lists, with empty bodies.
    opening = ids({"12583", "12305", "12339", "12322"})
    expect(opening == ["12583", "12305", "12339", "12322"], f"the friends window's opening requests: {opening}")
    expect([read_value(line, "role") for line in frames(record, "lobby", 12583)] == [ROLE],
           "the blacklist asked for the own role")
    for msg_id in (12305, 12339, 12322, 12363, 12408):
        lines = frames(record, "lobby", msg_id)
        expect(lines == [f"lobby frame {msg_id}"], f"one empty {msg_id}: {lines}")
    expect(not frames(record, "lobby", 12324), "a guest's gift is never sent")
    asked = [read_value(line, "role") for line in frames(record, "lobby", 12317)]
    expect(asked == [first], f"the friend's profile asked for once: {asked}")
    expect([read_value(line, "role") for line in frames(record, "lobby", 12579)] == [first], "the block of the friend")
    expect([read_value(line, "role") for line in frames(record, "lobby", 12580)] == [blocked],
           "the unblock of the script's blocked player")
    mails = [m["id"] for m in SOCIAL["mails"]]
    collected = [read_value(line, "mailId") for line in frames(record, "lobby", 12355)]
    expect(collected == [str(mails[-1])], f"the top row's mail (the newest) collected: {collected}")
    # Area 3 with the own gender (66: area 2, gender 1), then the boy with area 3; the head as bare text.
    areas = [read_value(line, "bytes") for line in frames(record, "lobby", 12574)]
    expect(areas == ["0843", "0803"], f"the areas as bare varints: {areas}")
    heads = [read_value(line, "avator") for line in frames(record, "lobby", 12592)]
    expect(len(heads) == 1 and heads[0] is not None, f"one head: {heads}")
    expect([read_value(line, "role") for line in frames(record, "lobby", 12560)] == [ROLE], "the own season list")
    expect([read_value(line, "rewardIndex") for line in frames(record, "lobby", 12564)] == ["0"], "the ready box")
    bugs = [(read_value(line, "text"), read_value(line, "ext")) for line in frames(record, "lobby", 12548)]
    expect(bugs == [(BUG, "unset")], f"one bug report, `ext` at its default: {bugs}")
    stars = [(read_value(line, "star"), read_value(line, "msg")) for line in frames(record, "lobby", 12434)]
    expect(stars == [("3", "")], f"one rating of three stars, its comment empty: {stars}")


def counts(output):
    lines = [line for line in output.splitlines() if line.startswith("cardroom: drive: counts ")]
    return [dict(part.split("=") for part in line.split()[3:]) for line in lines]


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    stretch = road.load_factor()
    shutil.rmtree(work, ignore_errors=True)
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    with open(os.path.join(key_dir, "login_public.xml")) as f:
        public_xml = f.read().strip()
    script_path = os.path.join(work, "script.json")
    with open(script_path, "w") as f:
        json.dump(SCRIPT, f)
    data = os.path.join(work, "data")
    service, login_port, record_path = road.start_service(loopback, key_dir, script_path, work)
    settings = {"net.environment": "4", "net.loginHost.4": "127.0.0.1", "net.loginPort": str(login_port),
                "login.deviceVerifyKey": public_xml, "content.host": f"127.0.0.1:{login_port}"}
    try:
        left = 3 * LIMIT * stretch - (time.monotonic() - started)
        rc, output = road.run_client(cardroom, data, drive(shots), work, settings, max(1, left))
        time.sleep(0.1)  # the recorder's next pass
    finally:
        road.stop_service(service)
    record = road.read_lines(record_path)

    def expect(condition, what):
        road.expect(condition, what, record, output)

    expect(rc == 0, f"cardroom exited with {rc}")
    expect(not [line for line in record if line.startswith("refused")], "the service refused")
    check_requests(expect, record)
    before, after = (counts(output) + [{}, {}])[:2]
    grown = {name: int(after.get(name, 0)) - int(value) for name, value in before.items()
             if after.get(name) != value}
    expect(before and grown == {name: n for name, (n, _) in KEPT.items()},
           f"what the screens take is not all given back (kept on purpose: {KEPT}): {before} then {after}")
    db = sqlite3.connect(os.path.join(data, "cardroom", "settings.db"))
    try:
        sound = db.execute("SELECT value FROM settings WHERE key = 'sound'").fetchone()
    finally:
        db.close()
    expect(sound is not None and str(sound[0]) == "0", f"the sound switched off is stored 0: {sound}")
    # A toast slides in and out through the top edge, so a screenshot that meets one on its way is no fault.
    faults = [line for line in road.drawing_faults(data) if "/top_view/tips_msg/" not in line]
    expect(not faults, "the renderer logged drawing faults:\n    " + "\n    ".join(faults))

    # A start the login server refuses for maintenance: the notice with the published text.
    refused = json.loads(json.dumps(SCRIPT))
    refused["login"] = {"states": 4, "messages": "maintenance"}
    with open(script_path, "w") as f:
        json.dump(refused, f)
    service, login_port, record_path = road.start_service(loopback, key_dir, script_path, work)
    settings.update({"net.loginPort": str(login_port), "content.host": f"127.0.0.1:{login_port}"})
    refused_data = os.path.join(work, "data-refused")
    try:
        rc, output = road.run_client(cardroom, refused_data, maintenance_drive(shots), work, settings, 120)
        time.sleep(0.1)
    finally:
        road.stop_service(service)
    record = road.read_lines(record_path)
    expect(rc == 0, f"the refused start exited with {rc}")
    expect("http GET /resources/cdn_publish/release/servermaintain.txt" in record,
           "the notice was not asked of the content server")
    cached = cached_notice(refused_data)
    expect(cached is not None and cached.get("content") == SOCIAL["maintain"]["content"],
           f"the notice shown and cached is not the published one: {cached}")

    # The world chat at a table: one line in white (colour 0) as typed, shown masked as the lobby sends it back.
    chat, chat_shots = table_road.run(cardroom, loopback, key_dir, os.path.join(work, "chat"), TABLE_SCRIPT,
                                      world_chat_drive, LIMIT, time.monotonic())
    chat.expect(chat.rc == 0, f"the table's world chat exited with {chat.rc}")
    chat.expect(not [line for line in chat.record if line.startswith("refused")], "the service refused")
    # The other seats keep betting, and a head's gold change rises over its balance as it rolls: the table's own
    # animation, which a screenshot of the chat over it may meet.
    faults = [line for line in road.drawing_faults(chat.data) if "/red_black_view/heads/" not in line]
    chat.expect(not faults, "the renderer logged drawing faults:\n    " + "\n    ".join(faults))
    for name in ("chatwarm", "worldchat"):
        path = os.path.join(chat_shots, name + ".png")
        chat.expect(os.path.exists(path) and road.png_size(path) == (1280, 720), f"no 1280x720 {path}")
    lines = [(read_value(line, "messageContext"), read_value(line, "messageType"))
             for line in road.frames(chat.record, "lobby", 12422)]
    chat.expect(lines == [(LINE, "0")], f"one world line, white: {lines}")
    print(road.pace_line("social road", time.monotonic() - started, LIMIT))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("social road: " + str(failure), file=sys.stderr)
        sys.exit(1)
