#!/usr/bin/env python3
"""The Malay rummy road as a player takes it, in one cardroom process against the loopback service.

  check_malay_road.py CARDROOM LOOPBACK KEY_DIR WORK_DIR [game-cut]

The service starts with the player's four-seat Malay table running (its round dealt), so the guest's role
login carries the table and re-enters it, which the enter's replay rebuilds. Then the round by presses: three
hand cards with a printed joker laid as a new group through the joker page, then twice the hint and the slot it
tips; nothing is left to play, so the client folds by itself and the round is settled: the result pop-up, the
board and its exit to "lobby_view_v2". Then the second table from that lobby: the new-game notice closed, the
Malay tile, its 3-seat tab, a stake and the match, and the same round at three seats to its board and the lobby
again. With game-cut the game connection is cut mid-frame in the answer to the second own stick: the client
enters again and the replay brings the table back, and the round goes on.
`report counts` is taken at the login screen and with the lobby at rest after each table: the second table
must leave what the first left, and what the first table keeps for the later ones on purpose must be what
KEPT names. Every request the service received is checked field by field, and no drawing fault may be logged.
Its pace mark is LIMIT s (measured by `bench/road_bench --roads`); screenshots go to
WORK_DIR/shots. Exits 0 when the road holds, else prints what did not and exits 1.
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_road as road  # noqa: E402  (the service, client and record helpers)
import table_road  # noqa: E402  (the run and checks the table roads share)

ROOT = road.ROOT
LOBBY = "lobby_view_v2"
TILES = f"{ROOT}/{LOBBY}/AlphaEvent_tr/ItemsContainer_tr/lobbyItemScrollRect_tr/Viewport/Content_tr"
# Tiles are named by their show order: 4 is the Malay table.
MALAY_TILE = f"{TILES}/item_4"
NOTICE_CLOSE = f"{ROOT}/newGameTips_view/ViewNode_tr/grop/act1_close_tr"
PANEL = f"{ROOT}/PlayInfo_view/ViewNode_tr/detailInfoNode"
TAB3 = f"{PANEL}/bg1/MalayTabNode_tr/Tab3_tr"
STAKE = f"{PANEL}/GoldNode_tr/btnGold_1"
TABLE = f"{ROOT}/malayRy_view"
SLOT = f"{TABLE}/contentNode/tableNode_tr/tableContent_tr/tabItem_"
JOKER_ITEM = f"{TABLE}/selPage_tr/selCont_tr/selItem_"
HINT = f"{TABLE}/contentNode/handAreaNode/vsBtns_tr/btnHint_tr"
RESULT = "malayRyJiesuanResult_view"
BOARD = "malayRyJiesuan_view"
EXIT = f"{ROOT}/{BOARD}/constNode/btnExit_tr"
BOARD_ROW = f"{ROOT}/{BOARD}/contentNode/mask/SingleItem"
LOBBY_GOLD = f"{ROOT}/{LOBBY}/AlphaEvent_tr/HeadInfo/headCoin/headCoinLabel_txt"

# The round lives in road_malay.json, which `./setup.sh play` also serves: 5H 6H and the printed joker go down
# as a new group, the joker as 4H (the page's first way); a rival lays 9S TS JS with a boom and another folds
# with a chat and an emoji; the hint's first play is QS behind the spades (table groups first), its next the run
# 8D 9D TD; the rest plays nowhere, so the client folds and the round is settled, the first rival the winner.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_malay.json")) as f:
    SCRIPT = json.load(f)
ROUND = SCRIPT["malay"]["rounds"][0]
GOLD = SCRIPT["lobby"]["gold"]
OWN = SCRIPT["lobby"]["roleId"]
LOST = next(row["gold"] for row in ROUND["settles"] if row["id"] == OWN)
# The two tables: the re-entered four-seat one and the matched three-seat one (play methods 10 and 9).
GAME_IDS = [str(0x5000 + 10), str(0x5000 + 9)]
STICKS = [("0", "0", "X1>4H 5H 6H"), ("1", "0", "QS"), ("2", "0", "8D 9D TD")]
# The board's rows as read on screen, in the settlement's order: name and gold. At three seats the rival not
# seated has no name to show.
BOARD_ROWS = [("Ravi", "300"), ("Guest_10001", "-100"), ("Asha", "-100"), ("Dev", "-100")]
# What the first Malay table makes for every later one (the driver's "malayKept").
KEPT = 6
SHOTS = ["reentered", "joker", "hint", "result", "board", "lobby", "stake", "tab3", "dealt", "board-2", "lobby-2"]
LIMIT = 150


def gold_text(amount):
    return f"{amount:,}"


def shot(shots, name):
    return [f"screenshot {shots}/{name}.png"] if shots else []


def table_round(shots, n, after_gold, cut=False):
    """One round from the own first turn to the lobby: the joker group, two hinted plays, the fold, the board."""
    steps = ["wait turn within 900",
             "press hand/5H", "wait frames 5", "press hand/6H", "wait frames 5", "press hand/X1", "wait frames 10",
             f"press {SLOT}0/frame", "wait frames 20"]
    steps += shot(shots, "joker") if n == 1 else []
    steps += [f"press {JOKER_ITEM}0", "wait hand 17 within 300", "wait frames 60",
              # The rivals' lap, then the own turn: the hint's plays, each on the slot it tips.
              "wait turn within 900", f"press {HINT}", "wait frames 10"]
    steps += shot(shots, "hint") if n == 1 else []
    steps += ["press malay/tipped", "wait hand 16 within 300", "wait frames 60"]
    if cut:
        # The answer is cut: the client passes through the lobby (too briefly for its new-game notice) and
        # enters again; the replay lays the table and the hand as they stood after the answer.
        steps += ["wait view malayRy_view within 900", "wait hand 16 within 600", "wait frames 60"]
        steps += shot(shots, "replayed")
    steps += [
              "wait turn within 900", f"press {HINT}", "wait frames 10", "press malay/tipped",
              "wait hand 13 within 300", "wait frames 60",
              # Nothing left to play: the client folds, the round is settled.
              f"wait view {RESULT} within 900", "wait frames 20"]
    steps += shot(shots, "result") if n == 1 else []
    steps += [f"wait view {BOARD} within 900", "wait frames 40"]
    for i, (name, gold) in enumerate(BOARD_ROWS):
        row = f"{BOARD_ROW}{i}_tr"
        if n == 1 or name != "Dev":
            steps += [f'check text "{row}/head/playerName" {name} within 300']
        steps += [f'check text "{row}/jiesuanInfoNode/settleSorce" {gold} within 300']
    steps += shot(shots, "board" if n == 1 else "board-2")
    steps += [f"press {EXIT}", f"wait view {LOBBY} within 600", "wait closed malayRy_view within 60",
              f'check text "{LOBBY_GOLD}" {gold_text(after_gold)} within 300', "wait frames 20"]
    steps += shot(shots, "lobby" if n == 1 else "lobby-2")
    return "\n".join(steps) + "\n"


def drive(shots, cut=False):
    first = GOLD + LOST
    second = first + LOST
    steps = ["wait view login_view within 300", "wait frames 20", road.COUNT.strip(), f"press {road.GUEST}",
             # The role login's table is entered; the enter's replay deals the hand again.
             "wait view malayRy_view within 900", "wait hand 20 within 600", "wait frames 90"]
    steps += shot(shots, "reentered")
    text = "\n".join(steps) + "\n" + table_round(shots, 1, first, cut)
    # The new-game notice greets the first lobby the client stays in.
    steps = [f"press {NOTICE_CLOSE}", "wait closed newGameTips_view within 300"]
    steps += ["wait frames 120", road.COUNT.strip(), f"press {MALAY_TILE}", "wait view PlayInfo_view within 300",
              "wait frames 20"]
    steps += shot(shots, "stake")
    steps += [f"press {TAB3}", "wait frames 20"]
    steps += shot(shots, "tab3")
    steps += [f"press {STAKE}", "wait view malayRy_view within 900", "wait hand 20 within 600", "wait frames 90"]
    steps += shot(shots, "dealt")
    text += "\n".join(steps) + "\n" + table_round(shots, 2, second)
    text += "wait frames 120\n" + road.COUNT + "quit 0\n"
    return text


def check_requests(result, token, cut):
    field = road.field
    frames = road.frames
    record = result.record
    result.expect([line for line in record if line.startswith("login ")] == [f"login account={result.account}"],
                  "one guest login, with the device id of the settings store")
    role = frames(record, "lobby", 12289)
    result.expect(len(role) == 1 and field(role[0], "token") == token, "one role login, with the login token")
    match = frames(record, "lobby", 12291)
    result.expect(len(match) == 1 and field(match[0], "gameType") == "9" and field(match[0], "point2Glod") == "1",
                  "one Malay match of three seats (play method 9) at the second gold stake, for the second table")
    enter = frames(record, "game", 16385)
    ids = [GAME_IDS[0]] * (2 if cut else 1) + [GAME_IDS[1]]
    golds = [str(GOLD)] * (2 if cut else 1) + [str(GOLD + LOST)]
    result.expect(len(enter) == len(ids) and all(field(e, "token") == token and field(e, "gameInfo") == ""
                                                 and field(e, "icon") == "0" and field(e, "avator") == ""
                                                 and field(e, "reconnect") == "unset"
                                                 and e.endswith(f" name=Guest_{OWN}") for e in enter)
                  and [field(e, "gameId") for e in enter] == ids and [field(e, "gold") for e in enter] == golds,
                  f"the enters {ids} with the login token, the guest's name and head, no reconnect flag and the "
                  f"gold {golds}")
    sticks = [(field(line, "index"), field(line, "leftOrRight"), line.split(" pickCards=", 1)[1])
              for line in frames(record, "game", 24629)]
    result.expect(sticks == STICKS * 2 and all(field(line, "role") == OWN for line in frames(record, "game", 24629)),
                  f"the own plays {STICKS} each table, the joker naming the card it stands for, the own role on each")
    result.expect(len(frames(record, "game", 24632)) == 2, "one fold each table, the client's own")
    quits = frames(record, "game", 16404)
    result.expect([field(q, "quit") for q in quits] == ["unset", "unset"], "each leave sends the quit without its flag")


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    cut = len(sys.argv) > 5 and sys.argv[5] == "game-cut"
    script = json.loads(json.dumps(SCRIPT))
    if cut:
        script["malay"]["closeAtStick"] = 2
    stretch = road.load_factor()
    result, shots = table_road.run(cardroom, loopback, key_dir, work, script, lambda s: drive(s, cut),
                                   LIMIT * stretch, started)
    table_road.check_run(result, shots, SHOTS + (["replayed"] if cut else []))
    check_requests(result, "loopback-login-token", cut)

    result.expect(len(result.counts) == 3, "a count report at the login screen and after each table")
    before, first, second = result.counts
    result.expect(before.get("malayKept") == "0" and first.get("malayKept") == str(KEPT),
                  f"the first table keeps {KEPT} things for the later ones: {before.get('malayKept')} -> "
                  f"{first.get('malayKept')}")
    bound, _ = road.KEPT["globalDataKept"]
    result.expect(all(int(c["globalDataKept"]) <= bound for c in (first, second)),
                  f"more than {bound} entry records stay in the global data")
    changed = table_road.unchanged({k: v for k, v in first.items() if k != "globalDataKept"}, second)
    result.expect(not changed, "the second table left behind: " + ", ".join(changed))
    print("malay road: counts after the first table: " + " ".join(f"{k}={v}" for k, v in first.items()))
    table_road.report_time(started, LIMIT, "malay road" + (" (game cut)" if cut else ""))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("malay road: " + str(failure), file=sys.stderr)
        sys.exit(1)
