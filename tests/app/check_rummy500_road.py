#!/usr/bin/env python3
"""The Rummy 500 road as a player takes it, in one cardroom process against the loopback service.

  check_rummy500_road.py CARDROOM LOOPBACK KEY_DIR WORK_DIR

The service starts with the player's Rummy 500 table running (its round dealt), so the guest's role login
carries the table and re-enters it, which the enter's replay rebuilds. Then the round: a stock draw bringing a
printed joker, a new meld of 5H 6H and the joker placed from the joker panel, a discard; the three rivals' turns;
a take from the open pile's window (the nine of clubs and the two cards above it), the nines laid as a new meld,
the last discard, and the round board with its four rows read on screen; the board's close and the table's
leave to "lobby_view_v2". Then the second table from that lobby: the new-game notice closed, the tiles dragged
to the Rummy 500 tile, its first press's tutorial offer skipped, the stake panel and a stake, the match, and the
same round to its board and the lobby again.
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
# Tiles are named by their show order: 8 is the Rummy 500 table of four seats, the row's last.
RUMMY500_TILE = f"{TILES}/item_8"
NOTICE_CLOSE = f"{ROOT}/newGameTips_view/ViewNode_tr/grop/act1_close_tr"
OFFER_SKIP = f"{ROOT}/firstGuide_view/ViewNode_tr/bg/skip_tr"
STAKE = f"{ROOT}/PlayInfo_view/ViewNode_tr/detailInfoNode/GoldNode_tr/btnGold_1"
TABLE = f"{ROOT}/rummy500_view"
STOCK = f"{TABLE}/area/pilecard_tr"
STOCK_COUNT = f"{STOCK}/remaincard_txt"
OPEN_PILE = f"{TABLE}/area/disArea_img/disArea_tag_tr"
DISCARD = f"{TABLE}/area/discardHigh_img"
# A new meld is offered on the next free slot's node: the first meld goes to meld0, the second to meld1.
MELD = f"{TABLE}/area/melds_tr/meld"
JOKER_ROW = f"{TABLE}/topCanvas_tr/jokerChose_tr/jokerChoseBg/chose_"
OWN_POINTS = f"{TABLE}/outer_tr/selfInfo/meldPoint_txt"
MENU = f"{TABLE}/outer_tr/common_game_btns/btnsParent/rightTopNode/btnMenu_tr"
BACK = f"{TABLE}/outer_tr/common_game_btns/Down_tr/btnBack_tr"
BOARD = "ry500jiesuan_view"
BOARD_ROW = f"{ROOT}/{BOARD}/contentNode/mask/SingleItem"
LOBBY_GOLD = f"{ROOT}/{LOBBY}/AlphaEvent_tr/HeadInfo/headCoin/headCoinLabel_txt"

# The round lives in road_rummy500.json, which `./setup.sh play` also serves: the stock's first card is the
# printed joker, which runs with 5H 6H as 4H or 7H (the panel's two rows; the first is taken). KD goes; the
# rivals draw and throw 9C, 2D and 5S; the take of 9C brings 2D and 5S with it; 9C 9D 9S go down and QS ends
# the round on the second own discard.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_rummy500.json")) as f:
    SCRIPT = json.load(f)
ROUND = SCRIPT["rummy500"]["rounds"][0]
GOLD = SCRIPT["lobby"]["gold"]
WON = ROUND["settles"][0]["gold"]
GAME_ID = SCRIPT["rummy500"]["gameId"]
# The board's rows as read on screen: name, this round's points, the running score, the gold.
BOARD_ROWS = [("Guest_10001", "60", "60", "300"), ("Ravi", "20", "-20", "-100"), ("Asha", "10", "-10", "-100"),
              ("Dev", "15", "-15", "-100")]
PICKS = [("0", "0"), ("1", "9C")]
MELDS = [("18", "5H 6H X1>4H"), ("18", "9C 9D 9S")]
DISCARDS = ["KD", "QS"]
# The dealt hand as the fan lays it out, by suit and rank, uploaded once the deal ends.
DEALT_ORDER = "2C 3C 4C TC 8D 9D KD AS 7S 9S QS 5H 6H"
# What the first Rummy 500 table makes for every later one (the driver's "rummy500Kept"): the table's data
# under its registry key, the meld search, the pile hints' data, the hand fan and the pile window's card source.
KEPT = 5
SHOTS = ["reentered", "joker", "pile", "board", "lobby", "offer", "stake", "dealt", "board-2", "lobby-2"]
LIMIT = 150


def gold_text(amount):
    return f"{amount:,}"


def shot(shots, name):
    return [f"screenshot {shots}/{name}.png"] if shots else []


def table_round(shots, n, after_gold):
    """One round from the own first turn to the lobby: the draw, the joker meld, the take, the board, the leave."""
    steps = ["wait turn within 900", f'check text "{STOCK_COUNT}" 30 within 60',
             f"press {STOCK}", "wait hand 14 within 300", "wait frames 20",
             "press hand/5H", "wait frames 5", "press hand/6H", "wait frames 5", "press hand/X1", "wait frames 10",
             f"press {MELD}0", "wait frames 20"]
    steps += shot(shots, "joker") if n == 1 else []
    steps += [f"press {JOKER_ROW}0", "wait hand 11 within 300", "wait frames 20",
              "press hand/KD", "wait frames 5", f"press {DISCARD}", "wait hand 10 within 300",
              # The rivals' three turns, then the own: the window shows the pile, its usable nine lit.
              "wait turn within 900", f"press {OPEN_PILE}", "wait frames 20"]
    steps += shot(shots, "pile") if n == 1 else []
    steps += ["press pile/9C", "wait hand 13 within 300", "wait frames 20",
              "press hand/9C", "wait frames 5", "press hand/9D", "wait frames 5", "press hand/9S", "wait frames 10",
              f"press {MELD}1", "wait hand 10 within 300", "wait frames 20",
              "press hand/QS", "wait frames 5", f"press {DISCARD}", f"wait view {BOARD} within 900"]
    for i, (name, points, score, gold) in enumerate(BOARD_ROWS):
        row = f"{BOARD_ROW}{i}_tr"
        steps += [f'check text "{row}/head/playerName" {name} within 300',
                  f'check text "{row}/jiesuanInfoNode/singleScore/Image/label" {points} within 300',
                  f'check text "{row}/jiesuanInfoNode/wholeScore/label" {score} within 300',
                  f'check text "{row}/jiesuanInfoNode/winGold/label" {gold} within 300']
    steps += shot(shots, "board" if n == 1 else "board-2")
    # The board counts down and closes; no round follows, so the table lets the player go at once.
    steps += [f"wait closed {BOARD} within 900", "wait frames 20", f"press {MENU}", "wait frames 20", f"press {BACK}",
              f"wait view {LOBBY} within 600", f"wait closed rummy500_view within 60",
              f'check text "{LOBBY_GOLD}" {gold_text(after_gold)} within 300', "wait frames 20"]
    steps += shot(shots, "lobby" if n == 1 else "lobby-2")
    return "\n".join(steps) + "\n"


def drive(shots):
    first = GOLD + WON
    second = first + WON
    steps = ["wait view login_view within 300", "wait frames 20", road.COUNT.strip(), f"press {road.GUEST}",
             # The role login's table is entered; the enter's replay deals the hand again.
             "wait view rummy500_view within 900", "wait hand 13 within 600", "wait frames 60",
             f"screenshot {shots}/reentered.png"]
    text = "\n".join(steps) + "\n" + table_round(shots, 1, first)
    steps = [
        # The new-game notice greets the lobby; then the lobby at rest.
        f"press {NOTICE_CLOSE}", "wait closed newGameTips_view within 300", "wait frames 120", road.COUNT.strip(),
        # The Rummy 500 tile lies past the screen's right edge: the tiles are dragged left twice (how far one
        # drag carries depends on the frame rate), the second time at most to the row's end.
        f"drag {TILES}/item_4 onto {TILES}/item_0", "wait frames 60",
        f"drag {TILES}/item_7 onto {TILES}/item_2", "wait frames 60",
        f"press {RUMMY500_TILE}", "wait view firstGuide_view within 300", "wait frames 20"]
    steps += shot(shots, "offer")
    steps += [f"press {OFFER_SKIP}", "wait view PlayInfo_view within 300", "wait frames 20"]
    steps += shot(shots, "stake")
    steps += [f"press {STAKE}", "wait view rummy500_view within 900", "wait hand 13 within 600", "wait frames 60"]
    steps += shot(shots, "dealt")
    text += "\n".join(steps) + "\n" + table_round(shots, 2, second)
    text += "wait frames 120\n" + road.COUNT + "quit 0\n"
    return text


def check_requests(result, token):
    field = road.field
    frames = road.frames
    record = result.record
    result.expect([line for line in record if line.startswith("login ")] == [f"login account={result.account}"],
                  "one guest login, with the device id of the settings store")
    role = frames(record, "lobby", 12289)
    result.expect(len(role) == 1 and field(role[0], "token") == token, "one role login, with the login token")
    match = frames(record, "lobby", 12291)
    result.expect(len(match) == 1 and field(match[0], "gameType") == "4" and field(match[0], "point2Glod") == "1",
                  f"one Rummy 500 match (play method 4) at the second gold stake (its index), for the second table")
    enter = frames(record, "game", 16385)
    golds = [str(GOLD), str(GOLD + WON)]
    result.expect(len(enter) == 2 and all(field(e, "token") == token and field(e, "gameId") == str(GAME_ID)
                                          and field(e, "gameInfo") == "" and field(e, "icon") == "0"
                                          and field(e, "avator") == "" and field(e, "reconnect") == "unset"
                                          and e.endswith(" name=Guest_10001") for e in enter)
                  and [field(e, "gold") for e in enter] == golds,
                  f"two enters of the table with the login token, the guest's name and head, no reconnect flag and "
                  f"the gold {golds}")
    picks = [(field(line, "pickType"), field(line, "poker")) for line in frames(record, "game", 24576)]
    result.expect(picks == PICKS * 2, f"the draws {PICKS} each table (0 the stock, 1 the pile down to a card)")
    melds = [(field(line, "index"), line.split(" pickCards=", 1)[1]) for line in frames(record, "game", 24578)]
    result.expect(melds == MELDS * 2, f"the new melds {MELDS} each table, the joker naming the card it stands for")
    thrown = [field(line, "card") for line in frames(record, "game", 24582)]
    result.expect(thrown == DISCARDS * 2, f"the discards {DISCARDS} each table")
    moves = [field(line, "card") and line.split(" card=", 1)[1] for line in frames(record, "game", 24584)]
    result.expect(moves == [DEALT_ORDER], f"one hand order, the second table's deal as the fan sorts it: {DEALT_ORDER}"
                  " (the re-entered table's replayed deal keeps the server's order)")
    quits = frames(record, "game", 16404)
    result.expect([field(q, "quit") for q in quits] == ["unset", "unset"], "each leave sends the quit without its flag")
    result.expect(not frames(record, "game", 24592), "no robot answer: the service asked for none")


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    stretch = road.load_factor()
    result, shots = table_road.run(cardroom, loopback, key_dir, work, SCRIPT, drive, LIMIT * stretch, started)
    table_road.check_run(result, shots, SHOTS)
    check_requests(result, "loopback-login-token")

    result.expect(len(result.counts) == 3, "a count report at the login screen and after each table")
    before, first, second = result.counts
    result.expect(before.get("rummy500Kept") == "0" and first.get("rummy500Kept") == str(KEPT),
                  f"the first table keeps {KEPT} things for the later ones: {before.get('rummy500Kept')} -> "
                  f"{first.get('rummy500Kept')}")
    # The role login's re-entry leaves one entry record in the global data, the lobby's match both; the next
    # entry replaces them, so they never grow past the 13-card road's bound.
    bound, _ = road.KEPT["globalDataKept"]
    result.expect(all(int(c["globalDataKept"]) <= bound for c in (first, second)),
                  f"more than {bound} entry records stay in the global data")
    changed = table_road.unchanged({k: v for k, v in first.items() if k != "globalDataKept"}, second)
    result.expect(not changed, "the second table left behind: " + ", ".join(changed))
    print("rummy500 road: counts after the first table: " + " ".join(f"{k}={v}" for k, v in first.items()))
    table_road.report_time(started, LIMIT, "rummy500 road")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("rummy500 road: " + str(failure), file=sys.stderr)
        sys.exit(1)
