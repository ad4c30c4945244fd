/*
 * The ground a dialog bar erases itself with is checked against a parent that fills itself with
 * one distinct colour. The parent's ground may show only when the bar has the look's style and
 * also sits on a dialog. Each case builds a parent and a bar, erases the bar into a memory canvas,
 * then redraws it on the screen and copies the result. Counting pixels of the parent's colour
 * tells the cases apart.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

constexpr UINT kTemplate = 7601;
constexpr COLORREF kGround = RGB(0, 160, 96);

// A parent with a ground of its own colour, as a themed dialog has.
class GroundWnd : public CWnd {
 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(client);
    // Filling the whole client area with one colour makes a pixel count enough to recognise this
    // ground.
    pDC->FillSolidRect(client, kGround);
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GroundWnd, CWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST(DialogBarBackgroundTest, OnADialogTheStyledBarShowsTheParentsGround) {
  CDovoGlyphImages::Initialize();
  const struct {
    const char* name;
    BOOL lookStyle;
    BOOL onDialog;
    BOOL showsGround;
  } cases[] = {
      {"styled, on a dialog", TRUE, TRUE, TRUE},
      {"styled, elsewhere: the look's dialog ground", TRUE, FALSE, FALSE},
      {"plain, on a dialog: button face", FALSE, TRUE, FALSE},
  };
  wintest::TestWindow host{SIZE{400, 300}};
  for (const auto& c : cases) {
    GroundWnd parent;
    ASSERT_TRUE(parent.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300),
                              CWnd::FromHandle(host.handle()), 1))
        << c.name;
    CDovoDialogBar bar;
    bar.m_Impl.m_bVisualManagerStyle = c.lookStyle;
    ASSERT_TRUE(bar.Create(L"Filters", &parent, TRUE, kTemplate, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 201)) << c.name;
    // Create runs first and this flag is set afterwards, so it must be in place before the erase
    // below reads the bar's state.
    bar.m_bIsDlgControl = c.onDialog;
    bar.SetWindowPos(nullptr, 20, 20, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    bar.GetClientRect(client);

    wintest::MemoryCanvas canvas(SIZE{client.Width(), client.Height()});
    // WM_ERASEBKGND carries its device context in wParam, so the ground can be drawn straight into
    // the canvas without the controls.
    bar.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc()));
    const int area = client.Width() * client.Height();
    // It is all or nothing: the full client area in the parent's colour, or not one pixel of it.
    EXPECT_EQ(canvas.countPixels(kGround, client), c.showsGround ? area : 0) << c.name;

    // Painted on the screen, the ground stays: nothing paints over it but
    // the dialog's controls.
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect window;
    bar.GetWindowRect(window);
    wintest::MemoryCanvas shown(SIZE{window.Width(), window.Height()});
    // A window DC starts at the window's corner, not the client's, so the canvas is sized from the
    // window rectangle.
    CWindowDC screen(&bar);
    ::BitBlt(shown.dc(), 0, 0, window.Width(), window.Height(), screen.GetSafeHdc(), 0, 0, SRCCOPY);
    const int onScreen = shown.countPixels(kGround, CRect(0, 0, window.Width(), window.Height()));
    if (c.showsGround) {
      // The controls cover part of the ground, so more than half of the client area is asked for
      // rather than all of it.
      EXPECT_GT(onScreen, area / 2) << c.name;
      EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/dialog-bar-parent-ground.png"));
    } else {
      EXPECT_EQ(onScreen, 0) << c.name;
    }
    bar.DestroyWindow();
    parent.DestroyWindow();
  }
}

}  // namespace
