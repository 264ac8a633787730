#!/usr/bin/env python3
"""Fails when an include runs against the layering: the engine knows no game, the shell knows no
stage script, and the two stage sets do not know each other.

    check_layers.py [ROOT]    (default: the repository)

Each line it prints names the file, the line and the include that breaks a rule."""

import pathlib
import re
import sys

# What each library may include, besides the standard library and system headers.
ALLOWED = {
    "engine": {"engine"},
    "shell": {"engine", "shell"},
    "scenestages": {"engine", "shell", "scenestages"},
    "roomstages": {"engine", "shell", "roomstages"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def check(root: pathlib.Path) -> list[str]:
    faults = []
    for layer, allowed in ALLOWED.items():
        folder = root / layer
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) in ALLOWED and match.group(1) not in allowed:
                    faults.append(f"{path.relative_to(root)}:{number}: {layer} may not include "
                                  f"{match.group(1)}/ ({line.strip()})")
    return faults


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    faults = check(root)
    for fault in faults:
        print(fault)
    print(f"layers: {len(faults)} include(s) against the layering" if faults else "layers: clean")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
