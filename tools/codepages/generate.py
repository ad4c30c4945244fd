#!/usr/bin/env python3
"""Writes mail/charset/StoredTableTexts.cpp: the stored code-page tables of
the mail library, built from the code-page definitions on this machine (Wine's
code-page files first, then Python's codecs, glibc's iconv and its charmaps),
with the deliberate differences listed in pages.py.

The output is deterministic: run it again and the file does not change.
"""

import base64
import bz2
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# Run from the build, these scripts leave nothing behind in the source tree.
sys.dont_write_bytecode = True

import pages  # noqa: E402
import sources  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUTPUT = os.path.join(ROOT, 'mail', 'charset', 'StoredTableTexts.cpp')
BLOCK_MAGIC = bytes([0xE1, 0xA7, 0x94, 0xB3])
RUN_LENGTH = 400


def single_byte_source(kind, name):
    """byte -> unit of the page's own definition (bytes 1-255)."""
    if kind == pages.WINE:
        return dict(sources.WineCodePage(name).round_trip_pairs())
    if kind == pages.PYTHON:
        return {b: u for b in range(1, 256)
                if (u := sources.python_single_byte(name, b)) is not None}
    if kind == pages.ICONV:
        converter = sources.Iconv(name)
        return {b: u for b in range(1, 256)
                if (u := converter.to_unicode(b)) is not None}
    if kind == pages.CHARMAP:
        return {b: u for b, u in sources.charmap_single_bytes(name).items() if b}
    if kind == 'latin9-ebcdic':
        base = single_byte_source(pages.ICONV, 'IBM%d' % name)
        latin9 = {}
        for byte, unit in base.items():
            if 0xA0 <= unit <= 0xFF:
                unit = ord(bytes([unit]).decode('iso8859_15'))
            latin9[byte] = unit
        return latin9
    raise ValueError(kind)


def single_byte_records(page, flag, kind, name):
    # Several sources fill the undefined bytes 0x80-0x9F with the C1 control
    # of the same number; the published tables leave them out.
    mapping = {b: u for b, u in single_byte_source(kind, name).items() if not 0x80 <= b == u <= 0x9F}
    for first, last, unit in pages.C1_RANGE_DEVIATIONS.get(page, []):
        for byte in range(first, last + 1):
            if unit is None:
                mapping.pop(byte, None)
            else:
                mapping[byte] = unit + byte - first
    if flag == 'a':
        disagreeing = sorted(b for b in range(1, 0x80) if mapping.get(b) != b)
        expected = pages.IDENTITY_RANGE_OVERRIDES.get(page, [])
        if disagreeing != expected:
            raise SystemExit('page %d: bytes %s are not ASCII in the source'
                             % (page, [hex(b) for b in disagreeing]))
        mapping = {b: u for b, u in mapping.items() if b >= 0x80}
    records = [(b, u) for b, u in mapping.items()]
    records += pages.FROM_UNICODE_ONLY.get(page, [])
    return records, []


def wine_multi_byte_records(page):
    wine = sources.WineCodePage(page)
    single, double = [], []
    for code, unit in wine.round_trip_pairs():
        if code < 0x80:
            if code != unit:
                raise SystemExit('page %d: byte %#x is not ASCII' % (page, code))
            continue
        (double if code > 0xFF else single).append((code, unit))
    return single, double


def shift_jis_to_euc(code):
    """EUC-JP code of a Shift_JIS double-byte code, by the JIS arithmetic on
    bytes (modulo 256); the IBM extensions go to the NEC-selected rows 89-92
    first, where ISO-2022-JP writes them too."""
    lead, trail = code >> 8, code & 0xFF
    ibm = ibm_extension_to_jis(lead, trail)
    if ibm:
        return ((ibm[0] | 0x80) << 8) | (ibm[1] | 0x80)
    j1 = ((lead - (0xB0 if lead > 0x9F else 0x70)) * 2 - (1 if trail < 0x9F else 0)) & 0xFF
    if trail >= 0x9F:
        j2 = trail - 0x7E
    else:
        j2 = trail - (0x20 if trail > 0x7F else 0x1F)
    return (((j1 + 0x80) & 0xFF) << 8) | ((j2 + 0x80) & 0xFF)


IBM_EXTENSION_RANGES = [
    (0xFA, 0x40, 0x49, 0x7C, +0x31), (0xFA, 0x55, 0x57, 0x7C, +0x27),
    (0xFA, 0x5C, 0x7E, 0x79, -0x3B), (0xFA, 0x80, 0xBA, 0x79, -0x3C),
    (0xFA, 0xBB, 0xFC, 0x7A, -0x9A), (0xFB, 0x40, 0x5B, 0x7A, +0x23),
    (0xFB, 0x5C, 0x7E, 0x7B, -0x3B), (0xFB, 0x80, 0xBA, 0x7B, -0x3C),
    (0xFB, 0xBB, 0xFC, 0x7C, -0x9A), (0xFC, 0x40, 0x4B, 0x7C, +0x23),
]


def ibm_extension_to_jis(lead, trail):
    for range_lead, first, last, row, offset in IBM_EXTENSION_RANGES:
        if lead == range_lead and first <= trail <= last:
            return row, trail + offset
    return None


def multi_byte_records(page):
    if page in (932, 936, 949, 950, 1361):
        single, double = wine_multi_byte_records(page)
    elif page == 51932:
        # EUC-JP with the repertoire of 932: half-width katakana behind 0x8E,
        # every double-byte code moved by the JIS arithmetic.
        base_single, base_double = wine_multi_byte_records(932)
        single = [(c, u) for c, u in base_single if not 0xA1 <= c <= 0xDF]
        double = [(0x8E00 | c, u) for c, u in base_single if 0xA1 <= c <= 0xDF]
        double += [(shift_jis_to_euc(c), u) for c, u in base_double]
    elif page == 51949:
        # EUC-KR: the part of 949 whose lead and trail bytes both lie in
        # 0xA1-0xFE.
        single, double = wine_multi_byte_records(949)
        double = [(c, u) for c, u in double
                  if 0xA1 <= c >> 8 <= 0xFE and 0xA1 <= c & 0xFF <= 0xFE]
    else:
        raise ValueError(page)
    single += pages.FROM_UNICODE_ONLY.get(page, [])
    codes = [c for c, _ in double]
    if len(set(codes)) != len(codes):
        raise SystemExit('page %d: two units share a double-byte code' % page)
    return single, double


def delta_table(flag, single, double):
    out = bytearray(flag.encode() + b'u')
    byte = 0
    unit = 0
    for code, value in sorted(single, key=lambda r: (r[1], r[0])):
        delta = (code - byte) & 0xFF
        if delta == 0:
            raise SystemExit('two consecutive records of byte %#x' % code)
        out += struct.pack('<BH', delta, (value - unit) & 0xFFFF)
        byte, unit = code, value
    out += b'\0'
    code_running = 0
    unit = 0
    for code, value in sorted(double, key=lambda r: (r[1], r[0])):
        delta = (code - code_running) & 0xFFFF
        if delta == 0:
            raise SystemExit('two consecutive records of code %#x' % code)
        out += struct.pack('<HH', delta, (value - unit) & 0xFFFF)
        code_running, unit = code, value
    out += b'\0\0'
    return bytes(out)


def difference_table_10001():
    """10001 as changes to the from-Unicode map of 932."""
    base = dict((u, c) for c, u in wine_multi_byte_records(932)[0] + wine_multi_byte_records(932)[1])
    for code, unit in pages.FROM_UNICODE_ONLY[932]:
        base[unit] = code
    mac_single, mac_double = wine_multi_byte_records(10001)
    mac = dict((u, c) for c, u in mac_single + mac_double)
    removals = sorted(set(u for u in base if u not in mac) | set(pages.REMOVED_FROM_10001))
    replacements = sorted(u for u in mac if base.get(u) != mac[u])
    out = bytearray(b'ad')
    for unit in removals:
        out += struct.pack('<H', unit)
    out += b'\0\0'
    for unit in replacements:
        if mac[unit] <= 0xFF:
            out += struct.pack('<BH', mac[unit], unit)
    out += b'\0'
    for unit in replacements:
        if mac[unit] > 0xFF:
            out += struct.pack('>H', mac[unit]) + struct.pack('<H', unit)
    out += b'\0\0'
    return bytes(out), len(removals), sum(1 for u in replacements if mac[u] <= 0xFF), \
        sum(1 for u in replacements if mac[u] > 0xFF)


def stored_text(table, plain=False):
    if plain:
        return 'x' + base64.b64encode(table).decode()
    block = BLOCK_MAGIC + struct.pack('<I', len(table)) + bz2.compress(table, 3)
    return 'c' + base64.b64encode(block).decode()


def cpp_string(text):
    return '"%s"' % text


def main():
    lines = [
        '// Generated by tools/codepages/generate.py from the code-page definitions',
        '// installed on the build machine. Do not edit; run the script again.',
        '',
        '#include "mail/charset/StoredTableTexts.h"',
        '',
        '#include "mail/core/StringBuffer.h"',
        '',
        '#include <iterator>',
        '',
        'namespace {',
        '',
        'void appendRun(StringBuffer &out, const char *const *run, size_t count)',
        '{',
        '    for (size_t i = 0; i < count; ++i)',
        '        out.append(run[i]);',
        '}',
        '',
    ]
    summary = []
    for page in pages.MULTI_BYTE_PAGES:
        single, double = multi_byte_records(page)
        summary.append('%d: %d / %d' % (page, len(single), len(double)))
        text = stored_text(delta_table('a', single, double))
        lines.append('const char *const run%d[] = {' % page)
        # The first member carries the letter besides its 400 characters.
        members = [text[:RUN_LENGTH + 1]]
        members += [text[i:i + RUN_LENGTH] for i in range(RUN_LENGTH + 1, len(text), RUN_LENGTH)]
        for member in members:
            lines.append('    %s,' % cpp_string(member))
        lines.append('};')
        lines.append('')
    lines.append('} // namespace')
    lines.append('')
    for page in pages.MULTI_BYTE_PAGES:
        lines.append('void appendStoredText%d(StringBuffer &out) { appendRun(out, run%d, std::size(run%d)); }'
                     % (page, page, page))
    lines.append('void appendStoredText51936(StringBuffer &out) { appendRun(out, run936, std::size(run936)); }')
    lines.append('')
    difference, removed, single_count, double_count = difference_table_10001()
    summary.append('10001: %d removals, %d / %d replacements' % (removed, single_count, double_count))
    lines.append('const char *const storedText10001 =')
    lines.append('    %s;' % cpp_string(stored_text(difference)))
    lines.append('')
    lines.append('const SingleByteStoredText singleByteStoredTexts[] = {')
    texts = {}
    for page, flag, kind, name in pages.SINGLE_BYTE_PAGES:
        if kind == 'same-as':
            text = texts[name]
        else:
            single, double = single_byte_records(page, flag, kind, name)
            table = delta_table(flag, single, double)
            text = stored_text(table, plain=(page == 20127))
        texts[page] = text
        lines.append('    {%d, %s},' % (page, cpp_string(text)))
    lines.append('};')
    lines.append('')
    lines.append('const size_t singleByteStoredTextCount = std::size(singleByteStoredTexts);')
    with open(OUTPUT, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    for line in summary:
        print(line)


if __name__ == '__main__':
    main()
