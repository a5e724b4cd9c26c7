#!/usr/bin/env python3
"""The game in a browser: builds the page with emscripten, serves it on
127.0.0.1, loads it in headless Chromium and plays it with real input sent
through the DevTools protocol.

    browser_test.py SOURCE_DIR BUILD_DIR SCREENSHOT_TOOL

Checks, in order: a quiet start with a favicon and a noscript message; the
first picture under the cover is exactly the headless screenshot tool's; a
click starts play and the sound, read after the page's gain node: the music
heard, swinging around the middle, through stalls of the page's thread of 60
and 100 ms without a lost block; standing still, only changed pictures go to
the canvas; walking changes the view; the mouse turns the view while the
pointer is locked, the wheel changes the weapon; Escape releases the pointer
and pauses, the sound ramping down and up again, and the pointer is taken
again at once after it; the pace at several display rates the test drives;
X shows the menu and G returns to play; a hidden tab and focus loss pause
with nothing running and go on without a burst; the layout at many window
sizes with the page's buttons outside the picture where there is room, the
picture sharp at device pixel ratio 2; mute silences in a ramp and the
button gives the sound back; gamepads (sticks, trigger, one without the
standard layout named, an XInput one without the mapping read); touch on a
phone held sideways with the controls in the bars and every button pressed;
fullscreen; the menu's exit returns to the cover over a cleared picture;
every picture the canvas got was a view of the game's memory; a missing,
cut or garbled wasm, a missing or cut-off script and a browser without
WebAssembly each show a message naming the file; a click while loading
starts the game once ready. Input runs in real time (the browser's virtual
time gives too few animation frames).
Exits 77 (skipped) without emscripten or Chromium.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

SKIPPED = 77
WIDTH, HEIGHT = 800, 600


def skip(reason):
    print(f"SKIPPED: {reason}; make deps installs what the browser test needs")
    sys.exit(SKIPPED)


def build_page(source, build):
    env = dict(os.environ)
    # emcc's JavaScript optimiser finds its modules through Debian's Node.js
    # path, also under a Node.js that is not Debian's own.
    if os.path.isdir("/usr/share/nodejs") and "NODE_PATH" not in env:
        env["NODE_PATH"] = "/usr/share/nodejs"
    subprocess.run(["emcmake", "cmake", "-S", source, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                    "-DKRN_BUILD_WEB=ON", "-DKRN_BUILD_SDL=OFF", "-DKRN_BUILD_TESTS=OFF"],
                   check=True, env=env, stdout=subprocess.DEVNULL, timeout=300)
    subprocess.run(["cmake", "--build", build, "-j4", "--target", "krondal_web"], check=True, env=env,
                   stdout=subprocess.DEVNULL, timeout=600)
    return os.path.join(build, "page")


def read_png_rgb(path):
    """RGB bytes of an 8-bit RGB PNG without filters, as the screenshot tool writes."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    row = WIDTH * 3 + 1
    assert len(raw) == row * HEIGHT and all(raw[y * row] == 0 for y in range(HEIGHT)), "unexpected PNG layout"
    return b"".join(raw[y * row + 1:(y + 1) * row] for y in range(HEIGHT))


def rgb_of(rgba):
    assert len(rgba) == WIDTH * HEIGHT * 4
    out = bytearray(WIDTH * HEIGHT * 3)
    out[0::3], out[1::3], out[2::3] = rgba[0::4], rgba[1::4], rgba[2::4]
    return bytes(out)


def changed_fraction(a, b):
    """Share of pixels that differ between two RGBA pictures of the same size."""
    differing = sum(1 for i in range(0, len(a), 4) if a[i:i + 3] != b[i:i + 3])
    return differing / (len(a) // 4)


def weapon_area(rgba):
    """The RGBA pixels around the weapon, above the heads-up bar."""
    return b"".join(rgba[(y * WIDTH + 250) * 4:(y * WIDTH + 550) * 4] for y in range(360, 515))


def screenshot(tool, *args):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "shot.png")
        subprocess.run([tool, path, *args], check=True, stdout=subprocess.DEVNULL, timeout=60)
        return read_png_rgb(path)


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print(f"ok: {message}")


KEYS = {"W": ("KeyW", "w", 87), "M": ("KeyM", "m", 77), "X": ("KeyX", "x", 88), "G": ("KeyG", "g", 71), "S": ("KeyS", "s", 83)}


def tap(browser, name, hold=0.15):
    code, key, key_code = KEYS[name]
    browser.hold_key(code, key, key_code, hold)
    time.sleep(0.1)  # a few steps to act on it


# Counts the page's animation-frame requests, and lets the test drive them
# at a rate of its own (hz 0: the browser's own again; jitter: every other
# frame that much early or late, as a busy machine delivers them).
FRAME_DRIVER = """
(() => {
  const native = window.requestAnimationFrame.bind(window);
  let driven = null;
  window.krnRafCalls = 0;
  window.krnFramesSeen = 0;
  window.requestAnimationFrame = function (cb) {
    window.krnRafCalls++;
    const call = (t) => { window.krnFramesSeen++; cb(t); };
    if (!driven) return native(call);
    driven.next += driven.period * (driven.jitter ? (driven.k++ % 2 ? 1 - driven.jitter : 1 + driven.jitter) : 1);
    return setTimeout(() => call(performance.now()), Math.max(0, driven.next - performance.now()));
  };
  window.krnDriveFrames = function (hz, jitter) {
    driven = hz ? { period: 1000 / hz, next: performance.now(), jitter: jitter || 0, k: 0 } : null;
  };
})();
"""

# Watches what the page hands to the canvas: every picture must be a view of
# the game's own memory (the palette widened where the game draws, no pass
# of the page's script over the frame), and, while `watch` is set, none may
# equal the one handed over before it.
PRESENT_WATCH = """
(() => {
  const memories = window.krnWasmMemories = [];
  const keep = (r) => {
    const exports = (r.instance || r).exports;
    for (const k in exports) if (exports[k] instanceof WebAssembly.Memory) memories.push(exports[k]);
    return r;
  };
  const instantiate = WebAssembly.instantiate, streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiate = function () { return instantiate.apply(this, arguments).then(keep); };
  if (streaming) WebAssembly.instantiateStreaming = function () { return streaming.apply(this, arguments).then(keep); };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  const seen = window.krnPresents = { count: 0, same: 0, foreign: 0, watch: false, last: null };
  CanvasRenderingContext2D.prototype.putImageData = function (image) {
    seen.count++;
    if (!memories.some((m) => m.buffer === image.data.buffer)) seen.foreign++;
    if (seen.watch) {
      const now = new Uint32Array(image.data.buffer, image.data.byteOffset, image.width * image.height);
      if (seen.last && seen.last.length === now.length && now.every((v, i) => v === seen.last[i])) seen.same++;
      seen.last = now.slice();
    } else {
      seen.last = null;
    }
    return put.apply(this, arguments);
  };
})();
"""

STATS = "[0, 1, 2, 3].map(Module._webFrameStats)"
PAUSED = "!document.getElementById('paused').hidden"
COVER = "!document.getElementById('cover').hidden"
STEPS_PER_SECOND = 1000 / 16


def steps(browser):
    return browser.evaluate("Module._webFrameStats(2)")


def centre_of(browser, selector):
    return browser.evaluate(f"(() => {{ const r = document.querySelector('{selector}').getBoundingClientRect();"
                            " return [r.x + r.width / 2, r.y + r.height / 2]; })()")


def canvas_rect(browser):
    return browser.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                            " return [r.left, r.top, r.width, r.height, innerWidth, innerHeight]; })()")


def check_stands_still(browser, what):
    """Nothing runs: no step, no drawn frame, no animation frame asked for, no sound."""
    before = browser.evaluate("[Module._webFrameStats(2), Module.krnFrames, window.krnRafCalls]")
    time.sleep(0.5)
    after = browser.evaluate("[Module._webFrameStats(2), Module.krnFrames, window.krnRafCalls]")
    check(after == before, f"{what}: no step, frame or animation frame runs ({before} then {after})")


def check_paused(browser, what):
    browser.wait_for(PAUSED, 5, f"the pause overlay after {what}")
    text = browser.evaluate("document.getElementById('paused').textContent.trim()")
    check(text == "paused: click or press a key to go on", f"{what} shows the pause overlay ({text!r})")
    browser.wait_for("Module.audioContext.state === 'suspended'", 5, f"the sound to stop after {what}")
    check(True, f"{what} stops the sound")
    check_stands_still(browser, f"paused after {what}")


def go_on_without_burst(browser, go_on, what):
    """Going on (go_on() clicks or presses a key) runs the steps of the time
    since, not those of the pause."""
    start, at = steps(browser), time.monotonic()
    go_on()
    browser.wait_for("document.getElementById('paused').hidden", 5, f"{what} to go on")
    time.sleep(max(0.0, at + 0.3 - time.monotonic()))
    ran = steps(browser) - start
    check(5 <= ran <= 0.3 * STEPS_PER_SECOND + 4,
          f"{what} goes on with no catch-up burst ({ran} steps in the first 0.3 s)")


def go_on_by_click(browser, wait=True):
    x, y = centre_of(browser, "#paused")
    browser.click(x, y)
    if wait:
        browser.wait_for("document.getElementById('paused').hidden", 5, "a click to go on")


def run(browser, url, tool):
    browser.attach_to_page()
    browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": FRAME_DRIVER})
    browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": PRESENT_WATCH})
    browser.events.clear()
    browser.send("Page.navigate", {"url": url})
    browser.wait_for("typeof Module !== 'undefined' && Module.krnFrames >= 1", 30, "the first picture")
    browser.wait_for("document.getElementById('coverText').textContent === 'click to play'", 10,
                     "the cover to say click to play")
    check(True, "the cover says click to play once the game is ready")
    console = [e for e in browser.events if e.get("method") in ("Runtime.consoleAPICalled", "Runtime.exceptionThrown")]
    check(not console, f"start-up is quiet in the console ({len(console)} lines)")
    icon = browser.evaluate("fetch(document.querySelector('link[rel=icon]').href)"
                            ".then(r => r.ok && r.headers.get('content-type'))")
    check(bool(icon) and "image" in icon, f"the page has a favicon ({icon})")
    noscript = browser.evaluate("fetch(location.href).then(r => r.text())")
    check("<noscript><p>Krondal needs JavaScript" in noscript, "the page has a noscript message")

    # The start of the game as the headless tool draws it, pixel for pixel.
    canvas = rgb_of(browser.canvas_rgba())
    expected = screenshot(tool, "steps", "0")
    differing = pixels_differing(canvas, expected)
    check(differing == 0, f"the first picture equals the screenshot tool's ({differing} pixels differ)")
    check(browser.evaluate(COVER), "the cover is shown before play")
    check(browser.evaluate("Module.audioContext === undefined"), "no sound before any input")
    check_stands_still(browser, "behind the cover before play")

    # A click on the cover starts play and the sound.
    x, y = centre_of(browser, "#cover")
    browser.click(x, y)
    browser.wait_for("document.getElementById('cover').hidden", 5, "the cover to go")
    browser.wait_for("Module.audioContext && Module.audioContext.state === 'running'", 10,
                     "the audio context to run")
    check(True, "the audio context runs after the click")
    check_sound(browser)

    # Standing still changes little (animation); walking moves the whole view.
    time.sleep(1.0)  # the eye rises to standing height first
    check_presents_changes_only(browser)
    before = browser.canvas_rgba()
    time.sleep(0.6)
    still = browser.canvas_rgba()
    code, key, key_code = KEYS["W"]
    browser.hold_key(code, key, key_code, 0.6)
    walked = browser.canvas_rgba()
    idle_change, walk_change = changed_fraction(before, still), changed_fraction(still, walked)
    check(walk_change > 0.3 and walk_change > 3 * idle_change,
          f"walking changes the view ({walk_change:.0%} of pixels; standing still {idle_change:.0%})")

    # The click on the cover took the pointer: the mouse turns the view.
    check(browser.evaluate("document.pointerLockElement === Module.canvas"), "the click takes the pointer")
    turned = sweep_mouse(browser, 500, 300)
    check(turned > 0.2, f"moving the mouse turns the view ({turned:.0%} of pixels)")
    # A wheel notch up is the next weapon: the weapon at the bottom changes.
    before = weapon_area(browser.canvas_rgba())
    time.sleep(0.3)
    still = weapon_area(browser.canvas_rgba())
    browser.send("Input.dispatchMouseEvent", {"type": "mouseWheel", "x": 500, "y": 300, "deltaX": 0, "deltaY": -120})
    time.sleep(0.3)
    switched = weapon_area(browser.canvas_rgba())
    idle, wheel = changed_fraction(before, still), changed_fraction(still, switched)
    check(wheel > 0.05 and wheel > 3 * idle,
          f"the wheel changes the weapon ({wheel:.0%} of its area; standing still {idle:.0%})")

    # Escape gives the pointer back and pauses; the mouse is not the game's.
    cdp.sound_tap(browser)
    time.sleep(0.5)
    browser.hold_key("Escape", "Escape", 27, 0.05)
    browser.wait_for("document.pointerLockElement === null", 5, "Escape to release the pointer")
    check(True, "Escape releases the pointer")
    check_paused(browser, "Escape")
    unlocked = sweep_mouse(browser, 500, 300)
    check(unlocked == 0, f"paused, the mouse does not turn the view ({unlocked:.0%})")
    go_on_without_burst(browser, lambda: go_on_by_click(browser, wait=False), "a click after Escape")
    browser.wait_for("document.pointerLockElement === Module.canvas", 6, "the pointer to be taken again")
    time.sleep(0.3)
    check_ramps(cdp.sound_recorded(browser), "pausing and going on", down=True, up=True)
    # A click at once after Escape: the browser refuses the pointer for a
    # moment, and the page takes it as soon as it may.
    browser.hold_key("Escape", "Escape", 27, 0.05)
    browser.wait_for("document.pointerLockElement === null && " + PAUSED, 5, "Escape to pause")
    go_on_by_click(browser)
    time.sleep(0.1)
    refused = browser.evaluate("document.pointerLockElement === null && "
                               "!document.getElementById('note').hidden && "
                               "document.getElementById('note').textContent")
    browser.wait_for("document.pointerLockElement === Module.canvas", 6, "the pointer to be taken again")
    check(browser.evaluate("document.getElementById('note').hidden"),
          f"a click right after Escape takes the pointer as soon as the browser allows "
          f"({'refused at first, noted: ' + repr(refused) if refused else 'taken at once'}), and the note goes")

    check_pace(browser)

    # X shows the menu as the headless tool draws it (below the scrolling sky
    # band), G goes back to play.
    menu = lower_part(rgb_of(after_tap(browser, "X")))
    expected_menu = lower_part(screenshot(tool, "menu"))
    differing = pixels_differing(menu, expected_menu)
    check(differing == 0, f"X shows the menu ({differing} pixels differ from the screenshot tool's menu)")
    back = lower_part(rgb_of(after_tap(browser, "G")))
    share = pixels_differing(back, expected_menu) / (len(back) // 3)
    check(share > 0.5, f"G returns to play ({share:.0%} of pixels no longer the menu's)")

    _, _, steps_before, frames_before = browser.evaluate(STATS)
    time.sleep(1.0)
    core_ms, present_ms, steps_after, frames_after = browser.evaluate(STATS)
    print(f"measured: per drawn frame {core_ms:.2f} ms in the core and {present_ms:.2f} ms to the canvas; "
          f"in one second {steps_after - steps_before} steps and {frames_after - frames_before} frames drawn")

    # A hidden tab pauses; back, the overlay waits for a key.
    browser.evaluate("""(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
        delete document.hidden; delete document.visibilityState;
        document.dispatchEvent(new Event('visibilitychange'));
    })()""")
    check_paused(browser, "a hidden tab")
    time.sleep(0.5)
    go_on_without_burst(browser, lambda: browser.hold_key("KeyG", "g", 71, 0.05), "a key after a hidden tab")

    # Losing focus pauses.
    browser.evaluate("window.dispatchEvent(new FocusEvent('blur'))")
    check_paused(browser, "focus loss")
    # Paused, the page's picture at any window size, sharp at 4 : 3.
    check_layout(browser)
    check_sharp(browser)
    go_on_without_burst(browser, lambda: go_on_by_click(browser, wait=False), "a click after focus loss")

    check_mute(browser)
    check_gamepad(browser, tool)
    check_touch(browser, tool)

    # Escape pauses also without the pointer (no pointer lock to give back);
    # the page's button pauses on touch screens without Escape.
    browser.hold_key("Escape", "Escape", 27, 0.05)
    browser.wait_for(PAUSED, 5, "Escape to pause without the pointer")
    check(True, "Escape pauses without the pointer")
    x, y = centre_of(browser, "#paused")
    browser.touch("touchStart", [(x, y)])
    browser.touch("touchEnd", [])
    browser.wait_for("document.getElementById('paused').hidden", 5, "a tap to go on")
    x, y = centre_of(browser, "#pause")
    browser.touch("touchStart", [(x, y)])
    browser.touch("touchEnd", [])
    browser.wait_for(PAUSED, 5, "the pause overlay")
    check(True, "the pause button pauses")
    check_fullscreen(browser)

    # The menu's last line, exit, goes back to the cover over a cleared
    # picture and stops the sound and the frame loop.
    go_on_by_click(browser)
    tap(browser, "X")
    for _ in range(6):
        tap(browser, "S")
    tap(browser, "G")
    browser.wait_for(COVER, 5, "the cover after exit")
    browser.wait_for("Module.audioContext.state === 'suspended'", 5, "the sound to stop")
    check(True, "the menu's exit returns to the cover and stops the sound")
    black = browser.canvas_rgba()
    check(black.count(b"\0\0\0\xff") == WIDTH * HEIGHT, "the cover lies over a cleared picture")
    check_stands_still(browser, "behind the cover after exit")
    check_touch_weapon(browser)

    seen = browser.evaluate("[krnPresents.count, krnPresents.foreign]")
    check(seen[0] > 0 and seen[1] == 0,
          f"every picture the canvas got was the game's own memory, no copy made by script "
          f"({seen[1]} of {seen[0]} not)")

    check_failed_loads(browser, url)
    check_loading(browser, url)


def check_pace(browser):
    """62.5 steps a second at any display rate, frames arriving evenly or not;
    one drawn frame at most per animation frame, none without a step."""
    measure = """new Promise(done => {
        const s0 = Module._webFrameStats(2), f0 = Module._webFrameStats(3), a0 = window.krnFramesSeen;
        const t0 = performance.now();
        setTimeout(() => {
            const t = (performance.now() - t0) / 1000;
            done([(Module._webFrameStats(2) - s0) / t, (Module._webFrameStats(3) - f0) / t,
                  (window.krnFramesSeen - a0) / t]);
        }, 2500);
    })"""
    for hz, jitter in ((0, 0), (75, 0), (144, 0), (30, 0), (90, 0.6)):
        browser.evaluate(f"window.krnDriveFrames({hz}, {jitter})")
        time.sleep(0.1)
        rate, drawn, frames = browser.evaluate(measure)
        name = f"{hz} Hz" + (" uneven" if jitter else "") if hz else "the browser's own frames"
        check(abs(rate - STEPS_PER_SECOND) <= 0.02 * STEPS_PER_SECOND,
              f"at {name} the game runs {rate:.1f} steps a second (of {STEPS_PER_SECOND})")
        check(drawn <= frames + 0.5 and drawn <= rate + 0.5,
              f"at {name} {drawn:.1f} frames drawn a second, of {frames:.1f} animation frames")
    browser.evaluate("window.krnDriveFrames(0)")


def check_mute(browser):
    """M while playing silences what is heard, in a ramp; the page's button
    while the pointer is free gives it back."""
    cdp.sound_tap(browser)
    time.sleep(0.4)
    browser.hold_key("KeyM", "m", 77, 0.05)
    time.sleep(0.5)
    samples = cdp.sound_recorded(browser)
    check(browser.evaluate("document.getElementById('mute').textContent === 'sound off'"), "M says sound off")
    _, rms, _ = cdp.sound_stats(samples[-2400:])
    check(rms < 0.001, f"M silences the page (AC RMS {rms:.4f} over the last 0.3 s)")
    check_ramps(samples, "muting", down=True, up=False)
    check(browser.evaluate("document.getElementById('paused').hidden"), "M does not pause the game")
    browser.hold_key("Escape", "Escape", 27, 0.05)
    browser.wait_for(PAUSED, 5, "the pause overlay")
    x, y = centre_of(browser, "#mute")
    browser.click(x, y)
    check(browser.evaluate("document.getElementById('mute').textContent === 'sound on'"),
          "the mute button says sound on")
    check(browser.evaluate(PAUSED), "the mute button does not go on from the pause")
    go_on_by_click(browser)
    time.sleep(0.3)
    cdp.sound_tap(browser)
    time.sleep(0.5)
    _, rms, _ = cdp.sound_stats(cdp.sound_recorded(browser))
    check(rms > HEARD, f"the mute button gives the sound back (AC RMS {rms:.3f})")


def check_sound(browser):
    """What a listener hears, after the page's gain: the music, around the
    middle, and no gap while the page's thread is stalled."""
    time.sleep(0.5)
    cdp.sound_tap(browser)
    time.sleep(1.5)
    mean, rms, _ = cdp.sound_stats(cdp.sound_recorded(browser))
    check(rms > 0.02, f"the music is heard (AC RMS {rms:.3f} of full scale)")
    check(abs(mean) < 0.02, f"the output swings around the middle (mean {mean:+.4f})")
    # A page thread that keeps its output fed survives some 60 ms stalls by
    # the browser's own buffering, not 100 ms ones.
    for ms in (60, 100):
        cdp.sound_tap(browser)
        time.sleep(0.2)
        for _ in range(6):
            cdp.stall(browser, ms)
            time.sleep(0.13)
        time.sleep(0.2)
        samples = cdp.sound_recorded(browser)
        lost = cdp.lost_blocks(samples)
        check(lost == 0, f"the sound plays through six {ms} ms stalls of the page's thread "
                         f"({lost} of {len(samples) // 128} blocks of 16 ms lost)")


def rms_of(samples):
    return (sum(s * s for s in samples) / max(1, len(samples))) ** 0.5


# A ramp: the 5 ms next to the silence are much quieter than the sound
# 25 to 75 ms away from it. A step leaves them as loud.
RAMP_EDGE, RAMP_AWAY, RAMP_QUIETER = 40, (200, 600), 0.4
# Heard at all: the music's quiet stretches (track 0's second eight seconds)
# swing by one step of the 8-bit output, an RMS of 1 / 128.
HEARD = 0.004


def check_ramps(samples, what, down, up):
    """The sound goes silent (down) and comes back (up) in a ramp, not a step."""
    runs, start = [], None
    for i, s in enumerate(samples + [1.0]):
        if s == 0.0 and start is None:
            start = i
        elif s != 0.0 and start is not None:
            if i - start >= 16:
                runs.append((start, i))
            start = None
    check(bool(runs), f"{what}: the sound goes silent ({len(runs)} silences in {len(samples)} samples)")
    first, last = runs[0][0], runs[-1][1]
    if down:
        edge = rms_of(samples[max(0, first - RAMP_EDGE):first])
        away = rms_of(samples[max(0, first - RAMP_AWAY[1]):max(0, first - RAMP_AWAY[0])])
        check(away > HEARD and edge < RAMP_QUIETER * away,
              f"{what}: the sound ramps down (the last 5 ms at {edge:.3f}, before them {away:.3f})")
    if up:
        edge = rms_of(samples[last:last + RAMP_EDGE])
        away = rms_of(samples[last + RAMP_AWAY[0]:last + RAMP_AWAY[1]])
        check(away > HEARD and edge < RAMP_QUIETER * away,
              f"{what}: the sound ramps up (the first 5 ms at {edge:.3f}, after them {away:.3f})")


def check_presents_changes_only(browser):
    """Standing still at the start, frames are drawn but the canvas is given
    only the pictures that changed."""
    browser.evaluate("krnPresents.watch = true; krnPresents.same = 0")
    before = browser.evaluate("[krnPresents.count, Module._webFrameStats(3)]")
    time.sleep(1.0)
    after = browser.evaluate("[krnPresents.count, Module._webFrameStats(3), krnPresents.same]")
    browser.evaluate("krnPresents.watch = false")
    presented, drawn = after[0] - before[0], after[1] - before[1]
    check(drawn > 30 and presented < drawn and after[2] == 0,
          f"standing still, only changed pictures go to the canvas ({presented} of {drawn} drawn frames, "
          f"{after[2]} equal to the one before)")


PAD = """(() => {
    window.krnPad = { id: %r, index: 0, connected: true, mapping: %r, timestamp: 0,
                      axes: [0, 0, 0, 0],
                      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    navigator.getGamepads = () => [window.krnPad];
    window.dispatchEvent(new Event('gamepadconnected'));
})()"""


def press_pad_button(browser, button, seconds=0.15):
    browser.evaluate(f"window.krnPad.buttons[{button}] = {{ pressed: true, touched: true, value: 1 }}")
    time.sleep(seconds)
    browser.evaluate(f"window.krnPad.buttons[{button}] = {{ pressed: false, touched: false, value: 0 }}")


def check_gamepad(browser, tool):
    """Controllers as the page reads them: the standard mapping's, one that
    reports the standard order without saying so, and one the page can't read."""
    browser.evaluate(PAD % ("test pad", "standard"))
    for name, axis, value in (("the right stick turns", 2, 1), ("the left stick walks", 1, -1)):
        before = browser.canvas_rgba()
        time.sleep(0.4)
        still = browser.canvas_rgba()
        browser.evaluate(f"window.krnPad.axes[{axis}] = {value}")
        time.sleep(0.5)
        browser.evaluate(f"window.krnPad.axes[{axis}] = 0")
        moved = browser.canvas_rgba()
        idle, change = changed_fraction(before, still), changed_fraction(still, moved)
        check(change > 0.2 and change > 3 * idle,
              f"gamepad: {name} ({change:.0%} of pixels; standing still {idle:.0%})")
    # The right trigger (button 7, read by its value) fires: the weapon moves.
    time.sleep(0.5)
    before = weapon_area(browser.canvas_rgba())
    time.sleep(0.3)
    still = weapon_area(browser.canvas_rgba())
    browser.evaluate("window.krnPad.buttons[7] = { pressed: true, touched: true, value: 1 }")
    time.sleep(0.1)
    fired = weapon_area(browser.canvas_rgba())
    browser.evaluate("window.krnPad.buttons[7] = { pressed: false, touched: false, value: 0 }")
    idle, change = changed_fraction(before, still), changed_fraction(still, fired)
    check(change > 0.05 and change > 3 * idle,
          f"gamepad: the right trigger fires ({change:.0%} of the weapon's area; standing still {idle:.0%})")

    # One without the standard mapping that the page does not know: a line
    # says so, and its buttons do nothing.
    time.sleep(0.5)
    browser.evaluate(PAD % ("Generic USB Joystick (Vendor: 0079 Product: 0006)", ""))
    browser.wait_for("!document.getElementById('note').hidden", 3, "the controller message")
    note = browser.evaluate("document.getElementById('note').textContent")
    check(note == "this controller has no standard layout in this browser",
          f"gamepad: one without the standard layout is named on the page ({note!r})")
    expected_menu = lower_part(screenshot(tool, "menu"))
    press_pad_button(browser, 9)
    time.sleep(0.3)
    shown = lower_part(rgb_of(browser.canvas_rgba()))
    share = pixels_differing(shown, expected_menu) / (len(shown) // 3)
    check(share > 0.5, f"gamepad: its buttons are not read by guess ({share:.0%} of pixels not the menu's)")

    # An XInput pad without the mapping reports the standard order: read.
    browser.evaluate(PAD % ("Xbox 360 Controller (XInput STANDARD GAMEPAD)", ""))
    for name, button, on_menu in (("start shows the menu", 9, True), ("A confirms on the menu", 0, False)):
        press_pad_button(browser, button)
        time.sleep(0.3)
        shown = lower_part(rgb_of(browser.canvas_rgba()))
        share = pixels_differing(shown, expected_menu) / (len(shown) // 3)
        check(share == 0 if on_menu else share > 0.5,
              f"gamepad: an XInput pad without the mapping is read: {name} ({share:.0%} of pixels not the menu's)")
    browser.evaluate("navigator.getGamepads = () => []")
    browser.evaluate("Module.krnPage.note('')")


TOUCH_CONTROLS = ("#stick", "#tFire", "#tJump", "#tWeapon", "#tMap", "#tMenu")


def rect_of(browser, selector):
    return browser.evaluate(f"(() => {{ const r = document.querySelector('{selector}').getBoundingClientRect();"
                            " return [r.left, r.top, r.right, r.bottom]; })()")


def overlaps(a, b):
    return a[0] < b[2] - 0.5 and b[0] < a[2] - 0.5 and a[1] < b[3] - 0.5 and b[1] < a[3] - 0.5


def press_touch_button(browser, selector, read, hold=0.15):
    """Holds a touch button; read() is called while it is held."""
    x, y = centre_of(browser, selector)
    browser.touch("touchStart", [(x, y)])
    time.sleep(hold)
    seen = read()
    browser.touch("touchEnd", [])
    return seen


def check_touch(browser, tool):
    """Touch on a phone held sideways: the stick and buttons in the bars
    beside the picture, the page's buttons outside it; a stick on the left
    half, a drag on the right, every button; a tap confirms on the menu."""
    browser.send("Emulation.setDeviceMetricsOverride", {"width": 844, "height": 390, "deviceScaleFactor": 1,
                                                        "mobile": False})
    time.sleep(0.2)
    browser.evaluate("document.exitPointerLock()")
    browser.wait_for(PAUSED, 5, "the pause overlay")
    x, y = centre_of(browser, "#paused")
    browser.touch("touchStart", [(x, y)])
    browser.touch("touchEnd", [])
    browser.wait_for("document.getElementById('paused').hidden", 5, "a tap to go on")
    check(browser.evaluate("!document.getElementById('touch').hidden"), "a tap goes on and shows the touch controls")
    time.sleep(0.3)
    check(browser.evaluate("document.pointerLockElement === null"), "touch play does not take the pointer")
    left, top, width, height, iw, ih = canvas_rect(browser)
    picture = [left, top, left + width, top + height]
    for selector in TOUCH_CONTROLS + ("#buttons",):
        r = rect_of(browser, selector)
        inside = r[0] >= -0.5 and r[1] >= -0.5 and r[2] <= iw + 0.5 and r[3] <= ih + 0.5
        check(inside and not overlaps(r, picture) and r[2] - r[0] >= 30,
              f"touch at 844 x 390: {selector} lies beside the picture ({r[0]:.0f}-{r[2]:.0f} x "
              f"{r[1]:.0f}-{r[3]:.0f}; the picture {left:.0f}-{left + width:.0f})")
    placed = [rect_of(browser, sel) for sel in TOUCH_CONTROLS + ("#buttons",)]
    clashes = [(i, j) for i in range(len(placed)) for j in range(i) if overlaps(placed[i], placed[j])]
    check(not clashes, f"touch at 844 x 390: no two controls overlap ({clashes})")

    before = browser.canvas_rgba()
    time.sleep(0.4)
    still = browser.canvas_rgba()
    sx, sy = centre_of(browser, "#stick")
    browser.touch("touchStart", [(sx, sy)])
    browser.touch("touchMove", [(sx, sy - height * 0.2)])
    time.sleep(0.6)
    browser.touch("touchEnd", [])
    walked = browser.canvas_rgba()
    idle, change = changed_fraction(before, still), changed_fraction(still, walked)
    check(change > 0.2 and change > 3 * idle, f"touch: the left stick walks ({change:.0%} of pixels)")

    time.sleep(0.3)
    before = browser.canvas_rgba()
    lx, ly = left + width * 0.7, top + height * 0.4
    browser.touch("touchStart", [(lx, ly)])
    for i in range(1, 16):
        browser.touch("touchMove", [(lx + i * width * 0.01, ly)])
        time.sleep(0.02)
    browser.touch("touchEnd", [])
    time.sleep(0.2)
    change = changed_fraction(before, browser.canvas_rgba())
    check(change > 0.2, f"touch: a drag on the right half turns ({change:.0%} of pixels)")

    time.sleep(0.5)
    press_touch_button(browser, "#tMenu", lambda: None)
    time.sleep(0.3)
    menu = lower_part(rgb_of(browser.canvas_rgba()))
    expected_menu = lower_part(screenshot(tool, "menu"))
    differing = pixels_differing(menu, expected_menu)
    check(differing == 0, f"touch: the menu button shows the menu ({differing} pixels differ)")
    browser.touch("touchStart", [(left + width * 0.4, top + height * 0.5)])
    browser.touch("touchEnd", [])
    time.sleep(0.4)
    back = lower_part(rgb_of(browser.canvas_rgba()))
    share = pixels_differing(back, expected_menu) / (len(back) // 3)
    check(share > 0.5, f"touch: a tap confirms on the menu ({share:.0%} of pixels no longer the menu's)")
    # Every other button, each against the picture standing still: fire moves
    # the weapon, jump lifts the view, map shows the map while held (the
    # weapon button: check_touch_weapon).
    for selector, name, area, least in (("#tFire", "fire fires", weapon_area, 0.05),
                                        ("#tJump", "jump lifts the view", bytes, 0.2),
                                        ("#tMap", "map shows the map while held", bytes, 0.5)):
        time.sleep(0.8)
        before = area(browser.canvas_rgba())
        time.sleep(0.3)
        still = area(browser.canvas_rgba())
        pressed = area(press_touch_button(browser, selector, browser.canvas_rgba, 0.2))
        idle, change = changed_fraction(before, still), changed_fraction(still, pressed)
        check(change > least and change > 3 * idle,
              f"touch: {name} ({change:.0%} of {'the weapon' if area is weapon_area else 'the picture'}; "
              f"standing still {idle:.0%})")

    browser.send("Emulation.clearDeviceMetricsOverride")
    time.sleep(0.2)


def check_touch_weapon(browser):
    """In a fresh game (the machine gun in hand, no bullets) the weapon button
    takes the knife; later the knife is all there is to take."""
    x, y = centre_of(browser, "#cover")
    browser.touch("touchStart", [(x, y)])
    browser.touch("touchEnd", [])
    browser.wait_for("document.getElementById('cover').hidden", 5, "a tap to start")
    time.sleep(1.0)
    before = weapon_area(browser.canvas_rgba())
    time.sleep(0.3)
    still = weapon_area(browser.canvas_rgba())
    press_touch_button(browser, "#tWeapon", lambda: None, 0.2)
    time.sleep(0.5)
    idle, change = changed_fraction(before, still), changed_fraction(still, weapon_area(browser.canvas_rgba()))
    check(change > 0.05 and change > 3 * idle,
          f"touch: the weapon button changes the weapon ({change:.0%} of its area; standing still {idle:.0%})")


LAYOUT_SIZES = ((320, 240), (640, 480), (1000, 760), (1280, 720), (3840, 2160), (400, 900), (2000, 500),
                (800, 600), (844, 390))


def check_layout(browser):
    """At any window size the whole picture is visible and centred, at 4 : 3."""
    for w, h in LAYOUT_SIZES:
        browser.send("Emulation.setDeviceMetricsOverride", {"width": w, "height": h, "deviceScaleFactor": 1,
                                                            "mobile": False})
        time.sleep(0.1)
        left, top, cw, ch, iw, ih = canvas_rect(browser)
        hint = browser.evaluate("(() => { const e = document.getElementById('controls');"
                                " if (e.hidden) return null; const r = e.getBoundingClientRect();"
                                " return [r.top, r.bottom]; })()")
        largest = min(iw, ih * 4 / 3)
        inside = left >= 0 and top >= 0 and left + cw <= iw + 0.5 and top + ch <= ih + 0.5
        centred = abs(left - (iw - left - cw)) <= 1 and (hint is not None or abs(top - (ih - top - ch)) <= 1)
        hint_ok = hint is None or (hint[0] >= top + ch - 0.5 and hint[1] <= ih + 0.5)
        check(inside and centred and hint_ok and abs(cw * 3 - ch * 4) <= 1 and cw >= 0.85 * largest - 4,
              f"at {w} x {h} the picture is whole, centred and 4 : 3 ({cw:.0f} x {ch:.0f} at {left:.0f}, "
              f"{top:.0f}; hint {'shown' if hint else 'hidden'})")
        # The page's buttons outside the picture where a column of them fits
        # in the bar to its right, or a row above it.
        widest, highest = browser.evaluate("""(() => {
            const shown = [...document.querySelectorAll('#buttons button')].filter(b => !b.hidden);
            const r = shown.map(b => b.getBoundingClientRect());
            return [Math.max(...r.map(x => x.width)), Math.max(...r.map(x => x.height))]; })()""")
        right = iw - left - cw
        room = right >= widest + 12 or top >= highest + 12
        buttons = rect_of(browser, "#buttons")
        outside = not overlaps(buttons, [left, top, left + cw, top + ch])
        on_screen = buttons[0] >= -0.5 and buttons[1] >= -0.5 and buttons[2] <= iw + 0.5 and buttons[3] <= ih + 0.5
        check(on_screen and (outside or not room),
              f"at {w} x {h} the page's buttons are {'outside' if outside else 'over'} the picture "
              f"({'room' if room else 'no room'} beside or above it)")


def check_sharp(browser):
    """At device pixel ratio 2 every device pixel shows one game pixel's
    colour: no blur."""
    browser.send("Emulation.setDeviceMetricsOverride", {"width": 1000, "height": 760, "deviceScaleFactor": 2,
                                                        "mobile": False})
    time.sleep(0.2)
    browser.evaluate("document.getElementById('paused').style.visibility = 'hidden'")
    time.sleep(0.1)
    left, top, cw, ch, _, _ = canvas_rect(browser)
    game = browser.canvas_rgba()
    # A part of the picture with walls, floor and the weapon's edges.
    cx, cy, cwid, chei = left + cw * 0.3, top + ch * 0.45, cw * 0.25, ch * 0.3
    w, h, shot = browser.screenshot_rgba(cx, cy, cwid, chei)
    browser.evaluate("document.getElementById('paused').style.visibility = ''")
    scale = w / cwid  # device pixels per CSS pixel

    def game_pixel(gx, gy):
        gx, gy = min(max(gx, 0), WIDTH - 1), min(max(gy, 0), HEIGHT - 1)
        i = (gy * WIDTH + gx) * 4
        return game[i:i + 3]

    wrong = 0
    for j in range(h):
        v = (cy + (j + 0.5) / scale - top) * HEIGHT / ch
        for i in range(w):
            u = (cx + (i + 0.5) / scale - left) * WIDTH / cw
            seen = shot[(j * w + i) * 4:(j * w + i) * 4 + 3]
            near = {game_pixel(int(u + du), int(v + dv)) for du in (-0.5, 0, 0.5) for dv in (-0.5, 0, 0.5)}
            if seen not in near:
                wrong += 1
    check(scale == 2 and wrong == 0,
          f"at device pixel ratio 2 every device pixel is one game pixel's colour ({wrong} of {w * h} not)")
    browser.send("Emulation.clearDeviceMetricsOverride")
    time.sleep(0.1)


def check_fullscreen(browser):
    browser.hold_key("KeyF", "f", 70, 0.05)
    browser.wait_for("document.fullscreenElement === document.getElementById('game')", 5, "F to go fullscreen")
    time.sleep(0.3)
    left, top, cw, ch, iw, ih = canvas_rect(browser)
    rendering = browser.evaluate("getComputedStyle(Module.canvas).imageRendering")
    fills = abs(cw - iw) <= 1 or abs(ch - ih) <= 1
    centred = abs(left - (iw - left - cw)) <= 1 and abs(top - (ih - top - ch)) <= 1
    check(fills and centred and abs(cw * 3 - ch * 4) <= 1 and rendering == "pixelated",
          f"F: fullscreen at 4 : 3 with bars, nearest-pixel ({cw:.0f} x {ch:.0f} in {iw} x {ih}, {rendering})")
    x, y = centre_of(browser, "#fullscreen")
    browser.click(x, y)
    browser.wait_for("document.fullscreenElement === null", 5, "the button to leave fullscreen")
    check(True, "the fullscreen button leaves fullscreen")


# Pages whose files the server hands out broken, each beside the good page:
# folder, the file broken, how (None: missing, a 404), the file the message names.
BROKEN_PAGES = (
    ("wasm-missing", "krondal.wasm", None, "krondal.wasm"),
    ("wasm-cut", "krondal.wasm", lambda data: data[:len(data) // 2], "krondal.wasm"),
    ("wasm-garbled", "krondal.wasm", lambda data: data[:8] + bytes(b ^ 0x5A for b in data[8:]), "krondal.wasm"),
    ("script-missing", "krondal.js", None, "krondal.js"),
    ("script-half", "krondal.js", lambda data: data[:len(data) // 2], "krondal.js"),
    ("script-cut", "krondal.js", lambda data: data[:len(data) * 99 // 100], "krondal.js"),
)


def make_site(page, site):
    """The page at site/page/ and each of BROKEN_PAGES beside it."""
    os.symlink(os.path.abspath(page), os.path.join(site, "page"))
    for folder, broken, how, _ in BROKEN_PAGES:
        d = os.path.join(site, folder)
        os.mkdir(d)
        for name in os.listdir(page):
            if name != broken:
                os.symlink(os.path.abspath(os.path.join(page, name)), os.path.join(d, name))
        if how:
            with open(os.path.join(page, broken), "rb") as f:
                data = how(f.read())
            with open(os.path.join(d, broken), "wb") as f:
                f.write(data)


def check_failed_loads(browser, url):
    """A file that does not load, or loads broken, or no WebAssembly: a
    message that names the file, at once."""
    site = url.rsplit("page/", 1)[0]
    for folder, _, _, named in BROKEN_PAGES:
        browser.send("Page.navigate", {"url": site + folder + "/"})
        start = time.monotonic()
        browser.wait_for("!document.getElementById('error').hidden", 10, f"the error message ({folder})")
        after = time.monotonic() - start
        text, detail = browser.evaluate("[document.getElementById('errorText').textContent, "
                                        "document.getElementById('errorDetail').textContent]")
        check("did not load" in text and named in detail and after < 2 and
              browser.evaluate("document.getElementById('cover').hidden"),
              f"{folder}: the page says a file did not load and names it within {after:.1f} s ({detail!r})")
    script = browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
    browser.send("Page.navigate", {"url": url})
    browser.wait_for("!document.getElementById('error').hidden", 10, "the error message")
    text = browser.evaluate("document.getElementById('errorText').textContent")
    check("WebAssembly" in text, f"a browser without WebAssembly is told so ({text!r})")
    browser.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})


def check_loading(browser, url):
    """"loading…" until the game is ready; a click meanwhile starts it then."""
    browser.send("Fetch.enable", {"patterns": [{"urlPattern": "*krondal.wasm"}]})
    browser.events.clear()
    browser.send("Page.navigate", {"url": url})
    paused = browser.wait_event("Fetch.requestPaused")
    text = browser.evaluate("document.getElementById('coverText').textContent")
    check(text == "loading\u2026", f"the cover says loading until the game is ready ({text!r})")
    x, y = centre_of(browser, "#cover")
    browser.click(x, y)
    time.sleep(0.3)
    check(browser.evaluate(COVER), "a click while loading leaves the cover up")
    browser.send("Fetch.continueRequest", {"requestId": paused["params"]["requestId"]})
    browser.send("Fetch.disable")
    browser.wait_for("document.getElementById('cover').hidden && Module.audioContext && "
                     "Module.audioContext.state === 'running'", 10, "the game to start")
    check(True, "a click made while loading starts the game when it is ready")


def after_tap(browser, name):
    tap(browser, name)
    time.sleep(0.2)
    return browser.canvas_rgba()


def sweep_mouse(browser, x, y):
    """Moves the mouse 200 pixels to the right; the share of pixels that changed."""
    before = browser.canvas_rgba()
    for i in range(1, 21):
        browser.move_mouse(x + 10 * i, y)
        time.sleep(0.02)
    time.sleep(0.2)
    return changed_fraction(before, browser.canvas_rgba())


MENU_SKY_ROWS = 240  # the menu's top band scrolls with time


def lower_part(rgb):
    return rgb[MENU_SKY_ROWS * WIDTH * 3:]


def pixels_differing(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, build, tool = sys.argv[1:]
    if not shutil.which("emcmake") or not shutil.which("emcc"):
        skip("emscripten (emcc) is not installed")
    executable = cdp.find_browser()
    if not executable:
        skip("chromium is not installed")

    page = build_page(source, build)
    site = tempfile.mkdtemp(prefix="krondal-site-")
    make_site(page, site)
    server = cdp.serve_page(site)
    browser = None
    try:
        url = cdp.served_url(server) + "page/"
        print(f"serving {url}")
        browser = cdp.Browser(executable, os.path.join(build, "chromium.log"))
        run(browser, url, tool)
    finally:
        if browser:
            browser.close()
        server.terminate()
        server.wait(timeout=10)
        shutil.rmtree(site, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
