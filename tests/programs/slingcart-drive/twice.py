#!/usr/bin/env python3
"""Plays a script of the driver twice with one seed and one port for its server, and fails unless both runs print the
same and take the same screenshots to the byte. The first run's screenshots are then left in the working folder.

Usage: twice.py DRIVER SCRIPT [SEED]
Under an emulator the script is played once: it is many times slower there, and the native build compares.
"""
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return str(probe.getsockname()[1])


def play(driver, script, seed, port, folder):
    return subprocess.run([driver, "--seed", seed, "--server-port", port, script], cwd=folder, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, check=False)


# What the driver prints when another program took the port before its server could listen on it.
PORT_TAKEN = b"the local server listens on a free port instead"
TRIES = 5


def play_on_one_port(driver, script, seed, folders):
    """Plays in each folder one after the other, on one port, as the pages' addresses show it. The port was free when
    it was chosen, but on a busy machine another program may take it before the driver listens: then all play again on
    another."""
    for attempt in range(TRIES):
        port = free_port()
        again = attempt < TRIES - 1
        processes = []
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
            folder.mkdir()
            processes.append(play(driver, script, seed, port, folder))
            if processes[-1].returncode or (again and PORT_TAKEN in processes[-1].stdout):
                break
        if not again or PORT_TAKEN not in processes[-1].stdout:
            return processes


def pictures(folder):
    return {str(path.relative_to(folder)): path.read_bytes() for path in sorted(pathlib.Path(folder).rglob("*.png"))}


def main():
    driver, script = (str(pathlib.Path(argument).resolve()) for argument in sys.argv[1:3])
    seed = sys.argv[3] if len(sys.argv) > 3 else "1"
    runs = 1 if os.environ.get("SLINGCART_EMULATOR") else 2
    # Beside the working folder, as the driver finds the project's files from where it runs.
    folders = [pathlib.Path(tempfile.mkdtemp(prefix=f".{pathlib.Path(script).stem}-", dir=".")) for _ in range(runs)]
    try:
        processes = play_on_one_port(driver, script, seed, folders)
        outputs = [process.stdout for process in processes]
        for name, picture in pictures(folders[0]).items():
            pathlib.Path(name).parent.mkdir(parents=True, exist_ok=True)
            pathlib.Path(name).write_bytes(picture)
        sys.stdout.buffer.write(outputs[0])
        sys.stdout.flush()
        if processes[0].returncode:
            sys.exit(processes[0].returncode)
        if len(processes) == 1:
            return
        if processes[1].returncode:
            sys.exit(f"The second run with seed {seed} failed where the first passed:\n{outputs[1].decode()}")

        troubles = []
        if outputs[0] != outputs[1]:
            first, second = (output.decode(errors="replace").splitlines() for output in outputs)
            line = next((index for index, pair in enumerate(zip(first, second)) if pair[0] != pair[1]),
                        min(len(first), len(second)))
            troubles.append(f"The two runs printed differently from line {line + 1}:\n"
                            f"  {first[line] if line < len(first) else '(nothing)'}\n"
                            f"  {second[line] if line < len(second) else '(nothing)'}")
        first, second = pictures(folders[0]), pictures(folders[1])
        for name in sorted(first.keys() | second.keys()):
            if first.get(name) != second.get(name):
                troubles.append(f"{name} differs between the two runs")
                if name in second:
                    shutil.copy(folders[1] / name, pathlib.Path(name).with_suffix(".second.png"))
        if troubles:
            sys.exit(f"The same seed ({seed}) and script gave two different runs:\n" + "\n".join(troubles))
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
