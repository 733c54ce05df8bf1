#!/usr/bin/env python3
"""The driver's clock: the same seed and script give the same picture, and play outpaces real time many times over.

Usage: clock.py BIN_FOLDER
"""
import os
import pathlib
import resource
import subprocess
import sys
import tempfile

BIN = pathlib.Path(sys.argv[1])
# Five shots into a busy level, each followed by 20 seconds of play.
TO_LEVEL = "level 30\n"
PLAY = "".join(f"aim {degrees} 1\nlet-go\nseconds 20\n" for degrees in (20, 30, 40, 25, 35))
PLAYED_SECONDS = 100
# It draws only for a screenshot, so it should manage at least this many game seconds in a second of processor time.
LEAST_SPEED = 20
# A build that checks every access of memory runs slower by about this much, and so does the game in it.
SLOWDOWN = float(os.environ.get("SLINGCART_SLOWDOWN", "1"))


def drive(script, seed=7):
    """Gives the processor time that the run took, its threads and the server's included."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run([BIN / "slingcart-drive", "--seed", str(seed), "-"], input=script, text=True, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)


def main():
    with tempfile.TemporaryDirectory() as folder:
        pictures = [pathlib.Path(folder, f"{run}.png") for run in ("first", "second", "other-seed")]
        getting_there = drive(TO_LEVEL)
        playing = [drive(f"{TO_LEVEL}{PLAY}screenshot {picture}\n") for picture in pictures[:2]]
        drive(f"{TO_LEVEL}{PLAY}screenshot {pictures[2]}\n", seed=8)
        first, second, other = (picture.read_bytes() for picture in pictures)

    speed = PLAYED_SECONDS / max(min(playing) - getting_there, 0.001)
    print(f"{PLAYED_SECONDS} s of play took {min(playing) - getting_there:.2f} s: {speed:.0f} times real time")
    troubles = []
    if first != second:
        troubles.append("The same seed and script gave two different pictures")
    if first == other:
        troubles.append("Another seed gave the same picture, so the comparison proves nothing")
    # An emulator's processor time says nothing of the game's own pace.
    least = LEAST_SPEED / SLOWDOWN
    if speed < least and not os.environ.get("SLINGCART_EMULATOR"):
        troubles.append(f"It played {speed:.1f} times faster than real time, not {least:.0f}")
    sys.exit("\n".join(troubles) or 0)


if __name__ == "__main__":
    main()
