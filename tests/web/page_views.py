"""The views of the page's tests, their fragments, the pictures' pixels and
the keys the tests press."""

import subprocess
import time

# The stored view, as the address names it.
STORED = {"solid": 5, "option": 3, "edges": 0, "paint": 1, "lat": -15, "lon": 75}


def fragment_of(view):
    return "&".join(f"{name}={view[name]}" for name in STORED)


def render_arguments(view):
    """vorlane-render's arguments that choose the view."""
    arguments = ["--solid", str(view["solid"]), "--option", str(view["option"]),
                 f"--latitude={view['lat']}", f"--longitude={view['lon']}"]
    if view["edges"]:
        arguments.append("--body-edges")
    if not view["paint"]:
        arguments.append("--no-paint-common")
    return arguments


def address_view(browser):
    """The view the page's address states now."""
    fragment = browser.evaluate("location.hash")
    pairs = dict(piece.split("=") for piece in fragment.lstrip("#").split("&"))
    return {name: int(pairs[name]) for name in STORED}


def await_address_view(browser, view, timeout_s):
    """The view in the page's address once it is view, or when timeout_s
    has passed: the page writes it when a change settles."""
    deadline = time.monotonic() + timeout_s
    while address_view(browser) != view and time.monotonic() < deadline:
        time.sleep(0.02)
    return address_view(browser)


def png_rgba(path):
    """A PNG file's picture, as width, height and RGBA bytes."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    rgba = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True,
                          capture_output=True).stdout
    return int(size[0]), int(size[1]), rgba


VIRTUAL_KEYS = {"End": 35, "Home": 36, "ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39,
                "ArrowDown": 40, "PageUp": 33, "PageDown": 34, "Tab": 9, " ": 32}
KEY_CODES = {" ": "Space"}
SHIFT_MODIFIER = 8
CTRL_MODIFIER = 2
