"""What the table roads share: one cardroom process driven against the loopback service with a script, from a
fresh data folder, and the checks every road makes of its run (exit status, refusals, drawing faults, counts,
screenshots, its time)."""
import json
import os
import shutil
import time

import check_road as road


class Run:
    """A finished run: the service's record, the client's output and exit status, and the count reports."""

    def __init__(self, rc, output, record, data, account):
        self.rc = rc
        self.output = output
        self.record = record
        self.data = data
        self.account = account
        self.counts = road.counts_of(output)

    def expect(self, condition, what):
        road.expect(condition, what, self.record, self.output)


def run(cardroom, loopback, key_dir, work, script, drive, limit, started):
    """Runs `drive(shots)` against the service playing `script` (its login's account is filled in)."""
    shutil.rmtree(work, ignore_errors=True)
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    data = os.path.join(work, "data")
    with open(os.path.join(key_dir, "login_public.xml")) as f:
        public_xml = f.read().strip()
    script = json.loads(json.dumps(script))

    # A first short run makes the settings store and its device id, which the service then wants as the account.
    rc, output = road.run_client(cardroom, data, "wait frames 5\nquit 0\n", work, {}, 60)
    road.expect(rc == 0, f"the first start exited with {rc}", [], output)
    account = road.device_id(data)
    if not account:
        account = "table-road-device-5a91c0"
        road.store_setting(data, "engine.deviceUniqueIdentifier", account)
    script["login"] = {"account": account}
    script_path = os.path.join(work, "script.json")
    with open(script_path, "w") as f:
        json.dump(script, f)

    service, login_port, record_path = road.start_service(loopback, key_dir, script_path, work)
    settings = {"net.environment": "4", "net.loginHost.4": "127.0.0.1", "net.loginPort": str(login_port),
                "login.deviceVerifyKey": public_xml}
    try:
        # Only a hang guard: the pace is measured by the road bench.
        left = 3 * limit - (time.monotonic() - started)
        rc, output = road.run_client(cardroom, data, drive(shots), work, settings, max(1, left))
        time.sleep(0.1)  # the recorder's next pass
    finally:
        road.stop_service(service)
    return Run(rc, output, road.read_lines(record_path), data, account), shots


def check_run(result, shots, names):
    """The checks of every road: a clean exit, no refusal, no drawing fault, each screenshot at 1280x720."""
    result.expect(result.rc == 0, f"cardroom exited with {result.rc}")
    result.expect(not [line for line in result.record if line.startswith("refused")], "the service refused")
    faults = road.drawing_faults(result.data)
    result.expect(not faults, "the renderer logged drawing faults:\n    " + "\n    ".join(faults))
    for name in names:
        path = os.path.join(shots, name + ".png")
        result.expect(os.path.exists(path) and road.png_size(path) == (1280, 720), f"no 1280x720 {path}")


def unchanged(first, second):
    """The fields the second count changed, apart from what is not the table's."""
    return [f"{k} {first[k]} -> {second.get(k)}" for k in first if k not in road.OUTSIDE and second.get(k) != first[k]]


def report_time(started, limit, name):
    """Prints the road's time beside its mark. The pace is a speed figure, measured by `bench/road_bench --roads`
    on a release build; a test run's time depends on what else the machine runs."""
    print(road.pace_line(name, time.monotonic() - started, limit))
