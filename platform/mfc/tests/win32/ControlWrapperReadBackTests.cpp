/*
 * Sets values on real common controls through their MFC wrappers and reads them back, by the
 * matching getter or by a raw message. Each test creates its controls as children of one top-level
 * host that the fixture makes and destroys. Besides plain round trips, the tests check positions,
 * scrolling, hit testing and calls that have to fail.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

// A top-level window holding the controls under test.
class ControlReadBack : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers the window classes of the tooltip, list view, slider and tree; creating them would
    // fail without this.
    INITCOMMONCONTROLSEX init = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&init);
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                              nullptr, nullptr));
  }
  void TearDown() override { host.DestroyWindow(); }

  // Controls sharing this rectangle overlap, which does not matter because no test that uses it
  // depends on what lies under a point.
  static CRect Place() { return CRect(10, 10, 300, 200); }

  CWnd host;
};

TEST_F(ControlReadBack, ToolTipMarginsColoursWidthAndTools) {
  CToolTipCtrl tooltip;
  ASSERT_TRUE(tooltip.Create(&host));
  // Four different values, so two sides that were swapped would show.
  CRect margin(1, 2, 3, 4);
  tooltip.SetMargin(margin);
  CRect read;
  tooltip.GetMargin(read);
  EXPECT_EQ(read, margin);
  tooltip.SetTipBkColor(RGB(10, 20, 30));
  tooltip.SetTipTextColor(RGB(40, 50, 60));
  // Read with the raw message, so the check does not depend on a second wrapper method.
  EXPECT_EQ(tooltip.SendMessage(TTM_GETTIPBKCOLOR), static_cast<LRESULT>(RGB(10, 20, 30)));
  EXPECT_EQ(tooltip.SendMessage(TTM_GETTIPTEXTCOLOR), static_cast<LRESULT>(RGB(40, 50, 60)));
  tooltip.SetMaxTipWidth(150);
  EXPECT_EQ(tooltip.GetMaxTipWidth(), 150);

  const CRect corner(0, 0, 50, 50);
  ASSERT_TRUE(tooltip.AddTool(&host, L"A corner", &corner, 7));
  CToolInfo info;
  ASSERT_TRUE(tooltip.GetToolInfo(info, &host, 7));
  EXPECT_STREQ(info.szText, L"A corner");
  EXPECT_EQ(CRect(info.rect), corner);
  // The tool grows from 50 to 80 pixels a side, so (70, 70) now falls inside it and (90, 90) still
  // falls outside.
  info.rect = CRect(0, 0, 80, 80);
  tooltip.SetToolInfo(&info);
  TOOLINFO hit = {};
  ASSERT_TRUE(tooltip.HitTest(&host, CPoint(70, 70), &hit)) << "the tool grew";
  EXPECT_EQ(hit.uId, 7u);
  EXPECT_FALSE(tooltip.HitTest(&host, CPoint(90, 90), &hit));
  EXPECT_FALSE(tooltip.GetToolInfo(info, &host, 8)) << "no such tool";
  tooltip.DestroyWindow();
}

TEST_F(ControlReadBack, EditPositionsCharactersMarginsAndLines) {
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, CRect(10, 10, 200, 60), &host, 1));
  edit.SetWindowText(L"first\r\nsecond\r\nthird\r\nfourth\r\nfifth\r\nsixth");
  edit.SetMargins(3, 5);
  // The left margin is in the low word and the right one in the high word.
  EXPECT_EQ(edit.GetMargins(), static_cast<DWORD>(MAKELONG(3, 5)));
  const CPoint first = edit.PosFromChar(0);
  const CPoint second = edit.PosFromChar(1);
  // "first" and its line break take up indexes 0 to 6, so 7 is the first character of the second
  // line.
  const CPoint nextLine = edit.PosFromChar(7);
  EXPECT_EQ(first.x, 3) << "the left margin";
  EXPECT_GT(second.x, first.x);
  EXPECT_GT(nextLine.y, first.y);
  EXPECT_EQ(nextLine.x, first.x);
  // Answers with the character index in the low word and the line, counted from zero, in the high
  // word.
  const int hit = edit.CharFromPos(CPoint(nextLine.x + 1, nextLine.y + 1));
  EXPECT_EQ(LOWORD(hit), 7);
  EXPECT_EQ(HIWORD(hit), 1);
  EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
  // Six lines are more than the 50-pixel box can show, which leaves room to scroll.
  edit.LineScroll(2);
  EXPECT_EQ(edit.GetFirstVisibleLine(), 2);
}

TEST_F(ControlReadBack, ListViewColoursScrollingAndLabelEditing) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS, CRect(10, 10, 300, 100), &host, 2));
  EXPECT_TRUE(list.SetBkColor(RGB(1, 2, 3)));
  EXPECT_TRUE(list.SetTextColor(RGB(4, 5, 6)));
  EXPECT_EQ(list.GetBkColor(), RGB(1, 2, 3));
  EXPECT_EQ(list.GetTextColor(), RGB(4, 5, 6));
  list.InsertColumn(0, L"From", LVCFMT_LEFT, 120);
  list.InsertColumn(1, L"Subject", LVCFMT_LEFT, 160);
  for (int i = 0; i < 40; ++i) list.InsertItem(i, L"row");
  ASSERT_EQ(list.GetTopIndex(), 0);
  CRect row;
  list.GetItemRect(0, row, LVIR_BOUNDS);
  // The distance is in pixels, so five row heights bring row 5 to the top.
  EXPECT_TRUE(list.Scroll(CSize(0, row.Height() * 5)));
  EXPECT_EQ(list.GetTopIndex(), 5);

  HDHITTESTINFO headerHit = {};
  // The first column ends at 120 and the second at 280, so x 130 hits column 1 and x 290 lies past
  // both.
  headerHit.pt = CPoint(130, 5);
  EXPECT_EQ(list.GetHeaderCtrl()->HitTest(&headerHit), 1);
  EXPECT_NE(headerHit.flags & HHT_ONHEADER, 0u);
  headerHit.pt = CPoint(290, 5);
  EXPECT_EQ(list.GetHeaderCtrl()->HitTest(&headerHit), -1);

  // A list view starts editing a label only while it has the focus.
  list.SetFocus();
  CEdit* label = list.EditLabel(6);
  ASSERT_NE(label, nullptr);
  wchar_t className[16] = {};
  ::GetClassNameW(label->GetSafeHwnd(), className, 16);
  EXPECT_STREQ(className, L"Edit");
}

TEST_F(ControlReadBack, ListAndComboExtentsAndTabStops) {
  CListBox tabbed;
  ASSERT_TRUE(tabbed.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | LBS_USETABSTOPS, Place(), &host, 3));
  tabbed.SetHorizontalExtent(500);
  EXPECT_EQ(tabbed.GetHorizontalExtent(), 500);
  int stops[] = {20, 60};
  // Tries all three forms: default stops, one even spacing, and an array of positions.
  EXPECT_TRUE(tabbed.SetTabStops());
  EXPECT_TRUE(tabbed.SetTabStops(24));
  EXPECT_TRUE(tabbed.SetTabStops(2, stops));
  CListBox plain;
  ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, Place(), &host, 4));
  EXPECT_FALSE(plain.SetTabStops(24)) << "without LBS_USETABSTOPS";

  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_HSCROLL, Place(), &host, 5));
  combo.SetHorizontalExtent(420);
  EXPECT_EQ(combo.GetHorizontalExtent(), 420u);
}

TEST_F(ControlReadBack, SliderTicsAndTreeLines) {
  CSliderCtrl slider;
  ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, Place(), &host, 6));
  slider.SetRange(0, 100, TRUE);
  EXPECT_EQ(slider.GetNumTics(), 2u) << "the two ends";
  ASSERT_TRUE(slider.SetTic(25));
  ASSERT_TRUE(slider.SetTic(50));
  EXPECT_EQ(slider.GetNumTics(), 4u);
  // Tic positions are indexed without the two ends, so 0 is the tic at 25 and 1 the one at 50.
  // Index 5 has no tic and gives -1.
  const int quarter = slider.GetTicPos(0);
  const int half = slider.GetTicPos(1);
  EXPECT_GT(quarter, 0);
  EXPECT_GT(half, quarter);
  EXPECT_EQ(slider.GetTicPos(5), -1);

  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, Place(), &host, 7));
  // Returns the colour that was set before, which is CLR_DEFAULT on a new tree. The call without
  // an argument further down therefore returns the red set here.
  EXPECT_EQ(tree.SetLineColor(RGB(200, 0, 0)), CLR_DEFAULT);
  EXPECT_EQ(tree.SendMessage(TVM_GETLINECOLOR), static_cast<LRESULT>(RGB(200, 0, 0)));
  EXPECT_EQ(tree.SetLineColor(), RGB(200, 0, 0));
}

TEST_F(ControlReadBack, RichEditModesOptionsAndRanges) {
  // Loads the library that registers the rich edit window class, so it has to come before Create.
  ASSERT_TRUE(AfxInitRichEdit());
  CRichEditCtrl rich;
  ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, Place(), &host, 8));
  EXPECT_EQ(rich.SetTextMode(TM_PLAINTEXT), 0) << "an empty control takes a mode";
  EXPECT_NE(rich.SendMessage(EM_GETTEXTMODE) & TM_PLAINTEXT, 0);
  rich.SetOptions(ECOOP_OR, ECO_READONLY);
  EXPECT_NE(rich.GetOptions() & ECO_READONLY, 0u);
  EXPECT_TRUE(rich.GetStyle() & ES_READONLY);
  // ECOOP_AND keeps the bits present in the mask, so the complement clears read-only and leaves
  // the other options alone.
  rich.SetOptions(ECOOP_AND, ~static_cast<DWORD>(ECO_READONLY));
  EXPECT_EQ(rich.GetOptions() & ECO_READONLY, 0u);
  CRect format;
  rich.GetRect(format);
  EXPECT_FALSE(format.IsRectEmpty());

  rich.SetWindowText(L"Subject: quarterly report");
  CString text;
  // The end is exclusive: "Subject: " fills 0 to 8, so 9 to 18 is the nine letters of "quarterly".
  // An end of -1 reads to the end of the text, here the six characters from 19.
  EXPECT_EQ(rich.GetTextRange(9, 18, text), 9);
  EXPECT_STREQ(text, L"quarterly");
  EXPECT_EQ(rich.GetTextRange(19, -1, text), 6);
  EXPECT_STREQ(text, L"report");
}

}  // namespace
