/*
 * These tests check the helpers that put text, raw bytes and bitmaps on the system clipboard and
 * read them back. A test window acts as the owner for the puts, and most reads pass its handle
 * too. The clipboard is one state shared by the whole desktop, so what an earlier step put there
 * is what a later step finds or replaces. The last test holds the clipboard open from a second
 * window to show how the helpers fail.
 */
#include "testing/win32/win32/ClipboardContent.h"

#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"

namespace wintest {
namespace {

UINT BytesFormat() { return RegisterClipboardFormatW(L"wintest.ClipboardContent"); }

TEST(ClipboardContent, WhatIsPutIsReadBackAndAPutReplacesEverything) {
  TestWindow owner(SIZE{50, 50});
  const struct {
    const wchar_t* put;
    const wchar_t* read;
  } texts[] = {{L"abc", L"abc"}, {L"", L""}, {L"Caf\u00e9 \u20ac", L"Caf\u00e9 \u20ac"}};
  for (const auto& text : texts) {
    ASSERT_TRUE(putClipboardText(owner.handle(), text.put));
    EXPECT_EQ(clipboardText(owner.handle()), text.read);
    EXPECT_EQ(clipboardText(nullptr), text.read) << "whoever reads it";
  }
  // The length counts the embedded zero: 5 + 1 + 8 = 14 characters. Clipboard text is
  // zero-terminated, so reading stops after the first five.
  ASSERT_TRUE(putClipboardText(owner.handle(), std::wstring(L"up to\0the zero", 14)));
  EXPECT_EQ(clipboardText(owner.handle()), L"up to");

  const char bytes[] = {'a', '\0', 'b'};
  ASSERT_TRUE(putClipboardBytes(owner.handle(), BytesFormat(), bytes, sizeof bytes));
  const std::string block = clipboardBytes(owner.handle(), BytesFormat());
  // At least, not exactly, three bytes: the global memory block behind a clipboard format may be
  // larger than the size asked for. Only the first three are therefore compared.
  ASSERT_GE(block.size(), sizeof bytes);
  EXPECT_EQ(block.substr(0, 3), std::string(bytes, 3));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT)) << "the earlier text went";
  EXPECT_EQ(clipboardText(owner.handle()), L"");

  ASSERT_TRUE(putClipboardBytes(owner.handle(), BytesFormat(), nullptr, 0));
  EXPECT_TRUE(IsClipboardFormatAvailable(BytesFormat())) << "even with no bytes";

  ASSERT_TRUE(emptyClipboard(owner.handle()));
  EXPECT_EQ(CountClipboardFormats(), 0);
  EXPECT_EQ(clipboardBytes(owner.handle(), BytesFormat()), "");
}

TEST(ClipboardContent, ABitmapPutIsReadBackPixelForPixel) {
  TestWindow owner(SIZE{50, 50});
  EXPECT_FALSE(clipboardBitmap(owner.handle()).valid()) << "none there yet";
  HDC screen = GetDC(nullptr);
  // The bitmap is made from the screen DC, because a new memory DC holds a monochrome bitmap and
  // would give a monochrome result that loses the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
  ReleaseDC(nullptr, screen);
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, 3, 2, WHITENESS);
  SetPixelV(dc, 0, 0, RGB(200, 0, 0));
  SetPixelV(dc, 2, 1, RGB(0, 0, 200));
  // The bitmap is taken out of the DC before it is handed over, since a bitmap can be selected
  // into only one DC at a time.
  SelectObject(dc, previous);
  DeleteDC(dc);
  // The put takes ownership in either case, so no DeleteObject follows: the clipboard keeps an
  // accepted bitmap, and the last test shows that a refused one is deleted.
  ASSERT_TRUE(putClipboardBitmap(owner.handle(), bitmap));
  const MemoryCanvas pasted = clipboardBitmap(owner.handle());
  ASSERT_TRUE(pasted.valid());
  EXPECT_EQ(pasted.size().cx, 3);
  EXPECT_EQ(pasted.size().cy, 2);
  EXPECT_EQ(pasted.pixel(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(pasted.pixel(2, 1), RGB(0, 0, 200));
  EXPECT_EQ(pasted.pixel(1, 0), RGB(255, 255, 255));
  EXPECT_TRUE(clipboardBitmap(owner.handle()).valid()) << "reading leaves it there";
  ASSERT_TRUE(putClipboardText(owner.handle(), L"no bitmap"));
  EXPECT_FALSE(clipboardBitmap(owner.handle()).valid());
}

TEST(ClipboardContent, NothingIsPutOrReadWhileAnotherWindowHoldsTheClipboard) {
  TestWindow owner(SIZE{50, 50});
  TestWindow holder(SIZE{50, 50});
  ASSERT_TRUE(putClipboardText(owner.handle(), L"before"));
  // While this window has the clipboard open, opening it for another window fails, even on the
  // same thread.
  ASSERT_TRUE(OpenClipboard(holder.handle()));
  EXPECT_FALSE(putClipboardText(owner.handle(), L"after"));
  EXPECT_FALSE(emptyClipboard(owner.handle()));
  EXPECT_EQ(clipboardText(owner.handle()), L"") << "not open, not read";
  EXPECT_FALSE(clipboardBitmap(owner.handle()).valid());
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
  ReleaseDC(nullptr, screen);
  EXPECT_FALSE(putClipboardBitmap(owner.handle(), bitmap));
  // GetObjectType gives 0 for a handle that no longer names a GDI object.
  EXPECT_EQ(GetObjectType(bitmap), 0u) << "a bitmap not taken is deleted";
  CloseClipboard();
  EXPECT_EQ(clipboardText(owner.handle()), L"before");
}

}  // namespace
}  // namespace wintest
