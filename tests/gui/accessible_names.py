#!/usr/bin/python3
"""Writes what a screen reader finds in the windows of one process: a line
"ROLE<tab>NAME" for every accessible object, depth first. With --extents, each
line goes on with "<tab>X<tab>Y<tab>WIDTH<tab>HEIGHT" in window coordinates, for
the visible objects only.

Usage: accessible_names.py PID OUTPUT_FILE [--extents]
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


def extents_of(accessible):
    # GTK 4.8 sets no "showing" state: "visible" is what tells a hidden widget.
    if not accessible.getState().contains(pyatspi.STATE_VISIBLE):
        return None
    try:
        box = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    except NotImplementedError:
        return None
    return f"{box.x}\t{box.y}\t{box.width}\t{box.height}"


def walk(accessible, lines, with_extents):
    line = f"{accessible.getRoleName()}\t{accessible.name}"
    if with_extents:
        extents = extents_of(accessible)
        if extents is None:
            line = None
        else:
            line += "\t" + extents
    if line is not None:
        lines.append(line)
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            walk(child, lines, with_extents)


def main():
    pid, output = int(sys.argv[1]), sys.argv[2]
    with_extents = "--extents" in sys.argv[3:]
    application = application_of(pid)
    if application is None:
        print(f"no accessible application with process id {pid}", file=sys.stderr)
        return 1
    lines = []
    walk(application, lines, with_extents)
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
