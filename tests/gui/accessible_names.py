#!/usr/bin/python3
"""Writes what a screen reader finds in the windows of one process: a line
"ROLE<tab>NAME" for every accessible object, depth first.

Usage: accessible_names.py PID OUTPUT_FILE
"""
import sys
import time

import pyatspi


def application_of(pid):
    # The application registers with the accessibility bus as it starts.
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == pid:
                return application
        time.sleep(0.1)
    return None


def walk(accessible, lines):
    lines.append(f"{accessible.getRoleName()}\t{accessible.name}")
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            walk(child, lines)


def main():
    pid, output = int(sys.argv[1]), sys.argv[2]
    application = application_of(pid)
    if application is None:
        print(f"no accessible application with process id {pid}", file=sys.stderr)
        return 1
    lines = []
    walk(application, lines)
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
