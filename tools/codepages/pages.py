"""The stored code pages: where each definition comes from, and where the
program's tables deliberately differ from it."""

WINE, PYTHON, ICONV, CHARMAP = 'wine', 'python', 'iconv', 'charmap'

# Single-byte pages: (page, identity flag, source kind, source name).  The
# identity flag "a" says that bytes 0x01-0x7F are the code units U+0001-U+007F
# and carry no records; "x" pages (EBCDIC, 7-bit national variants, Mac Thai)
# record every byte.
SINGLE_BYTE_PAGES = [
    (37, 'x', PYTHON, 'cp037'),
    (437, 'a', WINE, 437),
    (500, 'x', WINE, 500),
    (708, 'a', WINE, 708),
    (720, 'a', WINE, 720),
    (737, 'a', WINE, 737),
    (775, 'a', WINE, 775),
    (850, 'a', WINE, 850),
    (852, 'a', WINE, 852),
    (855, 'a', WINE, 855),
    (857, 'a', WINE, 857),
    (858, 'a', PYTHON, 'cp858'),
    (860, 'a', WINE, 860),
    (861, 'a', WINE, 861),
    (862, 'a', WINE, 862),
    (863, 'a', WINE, 863),
    (864, 'a', WINE, 864),
    (865, 'a', WINE, 865),
    (866, 'a', WINE, 866),
    (869, 'a', WINE, 869),
    (870, 'x', ICONV, 'IBM870'),
    (874, 'a', WINE, 874),
    (875, 'x', WINE, 875),
    (1026, 'x', WINE, 1026),
    (1047, 'x', ICONV, 'IBM1047'),
    (1140, 'x', PYTHON, 'cp1140'),
    (1141, 'x', ICONV, 'IBM1141'),
    (1142, 'x', ICONV, 'IBM1142'),
    (1143, 'x', ICONV, 'IBM1143'),
    (1144, 'x', ICONV, 'IBM1144'),
    (1145, 'x', ICONV, 'IBM1145'),
    (1146, 'x', ICONV, 'IBM1146'),
    (1147, 'x', ICONV, 'IBM1147'),
    (1148, 'x', ICONV, 'IBM1148'),
    (1149, 'x', ICONV, 'IBM1149'),
    (1250, 'a', WINE, 1250),
    (1251, 'a', WINE, 1251),
    (1252, 'a', WINE, 1252),
    (1253, 'a', WINE, 1253),
    (1254, 'a', WINE, 1254),
    (1255, 'a', WINE, 1255),
    (1256, 'a', WINE, 1256),
    (1257, 'a', WINE, 1257),
    (1258, 'a', WINE, 1258),
    (10000, 'a', WINE, 10000),
    (10004, 'a', WINE, 10004),
    (10005, 'a', WINE, 10005),
    (10006, 'a', WINE, 10006),
    (10007, 'a', WINE, 10007),
    (10010, 'a', WINE, 10010),
    (10017, 'a', WINE, 10017),
    (10021, 'x', WINE, 10021),
    (10029, 'a', WINE, 10029),
    (10079, 'a', WINE, 10079),
    (10081, 'a', WINE, 10081),
    (10082, 'a', WINE, 10082),
    (20105, 'x', CHARMAP, 'ISO_646.IRV'),
    (20106, 'x', ICONV, 'DIN_66003'),
    (20107, 'x', ICONV, 'SEN_850200_B'),
    (20108, 'x', ICONV, 'NS_4551-1'),
    (20127, 'a', WINE, 20127),
    (20261, 'a', ICONV, 'T.61-8BIT'),
    (20269, 'a', ICONV, 'ISO_6937'),
    (20273, 'x', PYTHON, 'cp273'),
    (20277, 'x', ICONV, 'IBM277'),
    (20278, 'x', ICONV, 'IBM278'),
    (20280, 'x', ICONV, 'IBM280'),
    (20284, 'x', ICONV, 'IBM284'),
    (20285, 'x', ICONV, 'IBM285'),
    (20290, 'x', ICONV, 'IBM290'),
    (20297, 'x', ICONV, 'IBM297'),
    (20420, 'x', ICONV, 'IBM420'),
    (20423, 'x', ICONV, 'IBM423'),
    (20424, 'x', PYTHON, 'cp424'),
    (20838, 'x', ICONV, 'IBM1160'),
    (20866, 'a', WINE, 20866),
    (20871, 'x', ICONV, 'IBM871'),
    (20880, 'x', ICONV, 'IBM880'),
    (20905, 'x', ICONV, 'IBM905'),
    # Latin-9 EBCDIC: the layout of 1047 with the ISO 8859-15 repertoire.
    (20924, 'x', 'latin9-ebcdic', 1047),
    (21025, 'x', ICONV, 'IBM1025'),
    (21866, 'a', WINE, 21866),
    (28591, 'a', 'same-as', 1252),
    (28592, 'a', WINE, 28592),
    (28593, 'a', WINE, 28593),
    (28594, 'a', WINE, 28594),
    (28595, 'a', WINE, 28595),
    (28596, 'a', WINE, 28596),
    (28597, 'a', WINE, 28597),
    (28598, 'a', WINE, 28598),
    (28599, 'a', WINE, 28599),
    (28600, 'a', PYTHON, 'iso8859_10'),
    (28601, 'a', PYTHON, 'iso8859_11'),
    (28603, 'a', WINE, 28603),
    (28605, 'a', WINE, 28605),
    # Windows defines the logical ISO 8859-8 with the table of 28598.
    (38598, 'a', WINE, 28598),
]

# Multibyte pages with a stored text of their own. 51936 shares the text of
# 936 and 52936 its tables; 10001 is stored as a difference from 932.
MULTI_BYTE_PAGES = [932, 936, 949, 950, 1361, 51932, 51949]

# Bytes 0x80-0x9F of the ISO 8859 pages, where the program's tables leave the
# published definitions: (page, first byte, last byte, first unit or None).
C1_RANGE_DEVIATIONS = {
    28592: [(0x80, 0x80, 0x20AC), (0x81, 0x9F, 0x0081)],
    28593: [(0x80, 0x80, 0x20AC), (0x81, 0x9F, 0x0081)],
    28594: [(0x80, 0x80, 0x20AC), (0x81, 0x9F, 0x0081)],
    28595: [(0x80, 0x80, 0x20AC), (0x81, 0x9F, 0x0081)],
    28596: [(0x80, 0x80, 0x20AC), (0x81, 0x9F, 0x0081)],
    28597: [(0x80, 0x80, None), (0x81, 0x9F, 0x0081)],
    28598: [(0x80, 0x80, 0x20AC), (0x81, 0x9F, 0x0081)],
    28599: [(0x80, 0x80, 0x20AC), (0x81, 0x9F, 0x0081)],
    28600: [(0x80, 0x9F, 0x0080)],
    28601: [(0x80, 0x9F, 0x0080)],
    28603: [(0x80, 0x9F, 0x0080)],
    28605: [(0x80, 0x9F, 0x0080)],
}

# Records that act only from Unicode: the no-break space to the page's space
# byte, and the yen sign to the backslash byte of the Japanese pages.
FROM_UNICODE_ONLY = {
    20105: [(0x20, 0x00A0)],
    20106: [(0x20, 0x00A0)],
    20107: [(0x20, 0x00A0)],
    20108: [(0x20, 0x00A0)],
    20127: [(0x20, 0x00A0)],
    20290: [(0x40, 0x00A0)],
    932: [(0x20, 0x00A0), (0x5C, 0x00A5)],
    936: [(0x20, 0x00A0)],
    949: [(0x20, 0x00A0)],
    950: [(0x20, 0x00A0)],
    1361: [(0x20, 0x00A0)],
    51932: [(0x20, 0x00A0), (0x5C, 0x00A5)],
    51949: [(0x20, 0x00A0)],
}

# 10001 is stored as a difference from 932; beyond what Wine's two files
# differ in, the yen sign that 932 gets above is removed again.
REMOVED_FROM_10001 = [0x00A5]

# Pages flagged "a" whose source leaves some of the bytes 0x01-0x7F
# undefined or assigns them elsewhere; the flag makes them ASCII.
IDENTITY_RANGE_OVERRIDES = {
    20261: [0x23, 0x24, 0x5C, 0x5E, 0x60, 0x7B, 0x7D, 0x7E],
}
