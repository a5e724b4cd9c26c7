#!/usr/bin/env python3
"""The game in a browser: builds the page with emscripten, serves it on
127.0.0.1, loads it in headless Chromium and plays it with real input sent
through the DevTools protocol.

    browser_test.py SOURCE_DIR BUILD_DIR SCREENSHOT_TOOL

Checks, in order: the first picture under the cover is exactly the headless
screenshot tool's; a click starts play and the sound; walking changes the
view; the mouse turns the view while the pointer is locked, the wheel changes
the weapon and Escape releases the pointer; X shows the menu and G returns to
play; the menu's exit returns to the cover. Input runs in real time (the
browser's virtual time gives too few animation frames). Exits 77 (skipped) without emscripten or Chromium.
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


KEYS = {"W": ("KeyW", "w", 87), "X": ("KeyX", "x", 88), "G": ("KeyG", "g", 71), "S": ("KeyS", "s", 83)}


def tap(browser, name, hold=0.15):
    code, key, key_code = KEYS[name]
    browser.hold_key(code, key, key_code, hold)
    time.sleep(0.1)  # a few steps to act on it


def run(browser, url, tool):
    browser.attach_to_page()
    browser.send("Page.navigate", {"url": url})
    browser.wait_for("typeof Module !== 'undefined' && Module.krnFrames >= 1", 30, "the first picture")

    # The start of the game as the headless tool draws it, pixel for pixel.
    canvas = rgb_of(browser.canvas_rgba())
    expected = screenshot(tool, "steps", "0")
    differing = pixels_differing(canvas, expected)
    check(differing == 0, f"the first picture equals the screenshot tool's ({differing} pixels differ)")
    check(browser.evaluate("!document.getElementById('cover').hidden"), "the cover is shown before play")
    check(browser.evaluate("Module.audioContext === undefined"), "no sound before any input")

    # A click on the cover starts play and the sound.
    rect = browser.evaluate("(() => { const r = document.getElementById('cover').getBoundingClientRect();"
                            " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
    browser.click(rect[0], rect[1])
    browser.wait_for("document.getElementById('cover').hidden", 5, "the cover to go")
    browser.wait_for("Module.audioContext && Module.audioContext.state === 'running'", 10,
                     "the audio context to run")
    check(True, "the audio context runs after the click")
    browser.wait_for("Module.audioSamples >= 4000", 10, "half a second of sound from the mixer")
    check(True, "the mixer feeds the audio output")

    # Standing still changes little (animation); walking moves the whole view.
    time.sleep(1.0)  # the eye rises to standing height first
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

    # Escape gives it back, and then the mouse is not the game's.
    browser.hold_key("Escape", "Escape", 27, 0.05)
    browser.wait_for("document.pointerLockElement === null", 5, "Escape to release the pointer")
    check(True, "Escape releases the pointer")
    unlocked = sweep_mouse(browser, 500, 300)
    check(unlocked < turned / 4, f"without the pointer the mouse does not turn the view ({unlocked:.0%})")

    # X shows the menu as the headless tool draws it (below the scrolling sky
    # band), G goes back to play.
    menu = lower_part(rgb_of(after_tap(browser, "X")))
    expected_menu = lower_part(screenshot(tool, "menu"))
    differing = pixels_differing(menu, expected_menu)
    check(differing == 0, f"X shows the menu ({differing} pixels differ from the screenshot tool's menu)")
    back = lower_part(rgb_of(after_tap(browser, "G")))
    share = pixels_differing(back, expected_menu) / (len(back) // 3)
    check(share > 0.5, f"G returns to play ({share:.0%} of pixels no longer the menu's)")

    stats = "[0, 1, 2, 3].map(Module._webFrameStats)"
    _, _, steps, frames = browser.evaluate(stats)
    time.sleep(1.0)
    core_ms, present_ms, steps_after, frames_after = browser.evaluate(stats)
    print(f"measured: per drawn frame {core_ms:.2f} ms in the core and {present_ms:.2f} ms to the canvas; "
          f"in one second {steps_after - steps} steps and {frames_after - frames} frames drawn")

    # The menu's last line, exit, goes back to the cover and stops the sound.
    tap(browser, "X")
    for _ in range(6):
        tap(browser, "S")
    tap(browser, "G")
    browser.wait_for("!document.getElementById('cover').hidden", 5, "the cover after exit")
    browser.wait_for("Module.audioContext.state === 'suspended'", 5, "the sound to stop")
    check(True, "the menu's exit returns to the cover and stops the sound")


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
    server = subprocess.Popen([sys.executable, os.path.join(source, "tools", "serve_web.py"), page, "0"],
                              stdout=subprocess.PIPE, text=True)
    browser = None
    try:
        url = server.stdout.readline().split()[-1]
        print(f"serving {url}")
        browser = cdp.Browser(executable, os.path.join(build, "chromium.log"))
        run(browser, url, tool)
    finally:
        if browser:
            browser.close()
        server.terminate()
        server.wait(timeout=10)
    print("PASS")


if __name__ == "__main__":
    main()
