/*
 * Checks the header band and the frame the preview view paints, by running OnDraw on a memory
 * bitmap and probing single pixels or counting the non-white ones in a box. Each test sets a
 * message first and paints afterwards, so a canvas shows the state at the time of its Paint call
 * and a changed message needs another one. The last test captures the frame window instead, saves
 * two pictures as PNG files and probes one pixel of the second.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/shell/tests/win32/PreviewTestFrame.h"
#include "testing/win32/win32/BrowserDouble.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

using wintest::pixelIs;

constexpr int m = 7;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kSeparator = RGB(192, 192, 192);

// The preview view in its test frame; its header band is drawn into a fresh
// memory DC of the view's size.
class PreviewViewPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    AfxEnableControlContainer();
    m_frame = PreviewTestFrame::Open(CSize(760, 640));
    ASSERT_NE(m_frame, nullptr);
    m_view = m_frame->Preview();
    ASSERT_NE(m_view, nullptr);
    m_view->GetClientRect(&m_client);
  }
  void TearDown() override {
    if (m_frame != nullptr) m_frame->DestroyWindow();
    afxOccManager = m_previousManager;
  }

  wintest::MemoryCanvas Paint() {
    wintest::MemoryCanvas canvas(m_client.Size());
    CDC dc;
    dc.Attach(canvas.dc());
    m_view->OnDraw(&dc);
    // Without this the CDC destructor would delete a DC that belongs to the canvas.
    dc.Detach();
    return canvas;
  }
  void ShowMessage(int itemType, LPCTSTR to, bool attachments) {
    m_view->SetFromAndSubject(_T("Ann Example <ann@example.com>"), _T("Minutes & plans"), itemType);
    m_view->SetTo(to);
    m_view->SetDate(_T("Tue, 15 Dec 2026 10:00"));
    CStringArray names;
    if (attachments) names.Add(_T("agenda.pdf"));
    // Called with an empty array too, which takes away the attachments of a message shown before.
    m_view->SetAttachments(names);
    m_view->ShowPage(_T("c:\\temp\\preview.mht"));
  }
  // Counts the pixels that are not white; right and bottom are exclusive. The label box {21, 76,
  // 101, 89} has 80 * 13 = 1040 pixels, so 1000 white ones would leave 40 inked.
  static int Inked(const wintest::MemoryCanvas& canvas, const RECT& area) {
    return (area.right - area.left) * (area.bottom - area.top) - canvas.countPixels(kWhite, area);
  }

  COccManager* m_previousManager = afxOccManager;
  wintest::OleSession m_ole;
  PreviewTestFrame* m_frame = nullptr;
  ProbedPreviewView* m_view = nullptr;
  CRect m_client;
};

// A message for the stand-in to show, written beside the test's output.
std::wstring WriteMessage() {
  const std::string path = TEST_OUTPUT_DIR "/preview-sample.eml";
  // Binary mode keeps each CR LF as written, and the temporary stream closes at the end of this
  // statement, so the file is complete before its path is used.
  std::ofstream(path, std::ios::binary) << "From: Ann Example <ann@example.com>\r\n"
                                           "To: bob@example.com\r\n"
                                           "Subject: Minutes & plans\r\n"
                                           "MIME-Version: 1.0\r\n"
                                           "Content-Type: text/html; charset=utf-8\r\n"
                                           "\r\n"
                                           "<html><body><h1>Review meeting</h1><p>The agenda is attached; "
                                           "the minutes follow.</p><ul><li>Budget</li><li>Plans</li></ul>"
                                           "</body></html>\r\n";
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(std::wstring(path.begin(), path.end()).c_str(), MAX_PATH, full, nullptr);
  return full;
}

TEST_F(PreviewViewPaint, TheFrameColourTellsTheItemType) {
  // Types 0 and 11 share one grey, so the colour alone does not tell these two apart.
  const struct {
    int itemType;
    COLORREF colour;
  } cases[] = {{0, RGB(133, 133, 133)}, {6, RGB(0, 128, 0)},      {7, RGB(255, 85, 85)},   {8, RGB(80, 80, 255)},
               {9, RGB(255, 191, 128)}, {10, RGB(255, 255, 128)}, {11, RGB(133, 133, 133)}};
  const int w = m_client.Width();
  const int h = m_client.Height();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.itemType);
    ShowMessage(c.itemType, _T("bob@example.com"), false);
    const wintest::MemoryCanvas canvas = Paint();
    // Two probes a side, the outermost and the innermost pixel of the frame: x = 0 and 6 on the
    // left, w - 1 and w - 7 on the right. The black outline expected at x = 7 then fixes the left
    // side at exactly 7 pixels.
    for (const POINT& probe : {POINT{0, h / 2}, POINT{m - 1, h / 2}, POINT{w / 2, 0}, POINT{w / 2, m - 1},
                               POINT{w - 1, h / 2}, POINT{w - m, h / 2}, POINT{w / 2, h - 1}, POINT{w / 2, h - m}})
      EXPECT_TRUE(pixelIs(canvas, probe.x, probe.y, c.colour)) << probe.x << ", " << probe.y;
    // Inside the frame: the outline, then white.
    EXPECT_TRUE(pixelIs(canvas, m, h / 2, RGB(0, 0, 0)));
    EXPECT_TRUE(pixelIs(canvas, m + 3, h - m - 3, kWhite));
  }
}

TEST_F(PreviewViewPaint, TheSeparatorSitsBelowTheAttachmentsWhenThereAreAny) {
  const int x = m_client.Width() / 2;
  ShowMessage(0, _T("bob@example.com"), false);
  wintest::MemoryCanvas canvas = Paint();
  // The line sits at 95 without attachments and at 115 with them. Each case also wants white at
  // the other height, so a line drawn at both would fail.
  EXPECT_TRUE(pixelIs(canvas, x, 95, kSeparator));
  EXPECT_TRUE(pixelIs(canvas, x, 115, kWhite));
  EXPECT_EQ(Inked(canvas, {3 * m, 3 * m + 55, 3 * m + 80, 3 * m + 68}), 0) << "no Attachments: label";

  ShowMessage(0, _T("bob@example.com"), true);
  canvas = Paint();
  EXPECT_TRUE(pixelIs(canvas, x, 115, kSeparator));
  EXPECT_TRUE(pixelIs(canvas, x, 95, kWhite));
  EXPECT_GT(Inked(canvas, {3 * m, 3 * m + 55, 3 * m + 80, 3 * m + 68}), 0) << "the Attachments: label";
}

TEST_F(PreviewViewPaint, AnEmptyToDrawsNeitherLabelNorValue) {
  // Covers y from 21 + 39 = 60 to 21 + 52 = 73. The label is looked for in the first 30 pixels, x
  // from 21 to 51, and the address to the right of them.
  const RECT toLine = {3 * m, 3 * m + 39, m_client.right - 3 * m, 3 * m + 52};
  ShowMessage(0, _T("bob@example.com"), false);
  wintest::MemoryCanvas canvas = Paint();
  EXPECT_GT(Inked(canvas, {3 * m, toLine.top, 3 * m + 30, toLine.bottom}), 0) << "the To: label";
  EXPECT_GT(Inked(canvas, {3 * m + 30, toLine.top, toLine.right, toLine.bottom}), 0) << "the address";

  ShowMessage(0, _T(""), false);
  canvas = Paint();
  EXPECT_EQ(Inked(canvas, toLine), 0);
  // The lines above still show.
  EXPECT_GT(Inked(canvas, {3 * m, 3 * m, m_client.right - 3 * m, 3 * m + 13}), 0) << "the subject";
  EXPECT_GT(Inked(canvas, {3 * m, 3 * m + 20, m_client.right - 3 * m, 3 * m + 33}), 0) << "from and date";
}

// For a person to look at: the status page at first, then a calendar item
// with attachments, as the stand-in browser shows them.
TEST_F(PreviewViewPaint, ScreenshotsOfTheStatusPageAndOfACalendarItem) {
  wintest::pumpPendingMessages();
  // RDW_UPDATENOW paints before the call returns, so the capture does not meet areas still waiting
  // for their paint message.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  wintest::MemoryCanvas status = wintest::captureWindow(m_frame->m_hWnd);
  ASSERT_TRUE(status.valid());
  EXPECT_TRUE(wintest::savePng(status, TEST_OUTPUT_DIR "/preview-status-page.png"));

  ShowMessage(8, _T("bob@example.com; carol@example.com"), true);
  CStringArray names;
  names.Add(_T("agenda.pdf"));
  names.Add(_T("Forwarded note"));
  // Replaces the single attachment that ShowMessage set.
  m_view->SetAttachments(names);
  m_view->ShowPage(WriteMessage().c_str());
  wintest::pumpPendingMessages();
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  wintest::MemoryCanvas calendar = wintest::captureWindow(m_frame->m_hWnd);
  ASSERT_TRUE(calendar.valid());
  EXPECT_TRUE(wintest::savePng(calendar, TEST_OUTPUT_DIR "/preview-calendar-item.png"));
  // The calendar frame shows around the pane, left of the browser.
  CRect view;
  m_view->GetWindowRect(&view);
  m_frame->ScreenToClient(&view);
  CRect frameWindow;
  m_frame->GetWindowRect(&frameWindow);
  CRect frameClient;
  m_frame->GetClientRect(&frameClient);
  m_frame->ClientToScreen(&frameClient);
  // The capture covers the whole window, caption and borders included, so client coordinates are
  // shifted by this offset. With the window at (20, 20) and its client area at (28, 51) it would
  // be (8, 31).
  const CSize origin = frameClient.TopLeft() - frameWindow.TopLeft();
  // Three pixels in lands inside the 7-pixel frame, whose colour is the one for item type 8.
  EXPECT_TRUE(pixelIs(calendar, origin.cx + view.left + 3, origin.cy + view.top + view.Height() / 2, RGB(80, 80, 255)));
}

}  // namespace
