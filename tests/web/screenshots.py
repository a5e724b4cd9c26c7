#!/usr/bin/env python3
"""Screenshots of the page for the README, as a player sees it.

    screenshots.py PAGE_DIR OUT_DIR

Writes web_paused.png, web_fullscreen.png, web_640x480.png,
web_phone_touch.png, web_loading.png and web_error.png into OUT_DIR. A
developer's tool, not a test.
"""
import base64
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402


def save(browser, out, name):
    data = browser.send("Page.captureScreenshot", {"format": "png"})["data"]
    with open(os.path.join(out, name), "wb") as f:
        f.write(base64.b64decode(data))
    print(f"wrote {name}")


def window(browser, width, height, scale=1, mobile=False):
    browser.send("Emulation.setDeviceMetricsOverride", {"width": width, "height": height, "deviceScaleFactor": scale,
                                                        "mobile": mobile, "screenWidth": width,
                                                        "screenHeight": height})
    time.sleep(0.2)


def centre(browser, selector):
    return browser.evaluate(f"(() => {{ const r = document.querySelector('{selector}').getBoundingClientRect();"
                            " return [r.x + r.width / 2, r.y + r.height / 2]; })()")


def open_page(browser, url):
    browser.send("Page.navigate", {"url": url})
    browser.wait_for("typeof Module !== 'undefined' && Module.krnFrames >= 1 && "
                     "document.getElementById('coverText').textContent.endsWith('to play')", 30, "the page")


def walk(browser, seconds):
    browser.key("rawKeyDown", "KeyW", "w", 87)
    time.sleep(seconds)
    browser.key("keyUp", "KeyW", "w", 87)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    server = cdp.serve_page(page)
    browser = cdp.Browser(cdp.find_browser(), "/dev/null")
    try:
        url = cdp.served_url(server)
        browser.attach_to_page()

        window(browser, 1000, 760)
        open_page(browser, url)
        browser.click(*centre(browser, "#cover"))
        time.sleep(1.2)
        walk(browser, 1.0)
        browser.hold_key("Escape", "Escape", 27, 0.05)
        time.sleep(0.4)
        save(browser, out, "web_paused.png")

        window(browser, 640, 480)
        browser.click(*centre(browser, "#paused"))
        time.sleep(0.3)
        walk(browser, 0.8)
        time.sleep(0.3)
        save(browser, out, "web_640x480.png")

        window(browser, 1280, 720)
        browser.hold_key("KeyF", "f", 70, 0.05)
        time.sleep(0.8)
        save(browser, out, "web_fullscreen.png")
        browser.evaluate("document.exitFullscreen()")
        time.sleep(0.3)

        # A phone held sideways: 844 x 390 at device pixel ratio 3.
        window(browser, 844, 390, 3, True)
        browser.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        open_page(browser, url)
        x, y = centre(browser, "#cover")
        browser.touch("touchStart", [(x, y)])
        browser.touch("touchEnd", [])
        time.sleep(1.2)
        r = browser.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                             " return [r.x, r.y, r.width, r.height]; })()")
        sx, sy = r[0] + r[2] * 0.17, r[1] + r[3] * 0.72
        browser.touch("touchStart", [(sx, sy)])
        browser.touch("touchMove", [(sx + r[2] * 0.02, sy - r[3] * 0.08)])
        time.sleep(0.8)
        save(browser, out, "web_phone_touch.png")
        browser.touch("touchEnd", [])
        browser.send("Emulation.setTouchEmulationEnabled", {"enabled": False})

        window(browser, 1000, 760)
        browser.send("Fetch.enable", {"patterns": [{"urlPattern": "*krondal.wasm"}]})
        browser.events.clear()
        browser.send("Page.navigate", {"url": url})
        held = browser.wait_event("Fetch.requestPaused")
        time.sleep(0.3)
        save(browser, out, "web_loading.png")
        browser.send("Fetch.failRequest", {"requestId": held["params"]["requestId"], "errorReason": "Failed"})
        browser.send("Fetch.disable")
        browser.wait_for("!document.getElementById('error').hidden", 10, "the error message")
        time.sleep(0.2)
        save(browser, out, "web_error.png")
    finally:
        browser.close()
        server.terminate()


if __name__ == "__main__":
    main()
