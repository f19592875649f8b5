#!/usr/bin/python3
"""The viewer's web page in headless Chromium, served on 127.0.0.1: its
pictures equal vorlane-render's pixel for pixel for views reached through the
address and through clicks, keys and a drag on its controls; its texts and
its controls' places are the window's; a bad address falls back to the
stored view; one bar step is timed in the page.

usage: page_test.py PAGE_DIR VORLANE_RENDER VORLANE_WINDOW_LAYOUT"""

import base64
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import STORED_VIEWPORT, Browser, StaticServer  # noqa: E402
from page_views import (CTRL_MODIFIER, KEY_CODES, SHIFT_MODIFIER, STORED,  # noqa: E402
                        VIRTUAL_KEYS, await_address_view, fragment_of, png_rgba,
                        render_arguments)

PAGE_DIR, RENDER, LAYOUT = sys.argv[1:4]
# A bar step in the page may take this long before the test fails; the
# target, 2 ms, is reported, since a shared machine's load is not the page's.
BAR_STEP_LIMIT_MS = 20
BAR_STEPS_TIMED = 200
ADDRESS_TIMEOUT_S = 3


def render_rgba(view, folder, zoom=1):
    """vorlane-render's picture of the view, as width, height and RGBA bytes."""
    path = os.path.join(folder, "render.png")
    subprocess.run([RENDER, *render_arguments(view), f"--zoom={zoom}", "-o", path], check=True)
    return png_rgba(path)


class PageCase(unittest.TestCase):
    """The server, the browser at a device pixel ratio and what the tests
    do on the page."""
    DEVICE_PIXEL_RATIO = 1
    EXTRA_FLAGS = []

    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(PAGE_DIR)
        cls.browser = Browser(
            [f"--force-device-scale-factor={cls.DEVICE_PIXEL_RATIO}", *cls.EXTRA_FLAGS])
        # The window's stored client area: the page's stored layout.
        cls.browser.set_viewport(*STORED_VIEWPORT, cls.DEVICE_PIXEL_RATIO)
        cls.scratch = tempfile.TemporaryDirectory(prefix="vorlane-page-test-")
        with subprocess.Popen([LAYOUT], stdout=subprocess.PIPE) as process:
            cls.layout = json.load(process.stdout)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()
        cls.scratch.cleanup()

    def open(self, fragment=""):
        self.browser.open(f"{self.server.origin}/index.html{fragment}")

    def await_view_in_address(self, view):
        self.assertEqual(await_address_view(self.browser, view, ADDRESS_TIMEOUT_S), view)

    def assert_picture_of(self, view, zoom=None):
        self.await_view_in_address(view)
        width, height, page = self.browser.canvas_rgba()
        expected = render_rgba(view, self.scratch.name, zoom=zoom or self.DEVICE_PIXEL_RATIO)
        self.assertEqual((width, height), expected[:2])
        if page != expected[2]:
            differing = sum(page[i:i + 4] != expected[2][i:i + 4] for i in range(0, len(page), 4))
            self.fail(f"{differing} pixels differ from vorlane-render's for {fragment_of(view)}")

    def centre_of(self, element_id):
        box = self.browser.evaluate(
            f"(() => {{ const r = document.getElementById('{element_id}')"
            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        return box

    def mouse(self, kind, x, y, buttons=1):
        self.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                          buttons=buttons, clickCount=1)

    def click(self, element_id):
        x, y = self.centre_of(element_id)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y, buttons=0)

    def key(self, element_id, name):
        self.browser.evaluate(f"document.getElementById('{element_id}').focus()")
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                              windowsVirtualKeyCode=VIRTUAL_KEYS[name])

    def press(self, name, shift=False):
        """A key pressed and let go where the focus is."""
        text = {"text": name} if len(name) == 1 else {}
        for kind in ("keyDown" if text else "rawKeyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key=name,
                              code=KEY_CODES.get(name, name),
                              windowsVirtualKeyCode=VIRTUAL_KEYS[name],
                              modifiers=SHIFT_MODIFIER if shift else 0,
                              **(text if kind == "keyDown" else {}))

    def focused(self):
        return self.browser.evaluate("document.activeElement.closest('[id]')?.id ?? null")

    def drag(self, start, moves):
        """Drags the picture from start through the moves, in page pixels."""
        self.mouse("mousePressed", *start)
        for move in moves:
            self.mouse("mouseMoved", *move)
        self.mouse("mouseReleased", *moves[-1], buttons=0)


class PageTest(PageCase):
    def test_views_through_the_address(self):
        for view in (
                STORED,
                {"solid": 1, "option": 0, "edges": 1, "paint": 1, "lat": -90, "lon": -180},
                {"solid": 2, "option": 1, "edges": 1, "paint": 0, "lat": 90, "lon": 180},
                {"solid": 3, "option": 2, "edges": 0, "paint": 1, "lat": -25, "lon": 40},
                {"solid": 4, "option": 3, "edges": 1, "paint": 1, "lat": 30, "lon": -135},
                {"solid": 5, "option": 2, "edges": 1, "paint": 0, "lat": -60, "lon": 10},
                {"solid": 4, "option": 1, "edges": 0, "paint": 1, "lat": 0, "lon": 0}):
            with self.subTest(fragment=fragment_of(view)):
                self.open("#" + fragment_of(view))
                self.assert_picture_of(view)

    def test_a_new_address_in_an_open_page_shows_its_view(self):
        self.open()
        self.browser.evaluate("location.hash = '#solid=2&option=2'; "
                              "new Promise((done) => setTimeout(done, 100))")
        self.assert_picture_of({**STORED, "solid": 2, "option": 2})

    def test_bad_or_partial_addresses_fall_back_to_the_stored_choices(self):
        for fragment, view in (
                ("#solid=9&option=x&edges=2&lat=1000&lon=-5&junk&=3&paint",
                 {**STORED, "lon": -5}),
                ("#garbage", STORED),
                ("#solid=1.5&option=-0&lat=+10&lon=75abc&paint=0",
                 {**STORED, "option": 0, "edges": 1, "paint": 0}),
                ("#option=0&edges=0", {**STORED, "option": 0, "edges": 1})):
            with self.subTest(fragment=fragment):
                self.open(fragment)
                self.assert_picture_of(view)

    def test_clicks_keys_and_a_drag_on_the_controls(self):
        self.open()
        self.click("RadioGroupN0")
        self.click("RadioGroupOption1")
        self.click("CheckListBoxDraw0")
        self.assert_picture_of({**STORED, "solid": 1, "option": 1, "edges": 1})
        for name in ("End", "PageUp", "ArrowLeft"):
            self.key("TrackBarKdo", name)
        for name in ("Home", "PageDown", "ArrowDown"):
            self.key("TrackBarIdo", name)
        view = {**STORED, "solid": 1, "option": 1, "edges": 1, "lat": -86, "lon": 176}
        self.assert_picture_of(view)
        # Right 30 pixels and up 45: ten degrees east, the eye fifteen higher;
        # the longitude bar stops at its end.
        x, y = self.centre_of("Image")
        self.drag((x, y), [(x + 15, y - 20), (x + 30, y - 45)])
        self.assert_picture_of({**view, "lat": -90, "lon": 180})
        self.drag((x, y), [(x - 61, y + 100)])
        self.assert_picture_of({**view, "lat": -57, "lon": 160})

    def test_option_zero_keeps_the_body_edges_checked(self):
        self.open("#edges=0")
        self.click("RadioGroupOption0")
        self.assertTrue(self.browser.evaluate(
            "document.querySelector('#CheckListBoxDraw0 input').checked"))
        self.click("CheckListBoxDraw0")
        self.assertTrue(self.browser.evaluate(
            "document.querySelector('#CheckListBoxDraw0 input').checked"))
        self.click("CheckListBoxDraw1")
        self.assert_picture_of({**STORED, "option": 0, "edges": 1, "paint": 0})

    def test_the_close_button_returns_to_the_stored_view(self):
        self.open("#solid=1&option=0&lat=40&lon=-100&paint=0")
        self.click("ButtonClose")
        self.assert_picture_of(STORED)

    def test_texts_and_places_are_the_windows(self):
        self.open()
        # A control's own text: a group's or a panel's caption, a label's,
        # an item's or a button's text; none for what holds other controls.
        self.browser.evaluate("""window.OwnText = (e) => {
            const caption = e.querySelector(':scope > .caption, :scope > .panelcaption');
            if (caption) return caption.textContent;
            return e.matches('label, button, .label, #FigureBlock') ? e.textContent : ''; }""")
        self.assertEqual(self.browser.evaluate("document.title"), self.layout["FormMain"]["text"])
        for name, control in self.layout.items():
            if name == "FormMain":
                continue
            with self.subTest(control=name):
                box = self.browser.evaluate(
                    f"(() => {{ const e = document.getElementById('{name}');"
                    " const f = document.getElementById('FormMain').getBoundingClientRect();"
                    " const r = e.getBoundingClientRect();"
                    " return {x: r.x - f.x, y: r.y - f.y, width: r.width, height: r.height,"
                    " text: OwnText(e)}; })()")
                self.assertEqual(box["text"], control["text"])
                self.assertEqual([box["x"], box["y"], box["width"], box["height"]],
                                 [control["x"], control["y"], control["width"],
                                  control["height"]])

    def test_the_tab_order_is_the_windows(self):
        self.open()
        # The check list is one stop, as each radio group is.
        expected = ["ButtonClose", "RadioGroupN4", "RadioGroupOption3", "CheckListBoxDraw0",
                    "TrackBarKdo", "TrackBarIdo"]
        visited = []
        for _ in expected:
            self.press("Tab")
            visited.append(self.focused())
        self.assertEqual(visited, expected)
        for _ in range(2):
            self.press("Tab", shift=True)
        self.assertEqual(self.focused(), "CheckListBoxDraw0")

    def test_arrows_and_space_work_the_check_list_as_the_windows(self):
        self.open("#option=3&edges=0&paint=1")
        for _ in range(4):
            self.press("Tab")
        self.assertEqual(self.focused(), "CheckListBoxDraw0")
        # The arrows move between the items and stop at the ends; the list
        # stays one stop, now at the item last moved to.
        for name, item in (("ArrowDown", 1), ("ArrowDown", 1), ("ArrowUp", 0), ("End", 1)):
            with self.subTest(key=name):
                self.press(name)
                self.assertEqual(self.focused(), f"CheckListBoxDraw{item}")
        self.press(" ")
        self.assert_picture_of({**STORED, "edges": 0, "paint": 0})
        self.press("Home")
        self.press(" ")
        self.assert_picture_of({**STORED, "edges": 1, "paint": 0})
        self.press("ArrowDown")
        self.press("Tab")
        self.assertEqual(self.focused(), "TrackBarKdo")
        self.press("Tab", shift=True)
        self.assertEqual(self.focused(), "CheckListBoxDraw1")

    def test_one_bar_step_is_quick(self):
        self.open()
        milliseconds = self.browser.evaluate(f"""(() => {{
            const bar = document.getElementById('TrackBarKdo');
            bar.focus();
            const start = performance.now();
            for (let i = 0; i < {BAR_STEPS_TIMED}; ++i)
              bar.dispatchEvent(new KeyboardEvent('keydown',
                  {{key: i % 2 ? 'ArrowLeft' : 'ArrowRight', bubbles: true}}));
            return (performance.now() - start) / {BAR_STEPS_TIMED};
        }})()""")
        print(f"one bar step in the page: {milliseconds:.3f} ms (target 2 ms)", file=sys.stderr)
        self.assertLess(milliseconds, BAR_STEP_LIMIT_MS)
        # After so many quick changes the address still follows the last one.
        self.key("TrackBarKdo", "ArrowRight")
        self.assert_picture_of({**STORED, "lon": 76})


class LessonAidsTest(PageCase):
    """The figure's block and the figure turning by itself, from the same
    C++ as the window's."""

    def block_text(self):
        return self.browser.evaluate("document.getElementById('FigureBlock').textContent")

    def test_the_figure_block_follows_every_choice(self):
        self.open()
        self.assertEqual(self.block_text(),
                         "切頂二十面体\n頂点 60　辺 90　面 32\n六角形 20・五角形 12\n"
                         "60 − 90 + 32 = 2")
        self.click("RadioGroupN1")
        self.click("RadioGroupOption1")
        self.click("CheckListBoxDraw0")
        self.assertEqual(self.block_text(),
                         "正八面体\n本体：正六面体\n頂点 6　辺 12　面 8\n三角形 8\n6 − 12 + 8 = 2")
        self.open("#solid=4&option=2")
        self.assertTrue(self.block_text().startswith("二十・十二面体\n頂点 30　辺 60　面 32\n"))
        # The block shows its whole text inside its box.
        self.assertTrue(self.browser.evaluate(
            "(() => { const b = document.getElementById('FigureBlock');"
            " return b.scrollHeight <= b.clientHeight && b.scrollWidth <= b.clientWidth; })()"))

    def test_auto_rotate_turns_by_the_longitude_bar_until_a_key_on_a_bar(self):
        self.open()
        self.browser.call("Input.dispatchKeyEvent", type="rawKeyDown", key="r", code="KeyR",
                          windowsVirtualKeyCode=82, modifiers=CTRL_MODIFIER)
        self.browser.call("Input.dispatchKeyEvent", type="keyUp", key="r", code="KeyR",
                          windowsVirtualKeyCode=82, modifiers=CTRL_MODIFIER)
        self.assertEqual(self.browser.evaluate(
            "document.getElementById('ImageMenuAutoRotate').getAttribute('aria-checked')"),
            "true")
        time.sleep(0.5)
        self.key("TrackBarIdo", "ArrowDown")
        stopped = self.module_view()
        time.sleep(0.2)
        view = self.module_view()
        self.assertEqual(view, stopped)
        self.assertGreater(view["lon"], STORED["lon"])
        self.assertEqual(view["lat"], STORED["lat"] + 1)
        # The address follows once the view has settled, and the picture is
        # the view's.
        self.assert_picture_of(view)

    def module_view(self):
        """The view the page's module holds now (the address follows it when
        a change settles)."""
        angles = self.browser.evaluate(
            "window.vorlanePageReady.then((m) => [m._ShownLatitude(), m._ShownLongitude()])")
        return {**STORED, "lat": angles[0], "lon": angles[1]}

    def test_auto_rotate_wraps_from_180_to_minus_180(self):
        self.open("#lon=179")
        self.browser.evaluate("Promise.resolve()")
        for expected in (180, -180, -179):
            self.browser.evaluate("window.vorlanePageReady.then((m) => m._PageTurnStep())")
            self.assertEqual(self.browser.evaluate(
                "window.vorlanePageReady.then((m) => m._ShownLongitude())"), expected)


class PictureMenuTest(PageCase):
    """The picture's menu: コピー puts the picture into the clipboard as a
    PNG, 画像を保存… downloads it as 正多面体.png; both equal vorlane-render's
    picture of the view."""
    VIEW = {"solid": 3, "option": 1, "edges": 1, "paint": 1, "lat": 20, "lon": -90}
    SAVED_NAME = "正多面体.png"
    DOWNLOAD_TIMEOUT_S = 10

    def choose_in_menu(self, item_id):
        x, y = self.centre_of("Image")
        self.browser.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y,
                          button="right", buttons=2, clickCount=1)
        self.browser.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y,
                          button="right", buttons=0, clickCount=1)
        self.assertFalse(self.browser.evaluate("document.getElementById('ImageMenu').hidden"))
        self.click(item_id)

    def assert_png_is_the_views(self, path):
        expected = render_rgba(self.VIEW, self.scratch.name)
        self.assertEqual(png_rgba(path), expected)

    def test_copy_puts_the_picture_into_the_clipboard(self):
        self.open("#" + fragment_of(self.VIEW))
        self.browser.call("Browser.grantPermissions", origin=self.server.origin,
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.browser.call("Emulation.setFocusEmulationEnabled", enabled=True)
        self.browser.evaluate("navigator.clipboard.writeText('')")
        self.choose_in_menu("ImageMenuCopy")
        # The clipboard's PNG, read back as the page's script reads any.
        encoded = self.browser.evaluate("""(async () => {
            for (let tries = 0; tries < 100; ++tries) {
              for (const item of await navigator.clipboard.read()) {
                if (!item.types.includes('image/png')) continue;
                const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
                let text = '';
                for (let i = 0; i < bytes.length; i += 0x8000)
                  text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
                return btoa(text);
              }
              await new Promise((done) => setTimeout(done, 50));
            }
            return null;
        })()""")
        self.assertIsNotNone(encoded, "no PNG came into the clipboard")
        path = os.path.join(self.scratch.name, "copied.png")
        with open(path, "wb") as file:
            file.write(base64.b64decode(encoded))
        self.assert_png_is_the_views(path)

    def test_save_downloads_the_picture_as_a_png_file(self):
        folder = tempfile.mkdtemp(dir=self.scratch.name)
        self.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
        self.open("#" + fragment_of(self.VIEW))
        self.choose_in_menu("ImageMenuSave")
        path = os.path.join(folder, self.SAVED_NAME)
        deadline = time.monotonic() + self.DOWNLOAD_TIMEOUT_S
        while os.listdir(folder) != [self.SAVED_NAME] and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(os.listdir(folder), [self.SAVED_NAME])
        self.assert_png_is_the_views(path)


class HighDensityPageTest(PageCase):
    """On a screen of device pixel ratio 2 the page draws at zoom 2, as the
    desktop does: its pictures equal vorlane-render's at --zoom=2, and a drag
    turns the view by the page's pixels, as at ratio 1."""
    DEVICE_PIXEL_RATIO = 2

    def test_views_through_the_address(self):
        for view in (
                STORED,
                {"solid": 1, "option": 0, "edges": 1, "paint": 1, "lat": -90, "lon": -180},
                {"solid": 4, "option": 3, "edges": 1, "paint": 1, "lat": 30, "lon": -135}):
            with self.subTest(fragment=fragment_of(view)):
                self.open("#" + fragment_of(view))
                self.assert_picture_of(view)

    def test_a_drag_turns_the_view_by_the_pages_pixels(self):
        self.open("#solid=2&option=2")
        x, y = self.centre_of("Image")
        self.drag((x, y), [(x + 15, y - 20), (x + 30, y - 45)])
        self.assert_picture_of({**STORED, "solid": 2, "option": 2, "lat": -30, "lon": 85})


class PixelRatioTest(PageCase):
    """At every device pixel ratio a screen or a browser's zoom gives, the
    stored layout's picture is vorlane-render's at that zoom; drawing at a
    ratio above 2 grows the module's memory, which once left the page
    dead."""

    def test_the_picture_at_every_ratio(self):
        view = {"solid": 4, "option": 3, "edges": 1, "paint": 1, "lat": 30, "lon": -135}
        for ratio, size in ((1, (681, 509)), (1.5, (1022, 764)), (2, (1362, 1018)),
                            (2.05, (1396, 1043)), (2.625, (1788, 1336)), (3, (2043, 1527)),
                            (4, (2724, 2036))):
            with self.subTest(ratio=ratio):
                self.browser.set_viewport(*STORED_VIEWPORT, ratio)
                self.open("#" + fragment_of(view))
                self.assertEqual(self.browser.evaluate(
                    "[document.getElementById('Image').width,"
                    " document.getElementById('Image').height]"), list(size))
                self.assert_picture_of(view, zoom=ratio)
                # And it still redraws.
                self.click("RadioGroupN1")
                self.assert_picture_of({**view, "solid": 2}, zoom=ratio)


class LongAddressTest(PageCase):
    """An address's fragment of megabytes is a bad fragment: the page shows
    the stored view and goes on working."""

    def test_a_fragment_of_megabytes(self):
        for megabytes in (2, 20):
            with self.subTest(megabytes=megabytes):
                self.open("#solid=1&lat=40")
                self.browser.evaluate(
                    "window.pageErrors = [];"
                    "window.addEventListener('error', (e) => pageErrors.push(e.message));"
                    "window.addEventListener('unhandledrejection',"
                    " (e) => pageErrors.push(String(e.reason)));")
                self.browser.evaluate(
                    f"location.hash = 'solid=2&' + 'x'.repeat({megabytes} * 1024 * 1024);"
                    "new Promise((done) => setTimeout(done, 200))")
                self.assert_picture_of(STORED)
                self.click("RadioGroupOption0")
                self.assert_picture_of({**STORED, "option": 0, "edges": 1})
                self.assertEqual(self.browser.evaluate("window.pageErrors"), [])


class NoWebAssemblyTest(PageCase):
    """A browser without WebAssembly (V8 without its compilers has none), or
    one that cannot compile the module, gets, in the picture's place, a line
    saying so and what to do; the controls, which could do nothing, are
    off."""
    EXTRA_FLAGS = ["--js-flags=--jitless"]

    def test_without_webassembly(self):
        self.open()
        self.assert_picture_says_why_there_is_none()

    def test_a_module_that_does_not_compile(self):
        script = self.browser.call(
            "Page.addScriptToEvaluateOnNewDocument",
            source="window.WebAssembly = {Module: function () {}, Instance: function () {},"
                   " instantiate: () => Promise.reject(new Error('no')),"
                   " instantiateStreaming: () => Promise.reject(new Error('no'))};")
        try:
            self.open()
            self.assert_picture_says_why_there_is_none()
        finally:
            self.browser.call("Page.removeScriptToEvaluateOnNewDocument",
                              identifier=script["identifier"])

    def assert_picture_says_why_there_is_none(self):
        self.assertIsNone(self.browser.evaluate("window.vorlanePageReady"))
        message = self.browser.evaluate("""(() => {
            const m = document.getElementById('PictureMessage');
            const r = m.getBoundingClientRect();
            return {hidden: m.hidden, text: m.textContent, width: r.width, height: r.height,
                    x: r.x, y: r.y, canvas: document.getElementById('Image').hidden,
                    enabled: [...document.querySelectorAll('#FormMain input, #FormMain button')]
                        .filter((c) => !c.disabled).length};
        })()""")
        self.assertFalse(message["hidden"])
        self.assertIn("WebAssembly", message["text"])
        self.assertIn("最新のブラウザー", message["text"])
        self.assertTrue(message["canvas"])
        self.assertEqual(message["enabled"], 0)
        surface = self.layout["Image"]
        self.assertEqual([message["x"], message["y"], message["width"], message["height"]],
                         [surface["x"], surface["y"], surface["width"], surface["height"]])


class NoScriptTest(PageCase):
    """With JavaScript off the picture's place says that the viewer needs
    it."""

    def test_the_picture_says_javascript_is_needed(self):
        self.browser.call("Emulation.setScriptExecutionDisabled", value=True)
        self.browser.call("Page.navigate", url=f"{self.server.origin}/index.html")
        deadline = time.monotonic() + ADDRESS_TIMEOUT_S
        while self.browser.evaluate("document.readyState") != "complete":
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.05)
        shown = self.browser.evaluate("""[...document.querySelectorAll('.picturemessage')]
            .filter((m) => m.getBoundingClientRect().width > 0)
            .map((m) => [m.textContent, m.getBoundingClientRect().width])""")
        self.assertEqual(len(shown), 1)
        self.assertIn("JavaScript", shown[0][0])
        self.assertEqual(shown[0][1], self.layout["Image"]["width"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
