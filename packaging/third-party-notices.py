#!/usr/bin/env python3
"""Writes third-party-notices.txt: each third-party component Lumenor ships with, with its licence text.

Usage: third-party-notices.py OUT SOURCE_DIR VERSION PATH... [-]
A PATH is a file or directory of the system (a library, a plug-in, a QML module); its Debian package
is looked up with dpkg and that package's copyright file is quoted in full. "-" reads further paths,
one a line, from standard input. A library that no package owns but that a package ships under the
same name (FFmpeg, built from Debian's source for the archive) is credited to that package.
--elf FILE (repeatable, before the paths) adds the non-system libraries FILE needs, as the archive
would carry them.
"""
import hashlib
import os
import re
import subprocess
import sys

LIBDIR = "/usr/lib/x86_64-linux-gnu"
HERE = os.path.dirname(os.path.abspath(__file__))


def probe(path):
    """A file that stands for path (the first file of a directory)."""
    if os.path.isdir(path):
        files = sorted(os.path.join(d, f) for d, _, fs in os.walk(path) for f in fs)
        return files[0] if files else path
    return path


def owners(paths):
    """{path: (package, version)} for the paths dpkg knows, in one dpkg call."""
    wanted = {}
    for p in paths:
        for c in (probe(p), os.path.realpath(probe(p))):
            wanted.setdefault(c, p)
    r = subprocess.run(["dpkg", "-S"] + sorted(wanted), capture_output=True, text=True)
    found = {}
    for line in r.stdout.splitlines():
        pkgs, _, file = line.partition(": ")
        if file in wanted:
            found.setdefault(wanted[file], pkgs.split(",")[0].split(":")[0].strip())
    versions = {}
    if found:
        q = subprocess.run(["dpkg-query", "-W", "-f=${Package} ${Version}\n"] + sorted(set(found.values())),
                           capture_output=True, text=True).stdout
        versions = dict(l.split(" ", 1) for l in q.splitlines() if " " in l)
    return {p: (pkg, versions.get(pkg, "")) for p, pkg in found.items()}


def licences(text):
    seen = []
    for m in re.finditer(r"^License: *(.+)$", text, re.M):
        name = m.group(1).strip()
        if name not in seen:
            seen.append(name)
    return seen


def main():
    args = sys.argv[1:]
    out, src, version = args[0], args[1], args[2]
    args = args[3:]
    elves = []
    while args and args[0] == "--elf":
        elves.append(args[1])
        args = args[2:]
    paths = []
    for a in args:
        if a == "-":
            paths += [l.strip() for l in sys.stdin if l.strip()]
        else:
            paths.append(a)
    if elves:
        listed = subprocess.run([os.path.join(HERE, "collect-libs.py"), os.path.join(HERE, "system-libraries.txt")]
                                + elves, capture_output=True, text=True, check=True).stdout
        paths += [l.split("\t")[1] for l in listed.splitlines() if "\t" in l]

    packages = {}  # package -> {"version", "files", "rebuilt"}
    system_twin = {p: os.path.join(LIBDIR, os.path.basename(p)) for p in paths}
    known = owners(paths + [t for t in system_twin.values() if os.path.exists(t)])
    for p in paths:
        found = known.get(p)
        rebuilt = False
        if not found and system_twin[p] in known:
            found = known[system_twin[p]]
            rebuilt = True
        if not found:
            sys.exit(f"third-party-notices: no Debian package owns {p}")
        entry = packages.setdefault(found[0], {"version": found[1], "files": [], "rebuilt": False})
        entry["files"].append(os.path.basename(p.rstrip("/")))
        entry["rebuilt"] = entry["rebuilt"] or rebuilt

    # Packages built from one source usually share one copyright file: quote each text once.
    groups = {}
    for pkg in sorted(packages):
        path = f"/usr/share/doc/{pkg}/copyright"
        text = open(path, encoding="utf-8", errors="replace").read()
        key = hashlib.sha256(text.encode()).hexdigest()
        groups.setdefault(key, {"text": text, "packages": []})["packages"].append(pkg)

    lines = [f"Lumenor Studio {version}: third-party software notices", "",
             "Lumenor Studio itself is licensed under the MIT License (the file LICENSE beside this one).",
             "It ships with the third-party components below, each under its own licence. Each section",
             "quotes the copyright file of the Debian 12 package the component was taken from.", ""]
    sections = []
    fonts = os.path.join(src, "qml", "resources", "fonts", "OFL.txt")
    if os.path.exists(fonts):
        sections.append(("Geist and Geist Mono fonts (npm package geist 1.7.2), inside lumenor.rcc",
                         ["OFL-1.1"], open(fonts, encoding="utf-8", errors="replace").read()))
    for g in groups.values():
        names = []
        for pkg in g["packages"]:
            e = packages[pkg]
            note = ", rebuilt from this package's source with only the codecs Lumenor uses (LGPL-2.1+)" \
                if e["rebuilt"] else ""
            names.append(f"{pkg} {e['version']}{note}: {', '.join(sorted(set(e['files'])))}")
        sections.append(("\n".join(names), licences(g["text"]), g["text"]))

    lines.append("Contents")
    for i, (title, lic, _) in enumerate(sections, 1):
        first = title.splitlines()[0]
        lines.append(f"  {i}. {first.split(': ')[0]}  [{', '.join(lic) or 'see text'}]")
    lines.append("")
    for i, (title, _, text) in enumerate(sections, 1):
        lines += ["=" * 78, f"{i}. {title}", "=" * 78, "", text.rstrip(), ""]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
