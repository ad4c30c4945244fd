"""Reads what our archives store in the registry, from what the system's own
registry tool printed of a key, with a decoder that is not the library's:
integers are 32-bit little-endian, a count is a word (0xFFFF then a double
word when larger), strings carry a length byte (after 0xFF 0xFFFE for UTF-16
text), objects a class tag and the class name.
"""
import struct


class ArchiveReader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, count):
        assert self.at + count <= len(self.data), f"record ends at {len(self.data)}, {count} bytes wanted at {self.at}"
        chunk = self.data[self.at:self.at + count]
        self.at += count
        return chunk

    def int(self):
        return struct.unpack("<i", self.take(4))[0]

    def word(self):
        return struct.unpack("<H", self.take(2))[0]

    def count(self):
        count = self.word()
        return struct.unpack("<I", self.take(4))[0] if count == 0xFFFF else count

    def rect(self):
        return tuple(self.int() for _ in range(4))

    def string(self):
        length = self.take(1)[0]
        wide = False
        if length == 0xFF and self.data[self.at:self.at + 2] == b"\xfe\xff":
            self.take(2)
            wide = True
            length = self.take(1)[0]
        if length == 0xFF:
            length = self.word()
        return self.take(2 * length).decode("utf-16-le") if wide else self.take(length).decode("latin-1")

    def object_class(self):
        tag = self.word()
        assert tag == 0xFFFF, f"a new class expected, tag {tag:#x}"
        self.word()
        return self.take(self.word()).decode("ascii")


def binary_value(query_file, value_name):
    """The key a registry query printed and a reader of its REG_BINARY value."""
    with open(query_file, encoding="utf-8", errors="replace") as file:
        text = file.read()
    key = next(line for line in text.splitlines() if line.startswith("HKEY_CURRENT_USER"))
    for line in text.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[0] == value_name:
            assert parts[1] == "REG_BINARY", parts[1]
            return key, ArchiveReader(bytes.fromhex(parts[2]))
    raise AssertionError(f"no {value_name} under {key}")
