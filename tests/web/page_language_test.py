#!/usr/bin/python3
"""The web page in English, in headless Chromium, served on 127.0.0.1:
?lang=en leaves no Japanese in any text the page shows or speaks, also as
the view changes, and changes no pixel of the picture; any other value of
lang, markup included, gives the Japanese page exactly as without one.

usage: page_language_test.py PAGE_DIR"""

import json
import os
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import STORED_VIEWPORT, Browser, StaticServer  # noqa: E402

PAGE_DIR = sys.argv[1]
VIEW = "#solid=4&option=2&edges=1&paint=1&lat=-30&lon=40"

# Every text the page shows or speaks: the rendered text of the document,
# its title, the picture's menu (shown on a right click), and the names and
# values it gives a screen reader.
TEXTS = """(() => {
  const texts = [document.title, document.body.innerText];
  for (const item of document.querySelectorAll('#ImageMenu [role^="menuitem"]'))
    texts.push(item.textContent);
  for (const element of document.querySelectorAll('[aria-label], [aria-valuetext]'))
    texts.push(element.getAttribute('aria-label') || '', element.getAttribute('aria-valuetext') || '');
  texts.push(document.getElementById('ImageDescription').textContent);
  return texts;
})()"""


def japanese_in(text):
    """The kana, ideographs and full-width forms in text."""
    return [c for c in text if 0x3000 <= ord(c) <= 0x30ff or 0x3400 <= ord(c) <= 0x9fff
            or 0xff00 <= ord(c) <= 0xffef]


class PageLanguage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(PAGE_DIR)
        cls.browser = Browser()
        cls.browser.set_viewport(*STORED_VIEWPORT, 1)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()

    def open(self, query=""):
        self.browser.open(f"{self.server.origin}/index.html{query}{VIEW}")

    def settled_texts(self):
        # The description follows the view once it has settled.
        self.browser.evaluate("new Promise((done) => setTimeout(() => done(true), 700))")
        return self.browser.evaluate(TEXTS)

    def assert_english(self, texts):
        for text in texts:
            self.assertEqual(japanese_in(text), [], f"Japanese left in {text!r}")

    def test_english_page_has_no_japanese_text(self):
        self.open("?lang=en")
        texts = self.settled_texts()
        self.assert_english(texts)
        self.assertEqual(self.browser.evaluate("document.documentElement.lang"), "en")
        self.assertEqual(texts[0], "Regular Polyhedra")
        block = self.browser.evaluate("document.getElementById('FigureBlock').textContent")
        self.assertEqual(block.split("\n")[:2], ["Icosidodecahedron", "Solid: Dodecahedron"])
        self.assertIn("Vertices 30", block)
        self.assertIn("Icosidodecahedron, latitude 30° above, longitude 40°", texts)

        # Another view through the controls: its texts are English too.
        self.browser.evaluate("document.querySelector('#RadioGroupOption3 input').click()")
        self.browser.evaluate("document.querySelector('#RadioGroupN0 input').click()")
        texts = self.settled_texts()
        self.assert_english(texts)
        self.assertIn("Truncated tetrahedron, latitude 30° above, longitude 40°", texts)

    def test_the_net_view_is_english_too(self):
        self.open("?lang=en")
        self.browser.evaluate("document.getElementById('ToolNet').click()")
        self.await_net()
        texts = self.browser.evaluate(TEXTS)
        self.assert_english(texts)
        self.assertEqual(self.browser.evaluate("document.getElementById('NetTitle').textContent"),
                         "Net — Icosidodecahedron")
        self.assertIn("Glue tabs", self.browser.evaluate(
            "document.getElementById('NetView').innerText"))
        other = self.browser.evaluate("document.getElementById('NetOther').textContent")
        tip = self.browser.evaluate("document.getElementById('NetOther').title")
        self.assertEqual((other, tip), ("Another net", "Next net (PgDown), previous net (PgUp)"))
        # An edge at which the net does not fit: the line says so in English.
        self.browser.evaluate("""(() => { const box = document.getElementById('NetEdge');
            box.value = '300'; box.dispatchEvent(new Event('change')); })()""")
        line = self.browser.evaluate("document.getElementById('NetFit').textContent")
        self.assertTrue(line.startswith("At an edge of 300 mm the net does not fit the paper "
                                        "(A4, Portrait)."), line)
        self.assert_english(self.browser.evaluate(TEXTS))

    def await_net(self):
        self.browser.evaluate("""new Promise((done) => {
            const view = document.getElementById('NetView');
            const wait = () => (!view.hidden && !view.hasAttribute('aria-busy'))
                ? done(true) : setTimeout(wait, 50);
            wait();
        })""")

    def test_language_never_changes_a_pixel(self):
        self.open()
        japanese = self.browser.canvas_rgba()
        self.open("?lang=en")
        self.assertEqual(self.browser.canvas_rgba(), japanese)

    def test_other_values_leave_the_japanese_page_unchanged(self):
        self.open()
        japanese = self.browser.evaluate("document.documentElement.outerHTML")
        self.assertIn("<title>正多面体</title>", japanese)
        for value in ["<script>alert(1)</script>", '"><img src=x onerror=alert(1)>', "EN",
                      "en-US", "ja", "fr", "", "en en"]:
            with self.subTest(value=value):
                self.open("?lang=" + urllib.parse.quote(value))
                self.assertEqual(self.browser.evaluate("document.documentElement.outerHTML"),
                                 japanese)
                self.assertFalse(self.browser.evaluate(
                    "document.querySelector('script:not([src]), img') !== null"))
        self.open("?lang")
        self.assertEqual(self.browser.evaluate("document.documentElement.outerHTML"), japanese)
        self.open("?lang=ja&lang=en")
        self.assertEqual(self.browser.evaluate("document.documentElement.outerHTML"), japanese)
        print("page_language_test: markup in lang left the page as it was:",
              json.dumps(len(japanese)), "characters")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
