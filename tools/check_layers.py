#!/usr/bin/env python3
"""Checks the includes of src/ against the layer table of the root README ("### Layers").

Every `#include "FOLDER/..."` of a .h or .cpp file under src/ must reach the file's own layer or one the table
lets it include. Also refused: an include of a folder the table does not name, a bare include ("X.h") of a header
other than the file's own (X.cpp, X_posix.cpp or XReference.cpp include X.h bare), and a Qt header (<Q...>) in a
layer that must stay free of Qt. Each fault is printed as FILE:LINE: reason; the exit code is 1 if there was one.

The table is read from the README, so the rule is written once. Its rows are
    | layer | `folder` or `folder/FileStem`, ... | layer, layer, ... |
where "core" stands for the core layers and "nothing" for none. A file belongs to the row naming its own stem
(files/FileCommands for files/FileCommands.cpp and .h), else to the row naming the longest folder it lies in.

KNOWN_EXCEPTIONS lists includes the rule forbids but the code still has, each with its reason. An exception
that is no longer needed is a fault too, so the list only shrinks.

Usage: python3 tools/check_layers.py [PROJECT_ROOT]
"""

import re
import sys
from pathlib import Path

# The layers written as "core" in the table; they, and the front ends, include no Qt header.
CORE = ("platform", "engine", "montecarlo", "files", "stats", "wrr", "trials", "texts")
QT_FREE = CORE + ("cli", "texttool")

# (including file under src/, included path): why it is still there. Each is to go, and the entry with it.
KNOWN_EXCEPTIONS = {
    # How an argument is quoted back in a message, shared by both front ends, still lives in cli.
    ("texttool/TextToolOptions.cpp", "cli/ShownText.h"): "ShownText lives in cli",
    ("texttool/TextToolRun.cpp", "cli/ShownText.h"): "ShownText lives in cli",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Q[A-Za-z]")
ROW = re.compile(r"^\|([^|]*)\|([^|]*)\|([^|]*)\|\s*$")


def read_table(readme):
    """The layer table: {layer: (members, allowed layers)}."""
    text = readme.read_text(encoding="utf-8")
    heading = "\n### Layers\n"
    start = text.find(heading)
    if start < 0:
        sys.exit(f"{readme}: no '### Layers' section")
    table = {}
    for line in text[start + len(heading) :].splitlines():
        if line.startswith("#"):
            break
        match = ROW.match(line)
        layer = match.group(1).strip() if match else ""
        if not re.fullmatch(r"[a-z]+", layer):
            continue
        members = re.findall(r"`([^`]+)`", match.group(2))
        allowed = set()
        for word in (w.strip() for w in match.group(3).split(",")):
            if word == "core":
                allowed.update(CORE)
            elif word and word != "nothing":
                allowed.add(word)
        table[layer] = (members, allowed)
    for layer, (_, allowed) in table.items():
        unknown = allowed - set(table)
        if unknown:
            sys.exit(f"{readme}: layer {layer} may include unknown layers {sorted(unknown)}")
    return table


class Layers:
    def __init__(self, table):
        self.table = table
        self.by_stem = {}
        self.by_folder = {}
        for layer, (members, _) in table.items():
            for member in members:
                # A member naming a file stem holds that file's .h and .cpp; one naming a folder, the folder.
                target = self.by_stem if member.split("/")[-1][:1].isupper() else self.by_folder
                target[member] = layer

    def of(self, path):
        """The layer of a path under src/ ("files/FileCommands.h"), or None."""
        stem = path.rsplit(".", 1)[0]
        if stem in self.by_stem:
            return self.by_stem[stem]
        parts = path.split("/")[:-1]
        while parts:
            folder = "/".join(parts)
            if folder in self.by_folder:
                return self.by_folder[folder]
            parts.pop()
        return None

    def allows(self, layer, included):
        return included == layer or included in self.table[layer][1]


def own_header(source, header):
    """Whether a bare include names the including file's own header: X.h from X.cpp, X_posix.cpp or XReference.cpp
    (a system's or the reference version's half of X.h)."""
    source_stem, header_stem = Path(source).stem, Path(header).stem
    if not header.endswith(".h") or not source_stem.startswith(header_stem):
        return False
    rest = source_stem[len(header_stem):]
    return rest == "" or rest.startswith("_") or rest == "Reference"


def check(root, exceptions=None):
    """The faults of the tree at `root`, and the number of exceptions used."""
    exceptions = KNOWN_EXCEPTIONS if exceptions is None else exceptions
    layers = Layers(read_table(root / "README.md"))
    src = root / "src"
    faults = []
    used = set()
    unnamed = set()
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        path = file.relative_to(src).as_posix()
        layer = layers.of(path)
        if layer is None:
            folder = path.rsplit("/", 1)[0]
            if folder not in unnamed:
                unnamed.add(folder)
                faults.append(f"src/{path}:1: the layer table names no layer for src/{folder}")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            where = f"src/{path}:{number}"
            quoted, included = match.group(1) == '"', match.group(2)
            if not quoted:
                if layer in QT_FREE and QT_HEADER.match(included):
                    faults.append(f"{where}: {layer} is free of Qt, but includes <{included}>")
                continue
            if "/" not in included:
                if not own_header(path, included):
                    faults.append(f'{where}: "{included}" is not this file\'s own header: name its folder')
                continue
            if ".." in included.split("/"):
                faults.append(f'{where}: "{included}" climbs with "..": name the folder from src/')
                continue
            target = layers.of(included)
            if target is None:
                faults.append(f'{where}: "{included}" is in no layer of the table')
                continue
            if layers.allows(layer, target):
                continue
            if (path, included) in exceptions:
                used.add((path, included))
                continue
            faults.append(f'{where}: {layer} may not include {target} ("{included}")')
    for path, included in sorted(set(exceptions) - used):
        faults.append(f'src/{path}: the known exception for "{included}" is no longer needed: remove it from '
                      "KNOWN_EXCEPTIONS in tools/check_layers.py")
    return faults, len(used)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    faults, excepted = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"Layers: {len(faults)} include(s) against the table of README.md (### Layers).")
        return 1
    print(f"Layers: every include keeps to the table ({excepted} known exception(s) left).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
