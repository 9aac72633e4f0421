#!/usr/bin/env python3
"""The main road as a player takes it, in one cardroom process against the loopback service.

  check_road.py CARDROOM LOOPBACK KEY_DIR ROUND_JSON WORK_DIR RUN

RUN is one of
  road            start, login screen, guest login, "lobby_view_real2", its 13-card button, the stake panel,
                  a stake, the match, the dealt table, picks and discards (one with the card held while a
                  screenshot is taken) until the hand melds, the declare from the banner, the settlement
                  board and its rows (the own row with the balance after the win), its leave button and
                  "lobby_view_real2" again, whose balance the service's money update has brought to the
                  board's figure; five such rounds in the one process, after each of which what the table
                  takes (bus subscribers, handlers, objects, routines, delayed calls, timers, tweens, game
                  data, card registries) must be back to what it was before the first; the requests the
                  service received are checked field by field, and no drawing fault (a picture missing, a
                  text cut, a text on another, a text or button past the screen's edge) may be logged;
  lobby-silence   the lobby stops answering heartbeats while the lobby shows: the client reconnects, the
                  lobby view closes and opens again;
  game-cut        the game connection is cut mid-frame at the first discard: the client reconnects, the
                  replay restores the table and the round goes on to the settlement board and the lobby;
  split           one round, to the settlement board and the lobby, with every frame of both servers split
                  into 7-byte pieces.
Its pace marks are two minutes for the road and one for each other run, the start, the service and the client
included (measured by `bench/road_bench --roads`). Screenshots go to WORK_DIR/shots. Exits 0 when the run holds, else prints what did not and exits 1.
"""
import json
import os
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import time

ROOT = "SceneConfig/UGUI/Root"
GUEST = f"{ROOT}/login_view/logicLayer_tr/btnGuest_tr"
LOBBY = "lobby_view_real2"
GIN13 = f"{ROOT}/{LOBBY}/AlphaEvent_tr/ItemsContainer_tr/_13card_tr"
STAKES = f"{ROOT}/PlayInfo_view/ViewNode_tr/detailInfoNode"
GOLD_TAB = f"{STAKES}/bg1/twoTabNode_tr/TabGold_tr"
# 50,000 gold sits in the second gold range (10,000 to 100,000).
STAKE = f"{STAKES}/GoldNode_tr/btnGold_1"
PILE = f"{ROOT}/secondView_tr/pileParent/pileCard_tr"
DISCARD_PILE = f"{ROOT}/secondView_tr/Table_tr/throwTouch_tr"
BANNER = f"{ROOT}/secondView_tr/GinLock_tr"
BOARD = "jiesuan_view"
ROWS = f"{ROOT}/{BOARD}/Scroll View/Viewport/scrollContent_tr"
LEAVE = f"{ROOT}/{BOARD}/parent/levelParent_tr/levelBtn_tr"
SHOTS = ["loading", "login", "lobby", "stake", "deal", "drag", "declare", "declared", "ending", "settle", "lobby-back"]
ROUNDS = 5
# The round of road_round.json: the dealt hand sorted melds once KC and QD are thrown for 3D and 3S, and
# the third pick, 8S, is the card the declare throws.
TURNS = [("KC", "2C 3C 4C|6D 7D 8D 9D|QD|JS QS KS|3H 3D"), ("QD", "2C 3C 4C|6D 7D 8D 9D|JS QS KS|3H 3D 3S")]
DECLARE = ("8S", "2C 3C 4C|6D 7D 8D 9D|JS QS KS|3H 3D 3S")


def gold_text(amount):
    """A balance as the client shows it: thousands split by commas."""
    return f"{amount:,}"


# The stake of road_round.json: a point is worth 10 chips, so each rival loses its points times 10 and the
# winner takes what they lose.
POINT_GOLD = 10
RIVAL_POINTS = [("Ravi", 80), ("Mina", 160)]
# The board's rows, the own win first, then the rivals in the settlement's order: name, points, gold.
WIN = POINT_GOLD * sum(points for _, points in RIVAL_POINTS)
OWN_ROW = ("0", gold_text(WIN))
BOARD_ROWS = [(name, str(points), gold_text(-points * POINT_GOLD)) for name, points in RIVAL_POINTS]
# The player's gold in road_round.json before the first round, and what each won round adds: the board's own
# row shows the balance after the round, and the service's money update brings the lobby's balance to it.
GOLD = 50000
LOBBY_GOLD = f"{ROOT}/{LOBBY}/AlphaEvent_tr/HeadInfo/headCoin/headCoinLabel_txt"
# How long a run may take, start to end: the road's five rounds two minutes, a run under a fault one.
LIMITS = {"road": 120, "lobby-silence": 60, "game-cut": 60, "split": 60}


def pace_line(name, took, mark):
    """The line a road prints of its time, which `bench/road_bench --roads` reads."""
    return f"road pace: {name} took {took:.1f} s (mark {mark} s)"


def load_factor():
    """How many times over the machine's cores are asked for (1 when they are not): a limit holds for the
    client's own pace, so on a machine running more than it has cores for it stretches by that much."""
    try:
        return max(1.0, os.getloadavg()[0] / (os.cpu_count() or 1))
    except OSError:
        return 1.0


# Kept across tables on purpose, counted apart by the driver: the first table may add at most this many,
# and from then on each round must leave exactly what the first left.
KEPT = {
    "globalDataKept": (2, "the entered-game information and configuration (its stage machine and view creator) "
                          "stay in the global data until the next entry replaces them"),
    "pooledObjects": (4, "the game-centre panel (four objects) goes back to its scene-object pool, which makes none "
                         "in advance, and waits there for the next table"),
    "sceneTemplates": (4, "the table scene's chip and gold templates (two objects each) are made by the first table "
                          "and kept for the run"),
}
# Counted, printed, not the table's: the store's reconnect timer runs while billing is unavailable, in the
# lobby as at a table, and whether it waits at the moment of a count is the store's business.
OUTSIDE = {"storeRetry"}
# Before each count: the lobby's opening has played (20 frames after it shows, as before the first round)
# and the music's fade (a table's leaving fades the music out and the lobby's in, 2 s each) has ended, so
# the count does not depend on how fast the machine ran the round.
COUNT = "wait music within 300\nreport counts\n"


class Failed(Exception):
    pass


def start_service(loopback, key_dir, script, run_dir):
    ports = os.path.join(run_dir, "ports.txt")
    record = os.path.join(run_dir, "record.txt")
    for path in (ports, record):
        if os.path.exists(path):
            os.remove(path)
    proc = subprocess.Popen([loopback, "--key", os.path.join(key_dir, "login_private.pem"), "--script", script,
                             "--ports-file", ports, "--record", record],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    deadline = time.monotonic() + 10
    while not os.path.exists(ports):
        if proc.poll() is not None or time.monotonic() > deadline:
            raise Failed("the loopback service did not start: " + (proc.stdout.read() if proc.stdout else ""))
        time.sleep(0.02)
    with open(ports) as f:
        fields = dict(part.split("=") for part in f.read().split())
    return proc, int(fields["login"]), record


def stop_service(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, errors="replace") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def run_client(cardroom, data, drive_text, run_dir, settings, limit):
    drive = os.path.join(run_dir, "run.drive")
    with open(drive, "w") as f:
        f.write(drive_text)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_DATA_HOME"] = data
    args = [cardroom, "--drive", drive]
    for key, value in settings.items():
        args += ["--set", f"{key}={value}"]
    try:
        done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=limit)
    except subprocess.TimeoutExpired as e:
        said = [b.decode(errors="replace") if isinstance(b, bytes) else (b or "") for b in (e.stdout, e.stderr)]
        return 124, "".join(said) + f"\n(cardroom still ran after {limit} s)"
    return done.returncode, done.stdout + done.stderr


def device_id(data):
    db = sqlite3.connect(os.path.join(data, "cardroom", "settings.db"))
    try:
        row = db.execute("SELECT value FROM settings WHERE key = ?", ("engine.deviceUniqueIdentifier",)).fetchone()
        return row[0] if row else None
    finally:
        db.close()


def store_setting(data, key, text):
    db = sqlite3.connect(os.path.join(data, "cardroom", "settings.db"))
    try:
        # Type 3 is text, as the client's settings store writes it.
        db.execute("INSERT OR REPLACE INTO settings(key, type, value) VALUES(?, 3, ?)", (key, text))
        db.commit()
    finally:
        db.close()


# The renderer's drawing-fault lines, as the scene tests refuse them too.
FAULTS = ["image drawn without a picture", "text cut by its rectangle", "text drawn over another text",
          "text outside the screen", "rectangle outside the screen"]


def drawing_faults(data):
    """The renderer's lines for every drawing fault of the run's screenshots."""
    log_dir = os.path.join(data, "cardroom", "Log")
    out = []
    for name in sorted(os.listdir(log_dir)) if os.path.isdir(log_dir) else []:
        out += [line for line in read_lines(os.path.join(log_dir, name))
                if any("renderer: " + kind in line for kind in FAULTS)]
    return out


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def expect(condition, what, record, output):
    if not condition:
        raise Failed(what + "\n  service record:\n    " + "\n    ".join(record) + "\n  client output:\n" +
                     output[-5000:])


def field(line, name):
    for part in line.split(" "):
        if part.startswith(name + "="):
            return part[len(name) + 1:]
    return None


def frames(record, kind, msg_id):
    prefix = f"{kind} frame {msg_id}"
    return [line for line in record if line == prefix or line.startswith(prefix + " ")]


def to_table(shots):
    """From the login screen to the dealt table, a screenshot on each screen."""
    return "\n".join([
        "wait view login_view within 300",
        f"screenshot {shots}/login.png",
        f"press {GUEST}",
        f"wait view {LOBBY} within 600",
        "wait frames 20",
        f"screenshot {shots}/lobby.png",
        # What the lobby holds before any table, for the rounds to give back, once it is at rest: the
        # server-latency test starts on a delayed call 3 s after the login.
        "wait frames 120",
        COUNT.strip(),
        f"press {GIN13}",
        "wait view PlayInfo_view within 300",
        f"press {GOLD_TAB}",
        "wait frames 20",
        f"screenshot {shots}/stake.png",
        f"press {STAKE}",
        "wait view game_view within 600",
        # The deal's animation, then the own turn.
        "wait frames 150",
        f"screenshot {shots}/deal.png",
    ]) + "\n"


def first_turn(shots):
    """The pick from the closed pile, then the king of clubs held over the table and dropped on the discards."""
    return "\n".join([
        f"press {PILE}",
        "wait frames 40",
        "hold hand/KC",
        "wait frames 3",
        f"screenshot {shots}/drag.png",
        f"drop onto {DISCARD_PILE}",
        # The rivals' turns come back with the own turn.
        "wait frames 90",
    ]) + "\n"


def second_turn():
    return "\n".join([f"press {PILE}", "wait frames 40", f"drag hand/QD onto {DISCARD_PILE}", "wait frames 60"]) + "\n"


def declare(shots, won):
    """The third pick melds the hand: the banner offers the declare; then the board, its rows, and the way out
    to the lobby, whose balance shows what the board's own row does once `won` rounds are won."""
    steps = [f"press {PILE}", "wait hand 14 within 120", "wait frames 20"]
    if shots:
        steps.append(f"screenshot {shots}/declare.png")
    steps.append(f"press {BANNER}")
    if shots:
        # The own declare waiting on the rivals', then the round's end effect before the board.
        steps += ["wait frames 4", f"screenshot {shots}/declared.png", "wait frames 30", f"screenshot {shots}/ending.png"]
    steps += [f"wait view {BOARD} within 600", "wait frames 15"]
    rows = [(0, None) + OWN_ROW] + [(i + 1,) + row for i, row in enumerate(BOARD_ROWS)]
    for i, name, points, gold in rows:
        row = f"{ROWS}/Item_tr[{i}]"
        if name:
            steps.append(f'check text "{row}/head/name_txt" {name} within 60')
        else:
            steps.append(f'check text "{row}/head/getCoinNum_txt" {gold_text(GOLD + WIN * won)} within 60')
        steps += [f'check text "{row}/info/pointNum_txt" {points} within 60',
                  f'check text "{row}/info/coinNum_txt" {gold} within 60']
    if shots:
        # The rows' cards slide into their melds first.
        steps += ["wait frames 45", f"screenshot {shots}/settle.png"]
    steps += [f"press {LEAVE}", f"wait view {LOBBY} within 120", f"wait closed {BOARD} within 30", "wait frames 10"]
    # The service's money update after the settlement.
    steps.append(f'check text "{LOBBY_GOLD}" {gold_text(GOLD + WIN * won)} within 60')
    if shots:
        steps.append(f"screenshot {shots}/lobby-back.png")
    steps.append("wait frames 10")
    return "\n".join(steps) + "\n"


def next_round(won):
    """A round from the lobby, with no screenshots and no held card; `won` rounds are won after it."""
    return "\n".join([
        f"press {GIN13}", "wait view PlayInfo_view within 300", f"press {GOLD_TAB}", "wait frames 10",
        f"press {STAKE}", "wait view game_view within 600", "wait hand 13 within 300", "wait frames 60",
        "wait turn within 300", f"press {PILE}", "wait hand 14 within 120", "wait frames 10",
        f"drag hand/KC onto {DISCARD_PILE}", "wait hand 13 within 120",
        "wait turn within 300", f"press {PILE}", "wait hand 14 within 120", "wait frames 10",
        f"drag hand/QD onto {DISCARD_PILE}", "wait hand 13 within 120", "wait turn within 300",
    ]) + "\n" + declare(None, won) + COUNT


def counts_of(output):
    """The driver's count reports, in order, as dictionaries."""
    out = []
    for line in output.splitlines():
        if line.startswith("cardroom: drive: counts "):
            out.append(dict(part.split("=") for part in line[len("cardroom: drive: counts "):].split()))
    return out


def check_road_requests(record, output, token, account, discards, picks_made, matches=1, golds=None):
    """`golds`: the gold each enter carries, in order; the script's for every one unless given."""
    expect([line for line in record if line.startswith("login ")] == [f"login account={account}"],
           "one guest login, with the device id of the settings store", record, output)
    role = frames(record, "lobby", 12289)
    expect(len(role) >= 1 and field(role[0], "token") == token and field(role[0], "logintype") == "0",
           "the role login carries the login server's token", record, output)
    stakes = frames(record, "lobby", 12608)
    expect(any(field(line, "gameType") == "2" for line in stakes),
           "the stake table of 13-card points (play method 2) was asked for", record, output)
    match = frames(record, "lobby", 12291)
    expect(len(match) == matches and all(field(m, "gameType") == "2" and field(m, "point2Glod") == "1" for m in match),
           f"{matches} match request(s) for 13-card points at the second gold stake", record, output)
    enter = frames(record, "game", 16385)
    golds = golds or [GOLD] * len(enter)
    expect(len(enter) >= matches and all(field(e, "token") == token and field(e, "gameId") == str(0x5000 + 2)
                                         for e in enter) and [field(e, "gold") for e in enter] == [str(g) for g in golds],
           f"the enter carries the login token, the matched table and the player's gold {golds}", record, output)
    picks = frames(record, "game", 16393)
    expect(len(picks) == picks_made and all(field(p, "pickType") == "0" for p in picks),
           f"{picks_made} picks, each from the closed pile", record, output)
    thrown = [(field(line, "discard"), line.split(" groups=", 1)[1] if " groups=" in line else None)
              for line in frames(record, "game", 16395)]
    expect(thrown == discards, f"the discards {discards} in order, each with the hand's groups without it",
           record, output)


def check_round_requests(record, output, token, account, rounds):
    """Every round's requests, field by field: the dealt hand's groups, the picks, the discards, the declare."""
    check_road_requests(record, output, token, account, TURNS * rounds, 3 * rounds, rounds,
                        [GOLD + WIN * n for n in range(rounds)])
    expect(len(frames(record, "game", 16385)) == rounds, f"one enter a round ({rounds})", record, output)
    uploads = [line.split(" groups=", 1)[1] for line in frames(record, "game", 16401)]
    dealt = sorted("2C 3C 4C KC 6D 7D 8D 9D QD JS QS KS 3H".split())
    expect(len(uploads) == rounds and all(sorted(u.replace("|", " ").split()) == dealt for u in uploads),
           "one upload a round, of the dealt hand's groups", record, output)
    declares = [(field(line, "declare"), line.split(" groups=", 1)[1]) for line in frames(record, "game", 16397)]
    expect(declares == [DECLARE] * rounds, f"one declare a round of {DECLARE[0]} with the groups without it",
           record, output)
    expect(len(frames(record, "game", 16404)) == rounds, "the board's leave sends the quit", record, output)


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, round_json, work, run = sys.argv[1:7]
    if run not in LIMITS:
        raise Failed("unknown run " + run)
    stretch = load_factor()
    shutil.rmtree(work, ignore_errors=True)
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    data = os.path.join(work, "data")
    with open(os.path.join(key_dir, "login_public.xml")) as f:
        public_xml = f.read().strip()
    with open(round_json) as f:
        script = json.load(f)
    token = script.get("login", {}).get("token", "loopback-login-token")

    # A first short run makes the settings store and its device id, which the service then wants as the account.
    rc, output = run_client(cardroom, data, f"wait frames 5\nscreenshot {shots}/loading.png\nquit 0\n", work, {}, 60)
    expect(rc == 0, f"the first start exited with {rc}", [], output)
    # The device id the settings store keeps; the client makes one on first need unless it is there.
    account = device_id(data)
    if not account:
        account = "road-device-7f3e21"
        store_setting(data, "engine.deviceUniqueIdentifier", account)
    script.setdefault("login", {})["account"] = account
    script["faults"] = {"lobby-silence": {"lobbySilentAfterBeats": 1, "lobbySilentBeats": 1},
                        "game-cut": {"gameCloseAtDiscard": 1},
                        "split": {"splitFrames": 7}}.get(run, {})
    script_path = os.path.join(work, "script.json")
    with open(script_path, "w") as f:
        json.dump(script, f)

    service, login_port, record_path = start_service(loopback, key_dir, script_path, work)
    settings = {"net.environment": "4", "net.loginHost.4": "127.0.0.1", "net.loginPort": str(login_port),
                "login.deviceVerifyKey": public_xml}
    try:
        if run == "road":
            drive = (to_table(shots) + first_turn(shots) + second_turn() + declare(shots, 1) + COUNT +
                     "".join(next_round(n) for n in range(2, ROUNDS + 1)) + "quit 0\n")
        elif run == "split":
            drive = to_table(shots) + first_turn(shots) + second_turn() + declare(shots, 1) + "quit 0\n"
        elif run == "lobby-silence":
            # A beat every 10 s: the second goes unanswered and the client reconnects. The stake panel is
            # open over the lobby then; the new session closes every view and opens the lobby again.
            drive = "\n".join([
                "wait view login_view within 300", f"press {GUEST}", f"wait view {LOBBY} within 600",
                f"press {GIN13}", "wait view PlayInfo_view within 300",
                "wait closed PlayInfo_view within 1500", f"wait view {LOBBY} within 30", "wait frames 10",
                f"screenshot {shots}/lobby-again.png", "quit 0"]) + "\n"
        elif run == "game-cut":
            drive = to_table(shots) + first_turn(shots) + "\n".join([
                # The discard's reply is cut: the client reconnects and the replay brings the rivals' moves.
                # The replay logs each frame it hands on; the discard's reply is among them.
                'wait log ".....CMD_S2C_GAME_DISCARD" within 900', "wait frames 60",
                f"screenshot {shots}/replayed.png",
            ]) + "\n" + second_turn() + declare(shots, 1) + "quit 0\n"
        # Only a hang guard: the pace is judged at the end, by the load over the whole run.
        left = 3 * LIMITS[run] * stretch - (time.monotonic() - started)
        rc, output = run_client(cardroom, data, drive, work, settings, max(1, left))
        time.sleep(0.1)  # the recorder's next pass
    finally:
        stop_service(service)
    record = read_lines(record_path)
    expect(rc == 0, f"{run}: cardroom exited with {rc}", record, output)
    expect(not [line for line in record if line.startswith("refused")], f"{run}: the service refused", record, output)
    faults = drawing_faults(data)
    expect(not faults, f"{run}: the renderer logged drawing faults:\n    " + "\n    ".join(faults), record, output)

    if run == "lobby-silence":
        expect(record.count("lobby connect") == 2 and len(frames(record, "lobby", 12289)) == 2,
               "lobby-silence: one reconnect with a second role login", record, output)
    elif run == "road":
        check_round_requests(record, output, token, account, ROUNDS)
        counts = counts_of(output)
        expect(len(counts) == ROUNDS + 1, f"road: a count report before the first round and after each of {ROUNDS}",
               record, output)
        # After every round what the table took is back to what the lobby held before the first: every
        # count, tweens and parked cards included. What is kept on purpose may grow at the first table by
        # at most its named amount, and must then hold.
        before = counts[0]
        for n, after in enumerate(counts[1:], 1):
            changed = [f"{k} {before[k]} -> {after.get(k)}" for k in before
                       if k not in KEPT and k not in OUTSIDE and after.get(k) != before[k]]
            expect(not changed, f"road: after round {n} the table left behind: " + ", ".join(changed), record, output)
            for k, (most, why) in KEPT.items():
                grew = int(after.get(k, -1)) - int(before[k])
                expect(0 <= grew <= most, f"road: after round {n} {k} {before[k]} -> {after.get(k)}, more than "
                       f"the {most} kept ({why})", record, output)
                expect(n == 1 or after.get(k) == counts[1][k], f"road: after round {n} {k} "
                       f"{counts[1][k]} -> {after.get(k)}: what is kept grew past the first table", record, output)
        print("road: counts before the first round: " + " ".join(f"{k}={v}" for k, v in counts[0].items()))
        for n, after in enumerate(counts[1:], 1):
            print(f"road: counts after round {n}: " + " ".join(f"{k}={v}" for k, v in after.items()))
    elif run in ("game-cut", "split"):
        # The one round to its end; after the cut the table is entered again with the same gold.
        enters = 2 if run == "game-cut" else 1
        check_road_requests(record, output, token, account, TURNS, len(TURNS) + 1, golds=[GOLD] * enters)
        declares = [(field(line, "declare"), line.split(" groups=", 1)[1]) for line in frames(record, "game", 16397)]
        expect(declares == [DECLARE], f"{run}: the declare of {DECLARE[0]} with the groups without it", record, output)
        expect(len(frames(record, "game", 16404)) == 1, f"{run}: the board's leave sends the quit", record, output)
    if run == "game-cut":
        expect(record.count("game connect") == 2 and len(frames(record, "game", 16385)) == 2,
               "game-cut: the game connection was made again and the table entered again", record, output)
    if run == "road":
        for name in SHOTS:
            path = os.path.join(shots, name + ".png")
            expect(os.path.exists(path) and png_size(path) == (1280, 720), f"road: no 1280x720 {path}", record,
                   output)
    print(pace_line(f"road ({run})", time.monotonic() - started, LIMITS[run]))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failed as failure:
        print("road: " + str(failure), file=sys.stderr)
        sys.exit(1)
