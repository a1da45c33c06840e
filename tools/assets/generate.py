#!/usr/bin/python3
"""Remakes the generated assets: all of them, or only the groups named on the command line.

usage: generate.py [GROUP ...]
"""

import importlib
import os
import sys
import sysconfig

# Each group is a package beside this file with a main() that writes into assets/.
GROUPS = ["figures", "formations", "scenery", "skin", "sounds", "tiles"]

# A content author must see only his own change, so the same sources give the same bytes on every machine. Sums and
# products come out a little different under another BLAS (OpenBLAS orders its sums its own way), under NumPy's wider
# instructions and under glibc's FMA routines for sin, exp and pow; the difference is in the last bits, but a vertex
# weld, a pixel's coverage or a shadow test turns it into a changed file. So the generators always run on Debian's
# reference BLAS and LAPACK, NumPy's baseline instructions and glibc's plain routines.
_PINNED = "TARVEK_ASSETS_PINNED"
_PLAIN_MATHS = "glibc.cpu.hwcaps=-AVX,-AVX2,-FMA,-FMA4,-AVX512F"


def _pinned_environment():
    from numpy.core._multiarray_umath import __cpu_dispatch__, __cpu_features__

    multiarch = sysconfig.get_config_var("MULTIARCH") or ""
    libraries = [f"/usr/lib/{multiarch}/blas", f"/usr/lib/{multiarch}/lapack"]
    missing = [folder for folder in libraries if not os.path.isdir(folder)]
    if missing:
        warning = "so some files may differ from what another machine makes"
        print(f"{missing[0]} is missing (Debian's libblas3 and liblapack3), {warning}", file=sys.stderr)
    tunables = [_PLAIN_MATHS] + os.environ.get("GLIBC_TUNABLES", "").split(":")
    return os.environ | {
        _PINNED: "1",
        "LD_LIBRARY_PATH": ":".join(libraries + os.environ.get("LD_LIBRARY_PATH", "").split(":")).rstrip(":"),
        "NPY_DISABLE_CPU_FEATURES": " ".join(name for name in __cpu_dispatch__ if __cpu_features__.get(name)),
        "GLIBC_TUNABLES": ":".join(tunables).rstrip(":"),
        # One thread, so that no library splits a sum differently by the number of cores.
        "OMP_NUM_THREADS": "1",
        "OPENBLAS_NUM_THREADS": "1",
    }


def main(names):
    if any(name in ("-h", "--help") for name in names):
        print(__doc__.strip().split("\n\n")[1])
        print(f"The groups: {', '.join(GROUPS)}; all of them when none is named.")
        return
    unknown = [name for name in names if name not in GROUPS]
    if unknown:
        sys.exit(f"unknown group {unknown[0]}; the groups are {', '.join(GROUPS)}")
    if os.environ.get(_PINNED) != "1":
        os.execve(sys.executable, [sys.executable, os.path.abspath(__file__), *names], _pinned_environment())
    for name in names or GROUPS:
        print(f"making {name}", flush=True)
        importlib.import_module(name).main()


if __name__ == "__main__":
    main(sys.argv[1:])
