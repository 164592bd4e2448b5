#!/usr/bin/env python3
"""Drives WebKit (MiniBrowser through WebKitWebDriver) for the node tests: one JSON command per line on stdin,
one JSON answer per line on stdout."""
import collections
import http.client
import json
import logging
import sys
import time

import urllib3

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
KEYS = {"Tab": Keys.TAB, "Space": Keys.SPACE, " ": Keys.SPACE, "Enter": Keys.ENTER, "Shift": Keys.SHIFT, "F2": Keys.F2,
        "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT, "PageUp": Keys.PAGE_UP, "PageDown": Keys.PAGE_DOWN}

# A script sent by the node side is a function's source; it may return a promise. Its answer is kept in the page
# under the call's token until the next call, so that a call whose answer the driver lost can be asked for that
# answer again instead of being run twice; a call that never reached the page is not there and runs anew.
ASYNC_WRAPPER = """
const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, arguments.length - 1);
const token = %d;
// WebKit's stack of an error leaves out its message.
const failure = (error) => (error && error.stack ? `${error}\n${error.stack}` : String(error));
const calls = window.__bridgeCalls || (window.__bridgeCalls = new Map());
const call = calls.get(token);
if (call) {
  if (call.answer) done(call.answer); else call.waiting.push(done);
} else {
  for (const earlier of calls.keys()) calls.delete(earlier);
  const fresh = { answer: null, waiting: [done] };
  calls.set(token, fresh);
  const finish = (answer) => { fresh.answer = answer; for (const waiter of fresh.waiting.splice(0)) waiter(answer); };
  try {
    Promise.resolve((%s).apply(null, args)).then(
      (value) => finish({ ok: value === undefined ? null : value }),
      (error) => finish({ error: failure(error) }));
  } catch (error) { finish({ error: failure(error) }); }
}
"""

# Counts the trusted pointer and key events the page receives (installed once per document, by the first input
# command in it): read before and after an input command that the driver failed, it tells whether the input landed.
INPUT_SEEN = """
const seen = window.__bridgeInputSeen || (window.__bridgeInputSeen = (() => {
  const counter = { count: 0 };
  for (const type of ['pointerdown', 'pointerup', 'keydown', 'keyup']) {
    window.addEventListener(type, (e) => { if (e.isTrusted) counter.count++; }, { capture: true, passive: true });
  }
  return counter;
})());
return { count: seen.count, url: location.href };
"""
INPUT_SEEN_NOW = """
const seen = window.__bridgeInputSeen;
return seen ? { count: seen.count, url: location.href } : null;
"""
# A press and a release: the events one click, tap or key gives the page.
EVENTS_OF_AN_INPUT = 2


class LastExchanges(logging.Handler):
    """Keeps the driver's last requests and answers, to say what it answered when it gave no message."""

    def __init__(self):
        super().__init__(logging.DEBUG)
        self.records = collections.deque(maxlen=4)

    def emit(self, record):
        self.records.append(record)

    def text(self):
        return " | ".join(r.getMessage()[:300] for r in self.records)


EXCHANGES = LastExchanges()
_connection_log = logging.getLogger("selenium.webdriver.remote.remote_connection")
_connection_log.setLevel(logging.DEBUG)
_connection_log.addHandler(EXCHANGES)
_connection_log.propagate = False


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


class PageError(Exception):
    """The page's script failed: the page's own failure, never retried."""


def evaluate(driver, token, a):
    answer = driver.execute_async_script(ASYNC_WRAPPER % (token, a["source"]), *a.get("args", []))
    if answer is None:
        return None
    if "error" in answer:
        raise PageError(answer["error"])
    return answer.get("ok")


# Tries of one command, with the pause before each further try (s). A loaded machine gets its moment.
PAUSES_S = (0.25, 0.5, 1.0)


def driver_failed(error):
    """The driver did not carry the command: it answered with no message, or the connection to it broke. Anything
    else (the page's script failed, the driver named a cause) is the answer, and is reported as it is."""
    if isinstance(error, WebDriverException):
        return not (error.msg or "").strip()
    return isinstance(error, (urllib3.exceptions.HTTPError, http.client.HTTPException, ConnectionError))


def note(text):
    sys.stderr.write(f"webkit bridge: {text}\n")
    sys.stderr.flush()


def with_tries(what, attempt, settled=None):
    """Runs attempt() until it goes through, at most 1 + len(PAUSES_S) times, again only after the driver failed to
    carry it. settled(error), asked before a further try, returns (True, value) when the failed try has in fact
    taken effect (its value is then the answer), (False, None) when it has not, and raises when it cannot tell."""
    for pause in PAUSES_S + (None,):
        try:
            return attempt()
        except Exception as error:  # sorted below: only the driver's own failures are tried again
            if pause is None or not driver_failed(error):
                raise
            note(f"{what}: the driver failed ({describe(error)}); again in {pause} s")
            time.sleep(pause)
            if settled is not None:
                done, value = settled(error)
                if done:
                    note(f"{what}: it had reached the page")
                    return value
    raise AssertionError("unreachable")


def read(driver, script):
    return with_tries("reading the input count", lambda: driver.execute_script(script))


def send_input(driver, what, send):
    """Sends one input (a click, tap or key) so that the page gets it once: after a failure of the driver it is sent
    again only when the page's count of input events shows that it did not land. The driver puts input into the
    page itself, never into the browser's own window (keys too, whether or not that window has the focus)."""
    before = read(driver, INPUT_SEEN)

    def settled(error):
        after = read(driver, INPUT_SEEN_NOW)
        if after is None or after["url"] != before["url"]:
            raise RuntimeError(f"{what}: the driver failed ({describe(error)}) and the page has changed since: "
                               "whether the input landed cannot be told") from error
        landed = after["count"] - before["count"]
        if landed >= EVENTS_OF_AN_INPUT:
            return True, None
        if landed > 0:
            # Pressed but not released: the driver releases what it holds down.
            ActionChains(driver).reset_actions()
            return True, None
        return False, None

    return with_tries(what, send, settled)


def handle(driver, cmd, a, token):
    if cmd == "goto":
        # Loading the page again is loading it.
        return with_tries("goto", lambda: driver.get(a["url"]))
    if cmd == "evaluate":
        # A try again with the same token returns the first try's answer if that one reached the page.
        return with_tries("evaluate", lambda: evaluate(driver, token, a))
    if cmd == "click":
        return send_input(driver, f"click at {a['x']},{a['y']}", lambda: mouse_click(driver, a["x"], a["y"]))
    if cmd == "tap":
        return send_input(driver, f"tap at {a['x']},{a['y']}", lambda: finger_tap(driver, a["x"], a["y"]))
    if cmd == "key":
        return send_input(driver, f"key {a['key']}", lambda: key_press(driver, a["key"]))
    if cmd == "screenshot":
        return with_tries("screenshot", driver.get_screenshot_as_base64)
    if cmd == "window_size":
        def resize():
            driver.set_window_size(a["width"], a["height"])
            return driver.get_window_size()
        return with_tries("window_size", resize)
    if cmd == "version":
        return driver.capabilities.get("browserVersion")
    raise ValueError("unknown command " + cmd)


def describe(error):
    # selenium's exceptions keep their message out of repr(); say it, and what the driver last answered when empty.
    if isinstance(error, WebDriverException):
        text = (error.msg or "").strip()
        return f"{type(error).__name__}: {text or '(no message; last exchanges: ' + EXCHANGES.text() + ')'}"
    return f"{type(error).__name__}: {error}"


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
                value = handle(driver, msg["cmd"], msg.get("args", {}), msg["id"])
                out.write(json.dumps({"id": msg["id"], "ok": value}, default=str) + "\n")
            except Exception as error:  # reported to the caller, which fails the test
                out.write(json.dumps({"id": msg["id"], "error": f"{msg['cmd']}: {describe(error)}"}) + "\n")
            out.flush()
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
