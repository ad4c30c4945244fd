/*
 * These tests run a real MDI frame with a document template and check what the frame takes over
 * from its active child: menu, title, command routing and the child list of the Window menu.
 * Documents opened through the template bring their own child frames and views, and the small
 * helpers get from a document to its view and from a window to its text. Views write themselves
 * into a shared list when a command reaches them, so the order of entries shows which child was
 * active each time. Both tests take things down in the same order: documents, frame, main window
 * pointer, and last the pending quit message.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../CStringPrinting.h"
#include "../DocViewResourceIds.h"
#include "platform/mfc/CTestCmdUI.h"

namespace {

// The template creates its document, frame and view from their runtime classes, which is why this
// class and the view need the DYNCREATE macros.
class NoteDocument : public CDocument {
  DECLARE_DYNCREATE(NoteDocument)
};

IMPLEMENT_DYNCREATE(NoteDocument, CDocument)

std::vector<CView*> commandedViews;

class NoteView : public CView {
  DECLARE_DYNCREATE(NoteView)

 protected:
  // CView leaves OnDraw pure virtual, so the view needs a body even though no test looks at its
  // drawing.
  void OnDraw(CDC*) override {}
  afx_msg void OnNoteCommand() { commandedViews.push_back(this); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(NoteView, CView)

BEGIN_MESSAGE_MAP(NoteView, CView)
ON_COMMAND(ID_TEST_MDI_NOTE_COMMAND, OnNoteCommand)
END_MESSAGE_MAP()

CView* ViewOf(CDocument* document) {
  // Only the first view is returned. GetNextView moves pos on, but the new position is not used.
  POSITION pos = document->GetFirstViewPosition();
  return document->GetNextView(pos);
}

CString TextOf(CWnd* window) {
  CString text;
  window->GetWindowText(text);
  return text;
}

// Children listed on the Window menu of the menu the frame shows.
int ListedChildren(CMDIFrameWnd* frame) {
  HMENU hWindowMenu = frame->GetWindowMenuPopup(::GetMenu(frame->m_hWnd));
  int listed = 0;
  // With no Window menu the count is -1, the loop does not run and the result is 0.
  for (int i = 0; i < ::GetMenuItemCount(hWindowMenu); ++i)
    if (::GetMenuItemID(hWindowMenu, i) >= AFX_IDM_FIRST_MDICHILD) ++listed;
  return listed;
}

TEST(MDIFrameTest, TheActiveChildLendsTheFrameItsMenuTitleAndCommands) {
  // The list is global, so entries from an earlier run have to go before the comparison below.
  commandedViews.clear();
  CWinApp app(_T("MdiTests"));
  // The frame deletes itself once its window is destroyed, so it lives on the heap and is never
  // deleted here.
  auto* frame = new CMDIFrameWnd;
  ASSERT_TRUE(frame->LoadFrame(IDR_TEST_MDI_MAIN));
  app.m_pMainWnd = frame;
  frame->ShowWindow(SW_SHOW);
  ASSERT_NE(frame->m_hWndMDIClient, nullptr);
  EXPECT_EQ(::GetDlgCtrlID(frame->m_hWndMDIClient), AFX_IDW_PANE_FIRST);
  EXPECT_EQ(::GetMenu(frame->m_hWnd), frame->m_hMenuDefault);
  EXPECT_EQ(frame->GetActiveFrame(), frame);

  auto* notes = new CMultiDocTemplate(IDR_TEST_MDI_NOTE, RUNTIME_CLASS(NoteDocument), RUNTIME_CLASS(CMDIChildWnd),
                                      RUNTIME_CLASS(NoteView));
  // From here on the application owns the template and deletes it.
  app.AddDocTemplate(notes);
  // A null path opens a new, untitled document. The template numbers them, hence Note1 and Note2
  // in the titles.
  CDocument* first = notes->OpenDocumentFile(nullptr);
  CDocument* second = notes->OpenDocumentFile(nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  auto* secondFrame = static_cast<CMDIChildWnd*>(ViewOf(second)->GetParentFrame());
  ASSERT_TRUE(secondFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)));
  EXPECT_EQ(::GetParent(secondFrame->m_hWnd), frame->m_hWndMDIClient);
  EXPECT_EQ(frame->MDIGetActive(), secondFrame);
  EXPECT_EQ(frame->GetActiveFrame(), secondFrame);
  EXPECT_EQ(frame->GetActiveFrame()->GetActiveView(), ViewOf(second));
  EXPECT_EQ(::GetMenu(frame->m_hWnd), notes->m_hMenuShared);
  EXPECT_EQ(2, ListedChildren(frame));
  EXPECT_EQ(CString(_T("Note2")), TextOf(secondFrame));
  EXPECT_EQ(CString(_T("Note2 - Mail Desk")), TextOf(frame));

  // Commands reach the active child's view, from the menu and from the
  // template's accelerators alike.
  frame->SendMessage(WM_COMMAND, ID_TEST_MDI_NOTE_COMMAND);
  frame->MDIActivate(ViewOf(first)->GetParentFrame());
  EXPECT_EQ(frame->GetActiveFrame()->GetActiveView(), ViewOf(first));
  EXPECT_EQ(CString(_T("Note1 - Mail Desk")), TextOf(frame));
  // No message loop runs, so the key goes straight to PreTranslateMessage. TRUE means that an
  // accelerator took it and sent the command.
  MSG key = {ViewOf(first)->m_hWnd, WM_KEYDOWN, VK_F7, 0, 0, {0, 0}};
  EXPECT_TRUE(app.PreTranslateMessage(&key));
  // The second view comes first because its child was active when the menu command was sent; the
  // key arrived after the switch to the first.
  EXPECT_EQ((std::vector<CView*>{ViewOf(second), ViewOf(first)}), commandedViews);

  // The Window menu's commands arrange the children.
  frame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT);
  CRect firstRect;
  CRect secondRect;
  ViewOf(first)->GetParentFrame()->GetWindowRect(firstRect);
  secondFrame->GetWindowRect(secondRect);
  EXPECT_EQ(firstRect.Height(), secondRect.Height());
  // This holds whichever child lies on the left: the smaller right edge must not pass the larger
  // left edge. Columns 0 to 100 and 100 to 200 give 100 <= 100.
  EXPECT_LE(std::min(firstRect.right, secondRect.right), std::max(firstRect.left, secondRect.left));

  // A maximized child's title is the system's to add.
  frame->MDIGetActive()->MDIMaximize();
  frame->OnUpdateFrameTitle(TRUE);
  // Nine characters are the length of "Mail Desk"; whatever the system puts after them is left out
  // of the comparison.
  EXPECT_EQ(CString(_T("Mail Desk")), TextOf(frame).Left(9));
  frame->MDIGetActive()->MDIRestore();

  // Closing destroys the document's child frame and deletes the document, so first must not be
  // used after this.
  first->OnCloseDocument();
  EXPECT_EQ(1, ListedChildren(frame));
  EXPECT_EQ(frame->MDIGetActive(), secondFrame);
  second->OnCloseDocument();
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
  EXPECT_EQ(::GetMenu(frame->m_hWnd), frame->m_hMenuDefault);
  EXPECT_EQ(CString(_T("Mail Desk")), TextOf(frame));
  CTestCmdUI cascade;
  cascade.m_nID = ID_WINDOW_CASCADE;
  // FALSE keeps DoUpdate from disabling the item merely because it has no handler, so the disabled
  // state has to come from an update handler.
  cascade.DoUpdate(frame, FALSE);
  EXPECT_FALSE(cascade.m_bEnabled);
  frame->DestroyWindow();
  app.m_pMainWnd = nullptr;
  // The main window's end asked the thread to quit; the next test runs on.
  MSG quit;
  while (::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

TEST(MDIFrameTest, WindowNewOpensAnotherChildOnTheActiveDocument) {
  CWinApp app(_T("MdiWindowNewTests"));
  auto* frame = new CMDIFrameWnd;
  ASSERT_TRUE(frame->LoadFrame(IDR_TEST_MDI_MAIN));
  app.m_pMainWnd = frame;
  frame->ShowWindow(SW_SHOW);
  auto* notes = new CMultiDocTemplate(IDR_TEST_MDI_NOTE, RUNTIME_CLASS(NoteDocument), RUNTIME_CLASS(CMDIChildWnd),
                                      RUNTIME_CLASS(NoteView));
  app.AddDocTemplate(notes);
  CDocument* document = notes->OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  CFrameWnd* firstFrame = ViewOf(document)->GetParentFrame();
  EXPECT_EQ(TextOf(firstFrame), CString(_T("Note1")));

  frame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
  std::vector<CFrameWnd*> frames;
  // GetNextView moves pos on and sets it to null after the last view, which ends the loop. The new
  // view comes last, so frames[1] is the new child.
  for (POSITION pos = document->GetFirstViewPosition(); pos != nullptr;)
    frames.push_back(document->GetNextView(pos)->GetParentFrame());
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_NE(frames[0], frames[1]);
  EXPECT_EQ(2, ListedChildren(frame));
  const struct {
    CFrameWnd* child;
    LPCTSTR title;
  } titles[] = {
      {frames[0], _T("Note1:1")},
      {frames[1], _T("Note1:2")},
  };
  for (const auto& t : titles) EXPECT_EQ(TextOf(t.child), CString(t.title));
  EXPECT_EQ(frame->MDIGetActive(), frames[1]);

  // With one frame left, the number goes again.
  frames[1]->SendMessage(WM_CLOSE);
  // The document still has a view in the other frame, so closing one child leaves it open and it
  // can be closed by hand next.
  EXPECT_EQ(TextOf(frames[0]), CString(_T("Note1")));
  document->OnCloseDocument();
  frame->DestroyWindow();
  app.m_pMainWnd = nullptr;
  MSG quit;
  // The destroyed main window has posted a quit message, which would otherwise end the next
  // message loop on this thread.
  while (::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

}  // namespace
