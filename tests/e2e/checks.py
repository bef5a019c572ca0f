"""The end-to-end tests' checks: each prints one line, ok or FAIL, and the
failures are kept for the test's verdict."""

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
