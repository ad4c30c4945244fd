/*
 * Runs that program through real windows and messages. A test opens the frame with ID_FILE_NEW,
 * drives it by sending mouse, menu and command messages, and compares pane rectangles, pixels or
 * the names of the handlers that ran. The handlers of document, views, frame and application share
 * one list of calls, which has to be cleared before a command is judged. Pane sizes go from the
 * profile into the splitters when the frame is created and back when it is destroyed, so a test
 * that closes one frame and opens another sees them carried over.
 */
#include <afxext.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CStringPrinting.h"
#include "../FrameResourceIds.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/GeometryPrinting.h"

// A single-document program in small: a frame whose client area is a
// splitter of two columns, each a nested splitter of two rows, with a view
// in each of the four panes; the frame keeps the sizes in the profile.

namespace {

// Outlives the fixture, so SetUp empties it for each test.
std::vector<std::string> calls;

constexpr LPCTSTR kSection = _T("Panes");
constexpr int kGap = 7;     // the bar between two panes
constexpr int kBorder = 2;  // the border the splitter draws around a view

class PanesDocument : public CDocument {
  DECLARE_DYNCREATE(PanesDocument)

 protected:
  // Runs only when the active view has no handler for the same command, since views are asked
  // before their document.
  afx_msg void OnShared() { calls.push_back("document shared"); }
  afx_msg void OnDocumentOnly() { calls.push_back("document"); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(PanesDocument, CDocument)

BEGIN_MESSAGE_MAP(PanesDocument, CDocument)
ON_COMMAND(ID_ROUTE_SHARED, OnShared)
ON_COMMAND(ID_ROUTE_DOCUMENT, OnDocumentOnly)
END_MESSAGE_MAP()

// A view that fills itself with its colour and counts its updates.
class ColourView : public CView {
  DECLARE_DYNCREATE(ColourView)

 public:
  // Name and colour are filled in by the frame after creation, because a runtime class creates its
  // object without arguments.
  std::string m_name;
  COLORREF m_colour = RGB(255, 255, 255);
  int m_updates = 0;

 protected:
  // Covers the whole client area, so a pixel at the pane's centre must have this colour.
  void OnDraw(CDC* pDC) override {
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(rect, m_colour);
  }
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override {
    ++m_updates;
    // The base call invalidates the view; leaving it out would count updates that never repaint.
    CView::OnUpdate(pSender, lHint, pHint);
  }
};

IMPLEMENT_DYNCREATE(ColourView, CView)

// The views that take the shared command themselves.
class HandlingView : public ColourView {
  DECLARE_DYNCREATE(HandlingView)

 protected:
  // Puts the view's name first, so the list tells which of the three handling views was asked.
  afx_msg void OnShared() { calls.push_back(m_name + " shared"); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(HandlingView, ColourView)

BEGIN_MESSAGE_MAP(HandlingView, ColourView)
ON_COMMAND(ID_ROUTE_SHARED, OnShared)
END_MESSAGE_MAP()

enum Pane { kTree, kPlaceholder, kList, kPreview, kPaneCount };

class PanesFrame : public CFrameWnd {
  DECLARE_DYNCREATE(PanesFrame)

 public:
  // The outer splitter; its two panes are the splitters below, not views.
  CSplitterWnd m_columns;
  CSplitterWnd m_left;   // tree over placeholder
  CSplitterWnd m_right;  // list over preview

  // Tree and placeholder are in the left splitter; tree and list are in row 0. So kPreview gives
  // the right splitter, row 1. The cast holds because the panes are created as ColourView or its
  // subclass HandlingView.
  ColourView* View(Pane pane) {
    CSplitterWnd& splitter = pane == kTree || pane == kPlaceholder ? m_left : m_right;
    return static_cast<ColourView*>(splitter.GetPane(pane == kTree || pane == kList ? 0 : 1, 0));
  }

 protected:
  // Replaces the frame's default of one view made from the context's view class. FALSE makes the
  // creation of the frame fail.
  BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override {
    CWinApp* app = AfxGetApp();
    // The defaults 200, 150 and 120 count when the section has no entry, as after SetUp; the tests
    // expect these numbers.
    const int leftWidth = static_cast<int>(app->GetProfileInt(kSection, _T("LeftWidth"), 200));
    const int treeHeight = static_cast<int>(app->GetProfileInt(kSection, _T("TreeHeight"), 150));
    const int listHeight = static_cast<int>(app->GetProfileInt(kSection, _T("ListHeight"), 120));
    // The order matters: the outer window must exist before it can be a parent, and each inner
    // splitter before its views. An inner splitter takes the id of the outer cell it fills, by
    // which the outer one finds its pane. The chain stops at the first failure. A zero size marks
    // a dimension that is left to the layout.
    if (!m_columns.CreateStatic(this, 1, 2) ||
        !m_left.CreateStatic(&m_columns, 2, 1, WS_CHILD | WS_VISIBLE, m_columns.IdFromRowCol(0, 0)) ||
        !m_right.CreateStatic(&m_columns, 2, 1, WS_CHILD | WS_VISIBLE, m_columns.IdFromRowCol(0, 1)) ||
        !m_left.CreateView(0, 0, RUNTIME_CLASS(HandlingView), CSize(leftWidth, treeHeight), pContext) ||
        !m_left.CreateView(1, 0, RUNTIME_CLASS(ColourView), CSize(leftWidth, 0), pContext) ||
        !m_right.CreateView(0, 0, RUNTIME_CLASS(HandlingView), CSize(0, listHeight), pContext) ||
        !m_right.CreateView(1, 0, RUNTIME_CLASS(HandlingView), CSize(0, 0), pContext))
      return FALSE;
    // The outer panes are not made by CreateView, so this call is what gives the left column its
    // width. 20 is the minimum, below which a pane is not shown.
    m_columns.SetColumnInfo(0, leftWidth, 20);
    m_left.SetRowInfo(0, treeHeight, 20);
    m_right.SetRowInfo(0, listHeight, 20);
    const struct {
      Pane pane;
      const char* name;
      COLORREF colour;
    } looks[] = {{kTree, "tree", RGB(200, 40, 40)},
                 {kPlaceholder, "placeholder", RGB(40, 160, 40)},
                 {kList, "list", RGB(40, 40, 200)},
                 {kPreview, "preview", RGB(220, 200, 40)}};
    // Must follow the creation above, as View() looks the panes up in the splitters.
    for (const auto& look : looks) {
      View(look.pane)->m_name = look.name;
      View(look.pane)->m_colour = look.colour;
    }
    return TRUE;
  }

  // WM_DESTROY reaches the frame before its child windows go, so the splitters can still be asked
  // for their sizes. The minimum is fetched because the getters demand it, and then dropped.
  afx_msg void OnDestroy() {
    CWinApp* app = AfxGetApp();
    int current = 0;
    int minimum = 0;
    m_columns.GetColumnInfo(0, current, minimum);
    app->WriteProfileInt(kSection, _T("LeftWidth"), current);
    m_left.GetRowInfo(0, current, minimum);
    app->WriteProfileInt(kSection, _T("TreeHeight"), current);
    m_right.GetRowInfo(0, current, minimum);
    app->WriteProfileInt(kSection, _T("ListHeight"), current);
    CFrameWnd::OnDestroy();
  }
  afx_msg void OnFrameOnly() { calls.push_back("frame"); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(PanesFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(PanesFrame, CFrameWnd)
ON_WM_DESTROY()
ON_COMMAND(ID_ROUTE_FRAME, OnFrameOnly)
END_MESSAGE_MAP()

class PanesApp : public CWinApp {
 public:
  // The name passed here becomes part of the place where the profile is kept.
  PanesApp() : CWinApp(_T("PanesTests")) {}

 protected:
  afx_msg void OnAppOnly() { calls.push_back("application"); }
  DECLARE_MESSAGE_MAP()
};

// CWinApp has OnFileNew but does not map it, so without the ID_FILE_NEW entry OpenFrame would get
// no frame.
BEGIN_MESSAGE_MAP(PanesApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_ROUTE_APP, OnAppOnly)
END_MESSAGE_MAP()

CRect RectInFrame(CWnd* window, CWnd* frame) {
  // The panes have different parents, so their rectangles go through screen coordinates into the
  // one system of the frame's client area.
  CRect rect;
  window->GetWindowRect(&rect);
  frame->ScreenToClient(&rect);
  return rect;
}

class FourPaneFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    // Comes before any profile access, as it sends the profile to the registry.
    m_app.SetRegistryKey(_T("MailMigTests"));
    // A null entry deletes the whole section, so sizes left by an earlier run cannot replace the
    // defaults.
    m_app.WriteProfileString(kSection, nullptr, nullptr);
    // The application owns the template from here on. The view class given is not used for the
    // panes, because OnCreateClient creates its own.
    m_app.AddDocTemplate(new CSingleDocTemplate(IDR_PANES_FRAME, RUNTIME_CLASS(PanesDocument),
                                                RUNTIME_CLASS(PanesFrame), RUNTIME_CLASS(ColourView)));
  }

  void TearDown() override {
    // Closing comes first: OnDestroy writes the sizes, and the next line then removes them.
    CloseFrame();
    m_app.WriteProfileString(kSection, nullptr, nullptr);
  }

  // Opens a new document through ID_FILE_NEW, as the menu would, and gives
  // the frame its size.
  PanesFrame* OpenFrame(int width, int height) {
    m_app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    auto* frame = static_cast<PanesFrame*>(m_app.m_pMainWnd);
    // Without a frame the caller gets null, which each test asserts against.
    if (frame == nullptr) return nullptr;
    // Width and height are those of the whole window, so tests read the client size back instead
    // of assuming it.
    frame->SetWindowPos(nullptr, 30, 30, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    wintest::pumpPendingMessages();
    return frame;
  }

  void CloseFrame() {
    // The check lets a test close the frame itself and TearDown call this again. The message is
    // sent, not posted, so the sizes are saved on return.
    if (m_app.m_pMainWnd != nullptr) m_app.m_pMainWnd->SendMessage(WM_CLOSE);
    // The main window's end asked to quit a loop these tests do not run.
    MSG msg;
    while (::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  // Where the documented rules put the four views: the left column and the
  // upper rows at their sizes, the others taking the rest, bars between
  // and a border around each view.
  static void ExpectLayout(PanesFrame* frame, int leftWidth, int treeHeight, int listHeight) {
    // With 200, 150 and 120 the right column starts at 207, the placeholder at y 157 and the
    // preview at y 127. The tree's cell is (0, 0, 200, 150), and its view, inside the border, (2,
    // 2, 198, 148).
    CRect client;
    frame->GetClientRect(&client);
    const int right = leftWidth + kGap;
    const CRect expected[kPaneCount] = {
        CRect(0, 0, leftWidth, treeHeight),
        CRect(0, treeHeight + kGap, leftWidth, client.bottom),
        CRect(right, 0, client.right, listHeight),
        CRect(right, listHeight + kGap, client.right, client.bottom),
    };
    for (int pane = 0; pane < kPaneCount; ++pane) {
      CRect view = expected[pane];
      view.DeflateRect(kBorder, kBorder);
      EXPECT_EQ(RectInFrame(frame->View(static_cast<Pane>(pane)), frame), view) << "pane " << pane;
    }
  }

  PanesApp m_app;
};

TEST_F(FourPaneFrameTest, LaysOutFourPanesAndFollowsResizes) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->m_left.GetParent() == &frame->m_columns);
  EXPECT_EQ(frame->m_columns.GetPane(0, 1), &frame->m_right);
  ExpectLayout(frame, 200, 150, 120);

  // The frame grows, but the first column and the upper rows keep their sizes; the second column
  // and the lower rows take what is gained.
  frame->SetWindowPos(nullptr, 0, 0, 820, 560, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  wintest::pumpPendingMessages();
  ExpectLayout(frame, 200, 150, 120);
  int current = 0;
  int minimum = 0;
  CRect client;
  frame->GetClientRect(&client);
  // The second column has no fixed size, so its width is what the client leaves after 200 and the
  // 7 of the bar.
  frame->m_columns.GetColumnInfo(1, current, minimum);
  EXPECT_EQ(current, client.Width() - 200 - kGap);
}

TEST_F(FourPaneFrameTest, DraggingABarResizesThePanesUnlessCancelled) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  struct Drag {
    const char* what;
    // A pointer to member, so the table can name a splitter and the loop apply it to the frame.
    CSplitterWnd PanesFrame::*splitter;
    CPoint from;
    CPoint to;
    bool cancel;
    int leftWidth;
    int treeHeight;
    int listHeight;
  };
  // The drags run on the same frame, so each row expects the sizes the earlier ones left. A pane
  // changes by the distance moved: the column bar goes from 203 to 263, which makes 200 into 260,
  // and later from 262 to 182, which makes 260 into 180. A row bar follows y alone, from 153 to
  // 113, so 150 becomes 110 although x moves too. Points are in the client coordinates of the
  // splitter named, so the list's bar has x 50 wherever the right column starts.
  const Drag drags[] = {
      {"column bar to the right", &PanesFrame::m_columns, {203, 60}, {263, 90}, false, 260, 150, 120},
      {"tree's lower bar upwards", &PanesFrame::m_left, {50, 153}, {10, 113}, false, 260, 110, 120},
      {"list's lower bar, cancelled", &PanesFrame::m_right, {50, 123}, {50, 223}, true, 260, 110, 120},
      {"column bar to the left", &PanesFrame::m_columns, {262, 10}, {182, 10}, false, 180, 110, 120},
  };
  for (const Drag& drag : drags) {
    SCOPED_TRACE(drag.what);
    CSplitterWnd& splitter = frame->*drag.splitter;
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drag.from.x, drag.from.y));
    // The press must land on the bar; only then does the splitter take the mouse.
    EXPECT_EQ(CWnd::GetCapture(), &splitter);
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drag.to.x, drag.to.y));
    // Escape comes before the button is released, so the release that follows must change nothing.
    if (drag.cancel) splitter.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(drag.to.x, drag.to.y));
    // Both ways of ending a drag have to give the mouse back.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    wintest::pumpPendingMessages();
    ExpectLayout(frame, drag.leftWidth, drag.treeHeight, drag.listHeight);
  }
}

TEST_F(FourPaneFrameTest, SavesTheSizesOnCloseAndTheNextFrameUsesThem) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  // Stores the size only; RecalcLayout then moves the panes. The list's row is left alone, so its
  // default of 120 should be saved too.
  frame->m_columns.SetColumnInfo(0, 240, 20);
  frame->m_columns.RecalcLayout();
  frame->m_left.SetRowInfo(0, 90, 20);
  frame->m_left.RecalcLayout();
  // Deletes the frame, so the pointer is invalid until the next OpenFrame sets it.
  CloseFrame();
  EXPECT_EQ(m_app.m_pMainWnd, nullptr);
  // The default of 0 differs from the sizes expected, so a missing entry cannot pass for a saved
  // one.
  EXPECT_EQ(m_app.GetProfileInt(kSection, _T("LeftWidth"), 0), 240u);
  EXPECT_EQ(m_app.GetProfileInt(kSection, _T("TreeHeight"), 0), 90u);
  EXPECT_EQ(m_app.GetProfileInt(kSection, _T("ListHeight"), 0), 120u);

  frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  ExpectLayout(frame, 240, 90, 120);
}

TEST_F(FourPaneFrameTest, TheActiveViewGetsCommandsFirst) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  struct Case {
    Pane clicked;
    UINT command;
    std::vector<std::string> expected;
  };
  // Each row moves the answer one step further along the route: active view, document, frame,
  // application. The placeholder is the one view without a handler for the shared command, which
  // therefore falls through to the document. The last command has no handler at all and must leave
  // the list empty.
  const Case cases[] = {
      {kTree, ID_ROUTE_SHARED, {"tree shared"}},
      {kPreview, ID_ROUTE_SHARED, {"preview shared"}},
      {kPlaceholder, ID_ROUTE_SHARED, {"document shared"}},  // a view without a handler
      {kList, ID_ROUTE_DOCUMENT, {"document"}},
      {kList, ID_ROUTE_FRAME, {"frame"}},
      {kPlaceholder, ID_ROUTE_APP, {"application"}},
      {kTree, ID_ROUTE_NOWHERE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ColourView* view = frame->View(c.clicked);
    SCOPED_TRACE(view->m_name);
    // A click in a view reaches it first as this message, by which the view makes itself active;
    // no real mouse is needed.
    view->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(frame->m_hWnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(frame->GetActiveView(), view);
    calls.clear();
    // A zero lParam and a zero high word make it a menu command.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(FourPaneFrameTest, MenuItemsWithoutAHandlerAreDisabledOnlyWithAutoMenuEnable) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  CMenu* popup = frame->GetMenu()->GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  struct Case {
    BOOL autoMenuEnable;
    UINT command;
    bool enabled;
  };
  const Case cases[] = {
      {TRUE, ID_ROUTE_SHARED, true},  {TRUE, ID_ROUTE_DOCUMENT, true}, {TRUE, ID_ROUTE_FRAME, true},
      {TRUE, ID_ROUTE_APP, true},     {TRUE, ID_ROUTE_NOWHERE, false}, {FALSE, ID_ROUTE_NOWHERE, true},
      {FALSE, ID_ROUTE_SHARED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Undoes what the row before left. The row with ID_ROUTE_NOWHERE and TRUE greys the item, and
    // the next row, with FALSE, has to start from an enabled one.
    popup->EnableMenuItem(c.command, MF_BYCOMMAND | MF_ENABLED);
    frame->m_bAutoMenuEnable = c.autoMenuEnable;
    // The frame updates the items when a popup is about to open, so no menu has to be shown. FALSE
    // says it is not the window menu.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->m_hMenu), MAKELPARAM(0, FALSE));
    const UINT state = popup->GetMenuState(c.command, MF_BYCOMMAND);
    EXPECT_EQ((state & MF_GRAYED) == 0, c.enabled) << "auto enable " << c.autoMenuEnable;
  }
}

TEST_F(FourPaneFrameTest, TitleAndPromptsComeFromTheDocumentAndTheStrings) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  CString title;
  frame->GetWindowText(title);
  EXPECT_EQ(title, CString(_T("Untitled - Four Panes")));
  // The document passes its new title on to its frame, so the caption is read again without any
  // pumping.
  frame->GetActiveDocument()->SetTitle(_T("Inbox"));
  frame->GetWindowText(title);
  EXPECT_EQ(title, CString(_T("Inbox - Four Panes")));

  CString prompt;
  frame->GetMessageString(ID_ROUTE_SHARED, prompt);
  EXPECT_EQ(prompt, CString(_T("Handled by the view and the document")));
  frame->GetMessageString(ID_ROUTE_APP, prompt);
  // This command has no prompt string. The variable still held the earlier prompt, so the call
  // must have emptied it.
  EXPECT_TRUE(prompt.IsEmpty());
}

TEST_F(FourPaneFrameTest, TheDocumentKnowsItsFourViewsAndUpdatesTheOthers) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  CDocument* document = frame->GetActiveDocument();
  ASSERT_NE(document, nullptr);
  int views = 0;
  // GetNextView moves pos on; the view it returns is not needed for counting.
  for (POSITION pos = document->GetFirstViewPosition(); pos != nullptr; document->GetNextView(pos)) ++views;
  EXPECT_EQ(views, kPaneCount);

  int before[kPaneCount];
  // Opening the frame has already updated the views, so only the difference counts.
  for (int pane = 0; pane < kPaneCount; ++pane) before[pane] = frame->View(static_cast<Pane>(pane))->m_updates;
  // The sender is passed over, as it is taken to show its own change already: the list stays at 0,
  // the other three gain 1.
  document->UpdateAllViews(frame->View(kList));
  for (int pane = 0; pane < kPaneCount; ++pane)
    EXPECT_EQ(frame->View(static_cast<Pane>(pane))->m_updates - before[pane], pane == kList ? 0 : 1) << pane;
}

TEST_F(FourPaneFrameTest, PreviewModePutsTheMenuAndTheClientAsideAndBack) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  // The raw handle is kept to check that the same menu comes back, not a new one.
  HMENU menu = ::GetMenu(frame->m_hWnd);
  // The frame's own control bar.
  CControlBar status;
  ASSERT_TRUE(status.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_STATUS_BAR));
  // A window of another kind under a control bar id, as a library's bar.
  CWnd other;
  ASSERT_TRUE(
      other.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_CONTROLBAR_FIRST + 6));
  CPrintPreviewState state;
  // Tells the frame which child to put aside; here that is the outer splitter.
  state.nIDMainPane = AFX_IDW_PANE_FIRST;
  frame->OnSetPreviewMode(TRUE, &state);
  EXPECT_FALSE(status.IsWindowVisible()) << "the frame's own bar is hidden";
  EXPECT_TRUE(other.IsWindowVisible()) << "a window that is no control bar is left to its owner";
  EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr);
  // While hidden, the splitter does not keep its pane id, so the id is free for a preview view.
  EXPECT_EQ(::GetDlgItem(frame->m_hWnd, AFX_IDW_PANE_FIRST), nullptr);
  EXPECT_FALSE(frame->m_columns.IsWindowVisible());

  // Needs the same state object, where the first call kept what is to be restored.
  frame->OnSetPreviewMode(FALSE, &state);
  EXPECT_TRUE(status.IsWindowVisible());
  EXPECT_EQ(::GetMenu(frame->m_hWnd), menu);
  EXPECT_EQ(::GetDlgItem(frame->m_hWnd, AFX_IDW_PANE_FIRST), frame->m_columns.m_hWnd);
  EXPECT_TRUE(frame->m_columns.IsWindowVisible());
}

TEST_F(FourPaneFrameTest, DrawsEachPaneInItsColourWithBarsBetween) {
  PanesFrame* frame = OpenFrame(640, 480);
  ASSERT_NE(frame, nullptr);
  // Paints at once, before the capture; a plain invalidation would wait for the message loop.
  frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const wintest::MemoryCanvas canvas = wintest::captureClient(frame->m_hWnd);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    ColourView* view = frame->View(static_cast<Pane>(pane));
    const CPoint centre = RectInFrame(view, frame).CenterPoint();
    EXPECT_TRUE(wintest::pixelIs(canvas, centre.x, centre.y, view->m_colour)) << view->m_name;
  }
  // Both points are in the middle of a bar: kGap / 2 is 3, so x 203 for the upright one and y 153
  // for the one below the tree.
  EXPECT_TRUE(wintest::pixelIs(canvas, 200 + kGap / 2, 300, ::GetSysColor(COLOR_BTNFACE)));
  EXPECT_TRUE(wintest::pixelIs(canvas, 100, 150 + kGap / 2, ::GetSysColor(COLOR_BTNFACE)));
  // For looking at by eye; the picture is not compared with anything.
  wintest::savePng(wintest::captureWindow(frame->m_hWnd), TEST_OUTPUT_DIR "/four-pane-frame.png");
}

}  // namespace
