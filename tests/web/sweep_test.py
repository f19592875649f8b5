#!/usr/bin/python3
"""The page's pictures against the window's over a grid of views: every
solid and option with both check list items, the bars in steps of a few
degrees, longitude -90 among them (where views look exactly along faces and
the smallest difference in an angle turns a face round). The page computes a
checksum of each picture in headless Chromium while the desktop's
vorlane-sweep-checksums computes the same grid's; every checksum must be
equal.

usage: sweep_test.py PAGE_DIR VORLANE_SWEEP_CHECKSUMS"""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import STORED_VIEWPORT, Browser, StaticServer  # noqa: E402

PAGE_DIR, SWEEP = sys.argv[1:3]
LATITUDE_STEP = 6
LONGITUDE_STEP = 15
SOLIDS = range(1, 6)
OPTIONS = range(4)
LATITUDES = range(-90, 91, LATITUDE_STEP)
LONGITUDES = range(-180, 181, LONGITUDE_STEP)

# One figure's sweep in the page: the figure and the first view through the
# address, then every view through the bars' handlers, one picture each, as
# the desktop's program reaches them.
PAGE_SWEEP = """(async () => {{
  const module = await window.vorlanePageReady;
  module.ccall('PageChooseFragment', null, ['string'],
               ['#solid={solid}&option={option}&edges=1&paint=1&lat=-90&lon=-180']);
  const checksums = [];
  for (const latitude of {latitudes}) {{
    module._TrackBarIdoChange(latitude);
    for (const longitude of {longitudes}) {{
      module._TrackBarKdoChange(longitude);
      checksums.push((module._PictureChecksum() >>> 0).toString(16).padStart(8, '0'));
    }}
  }}
  return checksums;
}})()"""


class SweepTest(unittest.TestCase):
    def test_every_view_of_the_grid_is_the_desktops(self):
        start = time.monotonic()
        desktop = subprocess.Popen([SWEEP, str(LATITUDE_STEP), str(LONGITUDE_STEP)],
                                   stdout=subprocess.PIPE, text=True)
        server = StaticServer(PAGE_DIR)
        browser = Browser()
        try:
            # The window's stored client area: the stored layout's surface.
            browser.set_viewport(*STORED_VIEWPORT, 1)
            browser.open(f"{server.origin}/index.html")
            page = {}
            for solid in SOLIDS:
                for option in OPTIONS:
                    checksums = browser.evaluate(PAGE_SWEEP.format(
                        solid=solid, option=option, latitudes=list(LATITUDES),
                        longitudes=list(LONGITUDES)))
                    views = [(solid, option, lat, lon) for lat in LATITUDES for lon in LONGITUDES]
                    page.update(zip(views, checksums))
        finally:
            browser.close()
            server.stop()
        output, _ = desktop.communicate()
        self.assertEqual(desktop.returncode, 0)
        window = {}
        for line in output.splitlines():
            solid, option, lat, lon, checksum = line.split()
            window[(int(solid), int(option), int(lat), int(lon))] = checksum
        self.assertEqual(len(window), len(page))
        differing = [view for view in window if window[view] != page.get(view)]
        print(f"{len(window)} views compared in {time.monotonic() - start:.0f} s, "
              f"{len(differing)} differ", file=sys.stderr)
        self.assertEqual(differing, [], "views (solid, option, lat, lon) whose page "
                         "picture differs from the window's")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
