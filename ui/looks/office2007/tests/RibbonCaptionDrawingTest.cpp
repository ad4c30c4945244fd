/*
 * Draws ribbon captions through the look's OnDrawRibbonCaption, for a real frame window with a
 * ribbon bar attached, and checks both the skins and the text. RibbonFrame supplies the window and
 * the bar, and each test sets title, style, activation or bar fields on them before it draws. The
 * skin tests take their look from a FrameOracle and decode pixels of an in-memory canvas. The text
 * tests use TextRecordingLook, which keeps the arguments of DrawNcText, so they compare strings,
 * colour and glow without reading pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/looks/core/tests/Win7Plus.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/LookFramedWindow.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

constexpr SIZE kCanvas = {300, 50};
const CRect kCaption(10, 10, 290, 40);
const CRect kText(140, 10, 290, 40);
const CRect kQAT(40, 14, 90, 36);
// Inside the toolbar, which spans x 40 to 90. The next point, at x 120, lies to the right of the
// toolbar and its customize button (up to 100) and to the left of the text (from 140), so only the
// caption's background can show there.
const CPoint kInQAT(65, 25);
const CPoint kBesideQAT(120, 25);

// A shown frame with a ribbon bar window in it; the bar's quick access
// toolbar sits in the caption.
class RibbonFrame {
 public:
  explicit RibbonFrame(CDovoVisualManager2007& look)
      : frame_(look), ribbonWindow_(frame_.wnd().GetSafeHwnd(), {0, 0, 240, 40}) {
    // The bar borrows a window that ribbonWindow_ owns; it doesn't create one.
    ribbon_.Attach(ribbonWindow_.handle());
    ribbon_.m_bQuickAccessToolbarOnTop = TRUE;
    ribbon_.m_rectQAT = kQAT;
    ribbon_.m_rectQATCustomize = CRect(kQAT.right, kQAT.top, kQAT.right + 10, kQAT.bottom);
    ribbon_.m_nQATElements = 3;
  }
  // Detach must come before the members are destroyed: a CWnd still attached would destroy the
  // window in its own destructor, although ribbonWindow_ owns it.
  ~RibbonFrame() { ribbon_.Detach(); }

  LookFramedWindow<CDovoFrameWnd>& frame() { return frame_; }
  CDovoRibbonBar& ribbon() { return ribbon_; }

 private:
  // The order matters: the ribbon window is built with the frame's handle, so the frame has to be
  // constructed first, and it is destroyed last.
  LookFramedWindow<CDovoFrameWnd> frame_;
  CDovoRibbonBar ribbon_;
  wintest::TestWindow ribbonWindow_;
};

TEST(RibbonCaptionDrawingTest, TheCaptionAndItsToolbarTakeTheFrameOfTheActivation) {
  FrameOracle oracle;
  struct Case {
    const char* name;
    FrameOracle::Type type;
    int elements;
    DWORD hideFlags;
    BOOL active;
    bool toolbar;
  };
  // In type 20 the toolbar's skin needs more than one element and no hide flag; in type 10 a
  // single element is enough.
  const Case cases[] = {
      {"active", FrameOracle::kType20, 3, 0, TRUE, true},
      {"inactive", FrameOracle::kType20, 3, 0, FALSE, true},
      {"one element", FrameOracle::kType20, 1, 0, TRUE, false},
      {"second hide state", FrameOracle::kType20, 3, 2, FALSE, false},
      {"type 10, one element", FrameOracle::kType10, 1, 0, FALSE, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoVisualManager2007* look = oracle.MakeCurrent(test.type);
    ASSERT_NE(look, nullptr);
    RibbonFrame frame(*look);
    // An empty title keeps letters away from the probed pixels.
    frame.frame().wnd().SetWindowText(L"");
    frame.ribbon().m_nQATElements = test.elements;
    frame.ribbon().m_dwHideFlags = test.hideFlags;
    frame.frame().Activate(test.active);
    wintest::MemoryCanvas canvas(kCanvas);
    CRect text = kText;
    look->OnDrawRibbonCaption(CDC::FromHandle(canvas.dc()), &frame.ribbon(), kCaption, text);
    // The expected frame number: 0 for an active window, 1 for an inactive one, for toolbar and
    // caption alike.
    const int image = test.active ? 0 : 1;
    const FrameOracle::Part inQAT = oracle.Decode(canvas.pixel(kInQAT.x, kInQAT.y));
    EXPECT_EQ(inQAT.image, test.toolbar ? "RB_CAPTION_QA" : "MAINBRD_CAPTION");
    EXPECT_EQ(inQAT.frame, image);
    // Below type 20 a gradient fills the caption inside the skin's frame.
    const CPoint back = test.type == FrameOracle::kType20 ? kBesideQAT : CPoint(kCaption.left, kCaption.top);
    EXPECT_EQ(oracle.Decode(canvas.pixel(back.x, back.y)).image, "MAINBRD_CAPTION");
    EXPECT_EQ(oracle.Decode(canvas.pixel(back.x, back.y)).frame, image);
  }
}

TEST(RibbonCaptionDrawingTest, OnGlassTheCaptionLeavesItsBackground) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  RibbonFrame frame(*look);
  frame.frame().wnd().SetWindowText(L"");
  frame.ribbon().m_nQATElements = 1;
  frame.ribbon().m_bIsTransparentCaption = TRUE;
  wintest::MemoryCanvas canvas(kCanvas);
  CRect text = kText;
  look->OnDrawRibbonCaption(CDC::FromHandle(canvas.dc()), &frame.ribbon(), kCaption, text);
  // Black is the untouched canvas, so neither skin nor gradient was painted here.
  EXPECT_EQ(canvas.pixel(kBesideQAT.x, kBesideQAT.y), RGB(0, 0, 0));
}

// Records the caption text the look asks for instead of drawing it.
class TextRecordingLook : public CDovoVisualManager2007 {
 public:
  // Sets the loaded flag by hand, since this look is built directly and not through the oracle.
  TextRecordingLook() { m_bLoaded = TRUE; }
  void DrawNcText(CDC* /*pDC*/, CRect& /*rect*/, const CString& strTitle, const CString& strDocument, BOOL bPrefix,
                  BOOL /*bActive*/, BOOL /*bRTL*/, BOOL /*bCenter*/, BOOL /*bGlass*/, int nGlowSize,
                  COLORREF clrText) override {
    title = strTitle;
    document = strDocument;
    prefix = bPrefix;
    glow = nGlowSize;
    colour = clrText;
  }

  CString title, document;
  // Neither -1 is a value the tests expect, so a caption that never reaches DrawNcText fails the
  // checks on prefix and glow.
  BOOL prefix = -1;
  int glow = -1;
  COLORREF colour = 0;
};

TEST(RibbonCaptionDrawingTest, AMaximizedCaptionIsWhiteWithoutGlowBeforeWindows7) {
  // Passed as the text colour when the caption sets none of its own; RGB() can't produce this
  // value.
  constexpr COLORREF kLookColours = static_cast<COLORREF>(-1);
  struct Case {
    const char* name;
    BOOL maximized;
    BOOL win7;
    COLORREF colour;
    int glow;
  };
  const Case cases[] = {{"restored", FALSE, FALSE, kLookColours, 10},
                        {"maximized", TRUE, FALSE, RGB(255, 255, 255), 0},
                        {"maximized, Windows 7", TRUE, TRUE, kLookColours, 10}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Declared before the look and the frame, so the chosen Windows version holds from their
    // construction until after their destruction.
    const Win7Plus win7(test.win7);
    TextRecordingLook look;
    RibbonFrame frame(look);
    if (test.maximized) frame.frame().wnd().ShowWindow(SW_MAXIMIZE);
    wintest::MemoryCanvas canvas(kCanvas);
    CRect text = kText;
    look.OnDrawRibbonCaption(CDC::FromHandle(canvas.dc()), &frame.ribbon(), kCaption, text);
    EXPECT_EQ(look.colour, test.colour);
    EXPECT_EQ(look.glow, test.glow);
  }
}

TEST(RibbonCaptionDrawingTest, TheTitleSplitsAsAFramesCaptionDoes) {
  struct Case {
    LPCTSTR text;
    DWORD style;
    LPCTSTR title;
    LPCTSTR document;
    BOOL prefix;
  };
  // In the first row the title is found at the end: "inbox.mbx" becomes the document, and the
  // separator stays with the title. In the second the title comes first and keeps the separator
  // behind it. Without FWS_ADDTOTITLE the whole text is the title and the document is empty.
  const Case cases[] = {
      {L"inbox.mbx - Mailbox Viewer", FWS_ADDTOTITLE | FWS_PREFIXTITLE, L" - Mailbox Viewer", L"inbox.mbx", TRUE},
      {L"Mailbox Viewer - inbox.mbx", FWS_ADDTOTITLE, L"Mailbox Viewer - ", L"inbox.mbx", FALSE},
      // Without the prefix flag only a title at the start splits the text.
      {L"Re: Mailbox Viewer - notes", FWS_ADDTOTITLE, L"Mailbox Viewer", L"", FALSE},
      {L"Mailbox Viewer - inbox.mbx", 0, L"Mailbox Viewer - inbox.mbx", L"", FALSE},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(CStringA(test.text).GetString());
    TextRecordingLook look;
    RibbonFrame frame(look);
    CDovoFrameWnd& wnd = frame.frame().wnd();
    // Both flags are removed before the row's own are added, so no flag from the window's creation
    // can affect the split.
    wnd.ModifyStyle(FWS_ADDTOTITLE | FWS_PREFIXTITLE, test.style);
    // This is the title that is looked for in the window text; the text itself is set separately
    // on the next line.
    wnd.SetTitle(L"Mailbox Viewer");
    wnd.SetWindowText(test.text);
    wintest::MemoryCanvas canvas(kCanvas);
    CRect text = kText;
    look.OnDrawRibbonCaption(CDC::FromHandle(canvas.dc()), &frame.ribbon(), kCaption, text);
    EXPECT_EQ(CStringA(look.title), CStringA(test.title));
    EXPECT_EQ(CStringA(look.document), CStringA(test.document));
    EXPECT_EQ(look.prefix, test.prefix);
  }
}

}  // namespace
