#!/usr/bin/env python3
"""Writes the README's section on pointing the client at a server, up to the end of its table of settings, as
a plain text for the Windows folder: UTF-8 with a byte order mark and CRLF, so that Notepad reads it.
Usage: settings_text.py README OUTPUT"""

import re
import sys
import textwrap

HEADING = "## Pointing it at a real server"
WIDTH = 78


def section(lines):
    """The section's lines, from its heading to the end of the first table in it."""
    start = lines.index(HEADING)
    table_seen = False
    for end in range(start + 1, len(lines)):
        if lines[end].startswith("## "):
            break
        if lines[end].startswith("|"):
            table_seen = True
        elif table_seen:
            break
    else:
        end = len(lines)
    if not table_seen:
        sys.exit(f"The README's section “{HEADING[3:]}” has no table of settings.")
    return lines[start + 1:end]


def plain(text):
    return text.replace("`", "").strip()


def cells(row):
    return [plain(cell) for cell in row.strip().strip("|").split(" | ")]


def render(lines):
    out = [
        "Fendrel: pointing it at a server, and its settings",
        "",
    ]
    paragraph = []
    header = None

    def flush():
        if paragraph:
            text = " ".join(paragraph)
            if text.startswith("- "):
                out.extend(textwrap.wrap(text, WIDTH, subsequent_indent="  "))
            else:
                out.extend(textwrap.wrap(text, WIDTH))
            paragraph.clear()

    for line in lines:
        if line.startswith("|"):
            flush()
            if header is None:
                header = cells(line)
            elif not re.fullmatch(r"[|\s:-]+", line):
                row = dict(zip(header, cells(line)))
                out.append(f"[{row['section']}] {row['key']}")
                out.append("    default: " + row["default"])  # whole, as it may hold blanks
                out.extend(textwrap.wrap(row["meaning"], WIDTH, initial_indent="    ", subsequent_indent="    "))
                out.append("")
        elif line.startswith("    "):
            flush()
            out.append(line)
        elif not line.strip():
            flush()
            if out[-1]:
                out.append("")
        else:
            if line.startswith("- "):
                flush()
            paragraph.append(plain(line))
    flush()
    while not out[-1]:
        out.pop()
    return out


def main():
    readme, output = sys.argv[1:]
    with open(readme, encoding="utf-8") as file:
        lines = file.read().splitlines()
    with open(output, "w", encoding="utf-8-sig", newline="\r\n") as file:
        file.write("\n".join(render(section(lines))) + "\n")


if __name__ == "__main__":
    main()
