#!/usr/bin/env python3
"""Usage: settings.py SOURCE_DIR. The settings that the sources read, the README's table of them and the
Windows folder's Fendrel.ini must name the same keys with the same defaults, and the folder's settings.txt,
made from the README, must tell each of them."""

import pathlib
import re
import subprocess
import sys
import tempfile

root = pathlib.Path(sys.argv[1])
faults = []


def declared():
    """(section, key) -> default, of every Setting in the sources and of the label printer's port."""
    settings = {}
    pattern = re.compile(r'\bSetting\s+k\w+\s*\{\s*"([^"]+)"\s*,\s*"([^"]+)"\s*(?:,((?:\s*"[^"]*")+))?\s*\}')
    for folder in ("framework", "modules", "platform", "updater", "shell", "controls"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                for section, key, default in pattern.findall(path.read_text(encoding="utf-8")):
                    settings[section, key] = "".join(re.findall(r'"([^"]*)"', default))
    port = re.search(r'PrinterPort\(QString name, QString fallback = "([^"]+)"\)',
                     (root / "platform/report/label_printer.h").read_text(encoding="utf-8"))
    settings["ports", "LPT1"] = port.group(1)
    return settings


def shown_in_ini():
    settings, section = {}, None
    for line in (root / "cmake/windows/Fendrel.ini").read_text(encoding="utf-8").splitlines():
        if header := re.fullmatch(r"\[(.+)\]", line):
            section = header.group(1)
        elif entry := re.fullmatch(r"; (\w+)=(.*)", line):
            settings[section, entry.group(1)] = entry.group(2)
    return settings


def readme_rows():
    """(section, [keys], default cell) of each row of the README's table of settings."""
    rows = []
    for line in (root / "README.md").read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split(" | ")]
        if line.startswith("| `") and len(cells) == 4:
            rows.append((cells[0].strip("`"), [key.strip("` ") for key in cells[1].split(",")], cells[2]))
    return rows


code = declared()
if len(code) < 13:
    faults.append(f"only {len(code)} settings found in the sources: the pattern no longer finds them")
ini = shown_in_ini()
for setting in sorted(code.keys() | ini.keys()):
    if setting not in ini:
        faults.append(f"Fendrel.ini does not show [{setting[0]}] {setting[1]}")
    elif setting not in code:
        faults.append(f"Fendrel.ini shows [{setting[0]}] {setting[1]}, which nothing reads")
    elif ini[setting] != code[setting]:
        faults.append(f"Fendrel.ini gives [{setting[0]}] {setting[1]} as “{ini[setting]}”, the code “{code[setting]}”")

rows = readme_rows()
listed = {(section, key) for section, keys, _ in rows for key in keys}
for setting in sorted(code.keys() ^ listed):
    where = "the README lists" if setting in listed else "the README does not list"
    faults.append(f"{where} [{setting[0]}] {setting[1]}")
for section, keys, default in rows:
    for key in keys:
        if code.get((section, key)) and code[section, key] not in default:
            faults.append(f"the README's default of [{section}] {key} is not “{code[section, key]}”")

with tempfile.TemporaryDirectory() as folder:
    text_path = pathlib.Path(folder) / "settings.txt"
    subprocess.run([sys.executable, root / "cmake/windows/settings_text.py", root / "README.md", text_path], check=True)
    raw = text_path.read_bytes()
    if not raw.startswith(b"\xef\xbb\xbf") or raw.replace(b"\r\n", b"").count(b"\n"):
        faults.append("settings.txt is not UTF-8 with a byte order mark and CRLF line ends")
    text = raw.decode("utf-8-sig")
    for section, keys, default in rows:
        if f"[{section}] {', '.join(keys)}\r\n    default: {default.replace('`', '')}\r\n" not in text:
            faults.append(f"settings.txt does not tell [{section}] {', '.join(keys)} with its default")
    for words in ("Dorvel.cfg", "url=", "run="):
        if words not in text:
            faults.append(f"settings.txt does not say what “{words}” is")

for fault in faults:
    print("FAIL:", fault)
if faults:
    sys.exit(1)
print(f"The sources, the README, Fendrel.ini and settings.txt agree on {len(code)} settings.")
