/*
 * Checks the cached system colours, fonts and metrics, the wrappers around optional system
 * functions, and the glyph and parent-frame code that goes with them. Rules that are static
 * functions are tested from tables of inputs and results. Other tests compare the shared
 * dovoGlobalData with what Windows answers directly, or change the fields and function pointers of
 * a local CDovoGlobalData. Colours are cached, so a new scheme counts only after
 * UpdateSysColors(), and tests that change the scheme change it for the whole desktop until
 * SystemColours puts it back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <new>
#include <utility>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoParentFrameWnd.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoDockManager.h"

namespace {

using wintest::MemoryCanvas;
using wintest::pixelIs;

LOGFONT LogFontOf(CFont& font) {
  LOGFONT logFont = {};
  font.GetLogFont(&logFont);
  return logFont;
}

TEST(GlobalDataRulesTest, DpiScale) {
  const struct {
    int logPixels;
    // The scale is logPixels / 96, as in 120 / 96 = 1.25, but slight enlargements count as none:
    // 105 / 96 would be about 1.09 and gives 1.0. The other quotients here are exact in binary, so
    // comparing doubles with EXPECT_EQ works.
    double scale;
  } cases[] = {{96, 1.0}, {100, 1.0}, {105, 1.0}, {120, 1.25}, {72, 0.75}, {144, 1.5}, {90, 0.9375}};
  for (const auto& c : cases) EXPECT_EQ(CDovoGlobalData::DpiScaleFromLogPixels(c.logPixels), c.scale) << c.logPixels;
}

TEST(GlobalDataRulesTest, MainFontHeightFromTheMenuFont) {
  const struct {
    LONG menu;
    // The height is one pixel smaller than the menu font's, with the sign kept, because a LOGFONT
    // height means character height when negative and cell height when positive. The size does not
    // fall below 11, so -8 becomes -11 and not -7.
    LONG main;
  } cases[] = {{-12, -11}, {-16, -15}, {12, 11}, {-8, -11}, {13, 12}, {-13, -12}};
  for (const auto& c : cases) EXPECT_EQ(CDovoGlobalData::MainFontHeight(c.menu), c.main) << c.menu;
}

TEST(GlobalDataRulesTest, FontFaceChoice) {
  const struct {
    BOOL segoeUi;
    BOOL tahoma;
    const wchar_t* face;
    // ClearType is asked for only together with Segoe UI; the two fallback faces keep the default
    // quality.
    BYTE quality;
  } cases[] = {{TRUE, TRUE, L"Segoe UI", CLEARTYPE_QUALITY},
               {FALSE, TRUE, L"Tahoma", DEFAULT_QUALITY},
               {FALSE, FALSE, L"MS Sans Serif", DEFAULT_QUALITY}};
  for (const auto& c : cases) {
    LOGFONT font = {};
    // A face that matches none of the expected ones shows that the function replaces the name in
    // every case.
    lstrcpyW(font.lfFaceName, L"Menu Face");
    CDovoGlobalData::ChooseMainFontFace(font, c.segoeUi, c.tahoma);
    EXPECT_STREQ(font.lfFaceName, c.face);
    EXPECT_EQ(font.lfQuality, c.quality) << CStringA(c.face).GetString();
  }
  const struct {
    BYTE charSet;
    BOOL chinese;
    // The menu font's own face stays for character sets other than ANSI, default and symbol, and
    // for a Chinese locale whatever the character set.
    BOOL keeps;
  } menuFaces[] = {{ANSI_CHARSET, FALSE, FALSE},    {DEFAULT_CHARSET, FALSE, FALSE}, {SYMBOL_CHARSET, FALSE, FALSE},
                   {SHIFTJIS_CHARSET, FALSE, TRUE}, {RUSSIAN_CHARSET, FALSE, TRUE},  {ANSI_CHARSET, TRUE, TRUE}};
  for (const auto& m : menuFaces) {
    EXPECT_EQ(CDovoGlobalData::KeepsMenuFontFace(m.charSet, m.chinese), m.keeps) << int(m.charSet) << " " << m.chinese;
  }
}

// Which of the two preferred faces the system has.
struct InstalledFaces {
  BOOL segoeUi = FALSE;
  BOOL tahoma = FALSE;

  // Called by the font enumeration for each family. The |= keeps a match found earlier, and
  // returning 1 asks for the next font, where 0 would end the search early.
  static int CALLBACK Note(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
    InstalledFaces& found = *reinterpret_cast<InstalledFaces*>(data);
    found.segoeUi |= _wcsicmp(font->lfFaceName, L"Segoe UI") == 0;
    found.tahoma |= _wcsicmp(font->lfFaceName, L"Tahoma") == 0;
    return 1;
  }
};

TEST(GlobalDataTest, FontsFollowTheSystemMenuFont) {
  NONCLIENTMETRICS metrics = {};
  metrics.cbSize = sizeof(metrics);
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
  const LOGFONT main = LogFontOf(dovoGlobalData.m_fontMain);
  EXPECT_EQ(main.lfHeight, CDovoGlobalData::MainFontHeight(metrics.lfMenuFont.lfHeight));
  EXPECT_EQ(LogFontOf(dovoGlobalData.m_fontMainBold).lfWeight, FW_BOLD);
  EXPECT_TRUE(LogFontOf(dovoGlobalData.m_fontMainUnderline).lfUnderline);
  // Escapement is counted in tenths of a degree, counter-clockwise, so 2700 makes text run
  // downwards and 900 makes it run upwards.
  EXPECT_EQ(LogFontOf(dovoGlobalData.m_fontVertDown).lfEscapement, 2700);
  EXPECT_EQ(LogFontOf(dovoGlobalData.m_fontVertUp).lfEscapement, 900);
  EXPECT_STREQ(LogFontOf(dovoGlobalData.m_fontSymbols).lfFaceName, L"Marlett");

  // The face is the one the installed fonts call for.
  LOGFONT expected = {};
  CWindowDC screen(nullptr);
  // With a null family name the enumeration reports one font from each installed family, which is
  // enough to learn whether a face exists.
  InstalledFaces faces;
  ::EnumFontFamiliesW(screen.GetSafeHdc(), nullptr, &InstalledFaces::Note, reinterpret_cast<LPARAM>(&faces));
  // The expected face comes from the same static rules that the tables above check, so this part
  // tests that the cache feeds them the right facts about this machine.
  if (CDovoGlobalData::KeepsMenuFontFace(metrics.lfMenuFont.lfCharSet, dovoGlobalData.m_chineseLocale)) {
    lstrcpyW(expected.lfFaceName, metrics.lfMenuFont.lfFaceName);
  } else {
    CDovoGlobalData::ChooseMainFontFace(expected, faces.segoeUi, faces.tahoma);
  }
  EXPECT_STREQ(main.lfFaceName, expected.lfFaceName);

  EXPECT_EQ(dovoGlobalData.m_dpiScale, CDovoGlobalData::DpiScaleFromLogPixels(screen.GetDeviceCaps(LOGPIXELSX)));
  TEXTMETRIC text = {};
  CFont* previous = screen.SelectObject(&dovoGlobalData.m_fontMain);
  screen.GetTextMetrics(&text);
  // The cached font must not stay selected in the device context, so the previous one goes back
  // before the result is checked.
  screen.SelectObject(previous);
  // Short fonts get less extra room: a text height of 14 gives 16, while 15 gives 20.
  EXPECT_EQ(dovoGlobalData.m_textHeight, text.tmHeight + (text.tmHeight < 15 ? 2 : 5));
}

// Fills a canvas with the light brush made for that colour depth.
MemoryCanvas PaintLightBrush(COLORREF face, COLORREF highlight, int bitsPerPixel) {
  MemoryCanvas canvas(SIZE{16, 16});
  CBrush brush;
  // EXPECT_TRUE and not ASSERT_TRUE, since googletest's fatal assertions can be used only in
  // functions that return void.
  EXPECT_TRUE(CDovoGlobalData::CreateLightBrush(brush, face, highlight, bitsPerPixel));
  const RECT all = {0, 0, 16, 16};
  ::FillRect(canvas.dc(), &all, brush);
  return canvas;
}

TEST(GlobalDataTest, LightBrushIsHalfwayOrACheckerboardAtEightBits) {
  const COLORREF face = RGB(200, 100, 10);
  const COLORREF highlight = RGB(255, 255, 255);
  const MemoryCanvas solid = PaintLightBrush(face, highlight, 32);
  // Each channel is the average, rounded down: (200 + 255) / 2 = 227, (100 + 255) / 2 = 177 and
  // (10 + 255) / 2 = 132. All 256 pixels must have it.
  EXPECT_EQ(solid.countPixels(RGB(227, 177, 132), RECT{0, 0, 16, 16}), 256);

  const MemoryCanvas checkerboard = PaintLightBrush(face, highlight, 8);
  // Either colour may come first in the pattern, so the corner pixel decides which one is expected
  // where x + y is even.
  const COLORREF first = checkerboard.pixel(0, 0);
  ASSERT_TRUE(first == face || first == highlight) << wintest::describeColour(first);
  const COLORREF second = first == face ? highlight : face;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      ASSERT_TRUE(pixelIs(checkerboard, x, y, (x + y) % 2 == 0 ? first : second));
    }
  }
  // At eight bits the second colour is returned unchanged; at 24 bits it plays no part and the
  // first is made lighter.
  EXPECT_EQ(CDovoGlobalData::LightTextColor(RGB(10, 20, 30), RGB(128, 128, 128), 8), RGB(128, 128, 128));
  EXPECT_EQ(CDovoGlobalData::LightTextColor(RGB(10, 20, 30), RGB(128, 128, 128), 24),
            CDovoDrawManager::ColorMakeLighter(RGB(10, 20, 30), 0.45));
}

// Sets system colours for one test and puts the old ones back.
class SystemColours {
 public:
  // The old values are read before the single SetSysColors call, so the destructor gives back what
  // was in force before this object. Objects whose lifetimes overlap must therefore end in reverse
  // order, as nested scopes do.
  SystemColours(std::initializer_list<std::pair<int, COLORREF>> colours) {
    for (const auto& entry : colours) {
      m_indices.push_back(entry.first);
      m_saved.push_back(::GetSysColor(entry.first));
      m_wanted.push_back(entry.second);
    }
    ::SetSysColors(static_cast<int>(m_indices.size()), m_indices.data(), m_wanted.data());
  }
  ~SystemColours() { ::SetSysColors(static_cast<int>(m_indices.size()), m_indices.data(), m_saved.data()); }

 private:
  std::vector<int> m_indices;
  std::vector<COLORREF> m_saved;
  std::vector<COLORREF> m_wanted;
};

TEST(GlobalDataTest, HighContrastBlackTakesEffectAtTheNextColourRefresh) {
  SystemColours scheme{{COLOR_BTNFACE, RGB(0, 0, 0)},
                       {COLOR_3DLIGHT, RGB(255, 255, 255)},
                       {COLOR_WINDOWTEXT, RGB(255, 255, 0)},
                       {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}};
  CDovoGlobalData data;
  // The black scheme is already in force when the object is built, yet the flag stays off until
  // UpdateSysColors() runs.
  EXPECT_FALSE(data.m_highContrastBlack);
  // Cleared first, so that finding it set afterwards proves that UpdateSysColors() did it.
  CDovoDockManager::m_refreshSmartDocking = FALSE;
  data.UpdateSysColors();
  EXPECT_TRUE(CDovoDockManager::m_refreshSmartDocking);
  EXPECT_TRUE(data.m_highContrastBlack);
  EXPECT_FALSE(data.m_highContrastWhite);
  // In high contrast both link colours follow COLOR_WINDOWTEXT, set to yellow above.
  EXPECT_EQ(data.m_colorLink, RGB(255, 255, 0));
  EXPECT_EQ(data.m_colorLinkHot, RGB(255, 255, 0));
  EXPECT_EQ(data.m_colorBarFace, RGB(0, 0, 0));

  // The brushes are made anew in the new colours: halfway from the black
  // face to the white highlight.
  MemoryCanvas canvas(SIZE{4, 4});
  const RECT all = {0, 0, 4, 4};
  ::FillRect(canvas.dc(), &all, data.m_brushLight);
  EXPECT_TRUE(pixelIs(canvas, 1, 1, RGB(127, 127, 127)));
}

TEST(GlobalDataTest, GetColorAnswersTheCachedSystemColours) {
  CDovoGlobalData data;
  // Values that a real scheme would hardly use show that GetColor reads these fields;
  // COLOR_HOTLIGHT is answered with the live system colour instead.
  data.m_colorFace = RGB(1, 2, 3);
  data.m_colorBarFace = RGB(4, 5, 6);
  data.m_colorSelection = RGB(7, 8, 9);
  EXPECT_EQ(data.GetColor(COLOR_BTNFACE), RGB(1, 2, 3));
  EXPECT_EQ(data.GetColor(COLOR_HIGHLIGHT), RGB(7, 8, 9));
  EXPECT_EQ(data.GetColor(COLOR_HOTLIGHT), ::GetSysColor(COLOR_HOTLIGHT));
}

TEST(GlobalDataTest, TheSharedCursorSlotsStartEmpty) {
  // Built over dirty memory, so that a slot left unset shows.
  std::vector<unsigned char> storage(sizeof(CDovoGlobalData), 0xCD);
  CDovoGlobalData* data = new (storage.data()) CDovoGlobalData;
  for (HCURSOR CDovoGlobalData::*slot : {&CDovoGlobalData::m_cursorSplitHorz, &CDovoGlobalData::m_cursorSplitVert,
                                         &CDovoGlobalData::m_cursorColumnDrag, &CDovoGlobalData::m_cursorNoDrop}) {
    EXPECT_EQ(nullptr, data->*slot);
  }
  // The object was built in place, so the vector frees only the bytes and the destructor has to be
  // called by hand.
  data->~CDovoGlobalData();
}

TEST(GlobalDataTest, AutoHideStripsStartFourPixelsInAndKeepGroupsFourteenApart) {
  const CDovoGlobalData data;
  EXPECT_EQ(data.m_autoHideStartMargin, 4);
  EXPECT_EQ(data.m_autoHideToolBarGap, 14);
}

TEST(GlobalDataTest, WithoutDesktopCompositionTheWrappersFallBack) {
  CDovoGlobalData data;
  // Null pointers stand for a Windows without these functions. Each wrapper then has to give its
  // fallback answer: -1 for the window procedure and FALSE for the rest.
  data.m_pfnDwmDefWindowProc = nullptr;
  data.m_pfnDwmIsCompositionEnabled = nullptr;
  data.m_pfnDwmExtendFrameIntoClientArea = nullptr;
  data.m_pfnDwmSetWindowAttribute = nullptr;
  EXPECT_EQ(data.DwmDefWindowProc(nullptr, WM_NCHITTEST, 0, 0), -1);
  EXPECT_FALSE(data.DwmIsCompositionEnabled());
  MARGINS margins = {1, 1, 1, 1};
  EXPECT_FALSE(data.DwmExtendFrameIntoClientArea(nullptr, &margins));
  EXPECT_FALSE(data.EnableWindowNcRendering(nullptr, TRUE));

  // Text meant for glass is drawn plainly.
  MemoryCanvas canvas(SIZE{80, 30});
  ::SetTextColor(canvas.dc(), RGB(255, 255, 255));
  ::SetBkMode(canvas.dc(), TRANSPARENT);
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The theme handle 1 is merely non-null and names no real theme, so the fallback must not use
  // it. FALSE says that glass drawing did not happen, although the text is still painted.
  EXPECT_FALSE(data.DrawTextOnGlass(reinterpret_cast<HTHEME>(1), dc, 0, 0, L"MMMM", CRect(0, 0, 80, 30),
                                    DT_LEFT | DT_TOP | DT_SINGLELINE));
  // Smoothed edges are not pure white, so only solid strokes are counted and the limit is kept
  // low.
  EXPECT_GT(canvas.countPixels(RGB(255, 255, 255), RECT{0, 0, 80, 30}), 10);

  // So is an icon.
  MemoryCanvas icons(SIZE{32, 32});
  EXPECT_FALSE(data.DrawIconOnGlass(reinterpret_cast<HTHEME>(1), CDC::FromHandle(icons.dc()),
                                    ::LoadIconW(nullptr, IDI_APPLICATION), CRect(0, 0, 32, 32)));
  // A new canvas is black, so fewer than 1024 black pixels means that the icon left a mark.
  EXPECT_LT(icons.countPixels(RGB(0, 0, 0), RECT{0, 0, 32, 32}), 32 * 32);
}

TEST(GlobalDataTest, OptionalLibrariesComeFromTheSystemDirectory) {
  wchar_t systemDirectory[MAX_PATH], path[MAX_PATH];
  ::GetSystemDirectoryW(systemDirectory, MAX_PATH);
  for (HMODULE module : {dovoGlobalData.m_moduleUser32, dovoGlobalData.m_moduleUxTheme, dovoGlobalData.m_moduleDwm}) {
    // A library may be absent, which is no failure here; only user32 is required, by the check
    // after the loop.
    if (module == nullptr) continue;
    ::GetModuleFileNameW(module, path, MAX_PATH);
    EXPECT_EQ(_wcsnicmp(path, systemDirectory, wcslen(systemDirectory)), 0) << CStringA(path).GetString();
  }
  EXPECT_NE(dovoGlobalData.m_moduleUser32, nullptr);
}

TEST(GlobalDataTest, NonClientMetricsHaveTheSizeOfTheComCtlVersion) {
  EXPECT_EQ(CDovoGlobalData::NonClientMetricsSize(0x60001), sizeof(NONCLIENTMETRICS));
  // The last member of NONCLIENTMETRICS, iPaddedBorderWidth, is an int that older systems do not
  // know, and they refuse a cbSize that includes it. Up to 0x60000 the size leaves it out; from
  // 0x60001 it is counted.
  EXPECT_EQ(CDovoGlobalData::NonClientMetricsSize(0x60000), sizeof(NONCLIENTMETRICS) - sizeof(int));
  EXPECT_EQ(CDovoGlobalData::NonClientMetricsSize(0x50050), sizeof(NONCLIENTMETRICS) - sizeof(int));
  NONCLIENTMETRICS metrics;
  ASSERT_TRUE(dovoGlobalData.GetNonClientMetrics(metrics));
  EXPECT_EQ(metrics.cbSize, CDovoGlobalData::NonClientMetricsSize(dovoGlobalData.GetComCtlVersion()));
  EXPECT_NE(metrics.lfMenuFont.lfHeight, 0);
}

TEST(GlobalDataTest, AWindowClassIsRegisteredOnceUnderItsFormattedName) {
  const CString first = dovoGlobalData.RegisterWindowClass(L"DovoProbe");
  const CString second = dovoGlobalData.RegisterWindowClass(L"DovoProbe");
  EXPECT_EQ(first, second);
  CString expected;
  // The name joins the prefix, instance, class style, cursor and background in hexadecimal: 8 is
  // CS_DBLCLKS, and 10 is sixteen, which is COLOR_BTNFACE + 1. Different settings thus give
  // different names, and equal ones share a class.
  expected.Format(L"DovoProbe:%llx:8:%llx:10",
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(AfxGetInstanceHandle())),
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(::LoadCursorW(nullptr, IDC_ARROW))));
  EXPECT_EQ(first, expected);
  WNDCLASSW info = {};
  ASSERT_TRUE(::GetClassInfoW(AfxGetInstanceHandle(), first, &info));
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

TEST(GlobalDataTest, ParentBackgroundIsDrawnByTheParentAtTheChildsOffset) {
  // The parent erases its left 40 pixels red and the rest blue.
  wintest::TestWindow parent(SIZE{200, 150}, [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message != WM_ERASEBKGND) return ::DefWindowProcW(window, message, wParam, lParam);
    HDC dc = reinterpret_cast<HDC>(wParam);
    const RECT left = {0, 0, 40, 150}, right = {40, 0, 200, 150};
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0)), blue = ::CreateSolidBrush(RGB(0, 0, 255));
    ::FillRect(dc, &left, red);
    ::FillRect(dc, &right, blue);
    ::DeleteObject(red);
    ::DeleteObject(blue);
    // A non-zero answer tells Windows that the background has been erased.
    return 1;
  });
  // The child's left edge lies at x 30 of the parent, so its columns 0 to 9 cover the last red
  // ones and column 10, at parent x 40, is the first blue one. The checks below sit on both sides
  // of that border.
  wintest::TestWindow child(parent.handle(), RECT{30, 20, 80, 70});
  CDovoGlobalData data;
  // Clearing the theme function makes the call take its own route, in which the parent has to
  // erase into the child's canvas.
  data.m_pfnDrawThemeParentBackground = nullptr;
  MemoryCanvas canvas(SIZE{50, 50});
  EXPECT_TRUE(data.DrawParentBackground(CWnd::FromHandle(child.handle()), CDC::FromHandle(canvas.dc())));
  EXPECT_TRUE(pixelIs(canvas, 5, 5, RGB(255, 0, 0)));
  EXPECT_TRUE(pixelIs(canvas, 9, 40, RGB(255, 0, 0)));
  EXPECT_TRUE(pixelIs(canvas, 10, 5, RGB(0, 0, 255)));
  EXPECT_TRUE(pixelIs(canvas, 45, 45, RGB(0, 0, 255)));

  // A clip rectangle limits what the parent paints.
  MemoryCanvas clipped(SIZE{50, 50});
  // The clip is in the child's coordinates. Pixel 15,5 lies inside it and turns blue; 25,25 lies
  // outside and stays black.
  RECT clip = {0, 0, 20, 20};
  EXPECT_TRUE(data.DrawParentBackground(CWnd::FromHandle(child.handle()), CDC::FromHandle(clipped.dc()), &clip));
  EXPECT_TRUE(pixelIs(clipped, 15, 5, RGB(0, 0, 255)));
  EXPECT_TRUE(pixelIs(clipped, 25, 25, RGB(0, 0, 0)));

  // A clip the caller set holds during the call and is still in force after it.
  MemoryCanvas callerClipped(SIZE{50, 50});
  HDC dc = callerClipped.dc();
  ::IntersectClipRect(dc, 10, 0, 50, 50);
  EXPECT_TRUE(data.DrawParentBackground(CWnd::FromHandle(child.handle()), CDC::FromHandle(dc), &clip));
  // Only the overlap of both clips, x 10 to 19 and y 0 to 19, may be painted: 5,5 is outside the
  // caller's clip and 25,25 outside the one passed in.
  EXPECT_TRUE(pixelIs(callerClipped, 5, 5, RGB(0, 0, 0)));
  EXPECT_TRUE(pixelIs(callerClipped, 15, 5, RGB(0, 0, 255)));
  EXPECT_TRUE(pixelIs(callerClipped, 25, 25, RGB(0, 0, 0)));
  // The box must still reach to 50; a limit of 20 would mean that the passed clip had been left in
  // the device context.
  RECT kept = {};
  EXPECT_EQ(::GetClipBox(dc, &kept), SIMPLEREGION);
  EXPECT_EQ(kept.left, 10);
  EXPECT_EQ(kept.right, 50);
  EXPECT_EQ(kept.bottom, 50);
}

// A drawn glyph takes the button-text colour of the scheme in force when it
// is drawn: switching schemes recolours it.
TEST(GlobalDataTest, ASchemeChangeRecoloursTheGlyphs) {
  const UINT frame = 6;  // a full 9 x 9 frame; its corner is ink
  const COLORREF schemes[] = {RGB(0, 0, 0), RGB(200, 0, 0), RGB(0, 0, 160)};
  for (const COLORREF text : schemes) {
    SCOPED_TRACE(text);
    // Declared inside the loop, so each scheme is undone before the next is set and the saved
    // colours are always the real ones.
    SystemColours scheme{{COLOR_BTNTEXT, text}};
    dovoGlobalData.UpdateSysColors();
    MemoryCanvas canvas(SIZE{20, 20});
    ASSERT_TRUE(CDovoGlyphImages::Draw(CDC::FromHandle(canvas.dc()), frame, CPoint(5, 5)));
    EXPECT_TRUE(pixelIs(canvas, 5, 5, text));
  }
  // The last scheme has been undone by now, but the shared cache still holds its colours; this
  // refresh keeps them from leaking into later tests.
  dovoGlobalData.UpdateSysColors();
}

// Frames are found through parents, and through the owner of a floating
// mini frame; windows outside any frame have none.
TEST(GlobalDataTest, TheParentFrameOfAWindow) {
  wintest::TestWindow mainWindow(SIZE{200, 150});
  wintest::TestWindow pane(mainWindow.handle(), RECT{0, 0, 100, 100});
  wintest::TestWindow control(pane.handle(), RECT{0, 0, 50, 20});
  // A top-level window without a parent. Setting GWLP_HWNDPARENT on such a window gives it an
  // owner, which is the link the lookup has to follow from a mini frame.
  wintest::TestWindow floating(SIZE{80, 60});
  ::SetWindowLongPtrW(floating.handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(mainWindow.handle()));
  wintest::TestWindow floatingBar(floating.handle(), RECT{0, 0, 40, 20});
  wintest::TestWindow alone(SIZE{50, 50});
  CFrameWnd frame;
  CDovoMiniFrameWnd miniFrame;
  // Attaching enters the frame objects in MFC's handle map, so a lookup by window handle yields
  // these very objects, which the test compares by address.
  frame.Attach(mainWindow.handle());
  miniFrame.Attach(floating.handle());
  const struct {
    const char* name;
    HWND window;
    // The search starts above the window itself: the main frame has nothing above it and gets
    // null, and the mini frame gets its owner rather than itself.
    CFrameWnd* expected;
  } cases[] = {
      {"a child", pane.handle(), &frame},
      {"a grandchild", control.handle(), &frame},
      {"a bar in a mini frame", floatingBar.handle(), &miniFrame},
      {"the mini frame", floating.handle(), &frame},
      {"the frame itself", mainWindow.handle(), nullptr},
      {"a window outside frames", alone.handle(), nullptr},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(GetParentFrameWnd(CWnd::FromHandle(test.window)), test.expected) << test.name;
  }
  EXPECT_EQ(GetParentFrameWnd(nullptr), nullptr);
  // The windows belong to the TestWindow objects, so both frames let go of them before their
  // destructors could destroy them.
  miniFrame.Detach();
  frame.Detach();
}

}  // namespace
