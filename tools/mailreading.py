"""How the tools that write and check expectations read a message's texts with Python's email
package, where mail leaves that reading open: text without a declared charset, raw 8-bit text in
header fields, and uuencoded files inside a text body."""
import binascii
import codecs
import re


def text_of(part):
    """A text part's content: by its declared charset, else by a byte-order mark or the zero bytes of
    UTF-16, else UTF-8 where it is valid, else the Western Windows page that undeclared 8-bit text is
    read in."""
    data = part.get_payload(decode=True) or b""
    declared = part.get_content_charset()
    if declared:
        return data.decode(declared, errors="replace")
    for mark, encoding in ((codecs.BOM_UTF8, "utf-8-sig"), (codecs.BOM_UTF16_LE, "utf-16"),
                           (codecs.BOM_UTF16_BE, "utf-16")):
        if data.startswith(mark):
            return data.decode(encoding)
    if len(data) > 1 and b"\0" in data:
        return data.decode("utf-16-be" if data[0] == 0 else "utf-16-le", errors="replace")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252", errors="replace")


def uuencoded_files(text):
    """The files of the uuencoded blocks in a text, by name, and the text without them."""
    files, kept, block = {}, [], None
    for line in text.splitlines():
        words = line.split(None, 2)
        if block is None and len(words) == 3 and words[0] == "begin" and words[1].isdigit():
            block = (words[2].strip(), bytearray())
        elif block is not None and line.strip() == "end":
            files[block[0]] = bytes(block[1])
            block = None
        elif block is not None:
            if line.strip() and line.strip() != "`":
                block[1].extend(binascii.a2b_uu(line))
        else:
            kept.append(line)
    return files, "\n".join(kept)


def body_text(text):
    """A body for comparison: line ends as LF, no trailing blanks on lines or at the end."""
    lines = str(text or "").replace("\r\n", "\n").replace("\r", "\n").split("\n")
    return "\n".join(line.rstrip() for line in lines).strip()


def body_of(message, subtype):
    """The message's plain or html body as body_text gives it, uuencoded files taken out."""
    part = message.get_body(preferencelist=(subtype,))
    if part is None:
        return ""
    return body_text(uuencoded_files(text_of(part))[1])


FIELD_LINE = re.compile(rb"[!-9;-~]+:")


def header_line_text(line):
    """A header line's raw 8-bit text as a reader shows it: UTF-8 where it is valid, else the
    Western Windows page; each line on its own, as the hops that added the fields may differ."""
    try:
        return line.decode("utf-8")
    except UnicodeDecodeError:
        # Windows reads the five bytes the page leaves undefined as the control characters of that value.
        return "".join(bytes([byte]).decode("cp1252", errors="ignore") or chr(byte) for byte in line)


def header_block(data):
    """The lines of the header block: up to the blank line, or to the first line that is neither a
    field nor the continuation of one (a body that follows without a blank line). An mbox "From "
    line that a message file begins with is of the block, as the item import takes it."""
    lines = []
    for line in data.splitlines(keepends=True):
        continuation = lines and line[:1] in (b" ", b"\t")
        separator = not lines and line.startswith(b"From ")
        if not line.strip(b"\r\n") or not (continuation or separator or FIELD_LINE.match(line)):
            break
        lines.append(line)
    return lines


def readable(data):
    """The message with the raw 8-bit text of its header block in UTF-8, each line read as
    header_line_text reads it, so that Python's parser reads a Windows-1252 line as its characters."""
    lines = header_block(data)
    head = b"".join(lines)
    return b"".join(header_line_text(line).encode("utf-8") for line in lines) + data[len(head):]


def unescaped(text):
    """Raw UTF-8 in a header, which Python's parser keeps as escaped bytes in addresses, as its
    characters."""
    return str(text).encode("utf-8", "surrogateescape").decode("utf-8", errors="replace")
