#!/usr/bin/env python3
"""What the page costs: CPU of all of Chromium's processes over a walk.

    cost.py PAGE_DIR [SECONDS] [--cover]

Serves PAGE_DIR, opens it in headless Chromium, starts play with a click and
walks (W held, the view turning now and then) for SECONDS (default 20), or
with --cover leaves the page on its cover that long, then prints the CPU time of every Chromium process over the walk as a share
of one core, by process kind. A developer's measurement, not a test.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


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


def main():
    args = [a for a in sys.argv[1:] if a != "--cover"]
    on_cover = len(args) < len(sys.argv) - 1
    if len(args) not in (1, 2):
        sys.exit(__doc__)
    page = args[0]
    seconds = float(args[1]) if len(args) == 2 else 20
    server = cdp.serve_page(page)
    browser = cdp.Browser(cdp.find_browser(), "/dev/null")
    try:
        url = cdp.served_url(server)
        browser.attach_to_page()
        browser.send("Page.navigate", {"url": url})
        browser.wait_for("typeof Module !== 'undefined' && Module.krnFrames >= 1", 30, "the first picture")
        if not on_cover:
            browser.click(500, 380)
        time.sleep(1.5)
        before, start = cpu_by_kind(browser.process.pid), time.monotonic()
        if on_cover:
            time.sleep(seconds)
        else:
            browser.key("rawKeyDown", "KeyW", "w", 87)
            x = 500
            while time.monotonic() - start < seconds:
                for _ in range(10):
                    x += 5
                    browser.move_mouse(x, 380)
                    time.sleep(0.05)
                time.sleep(0.5)
            browser.key("keyUp", "KeyW", "w", 87)
        after, elapsed = cpu_by_kind(browser.process.pid), time.monotonic() - start
        core_ms, present_ms, steps = browser.evaluate("[0, 1, 2].map(Module._webFrameStats)")
        total = 0
        for kind in sorted(after):
            share = (after[kind] - before.get(kind, 0)) / elapsed
            total += share
            print(f"{kind:24s} {share:6.1%}")
        print(f"{'all':24s} {total:6.1%}   ({elapsed:.1f} s, {steps:.0f} steps in all; per drawn frame "
              f"{core_ms:.2f} ms in the core, {present_ms:.2f} ms to the canvas)")
    finally:
        browser.close()
        server.terminate()


if __name__ == "__main__":
    main()
