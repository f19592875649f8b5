"""A small client of the browser's DevTools protocol, and the headless
Chromium and the static server that the page's tests run against; every
address is on 127.0.0.1."""

import base64
import functools
import http.server
import json
import os
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    # Room for the whole window, whose client area is 909 x 552.
    "--window-size=1000,700",
]
# The window's stored client area, in CSS pixels: the page's stored layout,
# in which its picture is the window's.
STORED_VIEWPORT = (909, 552)
START_TIMEOUT_S = 30
CALL_TIMEOUT_S = 60


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class StaticServer:
    """Serves one folder on 127.0.0.1, on a free port, until stopped."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.origin = f"http://127.0.0.1:{self.server.server_port}"

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Browser:
    """Debian's Chromium, headless with a fresh profile, and one page of it."""

    def __init__(self, extra_flags=()):
        # The browser's helpers may still be writing as it ends.
        self.profile = tempfile.TemporaryDirectory(prefix="vorlane-chromium-",
                                                   ignore_cleanup_errors=True)
        self.process = subprocess.Popen(
            ["chromium", *CHROMIUM_FLAGS, *extra_flags, f"--user-data-dir={self.profile.name}",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            port = self._await_port()
            self.socket = websocket.create_connection(self._page_socket(port),
                                                      timeout=CALL_TIMEOUT_S,
                                                      suppress_origin=True)
        except BaseException:
            self.close()
            raise
        self.next_id = 0

    def _await_port(self):
        path = os.path.join(self.profile.name, "DevToolsActivePort")
        deadline = time.monotonic() + START_TIMEOUT_S
        while time.monotonic() < deadline:
            if os.path.exists(path):
                with open(path, encoding="ascii") as file:
                    first = file.readline().strip()
                if first:
                    return int(first)
            if self.process.poll() is not None:
                raise RuntimeError("chromium ended at start")
            time.sleep(0.1)
        raise RuntimeError("chromium did not open its DevTools port")

    def _page_socket(self, port):
        deadline = time.monotonic() + START_TIMEOUT_S
        while time.monotonic() < deadline:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
                targets = json.load(answer)
            pages = [t for t in targets if t.get("type") == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            time.sleep(0.1)
        raise RuntimeError("chromium opened no page")

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            # Events are not asked for; any that come are passed over.

    def evaluate(self, expression):
        """The value of a script expression in the page, promises awaited."""
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open(self, url):
        """Loads url afresh, even where only its fragment differs from the
        page shown, and waits until the page has drawn its first picture."""
        self.call("Page.navigate", url="about:blank")
        self.call("Page.navigate", url=url)
        deadline = time.monotonic() + START_TIMEOUT_S
        # The page writes its own fragment at once, so only the rest is compared.
        document = url.split("#")[0]
        while not self.evaluate(f"location.href.split('#')[0] === {json.dumps(document)} && "
                                "document.readyState === 'complete' && "
                                "window.vorlanePageReady !== undefined"):
            if time.monotonic() > deadline:
                raise RuntimeError(f"{url} did not load")
            time.sleep(0.05)
        self.evaluate("window.vorlanePageReady.then(() => true)")

    def set_viewport(self, width, height, device_pixel_ratio, mobile=False):
        """The page's viewport in CSS pixels, on a screen of the ratio; a
        mobile one has touch and a phone's or tablet's viewport rules."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=device_pixel_ratio, mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile)

    def canvas_rgba(self, canvas_id="Image"):
        """A canvas's pixels (the picture's, by default), as width, height and
        RGBA bytes."""
        value = self.evaluate(f"""(() => {{
            const canvas = document.getElementById({json.dumps(canvas_id)});
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
            let text = '';
            const bytes = data.data;
            for (let i = 0; i < bytes.length; i += 0x8000)
              text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            return [canvas.width, canvas.height, btoa(text)];
        }})()""")
        return value[0], value[1], base64.b64decode(value[2])

    def close(self):
        if getattr(self, "socket", None):
            self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.profile.cleanup()
