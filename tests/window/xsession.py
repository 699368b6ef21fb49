"""A private X display for the game's real window, and the mouse and window-manager requests a player makes on it."""

import ctypes
import json
import os
import queue
import re
import subprocess
import threading
import time


class XDisplay:
    """An Xvfb server on a display number that nobody else is using."""

    def __init__(self, size="720x1440"):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.server.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)

    def xdotool(self, *words):
        done = subprocess.run(["xdotool", *words], env={**os.environ, "DISPLAY": self.name},
                              capture_output=True, text=True, timeout=20)
        if done.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(words)}: {done.stderr.strip()}")
        return done.stdout

    def find_window(self, title, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                return int(self.xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()[0])
            except (RuntimeError, IndexError):
                time.sleep(0.1)
        raise TimeoutError(f"no window called {title} appeared")

    def find_dialog(self, title, timeout=20):
        """A message box: it names itself in a way that xdotool cannot read, so its name is read from the tree."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if found := self.windows_named(title):
                return found[0]
            time.sleep(0.1)
        raise TimeoutError(f"no message box called {title} appeared")

    def windows_named(self, title):
        """Every window of that name, shown or hidden."""
        pattern = re.compile(r"^\s*(0x[0-9a-f]+) " + re.escape(json.dumps(title)) + ":", re.MULTILINE)
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env={**os.environ, "DISPLAY": self.name},
                              capture_output=True, text=True, timeout=20).stdout
        return [int(found.group(1), 16) for found in pattern.finditer(tree)]

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", str(window), str(x), str(y))
        time.sleep(0.05)
        self.xdotool("click", "1")

    def close_window(self, window):
        """Asks the window to close, as a window manager's close button does."""
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 17)]

        display = x.XOpenDisplay(self.name.encode())
        if not display:
            raise RuntimeError(f"cannot open display {self.name}")
        event = ClientMessage(type=33, window=window, format=32,
                              message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
        event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.data[1] = 0  # CurrentTime
        x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x.XFlush(display)
        x.XCloseDisplay(display)


class Game:
    """The game's process, and the lines its probe writes: "probe SECONDS FRAME WHAT"."""

    def __init__(self, program, display, data_home, probe="taps", extra_env=None, args=()):
        env = {**os.environ, "DISPLAY": display.name, "XDG_DATA_HOME": data_home, "QUIVARN_PROBE": probe,
               "ALSOFT_DRIVERS": "null",
               "LP_NUM_THREADS": "2", **(extra_env or {})}
        self.started_at = time.monotonic()
        self.process = subprocess.Popen([program, *args], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, bufsize=1)
        self.marks = queue.Queue()
        self.output = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.output.append(line)
            words = line.split(maxsplit=3)
            if len(words) >= 4 and words[0] == "probe":
                self.marks.put((float(words[1]), int(words[2]), words[3].rstrip("\n")))
        self.marks.put(None)

    def next_mark(self, deadline):
        """The next mark, or None once the game has ended."""
        left = deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the game fell silent")
        try:
            return self.marks.get(timeout=left)
        except queue.Empty:
            raise TimeoutError("the game fell silent") from None

    def wait_for(self, predicate, timeout):
        deadline = time.monotonic() + timeout
        while (mark := self.next_mark(deadline)) is not None:
            if predicate(mark):
                return mark
        raise RuntimeError("the game ended early")

    def wait_exit(self, timeout=15):
        code = self.process.wait(timeout=timeout)
        self._reader.join(timeout=5)
        return code

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def tail(self, lines=40):
        return "".join(self.output[-lines:])


def parse_taps(what):
    """A "taps" mark as {"buttons": {label: (x, y)}, "arrows": {id: (x, y)}, "bombs": {id: moves left},
    "far": {id: (x, y)}, "fuses": {id: (moves left, key or None)}, "ready": bool}. A free bomb is among the arrows too;
    a far one is free but out of reach; a fuse is a bomb that is not free yet, with the free arrow that opens its
    way."""
    report = {"buttons": {}, "arrows": {}, "bombs": {}, "far": {}, "fuses": {}, "ready": False}
    for word in what.split()[1:]:
        kind, _, rest = word.partition(":")
        if kind == "board":
            report["ready"] = rest == "ready"
            continue
        name, _, point = rest.rpartition("@")
        x, y, *counts = (int(n) for n in point.split(","))
        if kind == "fuse":
            report["fuses"][name] = (counts[0], str(counts[1]) if len(counts) > 1 else None)
            continue
        if kind == "bomb":
            report["bombs"][name] = counts[0]
        report[{"button": "buttons", "far": "far"}.get(kind, "arrows")][name] = (x, y)
    return report
