#!/usr/bin/env python3
"""The manual page Lumenor.1 against the program: groff reads it without a warning, and its OPTIONS, as
groff renders them, are the options, values and descriptions that `Lumenor --help` prints, in order.
Usage: man_page.py LUMENOR LUMENOR.1 (exit 77 without groff)"""
import re
import shutil
import subprocess
import sys

OPTION = re.compile(r"^(-[^\s,]+(?:, -[^\s,]+)*)(?: <([^>]+)>)?$")


def from_help(text):
    """[(names, value, description)] of the help's Options: block."""
    options, in_options = [], False
    for line in text.splitlines():
        if line.startswith("Options:"):
            in_options = True
        elif in_options and (m := re.match(r"^  (-\S.*?)  +(\S.*)$", line)):
            spec = OPTION.match(m.group(1))
            if not spec:
                sys.exit(f"man_page: unreadable option in --help: {line!r}")
            options.append([spec.group(1), spec.group(2) or "", m.group(2)])
        elif in_options and options and (m := re.match(r"^ {4,}(\S.*)$", line)):
            options[-1][2] += " " + m.group(1)
    return [tuple(o) for o in options]


def from_page(rendered):
    """The same from groff's plain-text rendering (one line per paragraph: a very long line length)."""
    options, in_options = [], False
    for line in rendered.splitlines():
        if re.match(r"^\S", line):
            in_options = line.strip() == "OPTIONS"
            continue
        if not in_options or not line.strip():
            continue
        # A tag at the section's indent; a tag shorter than the paragraph indent shares its line.
        if m := re.match(r"^ {7}(-[^\s,]+(?:, -[^\s,]+)*)(?: ([A-Z][A-Z0-9_\[\]:]*))?(?: +(\S.*))?$", line):
            options.append([m.group(1), m.group(2) or "", m.group(3) or ""])
        elif options and (m := re.match(r"^ {8,}(\S.*)$", line)):
            options[-1][2] = (options[-1][2] + " " + m.group(1)).strip()
        else:
            sys.exit(f"man_page: unexpected line in OPTIONS: {line!r}")
    return [(n, v, " ".join(d.split())) for n, v, d in options]


def main():
    program, page = sys.argv[1], sys.argv[2]
    if not shutil.which("groff"):
        print("SKIP: groff is not installed")
        sys.exit(77)
    lint = subprocess.run(["groff", "-man", "-ww", "-z", page], capture_output=True, text=True)
    if lint.returncode != 0 or lint.stderr:
        sys.exit(f"FAIL: groff warns about {page}:\n{lint.stderr}")
    rendered = subprocess.run(["groff", "-man", "-Tascii", "-P", "-cbou", "-rLL=2000n", page],
                              capture_output=True, text=True, check=True).stdout
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True,
                               env={"PATH": "/usr/bin:/bin"}).stdout
    want = [(n, v, " ".join(d.split())) for n, v, d in from_help(help_text)]
    got = from_page(rendered)
    if not want:
        sys.exit("FAIL: no options in the output of --help")
    if got != want:
        lines = ["FAIL: the manual page's options differ from --help's:"]
        for w, g in zip(want + [None] * len(got), got + [None] * len(want)):
            if w != g:
                lines.append(f"  --help: {w}\n  page:   {g}")
        sys.exit("\n".join(lines))
    print(f"{len(want)} options as in --help; 1 passed, 0 failed")


if __name__ == "__main__":
    main()
