#!/usr/bin/env python3
"""Writes third-party-notices.txt from the table packaging/third-party/components.txt: each third-party
component a build ships, with its licence, copyright and the full licence texts kept in the tree.
Nothing is read from the build machine's package database.

Usage: third-party-notices.py OUT VERSION (--root DIR | --ships NAME...) [--sources NAME]
  --root DIR   the unpacked release archive: the files it holds decide which rows count, and every
               file under lib/, plugins/ and qml/ must be covered by a row
  --ships NAME a file a build ships, relative as in the archive (the packagers' build: lumenor.rcc)
  --sources NAME  the source bundle published beside the archive; with an LGPL component, the
               notices carry the written offer and how to relink
       third-party-notices.py --check DIR   DIR's third-party-notices.txt names exactly the rows that
               cover DIR's files, and every bundled file is covered (exit 1 with what differs)
"""
import fnmatch
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "third-party", "components.txt")
TEXTS = os.path.join(HERE, "third-party", "licenses")
BUNDLED = ("lib/", "plugins/", "qml/")


def table():
    rows = []
    for n, line in enumerate(open(TABLE, encoding="utf-8"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = [f.strip() for f in line.split(" | ")]
        if len(fields) != 5:
            sys.exit(f"third-party-notices: {TABLE}:{n}: {len(fields)} fields, not 5")
        name, globs, licence, copyright_, texts = fields
        for t in texts.split():
            if not os.path.isfile(os.path.join(TEXTS, t)):
                sys.exit(f"third-party-notices: {TABLE}:{n}: no licence text {t} in {TEXTS}")
        rows.append({"name": name, "globs": globs.split(), "licence": licence, "copyright": copyright_,
                     "texts": texts.split(), "files": []})
    return rows


def shipped_files(root):
    found = []
    for d, dirs, files in os.walk(root):
        dirs.sort()
        for f in sorted(files):
            found.append(os.path.relpath(os.path.join(d, f), root))
    return found


def assign(rows, files):
    """Rows that cover at least one file (in table order), and the bundled files no row covers."""
    uncovered = []
    for f in files:
        row = next((r for r in rows if any(fnmatch.fnmatchcase(f, g) for g in r["globs"])), None)
        if row:
            row["files"].append(f)
        elif f.startswith(BUNDLED):
            uncovered.append(f)
    return [r for r in rows if r["files"]], uncovered


def offer(version, sources, lgpl):
    names = ", ".join(lgpl)
    return f"""Source code and relinking ({names})

The components above that are under the GNU Lesser General Public License ({names}) are used as
shared libraries, unmodified but for the build options, through their public interfaces only.

Written offer. For three years from the date you received this copy of Lumenor Studio {version},
and for as long as spare parts or customer support for it are offered, Quillon Software gives anyone
who asks, at no more than the cost of physically performing the distribution, a complete
machine-readable copy of the corresponding source code of these libraries, on a medium customarily
used for software interchange. Ask at https://quillon.software/lumenor. The same source is published
beside this release as {sources}: FFmpeg's exact source as built (the Debian source package with its
patches), the script and the configure options that built it, and the version of Qt with where its
source is to be had.

Relinking. Every program and library in this archive finds the libraries it needs in lib/ through
its RUNPATH ($ORIGIN/lib for the programs, $ORIGIN/../../lib for the plug-ins, and so on), and Qt its
plug-ins and QML modules through qt.conf. To run Lumenor with a modified version of one of these
libraries, build it with the same soname (for FFmpeg: build-ffmpeg.sh from the source bundle after
changing the source) and put it in lib/ in place of the file of that name; or, without touching the
archive, start Lumenor with LD_LIBRARY_PATH naming the directory that holds your build (a RUNPATH
gives way to it). Nothing in Lumenor checks the libraries' identity.
"""


def render(rows, version, sources):
    lines = [f"Lumenor Studio {version}: third-party software notices", "",
             "Lumenor Studio itself is licensed under the MIT License (the file LICENSE beside this one).",
             "It ships with the third-party components below, each under its own licence. Each section",
             "names the component's licence and copyright and the files it covers; the licence texts",
             "follow, each quoted once.", ""]
    texts = []
    for r in rows:
        for t in r["texts"]:
            if t not in texts:
                texts.append(t)
    lgpl = [r["name"].split(":")[0].split(" (")[0] for r in rows if "LGPL" in r["licence"]]
    lines.append("Contents")
    for i, r in enumerate(rows, 1):
        lines.append(f"  {i}. {r['name']}  [{r['licence']}]")
    n = len(rows)
    if lgpl and sources:
        n += 1
        lines.append(f"  {n}. Source code and relinking (written offer)")
    for j, t in enumerate(texts, n + 1):
        lines.append(f"  {j}. Text: {t}")
    lines.append("")
    for i, r in enumerate(rows, 1):
        refs = ", ".join(f"{texts.index(t) + n + 1} ({t})" for t in r["texts"])
        lines += ["=" * 78, f"{i}. {r['name']}", "=" * 78, "",
                  f"Licence: {r['licence']}", f"Copyright: {r['copyright']}",
                  f"Files: {', '.join(r['files'][:12])}" + (f" and {len(r['files']) - 12} more" if len(r["files"]) > 12 else ""),
                  f"Texts: section {refs}", ""]
    if lgpl and sources:
        lines += ["=" * 78, f"{n}. " + offer(version, sources, lgpl).rstrip(), ""]
    for j, t in enumerate(texts, n + 1):
        body = open(os.path.join(TEXTS, t), encoding="utf-8", errors="replace").read()
        lines += ["=" * 78, f"{j}. Text: {t}", "=" * 78, "", body.rstrip(), ""]
    return "\n".join(lines) + "\n"


def check(root):
    rows, uncovered = assign(table(), shipped_files(root))
    problems = [f"no row of {TABLE} covers {f}" for f in uncovered]
    path = os.path.join(root, "third-party-notices.txt")
    if not os.path.exists(path):
        problems.append(f"{path} is missing")
    else:
        listed = re.findall(r"^  \d+\. (.+?)  \[", open(path, encoding="utf-8").read(), re.M)
        want = [r["name"] for r in rows]
        for name in sorted(set(want) - set(listed)):
            problems.append(f"the notices lack {name}, which the archive ships")
        for name in sorted(set(listed) - set(want)):
            problems.append(f"the notices name {name}, which the archive does not ship")
    if problems:
        print("third-party-notices: " + "\n  ".join(["the archive and its notices differ:"] + problems),
              file=sys.stderr)
        sys.exit(1)
    print(f"third-party-notices: {len(rows)} components cover every bundled file and the notices name them")


def main():
    args = sys.argv[1:]
    if args[:1] == ["--check"] and len(args) == 2:
        check(args[1])
        return
    if len(args) < 3:
        sys.exit(__doc__)
    out, version = args[0], args[1]
    args = args[2:]
    files, root, sources = [], None, None
    while args:
        opt = args.pop(0)
        if opt == "--root":
            root = args.pop(0)
            files += shipped_files(root)
        elif opt == "--ships":
            files.append(args.pop(0))
        elif opt == "--sources":
            sources = args.pop(0)
        else:
            sys.exit(f"third-party-notices: unknown argument {opt}\n{__doc__}")
    rows, uncovered = assign(table(), files)
    if uncovered:
        sys.exit("third-party-notices: no row of " + TABLE + " covers these bundled files (add them, with "
                 "their licence, to the table):\n  " + "\n  ".join(uncovered))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(render(rows, version, sources))
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
