/*
 * Drives a CScrollView through scroll messages and direct positioning, and checks that the
 * position stays inside the document. The view is a child of a host window and has a document of
 * 1000 by 800 pixels, pages of 100 by 80 and lines of 10 by 8. The steps run in sequence on the
 * same view, each starting where the last one ended.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"

namespace {

class LongView : public CScrollView {
 public:
  LongView() = default;

 protected:
  void OnDraw(CDC*) override {}
};

TEST(ScrollViewTest, ScrollsWithinTheDocumentByLinesPagesAndPositions) {
  wintest::TestWindow host(SIZE{400, 300});
  auto* view = new LongView;  // deletes itself with its window
  ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
                           CWnd::FromHandle(host.handle()), AFX_IDW_PANE_FIRST));
  view->SetScrollSizes(MM_TEXT, CSize(1000, 800), CSize(100, 80), CSize(10, 8));
  EXPECT_EQ(view->GetTotalSize(), CSize(1000, 800));
  CRect client;
  view->GetClientRect(&client);
  // The furthest position puts the document's end at the client area's edge. It is computed from
  // the real client size, which scroll bars make smaller than the window.
  const CPoint last(1000 - client.Width(), 800 - client.Height());

  struct Step {
    const char* what;
    UINT message;
    UINT code;
    CPoint expected;
  };
  // Vertically 0 + 8 = 8, then 8 + 80 = 88. Horizontally a line gives 10, and a page of 100 back
  // is cut off at 0.
  const Step steps[] = {
      {"line down", WM_VSCROLL, SB_LINEDOWN, {0, 8}},
      {"page down", WM_VSCROLL, SB_PAGEDOWN, {0, 88}},
      {"line right", WM_HSCROLL, SB_LINERIGHT, {10, 88}},
      {"page left, stopped at the edge", WM_HSCROLL, SB_PAGELEFT, {0, 88}},
      {"bottom", WM_VSCROLL, SB_BOTTOM, {0, last.y}},
      {"line down past the end", WM_VSCROLL, SB_LINEDOWN, {0, last.y}},
      {"top", WM_VSCROLL, SB_TOP, {0, 0}},
  };
  for (const Step& step : steps) {
    view->SendMessage(step.message, MAKEWPARAM(step.code, 0), 0);
    EXPECT_EQ(view->GetScrollPosition(), step.expected) << step.what;
  }

  view->ScrollToPosition(CPoint(250, 120));
  EXPECT_EQ(view->GetScrollPosition(), CPoint(250, 120));
  CClientDC dc(view);
  view->OnPrepareDC(&dc);
  // The origin moves by the negated position, so document point (250, 120) is drawn at the
  // client's top left corner.
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(-250, -120));
  view->ScrollToPosition(CPoint(5000, 5000));
  EXPECT_EQ(view->GetScrollPosition(), last);
}

}  // namespace
