#!/usr/bin/env python3
"""The lobby's activities and rewards as a player takes them, against the loopback service.

  check_activities.py CARDROOM LOOPBACK KEY_DIR WORK_DIR

A guest login (road_activities.json's `activity` script): the server-given lucky spin the lobby pushes is
swiped down, turns, claims once and pays (the award pop-up with its prize). A 13-card round to its board, where
the season report brings the rank-up over it; the leave waits for the rank-up to close. Back in the lobby the
service's money update below the subsidy's line brings the bankruptcy help, which the service pays. Then the
drive opens "lobby_view_v2" by name, as a game outside this client does, and presses only real controls: the
billboard's lucky spin, whose pending result collects and rolls to the service's balance; the activity list's
group reward, whose join sends its request and pays (headless, the group page is not opened); the level-up the
service pushes after that join flies and closes. Last, the special offer opened by name: a guest's buy sends
nothing and asks for a sign-in, whose box is closed. `report counts` must hold across the round and across the lobby's screens.
Every request the service received is checked field by field. Exits 0 when the road holds, else prints what did
not and exits 1.
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_road as road  # noqa: E402  (the service, client and record helpers)
import table_road  # noqa: E402  (a road's run from a fresh data folder)

ROOT = road.ROOT
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LIMIT = 240

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_activities.json")) as f:
    SCRIPT = json.load(f)
ACT = SCRIPT["activity"]
GOLD = SCRIPT["lobby"]["gold"]

LOBBY = road.LOBBY
SPIN = f"{ROOT}/luckSpin_view/ViewNode_tr/spinNode_tr"
AWARD_OK = f"{ROOT}/award_view/btnOk_tr"
AWARD_GOLD = f"{AWARD_OK}/collectCoin_txt"
BOARD_LEAVE = road.LEAVE
BROKE = f"{ROOT}/broke_help_view/ViewNode_tr"

MAIN = "lobby_view_v2"
BILLBOARD = f"{ROOT}/{MAIN}/AlphaEvent_tr/ItemsContainer_tr/lobbyItemScrollRect_tr/billboard"
DIAL = f"{ROOT}/dial_view"
DIAL_GOLD = f"{DIAL}/SettlementNode_tr/rewardCoinsItem_tr/bar_brown4/coinsLabel_txt"
ROWS = f"{ROOT}/allActive_view/ViewNode_tr/rankListNode_tr/bg/rankScroll_tr/Viewport/rankList_tr"
# The list's rows in table order, the lucky spin's hidden (the billboard has it): the group reward is the fifth shown.
GROUP_ROW = f"{ROWS}/winnerRankItem_tr[4]"
OFFER_BUY = f"{ROOT}/promotion_view/ViewNode_tr/constNode/details/buy_tr"

# The player's gold as the service moves it: the spin's prize, the round's win, the drop after the round, the
# subsidy, the wheel's collect and the group reward.
SPIN_GOLD = GOLD + ACT["luckySpin"]["rewardNum"]
ROUND_GOLD = SPIN_GOLD + road.WIN
BROKE_GOLD = ACT["broke"]["gold"] + ACT["broke"]["reward"]
DIAL_BALANCE = BROKE_GOLD + ACT["roulette"]["gold"]



def single_value(key):
    """A figure of the client's single_value table."""
    path = os.path.join(SOURCE, "assets/client_res/lua_table/single_value/single_value.txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith(key + " = { value = "):
                return int(line[len(key) + len(" = { value = "):].split(" ", 1)[0].rstrip("},"))
    raise road.Failed(f"no single value {key}")


# The subsidy the help shows: the client's own figure, whatever the answer says.
SUBSIDY = single_value("BROKE_REWARD")


# Kept on purpose across the round: what check_road.py names for the first table.
ROUND_KEPT = road.KEPT


def L(key):
    """The English text of a localisation key, as the client's table holds it."""
    path = os.path.join(SOURCE, "assets/client_res/lua_table/language_eng/localization.txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith(key + " = { val = '"):
                return line[len(key) + len(" = { val = '"):line.rindex("' }")].replace("\\'", "'")
    raise road.Failed(f"no English text for {key}")


def spin_steps(shots):
    """The lucky spin the lobby pushes after the login: swiped down from the wheel, its claim's prize shown."""
    return ["wait view login_view within 300", f"press {road.GUEST}", "wait view luckSpin_view within 900",
            f"wait view {LOBBY} within 600", "wait frames 40", f"screenshot {shots}/luckspin.png",
            f"drag {SPIN}/dialContentNode/dialNode_tr/outCircleNode/dialOutCircle_tr onto {SPIN}/hint",
            "wait view award_view within 900", f'check text "{AWARD_GOLD}" "{ACT["luckySpin"]["rewardNum"]:,}" within 60',
            "wait frames 30", f"screenshot {shots}/award-spin.png",
            f"press {AWARD_OK}", "wait closed award_view within 120", "wait closed luckSpin_view within 60",
            f'check text "{road.LOBBY_GOLD}" "{road.gold_text(SPIN_GOLD)}" within 60', "wait frames 120",
            road.COUNT.strip()]


def round_steps(shots):
    """A 13-card round to its board; the rank-up over it, then the leave; the bankruptcy help in the lobby."""
    steps = [f"press {road.GIN13}", "wait view PlayInfo_view within 300", f"press {road.GOLD_TAB}", "wait frames 10",
             f"press {road.STAKE}", "wait view game_view within 600", "wait hand 13 within 300", "wait frames 60"]
    for card, _ in road.TURNS:
        steps += ["wait turn within 300", f"press {road.PILE}", "wait hand 14 within 120", "wait frames 10",
                  f"drag hand/{card} onto {road.DISCARD_PILE}", "wait hand 13 within 120"]
    steps += ["wait turn within 300", f"press {road.PILE}", "wait hand 14 within 120", "wait frames 20",
              f"press {road.BANNER}", f"wait view {road.BOARD} within 600",
              f'check text "{road.ROWS}/Item_tr[0]/head/getCoinNum_txt" {road.gold_text(ROUND_GOLD)} within 60',
              # The season's change shows over the board; the way out waits for it to end.
              "wait view rankUpdate_view within 600", "wait frames 45", f"screenshot {shots}/rankup.png",
              "wait closed rankUpdate_view within 900",
              f"press {BOARD_LEAVE}", f"wait view {LOBBY} within 120", f"wait closed {road.BOARD} within 30",
              # The balance drops once the table is left; the subsidy is asked for and paid.
              "wait view broke_help_view within 600",
              f'check text "{BROKE}/content_txt" "{L("ANKRUPTCY_SUBSIDY_1").replace("{0}", f"{SUBSIDY:,}")}" within 30',
              "wait frames 40", f"screenshot {shots}/brokehelp.png",
              f"press {BROKE}/btn_send_tr", "wait closed broke_help_view within 120",
              f'check text "{road.LOBBY_GOLD}" "{road.gold_text(BROKE_GOLD)}" within 60', "wait frames 60",
              road.COUNT.strip()]
    return steps


def main_lobby_steps(shots):
    """The main lobby opened by name; from there on only its own controls."""
    return [f"open {MAIN}", f"wait view {MAIN} within 60",
            # Its greeting of the newest game, closed by its own button.
            "wait view newGameTips_view within 300", "wait frames 30",
            f"press {ROOT}/newGameTips_view/ViewNode_tr/grop/act1_close_tr", "wait closed newGameTips_view within 120",
            "wait frames 60", road.COUNT.strip(),
            # The billboard's lucky spin: the pending result's cards, collected; the gold rolls to the balance.
            f"press {BILLBOARD}/btnLuckySpin_tr", "wait view dial_view within 300", "wait frames 40",
            f"screenshot {shots}/dial.png", f"press {DIAL}/spinNode_tr/OpenRewardNode_tr/btnCollect_tr",
            f'check text "{DIAL_GOLD}" "{road.gold_text(DIAL_BALANCE)}" within 600',
            f"screenshot {shots}/dial-settled.png", "wait closed dial_view within 900",
            # The activity list's group reward: the join pays, and the level-up pushed after it flies and closes.
            # (The seven-day sign-in, the daily tournament and the advert chain join here, in that order, once their
            # views land; the level-up then follows the advert's watch click, the script's default.)
            f"press {BILLBOARD}/btnFreeGold_tr",
            "wait view allActive_view within 300", "wait frames 40",
            f'check text "{GROUP_ROW}/title" "{L("ACTIVE_TITLE_GROUP")}" within 60',
            f"screenshot {shots}/activities.png",
            # The group row sits below the list's fold: the list is swiped up two rows first.
            f'drag "{ROWS}/winnerRankItem_tr[2]" onto "{ROWS}/winnerRankItem_tr[0]"', "wait frames 45",
            f'press "{GROUP_ROW}/btnGO"', "wait view fbreward_view within 300", "wait frames 40",
            f"screenshot {shots}/groupreward.png",
            f"press {ROOT}/fbreward_view/ViewNode_tr/btn_send_tr",
            'wait log "the group page was not opened: no window is up" within 60',
            # The award pop-up stands over the level-up the service pushed after the join; once it is taken,
            # the level-up flies and closes by itself.
            "wait view award_view within 300", f'check text "{AWARD_GOLD}" "{ACT["groupGold"]:,}" within 60',
            "wait view lvup_view within 300", "wait frames 20", f"press {AWARD_OK}", "wait closed award_view within 120",
            f'check text "{ROOT}/lvup_view/viewNode_tr/level_txt" "{ACT["levelUp"]["level"]}" within 60',
            "wait frames 20", f"screenshot {shots}/levelup.png", "wait closed lvup_view within 900",
            f"wait view {MAIN} within 60", "wait frames 60", road.COUNT.strip()]


def offer_steps(shots):
    """The special offer opened by name: a guest's buy sends nothing and asks for a sign-in; the box's close keeps
    the session."""
    return ["open promotion_view", "wait view promotion_view within 60", "wait frames 40",
            f"screenshot {shots}/offer.png", f"press {OFFER_BUY}", "wait view comPopWindow_view within 60",
            f'check text "{ROOT}/comPopWindow_view/ViewNode_tr/title_txt" "{L("BUY_L_14")}" within 30',
            f'check text "{ROOT}/comPopWindow_view/ViewNode_tr/contentNode/content_txt" "{L("BUY_L_15")}" within 30',
            "wait closed promotion_view within 120", "wait frames 30", f"screenshot {shots}/offer-guest.png",
            # Its sure button signs the guest out; its close keeps the session.
            f"press {ROOT}/comPopWindow_view/ViewNode_tr/btnClose_tr", "wait closed comPopWindow_view within 120",
            f"wait view {MAIN} within 60", "wait frames 60", road.COUNT.strip()]


def drive(shots):
    steps = spin_steps(shots) + round_steps(shots) + main_lobby_steps(shots) + offer_steps(shots) + ["quit 0"]
    return "\n".join(steps) + "\n"


SHOTS = ["luckspin", "award-spin", "rankup", "brokehelp", "dial", "dial-settled", "activities", "groupreward",
         "levelup", "offer", "offer-guest"]


def check_run(run, shots):
    """The checks of every road: no drawing fault, no refusal, each screenshot at 1280x720."""
    run.data_faults = road.drawing_faults(run.data)
    run.expect(not run.data_faults, "the renderer logged drawing faults:\n    " + "\n    ".join(run.data_faults))
    run.expect(not [line for line in run.record if line.startswith("refused")], "the service refused")
    for name in SHOTS:
        path = os.path.join(shots, name + ".png")
        run.expect(os.path.exists(path) and road.png_size(path) == (1280, 720), f"no 1280x720 {path}")


def check_requests(run):
    """Every request of the road, field by field."""
    record, expect = run.record, run.expect
    frames = road.frames
    token = SCRIPT.get("login", {}).get("token", "loopback-login-token")
    # The round: its stake, match, enter (with the spin's prize in the gold), picks, discards and declare.
    road.check_road_requests(record, run.output, token, run.account, road.TURNS, len(road.TURNS) + 1,
                             golds=[SPIN_GOLD])
    declares = [(road.field(line, "declare"), line.split(" groups=", 1)[1]) for line in frames(record, "game", 16397)]
    expect(declares == [road.DECLARE], f"one declare of {road.DECLARE[0]} with the groups without it: {declares}")
    expect(len(frames(record, "game", 16404)) == 1, "the board's leave sends the quit")
    # The claims, each once and with an empty body, in the order the screens send them.
    claims = {12597: "the spin's claim", 12439: "the subsidy", 12369: "the wheel's collect", 12442: "the group join"}
    for msg_id, what in claims.items():
        lines = frames(record, "lobby", msg_id)
        expect(lines == [f"lobby frame {msg_id}"], f"{what}: one empty {msg_id}: {lines}")
    order = [int(line.split(" ")[2]) for line in record if line.startswith("lobby frame ")
             and int(line.split(" ")[2]) in claims]
    expect(order == list(claims), f"the claims in the road's order: {order}")
    # Nothing else: no swipe of the pending wheel, no offer bought by a guest, no sign-in, tournament or advert.
    for msg_id, what in {12371: "a wheel spin", 12546: "a guest's offer buy", 12326: "a sign-in",
                         12556: "a tournament request", 12558: "a tournament ranking", 12566: "a tournament sign-up",
                         12416: "an advert's watch click"}.items():
        expect(not frames(record, "lobby", msg_id), f"{what} was sent: {frames(record, 'lobby', msg_id)}")


def check_counts(run):
    """What the round and the main lobby's screens take is given back: the round's count may keep what the first
    table keeps on purpose, and the main lobby's later counts equal its first."""
    expect = run.expect
    expect(len(run.counts) == 5, f"five count reports: {run.counts}")
    before, after = run.counts[0], run.counts[1]
    changed = [f"{k} {before[k]} -> {after.get(k)}" for k in before
               if k not in ROUND_KEPT and k not in road.OUTSIDE and after.get(k) != before[k]]
    expect(not changed, "the round and the subsidy left behind: " + ", ".join(changed))
    for k, (most, why) in ROUND_KEPT.items():
        grew = int(after.get(k, -1)) - int(before[k])
        expect(0 <= grew <= most, f"after the round {k} {before[k]} -> {after.get(k)}, more than the {most} kept ({why})")
    for n in (3, 4):
        left = table_road.unchanged(run.counts[2], run.counts[n])
        expect(not left, f"the main lobby's screens left behind (count {n}): " + ", ".join(left))
    for n, count in enumerate(run.counts):
        print(f"activities road: counts {n}: " + " ".join(f"{k}={v}" for k, v in count.items()))


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    stretch = road.load_factor()
    run, shots = table_road.run(cardroom, loopback, key_dir, work, SCRIPT, drive, LIMIT * stretch, started)
    # The failed step first: the output's tail may be all visible texts.
    said = [line for line in run.output.splitlines() if line.startswith(("cardroom: drive: step", "  waited for:",
                                                                          "  open views:"))]
    run.expect(run.rc == 0, f"cardroom exited with {run.rc}: " + "\n".join(said))
    check_run(run, shots)
    check_requests(run)
    check_counts(run)
    print(road.pace_line("activities road", time.monotonic() - started, LIMIT))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("activities road: " + str(failure), file=sys.stderr)
        sys.exit(1)
