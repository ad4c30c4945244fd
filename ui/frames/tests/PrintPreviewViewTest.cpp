/*
 * Opens the print preview in a frame without a ribbon and checks its toolbar, its page texts and
 * how it leaves the frame. The frame subclass records layouts and message texts, so a test can
 * tell what the preview asked of it. The view has two pages, which is why the page texts run from
 * Page 1 to Pages 1-2 and Page 2. The texts go to a status bar when the frame has one, otherwise
 * to the frame itself. Button images change in a command update, so tests run that update by hand
 * after each toggle.
 */
#include <afxdlgs.h>
#include <afxext.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/frames/tests/PrintPreviewTestSupport.h"

namespace {

// A library frame that counts its layouts and keeps the texts it is given
// for its message line.
class CountingFrame : public CDovoFrameWnd {
 public:
  void RecalcLayout(BOOL notify = TRUE) override {
    // Counted before the base class runs, so the number covers every call that reaches this
    // override.
    ++m_layouts;
    CDovoFrameWnd::RecalcLayout(notify);
  }
  int m_layouts = 0;
  std::vector<CString> m_messageTexts;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The message carries either a string ID in wParam or a text in lParam; only texts are kept.
    // They are copied into a CString because the pointer need not outlive the message.
    if (message == WM_SETMESSAGESTRING && wParam == 0 && lParam != 0) {
      m_messageTexts.emplace_back(reinterpret_cast<LPCTSTR>(lParam));
    }
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A frame showing a two-page view, with no status bar unless the test calls AddStatusBar. A
// preview still open at the end of a test is closed by TearDown, so a test may simply leave it.
class PrintPreviewViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CountingFrame;
    ASSERT_TRUE(CreateFrameOfScreenPrintedView(*m_frame));
    m_frame->InitialUpdateFrame(nullptr, TRUE);
    m_view = m_frame->GetActiveView();
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    if (CDovoPrintPreviewView* preview = Preview()) preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    if (::IsWindow(m_frame->GetSafeHwnd())) m_frame->DestroyWindow();
    // Put back here and not in the test that changes it, so that a failed assertion there cannot
    // leave the global depth altered for later tests.
    dovoGlobalData.m_bitsPerPixel = m_savedBitsPerPixel;
    wintest::pumpPendingMessages();
  }

  CDovoPrintPreviewView* Preview() const {
    CView* active = ::IsWindow(m_frame->GetSafeHwnd()) ? m_frame->GetActiveView() : nullptr;
    // Null while an ordinary view is active, so it serves both to reach the preview and to tell
    // that it has closed.
    return dynamic_cast<CDovoPrintPreviewView*>(active);
  }
  int PreviewViewsInFrame() const {
    int count = 0;
    // Looks at the child windows themselves, so a preview that is not the active view is counted
    // as well.
    for (CWnd* child = m_frame->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      if (dynamic_cast<CDovoPrintPreviewView*>(child) != nullptr) ++count;
    }
    return count;
  }
  CRect ToolBarRect() const {
    CRect rect;
    // In screen coordinates, so the tests use only its width and height.
    Preview()->m_wndToolBar.GetWindowRect(rect);
    return rect;
  }
  int FrameClientWidth() const {
    CRect client;
    m_frame->GetClientRect(client);
    return client.Width();
  }
  CDovoToolbarButton* ToggleButton() {
    CDovoToolBar& bar = Preview()->m_wndToolBar;
    // Looked up afresh on each call, as every opened preview has a toolbar of its own.
    return bar.GetButton(bar.CommandToIndex(AFX_ID_PREVIEW_NUMPAGE));
  }
  // Needs an open preview.
  void UpdateCommands() { Preview()->m_wndToolBar.OnUpdateCmdUI(m_frame, FALSE); }

  void AddStatusBar() {
    ASSERT_TRUE(m_statusBar.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, CRect(0, 0, 0, 0), m_frame,
                                   AFX_IDW_STATUS_BAR, 0));
  }
  CString PageText() const { return m_statusBar.GetPaneText(CDovoStatusBar::kSimplePane); }

  CountingFrame* m_frame = nullptr;  // deletes itself with its window
  CDovoStatusBar m_statusBar;
  CView* m_view = nullptr;
  // Read when the fixture is constructed, before a test body can change the depth.
  int m_savedBitsPerPixel = dovoGlobalData.m_bitsPerPixel;
};

// Follows a preview through opening, a repeated call, closing and reopening. The toolbar joins the
// head of the dock manager's list of bars while the preview is open and must be gone from it
// afterwards, or the list would keep a bar whose preview has closed.
TEST_F(PrintPreviewViewTest, ASecondCallOpensNoSecondPreview) {
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(m_frame);
  ASSERT_NE(manager, nullptr);
  // Taken before the first opening, to compare with the count after closing.
  const INT_PTR barsBefore = manager->GetControlBars().GetCount();
  DOVOPrintPreview(m_view);
  CDovoPrintPreviewView* first = Preview();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(manager->GetControlBars().GetHead(), &first->m_wndToolBar) << "the toolbar leads the frame's bars";
  EXPECT_EQ(CDovoPrintPreviewView::GetActivePreview(), first);
  DOVOPrintPreview(m_view);
  EXPECT_EQ(Preview(), first);
  EXPECT_EQ(PreviewViewsInFrame(), 1);

  first->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
  EXPECT_EQ(CDovoPrintPreviewView::GetActivePreview(), nullptr);
  EXPECT_EQ(manager->GetControlBars().GetCount(), barsBefore) << "the closed preview's toolbar left the frame's bars";
  EXPECT_EQ(m_frame->GetActiveView(), m_view);
  DOVOPrintPreview(m_view);
  EXPECT_NE(Preview(), nullptr) << "closed, it opens again";
}

TEST_F(PrintPreviewViewTest, TheToolbarHoldsThePreviewCommandsWithoutThePlaceholder) {
  DOVOPrintPreview(m_view);
  ASSERT_NE(Preview(), nullptr);
  CDovoToolBar& bar = Preview()->m_wndToolBar;
  ASSERT_NE(bar.GetSafeHwnd(), nullptr);
  const UINT expected[] = {AFX_ID_PREVIEW_PRINT,  AFX_ID_PREVIEW_NEXT,    AFX_ID_PREVIEW_PREV, AFX_ID_PREVIEW_NUMPAGE,
                           AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_CLOSE};
  // An assertion and not an expectation, because the loop below indexes the expected commands by
  // the bar's own count.
  ASSERT_EQ(bar.GetCount(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < bar.GetCount(); ++i) EXPECT_EQ(bar.GetButton(i)->m_nID, expected[i]) << i;
  // CommandToIndex gives -1 for a command the bar lacks. The two-page image has a command of its
  // own, which must not remain as an eighth button.
  EXPECT_EQ(bar.CommandToIndex(CDovoPrintPreviewView::kTwoPagesImageCommand), -1);
  EXPECT_EQ(bar.GetOwner(), Preview()) << "its commands reach the preview";
  const CDovoToolbarButton* close = bar.GetButton(bar.CommandToIndex(AFX_ID_PREVIEW_CLOSE));
  EXPECT_TRUE(close->m_bText);
  EXPECT_FALSE(close->m_bImage);
}

TEST_F(PrintPreviewViewTest, TheToggleShowsTheTwoPageImageWhileOnePageShows) {
  DOVOPrintPreview(m_view);
  ASSERT_NE(Preview(), nullptr);
  // Read before any update has run, so this is the image the button starts with, the one-page one.
  // The first update replaces it because one page is showing.
  const int onePage = ToggleButton()->GetImage();
  UpdateCommands();
  const int whileOnePage = ToggleButton()->GetImage();
  EXPECT_NE(whileOnePage, onePage) << "one page shows: the button offers two";
  Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
  UpdateCommands();
  EXPECT_EQ(ToggleButton()->GetImage(), onePage) << "two pages show: the button offers one";
  Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
  UpdateCommands();
  // A second toggle must give back the same image as before, not a third one.
  EXPECT_EQ(ToggleButton()->GetImage(), whileOnePage);
}

TEST_F(PrintPreviewViewTest, AResizeWidensTheToolbarAndAnUnchangedSizeRunsNoLayout) {
  DOVOPrintPreview(m_view);
  ASSERT_NE(Preview(), nullptr);
  EXPECT_EQ(ToolBarRect().Width(), FrameClientWidth());

  // The frame was created 600 pixels wide, so 760 widens it by 160. The size message is handled
  // within the call, and the toolbar can be measured without pumping messages.
  m_frame->SetWindowPos(nullptr, 0, 0, 760, 480, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(ToolBarRect().Width(), FrameClientWidth());
  EXPECT_GT(ToolBarRect().Height(), 0);

  CRect client;
  Preview()->GetClientRect(client);
  const int layouts = m_frame->m_layouts;
  // Repeats the size the preview already has. A layout run for it would be wasted and would raise
  // the frame's count.
  Preview()->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  EXPECT_EQ(m_frame->m_layouts, layouts);

  wintest::pumpPendingMessages();
  // Paints everything at once, so that the copy taken below shows the widened toolbar.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
  CRect window;
  m_frame->GetClientRect(window);
  wintest::MemoryCanvas canvas(SIZE{window.Width(), window.Height()});
  CClientDC screen(m_frame);
  ::BitBlt(canvas.dc(), 0, 0, window.Width(), window.Height(), screen.GetSafeHdc(), 0, 0, SRCCOPY);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/print-preview-toolbar.png"));
}

// With 8 bits per pixel the toolbar's images must be 4 bits deep, with 32 they keep 32. The depth
// is set before each opening, and each preview is closed, so that the next one loads its images
// anew.
TEST_F(PrintPreviewViewTest, A256ColourScreenTakesNoPngImages) {
  const struct {
    int bitsPerPixel;
    int expectedDepth;
  } cases[] = {{8, 4}, {32, 32}};
  for (const auto& c : cases) {
    dovoGlobalData.m_bitsPerPixel = c.bitsPerPixel;
    DOVOPrintPreview(m_view);
    ASSERT_NE(Preview(), nullptr) << c.bitsPerPixel;
    EXPECT_EQ(Preview()->m_wndToolBar.m_lockedImages.normal.GetBitsPerPixel(), c.expectedDepth) << c.bitsPerPixel;
    Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
  }
}

// Follows the page text through the status bar and then renders the bar to see that the text is
// really drawn, and gone again after closing.
TEST_F(PrintPreviewViewTest, ThePageNumbersGoToTheStatusBarsSimplePane) {
  AddStatusBar();
  DOVOPrintPreview(m_view);
  ASSERT_NE(Preview(), nullptr);
  EXPECT_EQ(Preview()->m_pWndStatusBar, &m_statusBar);
  EXPECT_EQ(PageText(), L"Page 1");
  Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
  EXPECT_EQ(PageText(), L"Pages 1-2");
  // Back to one page first: with both pages showing, the text could not become Page 2.
  Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
  Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
  EXPECT_EQ(PageText(), L"Page 2");
  // Find gives -1 when the word is absent, so no page text may have gone to the frame as well.
  for (const CString& text : m_frame->m_messageTexts) EXPECT_EQ(text.Find(L"Page"), -1) << text.GetString();

  // The bar shows the text alone across its width.
  CRect client;
  m_frame->GetClientRect(client);
  const auto render = [&] {
    // Placed by hand at a fixed height of 22, so that the bar fills the canvas before and after
    // closing, whatever the layout made of it.
    m_statusBar.SetWindowPos(nullptr, 0, client.bottom - 22, client.Width(), 22, SWP_NOZORDER | SWP_NOACTIVATE);
    wintest::MemoryCanvas canvas(SIZE{client.Width(), 22});
    // The bar draws straight into the canvas, so the picture does not depend on what is visible on
    // the screen.
    m_statusBar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    return canvas;
  };
  // The left end of the bar, where the text begins. Pixels in the text colour must be found here
  // while the text shows, and none once it is cleared.
  const RECT textArea = {0, 0, 100, 22};
  const wintest::MemoryCanvas shown = render();
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/print-preview-status-bar.png"));
  EXPECT_GT(shown.countPixels(dovoGlobalData.m_colorBtnText, textArea), 0);

  Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
  EXPECT_EQ(Preview(), nullptr);
  EXPECT_EQ(render().countPixels(dovoGlobalData.m_colorBtnText, textArea), 0);
  EXPECT_EQ(PageText(), L"") << "closed, the preview takes its text away";
}

TEST_F(PrintPreviewViewTest, WithoutAStatusBarTheFrameGetsThePageNumbers) {
  DOVOPrintPreview(m_view);
  ASSERT_NE(Preview(), nullptr);
  EXPECT_EQ(Preview()->m_pWndStatusBar, nullptr);
  // Guards the calls to back below, which need at least one text.
  ASSERT_FALSE(m_frame->m_messageTexts.empty());
  // Only the latest text is compared, since the frame may have been given others before it.
  EXPECT_EQ(m_frame->m_messageTexts.back(), L"Page 1");
  Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
  EXPECT_EQ(m_frame->m_messageTexts.back(), L"Pages 1-2");
}

}  // namespace
