/*
 * Draws pages through the control's IViewObject into memory canvases and judges the pixels, with
 * no window involved. drawnPage creates a control, navigates it to a temporary file and returns
 * the drawing, while samePixels and inkIn compare two drawings or count what stands out from the
 * window colour. One test checks where the lines of a page land, the other how special characters
 * are drawn. Both also save a PNG of a drawing.
 */
#include <gtest/gtest.h>
#include <ole2.h>

#include <algorithm>
#include <string>

#include "platform/browser/BrowserClassId.h"
#include "platform/browser/BrowserDispatchIds.h"
#include "platform/browser/tests/win32/TempFiles.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/PngFile.h"

namespace {

// The page as the control draws it into a canvas of the size.
wintest::MemoryCanvas drawnPage(const std::string& html, SIZE size) {
  wintest::MemoryCanvas canvas(size);
  IDispatch* dispatch = nullptr;
  if (FAILED(CoCreateInstance(kBrowserControlClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(&dispatch))))
    return canvas;
  VARIANT address;
  VariantInit(&address);
  address.vt = VT_BSTR;
  address.bstrVal = SysAllocString(tempfiles::write(L"browser-drawn.html", html).c_str());
  // One argument and no named ones; the others that Navigate2 can take are left out.
  DISPPARAMS parameters = {&address, nullptr, 1, 0};
  dispatch->Invoke(browserdispatch::kNavigate2, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
  // The variant owns the string, so it is cleared only after the call has used it.
  VariantClear(&address);
  IViewObject* view = nullptr;
  if (SUCCEEDED(dispatch->QueryInterface(IID_IViewObject, reinterpret_cast<void**>(&view)))) {
    const RECTL bounds = {0, 0, size.cx, size.cy};
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0);
    view->Release();
  }
  dispatch->Release();
  return canvas;
}

bool samePixels(const wintest::MemoryCanvas& one, const wintest::MemoryCanvas& other) {
  const SIZE size = one.size();
  // The length comes from the first canvas alone, so both must have the same size.
  return std::equal(one.bits(), one.bits() + size.cx * size.cy, other.bits());
}

// Counts each pixel that is not the window colour, smoothed glyph edges included: an area of 240
// by 24 has 5760 pixels, from which those in the window colour are taken off. An area left
// unpainted would count as ink throughout.
int inkIn(const wintest::MemoryCanvas& canvas, RECT area) {
  return (area.right - area.left) * (area.bottom - area.top) - canvas.countPixels(GetSysColor(COLOR_WINDOW), area);
}

// The page's lines are drawn from the top within the bounds; below the
// last line and outside the bounds nothing is.
TEST(BrowserControlDrawing, DrawsThePagesLinesFromTheTop) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  IDispatch* dispatch = nullptr;
  ASSERT_EQ(CoCreateInstance(kBrowserControlClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                             reinterpret_cast<void**>(&dispatch)),
            S_OK);
  VARIANT address;
  VariantInit(&address);
  address.vt = VT_BSTR;
  address.bstrVal = SysAllocString(
      tempfiles::write(L"browser-drawn.html",
                       "<h1>Heading</h1><p>Body text with <a href='http://example.invalid/'>a link</a>, and more words "
                       "that run past the right edge of a narrow control and wrap.</p>")
          .c_str());
  DISPPARAMS parameters = {&address, nullptr, 1, 0};
  ASSERT_EQ(dispatch->Invoke(browserdispatch::kNavigate2, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                             nullptr),
            S_OK);
  VariantClear(&address);

  IViewObject* view = nullptr;
  ASSERT_EQ(dispatch->QueryInterface(IID_IViewObject, reinterpret_cast<void**>(&view)), S_OK);
  // The canvas is 20 pixels wider than the bounds, which leaves a strip on the right that the
  // control must not touch.
  wintest::MemoryCanvas canvas({260, 160});
  ASSERT_TRUE(canvas.valid());
  const RECTL bounds = {0, 0, 240, 160};
  EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
            S_OK);
  view->Release();
  dispatch->Release();
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/browser-page.png");

  // The first two checks ask for a modest amount of ink, since the exact count depends on the
  // font. The strip outside the bounds must still hold all its 20 * 160 = 3200 black pixels.
  EXPECT_GT(inkIn(canvas, {0, 0, 240, 24}), 20);                              // the heading
  EXPECT_GT(inkIn(canvas, {0, 30, 240, 70}), 40);                             // the paragraph, wrapped
  EXPECT_EQ(inkIn(canvas, {0, 110, 240, 160}), 0);                            // below the last line
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), {240, 0, 260, 160}), 20 * 160);  // outside the bounds
}

// Characters with no glyph of their own draw nothing; a character the page's
// font lacks is drawn in a face that has it, not as the font's box.
TEST(BrowserControlDrawing, DrawsNamedCharactersAsCharacters) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  const SIZE size = {200, 40};
  // Whole pictures are compared, so the invisible characters must not take up width either, or the
  // letters after them would shift.
  EXPECT_TRUE(samePixels(drawnPage("<p>a&shy;b&zwnj;c&lrm;d</p>", size), drawnPage("<p>abcd</p>", size)));

  const wintest::MemoryCanvas heart = drawnPage("<p>&hearts;</p>", size);
  wintest::savePng(heart, TEST_OUTPUT_DIR "/browser-heart.png");
  // The counterexample: the same character drawn straight in the GUI font, with no other face to
  // fall back on.
  wintest::MemoryCanvas box(size);
  HDC dc = box.dc();
  RECT all = {0, 0, size.cx, size.cy};
  FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
  HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  WORD glyph = 0;
  const wchar_t character = 0x2665;
  // With this flag a character the font lacks gives the index 0xFFFF.
  GetGlyphIndicesW(dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
  // A font that has the heart draws no box, so there would be nothing to tell apart.
  if (glyph != 0xFFFF) GTEST_SKIP() << "the GUI font has the glyph itself";
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOutW(dc, 8, 8, &character, 1);
  SelectObject(dc, previous);
  // The ink check comes along because an empty drawing would differ from the box as well.
  EXPECT_GT(inkIn(heart, {0, 0, size.cx, size.cy}), 10);
  EXPECT_FALSE(samePixels(heart, box));
}

}  // namespace
