#!/usr/bin/env python3
"""Checks a Windows build of the saver from its bytes alone: a GUI executable of
the expected kind that imports only system DLLs, with its icon, description,
name, version, scene files and setup form as resources, and no elevation manifest.

usage: check_artifact.py <Wintrel.scr> <i686|x86_64> <source root>
"""

import pathlib
import re
import struct
import sys

RT_ICON, RT_STRING, RT_RCDATA, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 6, 10, 14, 16, 24
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "winmm.dll", "msvcrt.dll", "comctl32.dll"}
KINDS = {"i686": (0x14C, 0x10B), "x86_64": (0x8664, 0x20B)}  # machine, optional header magic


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


def main():
    path, kind, root = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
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
    version = resources.get((RT_VERSION, 1), b"")
    # Keys and values are UTF-16 at even offsets, a value padded to 4 bytes.
    expect(re.search("ProductName\0+Wintrel\0", version.decode("utf-16-le", "replace")) is not None,
           "the version resource does not name the product")
    manifests = [data for (kind_id, _), data in resources.items() if kind_id == RT_MANIFEST]
    expect(not any(b"requestedExecutionLevel" in data for data in manifests),
           "a manifest asks for an execution level")

    for file in sorted([*(root / "saver").glob("*"), *(root / "setup").glob("*")]):
        if file.suffix in (".def", ".bmp", ".wav"):
            name = file.name.upper().replace(".", "_")
            expect(resources.get((RT_RCDATA, name)) == file.read_bytes(), f"{name} is missing or differs from its file")

    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
