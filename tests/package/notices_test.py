#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows licence's notices, written from a small Qt of three attributions and a link map:
every party linked is named with its texts, and whatever cannot be accounted for stops the
writing with an error that names it, rather than a licence that silently says less.
    notices_test.py NOTICES_PY
"""
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

NOTICES_PY = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "../../packaging/windows/notices.py")
# The script under test, imported from its own folder, whichever copy the argument names.
sys.path.insert(0, os.path.dirname(os.path.abspath(NOTICES_PY)))
import notices  # noqa: E402


def runtime_package(path):
    """Who holds a runtime object, as dpkg would say: only the compiler's and MinGW-w64's."""
    if "/gcc/" in path:
        return "libgcc-14-dev-w64", "gcc-mingw-w64", "14"
    if "/x86_64-w64-mingw32/lib/" in path:
        return "mingw-w64-x86-64-dev", "mingw-w64", "12"
    return None


notices.package_of = runtime_package
notices.copyright_of = lambda package: f"The copyright file of {package}.\n"

# alpha names its files in one string and has a copyright file; beta's files are under its Path
# and its licence is an expression of two ids; gamma names no files, so it covers its folder,
# which only an object that the link loads directly compiled; unused is linked by nothing, so
# its missing licence file does not matter.
ATTRIBUTIONS = {
    "src/3rdparty/alpha": {"Id": "alpha", "Name": "Alpha", "Files": "a1.c a2.c",
                           "License": "Alpha Licence", "LicenseFile": "LICENSE",
                           "CopyrightFile": "COPYRIGHT.txt", "Copyright": "Alpha's authors"},
    "src/3rdparty/beta": {"Id": "beta", "Name": "Beta", "Path": "src/inner", "Files": ["b.c"],
                          "LicenseId": "MIT AND BSD-3-Clause", "Copyright": ["Beta's authors"]},
    "src/gui/text": {"Id": "gamma", "Name": "Gamma", "LicenseId": "MIT",
                         "Copyright": "Gamma's authors"},
    "src/3rdparty/unused": {"Id": "unused", "Name": "Unused", "Files": ["u.c"],
                            "LicenseFile": "LICENSE", "Copyright": "Nobody linked"},
}
TEXTS = {
    "LICENSES/LGPL-3.0-only.txt": "This version of the GNU Lesser General Public License",
    "LICENSES/MIT.txt": "The MIT licence text.",
    "LICENSES/BSD-3-Clause.txt": "The BSD 3-clause licence text.",
    "src/3rdparty/alpha/LICENSE": "Alpha's own licence text.",
    "src/3rdparty/alpha/COPYRIGHT.txt": "Alpha's copyright file.",
}
GENERATED = ["util/gradientgen/webgradients.css", "src/gui/rhi/mipmap.hlsl",
             "src/corelib/mimetypes/3rdparty/tika-mimetypes.xml",
             "src/gui/painting/webgradients.cpp", "src/gui/rhi/cs_mipmap_p.h"]
SOURCES = ["src/3rdparty/alpha/a1.c", "src/3rdparty/alpha/a2.c", "src/3rdparty/beta/src/inner/b.c",
           "src/gui/text/x.cpp", "src/3rdparty/unused/u.c"] + GENERATED
MEMBERS = {
    "lib/libQt6Core.a(core.obj)": ["src/3rdparty/alpha/a2.c"],
    "lib/libQt6Core.a(other.obj)": ["src/3rdparty/beta/src/inner/b.c"],
    "lib/libQt6Gui.a(generated.obj)": ["src/gui/painting/webgradients.cpp",
                                       "src/gui/rhi/cs_mipmap_p.h",
                                       "build/src/corelib/.rcc/qmimeprovider_database.cpp"],
    "lib/libQt6Core.a(unused.obj)": ["src/3rdparty/unused/u.c"],
    "src/gui/CMakeFiles/Gui_resources_1.dir/.qt/rcc/qrc_init.cpp.obj": ["src/gui/text/x.cpp"],
}


class Notices(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.top)
        self.qt = os.path.join(self.top, "qt")
        self.notices = os.path.join(self.qt, "notices")
        for folder, entry in ATTRIBUTIONS.items():
            self.put(os.path.join(folder, "qt_attribution.json"), json.dumps(entry))
        for path, text in TEXTS.items():
            self.put(path, text)
        self.sources, self.members = list(SOURCES), dict(MEMBERS)
        qt, own = self.qt, os.path.join(self.top, "build")
        self.map = [f"LOAD {own}/CMakeFiles/orvenal-kestrine.dir/main.cpp.obj",
                    f"LOAD {qt}/lib/objects-Release/Gui_resources_1/.qt/rcc/qrc_init.cpp.obj",
                    f"{qt}/lib/libQt6Core.a(core.obj)", f"{qt}/lib/libQt6Core.a(other.obj)",
                    f"{qt}/lib/libQt6Gui.a(generated.obj)",
                    "/usr/lib/gcc/x86_64-w64-mingw32/14/libgcc.a(_chkstk.o)",
                    "/usr/x86_64-w64-mingw32/lib/libmingw32.a(crtexewin.o)"]
        self.terms = os.path.join(self.top, "terms.txt")
        with open(self.terms, "w", encoding="utf-8") as out:
            out.write("The program's terms.\n@QT_PARTS@\n")

    def put(self, path, text):
        path = os.path.join(self.notices, path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text + "\n")

    def write(self):
        with gzip.open(os.path.join(self.notices, "sources.txt.gz"), "wt") as out:
            out.writelines(f"{path}\n" for path in self.sources)
        with gzip.open(os.path.join(self.notices, "members.txt.gz"), "wt") as out:
            for name, files in self.members.items():
                out.write(name + "\n" + "".join(f"\t{f}\n" for f in files))
        map_path = os.path.join(self.top, "build", "orvenal-kestrine.map")
        os.makedirs(os.path.dirname(map_path), exist_ok=True)
        with open(map_path, "w", encoding="utf-8") as out:
            out.write("\n".join(self.map) + "\n")
        output = os.path.join(self.top, "LICENSE.txt")
        notices.write(map_path, self.qt, self.terms, output)
        with open(output, encoding="utf-8-sig") as text:
            return text.read()

    def test_every_party_linked_is_named_with_its_texts(self):
        licence = self.write()
        for expected in ["The program's terms.", "  - Alpha (Alpha Licence)",
                         "Alpha's own licence text.", "Alpha's copyright file.",
                         "Beta's authors", "The MIT licence text.",
                         "The BSD 3-clause licence text.", "Gamma's authors",
                         "The copyright file of libgcc-14-dev-w64.",
                         "The copyright file of mingw-w64-x86-64-dev."]:
            self.assertIn(expected, licence)
        self.assertNotIn("Nobody linked", licence)

    def test_what_cannot_be_accounted_for_stops_it_naming_what(self):
        def remove_text(path):
            return lambda: os.remove(os.path.join(self.notices, path))

        def remove_sources(*paths):
            return lambda: [self.sources.remove(path) for path in paths]

        cases = [
            ("a licence file not found", remove_text("src/3rdparty/alpha/LICENSE"), "alpha"),
            ("a copyright file not found", remove_text("src/3rdparty/alpha/COPYRIGHT.txt"),
             "alpha"),
            ("a licence named by id with no text", remove_text("LICENSES/BSD-3-Clause.txt"),
             "beta"),
            ("files that are not in Qt's source",
             remove_sources("src/3rdparty/alpha/a1.c", "src/3rdparty/alpha/a2.c"), "alpha"),
            ("a folder that is not in Qt's source", remove_sources("src/gui/text/x.cpp"),
             "gamma"),
            ("the data of a generated file gone", remove_sources(GENERATED[0]), GENERATED[0]),
            ("an object loaded directly whose sources were not recorded",
             lambda: self.members.pop(
                 "src/gui/CMakeFiles/Gui_resources_1.dir/.qt/rcc/qrc_init.cpp.obj"),
             "qrc_init.cpp.obj"),
            ("an object neither Qt's, nor the program's, nor a Debian package's",
             lambda: self.map.append("LOAD /opt/elsewhere/extra.obj"), "/opt/elsewhere/extra.obj"),
        ]
        for name, breaking, named in cases:
            with self.subTest(name):
                self.setUp()
                breaking()
                with self.assertRaises(notices.Unresolved) as stopped:
                    self.write()
                self.assertIn(named, str(stopped.exception))


class CommandLine(unittest.TestCase):
    """The commands as scripts/lib/windows-qt.sh and scripts/windows-package.sh call them, which
    only run deep into a Windows build: the command line is read from the docstring, so an edit
    there must not change them unnoticed."""

    def run_notices(self, *arguments):
        return subprocess.run([sys.executable, NOTICES_PY, *arguments],
                              capture_output=True, text=True)

    def test_each_command_takes_exactly_its_operands(self):
        commands = {"record-notices": ["QT_SOURCE", "QT_INSTALL"],
                    "record-members": ["QT_SOURCE", "QT_BUILD", "QT_INSTALL"],
                    "write": ["MAP", "QT_INSTALL", "TERMS", "OUTPUT"]}
        for command, operands in commands.items():
            usage = f"usage: notices.py {command} [-h] {' '.join(operands)}"
            with self.subTest(command):
                self.assertIn(usage, self.run_notices(command, "--help").stdout)
                for wrong in (operands[:-1], operands + ["more"]):
                    ran = self.run_notices(command, *wrong)
                    self.assertEqual((ran.returncode, ran.stdout), (2, ""))
                    self.assertIn("usage: notices.py", ran.stderr)
        ran = self.run_notices("record-everything", "a", "b")
        self.assertEqual(ran.returncode, 2)
        self.assertIn("invalid choice", ran.stderr)

    def test_operands_reach_the_command_in_their_order(self):
        top = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, top)
        source, install = os.path.join(top, "source"), os.path.join(top, "install")
        os.makedirs(os.path.join(source, "src"))
        open(os.path.join(source, "src", "a.c"), "w").close()
        ran = self.run_notices("record-notices", source, install)
        self.assertEqual(ran.returncode, 0, ran.stderr)
        with gzip.open(os.path.join(install, "notices", "sources.txt.gz"), "rt") as listed:
            self.assertEqual(listed.read(), "src/a.c\n")


if __name__ == "__main__":
    unittest.main()
