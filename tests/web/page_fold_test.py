#!/usr/bin/python3
"""The page's fold (折る) in headless Chromium: the folding net's canvas is
vorlane-render --net --fold's picture pixel for pixel, at stages set by the
slider, after ▶ has played the fold closed in about three seconds, and
after a drag has turned its view; played again from closed, the net opens
back onto its sheet.

usage: page_fold_test.py PAGE_DIR VORLANE_RENDER"""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_net_test import NetViewCase  # noqa: E402
from page_views import STORED, png_rgba, render_arguments  # noqa: E402

PAGE_DIR, RENDER = sys.argv[1:3]
# The drag's pixels to a degree, as the picture's drag turns it.
PIXELS_PER_DEGREE = 3
# ▶ folds in about three seconds; a loaded machine may stretch it.
PLAY_SECONDS = (2, 12)

# The figures and stages compared: solid, option, the hatch, per cent.
STAGES = (
    (5, 3, True, 50),
    (2, 3, True, 25),
    (4, 2, True, 75),
    (3, 2, False, 60),
    (1, 0, True, 1),
    (3, 1, True, 100),
)


class FoldTest(NetViewCase):
    def open_fold(self, solid, option, paint):
        self.open(solid, option, paint)
        self.wait_for("document.readyState === 'complete' && !!document.getElementById('Image')")
        self.open_view_by_keys()

    def set_fold(self, percent):
        self.evaluate(f"""(() => {{ const slider = document.getElementById('NetFold');
            slider.value = '{percent}';
            slider.dispatchEvent(new Event('input', {{ bubbles: true }})); return true; }})()""")

    def assert_fold_is_render(self, view, percent):
        path = os.path.join(self.scratch.name, "fold.png")
        subprocess.run([RENDER, "--net", "--fold", str(percent), *render_arguments(view),
                        "-o", path], check=True)
        width, height, expected = png_rgba(path)
        shown_width, shown_height, shown = self.browser.canvas_rgba("NetFoldPicture")
        self.assertEqual((shown_width, shown_height), (width, height))
        if shown != expected:
            differing = sum(shown[i:i + 4] != expected[i:i + 4] for i in range(0, len(shown), 4))
            self.fail(f"{differing} pixels differ from vorlane-render --fold {percent} for {view}")

    def test_stages_are_vorlane_renders(self):
        for solid, option, paint, percent in STAGES:
            with self.subTest(solid=solid, option=option, paint=paint, percent=percent):
                self.open_fold(solid, option, paint)
                self.set_fold(percent)
                self.assertTrue(self.evaluate("document.getElementById('NetSheet').hidden"))
                self.assertFalse(self.evaluate("document.getElementById('NetFoldPlace').hidden"))
                view = dict(STORED, solid=solid, option=option, paint=int(paint))
                self.assert_fold_is_render(view, percent)

    def test_play_closes_in_about_three_seconds_and_opens_again(self):
        self.open_fold(5, 3, True)
        started = time.monotonic()
        self.click("#NetPlay")
        self.wait_for("document.getElementById('NetFold').value === '100'")
        seconds = time.monotonic() - started
        self.assertGreaterEqual(seconds, PLAY_SECONDS[0])
        self.assertLessEqual(seconds, PLAY_SECONDS[1])
        self.assert_fold_is_render(dict(STORED), 100)
        self.click("#NetPlay")
        self.wait_for("document.getElementById('NetFold').value === '0'"
                      " && !document.getElementById('NetSheet').hidden")
        self.assertTrue(self.evaluate("document.getElementById('NetFoldPlace').hidden"))

    def test_a_drag_turns_the_folding_net(self):
        self.open_fold(2, 3, True)
        self.set_fold(40)
        x, y = self.evaluate(
            "(() => { const r = document.getElementById('NetFoldPicture')"
            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        degrees = 10
        moves = [(x, y, "mousePressed", 1)]
        moves += [(x + step * PIXELS_PER_DEGREE, y, "mouseMoved", 1) for step in range(1, degrees + 1)]
        moves += [(x + degrees * PIXELS_PER_DEGREE, y, "mouseReleased", 0)]
        for at_x, at_y, kind, buttons in moves:
            self.browser.call("Input.dispatchMouseEvent", type=kind, x=at_x, y=at_y,
                              button="left", buttons=buttons, clickCount=1)
        view = dict(STORED, solid=2, option=3, lon=STORED["lon"] + degrees)
        self.assert_fold_is_render(view, 40)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
