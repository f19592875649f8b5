#!/usr/bin/python3
"""The page puts on its canvas only the box a change drew in: after drags,
bar keys, new figures and a new size of the page, with no whole picture put
between, the canvas's pixels equal vorlane-render's picture of the view, at
device pixel ratios 1 and 2; and a bar's step puts a box smaller than the
canvas.

usage: page_repaint_test.py PAGE_DIR VORLANE_RENDER"""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import STORED_VIEWPORT, Browser, StaticServer  # noqa: E402
from page_views import (STORED, VIRTUAL_KEYS, await_address_view, fragment_of,  # noqa: E402
                        png_rgba, render_arguments)

PAGE_DIR, RENDER = sys.argv[1:3]
ADDRESS_TIMEOUT_S = 3

# Every putImageData on the picture's canvas, in the order made: the
# rectangle put, in the canvas's pixels, or null for a whole picture.
RECORD_PUTS = """(() => {
  const canvas = document.getElementById('Image');
  window.vorlanePuts = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (data, x, y, ...dirty) {
    if (this.canvas === canvas)
      window.vorlanePuts.push(dirty.length === 4 ? dirty : null);
    return put.call(this, data, x, y, ...dirty);
  };
  return true;
})()"""


class RepaintCase(unittest.TestCase):
    DEVICE_PIXEL_RATIO = 1

    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(PAGE_DIR)
        cls.browser = Browser([f"--force-device-scale-factor={cls.DEVICE_PIXEL_RATIO}"])
        cls.browser.set_viewport(*STORED_VIEWPORT, cls.DEVICE_PIXEL_RATIO)
        cls.scratch = tempfile.TemporaryDirectory(prefix="vorlane-page-repaint-test-")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()
        cls.scratch.cleanup()

    def open(self, fragment):
        self.browser.open(f"{self.server.origin}/index.html#{fragment}")
        self.browser.evaluate(RECORD_PUTS)

    def puts(self):
        """The puts since the last call."""
        return self.browser.evaluate("window.vorlanePuts.splice(0)")

    def assert_canvas_is_render_of(self, view, after):
        self.assertEqual(await_address_view(self.browser, view, ADDRESS_TIMEOUT_S), view, after)
        width, height, page = self.browser.canvas_rgba()
        path = os.path.join(self.scratch.name, "render.png")
        subprocess.run([RENDER, *render_arguments(view), f"--zoom={self.DEVICE_PIXEL_RATIO}",
                        "-o", path], check=True)
        expected = png_rgba(path)
        self.assertEqual((width, height), expected[:2], after)
        if page != expected[2]:
            differing = sum(page[i:i + 4] != expected[2][i:i + 4] for i in range(0, len(page), 4))
            self.fail(f"after {after}: {differing} pixels differ from vorlane-render's "
                      f"for {fragment_of(view)}")

    def centre(self):
        return self.browser.evaluate(
            "(() => { const r = document.getElementById('Image').getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2]; })()")

    def mouse(self, kind, x, y, buttons=1):
        self.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                          buttons=buttons, clickCount=1)

    def drag(self, moves):
        x, y = self.centre()
        self.mouse("mousePressed", x, y)
        for dx, dy in moves:
            self.mouse("mouseMoved", x + dx, y + dy)
        self.mouse("mouseReleased", x + moves[-1][0], y + moves[-1][1], buttons=0)

    def key(self, element_id, name):
        self.browser.evaluate(f"document.getElementById('{element_id}').focus()")
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                              windowsVirtualKeyCode=VIRTUAL_KEYS[name])

    def click(self, element_id):
        box = self.browser.evaluate(
            f"(() => {{ const r = document.getElementById('{element_id}')"
            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        self.mouse("mousePressed", *box)
        self.mouse("mouseReleased", *box, buttons=0)

    def test_steps_put_by_their_box_leave_the_picture_of_the_view(self):
        # A large figure first, so that its pixels must be cleared later.
        view = {"solid": 4, "option": 3, "edges": 1, "paint": 1, "lat": -60, "lon": 0}
        self.open(fragment_of(view))
        self.puts()
        for _ in range(3):
            self.key("TrackBarKdo", "ArrowRight")
        view = {**view, "lon": 3}
        self.assert_canvas_is_render_of(view, "three longitude keys")
        # Right 30 page pixels and up 45: ten degrees east, fifteen higher.
        self.drag([(10, -15), (20, -30), (30, -45)])
        view = {**view, "lat": -75, "lon": 13}
        self.assert_canvas_is_render_of(view, "a drag")
        self.click("RadioGroupN0")
        self.click("RadioGroupOption0")
        view = {**view, "solid": 1, "option": 0}
        self.assert_canvas_is_render_of(view, "a small figure after the large one")
        for _ in range(2):
            self.key("TrackBarIdo", "ArrowUp")
        view = {**view, "lat": -77}  # the latitude bar's top is its lowest value
        self.assert_canvas_is_render_of(view, "two latitude keys")
        puts = self.puts()
        self.assertTrue(puts, "the page put the changes on its canvas")
        self.assertNotIn(None, puts, "no whole picture was put after the first")

    def test_a_bar_step_puts_only_its_box(self):
        self.open(fragment_of(STORED))
        self.puts()
        self.key("TrackBarKdo", "ArrowRight")
        self.assert_canvas_is_render_of({**STORED, "lon": 76}, "one longitude key")
        puts = [box for box in self.puts() if box is None or (box[2] > 0 and box[3] > 0)]
        self.assertEqual(len(puts), 1, puts)
        left, top, width, height = puts[0]
        canvas = self.browser.evaluate(
            "[document.getElementById('Image').width, document.getElementById('Image').height]")
        self.assertTrue(0 <= left and left + width <= canvas[0], puts[0])
        self.assertTrue(0 <= top and top + height <= canvas[1], puts[0])
        self.assertLess(width * height, canvas[0] * canvas[1] / 2,
                        "a step of the stored view changes less than half the canvas")

    def test_a_new_size_puts_the_whole_picture_again(self):
        self.open(fragment_of(STORED))
        width, height = STORED_VIEWPORT
        self.browser.set_viewport(width + 200, height + 150, self.DEVICE_PIXEL_RATIO)
        self.browser.evaluate("new Promise((done) => requestAnimationFrame(() => done(true)))")
        self.browser.set_viewport(width, height, self.DEVICE_PIXEL_RATIO)
        self.browser.evaluate("new Promise((done) => requestAnimationFrame(() => done(true)))")
        self.puts()
        self.key("TrackBarKdo", "ArrowLeft")
        self.assert_canvas_is_render_of({**STORED, "lon": 74},
                                        "a larger page, the stored one again and a key")


class HighDensityRepaintTest(RepaintCase):
    """On a screen of device pixel ratio 2 the canvas has twice the pixels
    each way; the boxes are in the canvas's own pixels."""
    DEVICE_PIXEL_RATIO = 2


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
