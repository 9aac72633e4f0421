#!/usr/bin/env python3
"""The road from start to the lobby, as a person takes it, against the loopback service.

  check_login_road.py CARDROOM LOOPBACK KEY_DIR WORK_DIR

1. A fresh data folder: the login screen opens; the guest button logs in over HTTP with the
   device id of the settings store and a device-verify token the service accepts; the lobby
   connection's first frame is the role login (12289), which the service accepts.
2. The same folder again: the login screen again; the guest button reaches the lobby from
   "logincache.txt" with no HTTP request.
3. A stored Google login ("LASTLOGIN" = "eGoogle") with the Google stand-in scripted to
   succeed: logs in at once, without the login screen.
Exits 0 when every run holds, else prints what did not and exits 1.
"""
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

ROLE_LOGIN = 12289
GUEST_BUTTON = "SceneConfig/UGUI/Root/login_view/logicLayer_tr/btnGuest_tr"
LOBBY_CONNECT_LOG = "ws connect :ws://127.0.0.1"


class Failed(Exception):
    pass


def start_service(loopback, key_dir, run_dir):
    ports = os.path.join(run_dir, "ports.txt")
    record = os.path.join(run_dir, "record.txt")
    for path in (ports, record):
        if os.path.exists(path):
            os.remove(path)
    proc = subprocess.Popen([loopback, "--key", os.path.join(key_dir, "login_private.pem"), "--ports-file", ports,
                             "--record", record], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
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
    out, _ = proc.communicate(timeout=10)
    return out


def read_record(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def run_client(cardroom, data, drive_text, run_dir, settings):
    drive = os.path.join(run_dir, "run.drive")
    with open(drive, "w") as f:
        f.write(drive_text)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_DATA_HOME"] = data
    args = [cardroom, "--drive", drive]
    for key, value in settings.items():
        args += ["--set", f"{key}={value}"]
    done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout + done.stderr


def settings_value(data, key):
    db = sqlite3.connect(os.path.join(data, "cardroom", "settings.db"))
    try:
        row = db.execute("SELECT value FROM settings WHERE key = ?", (key,)).fetchone()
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


def device_verify_token(key_dir, run_dir):
    """A token the service accepts: the UTC milliseconds under the test key's public half."""
    public = os.path.join(run_dir, "login_public.pem")
    subprocess.run(["openssl", "pkey", "-in", os.path.join(key_dir, "login_private.pem"), "-pubout", "-out", public],
                   check=True, capture_output=True)
    ms = str(int(time.time() * 1000)).encode()
    sealed = subprocess.run(["openssl", "pkeyutl", "-encrypt", "-pubin", "-inkey", public, "-pkeyopt",
                             "rsa_padding_mode:pkcs1"], input=ms, check=True, capture_output=True).stdout
    import base64
    return base64.b64encode(sealed).decode()


def expect(condition, what, record, output):
    if not condition:
        raise Failed(what + "\n  service record: " + repr(record) + "\n  client output:\n" + output[-4000:])


def lobby_reached(record):
    return "lobby connect" in record and any(line.startswith(f"lobby frame {ROLE_LOGIN} ") for line in record)


def main():
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    data = os.path.join(work, "data")
    with open(os.path.join(key_dir, "login_public.xml")) as f:
        public_xml = f.read().strip()
    lobby_wait = f'wait log "{LOBBY_CONNECT_LOG}" within 300\nwait frames 20\nquit 0\n'
    guest_drive = f"wait view login_view within 300\npress {GUEST_BUTTON}\n" + lobby_wait

    # One service for every run: the login cache holds its lobby's address.
    service, login_port, record_path = start_service(loopback, key_dir, work)
    base = {"net.environment": "4", "net.loginHost.4": "127.0.0.1", "net.loginPort": str(login_port),
            "login.deviceVerifyKey": public_xml}

    def run(name, drive_text, extra=None, data_dir=data):
        seen = len(read_record(record_path))
        rc, output = run_client(cardroom, data_dir, drive_text, work, {**base, **(extra or {})})
        time.sleep(0.1)  # the recorder's next pass
        record = read_record(record_path)[seen:]
        expect(rc == 0, f"{name}: cardroom exited with {rc}", record, output)
        refusals = [line for line in record if line.startswith("refused")]
        expect(not refusals, f"{name}: the service refused", record, output)
        return record, output

    try:
        return road(run, data, work, cardroom, key_dir, base, guest_drive, lobby_wait)
    finally:
        stop_service(service)


def road(run, data, work, cardroom, key_dir, base, guest_drive, lobby_wait):
    # 1. Fresh data folder: the guest logs in over HTTP with the stored device id.
    record, output = run("fresh start", guest_drive)
    device_id = settings_value(data, "engine.deviceUniqueIdentifier")
    expect(device_id, "fresh start: no device id in the settings store", record, output)
    logins = [line for line in record if line.startswith("login ")]
    expect(logins == [f"login account={device_id}"], "fresh start: one guest login with the stored device id",
           record, output)
    expect(lobby_reached(record), "fresh start: the lobby's role login was not reached", record, output)
    expect(os.path.exists(os.path.join(data, "cardroom", "cache", "logincache.txt")),
           "fresh start: no logincache.txt", record, output)

    # 2. Second start: the login screen again, the lobby from the login cache, no HTTP request.
    record, output = run("second start", guest_drive)
    expect(not [line for line in record if line.startswith("login ")],
           "second start: the guest asked the login server although logincache.txt holds", record, output)
    expect(lobby_reached(record), "second start: the lobby's role login was not reached", record, output)

    # 3. A stored Google login logs in at once with the scripted Google account.
    google_data = os.path.join(work, "data-google")
    os.makedirs(os.path.join(google_data, "cardroom"))
    # The store is made by a first, short run; then the stored login type is set.
    rc, output = run_client(cardroom, google_data, "wait frames 1\nquit 0\n", work, base)
    expect(rc == 0, f"google set-up run exited with {rc}", [], output)
    store_setting(google_data, "LASTLOGIN", "eGoogle")
    token = device_verify_token(key_dir, work)
    # No login screen on the way: the drive fails if it is open once the lobby is reached.
    google_drive = lobby_wait.replace("quit 0\n", "wait closed login_view within 1\nquit 0\n")
    record, output = run("stored Google login", google_drive, {
        "device.google": "account", "device.google.account": "g-road-1", "device.google.token": token,
        "device.google.name": "Road", "device.google.avatar": "https://example.invalid/a.png"}, google_data)
    expect([line for line in record if line.startswith("login ")] == ["login account=g-road-1"],
           "stored Google login: one login with the Google account", record, output)
    expect(lobby_reached(record), "stored Google login: the lobby was not reached", record, output)
    print("login road: fresh start, second start from the cache and the stored Google login all reach the lobby")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failed as failure:
        print("login road: " + str(failure), file=sys.stderr)
        sys.exit(1)
