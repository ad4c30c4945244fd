"""The style check finds each kind of fault in a damaged copy of the styles."""
import os
import re
import shutil
import sys
import tempfile
import unittest
from importlib.machinery import SourceFileLoader
from importlib.util import module_from_spec, spec_from_loader

from PIL import Image

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools")
STYLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "office2007")
_loader = SourceFileLoader("check", os.path.join(TOOLS, "check-office2007-styles"))
check = module_from_spec(spec_from_loader("check", _loader))
_loader.exec_module(check)


def edit_text(folder, style, old, new):
    path = os.path.join(folder, style, "style.xml")
    with open(path, "rb") as f:
        text = f.read().decode("ascii")
    with open(path, "wb") as f:
        f.write(text.replace(old, new).encode("ascii"))


def rename(folder, style, old, new):
    edit_text(folder, style, "<%s>" % old, "<%s>" % new)
    edit_text(folder, style, "</%s>" % old, "</%s>" % new)


def drop_frames(path, frames):
    with Image.open(path) as image:
        image.load()
    image.crop((0, 0, image.width, image.height * (frames - 1) // frames)).save(path)


def drop_resource(folder, name):
    rc = os.path.join(folder, "LookStyles.rc")
    with open(rc) as f:
        lines = [line for line in f if not line.startswith('"%s"' % name)]
    with open(rc, "w") as f:
        f.writelines(lines)


# damage done to the copy, fault the lint must report
DAMAGE = [
    (lambda d: drop_frames(os.path.join(d, "silver", "RB_BTN_CHECK.png"), 12),
     r"silver: 2007_4_RB_BTN_CHECK is PNG \(13, 143\), not \(13, 156\)"),
    (lambda d: drop_resource(d, "2007_3_MAINBRD"), r"black: no resource 2007_3_MAINBRD"),
    (lambda d: edit_text(d, "aqua", "<NUMBER>2007", "<NUMBER>2010"), r"aqua: VERSION NUMBER is not 2007"),
    (lambda d: edit_text(d, "blue", "<SIZE>35, 23", "<SIZE>35, 24"),
     r"blue/MAINWND/BORDER: SIZE 35, 24, not \(35, 23\)"),
    (lambda d: rename(d, "blue", "BarFace", "BarFaces"), r"blue/GLOBALS/BarFaces is read by nobody"),
    (lambda d: rename(d, "black", "PREMLTCHECK", "PREMULTCHECK") or
     edit_text(d, "black", "<SIZE>4, 4</SIZE>", "<SIZE>4, 4</SIZE><PREMULTCHECK>TRUE</PREMULTCHECK>"),
     r"black/BARS/TOOLBAR/GRIPPER/PREMULTCHECK is no skin key"),
    (lambda d: rename(d, "silver", "SLIDER", "SLIDERS"), r"silver/SLIDER: section missing"),
]


class CheckStylesTest(unittest.TestCase):
    def setUp(self):
        self.folder = os.path.join(tempfile.mkdtemp(), "office2007")
        shutil.copytree(STYLES, self.folder)

    def tearDown(self):
        shutil.rmtree(os.path.dirname(self.folder))

    def test_committed_styles_have_no_fault(self):
        self.assertEqual(check.lint(STYLES), [])

    def test_each_damage_is_reported(self):
        for damage, fault in DAMAGE:
            with self.subTest(fault=fault):
                shutil.rmtree(self.folder)
                shutil.copytree(STYLES, self.folder)
                damage(self.folder)
                self.assertTrue(any(re.fullmatch(fault, f) for f in check.lint(self.folder)),
                                check.lint(self.folder))

    def test_a_changed_pixel_makes_the_styles_stale(self):
        path = os.path.join(self.folder, "blue", "TB_BTN.png")
        with Image.open(path) as image:
            image = image.convert("RGBA")
        image.putpixel((10, 30), (1, 2, 3, 255))
        image.save(path)
        self.assertEqual(check.stale(self.folder), ["out of date: %s" % path])


if __name__ == "__main__":
    sys.exit(unittest.main())
