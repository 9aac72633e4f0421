#!/usr/bin/env python3
"""The installed client stands on its own, outside the source tree.

  check_installed.py CMAKE BUILD_DIR LOOPBACK KEY_DIR

Installs the build with `cmake --install BUILD_DIR --prefix TMP/prefix` into a fresh temporary folder
(outside the source tree, so no assets/ folder lies above the executable), then from there:
1. `--screenshot`: the start-up screen is built from the packaged content, with every picture, and the
   built-in resources come from the installed packaged/Resources;
2. the login road of check_login_road.py (a fresh guest login, the second start from the login cache and
   the stored Google login, which hands over the built-in "googletoken") against the loopback service.
Exits 0 when both hold, else prints what did not and exits 1.
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# Said by a run that could not find its built-in content, or drew a picture it could not read.
REFUSED = ("failed to find the built-in assets", "from resource no content in file", "image drawn without a picture")


class Failed(Exception):
    pass


def main():
    cmake, build_dir, loopback, key_dir = sys.argv[1:5]
    top = tempfile.mkdtemp(prefix="cardroom-installed-")
    try:
        prefix = os.path.join(top, "prefix")
        done = subprocess.run([cmake, "--install", build_dir, "--prefix", prefix], capture_output=True, text=True)
        if done.returncode != 0:
            raise Failed("cmake --install failed:\n" + done.stdout + done.stderr)
        cardroom = os.path.join(prefix, "bin", "cardroom")
        resources = os.path.join(prefix, "bin", "packaged", "Resources")
        for path in (cardroom, os.path.join(resources, "bigVer.txt"), os.path.join(resources, "googletoken.txt"),
                     os.path.join(resources, "client_res", "prefab")):
            if not os.path.exists(path):
                raise Failed("not installed: " + path)

        # 1. The screenshot, run from the temporary folder.
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_DATA_HOME"] = os.path.join(top, "data-shot")
        shot = os.path.join(top, "shot.png")
        done = subprocess.run([cardroom, "--screenshot", shot], cwd=top, env=env, capture_output=True, text=True,
                              timeout=120)
        said = done.stdout + done.stderr
        if done.returncode != 0 or not os.path.exists(shot):
            raise Failed(f"--screenshot exited with {done.returncode}:\n" + said[-4000:])
        if "built-in from " + resources not in said:
            raise Failed("the built-in resources did not come from " + resources + ":\n" + said[-4000:])
        log_dir = os.path.join(env["XDG_DATA_HOME"], "cardroom", "Log")
        logged = ""
        for root, _, files in os.walk(log_dir):
            for name in files:
                with open(os.path.join(root, name), errors="replace") as f:
                    logged += f.read()
        for text in REFUSED:
            if text in said or text in logged:
                raise Failed(f'the installed client said "{text}":\n' + said[-4000:])

        # 2. The login road, from the same folder.
        done = subprocess.run([sys.executable, os.path.join(HERE, "check_login_road.py"), cardroom, loopback, key_dir,
                               os.path.join(top, "login-road")], cwd=top, capture_output=True, text=True,
                              timeout=600)
        if done.returncode != 0:
            raise Failed("the login road failed:\n" + (done.stdout + done.stderr)[-6000:])
        print("installed client: the screenshot and the login road run from " + prefix)
        return 0
    finally:
        shutil.rmtree(top, ignore_errors=True)


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failed as failure:
        print("installed client: " + str(failure), file=sys.stderr)
        sys.exit(1)
