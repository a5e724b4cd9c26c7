#!/usr/bin/env python3
"""What the page costs, beside the browser's own floor, and how its sound
holds up under a busy page.

    cost.py PAGE_DIR [SECONDS]          CPU: walking, standing, the floors
    cost.py PAGE_DIR [SECONDS] --cover  CPU: the page left on its cover
    cost.py PAGE_DIR --sound            sound: gaps under stalls, the mean

CPU: serves PAGE_DIR and, each in a fresh headless Chromium, measures the CPU
time of all its processes over SECONDS (default 20) as a share of one core,
after a warm-up: the game walked (W held, the view turning now and then); the
game standing still; the canvas floor, the same page with the game's files
blocked presenting a changing 800 x 600 picture at every animation frame and
nothing else; and the empty-loop floor, the same page with an empty
animation frame loop. Prints each, and the page's figures against the
floors.

Sound: records the page's output after its gain node and stalls the page's
thread six times for 20, 40, 60 and 100 ms; prints the render blocks (128
samples, 16 ms) that were lost (silence, a constant, or a block heard
before) and the output's mean and AC level.

With KRN_COST_KINDS=1 in the environment each CPU measure is also printed
by process kind (renderer, GPU process, audio service, ...).

A developer's measurement, not a test.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
WARM_UP = 1.5


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(children.get(p, []))
    return found


def cpu_by_kind(root):
    totals = {}
    for p in descendants(root):
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{p}/cmdline", "rb") as f:
                cmd = f.read().decode(errors="replace")
        except OSError:
            continue
        kind = "browser"
        # Chromium rewrites its processes' command lines as one string.
        for part in cmd.replace("\0", " ").split():
            if part.startswith("--type="):
                kind = part[7:]
            elif part.startswith("--utility-sub-type="):
                kind = "utility " + part.split(".")[-1]
        totals[kind] = totals.get(kind, 0) + (int(fields[11]) + int(fields[12])) / TICKS
    return totals


# The floors: the page without the game (its files blocked, the error
# overlay taken away), presenting a changing picture at every animation
# frame, or running an empty frame loop.
FLOOR = """
(() => {
  for (const id of ['error', 'cover', 'paused']) document.getElementById(id).hidden = true;
  const canvas = document.getElementById('canvas');
  const context = canvas.getContext('2d', { alpha: false });
  const image = new ImageData(800, 600);
  const pixels = new Uint32Array(image.data.buffer);
  pixels.fill(0xff204060);
  let row = 0;
  const present = %s;
  const frame = () => {
    if (present) {
      pixels.fill(0xff204060, row * 800, row * 800 + 800);
      row = (row + 1) %% 600;
      pixels.fill(0xffe0c060, row * 800, row * 800 + 800);
      context.putImageData(image, 0, 0);
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
})()
"""


def walk(browser, seconds):
    start = time.monotonic()
    browser.key("rawKeyDown", "KeyW", "w", 87)
    x = 500
    while time.monotonic() - start < seconds:
        for _ in range(10):
            x += 5
            browser.move_mouse(x, 380)
            time.sleep(0.05)
        time.sleep(0.5)
    browser.key("keyUp", "KeyW", "w", 87)


def measure(page, mode, seconds):
    """CPU share of one core of all Chromium's processes in one mode, and
    for the game's modes the core's share (ms per drawn frame times frames)."""
    server = cdp.serve_page(page)
    browser = cdp.Browser(cdp.find_browser(), "/dev/null")
    try:
        url = cdp.served_url(server)
        browser.attach_to_page()
        game = mode in ("walking", "standing", "cover")
        if not game:
            browser.send("Network.enable")
            browser.send("Network.setBlockedURLs", {"urls": ["*krondal.js", "*.wasm"]})
        browser.send("Page.navigate", {"url": url})
        if game:
            browser.wait_for("typeof Module !== 'undefined' && Module.krnFrames >= 1 && "
                             "document.getElementById('coverText').textContent.endsWith('to play')", 30,
                             "the first picture")
            if mode != "cover":
                browser.click(500, 380)
        else:
            browser.wait_for("!document.getElementById('error').hidden", 30, "the page without the game")
            browser.evaluate(FLOOR % ("true" if mode == "canvas" else "false"))
        time.sleep(WARM_UP)
        stats = "[Module._webFrameStats(0), Module._webFrameStats(3)]"
        core_before = browser.evaluate(stats) if game else None
        before, start = cpu_by_kind(browser.process.pid), time.monotonic()
        if mode == "walking":
            walk(browser, seconds)
        else:
            time.sleep(seconds)
        after, elapsed = cpu_by_kind(browser.process.pid), time.monotonic() - start
        share = sum(after[k] - before.get(k, 0) for k in after) / elapsed
        if os.environ.get("KRN_COST_KINDS"):
            print(mode, ", ".join(f"{k} {(after[k] - before.get(k, 0)) / elapsed:.1%}" for k in sorted(after)))
        core = 0.0
        if game:
            core_ms, frames = browser.evaluate(stats)
            # The average over the whole run, times the frames of this window.
            core = core_ms * (frames - core_before[1]) / 1000 / elapsed
        return share, core
    finally:
        browser.close()
        server.terminate()


def cpu(page, seconds, on_cover):
    if on_cover:
        share, _ = measure(page, "cover", seconds)
        print(f"{'the page on its cover':44s} {share:6.1%} of one core")
        return
    walking, walk_core = measure(page, "walking", seconds)
    standing, stand_core = measure(page, "standing", seconds)
    canvas, _ = measure(page, "canvas", seconds)
    loop, _ = measure(page, "loop", seconds)
    print(f"all of Chromium's processes, headless, {seconds:.0f} s each, as a share of one core:")
    print(f"{'  the page, walking':44s} {walking:6.1%}   (the core {walk_core:.1%})")
    print(f"{'  the page, standing still':44s} {standing:6.1%}   (the core {stand_core:.1%})")
    print(f"{'  canvas floor (changing 800 x 600 picture)':44s} {canvas:6.1%}")
    print(f"{'  empty frame loop floor':44s} {loop:6.1%}")
    print(f"  walking: {walking / canvas:.2f} x the canvas floor (aim 1.3); standing still: "
          f"{standing / (loop + stand_core):.2f} x the empty loop plus the core (aim 1.1)")


def sound(page):
    server = cdp.serve_page(page)
    browser = cdp.Browser(cdp.find_browser(), "/dev/null")
    try:
        url = cdp.served_url(server)
        browser.attach_to_page()
        browser.send("Page.navigate", {"url": url})
        browser.wait_for("typeof Module !== 'undefined' && Module.krnFrames >= 1 && "
                         "document.getElementById('coverText').textContent.endsWith('to play')", 30, "the page")
        browser.click(500, 380)
        browser.wait_for("Module.audioContext && Module.audioContext.state === 'running'", 10, "the sound")
        time.sleep(1.0)
        cdp.sound_tap(browser)
        time.sleep(3.0)
        mean, rms, _ = cdp.sound_stats(cdp.sound_recorded(browser))
        print(f"output over 3 s: mean {mean:+.3f} of full scale, AC RMS {rms:.3f}")
        for ms in (0, 20, 40, 60, 100):
            cdp.sound_tap(browser)
            time.sleep(0.2)
            for _ in range(6):
                if ms:
                    cdp.stall(browser, ms)
                time.sleep(0.13)
            time.sleep(0.2)
            samples = cdp.sound_recorded(browser)
            print(f"six stalls of {ms:3d} ms: {cdp.lost_blocks(samples):3d} of {len(samples) // 128} blocks lost")
    finally:
        browser.close()
        server.terminate()


def main():
    flags = [a for a in sys.argv[1:] if a.startswith("--")]
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) not in (1, 2) or any(f not in ("--cover", "--sound") for f in flags):
        sys.exit(__doc__)
    if "--sound" in flags:
        sound(args[0])
        return
    cpu(args[0], float(args[1]) if len(args) == 2 else 20, "--cover" in flags)


if __name__ == "__main__":
    main()
