/*
 * Checks when the static control draws its own text and with which colour, font and layout. Most
 * tests give the text a marker colour and then count its pixels or measure the bounds they cover
 * in a capture of the window. The glass and etched line tests compare the arguments that the
 * recording look received instead. The order is create, then a mode message, then painting; tests
 * that build more than one static destroy the old window first, because m_control is reused.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/controls/tests/InkBounds.h"
#include "ui/controls/tests/LookControlTest.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// The control's own text colour in these tests. The system's drawing does not know m_clrText, so
// red pixels show that the class drew the text.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

class StaticTest : public controltest::LookControlTest<CDovoStatic> {
 protected:
  // The default rectangle gives a client area of 200 by 50, which the glass and backstage tests
  // rely on.
  void create(LPCTSTR text, DWORD style, CRect rect = CRect(10, 10, 210, 60)) {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_control.Create(text, WS_CHILD | WS_VISIBLE | style, rect, CWnd::FromHandle(m_host.handle()), 100));
    // Set after creation and before any forced paint, so each new static starts with the marker
    // colour.
    m_control.m_clrText = kRed;
  }

  void enterLookMode() { ASSERT_EQ(m_control.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE), 0); }

  // Invalidate only marks the window; pumping the messages delivers the paint with the current
  // text, font and state before the capture is taken.
  wintest::MemoryCanvas paintedStatic() {
    m_control.Invalidate();
    wintest::pumpPendingMessages();
    return wintest::captureClient(m_control.GetSafeHwnd());
  }
};

// The last field is the expected outcome: whether any text in the marker colour turns up.
struct KindCase {
  const char* name;
  DWORD style;
  BOOL lookMode;
  bool drawnByClass;
};

// The class imitates only the text statics; icons, bitmaps, simple and
// no-wrap statics keep the system's drawing even when the look draws.
TEST_F(StaticTest, DrawsOnlyTextStaticsAndOnlyInLookMode) {
  const KindCase cases[] = {
      {"left", SS_LEFT, TRUE, true},      {"centre", SS_CENTER, TRUE, true},
      {"right", SS_RIGHT, TRUE, true},    {"left without look mode", SS_LEFT, FALSE, false},
      {"icon", SS_ICON, TRUE, false},     {"bitmap", SS_BITMAP, TRUE, false},
      {"simple", SS_SIMPLE, TRUE, false}, {"left without word wrap", SS_LEFTNOWORDWRAP, TRUE, false},
  };
  for (const KindCase& kind : cases) {
    SCOPED_TRACE(kind.name);
    create(L"Mailbox", kind.style);
    ASSERT_EQ(m_control.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, kind.lookMode), 0);
    const wintest::MemoryCanvas canvas = paintedStatic();
    ASSERT_TRUE(canvas.valid());
    const int redPixels = canvas.countPixels(kRed, RECT{0, 0, canvas.size().cx, canvas.size().cy});
    // Works both ways: a kind drawn by the class needs at least one red pixel, and the other kinds
    // must have none.
    EXPECT_EQ(redPixels > 0, kind.drawnByClass) << redPixels << " pixels in the text colour";
    m_control.DestroyWindow();
  }
}

TEST_F(StaticTest, ExpandsTabsInTheText) {
  create(L"A\tB", SS_LEFT);
  enterLookMode();
  const RECT tabbed = controltest::inkBounds(paintedStatic(), kRed);
  // The same two letters without the tab, so a difference between the right edges comes from the
  // gap alone.
  m_control.SetWindowText(L"AB");
  const RECT plain = controltest::inkBounds(paintedStatic(), kRed);

  CClientDC dc(&m_control);
  // The static was given no font, so the measurements use the GUI font it falls back to.
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  // Guards against a blank capture, which would make the comparison below meaningless.
  ASSERT_GT(plain.right, 0);
  // A tab stop lies eight average characters from the left.
  EXPECT_GE(tabbed.right - plain.right, 4 * metrics.tmAveCharWidth);
}

TEST_F(StaticTest, CenterImageGivesOneVerticallyCentredLine) {
  // Only 60 pixels wide, so the text has to wrap unless the style prevents it, and 100 high, so a
  // centred line lies far from the top.
  const CRect rect(10, 10, 70, 110);
  const wchar_t* text = L"one two three four five";
  create(text, SS_LEFT, rect);
  enterLookMode();
  const RECT wrapped = controltest::inkBounds(paintedStatic(), kRed);
  m_control.DestroyWindow();
  create(text, SS_LEFT | SS_CENTERIMAGE, rect);
  enterLookMode();
  const RECT centred = controltest::inkBounds(paintedStatic(), kRed);

  CClientDC dc(&m_control);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  // If the text fitted on one line here, the single line of the second static would prove nothing.
  ASSERT_GT(wrapped.bottom - wrapped.top, metrics.tmHeight) << "the plain static wraps";
  EXPECT_LE(centred.bottom - centred.top, metrics.tmHeight);
  // The middle should be near 100 / 2 = 50. Three pixels are allowed because the ink of a line is
  // rarely centred within its height.
  EXPECT_NEAR((centred.top + centred.bottom) / 2, rect.Height() / 2, 3);
}

// A disabled static draws in the look's disabled colour, even over its own.
TEST_F(StaticTest, DisabledStaticTakesTheLooksDisabledColour) {
  m_look->m_disabledTextColor = kBlue;
  create(L"Mailbox", SS_LEFT);
  enterLookMode();
  m_control.EnableWindow(FALSE);
  const wintest::MemoryCanvas canvas = paintedStatic();
  const RECT whole = {0, 0, canvas.size().cx, canvas.size().cy};
  EXPECT_GT(canvas.countPixels(kBlue, whole), 0);
  // The static still has red as its own colour, so a single red pixel would mean that it won over
  // the disabled one.
  EXPECT_EQ(canvas.countPixels(kRed, whole), 0);
}

// A font deleted behind the static's back is not drawn with.
TEST_F(StaticTest, DeletedFontFallsBackToTheGuiFont) {
  create(L"Mailbox", SS_LEFT, CRect(10, 10, 210, 90));
  enterLookMode();
  const RECT guiFont = controltest::inkBounds(paintedStatic(), kRed);
  CFont large;
  // The size is in tenths of a point, so this is 28 points, big enough to differ clearly from the
  // GUI font; the static is made 80 pixels high to hold it.
  large.CreatePointFont(280, L"Arial");
  m_control.SetFont(&large);
  const RECT largeFont = controltest::inkBounds(paintedStatic(), kRed);
  // Makes sure the large font was really in use before it is deleted.
  ASSERT_GT(largeFont.bottom - largeFont.top, guiFont.bottom - guiFont.top);
  // The static is not told and still holds the old handle, so it has to notice at the next paint
  // that the font is gone.
  large.DeleteObject();
  const RECT afterDeletion = controltest::inkBounds(paintedStatic(), kRed);
  EXPECT_EQ(afterDeletion.bottom - afterDeletion.top, guiFont.bottom - guiFont.top);
  EXPECT_EQ(afterDeletion.right - afterDeletion.left, guiFont.right - guiFont.left);
}

// An own colour of -1 means none was set; the expected colour is the text that the recording look
// writes for it.
struct GlassCase {
  const char* name;
  BOOL enabled;
  COLORREF ownColour;
  std::string expectedColour;
};

TEST_F(StaticTest, OnGlassTheLookDrawsTheTextWithAGlow) {
  const GlassCase cases[] = {
      {"enabled, no colour of its own", TRUE, static_cast<COLORREF>(-1), "default"},
      {"enabled, own colour", TRUE, kRed, wintest::RecordingLook::describe(kRed)},
      {"disabled", FALSE, kRed, wintest::RecordingLook::describe(dovoGlobalData.m_colorGrayText)},
  };
  for (const GlassCase& glass : cases) {
    SCOPED_TRACE(glass.name);
    create(L"Mailbox", SS_CENTER);
    m_control.m_clrText = glass.ownColour;
    ASSERT_EQ(m_control.SendMessage(DOVO_WM_ONSETCONTROLAERO, TRUE), 0);
    m_control.EnableWindow(glass.enabled);
    // Mode and enable messages may already have caused drawing, so the record is emptied just
    // before the paint that counts.
    m_look->clear();
    // The capture is not needed; the call only forces the paint that the look records.
    paintedStatic();
    EXPECT_EQ(m_look->lastArguments("DrawTextOnGlass"),
              "Mailbox 0,0,200,50 format=0x11 glow=6 colour=" + glass.expectedColour);
    m_control.DestroyWindow();
  }
}

// The expectation is the orientation word, or empty when the look must not be asked at all.
struct FrameCase {
  const char* name;
  DWORD style;
  BOOL lookDrawsFrames;
  std::string expected;
};

TEST_F(StaticTest, LookDrawsEtchedLinesAndFramesWhenItWantsTo) {
  const FrameCase cases[] = {
      {"horizontal line", SS_ETCHEDHORZ, TRUE, "horizontal"},
      {"vertical line", SS_ETCHEDVERT, TRUE, "vertical"},
      {"frame", SS_ETCHEDFRAME, TRUE, "horizontal"},
      {"look leaves lines to the system", SS_ETCHEDVERT, FALSE, ""},
      {"text", SS_LEFT, TRUE, ""},
  };
  for (const FrameCase& frame : cases) {
    SCOPED_TRACE(frame.name);
    m_look->m_ownerDrawStaticFrame = frame.lookDrawsFrames;
    create(L"", frame.style, CRect(10, 10, 210, 40));
    m_look->clear();
    wintest::MemoryCanvas canvas(SIZE{210, 40});
    // Only the non-client part is printed, as that is where the lines and frames are drawn.
    m_control.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_NONCLIENT);
    CRect window;
    m_control.GetWindowRect(window);
    // The recorded rectangle is relative to the window, so the screen rectangle is reduced to its
    // size and moved to 0,0. An empty expectation matches the empty string that lastArguments
    // gives when there was no request.
    const std::string expected = frame.expected.empty()
                                     ? ""
                                     : wintest::RecordingLook::describe(&m_control) + " " +
                                           wintest::RecordingLook::describe(CRect(CPoint(0, 0), window.Size())) + " " +
                                           frame.expected;
    EXPECT_EQ(m_look->lastArguments("OnDrawEtchedSeparator"), expected);
    m_control.DestroyWindow();
  }
}

// In a backstage view printing goes through the class's own drawing.
TEST_F(StaticTest, BackstagePrintingDrawsTheText) {
  create(L"Mailbox", SS_LEFT);
  ASSERT_EQ(m_control.SendMessage(DOVO_WM_ONSETCONTROLBACKSTAGEMODE), 0);
  wintest::MemoryCanvas canvas(SIZE{200, 50});
  // Look mode is not switched on in this test, so red pixels can come only from the backstage
  // path.
  EXPECT_EQ(m_control.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT), 0);
  EXPECT_GT(canvas.countPixels(kRed, RECT{0, 0, 200, 50}), 0);
}

}  // namespace
