#include <afxole.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

class ItemDocument : public COleDocument {
  DECLARE_DYNCREATE(ItemDocument)

 public:
  ItemDocument() { m_bAutoDelete = FALSE; }
};

IMPLEMENT_DYNCREATE(ItemDocument, COleDocument)

class ItemView : public CView {
  DECLARE_DYNCREATE(ItemView)

 protected:
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(ItemView, CView)

// An in-place object that takes a strip at the top of every border space
// it is given for its tools, and notes each time.
class ToolsObject : public IOleInPlaceActiveObject {
 public:
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_IOleWindow && riid != IID_IOleInPlaceActiveObject) return E_NOINTERFACE;
    *ppv = this;
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP GetWindow(HWND*) override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(LPMSG) override { return S_FALSE; }
  STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow* pUIWindow, BOOL) override {
    ++m_resized;
    BORDERWIDTHS widths = {0, 30, 0, 0};
    pUIWindow->SetBorderSpace(&widths);
    return S_OK;
  }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

  int m_resized = 0;
};

// An item made active in place in a view, with a server window over it.
COleClientItem* ActivateItem(COleDocument& document, CView& view, CWnd& server, BOOL withMenus) {
  if (server.GetSafeHwnd() == nullptr) {
    server.CreateEx(0, L"Static", L"server", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &view, 1);
  }
  auto* item = new COleClientItem(&document);
  item->m_pView = &view;
  item->m_hWndServer = server.GetSafeHwnd();
  item->OnActivate();
  if (withMenus) item->OnActivateUI();
  return item;
}

// Takes the look's posted notice off the queue: TRUE when there was one.
BOOL TakeLookNotice(HWND frame) {
  MSG msg;
  BOOL found = FALSE;
  while (::PeekMessageW(&msg, frame, DOVO_WM_CHANGEVISUALMANAGER, DOVO_WM_CHANGEVISUALMANAGER, PM_REMOVE)) found = TRUE;
  return found;
}

HMENU MakeMenu() {
  HMENU popup = ::CreatePopupMenu();
  ::AppendMenuW(popup, MF_STRING, ID_WINDOW_CASCADE, L"&Cascade");
  HMENU menu = ::CreateMenu();
  ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"&Item");
  return menu;
}

// The library's single-document frame over a view of a document that
// holds items.
class FrameInPlaceItemTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"FrameInPlaceItemTest");
    m_frame = new CDovoFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ItemView);
    context.m_pCurrentDoc = m_document.get();
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 460, 360), nullptr,
                                nullptr, 0, &context));
    m_frameHandle = m_frame->m_hWnd;
    m_view = static_cast<CView*>(m_frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(m_view, nullptr);
    m_frame->SetActiveView(m_view);
    m_frame->RecalcLayout();
    TakeLookNotice(m_frameHandle);
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    if (m_menu != nullptr) ::DestroyMenu(m_menu);
  }

  std::unique_ptr<CWinApp> m_ownApp;
  std::unique_ptr<ItemDocument> m_document = std::make_unique<ItemDocument>();
  CDovoFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  CView* m_view = nullptr;
  CWnd m_server;
  HMENU m_menu = nullptr;
};

// While an item's menus are up the frame takes the system's caption in
// place of the look's, and gives it back after; a frame that had a caption
// of its own keeps it. Each change has the look applied anew.
TEST_F(FrameInPlaceItemTest, AnItemsMenusBringTheSystemCaptionUntilTheyGo) {
  for (const BOOL ownCaption : {FALSE, TRUE}) {
    SCOPED_TRACE(ownCaption ? "a frame with its own caption" : "a caption the look draws");
    if (!ownCaption) m_frame->ModifyStyle(WS_CAPTION, 0);
    if (ownCaption) m_frame->ModifyStyle(0, WS_CAPTION);
    COleClientItem* item = ActivateItem(*m_document, *m_view, m_server, FALSE);
    m_frame->RecalcLayout();
    EXPECT_FALSE(m_frame->m_Impl.m_bIsOleInPlaceActive) << "active, but without its menus";
    EXPECT_FALSE(TakeLookNotice(m_frameHandle));

    item->OnActivateUI();
    m_frame->RecalcLayout();
    EXPECT_TRUE(m_frame->m_Impl.m_bIsOleInPlaceActive);
    EXPECT_EQ(m_frame->GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(TakeLookNotice(m_frameHandle));
    m_frame->RecalcLayout();
    EXPECT_FALSE(TakeLookNotice(m_frameHandle)) << "nothing changed";

    item->Deactivate();
    m_frame->RecalcLayout();
    EXPECT_FALSE(m_frame->m_Impl.m_bIsOleInPlaceActive);
    EXPECT_EQ(m_frame->GetStyle() & WS_CAPTION, ownCaption ? static_cast<DWORD>(WS_CAPTION) : 0u);
    EXPECT_TRUE(TakeLookNotice(m_frameHandle));
    delete item;
  }
}

// A notifying layout lets the item's tools take their border first; the
// view gets what is left below them.
TEST_F(FrameInPlaceItemTest, ANotifyingLayoutGivesTheItemsToolsTheirBorderBeforeTheView) {
  COleClientItem* item = ActivateItem(*m_document, *m_view, m_server, TRUE);
  ToolsObject object;
  item->m_pInPlaceFrame->SetActiveObject(&object, nullptr);
  CRect before;
  m_view->GetWindowRect(before);
  m_frame->RecalcLayout(TRUE);
  EXPECT_EQ(object.m_resized, 1);
  EXPECT_EQ(m_frame->m_rectBorder, CRect(0, 30, 0, 0));
  CRect after;
  m_view->GetWindowRect(after);
  EXPECT_EQ(after.top, before.top + 30);
  EXPECT_EQ(after.bottom, before.bottom);
  item->Deactivate();
}

// With the menu bar shown the frame keeps no menu, unless an item active
// in place with its window brings a menu of its own.
TEST_F(FrameInPlaceItemTest, AnItemWithItsWindowPutsItsMenuOnTheFrame) {
  CDovoMenuBar bar;
  ASSERT_TRUE(bar.Create(m_frame));
  m_menu = MakeMenu();
  m_frame->OnUpdateFrameMenu(m_menu);
  EXPECT_EQ(::GetMenu(m_frameHandle), nullptr);
  COleClientItem* item = ActivateItem(*m_document, *m_view, m_server, TRUE);
  m_frame->OnUpdateFrameMenu(m_menu);
  EXPECT_EQ(::GetMenu(m_frameHandle), m_menu);
  ::SetMenu(m_frameHandle, nullptr);
  item->m_hWndServer = nullptr;
  m_frame->OnUpdateFrameMenu(m_menu);
  EXPECT_EQ(::GetMenu(m_frameHandle), nullptr) << "no window, no menu of its own";
  item->Deactivate();
  bar.DestroyWindow();
}

// Closing the frame ends the item's activation first: no hook is left
// pointing at the frame that goes.
TEST_F(FrameInPlaceItemTest, ClosingTheFrameDeactivatesTheItem) {
  COleClientItem* item = ActivateItem(*m_document, *m_view, m_server, TRUE);
  ::SendMessageW(m_frameHandle, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(m_frameHandle));
  EXPECT_FALSE(item->IsInPlaceActive());
  EXPECT_EQ(item->m_pInPlaceFrame, nullptr);
}

// The library's MDI frame with one child over a view of such a document.
class MDIFrameInPlaceItemTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIFrameInPlaceItemTest");
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->m_hWnd;
    m_first = OpenChild(L"First");
    m_second = OpenChild(L"Second");
    TakeLookNotice(m_frameHandle);
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    if (m_menu != nullptr) ::DestroyMenu(m_menu);
  }
  CView* OpenChild(const wchar_t* title) {
    auto* child = new CMDIChildWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ItemView);
    context.m_pCurrentDoc = m_document.get();
    EXPECT_TRUE(child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                              m_frame, &context));
    auto* view = static_cast<CView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST));
    child->SetActiveView(view);
    child->MDIActivate();
    return view;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  std::unique_ptr<ItemDocument> m_document = std::make_unique<ItemDocument>();
  CDovoMDIFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  CView* m_first = nullptr;
  CView* m_second = nullptr;
  CWnd m_server;
  HMENU m_menu = nullptr;
};

TEST_F(MDIFrameInPlaceItemTest, TheInPlaceActiveItemIsTheOneInTheActiveChildsView) {
  EXPECT_EQ(m_frame->GetInPlaceActiveItem(), nullptr);
  COleClientItem* item = ActivateItem(*m_document, *m_second, m_server, FALSE);
  EXPECT_EQ(m_frame->GetInPlaceActiveItem(), item);
  static_cast<CMDIChildWnd*>(m_first->GetParentFrame())->MDIActivate();
  EXPECT_EQ(m_frame->GetInPlaceActiveItem(), nullptr) << "its child is not active";
  static_cast<CMDIChildWnd*>(m_second->GetParentFrame())->MDIActivate();
  item->Deactivate();
  EXPECT_EQ(m_frame->GetInPlaceActiveItem(), nullptr);
}

// With the menu bar, the frame's menu is the item's while its window is
// there; the MDI client's menus then stay the system's.
TEST_F(MDIFrameInPlaceItemTest, AnItemWithItsWindowKeepsMenusOnTheFrame) {
  CDovoMenuBar bar;
  ASSERT_TRUE(bar.Create(m_frame));
  m_menu = MakeMenu();
  COleClientItem* item = ActivateItem(*m_document, *m_second, m_server, TRUE);
  m_frame->OnUpdateFrameMenu(m_menu);
  EXPECT_EQ(::GetMenu(m_frameHandle), m_menu);
  EXPECT_FALSE(m_frame->OnSetMenu(m_menu));
  EXPECT_NE(bar.GetMenu(), m_menu);

  item->m_hWndServer = nullptr;
  m_frame->OnUpdateFrameMenu(m_menu);
  EXPECT_EQ(::GetMenu(m_frameHandle), nullptr);
  EXPECT_TRUE(m_frame->OnSetMenu(m_menu));
  EXPECT_EQ(bar.GetMenu(), m_menu);
  item->Deactivate();
  bar.DestroyWindow();
}

TEST_F(MDIFrameInPlaceItemTest, ClosingTheFrameDeactivatesTheItem) {
  COleClientItem* item = ActivateItem(*m_document, *m_second, m_server, TRUE);
  ::SendMessageW(m_frameHandle, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(m_frameHandle));
  EXPECT_FALSE(item->IsInPlaceActive());
  EXPECT_EQ(item->m_pInPlaceFrame, nullptr);
  EXPECT_EQ(item->m_pInPlaceDoc, nullptr);
}

// The item's menus bring the system caption to a frame without one, and
// a notifying layout has the tools take their border in the frame and in
// the child alike.
TEST_F(MDIFrameInPlaceItemTest, ANotifyingLayoutLaysOutTheItemsToolsInBothFrames) {
  m_frame->ModifyStyle(WS_CAPTION, 0);
  COleClientItem* item = ActivateItem(*m_document, *m_second, m_server, TRUE);
  ToolsObject inFrame;
  ToolsObject inChild;
  item->m_pInPlaceFrame->SetActiveObject(&inFrame, nullptr);
  item->m_pInPlaceDoc->SetActiveObject(&inChild, nullptr);
  m_frame->RecalcLayout(TRUE);
  EXPECT_TRUE(m_frame->m_Impl.m_bIsOleInPlaceActive);
  EXPECT_EQ(m_frame->GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_TRUE(TakeLookNotice(m_frameHandle));
  EXPECT_GE(inFrame.m_resized, 1);
  EXPECT_GE(inChild.m_resized, 1);
  EXPECT_EQ(m_frame->m_rectBorder, CRect(0, 30, 0, 0));

  item->Deactivate();
  m_frame->RecalcLayout(TRUE);
  EXPECT_FALSE(m_frame->m_Impl.m_bIsOleInPlaceActive);
  EXPECT_EQ(m_frame->GetStyle() & WS_CAPTION, 0u);
  EXPECT_TRUE(TakeLookNotice(m_frameHandle));
}

// Laying out the dock sites tells an item active in place too.
TEST_F(MDIFrameInPlaceItemTest, LayingOutTheDockSitesLetsTheItemsToolsTakeTheirBorder) {
  m_frame->AdjustDockingLayout();
  COleClientItem* item = ActivateItem(*m_document, *m_second, m_server, TRUE);
  ToolsObject tools;
  item->m_pInPlaceFrame->SetActiveObject(&tools, nullptr);
  m_frame->AdjustDockingLayout();
  EXPECT_GE(tools.m_resized, 1);
  EXPECT_EQ(m_frame->m_rectBorder, CRect(0, 30, 0, 0));
  item->Deactivate();
}

// A library MDI frame that notes the client widths it is sized to.
class SizeCountingFrame : public CDovoMDIFrameWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SIZE) m_widths.push_back(LOWORD(lParam));
    return CDovoMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
  std::vector<int> m_widths;
};

// The library's MDI frame with two library children over views of a
// document that holds items.
class MDIChildInPlaceItemTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIChildInPlaceItemTest");
    m_frame = new SizeCountingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->m_hWnd;
    m_first = OpenChild(L"First");
    m_second = OpenChild(L"Second");
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }
  CDovoMDIChildWnd* OpenChild(const wchar_t* title) {
    auto* child = new CDovoMDIChildWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ItemView);
    context.m_pCurrentDoc = m_document.get();
    EXPECT_TRUE(child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                              m_frame, &context));
    child->SetActiveView(ViewIn(*child));
    child->MDIActivate();
    return child;
  }
  static CView* ViewIn(CFrameWnd& child) { return static_cast<CView*>(child.GetDlgItem(AFX_IDW_PANE_FIRST)); }

  std::unique_ptr<CWinApp> m_ownApp;
  std::unique_ptr<ItemDocument> m_document = std::make_unique<ItemDocument>();
  SizeCountingFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  CDovoMDIChildWnd* m_first = nullptr;
  CDovoMDIChildWnd* m_second = nullptr;
  CWnd m_server;
};

// The active child's notifying layout lets the item's tools take their
// border; the view then fills the child.
TEST_F(MDIChildInPlaceItemTest, TheActiveChildsNotifyingLayoutLaysOutTheItemsTools) {
  COleClientItem* item = ActivateItem(*m_document, *ViewIn(*m_second), m_server, TRUE);
  ToolsObject tools;
  item->m_pInPlaceFrame->SetActiveObject(&tools, nullptr);
  m_second->RecalcLayout(FALSE);
  EXPECT_EQ(tools.m_resized, 0);
  m_second->RecalcLayout(TRUE);
  EXPECT_GE(tools.m_resized, 1);
  CRect client;
  m_second->GetClientRect(client);
  CRect view;
  ViewIn(*m_second)->GetWindowRect(view);
  m_second->ScreenToClient(view);
  EXPECT_EQ(view, CRect(0, 0, client.Width(), client.Height()));
  item->Deactivate();
}

// Activating a child while an item is active in place lays the frame out
// anew and applies the look again (each resizes it a pixel and back), and
// the look gives the frame back the border it was made with; an ordinary
// activation does neither.
TEST_F(MDIChildInPlaceItemTest, ActivatingAChildWithAnItemActiveLaysTheFrameOutAnew) {
  for (const BOOL withItem : {FALSE, TRUE}) {
    SCOPED_TRACE(withItem ? "with an item active in the child" : "without an item");
    COleClientItem* item = withItem ? ActivateItem(*m_document, *ViewIn(*m_first), m_server, TRUE) : nullptr;
    m_second->MDIActivate();
    CRect client;
    m_frame->GetClientRect(client);
    m_frame->m_widths.clear();
    m_first->MDIActivate();
    // One nudge lays the bars out, the other has the system measure the
    // frame again for the look.
    const auto nudges = std::count(m_frame->m_widths.begin(), m_frame->m_widths.end(), client.Width() + 1);
    EXPECT_EQ(nudges, withItem ? 2 : 0);
    m_second->MDIActivate();
    m_frame->ModifyStyle(WS_BORDER, 0);
    m_first->MDIActivate();
    EXPECT_EQ((m_frame->GetStyle() & WS_BORDER) != 0, withItem);
    if (item != nullptr) item->Deactivate();
    m_frame->ModifyStyle(0, WS_BORDER);
  }
}

// Restored from maximized around an item active in place, a child gets
// its whole window frame back; not among tabs, nor without an item.
TEST_F(MDIChildInPlaceItemTest, ARestoredChildWithAnItemGetsItsWindowFrameBack) {
  const DWORD stripped = WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  const struct {
    const char* what;
    BOOL item;
    BOOL tabs;
    BOOL framed;
  } cases[] = {
      {"an item active in place", TRUE, FALSE, TRUE},
      {"no item", FALSE, FALSE, FALSE},
      {"an item among MDI tabs", TRUE, TRUE, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.tabs) m_frame->m_wndClientArea.EnableMDITabs(TRUE, CDovoMDITabOptions());
    COleClientItem* item = c.item ? ActivateItem(*m_document, *ViewIn(*m_second), m_server, TRUE) : nullptr;
    m_second->MDIActivate();
    m_second->MDIMaximize();
    m_second->ModifyStyle(stripped, 0);
    m_second->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    const DWORD style = m_second->GetStyle();
    EXPECT_EQ((style & stripped) == stripped, c.framed);
    if (item != nullptr) item->Deactivate();
    m_second->MDIRestore();
    m_second->ModifyStyle(0, stripped);
    if (c.tabs) m_frame->m_wndClientArea.EnableMDITabs(FALSE, CDovoMDITabOptions());
  }
}

}  // namespace
