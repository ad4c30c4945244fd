/*
 * Checks the class records of the control bars, the frames and titles a CMultiDocTemplate gives
 * its documents, and the styles, lifetime and system menu of CMiniFrameWnd. The document test goes
 * through an application and its template, which create document, frame and view from their
 * runtime classes. The palette tests use heap objects that delete themselves when their window is
 * destroyed, so whatever is read from them must be read before DestroyWindow.
 */
#include <afxext.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include <cstring>

#include "../CStringPrinting.h"
#include "../FrameResourceIds.h"

namespace {

TEST(BarClassRecordTest, BarsAreControlBarsAndWindows) {
  const struct {
    CRuntimeClass* runtimeClass;
    const char* name;
  } bars[] = {
      {RUNTIME_CLASS(CControlBar), "CControlBar"}, {RUNTIME_CLASS(CToolBar), "CToolBar"},
      {RUNTIME_CLASS(CStatusBar), "CStatusBar"},   {RUNTIME_CLASS(CDialogBar), "CDialogBar"},
      {RUNTIME_CLASS(CReBar), "CReBar"},           {RUNTIME_CLASS(CDockBar), "CDockBar"},
  };
  for (const auto& bar : bars) {
    EXPECT_STREQ(bar.runtimeClass->m_lpszClassName, bar.name);
    EXPECT_TRUE(bar.runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CControlBar))) << bar.name;
    EXPECT_TRUE(bar.runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CWnd))) << bar.name;
    EXPECT_FALSE(bar.runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd))) << bar.name;
  }
  // IsKindOf needs no window: the object alone carries its class record.
  CStatusBar statusBar;
  EXPECT_TRUE(statusBar.IsKindOf(RUNTIME_CLASS(CControlBar)));
  EXPECT_FALSE(statusBar.IsKindOf(RUNTIME_CLASS(CToolBar)));
}

class NoteDocument : public CDocument {
  // Lets the template create the document from its runtime class alone.
  DECLARE_DYNCREATE(NoteDocument)
};

IMPLEMENT_DYNCREATE(NoteDocument, CDocument)

// A view that is an edit control.
class NoteView : public CCtrlView {
  DECLARE_DYNCREATE(NoteView)

 protected:
  // Protected, as instances come from the CreateObject that DECLARE_DYNCREATE adds. The base gets
  // the window class and style to create the control with.
  NoteView() : CCtrlView(_T("EDIT"), ES_MULTILINE | ES_AUTOVSCROLL) {}
};

IMPLEMENT_DYNCREATE(NoteView, CCtrlView)

CFrameWnd* FrameOf(CDocument* document) {
  // Follows the first view only, which is enough here because the template gives each new document
  // one view in one frame.
  POSITION pos = document->GetFirstViewPosition();
  CView* view = document->GetNextView(pos);
  return view != nullptr ? view->GetParentFrame() : nullptr;
}

TEST(MultiDocTemplateTest, EachDocumentGetsItsOwnFrameAndNumberedTitle) {
  CWinApp app(_T("NotesTests"));
  auto* notes = new CMultiDocTemplate(IDR_PANES_FRAME, RUNTIME_CLASS(NoteDocument), RUNTIME_CLASS(CFrameWnd),
                                      RUNTIME_CLASS(NoteView));
  // The application owns the template from here on and deletes it. Adding it also loads the shared
  // menu checked next.
  app.AddDocTemplate(notes);
  EXPECT_NE(notes->m_hMenuShared, nullptr);

  // A null path asks for a new, empty document. The template counts these, which gives the titles
  // Untitled1 and Untitled2.
  CDocument* first = notes->OpenDocumentFile(nullptr);
  CDocument* second = notes->OpenDocumentFile(nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetTitle(), CString(_T("Untitled1")));
  EXPECT_EQ(second->GetTitle(), CString(_T("Untitled2")));
  ASSERT_NE(FrameOf(first), nullptr);
  ASSERT_NE(FrameOf(second), nullptr);
  EXPECT_NE(FrameOf(first), FrameOf(second));
  CString caption;
  FrameOf(second)->GetWindowText(caption);
  EXPECT_EQ(caption, CString(_T("Untitled2 - Four Panes")));

  POSITION pos = first->GetFirstViewPosition();
  CView* view = first->GetNextView(pos);
  ASSERT_NE(view, nullptr);
  TCHAR className[32] = {};
  ::GetClassName(view->m_hWnd, className, 32);
  // Compared without case, because the system reports the class name in its registered spelling,
  // not as the view wrote it.
  EXPECT_EQ(CString(className).CompareNoCase(_T("Edit")), 0);

  // Closes the frame and deletes the document, so first and view must not be used below.
  first->OnCloseDocument();
  int open = 0;
  for (POSITION posDoc = notes->GetFirstDocPosition(); posDoc != nullptr; notes->GetNextDoc(posDoc)) ++open;
  EXPECT_EQ(open, 1);
  EXPECT_EQ(app.m_pDocManager->GetOpenDocumentCount(), 1);
  app.CloseAllDocuments(FALSE);
  EXPECT_EQ(app.m_pDocManager->GetOpenDocumentCount(), 0);
}

class Palette : public CMiniFrameWnd {
 public:
  // The flag belongs to the caller and must outlive the window, as the destructor writes through
  // it.
  explicit Palette(bool* deleted) : m_deleted(deleted) {}
  ~Palette() override { *m_deleted = true; }

 private:
  bool* m_deleted;
};

TEST(MiniFrameWndTest, HasASmallCaptionAndDeletesItselfWithItsWindow) {
  bool deleted = false;
  auto* palette = new Palette(&deleted);
  ASSERT_TRUE(palette->Create(nullptr, _T("Palette"), WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_THICKFRAME,
                              CRect(40, 40, 240, 140)));
  EXPECT_NE(palette->GetExStyle() & WS_EX_TOOLWINDOW, 0u);
  // MFS_THICKFRAME is a mini frame style; the window must get the ordinary sizing border for it.
  EXPECT_NE(palette->GetStyle() & WS_THICKFRAME, 0u);
  CString caption;
  palette->GetWindowText(caption);
  EXPECT_EQ(caption, CString(_T("Palette")));
  palette->DestroyWindow();
  EXPECT_TRUE(deleted);
}

// The small caption's tool-window style comes with a caption only, and a
// client edge asked for is dropped.
TEST(MiniFrameWndTest, ExtendedStylesFollowTheCaption) {
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together (0x00C00000 = 0x00800000 | 0x00400000). The
  // second row sets just the border bit, so a check for any caption bit, instead of both, would
  // fail here.
  const struct {
    const char* name;
    DWORD style;
    bool toolWindow;
  } cases[] = {
      {"with a caption", WS_POPUP | WS_CAPTION, true},
      {"without a caption", WS_POPUP | WS_BORDER, false},
  };
  for (const auto& test : cases) {
    bool deleted = false;
    auto* palette = new Palette(&deleted);
    ASSERT_TRUE(palette->CreateEx(WS_EX_CLIENTEDGE, nullptr, _T("Palette"), test.style, CRect(40, 40, 240, 140)));
    EXPECT_EQ((palette->GetExStyle() & WS_EX_TOOLWINDOW) != 0, test.toolWindow) << test.name;
    EXPECT_EQ(palette->GetExStyle() & WS_EX_CLIENTEDGE, 0u) << test.name;
    palette->DestroyWindow();
  }
}

// Notes the system commands that reach default processing, without
// running them (a menu would wait for input).
class CommandNotingPalette : public CMiniFrameWnd {
 public:
  std::vector<UINT> m_defaultCommands;

 protected:
  // Sees only what the frame's own handlers pass on, so a blocked command never arrives. Messages
  // other than WM_SYSCOMMAND keep their normal processing.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_SYSCOMMAND) return CMiniFrameWnd::DefWindowProc(message, wParam, lParam);
    // The system uses the low four bits of a system command itself: 0xF012 is still SC_MOVE,
    // 0xF010, once masked.
    m_defaultCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
    return 0;
  }
};

// MFS_BLOCKSYSMENU keeps the system menu from opening by key or mouse;
// other system commands go on.
TEST(MiniFrameWndTest, ABlockedSystemMenuDoesNotOpen) {
  // The reached lists are in sending order, since whole vectors are compared.
  const struct {
    const char* name;
    DWORD style;
    std::vector<UINT> reached;
  } cases[] = {
      {"blocked", MFS_BLOCKSYSMENU, {SC_MOVE}},
      {"open", 0, {SC_KEYMENU, SC_MOUSEMENU, SC_MOVE}},
  };
  for (const auto& test : cases) {
    auto* palette = new CommandNotingPalette;
    ASSERT_TRUE(palette->Create(nullptr, _T("Palette"), WS_POPUP | WS_CAPTION | WS_SYSMENU | test.style,
                                CRect(40, 40, 240, 140)));
    palette->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, L' ');
    palette->SendMessage(WM_SYSCOMMAND, SC_MOUSEMENU, 0);
    palette->SendMessage(WM_SYSCOMMAND, SC_MOVE, 0);
    EXPECT_EQ(palette->m_defaultCommands, test.reached) << test.name;
    palette->DestroyWindow();
  }
}

}  // namespace
