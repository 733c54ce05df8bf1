#!/usr/bin/env python3
"""Two servers on one data folder: the second one says which folder is held, ends and leaves the folder alone, and a
killed server lets it go. A server started on an empty database file says so in its log.

Usage: two_servers.py BIN_FOLDER
"""
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

BIN = pathlib.Path(sys.argv[1])
PATIENCE_SECONDS = 120


def snapshot(folder):
    return {path: (path.stat().st_mtime_ns, path.read_bytes()) for path in folder.rglob("*") if path.is_file()}


def serving(data):
    """A server on the folder, once it says that it serves, and what it logged before."""
    server = subprocess.Popen([BIN / "slingcart-server", "--port", "0", "--data-dir", data], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + PATIENCE_SECONDS
    line = server.stdout.readline()
    if not line.startswith("Serving") or time.monotonic() > deadline:
        server.kill()
        sys.exit(f"The server did not start: {line}{server.stderr.read()}")
    return server


def logged(server):
    server.send_signal(signal.SIGTERM)
    return server.communicate(timeout=PATIENCE_SECONDS)[1]


def main(data):
    data.mkdir()
    (data / "server.sqlite").touch()
    first = serving(data)
    try:
        first.send_signal(signal.SIGSTOP)
        before = snapshot(data)
        try:
            second = subprocess.run([BIN / "slingcart-server", "--port", "0", "--data-dir", data], capture_output=True,
                                    text=True, timeout=60)
        except subprocess.TimeoutExpired:
            sys.exit("A second server served on the folder that the first one holds")
        if second.returncode == 0 or "Another server is running" not in second.stderr or str(data) not in second.stderr:
            sys.exit(f"The second server did not say that the folder is held:\n{second.stderr}")
        if snapshot(data) != before:
            sys.exit("The second server touched the first one's files")
        first.send_signal(signal.SIGCONT)
        log = logged(first)
        if f"The database {data / 'server.sqlite'} holds no player" not in log:
            sys.exit(f"The server on an empty database did not say so:\n{log}")
    finally:
        first.kill()
        first.wait()

    # Killed, it holds nothing.
    killed = serving(data)
    killed.kill()
    killed.wait()
    logged(serving(data))


with tempfile.TemporaryDirectory() as folder:
    main(pathlib.Path(folder) / "data")
