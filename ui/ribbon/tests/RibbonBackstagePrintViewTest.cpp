#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

namespace {

// An application's own print page.
class OwnPrintPage : public CDovoRibbonBackstagePagePrint {
  DECLARE_DYNCREATE(OwnPrintPage)
};
IMPLEMENT_DYNCREATE(OwnPrintPage, CDovoRibbonBackstagePagePrint)

// Keeps the page the backstage view was asked to open at, and may refuse it
// as a frame can.
class RecordingRibbonBar : public CDovoRibbonBar {
 public:
  BOOL OnBeforeShowBackstageView() override {
    m_pageAsked = GetBackstagePageToOpen();
    return m_allowBackstage;
  }
  int m_pageAsked = -2;
  BOOL m_allowBackstage = TRUE;
};

// A view command: a button in backstage mode whose one sub-item is the page.
std::unique_ptr<CDovoRibbonButton> ViewCommand(UINT id, CRuntimeClass* pageClass) {
  auto button = std::make_unique<CDovoRibbonButton>(id, L"Page");
  button->SetCommandButtonMode();
  button->AddSubItem(std::make_unique<CDovoRibbonBackstageViewItemForm>(100, pageClass));
  return button;
}

// A shown frame with a ribbon whose backstage view has, in this order, a
// plain command, a page of the plain dialog class and the application's
// print page.
class RibbonBackstagePrintViewTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wintest::CommandOfferingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_ribbon.AddCategory(L"Home");
    m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 40));
    m_ribbon.SetBackstageMode(TRUE);
    m_panel = m_ribbon.AddBackstageCategory(L"File");
    m_panel->Insert(std::make_unique<CDovoRibbonButton>(0x9001, L"Save"), -1);
    m_panel->Insert(ViewCommand(0x9002, RUNTIME_CLASS(CDovoDialog)), -1);
    m_panel->Insert(ViewCommand(0x9003, RUNTIME_CLASS(OwnPrintPage)), -1);
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }
  std::vector<CDovoRibbonBackstageView*> Views() const {
    std::vector<CDovoRibbonBackstageView*> views;
    for (CWnd* child = m_frame->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      if (auto* view = dynamic_cast<CDovoRibbonBackstageView*>(CWnd::FromHandlePermanent(child->GetSafeHwnd()))) {
        views.push_back(view);
      }
    }
    return views;
  }
  CDovoRibbonBackstageView* OpenView() const { return Views().empty() ? nullptr : Views().front(); }
  int ViewCount() const { return static_cast<int>(Views().size()); }

  SandboxedApplication m_application;
  RecordingRibbonBar m_ribbon;
  CDovoRibbonMainButton m_mainButton{&m_ribbon};
  CDovoRibbonBackstageViewPanel* m_panel = nullptr;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

TEST_F(RibbonBackstagePrintViewTest, PagesAreFoundByTheirDialogClass) {
  const struct {
    CRuntimeClass* pageClass;
    BOOL derived;
    int expected;
  } cases[] = {
      {RUNTIME_CLASS(OwnPrintPage), FALSE, 1},
      {RUNTIME_CLASS(CDovoRibbonBackstagePagePrint), TRUE, 1},
      {RUNTIME_CLASS(CDovoRibbonBackstagePagePrint), FALSE, -1},
      {RUNTIME_CLASS(CDovoDialog), TRUE, 0},
      {RUNTIME_CLASS(CDialog), FALSE, -1},
      {nullptr, TRUE, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m_panel->FindViewByClass(c.pageClass, c.derived), c.expected)
        << (c.pageClass != nullptr ? c.pageClass->m_lpszClassName : "null") << " derived " << c.derived;
  }
}

TEST_F(RibbonBackstagePrintViewTest, ThePrintViewOpensTheBackstageViewAtThePrintPage) {
  EXPECT_TRUE(m_ribbon.ShowBackstagePrintView());
  EXPECT_EQ(m_ribbon.m_pageAsked, 1) << "the plain command is no page";
  EXPECT_EQ(m_ribbon.GetBackstagePageToOpen(), -1) << "asked once, for the opening";
  EXPECT_TRUE(m_ribbon.IsBackstageViewActive());
  EXPECT_TRUE(m_mainButton.IsDroppedDown());
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetPanel(), m_panel);
  EXPECT_TRUE(view->IsWindowVisible());
  CRect rect;
  view->GetWindowRect(rect);
  CRect ribbonRect;
  m_ribbon.GetWindowRect(ribbonRect);
  EXPECT_EQ(rect.top, ribbonRect.top + m_ribbon.GetCaptionHeight() + m_ribbon.GetTabsHeight()) << "below the tabs";

  m_ribbon.ShowBackstagePrintView();
  EXPECT_EQ(ViewCount(), 1) << "an open view is not opened again";
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
  EXPECT_EQ(ViewCount(), 0);
  EXPECT_FALSE(m_ribbon.IsBackstageViewActive());
  EXPECT_FALSE(m_mainButton.IsDroppedDown());
}

TEST_F(RibbonBackstagePrintViewTest, WithoutAPrintPageOrBackstageModeNothingOpens) {
  const struct {
    const char* what;
    BOOL backstageMode;
    BOOL applicationButton;
    BOOL printPage;
  } cases[] = {{"not in backstage mode", FALSE, TRUE, TRUE},
               {"without an application button", TRUE, FALSE, TRUE},
               {"without a print page", TRUE, TRUE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_ribbon.SetBackstageMode(c.backstageMode);
    m_ribbon.SetApplicationButton(c.applicationButton ? &m_mainButton : nullptr, CSize(40, 40));
    m_panel = m_ribbon.AddBackstageCategory(L"File");
    m_panel->Insert(ViewCommand(0x9002, RUNTIME_CLASS(CDovoDialog)), -1);
    if (c.printPage) m_panel->Insert(ViewCommand(0x9003, RUNTIME_CLASS(OwnPrintPage)), -1);
    EXPECT_FALSE(m_ribbon.ShowBackstagePrintView());
    EXPECT_EQ(ViewCount(), 0);
    EXPECT_EQ(m_ribbon.m_pageAsked, -2) << "the frame was not asked";
  }
}

TEST_F(RibbonBackstagePrintViewTest, ARefusingFrameOrPrintPreviewModeKeepsTheViewClosed) {
  const struct {
    const char* what;
    BOOL allow;
    BOOL printPreview;
  } cases[] = {{"the frame refuses", FALSE, FALSE}, {"print preview mode", TRUE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_ribbon.m_allowBackstage = c.allow;
    m_ribbon.SetPrintPreviewMode(c.printPreview);
    m_ribbon.ShowBackstagePrintView();
    EXPECT_EQ(ViewCount(), 0);
    EXPECT_FALSE(m_ribbon.IsBackstageViewActive());
    EXPECT_FALSE(m_mainButton.IsDroppedDown());
  }
}

}  // namespace
