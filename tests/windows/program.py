#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows program as a file: one GUI program that needs nothing beside it, with its icon,
version information (with its copyright) and a manifest of its version that runs it as the user
who starts it and declares per-monitor DPI awareness built in; hardened (ASLR with high entropy,
DEP, a stack protector and checked copies in its own code); stamped with the time of its
commit, not of its link.
    program.py PROGRAM.exe VERSION YEAR SYSTEM32 BUILD COMMIT_TIME
SYSTEM32 is the system folder of a Windows (here Wine's): every DLL the program imports must
be there, or be an API set, which Windows resolves itself. BUILD is the tree PROGRAM was built
in, with the unstripped .exe, the program's own libraries and their compile commands.
COMMIT_TIME is the time of the commit it was built from, in seconds since 1970 (the build's
SOURCE_DATE_EPOCH)."""
import json
import os
import shlex
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import pefile

if len(sys.argv) != 7:
    sys.exit(__doc__)
program, version, year, system32, build, commit_time = sys.argv[1:7]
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
# Task Manager and the file's properties show FileDescription as the program's name.
for key, expected in [("ProductName", "Orvenal Kestrine"), ("FileDescription", "Orvenal Kestrine"),
                      ("ProductVersion", version),
                      ("FileVersion", version), ("CompanyName", "Orvenal Technology Services")]:
    check(f"version information: {key} {expected}", strings.get(key) == expected, strings.get(key))

check("version information: its copyright", f"Copyright {year} Orvenal Technology Services" in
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


# Hardening. The linker marks the image for ASLR (with a high-entropy address space) and DEP.
flags = pe.OPTIONAL_HEADER.DllCharacteristics
for name, bit in [("ASLR (DYNAMIC_BASE)", 0x40), ("a high-entropy address space (HIGH_ENTROPY_VA)",
                  0x20), ("DEP (NX_COMPAT)", 0x100)]:
    check(f"hardened: {name}", flags & bit, hex(flags))


def symbols(path):
    listing = subprocess.run(["x86_64-w64-mingw32-nm", path], check=True, capture_output=True,
                             text=True).stdout
    return [line.split()[-2:] for line in listing.splitlines() if line.strip()]


# The stack protector: the program's own functions call its check, and the .exe has it.
linked = {name for _, name in symbols(os.path.join(build, "orvenal-kestrine.exe"))}
own = [os.path.join(build, name) for name in
       ("runtime/libkestrine_runtime.a", "dice/libkestrine_dice.a", "gui/libkestrine_gui.a")]
calling = [os.path.basename(path) for path in own
           if ["U", "__stack_chk_fail"] in symbols(path)]
check("hardened: the program's own libraries are built with a stack protector",
      own and len(calling) == len(own), f"{calling} of {[os.path.basename(p) for p in own]}")
check("hardened: the stack protector's check and guard are linked into the .exe",
      {"__stack_chk_fail", "__stack_chk_guard"} <= linked)

# Checked copies (_FORTIFY_SOURCE) replace a copy only where the compiler knows the size of
# the buffer written and cannot prove it fits: the program's code has none, so no _chk
# function is linked. What is checked is that every source of the program is compiled with it,
# optimised (which it needs), and that these very options turn such a copy into a checked one.
with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
    commands = [entry for entry in json.load(file)
                if not entry["file"].startswith(("/usr/", build)) and "googletest" not in entry["file"]]
unchecked = [os.path.basename(entry["file"]) for entry in commands
             if "-D_FORTIFY_SOURCE=3" not in entry["command"] or " -O3 " not in entry["command"]]
check("hardened: every source of the program compiled with -D_FORTIFY_SOURCE=3, optimised",
      commands and not unchecked, ", ".join(unchecked))
main = next(entry for entry in commands if entry["file"].endswith("/main.cpp"))
with tempfile.TemporaryDirectory() as scratch:
    probe = os.path.join(scratch, "probe.cpp")
    with open(probe, "w", encoding="utf-8") as file:
        file.write("#include <cstring>\nchar name[8];\n"
                   "void copy(const char *text) { std::strcpy(name, text); }\n")
    arguments = shlex.split(main["command"])
    arguments[arguments.index("-o") + 1] = os.path.join(scratch, "probe.obj")
    arguments[arguments.index("-c") + 1] = probe
    subprocess.run(arguments, check=True, cwd=main["directory"])
    probed = {name for _, name in symbols(os.path.join(scratch, "probe.obj"))}
check("hardened: the program's compile options turn a copy into a checked copy",
      "__strcpy_chk" in probed, sorted(probed))

# The link's time is the commit's (SOURCE_DATE_EPOCH), so that builds of one commit match. A
# commit time that is not one fails the check: it cannot be left unchecked.
check(f"stamped with the commit's time, {commit_time}, not the link's",
      commit_time.isdigit() and pe.FILE_HEADER.TimeDateStamp == int(commit_time),
      pe.FILE_HEADER.TimeDateStamp)

sys.exit(1 if failures else 0)
