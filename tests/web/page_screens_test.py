#!/usr/bin/python3
"""The viewer's web page on a class's screens, in headless Chromium: on a
projector, a laptop, tablets and a phone its picture fills the space the
controls leave and equals vorlane-render's picture fitted to the canvas's
device pixels; its targets are big enough for fingers; a pinch zooms and no
swipe leaves the page; the toolbar, the keyboard's picture menu and the
history of views work; it prints the figure alone; it opens offline after one
visit; the canvas is named and described.

usage: page_screens_test.py PAGE_DIR VORLANE_RENDER [SCREENSHOT_DIR [TEST...]]

With SCREENSHOT_DIR the layouts' screenshots are written there (the
README's are made so)."""

import base64
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, StaticServer  # noqa: E402
from page_views import (KEY_CODES, SHIFT_MODIFIER, STORED, VIRTUAL_KEYS,  # noqa: E402
                        await_address_view, fragment_of, png_rgba, render_arguments)

PAGE_DIR, RENDER = sys.argv[1:3]
SCREENSHOT_DIR = sys.argv[3] if len(sys.argv) > 3 else None
# The stored picture, which a larger canvas fits.
STORED_SURFACE = (681, 509)
# Name, viewport width and height in CSS pixels, device pixel ratio, and
# whether the screen is a touch screen with a mobile browser.
SCREENS = (
    ("projector", 1920, 1080, 2, False),
    ("laptop", 1366, 768, 2, False),
    ("tablet-landscape", 1024, 768, 2, True),
    ("tablet-portrait", 768, 1024, 2, True),
    ("phone", 390, 844, 3, True),
)
# The share of the viewport's width the picture covers on every screen but
# the phone's, whose controls keep a bar's width beside it too.
MIN_PICTURE_SHARE = 0.6
MIN_TARGET_PX = 44
# The page's largest bitmap: vorlane-render's longest side, and a 4K
# screen's pixels.
MAX_SURFACE_SIDE = 4096
MAX_PAGE_PIXELS = 3840 * 2160
# The screens whose screenshots the README shows.
SCREENSHOTS = ("projector", "tablet-portrait", "phone")
VIEW = {"solid": 4, "option": 3, "edges": 1, "paint": 1, "lat": -25, "lon": 40}
DESCRIPTION_OF_STORED = "切頂二十面体、緯度 15° 上、経度 75°"
WAIT_S = 5
# A large picture's PNG takes its time to encode on a loaded machine.
DOWNLOAD_WAIT_S = 30
EXTRA_KEYS = {"ContextMenu": 93, "F10": 121, "Escape": 27, "Enter": 13}


def render_fit_rgba(view, width, height, folder, zoom=None):
    """vorlane-render's picture of the view at width x height: fitted, or
    at the given zoom."""
    path = os.path.join(folder, "render.png")
    subprocess.run([RENDER, *render_arguments(view), "--size", f"{width}x{height}",
                    f"--zoom={zoom!r}" if zoom else "--fit", "-o", path], check=True)
    return png_rgba(path)


class ScreenCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(PAGE_DIR)
        cls.browser = Browser()
        cls.scratch = tempfile.TemporaryDirectory(prefix="vorlane-screens-test-")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()
        cls.scratch.cleanup()

    def on_screen(self, name):
        screen = next(s for s in SCREENS if s[0] == name)
        self.browser.set_viewport(screen[1], screen[2], screen[3], mobile=screen[4])
        return screen

    def open(self, fragment=""):
        self.browser.open(f"{self.server.origin}/index.html{fragment}")

    def wait_for(self, expression):
        deadline = time.monotonic() + WAIT_S
        while True:
            value = self.browser.evaluate(expression)
            if value or time.monotonic() > deadline:
                return value
            time.sleep(0.05)

    def box(self, selector):
        return self.browser.evaluate(
            f"(() => {{ const r = document.querySelector({selector!r}).getBoundingClientRect();"
            " return {x: r.x, y: r.y, width: r.width, height: r.height}; })()")

    def centre(self, selector):
        box = self.box(selector)
        return box["x"] + box["width"] / 2, box["y"] + box["height"] / 2

    def click(self, selector):
        # Scrolled to first, as a user would: on a phone the controls are
        # below the picture, and on a laptop the column's lower buttons
        # below the figure's block.
        self.browser.evaluate(
            f"document.querySelector({selector!r}).scrollIntoView({{block: 'nearest'}})")
        x, y = self.centre(selector)
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            self.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                              buttons=buttons, clickCount=1)

    def press(self, name, shift=False):
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key=name,
                              code=KEY_CODES.get(name, name),
                              windowsVirtualKeyCode={**VIRTUAL_KEYS, **EXTRA_KEYS}[name],
                              modifiers=SHIFT_MODIFIER if shift else 0)

    def touch(self, kind, points):
        self.browser.call("Input.dispatchTouchEvent", type=kind,
                          touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in
                                       enumerate(points)])

    def assert_view(self, view):
        self.assertEqual(await_address_view(self.browser, view, WAIT_S), view)

    def assert_canvas_equals(self, expected):
        width, height, page = self.browser.canvas_rgba()
        self.assertEqual((width, height), expected[:2])
        if page != expected[2]:
            differing = sum(page[i:i + 4] != expected[2][i:i + 4]
                            for i in range(0, len(page), 4))
            self.fail(f"{differing} of {width * height} pixels differ from vorlane-render's")


class LayoutTest(ScreenCase):
    def test_the_picture_fills_each_screen_at_its_device_size(self):
        for name, width, height, ratio, _ in SCREENS:
            with self.subTest(screen=name):
                self.on_screen(name)
                self.open("#" + fragment_of(VIEW))
                canvas = self.box("#Image")
                device = self.browser.evaluate(
                    "[document.getElementById('Image').width,"
                    " document.getElementById('Image').height]")
                # One bitmap pixel to a device pixel: never a scaled bitmap.
                self.assertEqual(device, [round(canvas["width"] * ratio),
                                          round(canvas["height"] * ratio)])
                if name != "phone":
                    self.assertGreaterEqual(canvas["width"], MIN_PICTURE_SHARE * width)
                # The whole picture and the bars are on the screen.
                self.assertLessEqual(canvas["x"] + canvas["width"], width)
                self.assertLessEqual(canvas["y"] + canvas["height"], height)
                self.assert_canvas_equals(
                    render_fit_rgba(VIEW, *device, self.scratch.name))
                if height > width:  # the controls below the picture
                    self.assertGreaterEqual(self.box("#PanelMain")["y"],
                                            canvas["y"] + canvas["height"])
                if SCREENSHOT_DIR and name in SCREENSHOTS:
                    # At the page's pixels, to keep the files small.
                    shot = self.browser.call(
                        "Page.captureScreenshot", format="png",
                        clip={"x": 0, "y": 0, "width": width, "height": height,
                              "scale": 1 / ratio})
                    with open(os.path.join(SCREENSHOT_DIR, f"page-{name}.png"), "wb") as file:
                        file.write(base64.b64decode(shot["data"]))

    def test_a_new_size_draws_the_picture_anew(self):
        self.on_screen("tablet-portrait")
        self.open("#" + fragment_of(VIEW))
        self.on_screen("tablet-landscape")
        self.wait_for("document.getElementById('Image').width === "
                      "Math.round(document.getElementById('Image')"
                      ".getBoundingClientRect().width * devicePixelRatio)")
        device = self.browser.evaluate("[document.getElementById('Image').width,"
                                       " document.getElementById('Image').height]")
        self.assert_canvas_equals(render_fit_rgba(VIEW, *device, self.scratch.name))

    def test_a_4k_screen_draws_within_the_largest_bitmap(self):
        # 7000 x 4200 device pixels asked for: drawn within the page's
        # largest bitmap, as large as it allows, and scaled up by the browser.
        self.browser.call("Page.enable")
        self.browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
            "window.pageErrors = [];"
            "addEventListener('error', (e) => pageErrors.push(String(e.message)));"
            "addEventListener('unhandledrejection', (e) => pageErrors.push(String(e.reason)));"))
        self.browser.set_viewport(3840, 2160, 2)
        self.open("#" + fragment_of(VIEW))
        self.assertEqual(self.browser.evaluate("pageErrors"), [])
        canvas = self.box("#Image")
        device = self.browser.evaluate("[document.getElementById('Image').width,"
                                       " document.getElementById('Image').height]")
        self.assertLessEqual(max(device), MAX_SURFACE_SIDE)
        self.assertLessEqual(device[0] * device[1], MAX_PAGE_PIXELS)
        self.assertGreaterEqual(device[0] * device[1], 0.99 * MAX_PAGE_PIXELS)
        # The box's proportions, to a pixel.
        self.assertAlmostEqual(device[0] / canvas["width"], device[1] / canvas["height"],
                               delta=1 / canvas["height"])
        self.assertGreaterEqual(canvas["width"], MIN_PICTURE_SHARE * 3840)
        self.assert_canvas_equals(render_fit_rgba(VIEW, *device, self.scratch.name))

    def test_the_stored_size_keeps_the_windows_layout(self):
        self.browser.set_viewport(909, 552, 1)
        self.open()
        self.assertEqual(self.box("#Image"), {"x": 42, "y": 1, "width": 681, "height": 509})
        self.assertEqual(self.browser.evaluate(
            "getComputedStyle(document.getElementById('Toolbar')).display"), "none")


class FingerTest(ScreenCase):
    TARGETS = ("#RadioGroupN label, #RadioGroupOption label, #CheckListBoxDraw label, "
               "#PanelMain button:not([hidden]), #TrackBarIdo, #TrackBarKdo")

    def test_every_target_is_big_enough(self):
        for name in ("projector", "tablet-portrait", "phone"):
            with self.subTest(screen=name):
                self.on_screen(name)
                self.open()
                boxes = self.browser.evaluate(f"""[...document.querySelectorAll(
                    {self.TARGETS!r})].map((e) => {{ const r = e.getBoundingClientRect();
                    return [e.id || e.textContent, r.width, r.height]; }})""")
                self.assertEqual(len(boxes), 5 + 4 + 2 + 7 + 2)
                small = [b for b in boxes if b[1] < MIN_TARGET_PX or b[2] < MIN_TARGET_PX]
                self.assertEqual(small, [])

    def test_a_pinch_zooms_the_figure_and_a_finger_turns_it(self):
        self.on_screen("tablet-portrait")
        self.open("#" + fragment_of(STORED))
        x, y = self.centre("#Image")
        # The fingers 100 pixels apart, then 200: twice the fitted zoom.
        self.touch("touchStart", [(x - 50, y), (x + 50, y)])
        self.touch("touchMove", [(x - 75, y), (x + 75, y)])
        self.touch("touchMove", [(x - 100, y), (x + 100, y)])
        self.touch("touchEnd", [])
        device = self.browser.evaluate("[document.getElementById('Image').width,"
                                       " document.getElementById('Image').height]")
        fitted = min(device[0] / STORED_SURFACE[0], device[1] / STORED_SURFACE[1])
        self.assert_view(STORED)  # a pinch does not turn the figure
        self.assert_canvas_equals(
            render_fit_rgba(STORED, *device, self.scratch.name, zoom=fitted * 2))
        # One finger 30 pixels right and 45 up: ten degrees east, fifteen up.
        self.touch("touchStart", [(x, y)])
        self.touch("touchMove", [(x + 15, y - 20)])
        self.touch("touchMove", [(x + 30, y - 45)])
        self.touch("touchEnd", [])
        self.assert_view({**STORED, "lat": -30, "lon": 85})

    def test_no_swipe_leaves_the_page(self):
        self.on_screen("phone")
        self.open()
        self.browser.evaluate("window.stillHere = true")
        page = self.browser.evaluate("location.href.split('#')[0]")
        self.assertEqual(self.browser.evaluate(
            "[getComputedStyle(document.documentElement).overscrollBehaviorX,"
            " getComputedStyle(document.body).overscrollBehaviorY,"
            " getComputedStyle(document.getElementById('Image')).touchAction]"),
            ["none", "none", "none"])
        for selector in ("#Image", "#PanelMain"):
            x, y = self.centre(selector)
            for dx, dy in ((300, 0), (-300, 0), (0, 300), (0, -300)):
                with self.subTest(on=selector, swipe=(dx, dy)):
                    self.browser.call("Input.synthesizeScrollGesture", x=x, y=y,
                                      xDistance=dx, yDistance=dy, speed=3000,
                                      gestureSourceType="touch")
                    # The same document: not reloaded, not left for another.
                    self.assertTrue(self.browser.evaluate("window.stillHere === true"))
                    self.assertEqual(self.browser.evaluate("location.href.split('#')[0]"),
                                     page)


class ToolbarAndMenuTest(ScreenCase):
    def test_the_toolbar_has_the_menus_texts(self):
        self.on_screen("laptop")
        self.open()
        self.assertEqual(self.browser.evaluate(
            "[...document.querySelectorAll('#Toolbar button')].map((b) => b.textContent)"),
            ["元に戻す", "コピー", "画像を保存…", "印刷…", "全画面", "展開図…"])

    def test_full_screen_shows_the_picture_and_bars_alone(self):
        self.on_screen("laptop")
        self.open()
        self.click("#ToolFullscreen")
        self.assertEqual(self.wait_for("document.fullscreenElement?.id"), "PanelImage")
        self.assertTrue(self.wait_for(
            "document.getElementById('ToolFullscreen').getAttribute('aria-pressed') === 'true'"))
        self.browser.evaluate("document.exitFullscreen()")

    def enter_full_screen(self):
        self.click("#ToolFullscreen")
        self.assertEqual(self.wait_for("document.fullscreenElement?.id"), "PanelImage")

    def assert_left_full_screen(self):
        self.assertTrue(self.wait_for("document.fullscreenElement === null"))
        self.assertTrue(self.wait_for(
            "document.getElementById('ToolFullscreen').getAttribute('aria-pressed') === 'false'"))

    def test_full_screen_is_left_by_its_button_and_by_esc(self):
        exit_shown = "getComputedStyle(document.getElementById('FullscreenExit')).display"
        for name in ("laptop", "tablet-landscape", "phone"):
            with self.subTest(screen=name):
                _, width, height, _, _ = self.on_screen(name)
                self.open()
                self.assertEqual(self.browser.evaluate(exit_shown), "none")
                self.enter_full_screen()
                # On the screen, over the picture, big enough for a finger.
                self.assertEqual(self.browser.evaluate(
                    "document.getElementById('FullscreenExit').textContent"), "全画面を終了")
                button = self.box("#FullscreenExit")
                self.assertGreaterEqual(min(button["width"], button["height"]), MIN_TARGET_PX)
                self.assertLessEqual(button["x"] + button["width"], width)
                self.assertLessEqual(button["y"] + button["height"], height)
                picture = self.box("#Image")
                self.assertGreaterEqual(button["x"], picture["x"])
                self.assertGreaterEqual(button["y"], picture["y"])
                self.click("#FullscreenExit")
                self.assert_left_full_screen()
                self.assertEqual(self.browser.evaluate(exit_shown), "none")
        # Esc closes the picture's menu first, then leaves the full screen.
        self.enter_full_screen()
        self.press("ContextMenu")
        self.assertFalse(self.browser.evaluate("document.getElementById('ImageMenu').hidden"))
        self.press("Escape")
        self.assertTrue(self.browser.evaluate("document.getElementById('ImageMenu').hidden"))
        self.assertEqual(self.browser.evaluate("document.fullscreenElement?.id"), "PanelImage")
        self.press("Escape")
        self.assert_left_full_screen()

    def test_the_menu_by_keyboard(self):
        folder = tempfile.mkdtemp(dir=self.scratch.name)
        self.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
        self.on_screen("laptop")
        self.open("#" + fragment_of(VIEW))
        focused = "document.activeElement.id || document.activeElement.textContent"
        self.browser.evaluate("document.querySelector('#RadioGroupN3 input').focus()")
        self.press("ContextMenu")
        self.assertFalse(self.browser.evaluate("document.getElementById('ImageMenu').hidden"))
        self.assertEqual(self.browser.evaluate(focused), "ImageMenuCopy")
        for key, item in (("ArrowDown", "ImageMenuSave"), ("ArrowDown", "ImageMenuPrint"),
                          ("ArrowDown", "ImageMenuNet"), ("ArrowDown", "ImageMenuAutoRotate"),
                          ("ArrowDown", "ImageMenuCopy"), ("ArrowUp", "ImageMenuAutoRotate")):
            self.press(key)
            self.assertEqual(self.browser.evaluate(focused), item)
        self.press("Escape")
        self.assertTrue(self.browser.evaluate("document.getElementById('ImageMenu').hidden"))
        self.assertEqual(self.browser.evaluate("document.activeElement.value"), "3")
        # Shift+F10, then Enter on 画像を保存…: the picture as a file.
        self.press("F10", shift=True)
        self.press("ArrowDown")
        self.press("Enter")
        path = os.path.join(folder, "正多面体.png")
        self.assertEqual(self.downloaded_png(path), self.browser.canvas_rgba())

    def downloaded_png(self, path):
        """The picture of a download, once it has been written whole."""
        deadline = time.monotonic() + DOWNLOAD_WAIT_S
        while True:
            try:
                return png_rgba(path)
            except subprocess.CalledProcessError:
                if time.monotonic() > deadline:
                    self.fail(f"no picture came: {os.listdir(os.path.dirname(path))}")
                time.sleep(0.1)


class HistoryTest(ScreenCase):
    def back(self, steps=-1):
        history = self.browser.call("Page.getNavigationHistory")
        entry = history["entries"][history["currentIndex"] + steps]
        self.browser.call("Page.navigateToHistoryEntry", entryId=entry["id"])

    def test_back_and_forward_step_through_the_views(self):
        self.on_screen("laptop")
        self.open()
        first = STORED
        self.click("#RadioGroupN0")
        second = {**first, "solid": 1}
        self.assert_view(second)
        x, y = self.centre("#Image")
        self.browser.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y,
                          button="left", buttons=1, clickCount=1)
        for step in range(1, 4):  # one drag is one step however long
            self.browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=x + 10 * step,
                              y=y, button="left", buttons=1)
        self.browser.call("Input.dispatchMouseEvent", type="mouseReleased", x=x + 30, y=y,
                          button="left", buttons=0, clickCount=1)
        third = {**second, "lon": 85}
        self.assert_view(third)
        self.click("#ButtonClose")  # 終了 is one more step
        self.assert_view(STORED)
        for move, view in ((-1, third), (-1, second), (-1, first), (1, second), (1, third)):
            with self.subTest(move=move, view=view):
                self.back(move)
                self.assert_view(view)
                self.assert_canvas_equals(render_fit_rgba(
                    view, *self.browser.evaluate(
                        "[document.getElementById('Image').width,"
                        " document.getElementById('Image').height]"), self.scratch.name))
        # 元に戻す is Back, and is off at the first view.
        self.click("#ToolUndo")
        self.assert_view(second)
        self.click("#ToolUndo")
        self.assert_view(first)
        self.assertTrue(self.wait_for("document.getElementById('ToolUndo').disabled"))


def rgb_of(path, *convert_options):
    """An image file's pixels as RGB bytes, with its width and height."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    rgb = subprocess.run(["convert", path, *convert_options, "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return int(size[0]), int(size[1]), rgb


class PrintTest(ScreenCase):
    # The screen printed from, and the paper: Chromium's default (Letter) or
    # A4, both upright as the page asks.
    CASES = (("stored", (909, 552, 1), {}),
             ("laptop", (1366, 768, 2), {}),
             ("laptop", (1366, 768, 2), {"paperWidth": 210 / 25.4, "paperHeight": 297 / 25.4}))
    MARGIN_PT = 10 / 25.4 * 72
    # Sharp enough on paper: a laser printer's lines of a fifth of a
    # millimetre stay two pixels wide.
    MIN_PPI = 150
    DESCRIPTION_OF_VIEW = "切頂十二面体、緯度 25° 上、経度 40°"
    PALE_CYAN = (0xC0, 0xFF, 0xFF)
    # The figure of VIEW spans most of the paper's width; any figure at
    # least this much of it in one direction (a tetrahedron seen along
    # an axis through two edges spans 1 / √3 of its sphere).
    MIN_SPAN_OF_VIEW = 0.85
    MIN_SPAN = 0.55
    WHITE = (255, 255, 255)

    def print_pdf(self, paper, name):
        pdf = base64.b64decode(self.browser.call("Page.printToPDF", **paper)["data"])
        path = os.path.join(self.scratch.name, name + ".pdf")
        with open(path, "wb") as file:
            file.write(pdf)
        return path

    def run_text(self, *command):
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout

    def screen_state(self):
        return (self.browser.canvas_rgba(), self.box("#Image"), self.box("#PanelMain"),
                self.browser.evaluate("location.hash"))

    def render_print(self, view, side, zoom):
        path = os.path.join(self.scratch.name, "rendered.png")
        subprocess.run([RENDER, *render_arguments(view), f"--zoom={zoom}", "--size",
                        f"{side}x{side}", "--background", "white", "-o", path], check=True)
        return path

    def test_the_print_is_the_figure_alone_on_white(self):
        for index, (screen, viewport, paper) in enumerate(self.CASES):
            with self.subTest(screen=screen, paper=paper or "Letter"):
                self.browser.set_viewport(*viewport)
                self.open("#" + fragment_of(VIEW))
                before = self.screen_state()
                path = self.print_pdf(paper, f"print{index}")
                self.check_pdf(path)
                # The screen is as it was, the print's picture gone.
                self.assertEqual(self.screen_state(), before)
                self.assertEqual(self.browser.evaluate(
                    "[document.getElementById('PrintFigure').hidden,"
                    " document.getElementById('PrintPicture').width]"), [True, 0])

    def check_pdf(self, path):
        info = self.run_text("pdfinfo", path)
        self.assertIn("Pages:           1\n", info)
        page_pt = [float(v) for v in info.split("Page size:")[1].split()[0:3:2]]
        # No control's text: the view's description alone.
        text = self.run_text("pdftotext", "-layout", path, "-")
        self.assertEqual(" ".join(text.split()), self.DESCRIPTION_OF_VIEW)
        images = self.run_text("pdfimages", "-list", path).splitlines()[2:]
        self.assertEqual(len(images), 1)
        columns = images[0].split()
        width, height, ppi = int(columns[3]), int(columns[4]), int(columns[12])
        self.assertEqual(width, height)
        self.assertGreaterEqual(ppi, self.MIN_PPI)
        # As wide as the paper less its margins.
        printable = page_pt[0] - 2 * self.MARGIN_PT
        self.assertAlmostEqual(width / ppi * 72 / printable, 1, delta=0.01)
        # The picture itself is vorlane-render's on white, pixel for pixel,
        # at the zoom the page chose.
        extracted = os.path.join(self.scratch.name, "printed")
        subprocess.run(["pdfimages", "-png", path, extracted], check=True)
        zoom = self.browser.evaluate("document.getElementById('PrintPicture').dataset.zoom")
        self.assertEqual(rgb_of(extracted + "-000.png"),
                         rgb_of(self.render_print(VIEW, width, zoom)))
        self.check_sheet(path, printable / page_pt[0])

    def ink_box(self, path):
        """The box of an image's pixels that are not white, as ImageMagick
        trims it: left, top, right, bottom."""
        box = self.run_text("convert", path, "-bordercolor", "white", "-border", "1",
                            "-format", "%@", "info:")
        size, left, top = box.replace("+", " ").split()
        width, height = (int(v) for v in size.split("x"))
        # Less the border of one pixel.
        return int(left) - 1, int(top) - 1, int(left) + width - 2, int(top) + height - 2

    def check_sheet(self, path, printable_share):
        """The sheet as a printer's driver rasterises it: white but for the
        figure, with its blue lines, across the most of the paper's width in
        its middle, and the caption under it."""
        sheet = os.path.join(self.scratch.name, "sheet")
        subprocess.run(["pdftoppm", "-r", "50", "-png", "-singlefile", path, sheet], check=True)
        width, _, rgb = rgb_of(sheet + ".png")
        pixels = {tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)}
        self.assertTrue(any(b > 200 and r < 80 and g < 80 for r, g, b in pixels))
        self.assertNotIn(self.PALE_CYAN, pixels)
        left, _, right, _ = self.ink_box(sheet + ".png")
        self.assertAlmostEqual((left + right) / 2 / width, 0.5, delta=0.02)
        self.assertGreaterEqual((right - left) / (width * printable_share),
                                self.MIN_SPAN_OF_VIEW)

    def test_every_figure_fits_the_printed_picture(self):
        # Each solid with each figure, from views where its corners reach
        # furthest: never cut at the picture's edge, and large in it.
        self.browser.set_viewport(909, 552, 1)
        for solid in range(1, 6):
            for option, lat, lon in ((0, 0, 0), (3, 55, 135)):
                view = {"solid": solid, "option": option, "edges": 1, "paint": 1,
                        "lat": lat, "lon": lon}
                with self.subTest(view=view):
                    self.open("#" + fragment_of(view))
                    self.browser.evaluate("dispatchEvent(new Event('beforeprint'))")
                    # As a PNG, which is quicker to carry than its pixels.
                    printed, zoom = self.browser.evaluate(
                        "[document.getElementById('PrintPicture').toDataURL('image/png'),"
                        " document.getElementById('PrintPicture').dataset.zoom]")
                    self.browser.evaluate("dispatchEvent(new Event('afterprint'))")
                    path = os.path.join(self.scratch.name, "printed.png")
                    with open(path, "wb") as file:
                        file.write(base64.b64decode(printed.split(",", 1)[1]))
                    side, height, rgba = png_rgba(path)
                    self.assertEqual(side, height)
                    self.assertEqual(png_rgba(self.render_print(view, side, zoom))[2], rgba)
                    left, top, right, bottom = self.ink_box(path)
                    self.assertGreater(min(left, top), 0)
                    self.assertLess(max(right, bottom), side - 1)
                    self.assertGreaterEqual(max(right - left, bottom - top) / side,
                                            self.MIN_SPAN)


class OfflineTest(ScreenCase):
    def test_the_page_opens_offline_after_one_visit(self):
        self.browser.set_viewport(909, 552, 1)
        self.open("#" + fragment_of(VIEW))
        self.assertTrue(self.wait_for(
            "navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)"))
        self.assertEqual(self.browser.evaluate(
            "fetch('manifest.webmanifest').then((r) => r.json()).then((m) => "
            "[m.name, m.display, m.icons.length > 0])"), ["正多面体", "standalone", True])
        self.server.stop()
        self.browser.call("Network.enable")
        self.browser.call("Network.emulateNetworkConditions", offline=True, latency=0,
                          downloadThroughput=-1, uploadThroughput=-1)
        try:
            self.open("#" + fragment_of(STORED))
            self.assert_view(STORED)
            self.assertEqual(self.browser.canvas_rgba()[:2], STORED_SURFACE)
            self.assertFalse(self.browser.evaluate(
                "document.getElementById('Image').hidden"))
        finally:
            self.browser.call("Network.emulateNetworkConditions", offline=False, latency=0,
                              downloadThroughput=-1, uploadThroughput=-1)
            self.server = StaticServer(PAGE_DIR)


class AccessibilityTest(ScreenCase):
    def canvas_node(self):
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        for node in nodes:
            if node.get("name", {}).get("value") == "正多面体の図":
                return node
        self.fail("no node names the picture")

    def test_the_canvas_is_named_and_described(self):
        self.on_screen("laptop")
        self.open()
        node = self.canvas_node()
        self.assertEqual(node["role"]["value"], "image")
        self.assertEqual(node["description"]["value"], DESCRIPTION_OF_STORED)
        self.click("#RadioGroupN0")
        self.click("#RadioGroupOption1")
        self.wait_for("document.getElementById('ImageDescription').textContent"
                      ".startsWith('正四面体')")
        self.assertEqual(self.canvas_node()["description"]["value"],
                         "正四面体、緯度 15° 上、経度 75°")
        self.assertEqual(self.browser.evaluate(
            "document.getElementById('ImageDescription').getAttribute('aria-live')"), "polite")

    def test_the_bars_announce_degrees(self):
        self.on_screen("laptop")
        self.open("#lat=20&lon=-30")
        self.assertEqual(self.browser.evaluate(
            "[document.getElementById('TrackBarIdo').getAttribute('aria-valuetext'),"
            " document.getElementById('TrackBarKdo').getAttribute('aria-valuetext')]"),
            ["20° 下", "-30°"])

    def test_contrast(self):
        self.on_screen("laptop")
        self.open()
        self.browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=0, y=0)
        ratios = self.browser.evaluate("""(() => {
            const luminance = (colour) => {
              const [r, g, b] = colour.match(/\\d+/g).slice(0, 3).map((c) => {
                const v = c / 255;
                return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; });
              return 0.2126 * r + 0.7152 * g + 0.0722 * b; };
            const ratio = (a, b) => {
              const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
              return (l1 + 0.05) / (l2 + 0.05); };
            const menu = document.getElementById('ImageMenu');
            menu.hidden = false;
            const item = document.getElementById('ImageMenuCopy');
            const plain = getComputedStyle(item);
            const plainRatio = ratio(plain.color, getComputedStyle(menu).backgroundColor);
            item.focus();
            const focused = getComputedStyle(item);
            const focusedRatio = ratio(focused.color, focused.backgroundColor);
            const bar = getComputedStyle(document.getElementById('TrackBarKdo'));
            const barRatio = ratio(bar.accentColor, bar.backgroundColor);
            menu.hidden = true;
            return [plainRatio, focusedRatio, barRatio]; })()""")
        self.assertGreaterEqual(ratios[0], 4.5)
        self.assertGreaterEqual(ratios[1], 4.5)
        self.assertGreaterEqual(ratios[2], 3)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
