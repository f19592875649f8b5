#!/usr/bin/python3
"""The page's net view (展開図) in headless Chromium: for a table of
figures, papers and edges its sheet is vorlane-render --net's SVG, shown
and downloaded; the browser's print is one page of the paper, on which the
net is drawn at true scale (measured on the PDF rasterised by pdftoppm);
the view follows the page's figure, says when the net does not fit, as
vorlane-render does, steps through a figure's nets with ほかの展開図 and
PgDown/PgUp, each net vorlane-render --net-index's, and closes with Esc;
closed, the page is as before.

usage: page_net_test.py PAGE_DIR VORLANE_RENDER"""

import base64
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import STORED_VIEWPORT, Browser, StaticServer  # noqa: E402
from page_views import CTRL_MODIFIER  # noqa: E402

PAGE_DIR, RENDER = sys.argv[1:3]
SVG = "{http://www.w3.org/2000/svg}"
# The papers in millimetres, upright, as printers know them.
PAPERS = {"A4": (210, 297), "A3": (297, 420), "B4": (257, 364), "B5": (182, 257),
          "Letter": (215.9, 279.4)}
PAPER_INDEX = {name: index for index, name in enumerate(PAPERS)}
POINTS_PER_MM = 72 / 25.4
# The SVG writes thousandths of a millimetre; two builds' last bits may
# round one the other way.
COORDINATE_TOLERANCE_MM = 0.0015
# The printed net's box against the SVG's, on a page rasterised at this
# resolution (a pixel is 0.17 mm; the sides came within 0.17 mm).
PRINT_DPI = 150
PRINT_TOLERANCE_MM = 0.5
# The cut line's width in the SVG, half of it outside the outline.
CUT_WIDTH_MM = 0.35
WAIT_S = 10
KEYS = {"e": 69, "Enter": 13, "Escape": 27, "PageUp": 33, "PageDown": 34}
DOWNLOAD_WAIT_S = 30

# The figures, papers and edges compared with vorlane-render --net: solid
# 1..5, option 0..3, the hatch, the paper, across, tabs, and the edge (None:
# the default, the largest whole millimetre that fits).
CASES = (
    ("切頂二十面体", 5, 3, True, "A4", False, True, None),
    ("正六面体", 2, 0, True, "B5", True, False, None),
    ("二十・十二面体", 4, 2, False, "A3", False, True, None),
    ("正四面体", 1, 1, True, "Letter", False, True, 30),
    ("切頂八面体", 3, 3, True, "B4", True, True, 35),
)


def render_net(folder, solid, option, paint, paper, landscape, tabs, edge, index=1):
    """vorlane-render --net's SVG for the case, as bytes."""
    path = os.path.join(folder, "net.svg")
    arguments = [RENDER, "--net", "--solid", str(solid), "--option", str(option),
                 "--paper", paper, "--net-index", str(index), "-o", path]
    arguments += [] if paint else ["--no-paint-common"]
    arguments += ["--landscape"] if landscape else []
    arguments += [] if tabs else ["--no-tabs"]
    arguments += [] if edge is None else ["--edge-mm", str(edge)]
    subprocess.run(arguments, check=True)
    with open(path, "rb") as file:
        return file.read()


NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def shape(element):
    """An SVG element's tree as comparable parts: names, attributes and
    texts with their numbers taken out, and the numbers."""
    words, numbers = [], []

    def walk(node):
        words.append(node.tag.split("}")[-1])
        for name, value in sorted(node.attrib.items()):
            words.append(f"{name}={NUMBER.sub('#', value)}")
            numbers.extend(float(n) for n in NUMBER.findall(value))
        text = (node.text or "").strip()
        words.append(NUMBER.sub("#", text))
        numbers.extend(float(n) for n in NUMBER.findall(text))
        for child in node:
            walk(child)
        words.append("/")

    walk(element)
    return words, numbers


def cut_box(svg_root):
    """The box of the net's outline (tabs included) in millimetres, with the
    cut line's width."""
    group = svg_root.find(f"{SVG}g[@id='cut']")
    xs, ys = [], []
    for path in group.findall(f"{SVG}path"):
        values = [float(n) for n in NUMBER.findall(path.get("d"))]
        xs += values[0::2]
        ys += values[1::2]
    half = CUT_WIDTH_MM / 2
    return min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half


class NetViewCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(PAGE_DIR)
        cls.browser = Browser(["--force-device-scale-factor=1"])
        cls.browser.set_viewport(*STORED_VIEWPORT, 1)
        cls.scratch = tempfile.TemporaryDirectory(prefix="vorlane-net-test-")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()
        cls.scratch.cleanup()

    def setUp(self):
        self.browser.set_viewport(*STORED_VIEWPORT, 1)

    def open(self, solid=5, option=3, paint=True):
        self.browser.open(f"{self.server.origin}/index.html"
                          f"#solid={solid}&option={option}&paint={int(paint)}")

    def evaluate(self, expression):
        return self.browser.evaluate(expression)

    def wait_for(self, expression):
        deadline = time.monotonic() + WAIT_S
        while not (value := self.evaluate(expression)):
            if time.monotonic() > deadline:
                self.fail(f"never true: {expression}")
            time.sleep(0.05)
        return value

    def press(self, key, code, ctrl=False):
        """A key pressed and let go where the focus is; Enter with its
        character, which a form takes."""
        text = {"text": "\r"} if key == "Enter" else {}
        for kind in ("keyDown" if text else "rawKeyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                              windowsVirtualKeyCode=KEYS[key],
                              modifiers=CTRL_MODIFIER if ctrl else 0,
                              **(text if kind == "keyDown" else {}))

    def click(self, selector):
        x, y = self.evaluate(
            f"(() => {{ const e = document.querySelector({selector!r});"
            " e.scrollIntoView({ block: 'nearest' }); const r = e.getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            self.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                              buttons=buttons, clickCount=1)

    def open_view_by_keys(self):
        self.press("e", "KeyE", ctrl=True)
        self.wait_for("!document.getElementById('NetView').hidden &&"
                      " !document.getElementById('NetView').hasAttribute('aria-busy')")

    def choose(self, paper, landscape, tabs, edge):
        """The view's boxes set as a user sets them, each with its change."""
        self.evaluate(f"""(() => {{
            const set = (id, apply) => {{
              const box = document.getElementById(id);
              apply(box);
              box.dispatchEvent(new Event('change', {{ bubbles: true }}));
            }};
            set('NetPaper', (box) => {{ box.value = '{PAPER_INDEX[paper]}'; }});
            set('NetOrientation', (box) => {{ box.value = '{int(landscape)}'; }});
            set('NetTabs', (box) => {{ box.checked = {str(tabs).lower()}; }});
            return true; }})()""")
        if edge is not None:
            # Typed, then Enter, as a user enters an edge.
            self.evaluate("(() => { const box = document.getElementById('NetEdge');"
                          " box.focus(); box.select(); return true; })()")
            self.browser.call("Input.insertText", text=str(edge))
            self.press("Enter", "Enter")
            self.wait_for(f"document.getElementById('NetEdge').value === '{edge}'")

    def shown_svg(self):
        """The sheet shown in the view, as an element tree."""
        text = self.evaluate("new XMLSerializer().serializeToString("
                             "document.getElementById('NetSheet').shadowRoot"
                             ".querySelector('svg'))")
        return ElementTree.fromstring(text)

    def assert_same_sheet(self, page_root, render_root):
        page_words, page_numbers = shape(page_root)
        render_words, render_numbers = shape(render_root)
        self.assertEqual(page_words, render_words)
        self.assertEqual(len(page_numbers), len(render_numbers))
        worst = max((abs(a - b) for a, b in zip(page_numbers, render_numbers)), default=0)
        self.assertLessEqual(worst, COORDINATE_TOLERANCE_MM)

    def download(self, folder, name):
        path = os.path.join(folder, name)
        deadline = time.monotonic() + DOWNLOAD_WAIT_S
        while not os.path.exists(path) or any(f.endswith(".crdownload")
                                              for f in os.listdir(folder)):
            if time.monotonic() > deadline:
                self.fail(f"no {name} came: {os.listdir(folder)}")
            time.sleep(0.1)
        with open(path, "rb") as file:
            return file.read()

    def print_pdf(self, name):
        pdf = base64.b64decode(
            self.browser.call("Page.printToPDF", preferCSSPageSize=True)["data"])
        path = os.path.join(self.scratch.name, name)
        with open(path, "wb") as file:
            file.write(pdf)
        return path


class NetSheetTest(NetViewCase):
    def test_the_shown_and_downloaded_sheet_is_vorlane_renders(self):
        for name, solid, option, paint, paper, landscape, tabs, edge in CASES:
            with self.subTest(figure=name, paper=paper, landscape=landscape, edge=edge):
                folder = tempfile.mkdtemp(dir=self.scratch.name)
                self.browser.call("Browser.setDownloadBehavior", behavior="allow",
                                  downloadPath=folder)
                self.open(solid, option, paint)
                self.open_view_by_keys()
                self.choose(paper, landscape, tabs, edge)
                self.assertEqual(self.evaluate("document.getElementById('NetTitle').textContent"),
                                 f"展開図 — {name}")
                expected = render_net(folder, solid, option, paint, paper, landscape, tabs, edge)
                expected_root = ElementTree.fromstring(expected)
                self.assert_same_sheet(self.shown_svg(), expected_root)

                self.click("#NetSave")
                saved = self.download(folder, f"展開図-{name}.svg")
                self.assert_same_sheet(ElementTree.fromstring(saved), expected_root)
                # The same writer on both sides, rounding alike: the very bytes.
                self.assertEqual(saved, expected)
                # The paper's size, stated in millimetres.
                width, height = PAPERS[paper][::-1] if landscape else PAPERS[paper]
                root = ElementTree.fromstring(saved)
                self.assertEqual((root.get("width"), root.get("height")),
                                 (f"{width:g}mm", f"{height:g}mm"))

    def test_an_edge_that_does_not_fit_is_kept_and_said(self):
        self.open(2, 0)
        self.open_view_by_keys()
        self.choose("A4", False, True, 300)
        # vorlane-render refuses it, naming the largest edge that fits.
        failed = subprocess.run([RENDER, "--net", "--solid", "2", "--option", "0",
                                 "--edge-mm", "300", "-o",
                                 os.path.join(self.scratch.name, "big.svg")],
                                capture_output=True, text=True)
        self.assertEqual(failed.returncode, 2)
        largest = re.search(r"largest edge that fits is ([\d.]+) mm", failed.stderr).group(1)
        self.assertEqual(
            self.evaluate("document.getElementById('NetFit').hidden ? '' :"
                          " document.getElementById('NetFit').textContent"),
            f"辺の長さ 300 mm では展開図が用紙（A4・縦）に収まりません。"
            f"収まる最大の辺の長さは {largest} mm です。")
        self.assertEqual(self.evaluate("getComputedStyle(document.getElementById('NetFit')).color"),
                         "rgb(192, 0, 0)")
        # Kept, drawn past the paper: the SVG's sides are 300 mm.
        root = self.shown_svg()
        face = root.find(f"{SVG}g[@id='face']/{SVG}path").get("d")
        corners = [float(n) for n in NUMBER.findall(face)]
        side = ((corners[2] - corners[0]) ** 2 + (corners[3] - corners[1]) ** 2) ** 0.5
        self.assertAlmostEqual(side, 300, delta=0.01)
        # Out of the box's range, or no number: the range's end, or as it was.
        for typed, kept in (("5000", "1000"), ("0", "1"), ("-7", "1"), ("", "1")):
            with self.subTest(typed=typed):
                self.evaluate(f"(() => {{ const box = document.getElementById('NetEdge');"
                              f" box.value = {typed!r};"
                              " box.dispatchEvent(new Event('change')); return true; })()")
                self.assertEqual(self.evaluate("document.getElementById('NetEdge').value"), kept)
        # Another paper starts again at the largest edge that fits.
        self.choose("A3", True, True, None)
        self.assertTrue(self.evaluate("document.getElementById('NetFit').hidden"))


class NetPrintTest(NetViewCase):
    def test_the_print_is_the_paper_with_the_net_at_true_scale(self):
        for name, solid, option, paint, paper, landscape, tabs, edge in (CASES[0], CASES[1]):
            with self.subTest(figure=name, paper=paper, landscape=landscape):
                self.open(solid, option, paint)
                self.open_view_by_keys()
                self.choose(paper, landscape, tabs, edge)
                path = self.print_pdf(f"net-{solid}-{option}.pdf")
                info = subprocess.run(["pdfinfo", path], check=True, capture_output=True,
                                      text=True).stdout
                self.assertIn("Pages:           1\n", info)
                size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
                width, height = PAPERS[paper][::-1] if landscape else PAPERS[paper]
                self.assertAlmostEqual(float(size.group(1)), width * POINTS_PER_MM, delta=1)
                self.assertAlmostEqual(float(size.group(2)), height * POINTS_PER_MM, delta=1)

                # The drawing's box on the page, against the SVG's outline.
                expected = cut_box(ElementTree.fromstring(
                    render_net(self.scratch.name, solid, option, paint, paper, landscape, tabs,
                               edge)))
                for found, wanted in zip(self.inked_box_mm(path), expected):
                    self.assertAlmostEqual(found, wanted, delta=PRINT_TOLERANCE_MM)
                self.press("Escape", "Escape")

    def inked_box_mm(self, pdf):
        """The box of the page's pixels that are not white, in millimetres."""
        base = pdf[:-4]
        subprocess.run(["pdftoppm", "-r", str(PRINT_DPI), "-gray", "-singlefile", pdf, base],
                       check=True)
        with open(base + ".pgm", "rb") as file:
            data = file.read()
        header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        width, height = int(header.group(1)), int(header.group(2))
        pixels = data[header.end():]
        inked_rows = [y for y in range(height)
                      if min(pixels[y * width:(y + 1) * width]) < 250]
        inked_columns = [x for x in range(width) if min(pixels[x::width]) < 250]
        mm = 25.4 / PRINT_DPI
        return (inked_columns[0] * mm, inked_rows[0] * mm, (inked_columns[-1] + 1) * mm,
                (inked_rows[-1] + 1) * mm)

    def test_closed_the_print_is_the_figure_again(self):
        self.open()
        self.open_view_by_keys()
        self.press("Escape", "Escape")
        path = self.print_pdf("figure.pdf")
        images = subprocess.run(["pdfimages", "-list", path], check=True, capture_output=True,
                                text=True).stdout.splitlines()[2:]
        self.assertEqual(len(images), 1)
        text = subprocess.run(["pdftotext", path, "-"], check=True, capture_output=True,
                              text=True).stdout
        self.assertIn("切頂二十面体", text)
        self.assertNotIn("mm", text)


class NetStepTest(NetViewCase):
    def number(self):
        return self.evaluate("document.getElementById('NetNumber').textContent")

    def test_another_net_steps_through_the_figures_nets(self):
        folder = tempfile.mkdtemp(dir=self.scratch.name)
        self.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
        self.open(2, 0)
        self.open_view_by_keys()
        self.assertEqual(self.number(), "1 / 11")
        self.assertFalse(self.evaluate("document.getElementById('NetOther').disabled"))
        self.assertEqual(self.evaluate("document.getElementById('NetOther').textContent"),
                         "ほかの展開図")
        self.assertIn("PgDown", self.evaluate("document.getElementById('NetOther').title"))
        # (what, "k / n" after it): the button and PgDown forward, PgUp back,
        # round from the first to the last and on.
        for how, expected in [("click", "2 / 11"), ("PageDown", "3 / 11"), ("PageUp", "2 / 11"),
                              ("PageUp", "1 / 11"), ("PageUp", "11 / 11"),
                              ("PageDown", "1 / 11"), ("click", "2 / 11"), ("click", "3 / 11"),
                              ("click", "4 / 11"), ("click", "5 / 11")]:
            with self.subTest(how=how, expected=expected):
                if how == "click":
                    self.click("#NetOther")
                else:
                    self.press(how, how)
                self.wait_for(f"document.getElementById('NetNumber').textContent === '{expected}'")
        # Net 5, shown and downloaded, is vorlane-render's net 5, byte for byte.
        expected = render_net(folder, 2, 0, True, "A4", False, True, None, index=5)
        self.assert_same_sheet(self.shown_svg(), ElementTree.fromstring(expected))
        self.click("#NetSave")
        self.assertEqual(self.download(folder, "展開図-正六面体.svg"), expected)

        # A new figure starts at its first net; one with a single net cannot step.
        self.click("#RadioGroupN0")
        self.wait_for("document.getElementById('NetNumber').textContent === '1 / 2'")
        self.click("#RadioGroupN3")
        self.wait_for("document.getElementById('NetNumber').textContent === '1 / 1'")
        self.assertTrue(self.evaluate("document.getElementById('NetOther').disabled"))
        self.press("PageDown", "PageDown")
        self.assertEqual(self.number(), "1 / 1")


class NetFollowTest(NetViewCase):
    def test_the_view_follows_the_pages_figure(self):
        self.open(2, 0)
        self.open_view_by_keys()
        # The controls beside the view stay at hand: a click on an option.
        self.click("#RadioGroupOption2")
        self.wait_for("document.getElementById('NetTitle').textContent === '展開図 — 立方八面体'")
        expected = ElementTree.fromstring(
            render_net(self.scratch.name, 2, 2, True, "A4", False, True, None))
        self.assert_same_sheet(self.shown_svg(), expected)
        hatch = f"{SVG}g[@id='hatch']/{SVG}path"
        self.assertGreater(len(self.shown_svg().findall(hatch)), 0)
        # 本体と共通の面を塗る cleared: no hatch.
        self.click("#CheckListBoxDraw1")
        self.wait_for("document.getElementById('NetSheet').shadowRoot"
                      ".querySelectorAll('#hatch path').length === 0")
        # Back in the browser's history: the figure before.
        self.browser.evaluate("history.back()")
        self.wait_for("document.getElementById('NetSheet').shadowRoot"
                      ".querySelectorAll('#hatch path').length > 0")

    def test_esc_closes_the_view_and_the_focus_goes_back(self):
        self.open()
        self.evaluate("document.querySelector('#RadioGroupN2 input').focus()")
        self.open_view_by_keys()
        self.assertEqual(self.evaluate("document.activeElement.id"), "NetEdge")
        self.assertTrue(self.evaluate("document.body.classList.contains('netopen')"))
        self.press("Escape", "Escape")
        self.assertTrue(self.evaluate("document.getElementById('NetView').hidden"))
        self.assertFalse(self.evaluate("document.body.classList.contains('netopen')"))
        self.assertEqual(self.evaluate("document.activeElement.closest('[id]').id"),
                         "RadioGroupN2")
        # The close button closes it too; the picture's menu opens it.
        self.browser.call("Input.dispatchMouseEvent", type="mousePressed", x=300, y=200,
                          button="right", buttons=2, clickCount=1)
        self.browser.call("Input.dispatchMouseEvent", type="mouseReleased", x=300, y=200,
                          button="right", buttons=0, clickCount=1)
        self.wait_for("!document.getElementById('ImageMenu').hidden")
        self.click("#ImageMenuNet")
        self.wait_for("!document.getElementById('NetView').hidden")
        self.assertTrue(self.evaluate("document.getElementById('ImageMenu').hidden"))
        self.click("#NetClose")
        self.assertTrue(self.evaluate("document.getElementById('NetView').hidden"))

    def test_closed_the_stored_page_looks_as_before(self):
        self.open()
        before = self.browser.call("Page.captureScreenshot")["data"]
        self.open_view_by_keys()
        after_open = self.browser.call("Page.captureScreenshot")["data"]
        self.press("Escape", "Escape")
        after = self.browser.call("Page.captureScreenshot")["data"]
        self.assertNotEqual(after_open, before)
        self.assertEqual(after, before)
        # The toolbar, and its 展開図… with it, is not shown at the stored size.
        self.assertEqual(self.evaluate(
            "getComputedStyle(document.getElementById('Toolbar')).display"), "none")

    def test_on_a_laptop_the_toolbar_opens_it_beside_the_controls(self):
        self.browser.set_viewport(1366, 768, 1)
        self.open()
        self.click("#ToolNet")
        self.wait_for("!document.getElementById('NetView').hidden")
        view = self.evaluate("document.getElementById('NetView').getBoundingClientRect().right")
        panel = self.evaluate("document.getElementById('PanelMain').getBoundingClientRect().left")
        self.assertLessEqual(view, panel)
        small = self.evaluate("""[...document.querySelectorAll(
            '#NetBar input, #NetBar select, #NetBar button')].filter((e) => {
              const r = e.getBoundingClientRect();
              return e.type !== 'checkbox' && (r.width < 44 || r.height < 44); }).map((e) => e.id)""")
        self.assertEqual(small, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
