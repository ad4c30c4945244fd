/*
 * Paints buttons into memory canvases and judges them by sampled pixels, by the calls the
 * recording look logged, and by the content rectangle ProbeButton notes while it draws. Bitmaps
 * and icons made here from plain colours let a single pixel tell which image, if one, was drawn.
 * Where a test walks a table of buttons, each row makes its own, sets its state, renders it,
 * checks it and destroys its window before the next row takes the same place; the C++ objects stay
 * with the fixture until TearDown. Rows of one test share the look and its call log, so tests that
 * count calls clear the log just before rendering.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/tests/ButtonFixture.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kFace = RGB(0, 128, 0);
constexpr COLORREF kClassicGrey = RGB(0xC0, 0xC0, 0xC0);

using ButtonPaintTest = ButtonTest;

// Compares raw 32-bit pixels, so even a difference in one channel counts. An invalid canvas or
// unequal sizes give false; the sizes must be compared first, because memcmp reads the length of
// the first canvas from both.
bool SamePixels(const wintest::MemoryCanvas& first, const wintest::MemoryCanvas& second) {
  if (!first.valid() || !second.valid() || first.size().cx != second.size().cx || first.size().cy != second.size().cy) {
    return false;
  }
  return std::memcmp(first.bits(), second.bits(), sizeof(std::uint32_t) * first.size().cx * first.size().cy) == 0;
}

wintest::MemoryCanvas Render(CWnd& button) { return wintest::renderClient(button.GetSafeHwnd()); }

// A 16 x 16 bitmap of `edge`, `centre` in the 8 x 8 square at (4, 4), at the given depth.
HBITMAP MakeBitmap(int bitsPerPixel, COLORREF edge, COLORREF centre) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 16;
  // A negative height makes the bitmap top-down, so row 0 is the top one.
  info.bmiHeader.biHeight = -16;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
  void* bits = nullptr;
  // No DC is needed here, since DIB_RGB_COLORS takes no colours from a palette. The pixels are
  // painted through GDI below, not through `bits`.
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = ::CreateCompatibleDC(nullptr);
  // The old bitmap is kept to be selected back before the DC goes; a bitmap can be selected into
  // only one DC at a time, and this one is about to be used elsewhere.
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  // FromHandle returns a temporary wrapper that MFC owns, so it isn't deleted here.
  CDC* cdc = CDC::FromHandle(dc);
  cdc->FillSolidRect(0, 0, 16, 16, edge);
  cdc->FillSolidRect(4, 4, 8, 8, centre);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  // The handle passes to the caller, which must delete it or give it to something that does.
  return bitmap;
}

// Builds a fully opaque 16 x 16 icon of one colour. The caller receives the icon handle.
HICON MakeIcon(COLORREF colour) {
  HBITMAP colourBitmap = MakeBitmap(24, colour, colour);
  // CreateBitmap without data leaves the mask undefined, so it is blackened below. A 0 bit in the
  // mask lets the colour bitmap show, which makes each pixel opaque.
  HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, nullptr);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, mask);
  ::PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ICONINFO info = {TRUE, 0, 0, mask, colourBitmap};
  // CreateIconIndirect copies both bitmaps, so the originals still belong to this function and are
  // deleted after it.
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(mask);
  ::DeleteObject(colourBitmap);
  return icon;
}

// Reads the four leading numbers of a logged call and ignores the text after them, such as a
// state. An empty string leaves the numbers at zero and gives an empty rectangle.
CRect ParseRect(const std::string& arguments) {
  long left = 0, top = 0, right = 0, bottom = 0;
  std::sscanf(arguments.c_str(), "%ld,%ld,%ld,%ld", &left, &top, &right, &bottom);
  return CRect(left, top, right, bottom);
}

TEST_F(ButtonPaintTest, EachKindEndsWithTheTypeItPaintsByAndSubclassingKeepsItsCheck) {
  struct Case {
    const char* name;
    DWORD style;
    // Expected type bits once the button is set up. The first five rows expect BS_OWNERDRAW
    // (0x0B), the last three expect all the type bits set (0x0F, BS_TYPEMASK itself).
    DWORD type;
    WPARAM check;
    // The check read back after subclassing. It differs from `check` only for the push button, a
    // kind that holds no check state.
    LRESULT kept;
  };
  const Case cases[] = {
      {"push button", BS_PUSHBUTTON, BS_OWNERDRAW, BST_CHECKED, BST_UNCHECKED},
      {"default push button", BS_DEFPUSHBUTTON, BS_OWNERDRAW, BST_UNCHECKED, BST_UNCHECKED},
      {"check box", BS_CHECKBOX, BS_OWNERDRAW, BST_UNCHECKED, BST_UNCHECKED},
      {"auto check box", BS_AUTOCHECKBOX, BS_OWNERDRAW, BST_CHECKED, BST_CHECKED},
      {"auto radio button", BS_AUTORADIOBUTTON, BS_OWNERDRAW, BST_CHECKED, BST_CHECKED},
      {"radio button", BS_RADIOBUTTON, BS_TYPEMASK, BST_CHECKED, BST_CHECKED},
      {"three-state box", BS_3STATE, BS_TYPEMASK, BST_CHECKED, BST_CHECKED},
      {"auto three-state box", BS_AUTO3STATE, BS_TYPEMASK, BST_INDETERMINATE, BST_INDETERMINATE},
  };
  for (const Case& c : cases) {
    ProbeButton& created = MakeButton(L"made", c.style);
    EXPECT_EQ(created.GetStyle() & BS_TYPEMASK, c.type) << c.name << " created";
    // The type bits now read BS_OWNERDRAW for both push button kinds, so the default one can't be
    // told from them and the button has to know it by other means.
    EXPECT_EQ(created.IsDefaultButton(), c.style == BS_DEFPUSHBUTTON) << c.name;
    created.DestroyWindow();

    // The second route: a system button gets its check first and is taken over afterwards, as
    // happens with controls that already exist. The check must survive the change of type.
    HWND plain = ::CreateWindowEx(0, L"BUTTON", L"plain", WS_CHILD | WS_VISIBLE | c.style, 10, 10, 100, 30,
                                  m_parent.GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(plain, nullptr) << c.name;
    ::SendMessage(plain, BM_SETCHECK, c.check, 0);
    // This one belongs to the loop, not to the fixture, so its window is destroyed below before
    // the object goes out of scope.
    ProbeButton subclassed;
    ASSERT_TRUE(subclassed.SubclassWindow(plain)) << c.name;
    EXPECT_EQ(subclassed.GetStyle() & BS_TYPEMASK, c.type) << c.name << " subclassed";
    EXPECT_EQ(subclassed.SendMessage(BM_GETCHECK), c.kept) << c.name;
    subclassed.DestroyWindow();
  }
}

TEST_F(ButtonPaintTest, RadioButtonsLookAlikeWhetherTheyPaintThemselvesOrAreOwnerDrawn) {
  for (WPARAM check : {BST_UNCHECKED, BST_CHECKED}) {
    // WS_GROUP puts each radio button into a group of its own, so that checking one can't clear
    // the other. Both are 100 x 30, as SamePixels needs equal sizes.
    ProbeButton& plain = MakeButton(L"radio", BS_RADIOBUTTON | WS_GROUP, CRect(10, 10, 110, 40), 1);
    ProbeButton& automatic = MakeButton(L"radio", BS_AUTORADIOBUTTON | WS_GROUP, CRect(10, 60, 110, 90), 2);
    plain.SetCheck(static_cast<int>(check));
    automatic.SetCheck(static_cast<int>(check));
    m_look->clear();
    plain.Invalidate();
    automatic.Invalidate();
    wintest::MemoryCanvas painted = wintest::captureClient(plain.GetSafeHwnd());
    wintest::MemoryCanvas drawn = wintest::captureClient(automatic.GetSafeHwnd());
    // One call for each button: the plain kind and the owner-drawn kind must both go through the
    // look.
    EXPECT_EQ(m_look->count("OnDrawRadioButton"), 2) << check;
    // This sees only the later of the two calls; the pixel comparison below ties the other button
    // to the same state.
    EXPECT_NE(m_look->lastArguments("OnDrawRadioButton").find(check ? "state=1" : "state=0"), std::string::npos);
    EXPECT_TRUE(SamePixels(painted, drawn)) << check;
    plain.DestroyWindow();
    automatic.DestroyWindow();
  }
}

TEST_F(ButtonPaintTest, FlatStylesDecideTheBorderAndKeepTheirInset) {
  struct Case {
    const char* name;
    int flatStyle;
    BOOL pushed;
    BOOL hot;
    BOOL border;
    // Where the content starts. The inset is 2, or 1 for a hot flat and a cold semi-flat button,
    // and pressing adds 2: 3D goes from 2 to 4, hot flat from 1 to 3.
    CPoint contentTopLeft;
  };
  const Case cases[] = {
      {"3D", CDovoButton::BUTTONSTYLE_3D, FALSE, FALSE, TRUE, CPoint(2, 2)},
      {"flat, not hot", CDovoButton::BUTTONSTYLE_FLAT, FALSE, FALSE, FALSE, CPoint(2, 2)},
      {"flat, hot", CDovoButton::BUTTONSTYLE_FLAT, FALSE, TRUE, TRUE, CPoint(1, 1)},
      {"semi-flat, not hot", CDovoButton::BUTTONSTYLE_SEMIFLAT, FALSE, FALSE, TRUE, CPoint(1, 1)},
      {"semi-flat, hot", CDovoButton::BUTTONSTYLE_SEMIFLAT, FALSE, TRUE, TRUE, CPoint(2, 2)},
      {"no borders", CDovoButton::BUTTONSTYLE_NOBORDERS, FALSE, TRUE, FALSE, CPoint(2, 2)},
      {"3D pressed", CDovoButton::BUTTONSTYLE_3D, TRUE, TRUE, TRUE, CPoint(4, 4)},
      {"flat pressed", CDovoButton::BUTTONSTYLE_FLAT, TRUE, TRUE, TRUE, CPoint(3, 3)},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"", BS_PUSHBUTTON, CRect(10, 10, 50, 40));
    button.m_nFlatStyle = c.flatStyle;
    button.m_clrFace = kFace;
    button.SetMouseState(c.pushed, c.hot);
    // Rendering must come before the check of m_contentRect, which is filled in only while the
    // button draws.
    wintest::MemoryCanvas canvas = Render(button);
    EXPECT_EQ(button.m_contentRect.TopLeft(), c.contentTopLeft) << c.name;
    const COLORREF corner = canvas.pixel(0, 0);
    // The face colour at the outermost pixel means no border; a different colour counts as one,
    // whatever its shade.
    EXPECT_EQ(corner != kFace, c.border) << c.name << ": " << wintest::describeColour(corner);
    button.DestroyWindow();
  }
}

TEST_F(ButtonPaintTest, DisabledButtonsGreyTheirImageUnlessTheyHaveADisabledOne) {
  enum Expect { kShowsRed, kShowsBlue, kGreyed };
  struct Case {
    const char* name;
    BOOL enabled;
    // A function rather than ready bitmaps, so that the images are made only when the row runs and
    // each button gets its own.
    void (*setImages)(CDovoButton&);
    Expect expect;
  };
  const Case cases[] = {
      {"enabled", TRUE, [](CDovoButton& b) { b.SetBitmapImage(MakeBitmap(24, kRed, kRed), TRUE, nullptr, FALSE); },
       kShowsRed},
      {"only a normal image", FALSE,
       [](CDovoButton& b) { b.SetBitmapImage(MakeBitmap(24, kRed, kRed), TRUE, nullptr, FALSE); }, kGreyed},
      {"bitmaps with a disabled one", FALSE,
       [](CDovoButton& b) {
         // Normal and hot images are both red, so blue can come only from the disabled one. The
         // hot one has to be given: the next row leaves it out and expects the disabled bitmap to
         // be passed over.
         b.SetBitmapImage(MakeBitmap(24, kRed, kRed), TRUE, MakeBitmap(24, kRed, kRed), FALSE,
                          MakeBitmap(24, kBlue, kBlue));
       },
       kShowsBlue},
      {"a disabled bitmap without a hot one is not used", FALSE,
       [](CDovoButton& b) {
         b.SetBitmapImage(MakeBitmap(24, kRed, kRed), TRUE, nullptr, FALSE, MakeBitmap(24, kBlue, kBlue));
       },
       kGreyed},
      {"icons with a disabled one", FALSE,
       [](CDovoButton& b) { b.SetIconImage(MakeIcon(kRed), TRUE, nullptr, MakeIcon(kBlue)); }, kShowsBlue},
  };
  for (const Case& c : cases) {
    // The client area is 40 x 40, so a centred 16 x 16 image starts at (40 - 16) / 2 = 12 and ends
    // at 28. Point (20, 20) lies inside it, and (2, 20) on the face beside it.
    ProbeButton& button = MakeButton(L"", BS_PUSHBUTTON, CRect(10, 10, 50, 50));
    c.setImages(button);
    button.EnableWindow(c.enabled);
    wintest::MemoryCanvas canvas = Render(button);
    const COLORREF centre = canvas.pixel(20, 20);
    switch (c.expect) {
      case kShowsRed:
        EXPECT_EQ(centre, kRed) << c.name;
        break;
      case kShowsBlue:
        EXPECT_EQ(centre, kBlue) << c.name;
        break;
      case kGreyed:
        EXPECT_NE(centre, kRed) << c.name;
        EXPECT_NE(centre, kBlue) << c.name;
        // Grey alone could also be the bare face, so the centre must differ from the face as well
        // to show that an image was drawn.
        EXPECT_NE(centre, canvas.pixel(2, 20)) << c.name << ": no image drawn";
        break;
    }
    button.DestroyWindow();
  }
}

TEST_F(ButtonPaintTest, ClassicGreyIsTransparentInDeepBitmaps) {
  struct Case {
    const char* name;
    int bitsPerPixel;
    BOOL map3dColors;
  };
  const Case cases[] = {
      {"24-bit", 24, FALSE},
      {"24-bit mapped", 24, TRUE},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"", BS_PUSHBUTTON, CRect(10, 10, 50, 50));
    // A green face sets a see-through pixel apart from one merely recoloured to a system grey.
    button.m_clrFace = kFace;
    button.SetBitmapImage(MakeBitmap(c.bitsPerPixel, kClassicGrey, kRed), TRUE, nullptr, c.map3dColors);
    wintest::MemoryCanvas canvas = Render(button);
    // The image lies at (12, 12) to (28, 28); its red square from (16, 16).
    EXPECT_TRUE(wintest::pixelIs(canvas, 13, 13, kFace)) << c.name;
    EXPECT_TRUE(wintest::pixelIs(canvas, 20, 20, kRed)) << c.name;
    button.DestroyWindow();
  }
}

TEST_F(ButtonPaintTest, CheckMarkAndTextAreSpacedByTheResolution) {
  struct Case {
    int logPixels;
    int spacing;
  };
  // The values fit two pixels at 96 dpi, scaled and rounded to the nearest whole: 105 gives 2.19
  // and so 2, 120 gives 2.5 and so 3.
  const Case cases[] = {{96, 2}, {105, 2}, {120, 3}, {144, 3}, {192, 4}};
  for (const Case& c : cases) EXPECT_EQ(CDovoButton::CheckTextSpacing(c.logPixels), c.spacing) << c.logPixels;
}

TEST_F(ButtonPaintTest, TextStandsBesideTheMarkOnEitherSide) {
  struct Case {
    const char* name;
    DWORD style;
    BOOL textOnLeft;
  };
  const Case cases[] = {
      {"check box", BS_AUTOCHECKBOX, FALSE},
      {"check box, text on the left", BS_AUTOCHECKBOX | BS_LEFTTEXT, TRUE},
      {"three-state box", BS_AUTO3STATE, FALSE},
  };
  for (const Case& c : cases) {
    ProbeButton& box = MakeButton(L"text", c.style, CRect(10, 10, 110, 40));
    // The box is created visible and may have been drawn already; clearing leaves only the calls
    // of the render below.
    m_look->clear();
    wintest::MemoryCanvas canvas = Render(box);
    // Stops the test if there was no call, since the rectangle parsed next would then be empty.
    ASSERT_EQ(m_look->count("OnDrawCheckBox"), 1) << c.name;
    const CRect mark = ParseRect(m_look->lastArguments("OnDrawCheckBox"));
    const int spacing = CDovoButton::CheckTextSpacing(::GetDeviceCaps(canvas.dc(), LOGPIXELSX));
    EXPECT_EQ(mark.Size(), m_look->m_checkRadioSize) << c.name;
    // The mark is centred in a height of 30: the middle is 15, half of 13 rounds down to 6, so the
    // top is 9. The 13 is the mark height of the recording look and must change with it.
    EXPECT_EQ(mark.top, 15 - 13 / 2) << c.name;
    if (c.textOnLeft) {
      EXPECT_EQ(mark.right, 100) << c.name;
      // With a mark 13 wide and a spacing of 2, the mark spans 87 to 100 and the content 2 to 85.
      // With the text on the right, the mark spans 0 to 13 and the content starts at 15.
      EXPECT_EQ(box.m_contentRect.right, mark.left - spacing) << c.name;
      EXPECT_EQ(box.m_contentRect.left, spacing) << c.name;
    } else {
      EXPECT_EQ(mark.left, 0) << c.name;
      EXPECT_EQ(box.m_contentRect.left, mark.right + spacing) << c.name;
    }
    box.DestroyWindow();
  }
}

TEST_F(ButtonPaintTest, TransparentCheckBoxHasNoMarkButABorderAndItsText) {
  ProbeButton& box = MakeButton(L"text", BS_AUTOCHECKBOX, CRect(10, 10, 110, 40));
  box.m_bTransparent = TRUE;
  box.SetCheck(BST_CHECKED);
  m_look->clear();
  Render(box);
  EXPECT_EQ(m_look->count("OnDrawCheckBox"), 0);
  EXPECT_EQ(m_look->count("DrawCheckBox"), 0);
  // The same inset as the pressed 3D button in the flat style test, so no room is kept for a mark.
  EXPECT_EQ(box.m_contentRect.TopLeft(), CPoint(4, 4));
}

TEST_F(ButtonPaintTest, SizeToContentFitsImageTextAndMargins) {
  CClientDC screen(nullptr);
  // Measures with the font that buttons without one of their own are expected to use. The old font
  // goes back in before the DC is released.
  CFont* old = screen.SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
  const CSize text = screen.GetTextExtent(L"Wide text");
  screen.SelectObject(old);

  struct Case {
    const char* name;
    LPCTSTR text;
    BOOL image;
    BOOL topImage;
    BOOL calcOnly;
    // An image alone adds 10 each way; text adds 20 across and 10 down; stacking puts 5 more
    // between image and text. For text of 50 x 13, the image beside it gives 86 x 26 (50 + 16 +
    // 20, 16 + 10) and the image above it 70 x 44 (50 + 20, 16 + 5 + 13 + 10).
    CSize expected;
  };
  const Case cases[] = {
      {"image only", L"", TRUE, FALSE, FALSE, CSize(26, 26)},
      {"image only, measured", L"", TRUE, FALSE, TRUE, CSize(26, 26)},
      {"image only, on top", L"", TRUE, TRUE, FALSE, CSize(26, 26)},
      {"text only", L"Wide text", FALSE, FALSE, FALSE, CSize(text.cx + 20, text.cy + 10)},
      {"image beside text", L"Wide text", TRUE, FALSE, FALSE, CSize(text.cx + 36, std::max(16L, text.cy) + 10)},
      {"image above text", L"Wide text", TRUE, TRUE, FALSE, CSize(std::max(16L, text.cx) + 20, text.cy + 31)},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(c.text, BS_PUSHBUTTON, CRect(10, 10, 110, 40));
    if (c.image) button.SetBitmapImage(MakeBitmap(24, kRed, kRed));
    button.m_bTopImage = c.topImage;
    EXPECT_EQ(button.SizeToContent(c.calcOnly), c.expected) << c.name;
    CRect window;
    button.GetWindowRect(window);
    // Measuring only must leave the window at the 100 x 30 it was created with.
    EXPECT_EQ(window.Size(), c.calcOnly ? CSize(100, 30) : c.expected) << c.name;
    button.DestroyWindow();
  }
}

TEST_F(ButtonPaintTest, DeletedFontFallsBackToTheDefaultGuiFont) {
  ProbeButton& plain = MakeButton(L"Text", BS_PUSHBUTTON, CRect(10, 10, 110, 40), 1);
  ProbeButton& given = MakeButton(L"Text", BS_PUSHBUTTON, CRect(10, 60, 110, 90), 2);
  // Large and bold, so that its text can't match the default font's. The test keeps ownership and
  // deletes it while the button still has the handle.
  HFONT large = ::CreateFont(28, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  given.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(large), FALSE);
  EXPECT_EQ(given.SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(large));
  EXPECT_FALSE(SamePixels(Render(plain), Render(given)));

  ::DeleteObject(large);
  // The untouched button is the yardstick: equal pixels mean that the other one draws with the
  // default font again.
  EXPECT_TRUE(SamePixels(Render(plain), Render(given)));
  EXPECT_EQ(given.SendMessage(WM_GETFONT), 0);
}

TEST_F(ButtonPaintTest, LookDrawsPushButtonsInLookModeOnly) {
  struct Case {
    const char* name;
    BOOL lookMode;
    BOOL lookDraws;
    // The top left pixel tells who painted: the look's face colour, or the highlight colour of the
    // button's own border.
    COLORREF corner;
  };
  const COLORREF ownBorder = dovoGlobalData.m_colorBtnHighlight;
  const Case cases[] = {
      {"look mode, look draws", TRUE, TRUE, m_look->m_pushButtonFace},
      {"look mode, look declines", TRUE, FALSE, ownBorder},
      {"own drawing", FALSE, TRUE, ownBorder},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"Look", BS_PUSHBUTTON, CRect(10, 10, 110, 40));
    button.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, c.lookMode);
    m_look->m_drawPushButton = c.lookDraws;
    m_look->m_pushButtonText = kRed;
    // Comes after the settings above, so it is relied on to drop the logged calls and leave those
    // settings alone.
    m_look->clear();
    wintest::MemoryCanvas canvas = Render(button);
    // In look mode the look is asked once even if it declines; the button then draws itself.
    EXPECT_EQ(m_look->count("OnDrawPushButton"), c.lookMode ? 1 : 0) << c.name;
    EXPECT_TRUE(wintest::pixelIs(canvas, 0, 0, c.corner)) << c.name;
    // Red was given only as the look's text colour, so red pixels show that the button took its
    // text colour from the look.
    const bool lookText = c.lookMode && c.lookDraws;
    EXPECT_EQ(canvas.countPixels(kRed, CRect(0, 0, 100, 30)) > 0, lookText) << c.name;
    EXPECT_EQ(button.m_contentRect.TopLeft(), CPoint(2, 2)) << c.name;
    button.DestroyWindow();
  }
}

TEST_F(ButtonPaintTest, FocusRectangleFollowsTheButtonAndTheLook) {
  struct Case {
    const char* name;
    DWORD style;
    BOOL lookMode;
    // Counts only for push buttons in look mode. The rows that have FALSE here and still expect a
    // focus rectangle are a push button drawing itself, a check box and a radio button.
    BOOL lookAllows;
    BOOL drawFocus;
    BOOL focusDrawn;
  };
  const Case cases[] = {
      {"look allows", BS_PUSHBUTTON, TRUE, TRUE, TRUE, TRUE},
      {"look forbids", BS_PUSHBUTTON, TRUE, FALSE, TRUE, FALSE},
      {"own drawing", BS_PUSHBUTTON, FALSE, FALSE, TRUE, TRUE},
      {"button forbids", BS_PUSHBUTTON, FALSE, TRUE, FALSE, FALSE},
      {"check box around its text", BS_AUTOCHECKBOX, TRUE, FALSE, TRUE, TRUE},
      {"multi-line radio button", BS_AUTORADIOBUTTON | BS_MULTILINE, FALSE, FALSE, TRUE, TRUE},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"Focus", c.style, CRect(10, 10, 110, 40));
    button.m_bVisualManagerStyle = c.lookMode;
    button.m_bDrawFocus = c.drawFocus;
    m_look->m_drawPushButton = TRUE;
    m_look->m_focusOnPushButton = c.lookAllows;
    // Calls OnDraw directly with a chosen state, so the test doesn't depend on the window really
    // having the focus.
    auto draw = [&button](UINT state) {
      return wintest::renderDrawing(CSize(100, 30),
                                    [&](HDC dc) { button.OnDraw(CDC::FromHandle(dc), CRect(0, 0, 100, 30), state); });
    };
    // Two drawings that differ only in ODS_FOCUS: a difference in pixels is the focus rectangle.
    // With ODS_NOFOCUSRECT added, none may appear in a row of either kind.
    EXPECT_EQ(!SamePixels(draw(0), draw(ODS_FOCUS)), c.focusDrawn) << c.name;
    EXPECT_TRUE(SamePixels(draw(0), draw(ODS_FOCUS | ODS_NOFOCUSRECT))) << c.name;
    if (c.style != BS_PUSHBUTTON && c.focusDrawn) {
      // The rectangle surrounds the text, right of the mark, and leaves the mark alone.
      wintest::MemoryCanvas plain = draw(0);
      wintest::MemoryCanvas focused = draw(ODS_FOCUS);
      // The log isn't cleared between rows, so a radio button's arguments win as soon as there are
      // some. The check box row therefore has to stay before the radio button row.
      const CRect mark =
          ParseRect(m_look->lastArguments("OnDrawRadioButton").empty() ? m_look->lastArguments("OnDrawCheckBox")
                                                                       : m_look->lastArguments("OnDrawRadioButton"));
      for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 30; ++y) {
          if (plain.pixel(x, y) != focused.pixel(x, y)) {
            EXPECT_GE(x, mark.right) << c.name;
          }
        }
      }
    }
    button.DestroyWindow();
  }
}

}  // namespace

namespace {

TEST_F(ButtonPaintTest, ImagesFollowTheDpiScaleOnceAsked) {
  // These globals are restored by hand at the end, so the checks in between are EXPECT, which
  // carries on after a failure; an ASSERT would return early and leave the scale set for later
  // tests.
  const double savedScale = dovoGlobalData.m_dpiScale;
  const BOOL savedScaling = dovoGlobalData.m_scaleImagesByDpi;
  dovoGlobalData.m_dpiScale = 1.5;
  dovoGlobalData.m_scaleImagesByDpi = TRUE;
  ProbeButton& button = MakeButton(L"", BS_PUSHBUTTON);
  button.SetBitmapImage(MakeBitmap(24, kRed, kRed));
  // The scale is already set, yet the image still measures 16 + 10 = 26: a button scales its
  // images only once it has been asked to.
  EXPECT_EQ(button.SizeToContent(TRUE), CSize(26, 26));
  button.ScaleImagesForDPI();
  // 16 * 1.5 = 24, plus the margin of 10, is 34. Scaling a second time would give 36 + 10 = 46.
  EXPECT_EQ(button.SizeToContent(TRUE), CSize(34, 34));
  button.ScaleImagesForDPI();
  EXPECT_EQ(button.SizeToContent(TRUE), CSize(34, 34)) << "scaled twice";
  // Images given later arrive scaled.
  button.SetBitmapImage(MakeBitmap(24, kBlue, kBlue));
  EXPECT_EQ(button.SizeToContent(TRUE), CSize(34, 34));
  dovoGlobalData.m_dpiScale = savedScale;
  dovoGlobalData.m_scaleImagesByDpi = savedScaling;
}

}  // namespace
