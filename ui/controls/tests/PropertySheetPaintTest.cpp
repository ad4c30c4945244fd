/*
 * Tests what a property sheet and its page list paint, by probing pixels and by reading which
 * drawing calls reached the look. The sheet is created first, then its state is adjusted where a
 * case needs it, the look's record is cleared where calls are counted, and a single message makes
 * the window draw, mostly onto a canvas in memory. Unusual colours for lines and pictures tie a
 * pixel to its source. Canvas and client coordinates are the same, so rectangles taken from the
 * windows can be used directly as probe positions.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoListBox.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace dialogtest {
namespace {

using PropertySheetPaintTest = DialogTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kPicture = RGB(200, 30, 90);

// Gives the four line colours values no theme has, so a probe tells the
// look's bar colours from the system's button colours; restores them after.
class DistinctLineColours {
 public:
  // The old values are saved in the initialisers, which run before the body overwrites them. The
  // colours are global, so the object has to live as long as the drawing it is meant for.
  DistinctLineColours()
      : m_barShadow(dovoGlobalData.m_colorBarShadow),
        m_barHighlight(dovoGlobalData.m_colorBarHighlight),
        m_shadow(dovoGlobalData.m_colorShadow),
        m_highlight(dovoGlobalData.m_colorBtnHighlight) {
    dovoGlobalData.m_colorBarShadow = kBarShadow;
    dovoGlobalData.m_colorBarHighlight = kBarHighlight;
    dovoGlobalData.m_colorShadow = kShadow;
    dovoGlobalData.m_colorBtnHighlight = kHighlight;
  }
  ~DistinctLineColours() {
    dovoGlobalData.m_colorBarShadow = m_barShadow;
    dovoGlobalData.m_colorBarHighlight = m_barHighlight;
    dovoGlobalData.m_colorShadow = m_shadow;
    dovoGlobalData.m_colorBtnHighlight = m_highlight;
  }
  // A copy would write the saved values back a second time, possibly over colours set since, so
  // copying is ruled out.
  DistinctLineColours(const DistinctLineColours&) = delete;
  DistinctLineColours& operator=(const DistinctLineColours&) = delete;

  static constexpr COLORREF kBarShadow = RGB(10, 20, 30);
  static constexpr COLORREF kBarHighlight = RGB(40, 50, 60);
  static constexpr COLORREF kShadow = RGB(70, 80, 90);
  static constexpr COLORREF kHighlight = RGB(100, 110, 120);

  // Picks the colour a probe should find: the look's bar colour when the flag is true, the
  // system's button colour otherwise.
  static COLORREF Shadow(bool bar) { return bar ? kBarShadow : kShadow; }
  static COLORREF Highlight(bool bar) { return bar ? kBarHighlight : kHighlight; }

 private:
  COLORREF m_barShadow;
  COLORREF m_barHighlight;
  COLORREF m_shadow;
  COLORREF m_highlight;
};

// A one-image strip of a single colour, as a backstage page shows behind itself.
class SolidPicture {
 public:
  explicit SolidPicture(CSize size) {
    HDC screen = ::GetDC(nullptr);
    // The bitmap is made compatible with the screen and not with the memory DC, which starts out
    // monochrome and would lose the colour.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    HBRUSH brush = ::CreateSolidBrush(kPicture);
    const RECT all = {0, 0, size.cx, size.cy};
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    // The image size equals the whole bitmap and is set before the bitmap is added, so the strip
    // counts as one image.
    m_images.SetImageSize(size);
    m_images.AddImage(bitmap);
    ::DeleteObject(bitmap);
  }
  CDovoToolBarImages m_images;
};

// A sheet of one page of the test templates.
struct OnePageSheet {
  // Leaves creation to the caller, who can then set fields before or after Create and has to
  // destroy the window. Both members are already built when the body adds the page.
  OnePageSheet(CDovoPropertySheet::PropSheetLook look, bool styled, BOOL lookCaption = FALSE) {
    sheet.SetLook(look);
    sheet.EnableVisualManagerStyle(styled, lookCaption);
    sheet.AddPage(&page);
  }

  CDovoPropertySheet sheet{_T("Sheet")};
  CDovoPropertyPage page{IDD_SHEET_PAGE_NAME};
};

CRect PageRectInSheet(CPropertySheet& sheet) {
  CRect rect;
  // Needs a created sheet with an active page. The rectangle comes in screen coordinates and is
  // turned into the sheet's client coordinates.
  sheet.GetActivePage()->GetWindowRect(rect);
  sheet.ScreenToClient(rect);
  return rect;
}

// What the sheet paints on WM_ERASEBKGND, without its children.
wintest::MemoryCanvas EraseOf(CWnd& sheet) {
  CRect client;
  sheet.GetClientRect(client);
  return wintest::renderDrawing(client.Size(),
                                [&](HDC dc) { sheet.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)); });
}

struct WizardLineCase {
  const char* name;
  CDovoPropertySheet::PropSheetLook look;
  bool styled;
  BOOL highContrast;
  // 0 keeps what the sheet set up itself.
  int lineHeight;
  // Whether a line is expected at all; the two flags after it matter only if it is.
  bool line;
  // True for the look's bar colours, false for the system's button colours.
  bool barColours;
  // True when the line runs across the whole client area on a white ground, false when it stops at
  // the page's edges.
  bool fullWidthOverWhite;
};

const WizardLineCase kWizardLineCases[] = {
    {"styled classic wizard", CDovoPropertySheet::PropSheetLook_Wizard, true, FALSE, 0, true, true, false},
    {"unstyled classic wizard given a line", CDovoPropertySheet::PropSheetLook_Wizard, false, FALSE, 1, true, false,
     false},
    {"unstyled classic wizard", CDovoPropertySheet::PropSheetLook_Wizard, false, FALSE, 0, false, false, false},
    {"tabbed sheet given a line", CDovoPropertySheet::PropSheetLook_Tabs, true, FALSE, 1, false, false, false},
    {"unstyled glass wizard", CDovoPropertySheet::PropSheetLook_WizardOnGlass, false, FALSE, 0, true, false, true},
    {"unstyled glass wizard, high contrast", CDovoPropertySheet::PropSheetLook_WizardOnGlass, false, TRUE, 0, true,
     false, false},
    {"styled glass wizard", CDovoPropertySheet::PropSheetLook_WizardOnGlass, true, FALSE, 0, true, true, false},
};

TEST_F(PropertySheetPaintTest, WizardLineLiesWhereThePlatformDividerWasInTheColoursOfTheStyle) {
  const DistinctLineColours colours;
  for (const WizardLineCase& test : kWizardLineCases) {
    SCOPED_TRACE(test.name);
    dovoGlobalData.m_highContrastBlack = test.highContrast;
    OnePageSheet made(test.look, test.styled);
    CDovoPropertySheet& sheet = made.sheet;
    ASSERT_TRUE(sheet.Create());
    // Written after Create, because the sheet sets up its own height by then and would replace an
    // earlier value.
    if (test.lineHeight != 0) sheet.m_wizardLineHeight = test.lineHeight;

    const CRect pageRect = PageRectInSheet(sheet);
    // The probe at x 0 has to lie beside the page, or it could not tell a full-width line from one
    // as wide as the page.
    ASSERT_GT(pageRect.left, 0);
    // The line lies as far below the page as the page lies below the header. With a header of 40
    // and a page from 51 to 250, the gap is 11 and the line is at 250 + 51 - 40 = 261.
    const int y = pageRect.bottom + pageRect.top - sheet.m_headerHeight;
    const wintest::MemoryCanvas canvas = EraseOf(sheet);
    const COLORREF shadow = colours.Shadow(test.barColours);
    const COLORREF highlight = colours.Highlight(test.barColours);
    const int inside = pageRect.left + pageRect.Width() / 2;
    // The line is two pixels high, shadow above highlight. Comparing the match with the flag also
    // checks that cases without a line have neither colour there.
    EXPECT_EQ(canvas.pixel(inside, y) == shadow, test.line);
    EXPECT_EQ(canvas.pixel(inside, y + 1) == highlight, test.line);
    if (test.line) {
      EXPECT_EQ(canvas.pixel(0, y) == shadow, test.fullWidthOverWhite);
      // The page's right edge is exclusive, so this is the first pixel past the page.
      EXPECT_EQ(canvas.pixel(pageRect.right, y + 1) == highlight, test.fullWidthOverWhite);
      EXPECT_EQ(canvas.pixel(0, y - 1) == kWhite, test.fullWidthOverWhite);
      // The row at the header height itself can hold the highlight of the header's own line, so
      // the ground is probed one row further down.
      EXPECT_EQ(canvas.pixel(inside, sheet.m_headerHeight + 1) == kWhite, test.fullWidthOverWhite);
    }
    sheet.DestroyWindow();
  }
}

struct HeaderStripCase {
  const char* name;
  bool styled;
  BOOL glass;
  // What the recording look answers when asked whether the header line should stay.
  BOOL lookKeepsLine;
  // Whether the look is expected to be asked to fill the strip.
  bool lookFills;
  bool line;
};

const HeaderStripCase kHeaderStripCases[] = {
    {"styled", true, FALSE, TRUE, true, true},
    {"styled, the look takes the line away", true, FALSE, FALSE, true, false},
    {"unstyled", false, FALSE, TRUE, false, true},
    {"styled on glass", true, TRUE, TRUE, false, false},
    {"unstyled on glass", false, TRUE, TRUE, false, false},
};

TEST_F(PropertySheetPaintTest, GlassWizardHeaderStripIsBlackOnGlassAndElseFilledAndUnderlined) {
  const DistinctLineColours colours;
  for (const HeaderStripCase& test : kHeaderStripCases) {
    SCOPED_TRACE(test.name);
    m_look.m_propSheetHeaderLine = test.lookKeepsLine;
    OnePageSheet made(CDovoPropertySheet::PropSheetLook_WizardOnGlass, test.styled);
    CDovoPropertySheet& sheet = made.sheet;
    ASSERT_TRUE(sheet.Create());
    // Glass is set by hand after Create, so the result does not hang on whether the desktop
    // running the test has it.
    sheet.m_glassOn = test.glass;
    m_look.clear();

    const wintest::MemoryCanvas canvas = EraseOf(sheet);
    CRect strip;
    sheet.GetClientRect(strip);
    strip.bottom = sheet.m_headerHeight;
    // The strip loses a row in the area check below, so it must be high enough to leave something
    // to count.
    ASSERT_GT(strip.Height(), 2);
    EXPECT_EQ(m_look.count("OnFillPropSheetHeaderArea"), test.lookFills ? 1 : 0);
    if (test.lookFills) {
      EXPECT_EQ(m_look.lastArguments("OnFillPropSheetHeaderArea"),
                wintest::RecordingLook::describe(&sheet) + " " + wintest::RecordingLook::describe(strip));
    }
    // The last row of the strip carries the line's shadow and is left out of the count.
    const CRect aboveLine(strip.left, strip.top, strip.right, strip.bottom - 1);
    // On glass each pixel must be black, since the desktop shows glass through black: a strip of
    // 400 by 40 needs 400 * 39 = 15600. Off glass the count has to fall short of that.
    EXPECT_EQ(canvas.countPixels(kBlack, aboveLine) == aboveLine.Width() * aboveLine.Height(), test.glass == TRUE);
    const COLORREF shadow = colours.Shadow(test.styled);
    const COLORREF highlight = colours.Highlight(test.styled);
    // The line straddles the strip's lower edge, with the shadow in its last row and the highlight
    // in the first row beneath.
    EXPECT_EQ(canvas.pixel(strip.CenterPoint().x, strip.bottom - 1) == shadow, test.line);
    EXPECT_EQ(canvas.pixel(strip.CenterPoint().x, strip.bottom) == highlight, test.line);
    sheet.DestroyWindow();
  }
  m_look.m_propSheetHeaderLine = TRUE;
}

TEST_F(PropertySheetPaintTest, BackstageSheetIsWhiteWithThePagePictureAndNoNavigationLine) {
  const DistinctLineColours colours;
  const SolidPicture picture(CSize(20, 12));
  for (const BOOL backstage : {FALSE, TRUE}) {
    SCOPED_TRACE(backstage ? "backstage" : "styled tabs with a navigation frame");
    CDovoPropertySheet sheet(_T("Sheet"));
    sheet.EnableVisualManagerStyle();
    // Backstage mode takes the navigation frame away.
    sheet.m_backstageMode = backstage;
    sheet.m_navigationFrame = !backstage;
    CDovoPropertyPage page(IDD_SHEET_PAGE_NAME);
    // The picture's place is given in the page's client coordinates and has the size of the image,
    // so it is neither cut nor stretched.
    page.m_rectBackstagePicture = CRect(CPoint(5, 7), CSize(20, 12));
    page.m_pBackstagePicture = const_cast<CDovoToolBarImages*>(&picture.m_images);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    m_look.clear();

    const wintest::MemoryCanvas canvas = EraseOf(sheet);
    CRect client;
    sheet.GetClientRect(client);
    const CRect pageRect = PageRectInSheet(sheet);
    // Exactly one of the two fills is used, depending on the mode.
    EXPECT_EQ(m_look.count("OnFillWhiteDialog"), backstage ? 1 : 0);
    EXPECT_EQ(m_look.count("OnFillDialog"), backstage ? 0 : 1);
    // Both outer columns are probed, because the navigation line runs the full width of the sheet,
    // just below the page.
    for (const int x : {0, static_cast<int>(client.right) - 1}) {
      EXPECT_EQ(canvas.pixel(x, pageRect.bottom + 1) == colours.kBarShadow, !backstage) << x;
    }
    EXPECT_EQ(canvas.pixel(0, 0) == kWhite, backstage == TRUE);
    CRect shown = page.m_rectBackstagePicture;
    // From here the rectangle is in the sheet's coordinates, like the canvas.
    page.MapWindowPoints(&sheet, shown);
    // In backstage mode all 20 * 12 = 240 pixels must show the picture. The page itself is not
    // painted here, so the colour comes from the sheet.
    EXPECT_EQ(canvas.countPixels(kPicture, shown) == shown.Width() * shown.Height(), backstage == TRUE);
    sheet.DestroyWindow();
  }
}

// A list box that serves a sheet as its page list.
class SheetList : public CDovoListBox {
 public:
  // Set in the constructor, so the list already has both flags when its window is created and
  // first measured or drawn.
  SheetList() {
    m_bPropertySheetNavigator = TRUE;
    m_bVisualManagerStyle = TRUE;
  }
};

TEST_F(PropertySheetPaintTest, BackstageSheetListDrawsThePagePictureAndARuleAtItsRightEdge) {
  const SolidPicture picture(CSize(30, 20));
  CDovoPropertySheet sheet(_T("Sheet"));
  sheet.EnableVisualManagerStyle();
  CDovoPropertyPage page(IDD_SHEET_PAGE_NAME);
  page.m_rectBackstagePicture = CRect(CPoint(2, 3), CSize(30, 20));
  page.m_pBackstagePicture = const_cast<CDovoToolBarImages*>(&picture.m_images);
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create());
  // The list overlaps the page's corner, so part of the picture falls on it.
  CRect pageRect = PageRectInSheet(sheet);
  // With the page's corner at 50, 20 the list spans 10 to 70 across and 10 to 80 down. The picture
  // starts at 52, 23 and is 30 wide, so the list covers its left part only.
  const CRect listRect(pageRect.left - 40, pageRect.top - 10, pageRect.left + 20, pageRect.top + 60);
  for (const BOOL backstage : {FALSE, TRUE}) {
    SCOPED_TRACE(backstage ? "backstage" : "plain");
    SheetList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, listRect, &sheet,
                            CDovoPropertySheet::kListId));
    // The message goes to the list alone; the sheet itself stays out of backstage mode.
    if (backstage) list.SendMessage(DOVO_WM_ONSETCONTROLBACKSTAGEMODE);
    list.AddString(_T("Name"));
    m_look.clear();

    CRect client;
    list.GetClientRect(client);
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(
        client.Size(), [&](HDC dc) { list.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); });
    // The rule is one pixel wide, two pixels in from the right edge: column 57 of a client 60
    // wide.
    const CRect rule(client.right - 3, client.top, client.right - 2, client.bottom);
    EXPECT_EQ(m_look.count("OnDrawEtchedSeparator"), backstage ? 1 : 0);
    if (backstage) {
      // Searches within the recorded arguments, so only the rectangle and the direction are tied
      // down and not the text around them.
      EXPECT_NE(
          m_look.lastArguments("OnDrawEtchedSeparator").find(wintest::RecordingLook::describe(rule) + " vertical"),
          std::string::npos);
    }
    CRect shown = page.m_rectBackstagePicture;
    page.MapWindowPoints(&list, shown);
    // Cut to the part of the picture inside the list and left of the rule, whose column would
    // otherwise spoil the count.
    shown.IntersectRect(shown, CRect(client.left, client.top, client.right - 3, client.bottom));
    // An empty rectangle would make the next check compare 0 with 0 and pass in backstage mode
    // without a single pixel seen.
    ASSERT_FALSE(shown.IsRectEmpty());
    EXPECT_EQ(canvas.countPixels(kPicture, shown) == shown.Width() * shown.Height(), backstage == TRUE);
    // The next round creates its list with the same identifier and place, so this one has to go
    // first.
    list.DestroyWindow();
  }
  sheet.DestroyWindow();
}

TEST_F(PropertySheetPaintTest, StyledChildSheetWithABorderLetsTheLookDrawItsFrame) {
  struct Case {
    const char* name;
    DWORD style;
    bool styled;
    // Expected only when the sheet has both the style and a border; each of the other two cases
    // lacks one of them.
    bool lookBorder;
  };
  const Case cases[] = {
      {"styled bordered child", WS_CHILD | WS_VISIBLE | WS_BORDER, true, true},
      {"unstyled bordered child", WS_CHILD | WS_VISIBLE | WS_BORDER, false, false},
      {"styled child without a border", WS_CHILD | WS_VISIBLE, true, false},
  };
  wintest::TestWindow host(SIZE{600, 400});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    OnePageSheet made(CDovoPropertySheet::PropSheetLook_Tabs, test.styled);
    CDovoPropertySheet& sheet = made.sheet;
    ASSERT_TRUE(sheet.Create(CWnd::FromHandle(host.handle()), test.style));
    m_look.clear();
    // A wParam of 1 stands for the whole frame in place of an update region.
    sheet.SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(m_look.count("OnDrawWindowBorder"), test.lookBorder ? 1 : 0);
    if (test.lookBorder) {
      EXPECT_EQ(m_look.lastArguments("OnDrawWindowBorder"), wintest::RecordingLook::describe(&sheet));
    }
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetPaintTest, NewCaptionRepaintsTheFrameTheLookDraws) {
  // The look is willing to draw captions in both rounds, so only the sheet's own setting makes the
  // difference.
  m_look.m_ownerDrawCaption = TRUE;
  for (const bool lookCaption : {false, true}) {
    SCOPED_TRACE(lookCaption ? "look draws the caption" : "platform draws the caption");
    OnePageSheet made(CDovoPropertySheet::PropSheetLook_Tabs, true, lookCaption);
    CDovoPropertySheet& sheet = made.sheet;
    ASSERT_TRUE(sheet.Create());
    // Finishes the painting still due from creation, so that a frame repaint recorded after the
    // clear comes from the new caption.
    sheet.UpdateWindow();
    m_look.clear();
    sheet.SetWindowText(_T("Renamed"));
    CString caption;
    sheet.GetWindowText(caption);
    EXPECT_EQ(caption, CString(_T("Renamed")));
    // Any number above zero will do, since Windows may have the frame painted more than once for
    // one change.
    EXPECT_EQ(m_look.count("OnNcPaint") > 0, lookCaption);
    sheet.DestroyWindow();
  }
}

}  // namespace
}  // namespace dialogtest
