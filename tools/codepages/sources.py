"""Readers of the code-page definitions installed on this machine.

Each reader answers the same question: which Unicode code unit does a byte
(or a two-byte code) of a page stand for.  They are used by generate.py to
build the stored tables and by reference.py to check them against a source
that did not produce them.
"""

import ctypes
import ctypes.util
import gzip
import os
import re
import struct

WINE_NLS_DIR = '/usr/share/wine/nls'
CHARMAP_DIR = '/usr/share/i18n/charmaps'


class WineCodePage:
    """One of Wine's code-page files (c_NNN.nls): a to-Unicode table for
    single bytes, one per lead byte for double-byte pages, and a from-Unicode
    table for every code unit."""

    def __init__(self, page):
        with open(os.path.join(WINE_NLS_DIR, 'c_%d.nls' % page), 'rb') as f:
            data = f.read()
        words = struct.unpack('<%dH' % (len(data) // 2), data[:len(data) // 2 * 2])
        header_words = words[0]
        self.max_char_size = words[2]
        position = header_words
        wide_table = position + words[position] + 1
        position += 1
        self.single = words[position:position + 256]
        position += 256
        has_glyphs = words[position]
        position += 1
        if has_glyphs:
            position += 256
        self.double = {}
        if words[position]:
            offsets = position + 1
            for lead in range(256):
                table = words[offsets + lead]
                if table:
                    for trail in range(256):
                        self.double[(lead << 8) | trail] = words[offsets + table + trail]
        self.lead_bytes = {code >> 8 for code in self.double}
        if self.max_char_size == 2:
            self.wide = words[wide_table:wide_table + 65536]
        else:
            self.wide = data[wide_table * 2:wide_table * 2 + 65536]

    def to_unicode(self, code):
        if code < 256:
            return None if code in self.lead_bytes else self.single[code]
        return self.double.get(code)

    def round_trip_pairs(self):
        """(code, unit) for every unit whose preferred code reads back as the
        unit: the page's own assignments, without the best-fit mappings and
        with one code per unit where several codes read as the same unit."""
        pairs = []
        for unit in range(1, 65536):
            code = self.wide[unit]
            if code and self.to_unicode(code) == unit:
                pairs.append((code, unit))
        return pairs


def python_single_byte(codec, byte):
    try:
        text = bytes([byte]).decode(codec)
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 else None


def python_double_byte(codec, code):
    raw = bytes([code]) if code < 256 else bytes([code >> 8, code & 0xFF])
    try:
        text = raw.decode(codec)
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 and ord(text) < 0x10000 else None


def python_encode(codec, unit):
    try:
        raw = chr(unit).encode(codec)
    except (UnicodeEncodeError, ValueError):
        return None
    if len(raw) == 1:
        return raw[0]
    if len(raw) == 2:
        return (raw[0] << 8) | raw[1]
    return None



class Iconv:
    """glibc's iconv, called through the C library."""

    _libc = None

    def __init__(self, charset):
        if Iconv._libc is None:
            libc = ctypes.CDLL(ctypes.util.find_library('c'), use_errno=True)
            libc.iconv_open.restype = ctypes.c_void_p
            libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
            libc.iconv.restype = ctypes.c_size_t
            libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                                   ctypes.POINTER(ctypes.c_size_t),
                                   ctypes.POINTER(ctypes.c_char_p),
                                   ctypes.POINTER(ctypes.c_size_t)]
            libc.iconv_close.argtypes = [ctypes.c_void_p]
            Iconv._libc = libc
        self.charset = charset
        handle = Iconv._libc.iconv_open(b'UTF-16LE', charset.encode())
        if handle is None or handle == ctypes.c_void_p(-1).value:
            raise LookupError('iconv does not know ' + charset)
        Iconv._libc.iconv_close(handle)

    def to_unicode(self, code):
        raw = bytes([code]) if code < 256 else bytes([code >> 8, code & 0xFF])
        libc = Iconv._libc
        handle = libc.iconv_open(b'UTF-16LE', self.charset.encode())
        try:
            source = ctypes.create_string_buffer(raw, len(raw))
            source_pointer = ctypes.c_char_p(ctypes.addressof(source))
            source_left = ctypes.c_size_t(len(raw))
            target = ctypes.create_string_buffer(16)
            target_pointer = ctypes.c_char_p(ctypes.addressof(target))
            target_left = ctypes.c_size_t(16)
            result = libc.iconv(handle, ctypes.byref(source_pointer), ctypes.byref(source_left),
                                ctypes.byref(target_pointer), ctypes.byref(target_left))
            if result == ctypes.c_size_t(-1).value or source_left.value:
                return None
            out = target.raw[:16 - target_left.value]
            return struct.unpack('<H', out)[0] if len(out) == 2 else None
        finally:
            libc.iconv_close(handle)


def charmap_single_bytes(name):
    """The one-byte entries of one of glibc's charmap source files."""
    mapping = {}
    entry = re.compile(r'^<U([0-9A-Fa-f]{4})>\s+/x([0-9a-fA-F]{2})\s')
    with gzip.open(os.path.join(CHARMAP_DIR, name + '.gz'), 'rt', encoding='latin-1') as f:
        for line in f:
            match = entry.match(line)
            if match:
                mapping.setdefault(int(match.group(2), 16), int(match.group(1), 16))
    return mapping
