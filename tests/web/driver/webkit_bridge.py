#!/usr/bin/env python3
"""Drives WebKit (MiniBrowser through WebKitWebDriver) for the node tests: one JSON command per line on stdin,
one JSON answer per line on stdout."""
import json
import sys
import time

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
KEYS = {"Tab": Keys.TAB, "Space": Keys.SPACE, " ": Keys.SPACE, "Enter": Keys.ENTER, "Shift": Keys.SHIFT, "F2": Keys.F2}

# A script sent by the node side is a function's source; it may return a promise.
ASYNC_WRAPPER = """
const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, arguments.length - 1);
try {
  Promise.resolve((%s).apply(null, args)).then(
    (value) => done({ ok: value === undefined ? null : value }),
    (error) => done({ error: String(error && error.stack || error) }));
} catch (error) { done({ error: String(error && error.stack || error) }); }
"""


def start(options):
    opts = Options()
    opts.binary_location = options.get("binary", MINIBROWSER)
    opts.add_argument("--automation")
    driver = webdriver.WebKitGTK(options=opts, executable_path=options.get("driver", "/usr/bin/WebKitWebDriver"))
    driver.set_script_timeout(options.get("script_timeout_s", 120))
    driver.set_page_load_timeout(options.get("load_timeout_s", 60))
    return driver


def key_press(driver, name):
    chain = ActionChains(driver)
    chain.send_keys(KEYS.get(name, name))
    chain.perform()


def mouse_click(driver, x, y):
    # Viewport coordinates, as a real pointer would press there. The pointer jumps there: selenium's default
    # move of 250 ms would make every click a quarter of a second long.
    builder = ActionBuilder(driver, duration=0)
    builder.pointer_action.move_to_location(int(round(x)), int(round(y)))
    builder.pointer_action.click()
    builder.perform()


def finger_tap(driver, x, y):
    # A touch pointer, as a tablet's finger: down and up at one place.
    finger = PointerInput(interaction.POINTER_TOUCH, "finger")
    builder = ActionBuilder(driver, mouse=finger, duration=0)
    builder.pointer_action.move_to_location(int(round(x)), int(round(y)))
    builder.pointer_action.pointer_down()
    builder.pointer_action.pointer_up()
    builder.perform()


def handle(driver, cmd, a):
    if cmd == "goto":
        driver.get(a["url"])
        return None
    if cmd == "evaluate":
        answer = driver.execute_async_script(ASYNC_WRAPPER % a["source"], *a.get("args", []))
        if answer is None:
            return None
        if "error" in answer:
            raise RuntimeError(answer["error"])
        return answer.get("ok")
    if cmd == "click":
        mouse_click(driver, a["x"], a["y"])
        return None
    if cmd == "tap":
        finger_tap(driver, a["x"], a["y"])
        return None
    if cmd == "key":
        key_press(driver, a["key"])
        return None
    if cmd == "screenshot":
        return driver.get_screenshot_as_base64()
    if cmd == "window_size":
        driver.set_window_size(a["width"], a["height"])
        return driver.get_window_size()
    if cmd == "version":
        return driver.capabilities.get("browserVersion")
    raise ValueError("unknown command " + cmd)


# Commands that change nothing when sent twice. WebKitWebDriver now and then answers one of them with an empty
# error under load; a second try after a moment goes through.
REPEATABLE = {"goto", "evaluate", "screenshot", "window_size", "version"}


def handle_with_retry(driver, cmd, a):
    try:
        return handle(driver, cmd, a)
    except WebDriverException as error:
        if cmd not in REPEATABLE or (error.msg or "").strip():
            raise
        sys.stderr.write(f"webkit bridge: {cmd} failed without a message; trying once more\n")
        time.sleep(0.2)
        return handle(driver, cmd, a)


def main():
    options = json.loads(sys.argv[1]) if len(sys.argv) > 1 else {}
    driver = start(options)
    out = sys.stdout
    out.write(json.dumps({"id": 0, "ok": driver.capabilities.get("browserVersion")}) + "\n")
    out.flush()
    try:
        for line in sys.stdin:
            if not line.strip():
                continue
            msg = json.loads(line)
            if msg["cmd"] == "quit":
                break
            try:
                value = handle_with_retry(driver, msg["cmd"], msg.get("args", {}))
                out.write(json.dumps({"id": msg["id"], "ok": value}, default=str) + "\n")
            except Exception as error:  # reported to the caller, which fails the test
                out.write(json.dumps({"id": msg["id"], "error": f"{msg['cmd']}: {type(error).__name__}: {error!r}"}) + "\n")
            out.flush()
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
