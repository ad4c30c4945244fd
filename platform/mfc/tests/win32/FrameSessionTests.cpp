/*
 * Sends a main frame the messages for session end, dropped files, menu idling and cursor setting,
 * and observes the effect on the application, its documents or the frame. The fixture ties
 * together an application that records open requests, a main frame and a template whose documents
 * share one answer to the save question. Documents opened through the template get frames of their
 * own, which lets a test compare the main frame with another one.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <vector>

#include "../CStringPrinting.h"
#include "../FrameResourceIds.h"

namespace {

// A document that answers the save question as it is told.
class AnsweringDocument : public CDocument {
  DECLARE_DYNCREATE(AnsweringDocument)

 public:
  BOOL SaveModified() override { return s_answer; }
  // Static because the template creates the documents itself, so a test sets the answer for all of
  // them at once.
  static inline BOOL s_answer = TRUE;
};

IMPLEMENT_DYNCREATE(AnsweringDocument, CDocument)

class PlainView : public CView {
  DECLARE_DYNCREATE(PlainView)

 protected:
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(PlainView, CView)

// An application that notes the files it is asked to open.
class NotingApp : public CWinApp {
 public:
  NotingApp() : CWinApp(_T("FrameSessionTests")) {}
  CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override {
    // Kept as a CString copy, so the caller's buffer may go away after the call.
    m_opened.push_back(lpszFileName);
    return nullptr;
  }
  std::vector<CString> m_opened;
};

// A frame whose tracked prompt a test can set.
class TrackingFrame : public CFrameWnd {
 public:
  void Track(UINT nID) { m_nIDTracking = nID; }
  UINT LastMessage() const { return m_nIDLastMessage; }
};

class FrameSession : public ::testing::Test {
 protected:
  void SetUp() override {
    m_main = new TrackingFrame;
    ASSERT_TRUE(m_main->Create(nullptr, _T("Main"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 320)));
    m_app.m_pMainWnd = m_main;
    m_template = new CMultiDocTemplate(IDR_PANES_FRAME, RUNTIME_CLASS(AnsweringDocument), RUNTIME_CLASS(CFrameWnd),
                                       RUNTIME_CLASS(PlainView));
    m_app.AddDocTemplate(m_template);
  }
  void TearDown() override {
    // The answer outlives each test, so it is put back here for the next one.
    AnsweringDocument::s_answer = TRUE;
    m_app.CloseAllDocuments(TRUE);
    if (::IsWindow(MainHandle())) m_main->DestroyWindow();
    m_app.m_pMainWnd = nullptr;
  }
  HWND MainHandle() const { return m_main->GetSafeHwnd(); }

  NotingApp m_app;
  TrackingFrame* m_main = nullptr;
  CMultiDocTemplate* m_template = nullptr;
};

// Only the main frame speaks for the application: it ends the session
// only when every document may close, and closes them when it ends.
TEST_F(FrameSession, TheMainFrameAsksTheDocumentsBeforeTheSessionEnds) {
  CDocument* document = m_template->OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  POSITION pos = document->GetFirstViewPosition();
  CFrameWnd* documentFrame = document->GetNextView(pos)->GetParentFrame();
  ASSERT_NE(documentFrame, nullptr);

  AnsweringDocument::s_answer = FALSE;
  EXPECT_EQ(m_main->SendMessage(WM_QUERYENDSESSION), 0) << "a document refused";
  EXPECT_NE(documentFrame->SendMessage(WM_QUERYENDSESSION), 0) << "not the main frame";
  AnsweringDocument::s_answer = TRUE;
  EXPECT_NE(m_main->SendMessage(WM_QUERYENDSESSION), 0);

  documentFrame->SendMessage(WM_ENDSESSION, TRUE);
  EXPECT_EQ(m_app.m_pDocManager->GetOpenDocumentCount(), 1) << "not the main frame";
  m_main->SendMessage(WM_ENDSESSION, FALSE);
  EXPECT_EQ(m_app.m_pDocManager->GetOpenDocumentCount(), 1) << "the session goes on";
  // Deletes the document and its frame, so neither pointer may be used after this.
  m_main->SendMessage(WM_ENDSESSION, TRUE);
  EXPECT_EQ(m_app.m_pDocManager->GetOpenDocumentCount(), 0);
}

// A drop as the shell makes it: a DROPFILES header, then the names, each
// ended by a zero, and one more zero.
HDROP MakeDrop(const std::vector<CString>& files) {
  // Starts at 1 for the closing zero. The two paths used below have 18 and 23 characters, so the
  // count is 1 + 19 + 24 = 44, or 88 bytes after the header.
  size_t characters = 1;
  for (const CString& file : files) characters += file.GetLength() + 1;
  // GHND zeroes the block, so the closing zero is in place without being written.
  HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + characters * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
  // An offset in bytes from the start of the header to the first name.
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  auto* names = reinterpret_cast<wchar_t*>(header + 1);
  for (const CString& file : files) {
    wcscpy(names, file);
    names += file.GetLength() + 1;
  }
  ::GlobalUnlock(memory);
  // Not freed here: the frame that handles the drop releases it with DragFinish.
  return static_cast<HDROP>(memory);
}

TEST_F(FrameSession, DroppedFilesAreOpenedInTheirOrder) {
  const std::vector<CString> files = {_T("C:\\mail\\inbox.mbox"), _T("C:\\mail\\sent items.mbox")};
  m_main->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(files)));
  EXPECT_EQ(m_app.m_opened, files);
}

TEST_F(FrameSession, AWaitingMenuBringsTheTrackedPromptToTheStatusBar) {
  const UINT kPrompt = 0xE101;
  m_main->Track(kPrompt);
  // The dialog case must come first, because the menu case leaves kPrompt as the last message and
  // would hide a wrong reaction.
  m_main->SendMessage(WM_ENTERIDLE, MSGF_DIALOGBOX, 0);
  EXPECT_NE(m_main->LastMessage(), kPrompt) << "a dialog waiting is not a menu";
  m_main->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
  EXPECT_EQ(m_main->LastMessage(), kPrompt);
}

TEST_F(FrameSession, HelpModeKeepsTheHelpCursor) {
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  m_main->m_bHelpMode = TRUE;
  EXPECT_NE(m_main->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(MainHandle()), MAKELPARAM(HTCLIENT, 0)), 0);
  // LoadCursor returns the same shared handle each time for a system cursor, so handles can be
  // compared.
  EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_HELP));
  m_main->m_bHelpMode = FALSE;
}

}  // namespace
