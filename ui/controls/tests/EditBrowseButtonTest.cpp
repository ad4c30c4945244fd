/*
 * Exercises the strip that a CDovoEdit takes from the right of its client area for a browse
 * button: its width, hit testing, mouse handling and drawing. A test creates the edit on a host
 * window, usually switches on a button mode, then sends window messages and checks the edit's
 * state or the pixels captured from it. The button rectangle is in client coordinates although it
 * lies beyond the client's right edge, while hit tests and non-client messages need screen
 * coordinates. The fixture's edit is one object that can be created again only after its window
 * has been destroyed.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/tests/EditTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

const UINT kEditId = 130;
const DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

class EditBrowseButtonTest : public ::testing::Test {
 protected:
  // The window is destroyed while the look and the host still exist, and the look goes before the
  // visual manager's instance.
  void TearDown() override {
    if (m_edit.GetSafeHwnd() != nullptr) m_edit.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    // MFC normally frees its temporary handle wrappers during idle processing, so here they are
    // freed by hand.
    AfxDeleteTempMaps();
  }

  // The mode runs on a window that already exists; without one the edit stays plain. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void create(const std::function<void(CDovoEdit&)>& mode = {}) {
    ASSERT_TRUE(m_edit.Create(kStyle, CRect(10, 10, 210, 34), &m_host, kEditId));
    if (mode) mode(m_edit);
  }

  CRect clientRect() const {
    CRect rect;
    m_edit.GetClientRect(rect);
    return rect;
  }

  // WM_NCHITTEST carries screen coordinates. The point is taken by value, so the conversion
  // doesn't change the caller's copy.
  LRESULT hitTestAtClient(CPoint point) {
    m_edit.ClientToScreen(&point);
    return m_edit.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  }

  // Points over the button have an x past the client's right edge. Windows delivers such points as
  // client messages while the edit holds the capture, so the tests may send them directly.
  void mouse(UINT message, CPoint client) { m_edit.SendMessage(message, MK_LBUTTON, MAKELPARAM(client.x, client.y)); }

  // The client width of a plain edit of the same size and style.
  int plainClientWidth() {
    // The width is measured on a real control because the border's share depends on the system.
    // This edit sits below the tested one, at y 40 against 10 to 34, and has its own id.
    CEdit plain;
    EXPECT_TRUE(plain.Create(kStyle, CRect(10, 40, 210, 64), &m_host, kEditId + 1));
    CRect rect;
    plain.GetClientRect(rect);
    plain.DestroyWindow();
    return rect.Width();
  }

  // Declared first, so the look exists before the host and the edit are constructed. The edit
  // comes last and is therefore destructed before its parent.
  std::unique_ptr<wintest::RecordingLook> m_look = std::make_unique<wintest::RecordingLook>();
  controltest::CommandHost m_host;
  controltest::CountingEdit m_edit;
};

TEST_F(EditBrowseButtonTest, WithoutAButtonTheClientAreaStaysWhole) {
  create();
  const CRect client = clientRect();
  EXPECT_EQ(client.Width(), plainClientWidth());
  EXPECT_TRUE(m_edit.GetBrowseButtonRect().IsRectEmpty());
  // The right edge of a CRect is exclusive, so right - 1 is the last client column, the first
  // place a strip would take away.
  EXPECT_EQ(hitTestAtClient(CPoint(client.right - 1, client.Height() / 2)), HTCLIENT);
  mouse(WM_LBUTTONDOWN, CPoint(client.right - 1, client.Height() / 2));
  mouse(WM_LBUTTONUP, CPoint(client.right - 1, client.Height() / 2));
  EXPECT_EQ(m_edit.m_browseCount, 0);
}

// One button mode and the strip width expected of it; the name only labels a failure.
struct WidthCase {
  const char* name;
  std::function<void(CDovoEdit&)> mode;
  int width;
};

// At a DPI scale of 1: 20 pixels, or the image and 8 pixels of margin.
TEST_F(EditBrowseButtonTest, TheButtonStripTakesItsWidthFromTheImage) {
  // The expected widths are unscaled pixels, so the test stops at a higher DPI scale instead of
  // comparing wrong numbers. A width of 24 means a 16 pixel image plus the 8 pixels of margin.
  ASSERT_LT(dovoGlobalData.m_dpiScale, 1.1);
  const WidthCase cases[] = {
      {"label", [](CDovoEdit& edit) { edit.EnableBrowseButton(); }, 20},
      {"search", [](CDovoEdit& edit) { edit.EnableSearchMode(TRUE, L"Find"); }, 20},
      {"file", [](CDovoEdit& edit) { edit.EnableFileBrowseButton(); }, 24},
      {"folder", [](CDovoEdit& edit) { edit.EnableFolderBrowseButton(); }, 24},
      {"calculator", [](CDovoEdit& edit) { edit.EnableCalculatorButton(); }, 24},
  };
  const int plain = plainClientWidth();
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.name);
    create(c.mode);
    const CRect client = clientRect();
    EXPECT_EQ(m_edit.GetBrowseButtonWidth(), c.width);
    EXPECT_EQ(client.Width(), plain - c.width);
    const CRect button = m_edit.GetBrowseButtonRect();
    // The strip begins exactly where the client area ends: what the client loses in width, the
    // button gains.
    EXPECT_EQ(button.left, client.right);
    EXPECT_EQ(button.Width(), c.width);
    // HTBORDER makes the strip non-client, so Windows reports hovering there as WM_NCMOUSEMOVE.
    // One pixel left of it must still be text area.
    EXPECT_EQ(hitTestAtClient(CPoint(button.CenterPoint())), HTBORDER);
    EXPECT_EQ(hitTestAtClient(CPoint(client.right - 1, client.Height() / 2)), HTCLIENT);
    // The next round calls Create on the same object, which must have no window attached by then.
    m_edit.DestroyWindow();
  }
}

TEST_F(EditBrowseButtonTest, OnlyAReleaseOverTheButtonBrowses) {
  create([](CDovoEdit& edit) { edit.EnableBrowseButton(); });
  const CPoint inside = m_edit.GetBrowseButtonRect().CenterPoint();
  // Same height as the button but x 5, well inside the text area, so only the horizontal position
  // decides.
  const CPoint outside(5, inside.y);

  mouse(WM_LBUTTONDOWN, inside);
  EXPECT_TRUE(m_edit.IsBrowseButtonPressed());
  EXPECT_EQ(::GetCapture(), m_edit.GetSafeHwnd());
  // The press began on the button and the capture is still held: leaving only shows the button as
  // released, it doesn't end the press.
  mouse(WM_MOUSEMOVE, outside);
  EXPECT_FALSE(m_edit.IsBrowseButtonPressed());
  mouse(WM_MOUSEMOVE, inside);
  EXPECT_TRUE(m_edit.IsBrowseButtonPressed()) << "re-entering while held shows it pressed again";
  mouse(WM_MOUSEMOVE, outside);
  // A release outside ends the press without browsing and must also give the capture back.
  mouse(WM_LBUTTONUP, outside);
  EXPECT_EQ(m_edit.m_browseCount, 0);
  EXPECT_FALSE(m_edit.IsBrowseButtonPressed());
  EXPECT_NE(::GetCapture(), m_edit.GetSafeHwnd());

  mouse(WM_LBUTTONDOWN, inside);
  mouse(WM_LBUTTONUP, inside);
  EXPECT_EQ(m_edit.m_browseCount, 1);
  EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
}

TEST_F(EditBrowseButtonTest, HoveringTheButtonHighlightsItUntilThePointerLeaves) {
  create([](CDovoEdit& edit) { edit.EnableBrowseButton(); });
  CPoint inside = m_edit.GetBrowseButtonRect().CenterPoint();
  m_edit.ClientToScreen(&inside);
  // A non-client move takes the hit code in wParam and screen coordinates in lParam, hence the
  // conversion above.
  m_edit.SendMessage(WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM(inside.x, inside.y));
  EXPECT_TRUE(m_edit.IsBrowseButtonHighlighted());
  EXPECT_EQ(::GetCapture(), m_edit.GetSafeHwnd());
  // With the capture taken, the move away reaches the edit as an ordinary WM_MOUSEMOVE in client
  // coordinates. That is how it learns that the pointer has left the strip.
  m_edit.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(m_edit.IsBrowseButtonHighlighted());
  EXPECT_NE(::GetCapture(), m_edit.GetSafeHwnd());
}

// The button strip of the window as shown on screen.
wintest::MemoryCanvas shownWindow(CWnd& edit) {
  // RDW_FRAME is needed because the strip belongs to the non-client area, which a plain
  // invalidation doesn't repaint.
  edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  wintest::pumpPendingMessages();
  return wintest::captureWindow(edit.GetSafeHwnd());
}

// Moves the rectangle from client to screen coordinates and then to the window's own origin, which
// the captured picture uses. If the client area starts 1 pixel inside the window, a button at
// client x 178 is at x 179 in the picture.
RECT buttonInWindow(CWnd& edit, const CRect& buttonInClient) {
  CRect window;
  edit.GetWindowRect(window);
  CRect button = buttonInClient;
  edit.ClientToScreen(button);
  button.OffsetRect(-window.left, -window.top);
  return button;
}

TEST_F(EditBrowseButtonTest, SearchModeShowsTheMagnifierOnTheEditAndTheCrossOnAButton) {
  create([](CDovoEdit& edit) { edit.EnableSearchMode(TRUE, L"Find"); });
  const RECT button = buttonInWindow(m_edit, m_edit.GetBrowseButtonRect());

  const wintest::MemoryCanvas empty = shownWindow(m_edit);
  ASSERT_TRUE(empty.valid());
  wintest::savePng(empty, TEST_OUTPUT_DIR "/edit-search-empty.png");
  const int area = (button.right - button.left) * (button.bottom - button.top);
  EXPECT_EQ(empty.countPixels(dovoGlobalData.m_colorFace, button), 0) << "no button face behind the magnifier";
  EXPECT_GT(empty.countPixels(dovoGlobalData.m_colorWindow, button), area / 2);
  EXPECT_LT(empty.countPixels(dovoGlobalData.m_colorWindow, button), area) << "the magnifier is drawn";

  // Setting the text is all it takes to turn the magnifier into the cross; the search mode isn't
  // set again.
  m_edit.SetWindowText(L"mail");
  const wintest::MemoryCanvas filled = shownWindow(m_edit);
  wintest::savePng(filled, TEST_OUTPUT_DIR "/edit-search-filled.png");
  EXPECT_GT(filled.countPixels(dovoGlobalData.m_colorFace, button), area / 3) << "the look's button face";
  EXPECT_LT(filled.countPixels(dovoGlobalData.m_colorFace, button), area) << "the cross is drawn";
}

TEST_F(EditBrowseButtonTest, TheDefaultImagesAreDrawnOnTheButton) {
  const std::function<void(CDovoEdit&)> modes[] = {
      [](CDovoEdit& edit) { edit.EnableFolderBrowseButton(); },
      [](CDovoEdit& edit) { edit.EnableFileBrowseButton(); },
      [](CDovoEdit& edit) { edit.EnableCalculatorButton(); },
  };
  // Parallel to modes: the same index names the trace and the picture file.
  const char* names[] = {"folder", "file", "calculator"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    create(modes[i]);
    const RECT button = buttonInWindow(m_edit, m_edit.GetBrowseButtonRect());
    const wintest::MemoryCanvas shown = shownWindow(m_edit);
    wintest::savePng(shown, std::string(TEST_OUTPUT_DIR "/edit-browse-") + names[i] + ".png");
    // The pictures' dark outline colour.
    EXPECT_GT(shown.countPixels(RGB(64, 64, 64), button), 10);
    m_edit.DestroyWindow();
  }
}

TEST_F(EditBrowseButtonTest, ABorderColourDrawsItsOwnBorderAndInnerRing) {
  // A client edge: a WS_BORDER edit may draw its border inside itself.
  ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", nullptr, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              CRect(10, 10, 210, 34), &m_host, kEditId));
  // The colours are set on an existing window and show up through the frame repaint in
  // shownWindow.
  m_edit.m_clrBorder = RGB(255, 0, 0);
  m_edit.m_clrBackground = RGB(0, 0, 255);
  const wintest::MemoryCanvas shown = shownWindow(m_edit);
  wintest::savePng(shown, TEST_OUTPUT_DIR "/edit-border-colour.png");
  const SIZE size = shown.size();
  // A client edge is normally two pixels thick. The outer ring, at 0 and size - 1, takes the
  // border colour, and the next one, at 1 and size - 2, takes the background colour.
  EXPECT_EQ(shown.pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(shown.pixel(size.cx - 1, size.cy - 1), RGB(255, 0, 0));
  EXPECT_EQ(shown.pixel(1, 1), RGB(0, 0, 255));
  EXPECT_EQ(shown.pixel(size.cx - 2, size.cy / 2), RGB(0, 0, 255));
}

// Counts its client paintings.
class PaintCountingEdit : public CDovoEdit {
 public:
  void DoPaint(CDC* pDC, BOOL bDrawPrompt, BOOL bIsPrint) override {
    ++m_paints;
    CDovoEdit::DoPaint(pDC, bDrawPrompt, bIsPrint);
  }
  int m_paints = 0;
};

TEST_F(EditBrowseButtonTest, OnGlassASelectionChangeRepaintsTheEdit) {
  for (const BOOL onGlass : {FALSE, TRUE}) {
    SCOPED_TRACE(onGlass ? "on glass" : "off glass");
    PaintCountingEdit edit;
    ASSERT_TRUE(edit.Create(kStyle, CRect(10, 10, 210, 34), &m_host, kEditId));
    edit.SendMessage(DOVO_WM_ONSETCONTROLAERO, onGlass);
    edit.SetWindowText(L"mailbox");
    edit.UpdateWindow();
    // The paints caused by the new text are flushed and forgotten, so only those from the
    // selection change count.
    edit.m_paints = 0;
    edit.SendMessage(EM_SETSEL, 0, 3);
    // Off glass the selection must change without a call to DoPaint, on glass with at least one.
    EXPECT_EQ(edit.m_paints > 0, onGlass != FALSE);
    edit.DestroyWindow();
  }
}

}  // namespace
