#include <afxole.h>
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/QueuedLook.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoOleCntrFrameWnd.h"
#include "ui/frames/CDovoOleDocIPFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The container's frame window as the container in this process offers it
// to the server: it records the border negotiation and grants every room.
class TestContainerFrame : public IOleInPlaceFrame {
 public:
  explicit TestContainerFrame(HWND window) : m_window(window) {}

  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (riid != IID_IUnknown && riid != IID_IOleWindow && riid != IID_IOleInPlaceUIWindow &&
        riid != IID_IOleInPlaceFrame) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = this;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
  STDMETHODIMP_(ULONG) Release() override { return --m_references; }
  STDMETHODIMP GetWindow(HWND* window) override {
    *window = m_window;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetBorder(LPRECT border) override { return ::GetClientRect(m_window, border) ? S_OK : E_FAIL; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS widths) override {
    m_requested.push_back(*widths);
    return S_OK;
  }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  HWND m_window;
  ULONG m_references = 1;
  std::vector<CRect> m_requested;
};

// A view that shows nothing; it deletes itself with its window.
class PlainView : public CView {
 protected:
  void OnDraw(CDC*) override {}
};

// An in-place frame of the given class, active over a container's frame
// window that belongs to the container; each deletes itself with its window.
template <class InPlaceFrame>
class OleInPlaceFramesTest : public testing::Test {
 protected:
  void SetUp() override {
    CDovoPopupMenu::ResetClassSettings();
    CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationNone;
    m_containerWindow = ::CreateWindowEx(0, L"Static", L"container", WS_POPUP | WS_VISIBLE, 0, 0, 600, 450, nullptr,
                                         nullptr, nullptr, nullptr);
    ASSERT_NE(m_containerWindow, nullptr);
    m_container = std::make_unique<TestContainerFrame>(m_containerWindow);
    m_frame = new InPlaceFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"in place", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400)));
    m_frameWindow = m_frame->GetSafeHwnd();
    m_frame->m_pMainFrame = new COleCntrFrameWnd(m_frame);
    m_frame->m_pMainFrame->Attach(m_containerWindow);
    m_container->AddRef();
    m_frame->m_lpFrame = m_container.get();
  }
  void TearDown() override {
    if (::IsWindow(m_frameWindow)) ::DestroyWindow(m_frameWindow);
    CDovoOleIPFrameWnd::m_pActiveFrame = nullptr;
    ::DestroyWindow(m_containerWindow);
    CDovoPopupMenu::ResetClassSettings();
    wintest::pumpPendingMessages();
  }
  void Activate(UINT state) { m_frame->SendMessage(WM_ACTIVATE, MAKEWPARAM(state, 0), 0); }
  // The document's view, active in the in-place frame; the document lives
  // on the caller's stack, not deleted with its last view.
  void ShowView(COleServerDoc& document, PlainView*& view) {
    document.m_bAutoDelete = FALSE;
    document.m_pInPlaceFrame = m_frame;
    view = new PlainView;
    ASSERT_TRUE(
        view->Create(nullptr, L"view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), m_frame, AFX_IDW_PANE_FIRST));
    document.AddView(view);
    m_frame->SetActiveView(view, FALSE);
  }
  CDovoOleCntrFrameWnd* LibraryContainerFrame() { return dynamic_cast<CDovoOleCntrFrameWnd*>(m_frame->m_pMainFrame); }

  HWND m_containerWindow = nullptr;
  std::unique_ptr<TestContainerFrame> m_container;
  InPlaceFrame* m_frame = nullptr;
  HWND m_frameWindow = nullptr;
};

using InPlaceFrameKinds = testing::Types<CDovoOleIPFrameWnd, CDovoOleDocIPFrameWnd>;
TYPED_TEST_SUITE(OleInPlaceFramesTest, InPlaceFrameKinds);

// A library frame that was current before the in-place frame became active;
// it deletes itself with its window.
CDovoFrameWnd* CreateOtherFrame() {
  auto* other = new CDovoFrameWnd;
  other->Create(nullptr, L"other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150));
  return other;
}

// The active in-place frame is the library's current frame; deactivated or
// gone, it gives that place back to the frame that held it before, also when
// it was activated twice, and to none when that frame went meanwhile.
TYPED_TEST(OleInPlaceFramesTest, DeactivatingRestoresTheFrameThatWasCurrentBefore) {
  CFrameWnd*& current = CDovoOleIPFrameWnd::m_pActiveFrame;
  CDovoFrameWnd* other = CreateOtherFrame();
  current = other;

  this->Activate(WA_ACTIVE);
  EXPECT_EQ(current, this->m_frame);
  EXPECT_EQ(this->m_frame->m_hwndPrevFrame, other->GetSafeHwnd());
  this->Activate(WA_CLICKACTIVE);
  EXPECT_EQ(current, this->m_frame);
  this->Activate(WA_INACTIVE);
  EXPECT_EQ(current, other);

  // Another frame current meanwhile keeps its place.
  this->Activate(WA_ACTIVE);
  current = nullptr;
  this->Activate(WA_INACTIVE);
  EXPECT_EQ(current, nullptr);

  current = other;
  this->Activate(WA_ACTIVE);
  other->DestroyWindow();
  this->Activate(WA_INACTIVE);
  EXPECT_EQ(current, nullptr) << "the frame before went";

  CDovoFrameWnd* again = CreateOtherFrame();
  current = again;
  this->Activate(WA_ACTIVE);
  ::DestroyWindow(this->m_frameWindow);
  EXPECT_EQ(current, again) << "gone";
  again->DestroyWindow();
}

// The left button's release never reaches the library's menus: a menu open
// in the frame stays open on it, while the other presses outside close it.
TYPED_TEST(OleInPlaceFramesTest, TheLeftButtonReleaseNeverReachesTheFrameImplementation) {
  CWnd pane;
  ASSERT_TRUE(pane.Create(nullptr, L"pane", WS_CHILD | WS_VISIBLE, CRect(0, 150, 200, 250), this->m_frame, 1));
  const struct {
    UINT message;
    bool closes;
  } cases[] = {{WM_LBUTTONUP, false},    {WM_LBUTTONDOWN, true},   {WM_LBUTTONDBLCLK, true},
               {WM_RBUTTONDBLCLK, true}, {WM_MBUTTONDBLCLK, true}, {WM_RBUTTONUP, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    HMENU items = ::CreatePopupMenu();
    ::AppendMenuW(items, MF_STRING, 100, L"Inbox");
    auto* menu = new CDovoPopupMenu;  // deletes itself as it closes
    menu->m_bAutoDelete = TRUE;
    CPoint at(300, 60);
    this->m_frame->ClientToScreen(&at);
    ASSERT_TRUE(menu->Create(this->m_frame, at.x, at.y, items));
    const HWND menuWindow = menu->GetSafeHwnd();

    MSG msg{pane.GetSafeHwnd(), c.message, 0, MAKELPARAM(100, 50), 0, {0, 0}};
    this->m_frame->PreTranslateMessage(&msg);

    EXPECT_EQ(!::IsWindow(menuWindow), c.closes);
    if (::IsWindow(menuWindow)) ::SendMessage(menuWindow, WM_CLOSE, 0, 0);
  }
  pane.DestroyWindow();
}

// The container's frame window gets one library container frame over its
// handle, with a dock manager bound to it, however often the bars are made.
TYPED_TEST(OleInPlaceFramesTest, CreatingControlBarsTwiceKeepsTheFirstContainerFrame) {
  ASSERT_TRUE(this->m_frame->OnCreateControlBars(this->m_frame->m_pMainFrame, nullptr));
  CDovoOleCntrFrameWnd* first = this->LibraryContainerFrame();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetSafeHwnd(), this->m_containerWindow);
  EXPECT_EQ(first->m_pInPlaceFrame, this->m_frame);
  EXPECT_EQ(first->GetDockManager()->GetDockSiteFrameWnd(), first);
  EXPECT_EQ(CWnd::FromHandlePermanent(this->m_containerWindow), first);

  ASSERT_TRUE(this->m_frame->OnCreateControlBars(this->m_frame->m_pMainFrame, nullptr));
  EXPECT_EQ(this->m_frame->m_pMainFrame, first);
  // The in-place frame docks through its own dock manager.
  EXPECT_EQ(this->m_frame->GetDockManager()->GetDockSiteFrameWnd(), this->m_frame);
  EXPECT_EQ(this->m_frame->m_Impl.m_pDockManager, this->m_frame->GetDockManager());
}

// When in-place activation ends the container frame object goes; the
// server's bars in it, docked and floating, go with it and leave no entry in
// the list of all toolbars. The container's window stays the container's.
TYPED_TEST(OleInPlaceFramesTest, AfterTheContainerFrameGoesNoToolbarEntryRemainsForItsBars) {
  ASSERT_TRUE(this->m_frame->OnCreateControlBars(this->m_frame->m_pMainFrame, nullptr));
  CDovoOleCntrFrameWnd* containerFrame = this->LibraryContainerFrame();
  ASSERT_NE(containerFrame, nullptr);
  CDovoToolBar docked;
  CDovoToolBar floating;
  for (CDovoToolBar* bar : {&docked, &floating}) {
    ASSERT_TRUE(bar->Create(containerFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR + 1));
    containerFrame->AddControlBar(bar);
  }
  floating.SetBehaviourStyle(floating.GetBehaviourStyle() | DOVO_CBRS_FLOAT);
  floating.FloatControlBar(CRect(50, 50, 150, 100));
  CDovoMiniFrameWnd* miniFrame = floating.GetParentMiniFrame();
  ASSERT_NE(miniFrame, nullptr);
  const HWND miniFrameWindow = miniFrame->GetSafeHwnd();
  CList<CDovoToolBar*, CDovoToolBar*>& all = CDovoToolBar::GetAllToolbars();
  ASSERT_NE(all.Find(&docked), nullptr);
  ASSERT_NE(all.Find(&floating), nullptr);

  delete this->m_frame->m_pMainFrame;
  this->m_frame->m_pMainFrame = nullptr;

  EXPECT_EQ(all.Find(&docked), nullptr);
  EXPECT_EQ(all.Find(&floating), nullptr);
  EXPECT_EQ(docked.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(::IsWindow(miniFrameWindow));
  EXPECT_TRUE(::IsWindow(this->m_containerWindow));
  EXPECT_EQ(CWnd::FromHandlePermanent(this->m_containerWindow), nullptr);
}

// Laying out the container frame renegotiates the server's border room with
// the container, through the in-place frame's active server document; with
// no document active nothing is asked.
TYPED_TEST(OleInPlaceFramesTest, TheContainerFrameRenegotiatesTheServersBorderRoom) {
  ASSERT_TRUE(this->m_frame->OnCreateControlBars(this->m_frame->m_pMainFrame, nullptr));
  CDovoOleCntrFrameWnd* containerFrame = this->LibraryContainerFrame();
  ASSERT_NE(containerFrame, nullptr);

  containerFrame->RecalcLayout();
  EXPECT_TRUE(this->m_container->m_requested.empty());

  COleServerDoc document;
  PlainView* view = nullptr;
  ASSERT_NO_FATAL_FAILURE(this->ShowView(document, view));

  containerFrame->AdjustDockingLayout();
  EXPECT_EQ(this->m_container->m_requested.size(), 1u);
  containerFrame->RecalcLayout();
  EXPECT_EQ(this->m_container->m_requested.size(), 2u);

  this->m_frame->SetActiveView(nullptr, FALSE);
  document.RemoveView(view);
  view->DestroyWindow();
}

// A menu item's state as the frame leaves it.
class CheckRecorder : public CCmdUI {
 public:
  explicit CheckRecorder(UINT id) {
    m_nID = id;
    m_nIndexMax = 1;
  }
  void SetCheck(int nCheck) override { m_check = nCheck; }
  int m_check = -1;
};

// The View menu's bar commands show and hide the frame's bar of that ID and
// check the item while the bar shows; a command without its bar is left to
// others.
TYPED_TEST(OleInPlaceFramesTest, BarCommandsShowAndHideTheBarOfTheirId) {
  CDovoToolBar toolbar;
  ASSERT_TRUE(toolbar.Create(this->m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_VIEW_TOOLBAR));
  this->m_frame->AddControlBar(&toolbar);
  for (const int shown : {1, 0, 1}) {
    SCOPED_TRACE(shown);
    CheckRecorder item(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(this->m_frame->OnCmdMsg(ID_VIEW_TOOLBAR, CN_UPDATE_COMMAND_UI, &item, nullptr));
    EXPECT_EQ(item.m_check, shown);
    EXPECT_EQ(toolbar.IsWindowVisible(), shown == 1);
    this->m_frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
  }
  CheckRecorder none(ID_VIEW_STATUS_BAR);
  EXPECT_FALSE(this->m_frame->OnCmdMsg(ID_VIEW_STATUS_BAR, CN_UPDATE_COMMAND_UI, &none, nullptr));
  EXPECT_EQ(none.m_check, -1);
  EXPECT_FALSE(this->m_frame->OnCmdMsg(ID_VIEW_STATUS_BAR, CN_COMMAND, nullptr, nullptr));
  toolbar.DestroyWindow();
}

// The customization's requests for a user toolbar and for the bars' menu
// reach the frame implementation.
TYPED_TEST(OleInPlaceFramesTest, UserToolbarsAreMadeAndDeletedOnRequest) {
  this->m_frame->m_Impl.SetUserToolbarRange(100, 101, L"UserBars");
  auto* made =
      reinterpret_cast<CDovoToolBar*>(this->m_frame->SendMessage(DOVO_WM_CREATE, 0, reinterpret_cast<LPARAM>(L"Mine")));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetDlgCtrlID(), 100);
  EXPECT_EQ(this->m_frame->m_Impl.m_listUserDefinedToolbars.GetCount(), 1);
  EXPECT_EQ(this->m_frame->SendMessage(DOVO_WM_DELETE, 0, reinterpret_cast<LPARAM>(made)), TRUE);
  EXPECT_EQ(this->m_frame->m_Impl.m_listUserDefinedToolbars.GetCount(), 0);
  EXPECT_EQ(this->m_frame->SendMessage(DOVO_WM_POPUPMENU, 0, 0), TRUE);
}

// No command runs while the toolbars are customized; a shortcut's command
// only closes a menu that is open.
TYPED_TEST(OleInPlaceFramesTest, CommandsWaitForCustomizationAndOpenMenus) {
  CDovoToolBar toolbar;
  ASSERT_TRUE(toolbar.Create(this->m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_VIEW_TOOLBAR));
  this->m_frame->AddControlBar(&toolbar);
  const struct {
    const char* what;
    BOOL customizing;
    bool menuOpen;
    WORD source;
    bool runs;
  } cases[] = {{"a menu's command", FALSE, false, 0, true},
               {"while customizing", TRUE, false, 0, false},
               {"a shortcut with a menu open", FALSE, true, 1, false},
               {"a shortcut", FALSE, false, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    toolbar.ShowControlBar(TRUE, FALSE, FALSE);
    HWND menuWindow = nullptr;
    if (c.menuOpen) {
      HMENU items = ::CreatePopupMenu();
      ::AppendMenuW(items, MF_STRING, 100, L"Inbox");
      auto* menu = new CDovoPopupMenu;  // deletes itself as it closes
      menu->m_bAutoDelete = TRUE;
      ASSERT_TRUE(menu->Create(this->m_frame, 300, 200, items));
      menuWindow = menu->GetSafeHwnd();
    }
    CDovoToolBar::m_bCustomizeMode = c.customizing;
    this->m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_TOOLBAR, c.source));
    CDovoToolBar::m_bCustomizeMode = FALSE;
    EXPECT_EQ(!toolbar.IsWindowVisible(), c.runs);
    if (c.menuOpen) {
      EXPECT_FALSE(::IsWindow(menuWindow)) << "closed";
    }
  }
  toolbar.DestroyWindow();
}

// Help without a topic runs the help mode with the toolbars' hook on; it
// ends with neither the hook nor the flag left.
template <class Frame>
struct HelpWatch {
  static inline Frame* frame = nullptr;
  static inline bool ran = false;
  static inline BOOL contextHelp = FALSE;
  static inline BOOL hook = FALSE;
  static void LookAndLeave() {
    ran = true;
    contextHelp = frame->m_bContextHelp;
    hook = CDovoToolBar::IsMouseHookInstalled();
    ::PostMessage(frame->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
  }
};

TYPED_TEST(OleInPlaceFramesTest, HelpWithoutATopicRunsTheHelpModeWithTheToolbarsHook) {
  using Watch = HelpWatch<TypeParam>;
  Watch::frame = this->m_frame;
  for (const bool html : {false, true}) {
    SCOPED_TRACE(html ? "HTML help" : "help");
    Watch::ran = false;
    wintest::QueuedLook look(Watch::LookAndLeave);
    ASSERT_TRUE(look.queue());
    if (html) {
      this->m_frame->HtmlHelp(0);
    } else {
      this->m_frame->WinHelp(0);
    }
    EXPECT_TRUE(Watch::ran);
    EXPECT_TRUE(Watch::contextHelp);
    EXPECT_TRUE(Watch::hook);
    EXPECT_FALSE(this->m_frame->m_bContextHelp);
    EXPECT_FALSE(CDovoToolBar::IsMouseHookInstalled());
  }
}

// An in-place frame that notes its default resource as it goes.
template <class Frame>
class ResourceNotingFrame : public Frame {
 public:
  ~ResourceNotingFrame() override {
    seen = this->m_Impl.m_nIDDefaultResource;
    gone = true;
  }
  static inline UINT seen = 0;
  static inline bool gone = false;
};

// A frame loaded from a resource has it as its default one, whether or not
// the resource lets its window be made.
TYPED_TEST(OleInPlaceFramesTest, LoadingTheFrameMakesItsResourceTheDefaultOne) {
  constexpr UINT kResource = 0x7A21;
  using Noting = ResourceNotingFrame<TypeParam>;
  Noting::seen = 0;
  Noting::gone = false;
  auto* frame = new Noting;  // deletes itself with its window, or when it cannot make one
  if (frame->LoadFrame(kResource, WS_POPUP)) frame->DestroyWindow();
  if (!Noting::gone) delete frame;
  EXPECT_EQ(Noting::seen, kResource);
}

// In print preview the dock manager hides the bars and keeps the preview's
// record of the visible bars as it was; the preview view fills the room
// the bars leave.
TYPED_TEST(OleInPlaceFramesTest, PrintPreviewGoesThroughTheDockManagerAndFillsTheFrame) {
  CPrintPreviewState state;
  state.dwStates = 0x5;
  this->m_frame->OnSetPreviewMode(TRUE, &state);
  EXPECT_TRUE(this->m_frame->GetDockManager()->IsPrintPreviewValid());
  EXPECT_EQ(state.dwStates, 0x5u);

  // An id of its own: the frame's own layout does not place it, only the
  // library's does.
  auto* preview = new CDovoPrintPreviewView;  // deletes itself with its window
  ASSERT_TRUE(preview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this->m_frame, 0x7A22));
  this->m_frame->SetActiveView(preview, FALSE);
  this->m_frame->RecalcLayout(TRUE);
  CRect placed;
  preview->GetWindowRect(placed);
  this->m_frame->ScreenToClient(placed);
  EXPECT_EQ(placed, CRect(this->m_frame->GetDockManager()->m_rectClientAreaBounds));
  EXPECT_GT(placed.Width(), 10);

  this->m_frame->SetActiveView(nullptr, FALSE);
  preview->DestroyWindow();
  this->m_frame->OnSetPreviewMode(FALSE, &state);
  EXPECT_FALSE(this->m_frame->GetDockManager()->IsPrintPreviewValid());
  EXPECT_EQ(state.dwStates, 0x5u);
}

// A container frame that has a window of its own renegotiates the server's
// room when its size changes, not when it is minimized or dragged without a
// change of size.
TYPED_TEST(OleInPlaceFramesTest, TheContainerFramesNewSizeRenegotiatesTheServersRoom) {
  COleServerDoc document;
  PlainView* view = nullptr;
  ASSERT_NO_FATAL_FAILURE(this->ShowView(document, view));
  CDovoOleCntrFrameWnd containerFrame(this->m_frame);
  ASSERT_TRUE(containerFrame.Create(nullptr, L"container frame", WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 320)));
  CRect window;
  containerFrame.GetWindowRect(window);
  CRect larger = window;
  larger.right += 40;
  const struct {
    const char* what;
    UINT message;
    WPARAM wParam;
    CRect rect;
    bool renegotiates;
  } cases[] = {
      {"minimized", WM_SIZE, SIZE_MINIMIZED, {}, false},
      {"restored", WM_SIZE, SIZE_RESTORED, {}, true},
      {"dragged to the same size", WM_SIZING, WMSZ_RIGHT, window, false},
      {"dragged larger", WM_SIZING, WMSZ_RIGHT, larger, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    this->m_container->m_requested.clear();
    CRect rect = c.rect;
    const LPARAM lParam = c.message == WM_SIZE ? MAKELPARAM(400, 300) : reinterpret_cast<LPARAM>(&rect);
    containerFrame.SendMessage(c.message, c.wParam, lParam);
    EXPECT_EQ(!this->m_container->m_requested.empty(), c.renegotiates);
  }
  containerFrame.DestroyWindow();
  this->m_frame->SetActiveView(nullptr, FALSE);
  document.RemoveView(view);
  view->DestroyWindow();
}

// A character a title of the in-place frame's menu bar takes opens that
// title's menu, and the system's menu loop is told it is done with.
TEST(OleInPlaceFrameMenuTest, TheMenuCharacterGoesToTheMenuBarFirst) {
  auto* frame = new CDovoOleIPFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(frame->Create(nullptr, L"in place", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400)));
  const HWND frameWindow = frame->GetSafeHwnd();
  HMENU file = ::CreatePopupMenu();
  ::AppendMenuW(file, MF_STRING, 32863, L"&Open");
  HMENU menu = ::CreateMenu();
  ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  ::SetMenu(frameWindow, menu);
  CDovoMenuBar bar;
  ASSERT_TRUE(bar.Create(frame));
  bar.SetWindowPos(nullptr, 0, 0, 300, 24, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  frame->SetFocus();
  const struct {
    UINT character;
    bool taken;
  } cases[] = {{'f', true}, {'q', false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.character);
    const LRESULT answer =
        frame->SendMessage(WM_MENUCHAR, MAKEWPARAM(c.character, MF_POPUP), reinterpret_cast<LPARAM>(menu));
    EXPECT_EQ(answer == MAKELRESULT(2, 0xFFFF), c.taken);
    EXPECT_EQ(bar.GetDroppedDownMenu() != nullptr, c.taken);
    if (CDovoPopupMenu* open = CDovoPopupMenu::GetActiveMenu()) open->SendMessage(WM_CLOSE);
  }
  bar.DestroyWindow();
  wintest::pumpPendingMessages();
  ::DestroyWindow(frameWindow);
  if (::IsMenu(menu)) ::DestroyMenu(menu);
}

}  // namespace
