"""How the tools that write and check expectations read a message's texts with Python's email
package, where mail leaves that reading open: text without a declared charset, and uuencoded files
inside a text body."""
import binascii
import codecs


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
