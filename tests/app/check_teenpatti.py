#!/usr/bin/env python3
"""The Teen Patti road as a player takes it, in one cardroom process against the loopback service.

  check_teenpatti.py CARDROOM LOOPBACK KEY_DIR WORK_DIR [road|game-cut]

The guest login to "lobby_view_real2", its Teen Patti button, the stake panel and a gold stake, the match, the
dealt table; the hand of road_teenpatti.json: the own see and chaal, Asha's side show asked of the own player
(accepted, she loses), the own chaal at rate 2, the own show with the two left, the end and the pot; the next
hand's deal, the exit button with its box, back to "lobby_view_real2" showing the balance the service holds.
`report counts` is taken with the lobby at rest before the table and after it: they must agree. Every request
the service received is checked field by field, and no drawing fault may be logged. "game-cut" cuts the game
connection mid-frame at the answer of the second own bet: the client goes back to the lobby, enters again, the
enter's replay restores the hand and it goes on to the same end. Screenshots go to WORK_DIR/shots. Exits 0
when the road holds, else prints what did not and exits 1.
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_road as road  # noqa: E402  (the service, client and record helpers)
import table_road  # noqa: E402  (the run and checks the table roads share)

ROOT = road.ROOT
LOBBY = road.LOBBY
TEENPATTI = f"{ROOT}/{LOBBY}/AlphaEvent_tr/ItemsContainer_tr/_3Patti_tr"
TABLE = f"{ROOT}/teenPatti_view"
SEE = f"{TABLE}/cardsGroupParent_tr/cardGroup_0/btnSee"
CHAAL = f"{TABLE}/operatorNode_tr/BtnBlind_tr"
RAISE = f"{TABLE}/operatorNode_tr/btnAdd_tr"
SHOW = f"{TABLE}/operatorNode_tr/btnShow_tr"
YES = f"{TABLE}/affirmThanCard_tr/btn_yes_tr"
MENU = f"{TABLE}/btnsParent/rightTopNode/btnMenu_tr"
BACK = f"{TABLE}/Down_tr/btnBack_tr"
SURE = f"{ROOT}/comPopWindow_view/ViewNode_tr/btnSure_tr"

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_teenpatti.json")) as f:
    SCRIPT = json.load(f)
GOLD = SCRIPT["lobby"]["gold"]
# The first hand at a boot of 100 (the stake kept as a blind bet, a seen player paying twice it): the own
# boot 100, chaal 200, chaal at rate 2 400 and the show 400 go in; the pot of 2,500 comes back.
PAID = 100 + 200 + 400 + 400
POT = 2500
AFTER = GOLD - PAID + POT
RAISES = ["1", "2"]
SHOTS = ["lobby", "stake", "dealt", "sideshow", "end", "next", "box", "lobby-back"]
LIMIT = 180


def drive(shots, cut):
    shot = lambda name: f"screenshot {shots}/{name}.png"  # noqa: E731
    steps = ["wait view login_view within 300", "wait frames 20", f"press {road.GUEST}",
             f"wait view {LOBBY} within 600", "wait frames 20", shot("lobby"),
             # The lobby at rest before the table, for the table to give back.
             "wait frames 120", road.COUNT.strip(),
             f"press {TEENPATTI}", "wait view PlayInfo_view within 300", f"press {road.GOLD_TAB}", "wait frames 20",
             shot("stake"), f"press {road.STAKE}", f"wait view teenPatti_view within 900",
             # The boot flies and the cards are dealt; the turns start once the deal has played.
             "wait turn within 900", "wait frames 30", shot("dealt"),
             f"press {SEE}", "wait frames 60", f"press {CHAAL}", "wait frames 60",
             # Asha asks the own player for a side show.
             "wait frames 30", shot("sideshow"), f"press {YES}", "wait frames 60",
             "wait turn within 900", "wait frames 30", f"press {RAISE}", "wait frames 10", f"press {CHAAL}",
             "wait frames 60"]
    if cut:
        # The bet's answer is cut: back to the lobby, entered again, the replay brings the hand back.
        steps += ["wait log reconnecting within 600", "wait view teenPatti_view within 900"]
    steps += ["wait turn within 900", "wait frames 30", f"press {SHOW}", "wait frames 45", shot("end"),
              # The board's pause, then the next hand's boot and deal.
              "wait frames 500", shot("next"),
              f"press {MENU}", "wait frames 20", f"press {BACK}", "wait view comPopWindow_view within 300",
              "wait frames 10", shot("box"), f"press {SURE}",
              f"wait view {LOBBY} within 600", "wait closed teenPatti_view within 60",
              f'check text "{road.LOBBY_GOLD}" {AFTER:,} within 300', "wait frames 20", shot("lobby-back"),
              "wait frames 120", road.COUNT.strip(), "quit 0"]
    return "\n".join(steps) + "\n"


def check_requests(result, token, cut):
    field = road.field
    frames = road.frames
    record = result.record
    match = frames(record, "lobby", 12291)
    result.expect(len(match) == 1 and field(match[0], "gameType") == "0",
                  "one Teen Patti match (play method 0) from the lobby's button")
    enter = frames(record, "game", 16385)
    enters = 2 if cut else 1
    result.expect(len(enter) == enters and all(field(e, "token") == token and field(e, "gameId") == str(0x5000)
                                               and field(e, "gold") == str(GOLD) and field(e, "reconnect") == "unset"
                                               and e.endswith(" name=Guest_10001") for e in enter),
                  f"{enters} enter(s) of the table with the login token, the guest's name, the gold {GOLD} and no "
                  "reconnect flag")
    see = frames(record, "game", 20481)
    result.expect([field(s, "role") for s in see] == ["10001"], "one see, naming the own role")
    bets = frames(record, "game", 20486)
    result.expect([field(b, "role") for b in bets] == ["10001"] * 2 and [field(b, "multiple") for b in bets] == RAISES,
                  f"two own bets at the rates {RAISES}")
    answers = frames(record, "game", 20494)
    result.expect([field(a, "status") for a in answers] == ["1"], "the side show asked of the own player accepted")
    shows = frames(record, "game", 20483)
    result.expect([field(s, "multiple") for s in shows] == ["1"], "one show at rate 1")
    quits = frames(record, "game", 16404)
    # The cut run's lost connection leaves without a quit: there is no connection to send it on.
    result.expect([field(q, "quit") for q in quits] == ["unset"], "the exit sends one quit without its flag")
    result.expect(not frames(record, "game", 16416), "no pack was sent")


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    run = sys.argv[5] if len(sys.argv) > 5 else "road"
    cut = run == "game-cut"
    script = json.loads(json.dumps(SCRIPT))
    if cut:
        script["teenPatti"]["cutAtBet"] = 2
    stretch = road.load_factor()
    result, shots = table_road.run(cardroom, loopback, key_dir, work, script, lambda s: drive(s, cut),
                                   LIMIT * stretch, started)
    table_road.check_run(result, shots, SHOTS)
    check_requests(result, "loopback-login-token", cut)
    result.expect(len(result.counts) == 2, "a count report with the lobby at rest before the table and after it")
    if len(result.counts) == 2:
        before, after = result.counts
        changed = table_road.unchanged({k: v for k, v in before.items() if k != "globalDataKept"}, after)
        result.expect(not changed, "the table left behind: " + ", ".join(changed))
        print("teenpatti road: counts after the table: " + " ".join(f"{k}={v}" for k, v in after.items()))
    table_road.report_time(started, LIMIT, f"teenpatti {run}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("teenpatti road: " + str(failure), file=sys.stderr)
        sys.exit(1)
