#!/usr/bin/env python3
"""Decodes the archives the model's test program wrote (planner-archive-*.bin,
by ArchiveStreamTest) with a reader of its own, and makes hostile blocks from
them for the program to read back.

The reader knows the object stream: the null tag, new-class tags with their
schema and name, class back-references (0x8000 | index), object
back-references, the big form of both (0x7FFF, then 32 bits), counts, strings,
dates and variants, and the fields each planner class writes. It checks that
every class is one it knows, at its current schema, where a class of that kind
belongs; that every back-reference names something read before; that every
rule it meets is a good one; that nothing is left over; that writing the
decoded objects again gives the same bytes; and that the objects are those
planner-archives.txt lists.

The hostile blocks (bad rule fields, counts and lengths past the end, unknown
or misplaced classes, references to nothing, variants of no known type, and
cut archives) go to planner-hostile-archives.bin: records of four parts, each
a 32-bit length and its bytes: a name, the outcome expected ("loads" or the
archive exception's cause), the block, and for a block that loads, the bytes
it writes when stored again.

Usage: CheckArchives.py FOLDER (the test program's output folder).
"""
import os
import struct
import sys

NULL_TAG = 0
NEW_CLASS_TAG = 0xFFFF
CLASS_TAG = 0x8000
BIG_OBJECT_TAG = 0x7FFF
BIG_CLASS_TAG = 0x80000000

# Each class: the class it derives from and the schema it writes.
CLASSES = {
    "CDovoAppointment": (None, 1),
    "CDovoRecurrence": (None, 1),
    "CDovoRecurrenceBaseRule": (None, 2),
    "CDovoRecurrenceRuleDaily": ("CDovoRecurrenceBaseRule", 2),
    "CDovoRecurrenceRuleWeekly": ("CDovoRecurrenceBaseRule", 2),
    "CDovoRecurrenceRuleMonthly": ("CDovoRecurrenceBaseRule", 2),
    "CDovoRecurrenceRuleYearly": ("CDovoRecurrenceBaseRule", 2),
    "CDovoAppointmentPropertyList": (None, 1),
    "CDovoAppointmentBaseProperty": (None, 1),
    "CDovoAppointmentProperty": ("CDovoAppointmentBaseProperty", 1),
    "CDovoAppointmentPropertyImages": ("CDovoAppointmentBaseProperty", 1),
    "CDovoGanttItem": (None, 1),
}

# The bytes of a variant's value by its type; None for a string.
VARIANT_SIZES = {0: 0, 1: 0, 2: 2, 3: 4, 4: 4, 5: 8, 6: 8, 7: 8, 8: None, 10: 4, 11: 2, 16: 1, 17: 1,
                 18: 2, 19: 4, 20: 8, 21: 8, 22: 4, 23: 4}

SCALARS = {"u16": "<H", "u32": "<I", "i32": "<i", "f64": "<d"}


class Bad(Exception):
    pass


class Node:
    """An object as read: its class, schema and fields in the order written."""

    def __init__(self, cls, schema):
        self.cls = cls
        self.schema = schema
        self.fields = []
        # Bytes written in place of the class tag, for hostile blocks.
        self.class_tag = None

    def get(self, label):
        for field in self.fields:
            if field[0] == label:
                return field[2]
        raise KeyError(label)

    def set(self, label, value):
        for field in self.fields:
            if field[0] == label:
                field[2] = value
                return
        raise KeyError(label)


class Ref:
    """A second mention of an object: only its index is written."""

    def __init__(self, target):
        self.target = target


class RawTag:
    """Bytes written where an object belongs, for hostile blocks."""

    def __init__(self, data):
        self.data = data


def derives(cls, base):
    while cls is not None:
        if cls == base:
            return True
        cls = CLASSES[cls][0]
    return False


class Decoder:
    def __init__(self, data):
        self.data = data
        self.at = 0
        # Index 0 is the null object; classes and objects follow as read.
        self.loaded = [None]

    def take(self, size):
        if self.at + size > len(self.data):
            raise Bad("runs out at %d, %d bytes wanted" % (self.at, size))
        chunk = self.data[self.at:self.at + size]
        self.at += size
        return chunk

    def unpack(self, fmt):
        return struct.unpack(fmt, self.take(struct.calcsize(fmt)))[0]

    def read(self, kind):
        if kind in SCALARS:
            return self.unpack(SCALARS[kind])
        if kind == "date":
            return (self.unpack("<i"), self.unpack("<d"))
        if kind == "count":
            count = self.unpack("<H")
            if count != 0xFFFF:
                return count
            count = self.unpack("<I")
            return count if count != 0xFFFFFFFF else self.unpack("<Q")
        if kind == "string":
            return self.read_string()
        if kind == "variant":
            vt = self.unpack("<H")
            if vt not in VARIANT_SIZES:
                raise Bad("variant of type %d at %d" % (vt, self.at - 2))
            size = VARIANT_SIZES[vt]
            if size is None:
                size_bytes = self.take(4)
                return (vt, size_bytes + self.take(struct.unpack("<I", size_bytes)[0]))
            return (vt, self.take(size))
        if kind.startswith("object:"):
            return self.read_object(kind[len("object:"):])
        raise AssertionError(kind)

    def read_string(self):
        width = 1
        length = self.unpack("<B")
        if length == 0xFF:
            length = self.unpack("<H")
            if length == 0xFFFE:
                width = 2
                length = self.unpack("<B")
                if length == 0xFF:
                    length = self.unpack("<H")
            if length == 0xFFFF:
                length = self.unpack("<I")
        text = self.take(length * width)
        return (width == 2, text.decode("utf-16-le" if width == 2 else "latin-1"))

    def field(self, node, label, kind):
        value = self.read(kind)
        node.fields.append([label, kind, value])
        return value

    def read_object(self, base):
        at = self.at
        tag = self.unpack("<H")
        if tag == BIG_OBJECT_TAG:
            object_tag = self.unpack("<I")
        else:
            object_tag = ((tag & CLASS_TAG) << 16) | (tag & ~CLASS_TAG & 0xFFFF)
        if not object_tag & BIG_CLASS_TAG:
            if object_tag == NULL_TAG:
                return None
            if object_tag >= len(self.loaded) or not isinstance(self.loaded[object_tag], Node):
                raise Bad("object reference %d at %d names no object" % (object_tag, at))
            target = self.loaded[object_tag]
            if base is not None and not derives(target.cls, base):
                raise Bad("object reference at %d is a %s, not a %s" % (at, target.cls, base))
            return Ref(target)
        if tag == NEW_CLASS_TAG:
            schema = self.unpack("<H")
            name = self.take(self.unpack("<H")).decode("ascii")
            if name not in CLASSES:
                raise Bad("unknown class %s at %d" % (name, at))
            if schema != CLASSES[name][1]:
                raise Bad("%s at %d has schema %d" % (name, at, schema))
            self.loaded.append(("class", name))
        else:
            index = object_tag & ~BIG_CLASS_TAG
            if index == 0 or index >= len(self.loaded) or not isinstance(self.loaded[index], tuple):
                raise Bad("class reference %d at %d names no class" % (index, at))
            name = self.loaded[index][1]
        if base is not None and not derives(name, base):
            raise Bad("%s at %d where a %s belongs" % (name, at, base))
        node = Node(name, CLASSES[name][1])
        self.loaded.append(node)
        LAYOUTS[name](self, node)
        return node

    def read_one(self):
        """The one object an archive holds, as the program reads it."""
        root = self.read_object(None)
        if self.at != len(self.data):
            raise Bad("%d bytes after the object" % (len(self.data) - self.at))
        return root

    def read_all(self):
        roots = []
        while self.at < len(self.data):
            roots.append(self.read_object(None))
        return roots


def read_appointment(d, node):
    for label in ("start", "finish"):
        d.field(node, label, "date")
    d.field(node, "description", "string")
    for label in ("all day", "background", "duration color", "foreground"):
        d.field(node, label, "u32")
    if d.field(node, "recurring", "u32"):
        d.field(node, "recurrence id", "u32")
        d.field(node, "recurrence date", "date")
        if d.field(node, "occurrence", "u32"):
            d.field(node, "changed", "u32")
        else:
            d.field(node, "recurrence", "object:CDovoRecurrence")
    d.field(node, "resource", "u32")
    for _ in range(d.field(node, "images", "count")):
        d.field(node, "image", "i32")


def read_recurrence(d, node):
    d.field(node, "rule", "object:CDovoRecurrenceBaseRule")
    for _ in range(d.field(node, "exceptions", "u32")):
        for label in ("day", "start", "finish"):
            d.field(node, label, "date")
        if not d.field(node, "deleted", "u32"):
            d.field(node, "properties", "object:CDovoAppointmentPropertyList")


def check(condition, node, what):
    if not condition:
        raise Bad("%s: %s" % (node.cls, what))


# The kind of rule each class writes.
RULE_IDS = {"CDovoRecurrenceBaseRule": 0, "CDovoRecurrenceRuleDaily": 1, "CDovoRecurrenceRuleWeekly": 2,
            "CDovoRecurrenceRuleMonthly": 3, "CDovoRecurrenceRuleYearly": 4}


def read_base_rule(d, node):
    for label in ("date start", "time start", "time finish"):
        d.field(node, label, "date")
    check(d.field(node, "limit type", "u32") <= 2, node, "limit type past 2")
    d.field(node, "limit date", "date")
    d.field(node, "limit count", "u32")
    rule_id = d.field(node, "rule id", "u32")
    check(rule_id == RULE_IDS[node.cls], node, "rule id %d" % rule_id)


def read_daily(d, node):
    read_base_rule(d, node)
    check(d.field(node, "type", "u32") <= 1, node, "type past 1")
    check(d.field(node, "span", "u32") >= 1, node, "span below 1")


def read_weekly(d, node):
    read_base_rule(d, node)
    check(d.field(node, "span", "u32") >= 1, node, "span below 1")
    days = d.field(node, "days", "u32")
    check(days != 0 and days & ~0x7F == 0, node, "days 0x%x" % days)


def read_month_rule(d, node, yearly):
    read_base_rule(d, node)
    fields = [d.field(node, label, "u32") for label in ("type", "first", "second", "position", "kind", "sixth")]
    rule_type, first, _, position, kind, sixth = fields
    check(rule_type <= 1 and position <= 4 and kind <= 9, node, "fields %s" % fields)
    if yearly:
        check(1 <= first <= 12 and 1 <= sixth <= 12, node, "months %d and %d" % (first, sixth))


def read_property_list(d, node):
    last = None
    for _ in range(d.field(node, "count", "u32")):
        ident = d.field(node, "id", "u32")
        check(last is None or ident > last, node, "id %d after %s" % (ident, last))
        last = ident
        d.field(node, "property", "object:CDovoAppointmentBaseProperty")


def read_images(d, node):
    for _ in range(d.field(node, "count", "u32")):
        d.field(node, "image", "u32")


def read_gantt_item(d, node):
    d.field(node, "first text", "string")
    for label in ("start", "finish"):
        d.field(node, label, "date")
    d.field(node, "number", "f64")
    d.field(node, "value F", "u32")
    for label in ("value A", "value B", "value D"):
        d.field(node, label, "i32")
    d.field(node, "second text", "string")
    for label in ("first color", "second color"):
        d.field(node, label, "u32")
    d.field(node, "value E", "i32")
    d.field(node, "value G", "u32")
    d.field(node, "identifier", "u32")


LAYOUTS = {
    "CDovoAppointment": read_appointment,
    "CDovoRecurrence": read_recurrence,
    "CDovoRecurrenceBaseRule": read_base_rule,
    "CDovoRecurrenceRuleDaily": read_daily,
    "CDovoRecurrenceRuleWeekly": read_weekly,
    "CDovoRecurrenceRuleMonthly": lambda d, node: read_month_rule(d, node, False),
    "CDovoRecurrenceRuleYearly": lambda d, node: read_month_rule(d, node, True),
    "CDovoAppointmentPropertyList": read_property_list,
    "CDovoAppointmentBaseProperty": lambda d, node: None,
    "CDovoAppointmentProperty": lambda d, node: d.field(node, "value", "variant"),
    "CDovoAppointmentPropertyImages": read_images,
    "CDovoGanttItem": read_gantt_item,
}


class Encoder:
    def __init__(self):
        self.out = bytearray()
        self.indexes = {}
        self.count = 1

    def pack(self, fmt, value):
        self.out += struct.pack(fmt, value)

    def tag(self, index, small_flag, big_flag):
        if index < BIG_OBJECT_TAG:
            self.pack("<H", small_flag | index)
        else:
            self.pack("<H", BIG_OBJECT_TAG)
            self.pack("<I", big_flag | index)

    def write(self, kind, value):
        if kind in SCALARS:
            self.pack(SCALARS[kind], value)
        elif kind == "date":
            self.pack("<i", value[0])
            self.pack("<d", value[1])
        elif kind == "count":
            self.write_count(value)
        elif kind == "string":
            self.write_string(*value)
        elif kind == "variant":
            self.pack("<H", value[0])
            self.out += value[1]
        else:
            self.write_object(value)

    def write_count(self, count):
        if count < 0xFFFF:
            self.pack("<H", count)
            return
        self.pack("<H", 0xFFFF)
        if count < 0xFFFFFFFF:
            self.pack("<I", count)
        else:
            self.pack("<I", 0xFFFFFFFF)
            self.pack("<Q", count)

    def write_string(self, unicode, text, length=None):
        data = text.encode("utf-16-le" if unicode else "latin-1")
        if length is None:
            length = len(data) // (2 if unicode else 1)
        if unicode:
            self.out += b"\xff"
            self.pack("<H", 0xFFFE)
        if length < 0xFF:
            self.pack("<B", length)
        elif length < 0xFFFE:
            self.out += b"\xff"
            self.pack("<H", length)
        else:
            self.out += b"\xff"
            self.pack("<H", 0xFFFF)
            self.pack("<I", length)
        self.out += data

    def write_object(self, value):
        if value is None:
            self.pack("<H", NULL_TAG)
        elif isinstance(value, RawTag):
            self.out += value.data
        elif isinstance(value, Ref) or id(value) in self.indexes:
            target = value.target if isinstance(value, Ref) else value
            self.tag(self.indexes[id(target)], 0, 0)
        else:
            self.write_new(value)

    def write_new(self, node):
        if node.class_tag is not None:
            self.out += node.class_tag
        elif node.cls in self.indexes:
            self.tag(self.indexes[node.cls], CLASS_TAG, BIG_CLASS_TAG)
        else:
            self.pack("<H", NEW_CLASS_TAG)
            self.pack("<H", node.schema)
            name = node.cls.encode("ascii")
            self.pack("<H", len(name))
            self.out += name
            self.indexes[node.cls] = self.count
            self.count += 1
        self.indexes[id(node)] = self.count
        self.count += 1
        for _, kind, value in node.fields:
            self.write(kind, value)


def encode(roots):
    encoder = Encoder()
    for root in roots:
        encoder.write_object(root)
    return bytes(encoder.out)


def resolved(value):
    return value.target if isinstance(value, Ref) else value


def summary(root):
    """The description and rule class of an appointment, as the manifest says them."""
    appointment = resolved(root)
    if appointment.cls == "CDovoGanttItem":
        return [appointment.get("first text")[1], "-"]
    if appointment.cls != "CDovoAppointment":
        raise Bad("%s at the top" % appointment.cls)
    rule = "-"
    if appointment.get("recurring") and not appointment.get("occurrence"):
        rule = resolved(resolved(appointment.get("recurrence")).get("rule")).cls
    return [appointment.get("description")[1], rule]


def find(node, cls):
    """The first object of the class, depth first."""
    if isinstance(node, Node):
        if node.cls == cls:
            return node
        for _, kind, value in node.fields:
            found = find(value, cls) if kind.startswith("object:") else None
            if found is not None:
                return found
    return None


def check_archives(folder):
    archives = {}
    with open(os.path.join(folder, "planner-archives.txt"), encoding="utf-8") as manifest:
        for line in manifest:
            name, *parts = line.rstrip("\r\n").split("\t")
            path = os.path.join(folder, "planner-archive-%s.bin" % name)
            with open(path, "rb") as file:
                data = file.read()
            decoder = Decoder(data)
            roots = decoder.read_all()
            said = [parts[i:i + 2] for i in range(0, len(parts), 2)]
            found = [summary(root) for root in roots]
            if found != said:
                raise Bad("%s holds %s, the program says %s" % (name, found, said))
            if encode(roots) != data:
                raise Bad("%s does not write back to the same bytes" % name)
            archives[name] = data
    expected = {"plain", "occurrence", "daily", "weekly", "monthly", "yearly", "shared", "gantt"}
    if set(archives) != expected:
        raise Bad("archives %s, expected %s" % (sorted(archives), sorted(expected)))
    return archives


def changed(data, cls, change):
    """The archive's first object with the change made to its first object of the class."""
    root = Decoder(data).read_all()[0]
    change(find(root, cls), root)
    return encode([root])


def setting(label, value):
    return lambda node, root: node.set(label, value)


def hostile_blocks(archives):
    """(name, outcome expected, block, bytes stored again) for each block."""
    rule_fields = [
        ("yearly month 13", "yearly", "CDovoRecurrenceRuleYearly", "first", 13),
        ("yearly month 0", "yearly", "CDovoRecurrenceRuleYearly", "sixth", 0),
        ("monthly kind 10", "monthly", "CDovoRecurrenceRuleMonthly", "kind", 10),
        ("monthly position 5", "monthly", "CDovoRecurrenceRuleMonthly", "position", 5),
        ("monthly type 2", "monthly", "CDovoRecurrenceRuleMonthly", "type", 2),
    ]
    for name, archive, cls, label, value in rule_fields:
        yield name, "badIndex", changed(archives[archive], cls, setting(label, value)), b""

    # Spans below 1 and days outside the week are mended on reading.
    mended = [
        ("daily span 0", "daily", "CDovoRecurrenceRuleDaily", "span", 0, 1),
        ("weekly span 0", "weekly", "CDovoRecurrenceRuleWeekly", "span", 0, 1),
        ("weekly days 0x80", "weekly", "CDovoRecurrenceRuleWeekly", "days", 0x80, 1),
        ("weekly days 0x83", "weekly", "CDovoRecurrenceRuleWeekly", "days", 0x83, 3),
    ]
    for name, archive, cls, label, value, mended_value in mended:
        yield (name, "loads", changed(archives[archive], cls, setting(label, value)),
               changed(archives[archive], cls, setting(label, mended_value)))

    def long_description(node, root):
        node.set("description", (True, "", 0x7FFFFFFE))

    def misplaced_rule(node, root):
        node.cls = "CDovoAppointmentPropertyList"

    def unknown_rule(node, root):
        node.cls = "CDovoRecurrenceRuleHourly"

    def later_schema(node, root):
        node.schema = 2

    def unread_class(node, root):
        node.class_tag = struct.pack("<H", CLASS_TAG | 0x50)

    def recurrence_as(data):
        return lambda node, root: root.set("recurrence", RawTag(data))

    def unknown_variant(node, root):
        properties = find(node, "CDovoAppointmentProperty")
        properties.set("value", (9, b""))

    refused = [
        ("exceptions past the end", "daily", "CDovoRecurrence", setting("exceptions", 0xFFFFFFFF), "endOfFile"),
        ("images past the end", "plain", "CDovoAppointment", setting("images", 0xFFFFFFF0), "endOfFile"),
        ("description past the end", "plain", "CDovoAppointment", long_description, "endOfFile"),
        ("a property list where the rule belongs", "daily", "CDovoRecurrenceRuleDaily", misplaced_rule,
         "badClass"),
        ("a rule of no known class", "daily", "CDovoRecurrenceRuleDaily", unknown_rule, "badClass"),
        ("a class not read yet", "daily", "CDovoRecurrenceRuleDaily", unread_class, "badIndex"),
        ("an object reference to a class", "daily", "CDovoRecurrence", recurrence_as(struct.pack("<H", 1)),
         "badIndex"),
        ("an object not read yet", "daily", "CDovoRecurrence", recurrence_as(struct.pack("<H", 0x40)),
         "badIndex"),
        ("a big object tag past the objects", "daily", "CDovoRecurrence",
         recurrence_as(struct.pack("<HI", BIG_OBJECT_TAG, 0x1000)), "badIndex"),
        ("a Gantt item of a later schema", "gantt", "CDovoGanttItem", later_schema, "badSchema"),
        ("a variant of no known type", "daily", "CDovoAppointmentPropertyList", unknown_variant, "notSupported"),
    ]
    for name, archive, cls, change, outcome in refused:
        yield name, outcome, changed(archives[archive], cls, change), b""

    for size in range(len(archives["plain"])):
        yield "plain cut to %d bytes" % size, "endOfFile", archives["plain"][:size], b""
    for size in range(0, len(archives["daily"]), 7):
        yield "daily cut to %d bytes" % size, "endOfFile", archives["daily"][:size], b""


def check_hostile(name, outcome, block, mended):
    """The decoder refuses what the program must refuse, and mended blocks decode once stored again."""
    try:
        Decoder(block).read_one()
    except Bad:
        pass
    else:
        raise Bad("the decoder takes the hostile block '%s'" % name)
    if outcome == "loads":
        Decoder(mended).read_one()


def write_hostile(folder, blocks):
    with open(os.path.join(folder, "planner-hostile-archives.bin"), "wb") as out:
        for name, outcome, block, mended in blocks:
            for part in (name.encode("ascii"), outcome.encode("ascii"), block, mended):
                out.write(struct.pack("<I", len(part)))
                out.write(part)


def main():
    folder = sys.argv[1]
    try:
        archives = check_archives(folder)
        blocks = list(hostile_blocks(archives))
        for block in blocks:
            check_hostile(*block)
    except Bad as error:
        print("CheckArchives:", error)
        return 1
    write_hostile(folder, blocks)
    print("CheckArchives: %d archives decoded, %d hostile blocks written" % (len(archives), len(blocks)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
