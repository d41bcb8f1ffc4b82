#!/usr/bin/env python3
"""Prints the Exec line of a desktop entry as NUL-separated arguments, split by the Desktop Entry
Specification: string escapes first (\\s \\n \\t \\r \\\\), then double-quoted arguments with \\" \\` \\$ \\\\
inside, field codes dropped (%f %F %u %U …, none of which has a value here) and %% as a literal %.
Usage: desktop_exec.py FILE.desktop"""
import sys

STRING_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}


def unescape_string(value):
    out, i = [], 0
    while i < len(value):
        c = value[i]
        if c == "\\" and i + 1 < len(value) and value[i + 1] in STRING_ESCAPES:
            out.append(STRING_ESCAPES[value[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def split_exec(value):
    args, cur, have, i = [], [], False, 0
    while i < len(value):
        c = value[i]
        if c == '"':
            have = True
            i += 1
            while i < len(value) and value[i] != '"':
                if value[i] == "\\" and i + 1 < len(value) and value[i + 1] in '"`$\\':
                    i += 1
                cur.append(value[i])
                i += 1
            if i >= len(value):
                sys.exit("desktop_exec: unterminated quote in Exec")
            i += 1
        elif c == " ":
            if have:
                args.append("".join(cur))
            cur, have = [], False
            i += 1
        elif c == "%" and i + 1 < len(value):
            if value[i + 1] == "%":
                cur.append("%")
                have = True
            i += 2
        else:
            cur.append(c)
            have = True
            i += 1
    if have:
        args.append("".join(cur))
    return args


def main():
    in_entry = False
    for line in open(sys.argv[1], encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("["):
            in_entry = line == "[Desktop Entry]"
        elif in_entry and line.startswith("Exec="):
            sys.stdout.write("".join(a + "\0" for a in split_exec(unescape_string(line[5:]))))
            return


if __name__ == "__main__":
    main()
