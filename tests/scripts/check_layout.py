#!/usr/bin/env python3
"""scripts/check-layout on a small tree of its own: an include that points up the game's folders fails unless the list
of upward includes holds it, a listed include that is gone fails too, and --update rewrites the list.

Usage: check_layout.py
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layout"


def write(root, path, text):
    (root / path).parent.mkdir(parents=True, exist_ok=True)
    (root / path).write_text(text)


def run(root, *arguments):
    result = subprocess.run([root / "scripts" / "check-layout", *arguments], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    failures = []

    def expect(what, outcome, code, *printed):
        got_code, out = outcome
        if got_code != code or any(text not in out for text in printed):
            failures.append(f"{what}: wanted {code} and {printed}, got {got_code} and {out!r}")

    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "scripts").mkdir()
        shutil.copy(SCRIPT, root / "scripts")
        listed = root / "scripts" / "upward-includes.txt"
        write(root, "src/ui/Button.h", "#pragma once\n")
        write(root, "src/meta/Shop.h", '#pragma once\n#include "ui/Button.h"\n')
        write(root, "src/app/Loader.h", '#pragma once\n#include "meta/Shop.h"\n')
        expect("includes that point down", run(root), 0)

        write(root, "src/ui/Button.cpp", '#include "ui/Button.h"\n#include "meta/Shop.h"\n')
        expect("a new upward include", run(root), 1, 'src/ui/Button.cpp: "meta/Shop.h" points up')
        listed.write_text("src/ui/Button.cpp:meta/Shop.h\n")
        expect("a listed upward include", run(root), 0)

        write(root, "src/level/Sling.cpp", '#include "app/Loader.h"\n')
        expect("another upward include beside a listed one", run(root), 1, 'src/level/Sling.cpp: "app/Loader.h"')
        expect("--update lists it", run(root, "--update"), 0)
        if listed.read_text() != "src/level/Sling.cpp:app/Loader.h\nsrc/ui/Button.cpp:meta/Shop.h\n":
            failures.append(f"--update wrote {listed.read_text()!r}")

        write(root, "src/ui/Button.cpp", '#include "ui/Button.h"\n')
        expect("a listed include that is gone", run(root), 1, "lists src/ui/Button.cpp:meta/Shop.h, which is gone")
        expect("--update drops it", run(root, "--update"), 0)
        expect("the table", run(root, "--table"), 0, "| level | 0 | 0 |", "1 includes point up the order")

    for failure in failures:
        print(failure)
    return bool(failures)


if __name__ == "__main__":
    sys.exit(main())
