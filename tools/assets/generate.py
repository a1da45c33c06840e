#!/usr/bin/python3
"""Remakes the generated assets: all of them, or only the groups named on the command line."""

import importlib
import sys

# Each group is a package beside this file with a main() that writes into assets/.
GROUPS = ["figures", "formations", "scenery", "skin", "sounds", "tiles"]


def main(names):
    unknown = [name for name in names if name not in GROUPS]
    if unknown:
        sys.exit(f"unknown group {unknown[0]}; the groups are {', '.join(GROUPS)}")
    for name in names or GROUPS:
        print(f"making {name}", flush=True)
        importlib.import_module(name).main()


if __name__ == "__main__":
    main(sys.argv[1:])
