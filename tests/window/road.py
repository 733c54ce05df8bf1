#!/usr/bin/env python3
"""A first launch in the game's real window: wins a level with the real mouse, with sound, and closes the window.

Usage: xvfb-run road.py BIN_FOLDER
"""
import array
import ctypes
import os
import pathlib
import subprocess
import sys
import tempfile
import time

BIN = pathlib.Path(sys.argv[1])
# Under a user-mode emulator the game runs some ten times slower, and the X server waits on it.
SLOWER = 5 if os.environ.get("SLINGCART_EMULATOR") else 1
PATIENCE_SECONDS = 240 * SLOWER
# In a window of 640 x 360, which a software renderer can keep up with.
SIZE = "640x360"
TERMS_ACCEPT = (320, 302)
ACCEPT_BUTTONS = (355, 232)
AGE_SLIDER, AGE_CHOSEN, AGE_CONTINUE = (226, 219), (430, 219), (320, 265)
PLAY_BUTTON = (560, 320)
# The close button of a page that a stray tap on the terms' links opens inside the game.
PAGE_CLOSE = (460, 75)
START_BUTTON = (320, 292)
GRIP, FULL_PULL = (290, 150), (170, 160)
# Of 32768.
AUDIBLE_PEAK = 2000


class ClientMessage(ctypes.Structure):
    TYPE = 33
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]


def close(window):
    """Does what a window manager does for the close button."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    message = ClientMessage(type=ClientMessage.TYPE, window=window, format=32,
                            message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True,
                          timeout=60 * SLOWER).stdout


def stroke(window, start, *path):
    xdotool("mousemove", "--window", window, *start, "sleep", 0.2, "mousedown", 1, "sleep", 0.2)
    for point in path:
        xdotool("mousemove", "--window", window, *point, "sleep", 0.5)
    xdotool("mouseup", 1, "sleep", 0.3)


def drive(data, script):
    subprocess.run([BIN / "slingcart-drive", "--data-dir", data, "-"], input=script, text=True, check=True)


def server_has_a_win(data):
    return any(b'"id":"SagaLevel","amount":2' in path.read_bytes() for path in data.glob("server/server.sqlite*"))


def play(window, data):
    """The screen cannot be seen from here, but each of these gestures is harmless where it is out of place."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not server_has_a_win(data):
        if time.monotonic() > deadline:
            sys.exit("The level was not won")
        # The terms are accepted first, before a stray tap can land on one of their links.
        stroke(window, PAGE_CLOSE)
        stroke(window, TERMS_ACCEPT)
        stroke(window, ACCEPT_BUTTONS)
        stroke(window, AGE_SLIDER, AGE_CHOSEN)
        stroke(window, AGE_CONTINUE)
        stroke(window, PLAY_BUTTON)
        stroke(window, START_BUTTON)
        stroke(window, GRIP, FULL_PULL)


def speakers_into(recording):
    """Gives the environment in which the sound library's device is a file."""
    settings = recording.with_suffix(".conf")
    settings.write_text(f"[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile={recording}\n")
    return {"ALSOFT_CONF": str(settings)}


def peak_of(recording):
    sound = recording.read_bytes()
    return max(array.array("h", sound[sound.index(b"data") + 8:]), default=0)


def main(folder):
    data, recording = folder / "data", folder / "speakers.wav"
    game = subprocess.Popen([BIN / "slingcart", "--data-dir", data, "--size", SIZE], stderr=subprocess.PIPE, text=True,
                            env={**os.environ, "SDL_VIDEODRIVER": "x11", **speakers_into(recording)})
    try:
        window = int(xdotool("search", "--sync", "--onlyvisible", "--name", "^Slingcart$"))
        # Nothing here grants full screen, so the window keeps its size: the game must go on drawing at that size and
        # placing the pointer in it.
        xdotool("key", "--window", window, "F11", "sleep", 1)
        play(window, data)
        close(window)
        log = game.communicate(timeout=30 * SLOWER)[1]
    finally:
        game.kill()
    if game.returncode != 0 or "error:" in log.lower():
        sys.exit(f"The game ended with status {game.returncode}:\n{log}")
    if peak_of(recording) < AUDIBLE_PEAK:
        sys.exit("The game was silent")
    drive(data, 'to-map\nexpect-text PlayButton "Level 2"\n')


with tempfile.TemporaryDirectory() as folder:
    main(pathlib.Path(folder))
