#!/usr/bin/env python3
"""Two games on one data folder: the second one says so and leaves the folder alone, and a killed game lets it go. A
folder that stands where the lock file would be keeps neither the first game from playing nor the second from seeing
that the folder is held.

Usage: two_games.py BIN_FOLDER
"""
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

BIN = pathlib.Path(sys.argv[1])
PATIENCE_SECONDS = 120
OFF_SCREEN = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "ALSOFT_DRIVERS": "null"}
# What each language says, in part.
REFUSALS = {"C": "already running", "de": "läuft bereits", "ru": "уже запущен", "ar": "يعمل بالفعل"}


def snapshot(folder):
    return {path: (path.stat().st_mtime_ns, path.read_bytes()) for path in folder.rglob("*") if path.is_file()}


def stopped(process):
    """Whether every thread of the process has come to a stop: a signal is only sent when send_signal returns."""
    try:
        return all((task / "stat").read_text().rsplit(")", 1)[1].split()[0] in "Tt"
                   for task in pathlib.Path(f"/proc/{process.pid}/task").iterdir())
    except FileNotFoundError:
        return False


def main(data, refusals):
    first = subprocess.Popen([BIN / "slingcart", "--data-dir", data], env=OFF_SCREEN, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (data / "game" / "users").is_dir():
            if first.poll() is not None or time.monotonic() > deadline:
                sys.exit("The first game did not start")
            time.sleep(0.2)
        # Still, so that whatever changes in the folder from here on is the second game's doing.
        first.send_signal(signal.SIGSTOP)
        while not stopped(first):
            if time.monotonic() > deadline:
                sys.exit("The first game did not stop")
            time.sleep(0.01)
        before = snapshot(data)
        for language, refusal in refusals.items():
            try:
                second = subprocess.run([BIN / "slingcart", "--data-dir", data], env={**OFF_SCREEN, "LANGUAGE": language},
                                        capture_output=True, text=True, timeout=60)
            except subprocess.TimeoutExpired:
                sys.exit("A second game played on the folder that the first one holds")
            if second.returncode == 0 or refusal not in second.stderr or str(data) not in second.stderr:
                sys.exit(f"The second game, in {language}, did not say that the folder is held:\n{second.stderr}")
        if snapshot(data) != before:
            sys.exit("The second game touched the first one's files")
    finally:
        first.kill()
        first.wait()
    # Killed, it can hold nothing.
    subprocess.run([BIN / "slingcart-drive", "--data-dir", data, "-"], input="to-map\n", text=True, check=True,
                   env=OFF_SCREEN, stdout=subprocess.DEVNULL, timeout=PATIENCE_SECONDS)


with tempfile.TemporaryDirectory() as folder:
    main(pathlib.Path(folder) / "data", REFUSALS)
    blocked = pathlib.Path(folder) / "blocked"
    (blocked / "in-use.lock").mkdir(parents=True)
    main(blocked, {"C": REFUSALS["C"]})
