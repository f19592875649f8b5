#!/usr/bin/python3
"""vorlane-render --net measured from outside: the SVG's stated size and its
groups, every net of the small solids by --net-index, a printed edge read
back from the PDF with pdftocairo, the PNG's pixels against rsvg-convert's
rasterisation of the SVG, and bad arguments.

Usage: net_render_test.py VORLANE_RENDER
"""

import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

RENDER = None
SVG = "{http://www.w3.org/2000/svg}"
MM_PER_PT = 25.4 / 72


def render(*args, check=True):
    result = subprocess.run([RENDER, *args], capture_output=True, text=True, timeout=120)
    if check and result.returncode != 0:
        raise AssertionError(f"{args}: exit {result.returncode}: {result.stderr}")
    return result


def decode_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    channels = 3 if colour == 2 else 4
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def blue_pixels(rows):
    return sum(1 for row in rows for r, g, b in row if b > 160 and r < 120 and g < 120)


def path_points(d):
    return [(float(x), float(y)) for x, y in re.findall(r"(-?[\d.]+)[ ,](-?[\d.]+)", d)]


def group(root, name):
    found = [g for g in root.iter(SVG + "g") if g.get("id") == name]
    assert len(found) == 1, name
    assert found[0].get("class") == name
    return found[0]


class NetSvgTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def file(self, name):
        return os.path.join(self.dir.name, name)

    def test_size_is_the_papers(self):
        for args, width, height in [
            ([], "210mm", "297mm"),
            (["--landscape"], "297mm", "210mm"),
            (["--paper", "A3"], "297mm", "420mm"),
            (["--paper", "b4"], "257mm", "364mm"),
            (["--paper", "B5", "--landscape"], "257mm", "182mm"),
            (["--paper", "Letter"], "215.9mm", "279.4mm"),
        ]:
            with self.subTest(args=args):
                out = self.file("net.svg")
                render("--net", "--solid", "cube", "--option", "body", *args, "-o", out)
                root = ET.parse(out).getroot()
                self.assertEqual((root.get("width"), root.get("height")), (width, height))

    def test_groups_faces_and_edges(self):
        # (solid, option, faces, tab pairs, hatched)
        for solid, option, faces, pairs, hatched in [
            ("5", "3", 32, 59, True),
            ("2", "2", 14, 11, True),
            ("4", "0", 12, 19, False),
            ("1", "2", 8, 5, True),
        ]:
            with self.subTest(solid=solid, option=option):
                out = self.file("net.svg")
                render("--net", "--solid", solid, "--option", option, "--edge-mm", "12.5", "-o", out)
                root = ET.parse(out).getroot()
                face_paths = list(group(root, "face").iter(SVG + "path"))
                self.assertEqual(len(face_paths), faces)
                for path in face_paths:
                    self.assertTrue(path.get("d").strip().endswith("Z"), "a closed path")
                    points = path_points(path.get("d"))
                    for a, b in zip(points, points[1:] + points[:1]):
                        self.assertAlmostEqual(math.dist(a, b), 12.5, delta=1e-2)
                folds = [path_points(p.get("d")) for p in group(root, "fold").iter(SVG + "path")]
                # faces - 1 hinges and one fold under every tab
                self.assertEqual(len(folds), faces - 1 + pairs)
                for a, b in folds:
                    self.assertAlmostEqual(math.dist(a, b), 12.5, delta=1e-2)
                self.assertEqual(len(list(group(root, "tab").iter(SVG + "path"))), pairs)
                numbers = [t.text for t in group(root, "label").iter(SVG + "text")]
                self.assertEqual(sorted(numbers, key=int), sorted([str(n) for n in range(1, pairs + 1)] * 2, key=int))
                cuts = list(group(root, "cut").iter(SVG + "path"))
                self.assertTrue(cuts and all(c.get("d").strip().endswith("Z") for c in cuts))
                hatch = list(group(root, "hatch").iter(SVG + "path"))
                self.assertEqual(bool(hatch), hatched)

    def test_every_net_of_the_small_solids(self):
        """Each --net-index of a tetrahedron, a cube and an octahedron draws a
        whole net with its tabs, no two alike; 1 is the default net, the very
        bytes of --net alone; one past the last is refused, with the count."""
        # (solid, option, nets, faces, tab pairs)
        for solid, option, nets, faces, pairs in [
            ("1", "0", 2, 4, 3),
            ("2", "0", 11, 6, 7),
            ("3", "0", 11, 8, 5),
            ("2", "1", 11, 8, 5),
        ]:
            with self.subTest(solid=solid, option=option):
                default = self.file("default.svg")
                render("--net", "--solid", solid, "--option", option, "-o", default)
                shapes = set()
                for k in range(1, nets + 1):
                    out = self.file(f"net{k}.svg")
                    render("--net", "--solid", solid, "--option", option, "--net-index", str(k), "-o", out)
                    root = ET.parse(out).getroot()
                    faces_drawn = [path_points(p.get("d")) for p in group(root, "face").iter(SVG + "path")]
                    self.assertEqual(len(faces_drawn), faces)
                    self.assertEqual(len(list(group(root, "tab").iter(SVG + "path"))), pairs)
                    shapes.add(tuple(sorted(tuple(round(c, 2) for p in face for c in p) for face in faces_drawn)))
                    if k == 1:
                        with open(out, "rb") as a, open(default, "rb") as b:
                            self.assertEqual(a.read(), b.read(), "net 1 is the default net")
                self.assertEqual(len(shapes), nets, "every net drawn differently")
                result = render("--net", "--solid", solid, "--option", option, "--net-index", str(nets + 1),
                                "-o", self.file("past.svg"), check=False)
                self.assertEqual(result.returncode, 2)
                self.assertIn(f"is outside 1..{nets}", result.stderr)
                self.assertFalse(os.path.exists(self.file("past.svg")))

    def test_no_tabs_and_no_hatch(self):
        out = self.file("net.svg")
        render("--net", "--solid", "5", "--option", "3", "--no-tabs", "--no-paint-common", "-o", out)
        root = ET.parse(out).getroot()
        for name in ("tab", "label", "hatch"):
            self.assertEqual(len(list(group(root, name))), 0, name)
        self.assertEqual(len(list(group(root, "fold"))), 31)

    def test_pdf_prints_the_edge_at_true_scale(self):
        for args, edge, page in [
            (["--solid", "5", "--option", "3"], 19, (210, 297)),
            (["--solid", "2", "--option", "0", "--edge-mm", "47.5", "--landscape"], 47.5, (297, 210)),
            (["--solid", "4", "--option", "2", "--paper", "A3", "--edge-mm", "30"], 30, (297, 420)),
        ]:
            with self.subTest(args=args):
                pdf, back = self.file("net.pdf"), self.file("back.svg")
                render("--net", *args, "-o", pdf)
                info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
                w, h = map(float, re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info).groups())
                self.assertAlmostEqual(w * MM_PER_PT, page[0], delta=0.5)
                self.assertAlmostEqual(h * MM_PER_PT, page[1], delta=0.5)
                subprocess.run(["pdftocairo", "-svg", pdf, back], check=True)
                lengths = []
                for path in ET.parse(back).getroot().iter(SVG + "path"):
                    if "stroke-dasharray" not in (path.get("style") or ""):
                        continue
                    scale = float(re.search(r"matrix\(([\d.]+)", path.get("transform", "matrix(1")).group(1))
                    a, b = path_points(path.get("d"))[:2]
                    lengths.append(math.dist(a, b) * scale * MM_PER_PT)
                self.assertTrue(lengths, "fold lines in the PDF")
                for length in lengths:
                    self.assertAlmostEqual(length, edge, delta=0.2)

    def test_png_at_dpi_and_rsvg_agree(self):
        png, svg, rsvg = self.file("net.png"), self.file("net.svg"), self.file("rsvg.png")
        args = ["--net", "--solid", "3", "--option", "3"]
        render(*args, "--dpi", "60", "-o", png)
        render(*args, "-o", svg)
        subprocess.run(["rsvg-convert", "-d", "60", "-p", "60", "-b", "white", svg, "-o", rsvg], check=True)
        ours, theirs = decode_png(png), decode_png(rsvg)
        self.assertEqual((ours[0], ours[1]), (round(210 / 25.4 * 60), round(297 / 25.4 * 60)))
        # rsvg-convert rounds a fractional pixel up
        self.assertLessEqual(abs(theirs[0] - ours[0]), 1)
        self.assertLessEqual(abs(theirs[1] - ours[1]), 1)
        blue_ours, blue_theirs = blue_pixels(ours[2]), blue_pixels(theirs[2])
        self.assertGreater(blue_ours, 1000)
        self.assertLess(abs(blue_ours - blue_theirs), 0.25 * blue_theirs)


class NetArgumentsTest(unittest.TestCase):
    def test_bad_arguments_one_line_exit_2_nothing_written(self):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "net.pdf")
            kept = os.path.join(folder, "kept.svg")
            with open(kept, "w") as f:
                f.write("before")
            before = os.stat(kept)
            for args in [
                ["--net", "--paper", "A5", "-o", out],
                ["--net", "--edge-mm", "0", "-o", out],
                ["--net", "--edge-mm", "abc", "-o", out],
                ["--net", "--edge-mm", "5000", "-o", out],
                ["--net", "--solid", "1", "--option", "0", "--edge-mm", "300", "-o", out],
                ["--net", "--dpi", "20", "-o", out],
                ["--net", "--net-index", "0", "-o", out],
                ["--net", "--net-index", "-1", "-o", out],
                ["--net", "--net-index", "two", "-o", out],
                ["--net", "--net-index", "99999999999", "-o", out],
                ["--net", "--solid", "cube", "--net-index", "12", "-o", out],
                ["--net", "--solid", "dodecahedron", "--net-index", "2", "-o", out],
                ["--net-index", "2", "-o", out],
                ["--net", "--solid", "1", "--net-index", "3", "-o", kept],
                ["--net", "--dpi", "3000", "-o", out],
                ["--edge-mm", "20", "-o", out],
                ["--landscape", "-o", out],
                ["--net", "--zoom", "2", "-o", out],
                ["--net", "--latitude", "10", "-o", out],
                ["--net", "--landscape=1", "-o", out],
                ["--net", "--edge-mm", "200", "-o", kept],
            ]:
                with self.subTest(args=args):
                    result = render(*args, check=False)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertEqual(len(result.stderr.strip().splitlines()), 1, result.stderr)
                    self.assertFalse(os.path.exists(out))
                    self.assertEqual(sorted(os.listdir(folder)), ["kept.svg"])
            with open(kept) as f:
                self.assertEqual(f.read(), "before")
            self.assertEqual(os.stat(kept).st_ino, before.st_ino)
            result = render("--net", "--solid", "1", "--option", "0", "--edge-mm", "300", "-o", out, check=False)
            self.assertIn("the largest edge that fits is 119.", result.stderr)


if __name__ == "__main__":
    RENDER = sys.argv.pop(1)
    unittest.main()
