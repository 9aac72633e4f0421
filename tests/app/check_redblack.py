#!/usr/bin/env python3
"""The red/black road as a player takes it, in one cardroom process against the loopback service.

  check_redblack.py CARDROOM LOOPBACK KEY_DIR WORK_DIR

The service starts with the player's red/black table running, so the guest's role login carries the table and
re-enters it. Two rounds follow, each with a chip and an area pressed while betting is open and the settlement
(road_redblack.json: blue wins the first round, red the second); the next round's table, built at status 5 on the
same connection, takes the table's close button back to "lobby_view_v2"; its red/black tile and the match go back
to the table, and a third round plays. `report counts` is taken at the same point of every round (the settlement presented):
every count must equal the first round's, since a fresh table per round makes leaks add up. Every request the
service received is checked field by field, the own head's gold against the service's balance after each
settlement, one lucky-spin request per round end, and no drawing fault may be logged. Exits 0 when the road holds,
else prints what did not and exits 1.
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
# Tiles are named by their show order: 9, the last, is red/black.
REDBLACK_TILE = f"{TILES}/item_9"
NOTICE_CLOSE = f"{ROOT}/newGameTips_view/ViewNode_tr/grop/act1_close_tr"
TABLE = f"{ROOT}/red_black_view"
CHIP = f"{TABLE}/chips_tr/goldLevel{{}}_tr"
AREAS = {0: f"{TABLE}/desktop/blueArea_tr", 1: f"{TABLE}/desktop/redArea_tr", 2: f"{TABLE}/desktop/specalArea_tr"}
MENU = f"{TABLE}/commonBtn_tr/btnsParent/rightTopNode/btnMenu_tr"
CLOSE = f"{TABLE}/commonBtn_tr/Down_tr/BtnClose_tr"
OWN_HEAD_GOLD = f"{TABLE}/head0_tr/rb_head/coinControl/coinRoot/coinNum"

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_redblack.json")) as f:
    SCRIPT = json.load(f)
GOLD = SCRIPT["lobby"]["gold"]
OWN = SCRIPT["lobby"]["roleId"]
CHIPS = SCRIPT["redBlack"]["chips"]
TABLE_ID = str(0x5000 + 7)
# Each round's presses (chip, area): round 1 blue (which wins), round 2 red (which wins), round 3 (the first
# round again) luck (which loses).
PRESSES = [[(0, 0), (1, 0)], [(2, 1), (0, 1)], [(0, 2), (1, 2)]]
WINNERS = [0, 1, 0]


def balance_after(rounds):
    gold = GOLD
    for presses, winner in zip(PRESSES[:rounds], WINNERS[:rounds]):
        for chip, area in presses:
            gold -= CHIPS[chip]
            if area == winner:
                gold += 2 * CHIPS[chip]
    return gold


# The counts that move with the moment, and by how much a later round may stand above the first.
MOVING = {"objects": 8, "tweens": 8, "tweenNodes": 16}
SHOTS = ["reentered", "settle-1", "settle-2", "lobby", "settle-3"]
LIMIT = 240


def shot(shots, name):
    return [f"screenshot {shots}/{name}.png"]


def round_steps(shots, index):
    """A round from its betting to its settlement: the count report, the presses, the settle's gold."""
    steps = ["wait betting within 1200", "wait frames 10"]
    for chip, area in PRESSES[index]:
        steps += [f"press {CHIP.format(chip)}", "wait frames 5", f"press {AREAS[area]}", "wait frames 10"]
    # Betting ends, the settlement presents (about 13 s), the own head shows the balance. The counts are taken
    # there, with the table at rest: every round lays the same number of chips.
    steps += ["wait frames 600", f'check text "{OWN_HEAD_GOLD}" {balance_after(index + 1):,} within 600',
              "wait frames 30", "report counts"]
    return steps + shot(shots, f"settle-{index + 1}")


def drive(shots):
    steps = ["wait view login_view within 300", "wait frames 20", f"press {road.GUEST}",
             # The role login's table is entered.
             "wait view red_black_view within 900", "wait frames 30"]
    steps += shot(shots, "reentered")
    steps += round_steps(shots, 0)
    steps += round_steps(shots, 1)
    # The next round's table (status 5 on the same connection), then its close button.
    steps += ["wait betting within 1200", f"press {MENU}", "wait frames 20", f"press {CLOSE}",
              f"wait view {LOBBY} within 600", "wait closed red_black_view within 120", "wait frames 30"]
    steps += shot(shots, "lobby")
    # The new-game notice greets the first lobby; the red/black tile lies past the right edge.
    steps += [f"press {NOTICE_CLOSE}", "wait closed newGameTips_view within 300", "wait frames 60",
              # Dragged left twice: the tiles move by the width of the screen's row each time.
              f"drag {TILES}/item_4 onto {TILES}/item_0", "wait frames 60",
              f"drag {TILES}/item_7 onto {TILES}/item_4", "wait frames 60",
              f"press {REDBLACK_TILE}", "wait view red_black_view within 900"]
    steps += round_steps(shots, 2)
    steps += ["quit 0"]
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
    result.expect(len(match) == 1 and field(match[0], "gameType") == "7", "one red/black match (7) from the tile")
    enter = frames(record, "game", 16385)
    golds = [str(GOLD), str(balance_after(2))]
    result.expect(len(enter) == 2 and all(field(e, "token") == token and field(e, "gameId") == TABLE_ID
                                          and field(e, "gameInfo") == "" and field(e, "icon") == "0"
                                          and field(e, "avator") == "" and field(e, "reconnect") == "unset"
                                          and e.endswith(f" name=Guest_{OWN}") for e in enter)
                  and [field(e, "gold") for e in enter] == golds,
                  f"two enters of the table {TABLE_ID} with the login token, the guest's name and head, no reconnect "
                  f"flag and the gold {golds}")
    bets = [(field(b, "type"), field(b, "index")) for b in frames(record, "game", 24615)]
    want = [(str(area), str(chip)) for presses in PRESSES for chip, area in presses]
    result.expect(bets == want, f"the pressed bets {want} as type and index, one chip each: {bets}")
    quits = frames(record, "game", 16404)
    result.expect(len(quits) == 1 and field(quits[0], "quit") == "unset", f"one quit, an empty body: {quits}")
    # Every round end passes through the lobby view, which asks for the lucky spin once: the two next rounds
    # and the close (the guest's login goes straight back to its table, and the run stops in the third round).
    spins = frames(record, "lobby", 12595)
    result.expect(len(spins) == 3, f"one lucky-spin request per round end and lobby: {len(spins)}")
    others = {24615, 16404, 16385, 16388}
    stray = [line for line in record if line.startswith("game frame ") and int(line.split()[2]) not in others]
    result.expect(not stray, "requests no step of the road asks for: " + "; ".join(stray))


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    stretch = road.load_factor()
    result, shots = table_road.run(cardroom, loopback, key_dir, work, SCRIPT, drive, LIMIT * stretch, started)
    table_road.check_run(result, shots, SHOTS)
    check_requests(result, "loopback-login-token")
    result.expect(len(result.counts) == 3, "a count report at the settlement of each round")
    if len(result.counts) == 3:
        first = result.counts[0]
        for later in result.counts[1:]:
            # What the moment shows (chips and labels still in flight, the music's fade) moves the scene's
            # objects and tweens by a few; everything else must come back exactly.
            moving = {k: v for k, v in first.items() if k in MOVING}
            changed = table_road.unchanged({k: v for k, v in first.items() if k not in MOVING}, later)
            grown = [f"{k} {v} -> {later.get(k)}" for k, v in moving.items() if int(later.get(k, 0)) > int(v) + MOVING[k]]
            result.expect(not changed and not grown, "a later round left behind: " + ", ".join(changed + grown))
        print("redblack road: counts at the settlement: " + " ".join(f"{k}={v}" for k, v in first.items()))
    table_road.report_time(started, LIMIT, "redblack road")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("redblack road: " + str(failure), file=sys.stderr)
        sys.exit(1)
