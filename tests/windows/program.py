#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows program as a file: one GUI program that needs nothing beside it, with its icon,
version information (with its copyright) and a manifest of its version that runs it as the user
who starts it and declares per-monitor DPI awareness built in.
    program.py PROGRAM.exe VERSION SYSTEM32
SYSTEM32 is the system folder of a Windows (here Wine's): every DLL the program imports must
be there, or be an API set, which Windows resolves itself."""
import os
import sys
import xml.etree.ElementTree as ElementTree

import pefile

program, version, system32 = sys.argv[1:4]
pe = pefile.PE(program)
failures = 0


def check(what, passed, seen=""):
    global failures
    if passed:
        print(f"ok - {what}")
    else:
        failures += 1
        print(f"FAIL: {what}" + (f" (seen: {seen})" if seen else ""))


check("a GUI program, with no console window",
      pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
      pe.OPTIONAL_HEADER.Subsystem)

system = {name.lower() for name in os.listdir(system32)}
imported = [entry.dll.decode() for entry in pe.DIRECTORY_ENTRY_IMPORT]
beside = [dll for dll in imported
          if not dll.lower().startswith(("api-ms-win-", "ext-ms-win-")) and dll.lower() not in system]
check("imports only DLLs of the system", imported and not beside, ", ".join(beside))

resources = {}
kinds = pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []
for kind in kinds:
    for name in kind.directory.entries:
        for language in name.directory.entries:
            data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
            resources.setdefault(kind.id, []).append(data)

# An icon group lists its pictures: a header of three words, then 14 bytes each, the first
# byte the width (0 for 256).
groups = resources.get(pefile.RESOURCE_TYPE["RT_GROUP_ICON"], [])
widths = set()
for group in groups:
    count = int.from_bytes(group[4:6], "little")
    widths |= {group[6 + 14 * i] or 256 for i in range(count)}
check("its icon, from 16 to 256 pixels", {16, 32, 48, 256} <= widths, sorted(widths))

strings = {}
for info in getattr(pe, "FileInfo", []):
    for block in info:
        for table in getattr(block, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
for key, expected in [("ProductName", "Orvenal Kestrine"), ("ProductVersion", version),
                      ("FileVersion", version), ("CompanyName", "Orvenal Technology Services")]:
    check(f"version information: {key} {expected}", strings.get(key) == expected, strings.get(key))

check("version information: its copyright", "Copyright 2026 Orvenal Technology Services" in
      strings.get("LegalCopyright", ""), strings.get("LegalCopyright"))

manifests = resources.get(pefile.RESOURCE_TYPE["RT_MANIFEST"], [])
awareness = level = identity = None
if manifests:
    for element in ElementTree.fromstring(manifests[0]).iter():
        if element.tag.endswith("}dpiAwareness"):
            awareness = element.text
        elif element.tag.endswith("}requestedExecutionLevel"):
            level = element.get("level")
        elif element.tag.endswith("}assemblyIdentity") and identity is None:
            identity = element.get("version")
check("a manifest declaring per-monitor DPI awareness", awareness == "PerMonitorV2", awareness)
check("a manifest running it as the user who starts it", level == "asInvoker", level)
check(f"a manifest of the program's version, {version}.0", identity == f"{version}.0", identity)

sys.exit(1 if failures else 0)
