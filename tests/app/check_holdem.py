#!/usr/bin/env python3
"""The hold'em road as a player takes it, in one cardroom process against the loopback service.

  check_holdem.py CARDROOM LOOPBACK KEY_DIR WORK_DIR

The service starts with the player's hold'em table running (its hand dealt), so the guest's role login carries
the table and re-enters it, which the enter's replay rebuilds. The hand of road_holdem.json by the action bar:
the own call of the small blind's rest, then checks on every street to the showdown, which the own royal flush
wins; the next hand on the same connection, where the own seat folds at once and the rivals play it out; the
table's exit button back to "lobby_view_v2" showing the balance the service holds. Then the second table from
that lobby: the new-game notice closed, the hold'em tile, a stake and the match, the first hand again to its
showdown, the exit again. `report counts` is taken at the login screen and with the lobby at rest after each
table: the second table must leave what the first left, and what the first keeps for the later ones on purpose
may only be what check_road.py's KEPT names. Every request the service received is checked field by field, and
no drawing fault may be logged. Its pace mark is LIMIT s (measured by `bench/road_bench --roads`);
screenshots go to WORK_DIR/shots. Exits 0 when the road holds, else prints what did not and exits 1.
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
# Tiles are named by their show order: 5 is hold'em.
HOLDEM_TILE = f"{TILES}/item_5"
NOTICE_CLOSE = f"{ROOT}/newGameTips_view/ViewNode_tr/grop/act1_close_tr"
PANEL = f"{ROOT}/PlayInfo_view/ViewNode_tr/detailInfoNode"
# 5,000 gold sits in the first gold range (1,000 to 10,000).
STAKE = f"{PANEL}/GoldNode_tr/btnGold_0"
TABLE = f"{ROOT}/poker_view"
CALL = f"{TABLE}/call_tr/btnroot"
CHECK = f"{TABLE}/check_tr/btnroot"
FOLD = f"{TABLE}/fold_tr/btnroot"
MENU = f"{TABLE}/commonBtns_tr/btnsParent/rightTopNode/btnMenu_tr"
CLOSE = f"{TABLE}/commonBtns_tr/Down_tr/BtnClose_tr"
LOBBY_GOLD = f"{ROOT}/{LOBBY}/AlphaEvent_tr/HeadInfo/headCoin/headCoinLabel_txt"

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_holdem.json")) as f:
    SCRIPT = json.load(f)
GOLD = SCRIPT["lobby"]["gold"]
OWN = SCRIPT["lobby"]["roleId"]
ONE_BET = SCRIPT["texas"]["point2Gold"]
TABLE_ID = str(0x5000 + 8)
# The showdown hand: the own small blind (half a bet) and its call (the other half) go in, and the pot of the
# three players' bets comes back; the hand with the fold costs the own seat nothing (no blind of its own).
PAID = ONE_BET
POT = 3 * ONE_BET
AFTER_FIRST = GOLD - PAID + POT
AFTER_SECOND = AFTER_FIRST - PAID + POT
# The own raises of a showdown hand: the call of the small blind's rest, then a check on each street.
RAISES = [str(ONE_BET // 2), "0", "0", "0"]
# What the first table leaves in the scene-object pools for every later one, as measured: the hold'em card
# objects (four objects each) and the table's other pooled parts go back to their pools, which make none in
# advance. The pools are empty at the login screen.
KEPT_POOLED = 322
SHOTS = ["reentered", "showdown", "folded", "lobby", "stake", "dealt", "showdown-2", "lobby-2"]
LIMIT = 180


def shot(shots, name):
    return [f"screenshot {shots}/{name}.png"]


def showdown(shots, name):
    """A hand from the own first turn: the call, a check on each later street, then the pots shown."""
    steps = ["wait turn within 900", "wait frames 20", f"press {CALL}", "wait frames 30"]
    for _ in range(3):
        steps += ["wait turn within 900", "wait frames 20", f"press {CHECK}", "wait frames 30"]
    # The pots are shown one by one.
    steps += ["wait frames 150"] + shot(shots, name)
    return steps


def leave(shots, name, gold):
    # The exit sits in the menu the menu button opens (before the next hand builds the table anew).
    return [f"press {MENU}", "wait frames 20", f"press {CLOSE}", f"wait view {LOBBY} within 600", "wait closed poker_view within 60",
            f'check text "{LOBBY_GOLD}" {gold:,} within 300', "wait frames 20"] + shot(shots, name)


def drive(shots):
    steps = ["wait view login_view within 300", "wait frames 20", road.COUNT.strip(), f"press {road.GUEST}",
             # The role login's table is entered; the enter's replay deals the hand again.
             "wait view poker_view within 900", "wait turn within 900", "wait frames 30"]
    steps += shot(shots, "reentered")
    steps += showdown(shots, "showdown")
    # The next hand after the service's pause: the own seat is first to act and folds.
    steps += ["wait turn within 900", "wait frames 20", f"press {FOLD}", "wait frames 60"]
    steps += shot(shots, "folded")
    steps += leave(shots, "lobby", AFTER_FIRST)
    # The new-game notice greets the first lobby; then the lobby at rest.
    steps += [f"press {NOTICE_CLOSE}", "wait closed newGameTips_view within 300", "wait frames 120",
              road.COUNT.strip(),
              # The hold'em tile lies past the screen's right edge: the tiles are dragged left once.
              f"drag {TILES}/item_4 onto {TILES}/item_0", "wait frames 60",
              f"press {HOLDEM_TILE}", "wait view PlayInfo_view within 300", "wait frames 20"]
    steps += shot(shots, "stake")
    steps += [f"press {STAKE}", "wait view poker_view within 900", "wait turn within 900", "wait frames 30"]
    steps += shot(shots, "dealt")
    steps += showdown(shots, "showdown-2")
    steps += leave(shots, "lobby-2", AFTER_SECOND)
    steps += ["wait frames 120", road.COUNT.strip(), "quit 0"]
    return "\n".join(steps) + "\n"


def check_requests(result, token):
    field = road.field
    frames = road.frames
    record = result.record
    result.expect([line for line in record if line.startswith("login ")] == [f"login account={result.account}"],
                  "one guest login, with the device id of the settings store")
    role = frames(record, "lobby", 12289)
    result.expect(len(role) == 1 and field(role[0], "token") == token, "one role login, with the login token")
    match = frames(record, "lobby", 12291)
    result.expect(len(match) == 1 and field(match[0], "gameType") == "8",
                  "one hold'em match (play method 8) from the tile's stake, for the second table")
    enter = frames(record, "game", 16385)
    # The running hand had taken the own small blind before the guest's login came back to it.
    golds = [str(GOLD - ONE_BET // 2), str(AFTER_FIRST)]
    result.expect(len(enter) == 2 and all(field(e, "token") == token and field(e, "gameId") == TABLE_ID
                                          and field(e, "gameInfo") == "" and field(e, "icon") == "0"
                                          and field(e, "avator") == "" and field(e, "reconnect") == "unset"
                                          and e.endswith(f" name=Guest_{OWN}") for e in enter)
                  and [field(e, "gold") for e in enter] == golds,
                  f"two enters of the table {TABLE_ID} with the login token, the guest's name and head, no reconnect "
                  f"flag and the gold {golds}")
    raises = frames(record, "game", 20486)
    result.expect([field(r, "role") for r in raises] == [OWN] * 8
                  and [field(r, "multiple") for r in raises] == RAISES * 2,
                  f"each showdown hand's own raises {RAISES}, each naming the own role")
    result.expect(frames(record, "game", 16416) == ["game frame 16416"], "one fold, an empty body")
    quits = frames(record, "game", 16404)
    result.expect([field(q, "quit") for q in quits] == ["unset", "unset"], "each exit sends the quit without its flag")
    others = {20486, 16416, 16404, 16385, 16388}
    stray = [line for line in record if line.startswith("game frame ") and int(line.split()[2]) not in others]
    result.expect(not stray, "requests no step of the road asks for: " + "; ".join(stray))


def own_change_label(line):
    """A head's rising change of chips ("-50") drawn over the chip label it rises from, on its first frames: the
    roll's loss label starts on the number by its design. Every other drawing fault counts."""
    parts = line.split("text drawn over another text: ", 1)
    if len(parts) != 2:
        return False
    words = parts[1].split(" ")
    return (len(words) >= 5 and words[2] == "over" and words[0] == words[3] and words[0].endswith("/coinControl/coinRoot/coinNum")
            and words[1].startswith('"-'))


def check_run(result, shots, names):
    """table_road.check_run, the heads' own change labels apart."""
    result.expect(result.rc == 0, f"cardroom exited with {result.rc}")
    result.expect(not [line for line in result.record if line.startswith("refused")], "the service refused")
    faults = [line for line in road.drawing_faults(result.data) if not own_change_label(line)]
    result.expect(not faults, "the renderer logged drawing faults:\n    " + "\n    ".join(faults))
    for name in names:
        path = os.path.join(shots, name + ".png")
        result.expect(os.path.exists(path) and road.png_size(path) == (1280, 720), f"no 1280x720 {path}")


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    stretch = road.load_factor()
    result, shots = table_road.run(cardroom, loopback, key_dir, work, SCRIPT, drive, LIMIT * stretch, started)
    check_run(result, shots, SHOTS)
    check_requests(result, "loopback-login-token")

    result.expect(len(result.counts) == 3, "a count report at the login screen and after each table")
    if len(result.counts) == 3:
        before, first, second = result.counts
        # What the first table keeps for the later ones on purpose: the pooled objects by the amount named above,
        # the rest of check_road.py's KEPT each by its named amount at most. (The login screen's other counts
        # are not the lobby's, so only these are compared with it.)
        result.expect(before.get("pooledObjects") == "0" and first.get("pooledObjects") == str(KEPT_POOLED),
                      f"the first table leaves {KEPT_POOLED} pooled objects: {before.get('pooledObjects')} -> "
                      f"{first.get('pooledObjects')}")
        for key, (bound, why) in road.KEPT.items():
            if key == "pooledObjects":
                continue
            grew = int(first.get(key, "0")) - int(before.get(key, "0"))
            result.expect(grew <= bound, f"{key} grew by {grew} at the first table, more than {bound} ({why})")
        changed = table_road.unchanged(first, second)
        result.expect(not changed, "the second table left behind: " + ", ".join(changed))
        print("holdem road: counts after the first table: " + " ".join(f"{k}={v}" for k, v in first.items()))
    table_road.report_time(started, LIMIT, "holdem road")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("holdem road: " + str(failure), file=sys.stderr)
        sys.exit(1)
