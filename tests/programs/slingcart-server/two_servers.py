#!/usr/bin/env python3
"""Two servers on one data folder: the second one says which folder is held, ends and leaves the folder alone, however
the lock file was removed or replaced meanwhile, and a killed server lets it go. A lock file that cannot be held, a
folder or a dangling link, keeps the server from starting and says why. A server started on an empty database file says
so in its log.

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


def refused(data, because):
    """A server started on the folder ends at once, saying so."""
    try:
        server = subprocess.run([BIN / "slingcart-server", "--port", "0", "--data-dir", data], capture_output=True,
                                text=True, timeout=60)
    except subprocess.TimeoutExpired:
        sys.exit(f"A server served on the folder where {because}")
    if server.returncode == 0 or str(data) not in server.stderr:
        sys.exit(f"The server did not say why it ended, where {because}:\n{server.stderr}")
    return server.stderr


def lock_file_taken_away(data):
    """The lock file removed, or replaced by another, while a server runs: a second one still finds the folder held."""
    lock = data / "in-use.lock"
    first = serving(data)
    try:
        lock.unlink()
        if "Another server is running" not in refused(data, "the lock file was removed"):
            sys.exit("The second server did not say that the folder is held, its lock file removed")
        lock.unlink(missing_ok=True)
        lock.write_text("")
        if "Another server is running" not in refused(data, "the lock file was replaced"):
            sys.exit("The second server did not say that the folder is held, its lock file replaced")
    finally:
        first.kill()
        first.wait()


def lock_file_unusable(data):
    lock = data / "in-use.lock"
    lock.unlink()
    lock.mkdir()
    if "in-use.lock is a folder" not in refused(data, "the lock file is a folder"):
        sys.exit("The server did not say that its lock file is a folder")
    lock.rmdir()
    lock.symlink_to(data / "nowhere")
    if "in-use.lock is a link" not in refused(data, "the lock file is a dangling link"):
        sys.exit("The server did not say that its lock file is a link")
    if (data / "nowhere").exists():
        sys.exit("The server made the file that its lock file's link points at")
    lock.unlink()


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

    lock_file_taken_away(data)
    lock_file_unusable(data)
    logged(serving(data))


with tempfile.TemporaryDirectory() as folder:
    main(pathlib.Path(folder) / "data")
