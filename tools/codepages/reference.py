#!/usr/bin/env python3
"""Writes what the stored code-page tables must contain, taken from a source
other than the one generate.py built each table from, for the differential
test of mail/charset.

Usage: reference.py OUTPUT-DIRECTORY

One file per page, NNN.txt, with lines
    t CODE UNIT   the byte or two-byte code reads as the code unit (0000: no mapping)
    f UNIT CODE   the code unit converts to the code, in addition to the t lines
For a single-byte page every byte 01-FF has a t line; for a multibyte page
every code that the page maps, every other code having no mapping.

The stored tables differ from these sources on purpose in the ways listed
below (the deviations of the program's tables, and the places where Windows'
definitions differ from the reference source); each difference is applied to
the reference before it is written, so that the test itself needs no
exceptions.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# Run from the build, these scripts leave nothing behind in the source tree.
sys.dont_write_bytecode = True

import pages  # noqa: E402
import sources  # noqa: E402

PYTHON, ICONV, CHARMAP, WINE = pages.PYTHON, pages.ICONV, pages.CHARMAP, pages.WINE

# Reference source of each single-byte page: never the one it was generated from.
SINGLE_BYTE_REFERENCES = {
    37: (ICONV, 'IBM037'), 437: (PYTHON, 'cp437'), 500: (PYTHON, 'cp500'), 708: (WINE, 708),
    720: (PYTHON, 'cp720'), 737: (PYTHON, 'cp737'), 775: (PYTHON, 'cp775'), 850: (PYTHON, 'cp850'),
    852: (PYTHON, 'cp852'), 855: (PYTHON, 'cp855'), 857: (PYTHON, 'cp857'), 858: (ICONV, 'IBM858'),
    860: (PYTHON, 'cp860'), 861: (PYTHON, 'cp861'), 862: (PYTHON, 'cp862'), 863: (PYTHON, 'cp863'),
    864: (PYTHON, 'cp864'), 865: (PYTHON, 'cp865'), 866: (PYTHON, 'cp866'), 869: (PYTHON, 'cp869'),
    870: (CHARMAP, 'IBM870'), 874: (PYTHON, 'cp874'), 875: (PYTHON, 'cp875'), 1026: (PYTHON, 'cp1026'),
    1047: (CHARMAP, 'IBM1047'), 1140: (ICONV, 'IBM1140'),
    1141: ('euro', (PYTHON, 'cp273')), 1142: ('euro', (CHARMAP, 'IBM277')),
    1143: ('euro', (CHARMAP, 'IBM278')), 1144: ('euro', (CHARMAP, 'IBM280')),
    1145: ('euro', (CHARMAP, 'IBM284')), 1146: ('euro', (CHARMAP, 'IBM285')),
    1147: ('euro', (CHARMAP, 'IBM297')), 1148: ('euro', (PYTHON, 'cp500')),
    1149: ('euro', (CHARMAP, 'IBM871')),
    1250: (PYTHON, 'cp1250'), 1251: (PYTHON, 'cp1251'), 1252: (PYTHON, 'cp1252'), 1253: (PYTHON, 'cp1253'),
    1254: (PYTHON, 'cp1254'), 1255: (PYTHON, 'cp1255'), 1256: (PYTHON, 'cp1256'), 1257: (PYTHON, 'cp1257'),
    1258: (PYTHON, 'cp1258'), 10000: (PYTHON, 'mac_roman'), 10004: (PYTHON, 'mac_arabic'),
    10005: (WINE, 10005), 10006: (PYTHON, 'mac_greek'), 10007: (PYTHON, 'mac_cyrillic'),
    10010: (PYTHON, 'mac_romanian'), 10017: (ICONV, 'MACUKRAINIAN'), 10021: (WINE, 10021),
    10029: (PYTHON, 'mac_latin2'), 10079: (PYTHON, 'mac_iceland'), 10081: (PYTHON, 'mac_turkish'),
    10082: (PYTHON, 'mac_croatian'), 20105: (PYTHON, 'ascii'), 20106: (CHARMAP, 'DIN_66003'),
    20107: (CHARMAP, 'SEN_850200_B'), 20108: (CHARMAP, 'NS_4551-1'), 20127: (PYTHON, 'ascii'),
    20261: (CHARMAP, 'T.61-8BIT'), 20269: (CHARMAP, 'ISO_6937'), 20273: (ICONV, 'IBM273'),
    20277: (CHARMAP, 'IBM277'), 20278: (CHARMAP, 'IBM278'), 20280: (CHARMAP, 'IBM280'),
    20284: (CHARMAP, 'IBM284'), 20285: (CHARMAP, 'IBM285'), 20290: (CHARMAP, 'IBM290'),
    20297: (CHARMAP, 'IBM297'), 20420: (CHARMAP, 'IBM420'), 20423: (CHARMAP, 'IBM423'),
    20424: (ICONV, 'IBM424'), 20838: (CHARMAP, 'IBM1160'), 20866: (PYTHON, 'koi8_r'),
    20871: (CHARMAP, 'IBM871'), 20880: (CHARMAP, 'IBM880'), 20905: (CHARMAP, 'IBM905'),
    20924: (CHARMAP, 'IBM1047'), 21025: (ICONV, 'IBM1025'), 21866: (PYTHON, 'koi8_u'),
    28591: (PYTHON, 'latin_1'), 28592: (PYTHON, 'iso8859_2'), 28593: (PYTHON, 'iso8859_3'),
    28594: (PYTHON, 'iso8859_4'), 28595: (PYTHON, 'iso8859_5'), 28596: (PYTHON, 'iso8859_6'),
    28597: (PYTHON, 'iso8859_7'), 28598: (PYTHON, 'iso8859_8'), 28599: (PYTHON, 'iso8859_9'),
    28600: (ICONV, 'ISO-8859-10'), 28601: (ICONV, 'ISO-8859-11'), 28603: (PYTHON, 'iso8859_13'),
    28605: (PYTHON, 'iso8859_15'), 38598: (PYTHON, 'iso8859_8'),
}

MULTI_BYTE_REFERENCES = {
    932: (PYTHON, 'cp932'), 936: (PYTHON, 'gbk'), 949: (PYTHON, 'cp949'), 950: (PYTHON, 'cp950'),
    1361: (PYTHON, 'johab'), 51932: (ICONV, 'EUC-JP-MS'), 51949: (PYTHON, 'euc_kr'),
    10001: (WINE, 10001),
}

# Pages for which this machine has no second definition: they are checked
# against the source they were generated from, which still proves the stored
# format, the compression and the loader for them.
WITHOUT_SECOND_SOURCE = {708: 'Wine only', 10005: 'Wine only', 10021: 'Wine only', 21025: 'glibc iconv only',
                         10001: 'Wine only'}

# Keys of two-byte codes in the mappings below, apart from the single bytes:
# 51932 has two-byte codes that start with a byte below 0x80.
DOUBLE_BYTE = 0x10000

DIFFERENCES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'differences.txt')


def read_differences():
    """differences.txt: per page, the codes where Windows' definition (and so
    the stored table) differs from the reference source. Lines
        page NNN            starts a page
        CODE:UNIT           one code; UNIT - for no mapping
        FIRST-LAST:UNIT     consecutive codes with consecutive units
    and # comments. A code of two hex digits is a single byte, of four a
    two-byte code."""
    differences = {}
    current = None
    with open(DIFFERENCES_FILE) as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            if line.startswith('page '):
                current = differences.setdefault(int(line.split()[1]), {})
                continue
            for item in line.split():
                codes, unit = item.split(':')
                first, _, last = codes.partition('-')
                double_byte = DOUBLE_BYTE if len(first) == 4 else 0
                first = int(first, 16) | double_byte
                last = (int(last, 16) | double_byte) if last else first
                for offset in range(last - first + 1):
                    current[first + offset] = None if unit == '-' else int(unit, 16) + offset
    return differences


def decoder(kind, name):
    if kind == 'euro':
        base = decoder(*name)
        # The euro variants of the EBCDIC pages put U+20AC where the base page
        # has the currency sign.
        return lambda code: 0x20AC if base(code) == 0x00A4 else base(code)
    if kind == PYTHON:
        return lambda code: sources.python_double_byte(name, code)
    if kind == ICONV:
        return sources.Iconv(name).to_unicode
    if kind == CHARMAP:
        table = sources.charmap_single_bytes(name)
        return table.get
    if kind == WINE:
        wine = sources.WineCodePage(name)
        pairs = dict(wine.round_trip_pairs())
        return pairs.get
    raise ValueError(kind)


def encoder(kind, name):
    if kind == PYTHON:
        return lambda unit: sources.python_encode(name, unit)
    return None


def is_c1_fill(code, unit):
    return 0x80 <= code <= 0x9F and unit == code


def single_byte_reference(page, flag):
    kind, name = SINGLE_BYTE_REFERENCES[page]
    decode = decoder(kind, name)
    mapping = {}
    for byte in range(1, 256):
        unit = decode(byte)
        if unit is not None and not is_c1_fill(byte, unit):
            mapping[byte] = unit
    if page == 28591:
        windows = decoder(PYTHON, 'cp1252')
        for byte in range(0x80, 0xA0):
            mapping.pop(byte, None)
            if windows(byte) is not None:
                mapping[byte] = windows(byte)
    for first, last, unit in pages.C1_RANGE_DEVIATIONS.get(page, []):
        for byte in range(first, last + 1):
            if unit is None:
                mapping.pop(byte, None)
            else:
                mapping[byte] = unit + byte - first
    if flag == 'a':
        for byte in range(1, 0x80):
            mapping[byte] = byte
    return mapping


def multi_byte_reference(page):
    kind, name = MULTI_BYTE_REFERENCES[page]
    decode = decoder(kind, name)
    encode = encoder(kind, name)
    mapping = {}
    for code in list(range(0x80, 0x100)) + list(range(0x8000, 0x10000)):
        unit = decode(code)
        # The stored tables keep one code per character, the one that Windows
        # writes for it: other codes of the character read as nothing.
        if unit is None or (encode is not None and encode(unit) != code):
            continue
        mapping[code if code < 0x100 else code | DOUBLE_BYTE] = unit
    return mapping


def code_text(code):
    return '%04X' % (code & 0xFFFF) if code & DOUBLE_BYTE else '%02X' % code


def write_page(directory, page, mapping, single_byte, from_only):
    lines = []
    codes = range(1, 256) if single_byte else sorted(mapping)
    for code in codes:
        unit = mapping.get(code)
        if unit is None and not single_byte:
            continue
        lines.append('t %s %04X' % (code_text(code), unit or 0))
    for code, unit in from_only:
        lines.append('f %04X %s' % (unit, code_text(code)))
    with open(os.path.join(directory, '%d.txt' % page), 'w') as f:
        f.write('\n'.join(lines) + '\n')


def apply_differences(mapping, differences):
    for code, unit in differences.items():
        if unit is None:
            mapping.pop(code, None)
        else:
            mapping[code] = unit


def check_independence():
    generated_from = {page: (kind, name) for page, _, kind, name in pages.SINGLE_BYTE_PAGES}
    generated_from.update({page: (WINE, page) for page in (932, 936, 949, 950, 1361, 10001)})
    references = {**SINGLE_BYTE_REFERENCES, **MULTI_BYTE_REFERENCES}
    for page, reference in references.items():
        if reference == generated_from.get(page) and page not in WITHOUT_SECOND_SOURCE:
            raise SystemExit('page %d is checked against the source it was generated from' % page)


def main():
    directory = sys.argv[1]
    os.makedirs(directory, exist_ok=True)
    check_independence()
    differences = read_differences()
    for page, flag, _, _ in pages.SINGLE_BYTE_PAGES:
        mapping = single_byte_reference(page, flag)
        apply_differences(mapping, differences.get(page, {}))
        write_page(directory, page, mapping, True, pages.FROM_UNICODE_ONLY.get(page, []))
    for page in pages.MULTI_BYTE_PAGES + [10001]:
        mapping = multi_byte_reference(page)
        apply_differences(mapping, differences.get(page, {}))
        write_page(directory, page, mapping, False, pages.FROM_UNICODE_ONLY.get(page, []))


if __name__ == '__main__':
    main()
