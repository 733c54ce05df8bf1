#!/usr/bin/env python3
"""The scripts' runs in pairs keep to one port: a port that another program takes before the driver listens on it has
both runs play again on another, rather than one run print that its server listens elsewhere and the pair differ.

Usage: twice_port.py
"""
import os
import pathlib
import subprocess
import sys
import tempfile

TWICE = pathlib.Path(__file__).with_name("twice.py")

# Stands for the driver: the first time it is run its port is taken, as another program can take it on a busy
# machine; each run prints the port that its pages show.
DRIVER = """#!/bin/sh
calls="$(dirname "$0")/calls"
echo "$4" >>"$calls"
if [ "$(wc -l <"$calls")" -eq 1 ]; then
    echo "warning: Cannot listen on 127.0.0.1 port $4: the local server listens on a free port instead"
    echo "pages at another port"
else
    echo "pages at port $4"
fi
"""


def main():
    with tempfile.TemporaryDirectory() as folder:
        driver = pathlib.Path(folder) / "driver"
        driver.write_text(DRIVER)
        driver.chmod(0o755)
        script = pathlib.Path(folder) / "play.scenario"
        script.write_text("frames 1\n")
        played = subprocess.run([sys.executable, TWICE, driver, script], cwd=folder, capture_output=True, text=True)
        calls = (pathlib.Path(folder) / "calls").read_text().split()
        if played.returncode or len(calls) != 3 or calls[1] != calls[2]:
            sys.exit(f"The pair did not play again on one port: {calls}\n{played.stdout}{played.stderr}")


if __name__ == "__main__":
    main()
