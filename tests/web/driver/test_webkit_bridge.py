#!/usr/bin/env python3
"""The WebKit bridge's tries: what it sends again after the driver failed, and what it never sends twice, against a
fake driver that fails as WebKitWebDriver does (an answer with no message, a broken connection)."""
import os
import sys
import unittest
from unittest import mock

import urllib3
from selenium.common.exceptions import JavascriptException, WebDriverException

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webkit_bridge as bridge  # noqa: E402

EMPTY = WebDriverException()
BROKEN = urllib3.exceptions.ProtocolError("Connection aborted.", ConnectionResetError(104, "reset"))
NAMED = WebDriverException("Could not parse script result")


class FakePage:
    """The page's side: the input count, and the stored answers of evaluated calls by token."""

    def __init__(self):
        self.count = 0
        self.url = "file:///lesson.html"
        self.recorder = False
        self.answers = {}
        self.runs = 0


class FakeDriver:
    """Plays the scripts the bridge sends; failures[i] is raised by the i-th evaluate or input instead of, or after,
    carrying it ("before": nothing reached the page; "after": it did, its answer was lost; "half": a press only)."""

    def __init__(self, failures=(), page_script=None):
        self.page = FakePage()
        self.failures = list(failures)
        self.page_script = page_script or (lambda: "answer")
        self.sent_inputs = 0
        self.released = 0

    def _failure(self):
        return self.failures.pop(0) if self.failures else None

    # The input count scripts.
    def execute_script(self, script, *args):
        if script == bridge.INPUT_SEEN:
            self.page.recorder = True
        if not self.page.recorder:
            return None
        return {"count": self.page.count, "url": self.page.url}

    def execute_async_script(self, script, *args):
        token = int(script.split("const token = ")[1].split(";")[0])
        failure = self._failure()
        if failure and failure[0] == "before":
            raise failure[1]
        if token not in self.page.answers:
            self.page.runs += 1
            try:
                self.page.answers = {token: {"ok": self.page_script()}}
            except Exception as error:  # the page's own failure
                self.page.answers = {token: {"error": str(error)}}
        if failure:
            raise failure[1]
        return self.page.answers[token]

    def send(self):
        failure = self._failure()
        if failure and failure[0] == "before":
            raise failure[1]
        self.sent_inputs += 1
        self.page.count += 1 if failure and failure[0] == "half" else bridge.EVENTS_OF_AN_INPUT
        if failure:
            raise failure[1]

    def execute(self, command, params=None):
        # ActionChains.reset_actions: the driver releases what it holds down.
        self.released += 1
        self.page.count += 1
        return {"value": None}


def evaluate(driver, token=7):
    return bridge.handle(driver, "evaluate", {"source": "() => 1"}, token)


def click(driver):
    return bridge.send_input(driver, "click at 10,10", driver.send)


@mock.patch.object(bridge.time, "sleep", lambda s: None)
@mock.patch.object(bridge, "note", lambda text: None)
class EvaluateTries(unittest.TestCase):
    CASES = [
        # name, failures, the answer or the error expected, how often the page ran the script
        ("goes through at once", [], "answer", 1),
        ("empty error before the page: run again", [("before", EMPTY)], "answer", 1),
        ("empty error after the page: its answer taken, not run twice", [("after", EMPTY)], "answer", 1),
        ("broken connection after the page: its answer taken", [("after", BROKEN)], "answer", 1),
        ("three empty errors, then through", [("before", EMPTY)] * 3, "answer", 1),
        ("the driver names its cause: reported, not tried again", [("after", NAMED)], NAMED, 1),
        ("empty errors every time: given up after four tries", [("before", EMPTY)] * 4, WebDriverException, 0),
    ]

    def test_cases(self):
        for name, failures, expected, runs in self.CASES:
            with self.subTest(name):
                driver = FakeDriver(failures)
                if isinstance(expected, str):
                    self.assertEqual(evaluate(driver), expected)
                else:
                    with self.assertRaises(expected if isinstance(expected, type) else type(expected)):
                        evaluate(driver)
                    self.assertEqual(driver.failures, [], "every failure was met: no try beyond them")
                self.assertEqual(driver.page.runs, runs)

    def test_a_failure_of_the_page_is_never_tried_again(self):
        def broken():
            raise RuntimeError("TypeError: null is not an object")
        driver = FakeDriver(page_script=broken)
        with self.assertRaisesRegex(bridge.PageError, "null is not an object"):
            evaluate(driver)
        self.assertEqual(driver.page.runs, 1)

    def test_a_javascript_exception_the_driver_reports_is_not_tried_again(self):
        driver = FakeDriver([("before", JavascriptException("SyntaxError: Unexpected token"))])
        with self.assertRaises(JavascriptException):
            evaluate(driver)


@mock.patch.object(bridge.time, "sleep", lambda s: None)
@mock.patch.object(bridge, "note", lambda text: None)
class InputTries(unittest.TestCase):
    CASES = [
        # name, failures, clicks the driver sent, events the page got, releases asked of the driver
        ("goes through at once", [], 1, 2, 0),
        ("empty error, nothing landed: sent again", [("before", EMPTY)], 1, 2, 0),
        ("broken connection, nothing landed: sent again", [("before", BROKEN)], 1, 2, 0),
        ("empty error after it landed: not sent again", [("after", EMPTY)], 1, 2, 0),
        ("pressed but not released: released, not sent again", [("half", EMPTY)], 1, 2, 1),
        ("twice nothing landed, then through", [("before", EMPTY), ("before", EMPTY)], 1, 2, 0),
    ]

    def test_cases(self):
        for name, failures, sent, events, released in self.CASES:
            with self.subTest(name):
                driver = FakeDriver(failures)
                click(driver)
                self.assertEqual((driver.sent_inputs, driver.page.count, driver.released), (sent, events, released))

    def test_the_driver_names_its_cause_and_nothing_is_sent_again(self):
        driver = FakeDriver([("after", NAMED)])
        with self.assertRaises(WebDriverException):
            click(driver)
        self.assertEqual(driver.sent_inputs, 1)

    def test_a_page_replaced_meanwhile_cannot_tell_and_fails(self):
        driver = FakeDriver([("after", EMPTY)])
        original = driver.send

        def send_and_navigate():
            driver.page.url = "file:///other.html"
            original()
        with self.assertRaisesRegex(RuntimeError, "cannot be told"):
            bridge.send_input(driver, "click", send_and_navigate)
        self.assertEqual(driver.sent_inputs, 1)

    def test_gives_up_after_four_tries(self):
        driver = FakeDriver([("before", EMPTY)] * 4)
        with self.assertRaises(WebDriverException):
            click(driver)
        self.assertEqual((driver.sent_inputs, driver.failures), (0, []))


if __name__ == "__main__":
    unittest.main()
