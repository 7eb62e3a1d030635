#!/usr/bin/python3
"""The main window and the preview as a screen reader meets them: through
AT-SPI, on a private X display and session bus. Fails on any control a
screen reader could not name, and on a caption it would read twice.

    accessibility_test.py PROGRAM

Exits 0 passed, 1 failed, 77 skipped (a tool missing here)."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

program = sys.argv[1]

try:
    import pyatspi
except ImportError:
    print("SKIP: python3-pyatspi is not installed (scripts/install-deps.sh installs it)")
    sys.exit(77)

# Named by their own name.
NAMED_ROLES = {"push button", "check box", "text", "list", "tree", "table", "tree table", "list box", "progress bar"}


def labels_of(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target.getRoleName() == "label" and any(c.isalpha() for c in target.name):
                    names.append(target.name)
    return names


def faults_in(window):
    faults = []
    captions = {}

    def walk(accessible, path):
        role = accessible.getRoleName()
        showing = accessible.getState().contains(pyatspi.STATE_SHOWING)
        if showing:
            where = path + "/" + role
            if role in NAMED_ROLES and not accessible.name.strip():
                faults.append("unnamed %s at %s" % (role, where))
            # A combo box reports its value as its name; its label names it.
            if role == "combo box" and not labels_of(accessible):
                faults.append("combo box %r has no label at %s" % (accessible.name, where))
            if role == "label" and accessible.name.strip():
                key = (path, accessible.name)
                captions[key] = captions.get(key, 0) + 1
                if captions[key] == 2:
                    faults.append("caption %r read twice at %s" % (accessible.name, path))
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is not None and role not in ("combo box", "menu bar"):
                walk(child, path + "/" + (accessible.name or role))

    walk(window, "")
    return faults


def find_table(accessible):
    if accessible.getRoleName() == "table":
        return accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        found = find_table(child) if child is not None else None
        if found is not None:
            return found
    return None


def preview_cells(window, rows, timeout):
    """Waits until the preview's table holds `rows` rows whose first cells
    name them; returns every shown cell's name by row, or None."""
    end = time.time() + timeout
    while time.time() < end:
        table = find_table(window)
        if table is not None:
            cells = table.queryTable()
            if cells.nRows == rows:
                names = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)
                          if cells.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_SHOWING)]
                         for r in range(rows)]
                if all(row and row[0] for row in names):
                    return names
        time.sleep(0.2)
    return None


def find_windows(names, timeout):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.name != "renamer":
                continue
            found = {}
            for j in range(app.childCount):
                window = app.getChildAtIndex(j)
                if window is not None:
                    for name in names:
                        if window.name.startswith(name):
                            found[name] = window
            if len(found) == len(names):
                return found
        time.sleep(0.5)
    return None


def main():
    home = tempfile.mkdtemp()
    try:
        config = os.path.join(home, "config", "A11y Test")
        os.makedirs(config)
        with open(os.path.join(config, "A11y Test.conf"), "w") as store:
            store.write("[Settings]\nshowHelp=0\nshowPreview=1\nText1=Trip\n")
        folder = os.path.join(home, "photos")
        os.makedirs(folder)
        for name in ("a.jpg", "b.jpg"):
            open(os.path.join(folder, name), "w").close()
        copy = os.path.join(home, "renamer")
        # A copy labelled for this test keeps its settings apart.
        subprocess.run([program, "relabel", program, copy, "--product", "A11y Test"], check=True,
                       stdout=subprocess.DEVNULL)
        for module in ("renamer-window.so", "renamer-web.so", "Help.rtf", "banner.html"):
            source = os.path.join(os.path.dirname(program), module)
            if os.path.exists(source):
                shutil.copy(source, home)
        environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"),
                           XDG_STATE_HOME=os.path.join(home, "state"), XDG_DATA_HOME=os.path.join(home, "data"),
                           QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en")
        environment.pop("QT_ACCESSIBILITY", None)
        # In a group of its own, so the web engine's helpers end with it.
        # Opened with its files, which the window then selects: the preview has rows to read.
        app = subprocess.Popen([copy] + [os.path.join(folder, name) for name in ("a.jpg", "b.jpg")], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            windows = find_windows(["A11y Test by", "Preview New Names"], 60)
            if windows is None:
                print("FAIL: the main window and the preview did not appear on the accessibility bus")
                return 1
            cells = preview_cells(windows["Preview New Names"], 2, 30)
            if cells is None:
                print("FAIL: the preview's table did not fill with its two rows")
                return 1
            faults = []
            for row, names in enumerate(cells):
                for column, name in enumerate(names):
                    if not name.strip():
                        faults.append("Preview New Names: row %d, column %d reads nothing" % (row + 1, column + 1))
            for name, window in windows.items():
                faults += ["%s: %s" % (name, fault) for fault in faults_in(window)]
            for fault in faults:
                print("FAIL:", fault)
            return 1 if faults else 0
        finally:
            os.killpg(app.pid, signal.SIGKILL)
            app.wait()
    finally:
        shutil.rmtree(home, ignore_errors=True)


sys.exit(main())
