#!/usr/bin/env python3
"""Lists the shared libraries a set of ELF files needs that are not the system's.

Usage: collect-libs.py SYSTEM_LIST [--lib-dir DIR ...] ELF...
Prints one "soname<TAB>path" line per library to bundle. A library is followed into its own
dependencies only when it is bundled: what a system library needs is the system's business.
--lib-dir directories are searched first (for libraries built for the archive); then, as the loader
does, the DT_RPATH (only when there is no DT_RUNPATH) or DT_RUNPATH of the object that needs the
library, with $ORIGIN expanded (libproxy 0.5 finds libpxbackend-1.0.so through its RUNPATH), then
the loader's cache and the default directories. A library found nowhere is named with what needs it
and where it was looked for, and the exit status is 1.
"""
import os
import re
import subprocess
import sys

DEFAULT_DIRS = ["/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu", "/lib64", "/usr/lib64", "/lib", "/usr/lib"]


def dynamic(path):
    """(needed sonames, search directories from DT_RPATH/DT_RUNPATH) of one ELF file."""
    r = subprocess.run(["readelf", "-d", "-W", path], capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit(f"collect-libs: readelf cannot read {path}: {r.stderr.strip()}")
    out = r.stdout
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)
    runpath = re.findall(r"\(RUNPATH\)\s+Library runpath: \[([^\]]*)\]", out)
    rpath = re.findall(r"\(RPATH\)\s+Library rpath: \[([^\]]*)\]", out)
    # The loader ignores DT_RPATH when DT_RUNPATH is present.
    entries = ":".join(runpath or rpath).split(":") if (runpath or rpath) else []
    origin = os.path.dirname(os.path.realpath(path))
    dirs = []
    for e in entries:
        if not e:
            continue
        e = e.replace("${ORIGIN}", origin).replace("$ORIGIN", origin)
        dirs.append(os.path.normpath(e))
    return needed, dirs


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

    def locate(soname, own_dirs):
        for d in lib_dirs + own_dirs:
            if os.path.exists(os.path.join(d, soname)):
                return os.path.join(d, soname)
        if soname in cache:
            return cache[soname]
        for d in DEFAULT_DIRS:
            if os.path.exists(os.path.join(d, soname)):
                return os.path.join(d, soname)
        return None

    bundled = {}
    missing = []
    todo = list(args)
    seen = set()
    while todo:
        elf = todo.pop()
        if elf in seen:
            continue
        seen.add(elf)
        sonames, own_dirs = dynamic(elf)
        for soname in sonames:
            if soname in bundled or any(p.search(soname) for p in system):
                continue
            path = locate(soname, own_dirs)
            if not path:
                where = ", ".join(lib_dirs + own_dirs + ["the loader's cache"] + DEFAULT_DIRS)
                missing.append(f"  {soname}, needed by {elf} (looked in {where})")
                continue
            bundled[soname] = os.path.realpath(path)
            todo.append(bundled[soname])
    if missing:
        print("collect-libs: libraries not found:\n" + "\n".join(missing), file=sys.stderr)
        sys.exit(1)
    for soname in sorted(bundled):
        print(f"{soname}\t{bundled[soname]}")


if __name__ == "__main__":
    main()
