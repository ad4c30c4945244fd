/*
 * Opens the print preview in a frame that has a ribbon and checks which of the two carries the
 * preview's commands. A ribbon visible when the preview opens goes into print preview mode and the
 * preview makes no toolbar; with the ribbon hidden the toolbar is made instead. The fixture finds
 * the preview through the frame's active view, so an open preview is one that has taken the
 * ordinary view's place. Commands are sent straight to the preview as WM_COMMAND and act before
 * the call returns. A backstage print page replaces the preview altogether.
 */
#include <afxext.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/frames/tests/PrintPreviewTestSupport.h"
#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"
#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

namespace {

// A ribbon that counts the times it is painted.
class PaintCountingRibbon : public CDovoRibbonBar {
 public:
  int m_paints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counted on arrival, before the base class paints, so a test compares the count before and
    // after a step.
    if (message == WM_PAINT) ++m_paints;
    return CDovoRibbonBar::WindowProc(message, wParam, lParam);
  }
};

// A shown library frame whose view prints to the screen, under a ribbon of
// two categories, Home and View, Home being the active one.
class PrintPreviewRibbonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wintest::CommandOfferingFrame<CDovoFrameWnd>;
    ASSERT_TRUE(CreateFrameOfScreenPrintedView(*m_frame));
    // Kept apart from m_frame because the frame object goes with its window; IsWindow on the
    // handle can be asked without touching the object.
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    // The bar must have its window and be known to the frame before the layout below can place it.
    m_frame->AddControlBar(&m_ribbon);
    m_home = m_ribbon.AddCategory(L"&Home");
    m_ribbon.AddCategory(L"&View");
    m_frame->InitialUpdateFrame(nullptr, TRUE);
    m_frame->RecalcLayout();
    m_view = m_frame->GetActiveView();
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // The preview is closed first, so that the frame is destroyed with its ordinary view back in
    // place.
    if (CDovoPrintPreviewView* preview = Preview()) preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }

  CDovoPrintPreviewView* Preview() const {
    // The handle is tested before m_frame is used, since the frame may already have deleted
    // itself. The cast gives null for an ordinary view, which is how the tests see that no preview
    // is open.
    CView* active = ::IsWindow(m_window) ? m_frame->GetActiveView() : nullptr;
    return dynamic_cast<CDovoPrintPreviewView*>(active);
  }
  int PreviewViewsInFrame() const {
    int count = 0;
    // Walks the frame's direct children instead of asking for the active view, so a second preview
    // left behind another one would be counted too.
    for (CWnd* child = m_frame->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      if (dynamic_cast<CDovoPrintPreviewView*>(child) != nullptr) ++count;
    }
    return count;
  }
  // What the ribbon's idle update asks of the preview.
  void UpdateNumPageButton() {
    CCmdUI update;
    update.m_nID = AFX_ID_PREVIEW_NUMPAGE;
    // FALSE keeps the update from disabling a command that has no handler.
    update.DoUpdate(Preview(), FALSE);
  }
  CDovoRibbonButton* NumPageButton() const {
    CDovoRibbonCategory* category = m_ribbon.GetPrintPreviewCategory();
    // Null until the ribbon has a print preview category, so a test asks for the button only after
    // opening the preview.
    return category != nullptr ? dynamic_cast<CDovoRibbonButton*>(category->FindByID(AFX_ID_PREVIEW_NUMPAGE)) : nullptr;
  }
  void SavePicture(const char* path) {
    // RDW_UPDATENOW paints the frame and its children before the call returns, so the copy below
    // does not catch a stale window.
    m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    CRect client;
    m_frame->GetClientRect(client);
    wintest::MemoryCanvas canvas(SIZE{client.Width(), client.Height()});
    CClientDC screen(m_frame);
    ::BitBlt(canvas.dc(), 0, 0, client.Width(), client.Height(), screen.GetSafeHdc(), 0, 0, SRCCOPY);
    EXPECT_TRUE(wintest::savePng(canvas, path));
  }

  SandboxedApplication m_application;
  PaintCountingRibbon m_ribbon;
  // Holds a pointer to m_ribbon, so it has to be declared after it.
  CDovoRibbonMainButton m_mainButton{&m_ribbon};
  CDovoRibbonCategory* m_home = nullptr;
  CDovoFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  CView* m_view = nullptr;
};

// Runs the same opening twice, with the ribbon shown and then hidden. The preview knows the ribbon
// in both cases, but only a shown one replaces the toolbar.
TEST_F(PrintPreviewRibbonTest, AVisibleRibbonShowsThePreviewCommandsInPlaceOfTheToolbar) {
  const struct {
    const char* what;
    BOOL ribbonShown;
  } cases[] = {{"ribbon shown", TRUE}, {"ribbon hidden", FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the preview opens, because the choice between ribbon and toolbar follows the
    // ribbon's state at that moment.
    m_ribbon.ShowControlBar(c.ribbonShown, FALSE, FALSE);
    DOVOPrintPreview(m_view);
    DOVOPrintPreview(m_view);
    CDovoPrintPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(PreviewViewsInFrame(), 1) << "a second call opens no second preview";
    EXPECT_EQ(preview->m_pWndRibbonBar, &m_ribbon);
    EXPECT_EQ(preview->m_wndToolBar.GetSafeHwnd() != nullptr, !c.ribbonShown);
    EXPECT_EQ(m_ribbon.IsPrintPreviewMode(), c.ribbonShown);
    if (c.ribbonShown) {
      EXPECT_EQ(m_ribbon.GetActiveCategory(), m_ribbon.GetPrintPreviewCategory());
      EXPECT_TRUE(m_ribbon.IsWindowVisible()) << "the ribbon stays while the frame's bars hide";
      SavePicture(TEST_OUTPUT_DIR "/print-preview-ribbon.png");
    }
    // Without this the next case would find the preview still open, and its calls would open none.
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
  }
}

// The button shows what a press would lead to, not the present state: with one page showing it has
// the two-page image and the key 2. Each step runs one command update and looks at the image, the
// key and whether the ribbon painted. The second step repeats the first with nothing changed and
// must cause no paint.
TEST_F(PrintPreviewRibbonTest, TheNumPageButtonOffersTheOtherWayOfShowingAndIsRedrawnOnlyWhenItChanges) {
  DOVOPrintPreview(m_view);
  ASSERT_NE(Preview(), nullptr);
  CDovoRibbonButton* button = NumPageButton();
  ASSERT_NE(button, nullptr);
  // Where it would show in the ribbon, to see it painted.
  button->SetRect(CRect(60, 50, 100, 90));
  const struct {
    const char* what;
    BOOL toggleFirst;
    int largeImage;
    LPCTSTR keys;
    bool redrawn;
  } steps[] = {
      {"one page: it offers two", FALSE, CDovoPrintPreviewView::kRibbonTwoPagesImage, L"2", true},
      {"unchanged", FALSE, CDovoPrintPreviewView::kRibbonTwoPagesImage, L"2", false},
      {"two pages: it offers one", TRUE, CDovoPrintPreviewView::kRibbonOnePageImage, L"1", true},
      {"one page again", TRUE, CDovoPrintPreviewView::kRibbonTwoPagesImage, L"2", true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.toggleFirst) Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    // Paints still waiting from the toggle are dealt with here, so that they are not counted as
    // the update's own.
    wintest::pumpPendingMessages();
    const int paints = m_ribbon.m_paints;
    UpdateNumPageButton();
    EXPECT_EQ(button->GetImageIndex(TRUE), step.largeImage);
    EXPECT_EQ(button->GetKeys(), step.keys);
    // No messages are pumped after the update, so a redraw counts only if the ribbon has painted
    // by the time the update returns.
    EXPECT_EQ(m_ribbon.m_paints > paints, step.redrawn);
  }
}

// The second case hides the ribbon while it is in preview mode. Closing must still end the mode
// and bring back Home, even though the ribbon is no longer visible then.
TEST_F(PrintPreviewRibbonTest, ClosingThePreviewTakesTheRibbonOutOfPrintPreviewMode) {
  const struct {
    const char* what;
    BOOL hideRibbonMeanwhile;
  } cases[] = {{"ribbon shown throughout", FALSE}, {"ribbon hidden during the preview", TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases start from a shown ribbon, since a hidden one would not enter print preview mode.
    m_ribbon.ShowControlBar(TRUE, FALSE, FALSE);
    DOVOPrintPreview(m_view);
    ASSERT_NE(Preview(), nullptr);
    ASSERT_TRUE(m_ribbon.IsPrintPreviewMode());
    // Hides the window directly, without going through ShowControlBar.
    if (c.hideRibbonMeanwhile) m_ribbon.ShowWindow(SW_HIDE);
    Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(CDovoPrintPreviewView::GetActivePreview(), nullptr);
    EXPECT_FALSE(m_ribbon.IsPrintPreviewMode());
    EXPECT_EQ(m_ribbon.GetActiveCategory(), m_home);
    EXPECT_TRUE(m_home->IsVisible());
    // The category stays in the ribbon after closing and is only hidden, so the pointer is still
    // valid here.
    EXPECT_FALSE(m_ribbon.GetPrintPreviewCategory()->IsVisible());
  }
}

TEST_F(PrintPreviewRibbonTest, ABackstagePrintPageOpensInPlaceOfThePreview) {
  m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 40));
  m_ribbon.SetBackstageMode(TRUE);
  CDovoRibbonBackstageViewPanel* panel = m_ribbon.AddBackstageCategory(L"File");
  auto print = std::make_unique<CDovoRibbonButton>(0x9003, L"Print");
  print->SetCommandButtonMode();
  // The form's runtime class is what makes this a print page; the button around it has an ordinary
  // command and label.
  print->AddSubItem(
      std::make_unique<CDovoRibbonBackstageViewItemForm>(100, RUNTIME_CLASS(CDovoRibbonBackstagePagePrint)));
  panel->Insert(std::move(print), -1);

  // The same call that opens a preview in the other tests; here it must bring up the backstage
  // view and leave the ribbon's mode alone.
  DOVOPrintPreview(m_view);
  EXPECT_TRUE(m_ribbon.IsBackstageViewActive());
  EXPECT_EQ(Preview(), nullptr);
  EXPECT_EQ(CDovoPrintPreviewView::GetActivePreview(), nullptr);
  EXPECT_FALSE(m_ribbon.IsPrintPreviewMode());
}

}  // namespace
