#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

"""The notices of what is compiled into the Windows program, found from what its link took in.

    notices.py record-notices QT_SOURCE QT_INSTALL
        Keeps in QT_INSTALL/notices/ Qt's attribution files (qt_attribution.json) with the
        licence and copyright files they name, Qt's own licence texts, and the list of every
        file of Qt's source (sources.txt.gz), against which the attributions are checked.

    notices.py record-members QT_SOURCE QT_BUILD QT_INSTALL
        Once Qt for Windows is built: keeps in QT_INSTALL/notices/members.txt.gz, for every
        object file of Qt (by archive and member, or by its own name), the files of Qt's source
        (and generated in its build) that went into it, as ninja recorded them.

    notices.py write MAP QT_INSTALL TERMS OUTPUT
        Writes the licence of the program: TERMS (the program's own), then for each party whose
        code the linker took in, as its map MAP shows (archive members and objects loaded), the
        notices and licence texts: Qt with exactly the attributions whose files went into a Qt
        object that was linked, GCC's runtime libraries and the MinGW-w64 runtime with the
        copyright files of the Debian packages that hold what was linked. UTF-8 with a
        byte-order mark, which NSIS's licence page needs to read it as UTF-8, and Windows'
        line ends. Whatever it cannot account for stops it with an error that names it: a
        licence that does not say it all would be worse than none.
"""
import argparse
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
# Qt generated it from, and the file it made. Both must still exist, or the list is out of date.
GENERATED_FROM = {
    "util/gradientgen/webgradients.css": "src/gui/painting/webgradients.cpp",
    "src/gui/rhi/mipmap.hlsl": "src/gui/rhi/cs_mipmap_p.h",
    "src/corelib/mimetypes/3rdparty/tika-mimetypes.xml": "build/src/corelib/.rcc/qmimeprovider_database.cpp",
}


class Unresolved(Exception):
    """Something the notices cannot account for."""


def record_notices(source, install):
    """Qt's attribution material and the list of its source files."""
    source = os.path.realpath(source)
    notices = os.path.join(install, "notices")
    os.makedirs(notices, exist_ok=True)
    keep = [os.path.join(source, "LICENSES")]
    for path in attribution_files(source):
        keep.append(path)
        for entry in attributions_in(path):
            for name in licence_files(entry) + as_list(entry.get("CopyrightFile")):
                keep.append(os.path.normpath(os.path.join(os.path.dirname(path), name)))
    for path in keep:
        # What is missing here is missing when the licence is written, which says so.
        if not os.path.exists(path):
            continue
        target = os.path.join(notices, os.path.relpath(path, source))
        if os.path.isdir(path):
            shutil.copytree(path, target, dirs_exist_ok=True)
        else:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy(path, target)
    with gzip.open(os.path.join(notices, "sources.txt.gz"), "wt") as out:
        for folder, _, names in sorted(os.walk(source)):
            for name in sorted(names):
                out.write(os.path.relpath(os.path.join(folder, name), source) + "\n")


def attribution_files(top):
    return sorted(path for path in glob.glob(os.path.join(top, "**", "qt_attribution.json"),
                                             recursive=True)
                  if "/tests/" not in os.path.relpath(path, top))


def record_members(source, build, install):
    """Which source files went into which object."""
    source, build = os.path.realpath(source), os.path.realpath(build)
    notices = os.path.join(install, "notices")
    os.makedirs(notices, exist_ok=True)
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
    """The archive members and the object files that the link took in, from its map. A path
    the map gives relative is the link's, which ran in the build tree, where the map is."""
    members, objects = set(), set()
    here = os.path.dirname(os.path.realpath(map_path))
    with open(map_path, encoding="utf-8", errors="replace") as file:
        for line in file:
            found = re.match(r"^(\S+\.a)\(([^)\s]+)\)", line)
            if found:
                members.add((os.path.realpath(os.path.join(here, found.group(1))), found.group(2)))
            loaded = re.match(r"^LOAD (\S+)", line)
            if loaded and loaded.group(1).endswith((".o", ".obj", ".res")):
                objects.add(os.path.realpath(os.path.join(here, loaded.group(1))))
    return members, objects


def recorded(notices, name):
    with gzip.open(os.path.join(notices, name), "rt") as lines:
        return [line.rstrip("\n") for line in lines]


def qt_objects(notices):
    """Every object of Qt that was compiled, with the files that went into it."""
    objects, current = {}, None
    for line in recorded(notices, "members.txt.gz"):
        if line.startswith("\t"):
            current.add(line[1:])
        else:
            current = objects.setdefault(line, set())
    return objects


def qt_object_name(path):
    """The name under which members.txt.gz knows an object of Qt's install: ARCHIVE(MEMBER)
    for an archive member; for an object that the link loads itself, which Qt installs as
    objects-CONFIG/TARGET/PATH, the object TARGET's rule built as .../CMakeFiles/TARGET.dir/PATH."""
    found = re.match(r"^(?:.*/)?objects-[^/]+/([^/]+)/(.+)$", path)
    return f"CMakeFiles/{found.group(1)}.dir/{found.group(2)}" if found else path


def compiled_into(objects, linked_names):
    """The files of Qt's source that went into the linked objects of Qt."""
    files = set()
    for name in sorted(linked_names):
        if name in objects:
            files |= objects[name]
            continue
        # Qt's install merges some archives into others (libjpeg's 12- and 16-bit objects into
        # its archive): an object is then known by its member name, if no other has it.
        tail = name[name.index("("):] if "(" in name else "/" + name
        matches = [key for key in objects if key.endswith(tail)]
        if len(matches) != 1:
            raise Unresolved(f"the Qt object {name}, which the program links, is not among the "
                             "objects whose sources Qt's build recorded")
        files |= objects[matches[0]]
    return files


def entry_name(entry, folder):
    return f"{entry.get('Id') or entry.get('Name')} ({folder}/qt_attribution.json)"


def named_files(entry, folder):
    """The files an attribution names, as paths in Qt's source: Files (a list, or one string of
    names separated by blanks) relative to Path, itself relative to the attribution's folder."""
    base = os.path.normpath(os.path.join(folder, entry.get("Path") or "."))
    files = entry.get("Files") or []
    names = files.split() if isinstance(files, str) else files
    return base, [os.path.normpath(os.path.join(base, name)) for name in names]


def qt_attributions(notices, sources, compiled):
    """Qt's attribution entries with a file among the compiled ones, as (entry, folder)."""
    found = []
    for path in attribution_files(notices):
        folder = os.path.relpath(os.path.dirname(path), notices)
        for entry in attributions_in(path):
            base, named = named_files(entry, folder)
            if named:
                if not any(f in sources for f in named):
                    raise Unresolved(f"none of the files of {entry_name(entry, folder)} is in "
                                     f"Qt's source: {' '.join(named)}")
                used = any(GENERATED_FROM.get(f, f) in compiled for f in named)
            else:
                if not any(f.startswith(base + "/") for f in sources):
                    raise Unresolved(f"{entry_name(entry, folder)} names the folder {base}, "
                                     "which is not in Qt's source")
                used = any(f.startswith(base + "/") for f in compiled)
            if used:
                found.append((entry, folder))
    return found


def licence_ids(expression):
    """The licences an SPDX expression names: "X11 AND HPND" names X11 and HPND."""
    return [word for word in re.findall(r"[A-Za-z0-9.+-]+", expression)
            if word not in ("AND", "OR", "WITH")]


def licence_texts(notices, entry, folder):
    """The licence texts of an attribution: its own files, or, without them, Qt's copies of the
    licences its id names; then its copyright file."""
    name = entry_name(entry, folder)
    paths = [os.path.normpath(os.path.join(notices, folder, f)) for f in licence_files(entry)]
    if not paths:
        ids = licence_ids(entry.get("LicenseId") or "")
        if not ids:
            raise Unresolved(f"{name} has neither a licence file nor a licence id")
        paths = [os.path.join(notices, "LICENSES", f"{licence}.txt") for licence in ids]
    texts = []
    for path in paths:
        if not os.path.isfile(path):
            raise Unresolved(f"the licence text {os.path.relpath(path, notices)} of {name} "
                             "is not among Qt's notices")
        texts.append(read(path))
    for copyright_file in as_list(entry.get("CopyrightFile")):
        path = os.path.normpath(os.path.join(notices, folder, copyright_file))
        if not os.path.isfile(path):
            raise Unresolved(f"the copyright file {os.path.relpath(path, notices)} of {name} "
                             "is not among Qt's notices")
        texts.append(read(path))
    return texts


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


def copyright_of(package):
    return read(f"/usr/share/doc/{package}/copyright")


def write(map_path, qt_install, terms_path, output):
    qt_install = os.path.realpath(qt_install)
    notices = os.path.join(qt_install, "notices")
    members, objects = linked(map_path)
    attributed = qt_attributed(notices, qt_linked(qt_install, members, objects))
    runtime = runtime_packages(runtime_files(map_path, qt_install, members, objects))
    gcc, mingw, others = runtime_parties(runtime)
    check_parties(gcc, mingw, others, attributed)
    text = filled_terms(read(terms_path), attributed, gcc, mingw)
    text += notices_text(notices, attributed, gcc, mingw)
    with open(output, "w", encoding="utf-8-sig", newline="\r\n") as out:
        out.write(text)


# What the link took in, and whose it is. Each step stops at what it cannot account for.

def qt_linked(qt_install, members, objects):
    """The names under which members.txt.gz knows the objects of Qt that the link took in."""
    names = {f"{os.path.relpath(archive, qt_install)}({member})"
             for archive, member in members if archive.startswith(qt_install + "/")}
    return names | {qt_object_name(os.path.relpath(path, qt_install))
                    for path in objects if path.startswith(qt_install + "/")}


def qt_attributed(notices, linked_names):
    """Qt's attributions whose files went into what was linked, as (entry, its texts)."""
    recorded_objects = qt_objects(notices)
    compiled = compiled_into(recorded_objects, linked_names)
    sources = set(recorded(notices, "sources.txt.gz"))
    check_generated_from(sources, set().union(*recorded_objects.values()))
    return [(entry, licence_texts(notices, entry, folder))
            for entry, folder in qt_attributions(notices, sources, compiled)]


def check_generated_from(sources, made):
    for data, generated in GENERATED_FROM.items():
        if data not in sources or generated not in made:
            raise Unresolved(f"Qt no longer generates {generated} from {data}: the list of "
                             "what it generates is out of date")


def runtime_files(map_path, qt_install, members, objects):
    """What else the link took in: the runtime of the compiler and of MinGW-w64. The program's
    own objects and libraries are those of its build tree, where the map is."""
    own = os.path.dirname(os.path.realpath(map_path))
    return sorted(path for path in {archive for archive, _ in members} | objects
                  if not path.startswith((qt_install + "/", own + "/")))


def runtime_packages(paths):
    """The Debian packages that hold the files, as (package, source, version), each with the
    names of its files that were linked."""
    packages = {}
    for path in paths:
        owner = package_of(path)
        if owner is None:
            raise Unresolved(f"{path}, which the program links, is neither Qt's nor the "
                             "program's own, and no Debian package holds it")
        packages.setdefault(owner, []).append(os.path.basename(path))
    return packages


def runtime_parties(packages):
    """The packages of GCC's runtime, of the MinGW-w64 runtime, and any others."""
    gcc = {owner: files for owner, files in packages.items() if owner[1].startswith("gcc-")}
    mingw = {owner: files for owner, files in packages.items() if owner[1] == "mingw-w64"}
    return gcc, mingw, set(packages) - set(gcc) - set(mingw)


def check_parties(gcc, mingw, others, attributed):
    """The licence's text names Qt and both runtimes, and nobody else."""
    if others or not gcc or not mingw or not attributed:
        raise Unresolved(f"unexpected parts linked: {sorted(others)}, gcc {sorted(gcc)}, "
                         f"mingw {sorted(mingw)}, {len(attributed)} Qt attributions")


# The text, once everything in it is accounted for.

def filled_terms(terms, attributed, gcc, mingw):
    """The program's terms, with the runtimes' source packages and Qt's parts filled in."""
    filled = terms.replace("@GCC_SOURCE@", source_packages(gcc))
    filled = filled.replace("@MINGW_SOURCE@", source_packages(mingw))
    return filled.replace("@QT_PARTS@\n", qt_parts_list(attributed))


def source_packages(packages):
    return ", ".join(sorted({f"{source} {version}" for _, source, version in packages}))


def qt_parts_list(attributed):
    return "".join(fill(f"{entry['Name']} ({licence_of(entry)})",
                        initial_indent="  - ", subsequent_indent="    ") + "\n"
                   for entry, _ in attributed)


def fill(text, **indents):
    # Wrapped as the rest of the text, at 72 columns, which the installer's page shows whole.
    return textwrap.fill(text, 72, break_on_hyphens=False, **indents)


def licence_of(entry):
    return entry.get("License", entry.get("LicenseId"))


def notices_text(notices, attributed, gcc, mingw):
    return (heading("GNU General Public License, version 3") + read(GPL3)
            + qt_section(notices, attributed)
            + runtime_section("GCC's runtime libraries", gcc)
            + runtime_section("The MinGW-w64 runtime", mingw))


def qt_section(notices, attributed):
    text = heading("Qt") + (
        "Qt is Copyright (C) The Qt Company Ltd. and other contributors, and is used\n"
        "under the GNU Lesser General Public License version 3, which follows.\n"
        "The parts of others that Qt compiles in follow it, each with its notice\n"
        "and licence, as Qt's own attribution files give them.\n")
    text += heading("GNU Lesser General Public License, version 3", "-")
    text += read(os.path.join(notices, "LICENSES", "LGPL-3.0-only.txt"))
    return text + "".join(attribution_section(entry, texts) for entry, texts in attributed)


def attribution_section(entry, texts):
    return (heading(f"{entry['Name']} (in Qt)", "-")
            + "".join(line.rstrip() + "\n" for line in as_list(entry.get("Copyright")))
            + f"License: {licence_of(entry)}\n\n"
            + "".join(text + "\n" for text in texts))


def runtime_section(title, packages):
    """For each source package the runtime was built from: what was linked from which of its
    binary packages, then their copyright files, each once."""
    text = heading(title)
    for built_from in sorted({(source, version) for _, source, version in packages}):
        held = {package: files for (package, source, version), files in packages.items()
                if (source, version) == built_from}
        text += fill(
            f"Linked in from Debian's {' and '.join(sorted(held))}, built from the source "
            f"package {built_from[0]} {built_from[1]}: "
            f"{', '.join(sorted(f for files in held.values() for f in files))}. The packages' "
            "copyright file follows in full.") + "\n\n"
        text += "\n".join(dict.fromkeys(copyright_of(package) for package in sorted(held)))
    return text


# The command line is read from the module's docstring, which stays its one reference: each
# command's line there gives its name and its arguments, the lines under it its description.
# Python 3.13 strips the docstring's indent, which earlier versions keep: either is read.
COMMANDS = {"record-notices": record_notices, "record-members": record_members, "write": write}


def command_line():
    formatter = argparse.RawDescriptionHelpFormatter
    _, *usages = re.split(r"^ *notices\.py ", __doc__, flags=re.MULTILINE)
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=formatter)
    commands = parser.add_subparsers(metavar="COMMAND", required=True)
    for usage in usages:
        synopsis, description = usage.split("\n", 1)
        name, *operands = synopsis.split()
        command = commands.add_parser(name, description=textwrap.dedent(description).strip(),
                                      formatter_class=formatter)
        for operand in operands:
            command.add_argument(operand)
        command.set_defaults(run=COMMANDS[name], operands=operands)
    return parser


def main():
    arguments = command_line().parse_args()
    try:
        arguments.run(*(getattr(arguments, operand) for operand in arguments.operands))
    except Unresolved as error:
        sys.exit(f"notices: {error}")


if __name__ == "__main__":
    main()
