#!/usr/bin/env python3
"""Lists the shared libraries a set of ELF files needs that are not the system's.

Usage: collect-libs.py SYSTEM_LIST [--lib-dir DIR ...] ELF...
Prints one "soname<TAB>path" line per library to bundle. A library is followed into its own
dependencies only when it is bundled: what a system library needs is the system's business.
--lib-dir directories are searched before the loader's cache (for libraries built for the archive).
"""
import os
import re
import subprocess
import sys


def needed(path):
    out = subprocess.run(["readelf", "-d", "-W", path], capture_output=True, text=True, check=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def loader_cache():
    out = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True, check=True).stdout
    found = {}
    for m in re.finditer(r"^\s*(\S+) \(libc6,x86-64[^)]*\) => (\S+)$", out, re.M):
        found.setdefault(m.group(1), m.group(2))
    return found


def main():
    args = sys.argv[1:]
    system = [re.compile(l.strip()) for l in open(args.pop(0)) if l.strip() and not l.startswith("#")]
    lib_dirs = []
    while args and args[0] == "--lib-dir":
        lib_dirs.append(args[1])
        args = args[2:]
    cache = loader_cache()

    def locate(soname):
        for d in lib_dirs:
            if os.path.exists(os.path.join(d, soname)):
                return os.path.join(d, soname)
        return cache.get(soname)

    bundled = {}
    missing = []
    todo = list(args)
    seen = set()
    while todo:
        elf = todo.pop()
        if elf in seen:
            continue
        seen.add(elf)
        for soname in needed(elf):
            if soname in bundled or any(p.search(soname) for p in system):
                continue
            path = locate(soname)
            if not path:
                missing.append(f"{soname} (needed by {elf})")
                continue
            bundled[soname] = os.path.realpath(path)
            todo.append(bundled[soname])
    if missing:
        sys.exit("collect-libs: not found: " + ", ".join(missing))
    for soname in sorted(bundled):
        print(f"{soname}\t{bundled[soname]}")


if __name__ == "__main__":
    main()
