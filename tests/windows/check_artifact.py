#!/usr/bin/env python3
"""Checks a Windows build of the saver from its bytes alone: a GUI executable of
the expected kind that imports only system DLLs, with its icon, description,
name, version, scene files and setup form as resources, and its manifest.

usage: check_artifact.py <Wintrel.scr> <i686|x86_64> <source root> <project version>
"""

import pathlib
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_STRING, RT_RCDATA, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 6, 10, 14, 16, 24
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "winmm.dll", "msvcrt.dll", "comctl32.dll"}
KINDS = {"i686": (0x14C, 0x10B), "x86_64": (0x8664, 0x20B)}  # machine, optional header magic
SUPPORTED_OS = {  # Windows 7, 8, 8.1, and 10 and 11
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}


class Image:
    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
            raise SystemExit("FAIL: not a PE file")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic, = struct.unpack_from("<H", data, optional)
        self.subsystem, = struct.unpack_from("<H", data, optional + 68)
        directories = optional + (96 if self.magic == 0x10B else 112)
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i) for i in range(16)]
        table = optional + optional_size
        self.sections = []
        for i in range(sections):
            size, address, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * i + 8)
            self.sections.append((address, max(size, raw_size), raw))

    def offset(self, rva):
        for address, size, raw in self.sections:
            if address <= rva < address + size:
                return rva - address + raw
        raise SystemExit(f"FAIL: address {rva:#x} lies in no section")

    def string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("latin-1")

    def imported_dlls(self):
        rva, _ = self.directories[1]
        names = []
        while True:
            descriptor = struct.unpack_from("<IIIII", self.data, self.offset(rva))
            if descriptor[3] == 0:
                return names
            names.append(self.string(descriptor[3]))
            rva += 20

    def resources(self):
        """{(type, name): bytes}; names are ids or upper-case strings."""
        root_rva, _ = self.directories[2]
        root = self.offset(root_rva)
        found = {}

        def entries(directory):
            named, ids = struct.unpack_from("<HH", self.data, directory + 12)
            for i in range(named + ids):
                name, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
                if name & 0x80000000:
                    at = root + (name & 0x7FFFFFFF)
                    length, = struct.unpack_from("<H", self.data, at)
                    name = self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
                yield name, target

        for kind, kind_target in entries(root):
            for name, name_target in entries(root + (kind_target & 0x7FFFFFFF)):
                for _, leaf in entries(root + (name_target & 0x7FFFFFFF)):
                    rva, size = struct.unpack_from("<II", self.data, root + leaf)
                    start = self.offset(rva)
                    found[(kind, name)] = self.data[start:start + size]
        return found


def string_table_entry(block, index):
    at = 0
    for _ in range(index):
        length, = struct.unpack_from("<H", block, at)
        at += 2 + 2 * length
    length, = struct.unpack_from("<H", block, at)
    return block[at + 2:at + 2 + 2 * length].decode("utf-16-le")


def manifest_failures(data, version):
    """What the manifest lacks: Windows 7 to 11, Common Controls 6, per-monitor
    DPI awareness; and what it must not have: an execution level, which turns
    off the file virtualisation that keeps a standard user's settings."""
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        return [f"the manifest is no well-formed XML: {error}"]
    elements = {}
    for element in root.iter():
        elements.setdefault(element.tag.rsplit("}", 1)[-1], []).append(element)

    def text(name):
        return [(element.text or "").strip() for element in elements.get(name, [])]

    failures = []
    identity = [e.attrib for e in elements.get("assemblyIdentity", [])]
    if not any(a.get("version") == f"{version}.0" and a.get("type") == "win32" for a in identity):
        failures.append(f"the manifest's own identity does not carry the version {version}.0")
    if {e.get("Id", "").lower() for e in elements.get("supportedOS", [])} != SUPPORTED_OS:
        failures.append("the manifest does not name exactly Windows 7, 8, 8.1 and 10 as supported")
    if not any(a.get("name") == "Microsoft.Windows.Common-Controls" and a.get("version") == "6.0.0.0"
               and a.get("publicKeyToken") == "6595b64144ccf1df" for a in identity):
        failures.append("the manifest does not depend on Common Controls 6")
    if text("dpiAwareness") != ["PerMonitorV2, PerMonitor"] or [t.lower() for t in text("dpiAware")] != ["true/pm"]:
        failures.append("the manifest does not declare per-monitor DPI awareness")
    if "requestedExecutionLevel" in elements or "trustInfo" in elements:
        failures.append("the manifest asks for an execution level")
    return failures


def main():
    path, kind, root, version = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3]), sys.argv[4]
    image = Image(pathlib.Path(path).read_bytes())
    failures = []

    def expect(condition, message):
        if not condition:
            failures.append(message)

    machine, magic = KINDS[kind]
    expect(image.machine == machine, f"machine {image.machine:#x}, wanted {machine:#x}")
    expect(image.magic == magic, f"optional header magic {image.magic:#x}, wanted {magic:#x}")
    expect(image.subsystem == 2, f"subsystem {image.subsystem}, wanted 2 (Windows GUI)")
    dlls = {name.lower() for name in image.imported_dlls()}
    expect(dlls <= SYSTEM_DLLS, f"imports DLLs beyond the system's: {sorted(dlls - SYSTEM_DLLS)}")
    expect(b"CRNSAVE : Screen Saver.Wintrel\0" in image.data, "the 8-bit description string is missing")

    resources = image.resources()
    description = resources.get((RT_RCDATA, "DESCRIPTION"))
    expect(description is not None and len(description) == 64, "DESCRIPTION is not 64 bytes")
    expect(description == (root / "resources/description.bin").read_bytes(), "DESCRIPTION differs from its file")
    expect(description is not None and description.decode("utf-16-le") == "CRNSAVE : Screen Saver.Wintrel\0\0",
           "DESCRIPTION does not hold the description text")

    group = resources.get((RT_GROUP_ICON, "MAINICON"), b"")
    count = struct.unpack_from("<H", group, 4)[0] if len(group) >= 6 else 0
    expect(count == 1 and len(group) == 6 + 14, "MAINICON does not hold exactly one image")
    if count == 1:
        width, height, colours, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6)
        expect((width, height, colours, bits) == (32, 32, 16, 4),
               f"MAINICON's image is {width}x{height}, {colours} colours, {bits} bits per pixel")
        icon = resources.get((RT_ICON, icon_id), b"")
        # A 32x32 4-bit icon: header, 16 colours, colour pixels and the mask.
        expect(size == len(icon) == 40 + 16 * 4 + 32 * 32 // 2 + 32 * 4,
               f"MAINICON's image is {len(icon)} bytes, its entry says {size}")
        icon_file = (root / "resources/wintrel.ico").read_bytes()
        expect(icon == icon_file[struct.unpack_from("<I", icon_file, 18)[0]:], "MAINICON differs from its file")

    strings = resources.get((RT_STRING, 1), b"")
    expect(bool(strings) and string_table_entry(strings, 1) == "Wintrel", "string 1 is not 'Wintrel'")
    # Keys and values are UTF-16 at even offsets, a value padded to 4 bytes.
    version_text = resources.get((RT_VERSION, 1), b"").decode("utf-16-le", "replace")
    expect(re.search("ProductName\0+Wintrel\0", version_text) is not None,
           "the version resource does not name the product")
    expect(re.search(f"FileVersion\0+{re.escape(version)}\\.0\0", version_text) is not None,
           f"the version resource does not carry the version {version}.0")

    # A second reader: a manifest typed by name instead of by number is ignored by Windows.
    listed = subprocess.run(["wrestool", "-l", "-t", "24", "-n", "1", path], capture_output=True, text=True).stdout
    expect(listed.count("--type=24 --name=1 ") == 1, "wrestool finds no resource of type 24 with id 1")
    manifest = resources.get((RT_MANIFEST, 1))
    expect(manifest is not None, "no manifest (type 24, id 1)")
    for failure in manifest_failures(manifest, version) if manifest is not None else []:
        expect(False, failure)

    for file in sorted([*(root / "saver").glob("*"), *(root / "setup").glob("*")]):
        if file.suffix in (".def", ".bmp", ".wav"):
            name = file.name.upper().replace(".", "_")
            expect(resources.get((RT_RCDATA, name)) == file.read_bytes(), f"{name} is missing or differs from its file")

    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
