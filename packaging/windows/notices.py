#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

"""The notices of what is compiled into the Windows program, found from what its link took in.

    notices.py record QT_SOURCE QT_BUILD QT_INSTALL
        Once Qt for Windows is built: keeps in QT_INSTALL/notices/ Qt's attribution files
        (qt_attribution.json) with the licence files they name, Qt's own licence texts, and,
        for every object file of Qt's libraries (by archive and member), the files of Qt's
        source (and generated in its build) that went into it, as ninja recorded them.

    notices.py write MAP QT_INSTALL TERMS OUTPUT
        Writes the licence of the program: TERMS (the program's own), then for each party whose
        code the linker took in, as its map MAP shows (archive members and objects loaded), the
        notices and licence texts: Qt with exactly the attributions whose files went into a Qt
        object that was linked, GCC's runtime libraries and the MinGW-w64 runtime with the
        copyright files of the Debian packages that hold what was linked. UTF-8 with a
        byte-order mark, which NSIS's licence page needs to read it as UTF-8, and Windows'
        line ends.
"""
import glob
import gzip
import json
import os
import re
import shutil
import subprocess
import sys
import textwrap

GPL3 = "/usr/share/common-licenses/GPL-3"

# Attributions whose files are not compiled themselves but turned into code that is: the data
# Qt generated it from, and the file it made.
GENERATED_FROM = {
    "util/gradientgen/webgradients.css": "src/gui/painting/webgradients.cpp",
    "src/gui/rhi/mipmap.hlsl": "src/gui/rhi/cs_mipmap_p.h",
    "src/corelib/mimetypes/3rdparty/tika-mimetypes.xml": "build/src/corelib/qmimeprovider_database.cpp",
}


def record(source, build, install):
    """Qt's attribution material and which source files went into which object."""
    source, build = os.path.realpath(source), os.path.realpath(build)
    notices = os.path.join(install, "notices")
    os.makedirs(notices, exist_ok=True)
    keep = [os.path.join(source, "LICENSES")]
    for path in glob.glob(os.path.join(source, "**", "qt_attribution.json"), recursive=True):
        if "/tests/" in path:
            continue
        keep.append(path)
        for entry in attributions_in(path):
            for name in licence_files(entry):
                keep.append(os.path.normpath(os.path.join(os.path.dirname(path), name)))
    for path in keep:
        if not os.path.exists(path):
            continue
        target = os.path.join(notices, os.path.relpath(path, source))
        if os.path.isdir(path):
            shutil.copytree(path, target, dirs_exist_ok=True)
        else:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy(path, target)

    # The linker's map names an object by its archive and its member name. The member name
    # alone is not enough: a unity build names objects alike in every library
    # (unity_0_cxx.cxx.obj).
    member_of = {}
    for path in sorted(glob.glob(os.path.join(install, "**", "*.a"), recursive=True)):
        archive = os.path.relpath(path, install)
        if not os.path.exists(os.path.join(build, archive)):
            continue
        # The archive's own inputs: indented once under "input:", before the implicit ("|")
        # and order-only ("||") ones.
        query = subprocess.run(["ninja", "-C", build, "-t", "query", archive], check=True,
                               capture_output=True, text=True).stdout
        for name in re.findall(r"^    ([^|\s]\S*\.obj)$", query, re.MULTILINE):
            member_of[name] = f"{archive}({os.path.basename(name)})"

    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                          capture_output=True, text=True).stdout
    with gzip.open(os.path.join(notices, "members.txt.gz"), "wt") as out:
        for line in deps.splitlines():
            if line and not line.startswith(" "):
                name = line.split(":")[0]
                out.write(member_of.get(name, name) + "\n")
                continue
            path = os.path.realpath(os.path.join(build, line.strip())) if line.strip() else ""
            if path.startswith(source + "/"):
                out.write("\t" + os.path.relpath(path, source) + "\n")
            elif path.startswith(build + "/"):
                out.write("\tbuild/" + os.path.relpath(path, build) + "\n")


def attributions_in(path):
    with open(path, encoding="utf-8") as file:
        # Some of Qt's files hold raw line breaks inside strings.
        data = json.loads(file.read(), strict=False)
    return data if isinstance(data, list) else [data]


def licence_files(entry):
    files = entry.get("LicenseFiles") or entry.get("LicenseFile") or []
    return [files] if isinstance(files, str) else files


def as_list(value):
    if not value:
        return []
    return [value] if isinstance(value, str) else list(value)


def linked(map_path):
    """The archive members and the object files that the link took in, from its map."""
    members, objects = set(), set()
    with open(map_path, encoding="utf-8", errors="replace") as file:
        for line in file:
            found = re.match(r"^(/\S+\.a)\(([^)]+)\)", line)
            if found:
                members.add((os.path.realpath(found.group(1)), found.group(2)))
            loaded = re.match(r"^LOAD (\S+)", line)
            if loaded and loaded.group(1).endswith((".o", ".obj")):
                objects.add(os.path.realpath(loaded.group(1)))
    return members, objects


def qt_files(notices, members):
    """The files of Qt's source that went into the given archive members, each named
    ARCHIVE(MEMBER) with the archive's path inside Qt's install."""
    files, current = set(), None
    with gzip.open(os.path.join(notices, "members.txt.gz"), "rt") as lines:
        for line in lines:
            if not line.startswith("\t"):
                current = line.strip() in members
            elif current:
                files.add(line.strip())
    return files


def qt_attributions(notices, compiled):
    """Qt's attribution entries with a file among the compiled ones, as (entry, folder)."""
    found = []
    for path in sorted(glob.glob(os.path.join(notices, "**", "qt_attribution.json"),
                                 recursive=True)):
        folder = os.path.relpath(os.path.dirname(path), notices)
        for entry in attributions_in(path):
            named = [os.path.normpath(os.path.join(folder, f)) for f in as_list(entry.get("Files"))]
            named = [GENERATED_FROM.get(f, f) for f in named]
            if named:
                used = any(f in compiled for f in named)
            else:
                used = any(f.startswith(folder + "/") for f in compiled)
            if used:
                found.append((entry, folder))
    return found


def package_of(path):
    """The Debian binary package that holds a file, with its source package and version."""
    owner = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
    if owner.returncode != 0:
        return None
    package = owner.stdout.split(":")[0]
    source = subprocess.run(["dpkg-query", "-W", "-f=${source:Package} ${source:Version}", package],
                            check=True, capture_output=True, text=True).stdout.split()
    return package, source[0], source[1]


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read().rstrip() + "\n"


def heading(title, mark="="):
    return f"\n\n{title}\n{mark * len(title)}\n\n"


def write(map_path, qt_install, terms_path, output):
    qt_install = os.path.realpath(qt_install)
    notices = os.path.join(qt_install, "notices")
    members, objects = linked(map_path)
    qt_objects = {f"{os.path.relpath(archive, qt_install)}({member})"
                  for archive, member in members if archive.startswith(qt_install + "/")}
    compiled = qt_files(notices, qt_objects)
    attributions = qt_attributions(notices, compiled)

    # The runtime of the compiler and of MinGW-w64: every file the link took in from outside
    # the program and Qt, by the Debian package that holds it.
    runtime = {}
    for path in sorted({archive for archive, _ in members} | objects):
        if path.startswith(qt_install + "/") or not path.startswith("/usr/"):
            continue
        owner = package_of(path)
        if owner is None:
            sys.exit(f"notices: no Debian package holds {path}, which the program links")
        runtime.setdefault(owner, []).append(os.path.basename(path))
    gcc = {o: f for o, f in runtime.items() if o[1].startswith("gcc-")}
    mingw = {o: f for o, f in runtime.items() if o[1] == "mingw-w64"}
    others = set(runtime) - set(gcc) - set(mingw)
    if others or not gcc or not mingw or not attributions:
        sys.exit(f"notices: unexpected parts linked: {sorted(others)}, gcc {sorted(gcc)}, "
                 f"mingw {sorted(mingw)}, {len(attributions)} Qt attributions")

    def sources(parts):
        return ", ".join(sorted({f"{source} {version}" for _, source, version in parts}))

    terms = read(terms_path)
    terms = terms.replace("@GCC_SOURCE@", sources(gcc)).replace("@MINGW_SOURCE@", sources(mingw))
    # Wrapped as the rest of the text, at 72 columns, which the installer's page shows whole.
    summary = "".join(
        textwrap.fill(f"{entry['Name']} ({entry.get('License', entry.get('LicenseId'))})",
                      72, initial_indent="  - ", subsequent_indent="    ",
                      break_on_hyphens=False) + "\n"
        for entry, _ in attributions)
    terms = terms.replace("@QT_PARTS@\n", summary)

    text = terms + heading("GNU General Public License, version 3") + read(GPL3)
    text += heading("Qt") + (
        "Qt is Copyright (C) The Qt Company Ltd. and other contributors, and is used\n"
        "under the GNU Lesser General Public License version 3, which follows.\n"
        "The parts of others that Qt compiles in follow it, each with its notice\n"
        "and licence, as Qt's own attribution files give them.\n")
    text += heading("GNU Lesser General Public License, version 3", "-")
    text += read(os.path.join(notices, "LICENSES", "LGPL-3.0-only.txt"))
    for entry, folder in attributions:
        text += heading(f"{entry['Name']} (in Qt)", "-")
        copyright_lines = as_list(entry.get("Copyright"))
        text += "".join(line.rstrip() + "\n" for line in copyright_lines)
        text += f"License: {entry.get('License', entry.get('LicenseId'))}\n\n"
        paths = [os.path.normpath(os.path.join(notices, folder, name))
                 for name in licence_files(entry)]
        # Without a file of its own, the licence is Qt's copy of the one it names.
        if not paths and entry.get("LicenseId"):
            paths = [os.path.join(notices, "LICENSES", entry["LicenseId"] + ".txt")]
        for path in paths:
            if os.path.exists(path):
                text += read(path) + "\n"
    for title, parts in (("GCC's runtime libraries", gcc), ("The MinGW-w64 runtime", mingw)):
        text += heading(title)
        for source in sorted({(source, version) for _, source, version in parts}):
            packages = sorted(package for package, *built in parts if tuple(built) == source)
            files = sorted(f for owner, names in parts.items() if owner[1:] == source for f in names)
            text += textwrap.fill(
                f"Linked in from Debian's {' and '.join(packages)}, built from the source "
                f"package {source[0]} {source[1]}: {', '.join(files)}. The packages' "
                "copyright file follows in full.", 72, break_on_hyphens=False) + "\n\n"
            copyrights = []
            for package in packages:
                copyright_text = read(f"/usr/share/doc/{package}/copyright")
                if copyright_text not in copyrights:
                    copyrights.append(copyright_text)
            text += "\n".join(copyrights)

    with open(output, "w", encoding="utf-8-sig", newline="\r\n") as out:
        out.write(text)


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "record":
        record(*sys.argv[2:])
    elif len(sys.argv) == 6 and sys.argv[1] == "write":
        write(*sys.argv[2:])
    else:
        sys.exit(__doc__)
