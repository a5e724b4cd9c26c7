"""A small driver for headless Chromium over the DevTools protocol on
--remote-debugging-pipe: the browser reads commands on descriptor 3 and writes
answers and events on descriptor 4, each a JSON message ended by a NUL byte.
Nothing but the standard library."""
import base64
import fcntl
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import zlib

BROWSER_FLAGS = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=user-gesture-required",
    "--window-size=1000,760",
]


def serve_page(page):
    """Serves the page folder with tools/serve_web.py on a free port of
    127.0.0.1; returns the server process, to be terminated by the caller."""
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    return subprocess.Popen([sys.executable, os.path.join(source, "tools", "serve_web.py"), page, "0"],
                            stdout=subprocess.PIPE, text=True)


def served_url(server):
    """The address the server started by serve_page announced."""
    return server.stdout.readline().split()[-1]


def find_browser():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    def __init__(self, executable, log_path):
        self.profile = tempfile.mkdtemp(prefix="krondal-chromium-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        flags = BROWSER_FLAGS + [f"--user-data-dir={self.profile}", "--remote-debugging-pipe"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to run as root inside its sandbox

        def pipes_as_3_and_4():
            # Out of the way first, in case a pipe end already is 3 or 4.
            read_end = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
            write_end = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self._log = open(log_path, "wb")
        self.process = subprocess.Popen([executable, *flags, "about:blank"], stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT,
                                        preexec_fn=pipes_as_3_and_4, pass_fds=(3, 4))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        self.session = None

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        self._log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("no answer from the browser")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise RuntimeError("the browser closed its pipe")
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=True, timeout=20):
        """Sends one command (to the attached page unless session is False) and
        returns its result; events seen meanwhile are kept in self.events."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read_message(deadline)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self.events.append(answer)

    def wait_event(self, method, timeout=20):
        """The first event `method` seen and not yet taken, waiting for it."""
        deadline = time.monotonic() + timeout
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(i)
            self.events.append(self._read_message(deadline))

    def attach_to_page(self):
        targets = self.send("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.send("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        self.send("Page.enable")
        self.send("Runtime.enable")

    def evaluate(self, expression, timeout=20):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True, "userGesture": False}, timeout=timeout)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise AssertionError(f"timed out after {timeout} s waiting for {what} ({expression})")

    # Real input, as the browser's own input pipeline delivers it.
    def click(self, x, y, button="left"):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button,
                                                   "buttons": 1 if kind == "mousePressed" else 0,
                                                   "clickCount": 1})

    def move_mouse(self, x, y):
        self.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})

    def key(self, kind, code, key, key_code):
        self.send("Input.dispatchKeyEvent", {"type": kind, "code": code, "key": key,
                                             "windowsVirtualKeyCode": key_code,
                                             "nativeVirtualKeyCode": key_code})

    def hold_key(self, code, key, key_code, seconds):
        self.key("rawKeyDown", code, key, key_code)
        time.sleep(seconds)
        self.key("keyUp", code, key, key_code)

    def touch(self, kind, points):
        """A touch event (touchStart, touchMove, touchEnd) with the points [(x, y), ...] down."""
        self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
            {"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})

    def screenshot_rgba(self, x, y, width, height):
        """Device pixels of the page's area (CSS pixels) as (width, height, RGBA bytes)."""
        data = self.send("Page.captureScreenshot", {"format": "png", "clip": {
            "x": x, "y": y, "width": width, "height": height, "scale": 1}})["data"]
        return decode_png(base64.b64decode(data))

    def canvas_rgba(self, selector="#canvas"):
        """The canvas's pixels as bytes, RGBA row by row."""
        data = self.evaluate(f"""(() => {{
            const c = document.querySelector('{selector}');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
            return btoa(s);
        }})()""")
        return base64.b64decode(data)


def decode_png(data):
    """(width, height, RGBA bytes) of an 8-bit RGB or RGBA PNG, any filters."""
    pos, idat = 8, b""
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, colour = body[8], body[9]
            assert depth == 8 and colour in (2, 6) and body[12] == 0, "unexpected PNG format"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    bpp = 4 if colour == 6 else 3
    stride = width * bpp
    out = bytearray(height * stride)
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = previous[i]
                c = previous[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out[y * stride:(y + 1) * stride] = line
        previous = line
    if bpp == 3:
        rgba = bytearray(width * height * 4)
        rgba[0::4], rgba[1::4], rgba[2::4] = out[0::3], out[1::3], out[2::3]
        rgba[3::4] = b"\xff" * (width * height)
        out = rgba
    return width, height, bytes(out)


# A recorder of the page's sound after its gain node: an AudioWorklet node
# of the test's own that keeps every sample it is given (up to 30 s), fed
# from Module.audioGain beside the speakers. Reads what a listener hears,
# whatever feeds the gain.
SOUND_TAP = r"""
(async () => {
  if (window.krnTap) return true;
  const context = Module.audioContext;
  const code = `registerProcessor('krn-test-tap', class extends AudioWorkletProcessor {
    constructor() {
      super();
      this.kept = new Float32Array(8000 * 30);
      this.count = 0;
      this.port.onmessage = (e) => {
        if (e.data === 'reset') this.count = 0;
        else this.port.postMessage(this.kept.slice(0, this.count));
      };
    }
    process(inputs) {
      const x = inputs[0] && inputs[0][0];
      for (let i = 0; i < 128 && this.count < this.kept.length; i++) this.kept[this.count++] = x ? x[i] : 0;
      return true;
    }
  });`;
  await context.audioWorklet.addModule(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
  const tap = new (window.krnAudioWorkletNode || AudioWorkletNode)(context, 'krn-test-tap', { numberOfInputs: 1, numberOfOutputs: 1,
                                                              outputChannelCount: [1] });
  Module.audioGain.connect(tap);
  tap.connect(context.destination);  // pulled with the rest; it outputs silence
  window.krnTap = tap;
  return true;
})()
"""


def sound_tap(browser):
    """Starts recording the page's sound after its gain (again from nothing)."""
    browser.evaluate(SOUND_TAP)
    browser.evaluate("window.krnTap.port.postMessage('reset')")


def sound_recorded(browser):
    """The samples recorded since sound_tap, as floats."""
    import array
    data = browser.evaluate("""new Promise(done => {
        window.krnTap.port.onmessage = (e) => {
            const b = new Uint8Array(e.data.buffer);
            let s = '';
            for (let i = 0; i < b.length; i += 0x8000) s += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
            done(btoa(s));
        };
        window.krnTap.port.postMessage('dump');
    })""")
    samples = array.array("f")
    samples.frombytes(base64.b64decode(data))
    return list(samples)


def stall(browser, ms):
    """Keeps the page's thread busy for ms milliseconds, as a slow frame would."""
    browser.evaluate(f"(() => {{ const end = performance.now() + {ms}; while (performance.now() < end); }})()")


def lost_blocks(samples):
    """Render blocks (128 samples) that are silence, a constant or a copy of
    an earlier one: after a DC blocker none of these comes from a mixer that
    was heard, they are what an output gives when its samples came late."""
    seen, lost = set(), 0
    for i in range(0, len(samples) - 127, 128):
        block = tuple(samples[i:i + 128])
        if block in seen or len(set(block)) == 1:
            lost += 1
        seen.add(block)
    return lost


def sound_stats(samples):
    """(mean, AC RMS, longest run of exact silence in samples) of a recording."""
    n = len(samples) or 1
    mean = sum(samples) / n
    rms = (sum((s - mean) ** 2 for s in samples) / n) ** 0.5
    longest = run = 0
    for s in samples:
        run = run + 1 if s == 0.0 else 0
        longest = max(longest, run)
    return mean, rms, longest
