#!/usr/bin/env python3
"""The 10-card gin road as a player takes it, in one cardroom process against the loopback service.

  check_gin_road.py CARDROOM LOOPBACK KEY_DIR WORK_DIR

The service starts with the player's gin game running (its first round dealt), so the guest's role login
carries the gin match and re-enters the table, which the enter's replay rebuilds mid-game. Then:
  the first round: a pick from the closed pile, the picked card thrown onto the discard pile, the rival's
  move, a second pick, the knock from the button; the round settlement board with the rival's lay-offs, its
  points on the own head and its countdown, then the next round's deal;
  the second round: the open pile's card taken and the gin declared; the board, then the game result's won
  face with the game's amounts, whose leave opens "lobby_view_v2" with the balance the service's money
  update brought;
  the second game from that lobby: the new-game notice closed, the tiles scrolled to the gin tile, its first
  press's tutorial offer skipped, the stake panel and a stake, the gin match, and the same two rounds to the
  result and the lobby again.
After each game, with the lobby at rest, `report counts` is taken: the second must equal the first (what the
first table keeps on purpose is in both). Every request the service received is checked field by field, and no
drawing fault may be logged. Its pace mark is 150 s (measured by `bench/road_bench --roads`);
screenshots go to WORK_DIR/shots. Exits 0 when the road holds, else prints what did not and exits 1.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_road as road  # noqa: E402  (the 13-card road's service, client and record helpers)
import table_road  # noqa: E402  (the run and checks the table roads share)

ROOT = road.ROOT
GUEST = road.GUEST
LOBBY = "lobby_view_v2"
TILES = f"{ROOT}/{LOBBY}/AlphaEvent_tr/ItemsContainer_tr/lobbyItemScrollRect_tr/Viewport/Content_tr"
# Tiles are named by their show order (3 names no game): 0 the 13-card game, 4 the fourth on screen, 7 gin.
GIN_TILE = f"{TILES}/item_7"
NOTICE_CLOSE = f"{ROOT}/newGameTips_view/ViewNode_tr/grop/act1_close_tr"
OFFER_SKIP = f"{ROOT}/firstGuide_view/ViewNode_tr/bg/skip_tr"
# 52,000 gold sits in the second gold range (10,000 to 100,000).
STAKE = f"{ROOT}/PlayInfo_view/ViewNode_tr/detailInfoNode/GoldNode_tr/btnGold_1"
PILE = road.PILE
OPEN_PILE = road.DISCARD_PILE
KNOCK = road.BANNER  # the knock / gin button shares the 13-card declare button's place
BOARD = f"{ROOT}/game_view/firstView_tr/JiesuanViewParent_tr/ginJiesuanView"
BOARD_COUNTDOWN = f"{BOARD}/nextRoundNode/title1/label"
BOARD_OWN_POINTS = f"{BOARD}/playerInfoNode/ownHeadNode/gin_sbar/value"
RESULT = "GinJiesuanResult_view"
WON = f"{ROOT}/{RESULT}/ViewNode_tr/normalWinNode_tr"
RESULT_LEAVE = f"{WON}/btnLeaveNormalWin_tr"
LOBBY_GOLD = f"{ROOT}/{LOBBY}/AlphaEvent_tr/HeadInfo/headCoin/headCoinLabel_txt"
# The centre panel's stake and jackpot, from the match the table was entered with (the role login's or the
# gin match's): the stake of level 1 and its share for the jackpot.
CENTRE = f"{ROOT}/secondView_tr/gin10game_center"
CENTRE_TEXTS = [(f"{CENTRE}/Bet_txt", "100"), (f"{CENTRE}/JackPot_txt", "20")]

GOLD = 50000
GAME_GOLD = 1500
JACKPOT_GOLD = 500
# The rounds: the dealt hands are sorted by suit on the table, so their runs stand together. The first round
# knocks with 2S (KS thrown) and the rival lays 4C and 8D off on the own runs: its deadwood 8S KH is 18, the
# own 2, so the own total is 16. The second takes JH from the open pile and goes gin (QC thrown) against the
# rival's 62: 16 + 62 + 25 = 103 ends the game at its target of 100.
SCRIPT = {
    "lobby": {"roleId": "10001", "gold": GOLD},
    "gin": {
        # The stake is a level of the client's stake table, as the match's detail names it: level 1 is 100.
        "gameId": 99101, "point2Gold": 1, "knockGin": False, "score": 100, "jackpot": 2000, "running": True,
        "rival": {"id": "20001", "name": "Ravi", "gold": 90000},
        "rounds": [
            {"deal": "AC 2C 3C 9D TD JD 5H 6H 7H KS", "upCard": "8C", "pileNum": 31, "picks": "QH 2S",
             "rivalMoves": [{"pick": "open", "discard": "9C"}],
             "settle": {"ownMelds": "AC 2C 3C|9D TD JD|5H 6H 7H", "ownDead": "2S",
                        "opMelds": "4S 5S 6S|QC QD QS", "opDead": "4C 8D 8S KH",
                        "layOffs": [{"card": "4C", "group": 0, "dir": 1}, {"card": "8D", "group": 1, "dir": 0}],
                        "ownWin": True, "ownPoints": 2, "opPoints": 18}},
            {"deal": "AS 2S 3S 4D 5D 6D 8H 9H TH QC", "upCard": "JH", "pileNum": 31,
             "settle": {"ownMelds": "4D 5D 6D|AS 2S 3S|8H 9H TH JH", "ownDead": "",
                        "opMelds": "6C 7C 8C", "opDead": "KC KD QS JS 9S 8S 5H",
                        "ownWin": True, "gin": True, "ownPoints": 0, "opPoints": 62}}],
        "gameOver": {"game": GAME_GOLD, "jackpot": JACKPOT_GOLD},
        # The board plays about 13 s and counts down 5 before it waits for the next deal; the real service
        # waits as long.
        "nextRoundMs": 19000,
    },
}
TOTAL = 103
DISCARDS = [("QH", "AC 2C 3C|9D TD JD|KS|5H 6H 7H")]
DECLARES = [("KS", "AC 2C 3C|9D TD JD|5H 6H 7H|2S"), ("QC", "4D 5D 6D|AS 2S 3S|8H 9H TH JH")]
PICKS = ["0", "0", "1"]
# The hand's groups as each change uploads them, with its round: the picked card at the fan's right end, each
# new deal as dealt. The re-entered first game's replayed deal uploads nothing (its order is the server's).
DEALT = [("1", "AC 2C 3C|9D TD JD|KS|5H 6H 7H")]
UPLOADS = [("1", "AC 2C 3C|9D TD JD|KS|5H 6H 7H|QH"), ("1", "AC 2C 3C|9D TD JD|KS|5H 6H 7H|2S"),
           ("2", "QC|4D 5D 6D|AS 2S 3S|8H 9H TH"), ("2", "QC|4D 5D 6D|AS 2S 3S|8H 9H TH JH")]
SHOTS = ["reentered", "knock", "board", "next-round", "gin", "result", "lobby", "offer", "stake", "dealt",
         "result-2", "lobby-2"]
# Four boards play about 70 s of the client's own real time (two round boards to the next deal, two to the
# result); the rest is the client's pace.
LIMIT = 150


def gold_text(amount):
    return f"{amount:,}"


def count_step():
    return road.COUNT.strip()


def game(shots, n, after_gold):
    """One game from the dealt table to the lobby: the knock round, the gin round, the result and its leave."""
    s = (lambda name: [f"screenshot {shots}/{name}.png"]) if shots else (lambda name: [])
    steps = [f'check text "{path}" {text} within 60' for path, text in CENTRE_TEXTS]
    steps += ["wait turn within 900", f"press {PILE}", "wait hand 11 within 120", "wait frames 10",
             f"drag hand/QH onto {OPEN_PILE}", "wait hand 10 within 120",
             "wait turn within 600", f"press {PILE}", "wait hand 11 within 120", "wait frames 20"]
    steps += s("knock")
    steps += [f"press {KNOCK}",
              # The lay-offs and the chips bring the round's 16 points to the own head; then the countdown.
              f'check text "{BOARD_OWN_POINTS}" 16 within 900', f'check text "{BOARD_COUNTDOWN}" 5 within 300']
    steps += s("board")
    # The next round comes on the service's clock, at about the countdown's end: the board goes, the new hand
    # is dealt.
    steps += ["wait turn within 900"]
    steps += s("next-round")
    steps += [f"press {OPEN_PILE}", "wait hand 11 within 120", "wait frames 20"]
    steps += s("gin")
    steps += [f"press {KNOCK}", f"wait view {RESULT} within 1500",
              # The won face: the game's amounts, the own points.
              f'check text "{WON}/valuePoint/normalWinCoins_txt" {gold_text(GAME_GOLD + JACKPOT_GOLD)} within 200']
    steps += s("result" if n == 1 else "result-2")
    steps += [f"press {RESULT_LEAVE}", f"wait view {LOBBY} within 600", f"wait closed {RESULT} within 60",
              f'check text "{LOBBY_GOLD}" {gold_text(after_gold)} within 300', "wait frames 20"]
    steps += s("lobby" if n == 1 else "lobby-2")
    return "\n".join(steps) + "\n"


def drive(shots):
    first = GOLD + GAME_GOLD + JACKPOT_GOLD
    second = first + GAME_GOLD + JACKPOT_GOLD
    steps = ["wait view login_view within 300", f"press {GUEST}",
             # The role login's gin match enters the table; the enter's replay deals the hand again.
             "wait view game_view within 900", "wait hand 10 within 600", "wait frames 60",
             f"screenshot {shots}/reentered.png"]
    text = "\n".join(steps) + "\n" + game(shots, 1, first)
    steps = [
        # The new-game notice greets the first lobby; then the lobby at rest.
        f"press {NOTICE_CLOSE}", "wait closed newGameTips_view within 300", "wait frames 120", count_step(),
        # The gin tile lies past the screen's right edge: the tiles are dragged left twice (how far one drag
        # carries depends on the frame rate), the second time at most to the row's end.
        f"drag {TILES}/item_4 onto {TILES}/item_0", "wait frames 60",
        f"drag {TILES}/item_6 onto {TILES}/item_2", "wait frames 60",
        f"press {GIN_TILE}", "wait view firstGuide_view within 300", "wait frames 20",
        f"screenshot {shots}/offer.png", f"press {OFFER_SKIP}", "wait view PlayInfo_view within 300",
        "wait frames 20", f"screenshot {shots}/stake.png", f"press {STAKE}",
        "wait view game_view within 900", "wait hand 10 within 600", "wait frames 60",
        f"screenshot {shots}/dealt.png"]
    text += "\n".join(steps) + "\n" + game(shots, 2, second)
    text += "wait frames 120\n" + count_step() + "\nquit 0\n"
    return text


def check_requests(record, output, token, account):
    expect = road.expect
    field = road.field
    frames = road.frames
    expect([line for line in record if line.startswith("login ")] == [f"login account={account}"],
           "one guest login, with the device id of the settings store", record, output)
    role = frames(record, "lobby", 12289)
    expect(len(role) == 1 and field(role[0], "token") == token, "one role login, with the login token", record, output)
    match = frames(record, "lobby", 12414)
    expect(len(match) == 1 and field(match[0], "gameType") == "3" and field(match[0], "gameBet") == "1",
           "one gin match (play method 3) at the second gold stake, for the second game", record, output)
    enter = frames(record, "game", 16385)
    golds = [str(GOLD), str(GOLD + GAME_GOLD + JACKPOT_GOLD)]
    expect(len(enter) == 2 and all(field(e, "token") == token and field(e, "gameId") == "99101"
                                   and field(e, "reconnect") == "unset" and field(e, "name") == "Guest_10001"
                                   for e in enter) and [field(e, "gold") for e in enter] == golds,
           f"two enters of the matched game with the login token, the guest's name, no reconnect flag and the "
           f"gold {golds}", record, output)
    picks = [field(line, "pickType") for line in frames(record, "game", 16393)]
    expect(picks == PICKS * 2, f"the picks {PICKS} each game (0 the closed pile, 1 the open)", record, output)
    thrown = [(field(line, "discard"), line.split(" groups=", 1)[1]) for line in frames(record, "game", 16395)]
    expect(thrown == DISCARDS * 2, f"the discards {DISCARDS} each game, with the hand's groups without it",
           record, output)
    declares = [(field(line, "declare"), line.split(" groups=", 1)[1]) for line in frames(record, "game", 16397)]
    expect(declares == DECLARES * 2, f"the knock and the gin {DECLARES} each game, with the groups", record, output)
    uploads = [(field(line, "round"), line.split(" groups=", 1)[1]) for line in frames(record, "game", 16401)]
    want = UPLOADS + DEALT + UPLOADS
    expect(uploads == want, f"the uploads with their rounds {want}", record, output)
    quits = frames(record, "game", 16404)
    expect([field(q, "quit") for q in quits] == ["unset", "unset"], "each result's leave sends the quit without "
           "its flag", record, output)
    expect(not frames(record, "game", 16447), "no ready request: the second game comes from the lobby",
           record, output)


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    stretch = road.load_factor()
    result, shots = table_road.run(cardroom, loopback, key_dir, work, SCRIPT, drive, LIMIT * stretch, started)
    table_road.check_run(result, shots, SHOTS)
    check_requests(result.record, result.output, "loopback-login-token", result.account)

    result.expect(len(result.counts) == 2, "a count report after each game")
    first, second = result.counts
    changed = table_road.unchanged(first, second)
    result.expect(not changed, "the second game left behind: " + ", ".join(changed))
    print("gin road: counts after the first game: " + " ".join(f"{k}={v}" for k, v in first.items()))
    table_road.report_time(started, LIMIT, "gin road")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("gin road: " + str(failure), file=sys.stderr)
        sys.exit(1)
