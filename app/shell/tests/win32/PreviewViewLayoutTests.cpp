/*
 * Pins the pixel rectangles the preview view gives its browser, attachment list and side text for
 * status pages, item types and attachments. Each test feeds the view through its setters and
 * ShowPage, then reads the child positions back in view coordinates and compares them with sums
 * built on the client size. That size is measured once the frame is open and must be measured
 * again after a resize. The browser is a double whose log shows which calls reached it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "app/shell/CUseShGetFileInfo.h"
#include "app/shell/tests/win32/PreviewTestFrame.h"
#include "testing/win32/win32/BrowserDouble.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

constexpr int m = 7;

// The preview view in its test frame, with the browser double as its browser.
class PreviewViewLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    ASSERT_TRUE(m_registration.ok());
    // Puts a manager into afxOccManager, which TearDown sets back to the value saved when the
    // fixture was constructed.
    AfxEnableControlContainer();
    m_frame = PreviewTestFrame::Open(CSize(760, 640));
    ASSERT_NE(m_frame, nullptr);
    m_view = m_frame->Preview();
    ASSERT_NE(m_view, nullptr);
    ReadClientSize();
  }
  void TearDown() override {
    // TearDown runs even after a fatal failure in SetUp, so the frame may be null. Destroying the
    // window here also takes it away before the fixture's members, the OLE session and the browser
    // registration among them, are destroyed.
    if (m_frame != nullptr) m_frame->DestroyWindow();
    afxOccManager = m_previousManager;
  }

  void ReadClientSize() {
    CRect client;
    m_view->GetClientRect(&client);
    w = client.Width();
    h = client.Height();
  }
  CRect Browser() { return m_frame->PlaceInPreview(m_view->m_dlgPreview); }
  CRect List() { return m_frame->PlaceInPreview(m_view->m_attachmentList); }
  CRect SideText() { return m_frame->PlaceInPreview(m_view->m_sideText); }
  static bool Collapsed(const CRect& rect) { return rect.Width() == 0 && rect.Height() == 0; }
  void ShowMessage(int itemType) {
    m_view->SetFromAndSubject(_T("ann@example.com"), _T("Minutes"), itemType);
    m_view->ShowPage(_T("c:\\temp\\preview.mht"));
  }

  COccManager* m_previousManager = afxOccManager;
  wintest::OleSession m_ole;
  wintest::BrowserDoubleLog m_log;
  // Declared after m_log because it takes a reference to it, and members are built in the order
  // they are declared.
  wintest::BrowserDoubleRegistration m_registration{m_log};
  PreviewTestFrame* m_frame = nullptr;
  ProbedPreviewView* m_view = nullptr;
  int w = 0;
  int h = 0;
};

TEST_F(PreviewViewLayout, AtFirstTheStatusPageFillsThePaneWithinTwoMargins) {
  EXPECT_EQ(m_view->m_bStatusLayout, 1);
  EXPECT_EQ(Browser(), CRect(2 * m, 2 * m, w - 2 * m, h - 2 * m));
  EXPECT_TRUE(Collapsed(List())) << testing::PrintToString(List());
  EXPECT_TRUE(Collapsed(SideText())) << testing::PrintToString(SideText());
}

TEST_F(PreviewViewLayout, StatusPagesAreFoundByNameInAnyCaseAfterTheFirstCharacter) {
  // The bare "completed.html" is not a status page: a match at index 0 does not count, so
  // something must come before the name.
  const struct {
    const TCHAR* path;
    bool status;
  } cases[] = {
      {_T("C:\\Program Files\\Tavrel\\COMPLETED.HTML"), true},
      {_T("c:\\program\\Completed.Html"), true},
      {_T("c:\\program\\progress.html"), true},
      {_T("c:\\program\\Process.html"), true},
      {_T("c:\\program\\Loading.html"), false},
      {_T("c:\\program\\Empty.html"), false},
      {_T("completed.html"), false},
      {_T("c:\\temp\\preview.mht"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.path)));
    m_view->SetFromAndSubject(_T("ann@example.com"), _T("Minutes"), 0);
    m_view->ShowPage(c.path);
    EXPECT_EQ(m_view->m_bStatusLayout != 0, c.status);
    // An ordinary page starts at 5 * 7 + 95 = 130, leaving room for the header; a status page
    // starts at 14.
    const CRect expected =
        c.status ? CRect(2 * m, 2 * m, w - 2 * m, h - 2 * m) : CRect(2 * m, 5 * m + 95, w - 2 * m, h - 2 * m);
    EXPECT_EQ(Browser(), expected);
    ASSERT_FALSE(m_log.invocations.empty());
    EXPECT_EQ(m_log.invocations.back().id, 554);
  }
}

TEST_F(PreviewViewLayout, ItemsOtherThanMailGiveTheLeftHalfToTheSideText) {
  const struct {
    int itemType;
    bool leftHalf;
  } cases[] = {{0, false}, {1, false}, {6, true}, {7, true}, {8, true}, {9, true}, {10, false}, {11, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.itemType);
    ShowMessage(c.itemType);
    // With w = 740, f is 7 + 370 = 377 for a split pane. Otherwise it is 14, and the side text
    // keeps its height but has no width, so it is not collapsed.
    const int f = c.leftHalf ? m + w / 2 : 2 * m;
    EXPECT_EQ(Browser(), CRect(f, 5 * m + 95, w - 2 * m, h - 2 * m));
    EXPECT_EQ(SideText(), CRect(2 * m, 5 * m + 75, f, h - 2 * m));
    EXPECT_TRUE(Collapsed(List()));
  }
}

TEST_F(PreviewViewLayout, AttachmentsAreListedLastFirstAndANameWithoutDotIsAMessage) {
  ShowMessage(0);
  CStringArray names;
  names.Add(_T("report.pdf"));
  names.Add(_T("Forwarded note"));
  m_view->SetAttachments(names);
  CListCtrl& list = m_view->m_attachmentList;
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_STREQ(list.GetItemText(0, 0), _T("Forwarded note.msg"));
  EXPECT_STREQ(list.GetItemText(1, 0), _T("report.pdf"));
  // Zeroed, so iItem is 0: the entry whose name had no dot, which must carry the icon of a .msg
  // file.
  LVITEM item = {};
  item.mask = LVIF_IMAGE;
  ASSERT_TRUE(list.GetItem(&item));
  EXPECT_EQ(item.iImage, CUseShGetFileInfo::GetIconIndex(_T("mail.msg"), TRUE));
  EXPECT_EQ(list.GetImageList(LVSIL_SMALL)->GetSafeHandle(), CUseShGetFileInfo::GetSystemImageList(TRUE));

  EXPECT_EQ(m_view->m_bAttachmentsShown, 1);
  // The list ends at 110, so the browser starts three margins lower, at 3 * 7 + 110 = 131.
  EXPECT_EQ(Browser(), CRect(2 * m, 3 * m + 110, w - 2 * m, h - 2 * m));
  EXPECT_EQ(List(), CRect(2 * m + 100, 75, w - 2 * m, 110));
  EXPECT_EQ(SideText(), CRect(2 * m, 3 * m + 110, 2 * m, h - 2 * m));

  // The next message starts without them, and an empty list lays out so.
  m_view->SetFromAndSubject(_T("bob@example.com"), _T("Re: Minutes"), 0);
  EXPECT_EQ(m_view->m_bAttachmentsShown, 0);
  EXPECT_TRUE(Collapsed(List()));
  m_view->SetAttachments(names);
  // The names are set just before, so that the empty array has something to clear.
  m_view->SetAttachments(CStringArray());
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_EQ(m_view->m_bAttachmentsShown, 0);
  EXPECT_EQ(Browser(), CRect(2 * m, 5 * m + 95, w - 2 * m, h - 2 * m));
}

TEST_F(PreviewViewLayout, ResizingKeepsTheAttachmentsLayout) {
  ShowMessage(8);
  CStringArray names;
  names.Add(_T("agenda.pdf"));
  m_view->SetAttachments(names);
  m_frame->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  wintest::pumpPendingMessages();
  ReadClientSize();
  const int f = m + w / 2;
  EXPECT_EQ(Browser(), CRect(f, 3 * m + 110, w - 2 * m, h - 2 * m));
  EXPECT_EQ(List(), CRect(2 * m + 100, 75, w - 2 * m, 110));
}

}  // namespace
