#!/usr/bin/env python3
"""Reads the package sources this system's apt is configured with, so that no script of the project
has to name a mirror of its own.

Usage: apt-sources.py --deb-src        deb822 stanzas, "Types: deb-src", for every configured
                                       "deb" source (same URIs, suites, components, keys)
       apt-sources.py --uri SUITE      the first URI that serves SUITE (for debootstrap)
Reads /etc/apt/sources.list.d/*.sources (deb822), /etc/apt/sources.list.d/*.list and
/etc/apt/sources.list (one-line form); APT_SOURCES_DIR overrides /etc/apt (for the tests). Exits 1,
saying which files it read, when no source is configured.
"""
import glob
import os
import re
import sys

ETC = os.environ.get("APT_SOURCES_DIR", "/etc/apt")


def deb822(path):
    entries = []
    for block in re.split(r"\n\s*\n", open(path, encoding="utf-8", errors="replace").read()):
        fields = {}
        key = None
        for line in block.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if line[0] in " \t" and key:
                fields[key] += "\n" + line.strip()
                continue
            key, _, value = line.partition(":")
            key = key.strip().lower()
            fields[key] = value.strip()
        if fields.get("enabled", "yes").lower() == "no" or "uris" not in fields:
            continue
        entries.append({"types": fields.get("types", "").split(), "uris": fields["uris"].split(),
                        "suites": fields.get("suites", "").split(),
                        "components": fields.get("components", "").split(),
                        "signed-by": fields.get("signed-by", "")})
    return entries


def one_line(path):
    entries = []
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.split("#", 1)[0].strip()
        m = re.match(r"^(deb|deb-src)\s+(?:\[([^\]]*)\]\s+)?(\S+)\s+(\S+)\s*(.*)$", line)
        if not m:
            continue
        options = dict(o.split("=", 1) for o in (m.group(2) or "").split() if "=" in o)
        entries.append({"types": [m.group(1)], "uris": [m.group(3)], "suites": [m.group(4)],
                        "components": m.group(5).split(), "signed-by": options.get("signed-by", "")})
    return entries


def configured():
    files = sorted(glob.glob(os.path.join(ETC, "sources.list.d", "*.sources")))
    lists = sorted(glob.glob(os.path.join(ETC, "sources.list.d", "*.list")))
    main = os.path.join(ETC, "sources.list")
    entries = []
    for f in files:
        entries += deb822(f)
    for f in lists + ([main] if os.path.exists(main) else []):
        entries += one_line(f)
    read = files + lists + [main]
    return [e for e in entries if "deb" in e["types"]], read


def main():
    entries, read = configured()
    if not entries:
        sys.exit("apt-sources: this system has no apt package source configured (read: "
                 + ", ".join(read) + "); add the sources of your Debian release there first")
    if sys.argv[1:2] == ["--deb-src"]:
        for e in entries:
            print("Types: deb-src")
            print("URIs: " + " ".join(e["uris"]))
            print("Suites: " + " ".join(e["suites"]))
            if e["components"]:
                print("Components: " + " ".join(e["components"]))
            if e["signed-by"]:
                print("Signed-By: " + e["signed-by"].replace("\n", "\n "))
            print()
    elif sys.argv[1:2] == ["--uri"] and len(sys.argv) == 3:
        for e in entries:
            if sys.argv[2] in e["suites"]:
                print(e["uris"][0])
                return
        sys.exit(f"apt-sources: no configured apt source serves {sys.argv[2]} (read: {', '.join(read)})")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
