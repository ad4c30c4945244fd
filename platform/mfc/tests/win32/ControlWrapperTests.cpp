/*
 * Creates real Win32 controls through their MFC wrapper classes and checks that state written
 * through a wrapper reads back through it. The tests share one fixture, which registers the common
 * control classes, opens a visible parent window and destroys it after the test body. Controls are
 * locals of the test body, so their C++ objects go out of scope before that teardown. No input is
 * simulated: state is set by direct calls, and the one notification path covered is the list
 * view's, where a message sent to the parent comes back to the control.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A top-level window to hold the controls under test.
class ControlHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // The date picker and month calendar classes are not part of ICC_WIN95_CLASSES, so they are
    // asked for as well. Registration has to come before the first Create of such a control.
    INITCOMMONCONTROLSEX init = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    ::InitCommonControlsEx(&init);
    // A fatal failure here makes gtest skip the test body, so no test tries to create children of
    // a missing window.
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                              nullptr, nullptr));
  }
  void TearDown() override { host.DestroyWindow(); }

  // A rectangle of 290 by 190 pixels in client coordinates. Controls that share a test may overlap
  // in it, since only their state is read and never their looks.
  static CRect Place() { return CRect(10, 10, 300, 200); }

  CWnd host;
};

TEST_F(ControlHost, ListAndComboBoxesGiveTheirItemsBack) {
  CListBox list;
  // Neither this style nor the combo box's asks for sorting, so indices follow insertion: Inbox 0,
  // Sent 1, Drafts 2.
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, Place(), &host, 1));
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, Place(), &host, 2));
  for (LPCTSTR item : {L"Inbox", L"Sent", L"Drafts"}) {
    list.AddString(item);
    combo.AddString(item);
  }
  CString text;
  list.GetText(2, text);
  EXPECT_STREQ(L"Drafts", text);
  combo.GetLBText(1, text);
  EXPECT_STREQ(L"Sent", text);
  // Asking for an item that is not there leaves no stale text.
  list.GetText(7, text);
  EXPECT_TRUE(text.IsEmpty());
  // A start of -1 searches from the first item. The match ignores case but needs the whole text,
  // so "sent" finds item 1 while "Sen" finds nothing.
  EXPECT_EQ(1, list.FindStringExact(-1, L"sent"));
  EXPECT_EQ(LB_ERR, list.FindStringExact(-1, L"Sen"));
  // Unlike FindStringExact, this matches by prefix and also makes the item found the current one,
  // so "Dr" leaves Drafts at 2 selected.
  EXPECT_EQ(2, combo.SelectString(-1, L"Dr"));
  EXPECT_EQ(2, combo.GetCurSel());
  // Only the pointer value is kept with the item; the host's address serves as one that is easy to
  // recognise.
  combo.SetItemDataPtr(0, &host);
  EXPECT_EQ(&host, combo.GetItemDataPtr(0));
}

// A list view that handles its own item changes.
class KeepingList : public CListCtrl {
 public:
  // Indices of the items that became selected, in the order the notifications came.
  std::vector<int> changed;

 protected:
  // The header is the first member of NMLISTVIEW, so the pointer can be cast to the full structure
  // for this notification code.
  afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT*) {
    const auto* pView = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // LVN_ITEMCHANGED also reports changes that have nothing to do with selection, such as those
    // from filling the list. Without this filter they would land in the record too.
    if ((pView->uNewState & LVIS_SELECTED) != 0) changed.push_back(pView->iItem);
  }
  DECLARE_MESSAGE_MAP()
};

// A list view sends its notifications to its parent. The reflecting entry lets MFC route the
// message back to the control, so the host needs no handler of its own.
BEGIN_MESSAGE_MAP(KeepingList, CListCtrl)
ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
END_MESSAGE_MAP()

TEST_F(ControlHost, ListViewHoldsColumnsTextDataAndSelection) {
  KeepingList list;
  // Report view is what gives the list its header control. LVS_SINGLESEL is left out, because two
  // rows are selected at once further down.
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, Place(), &host, 3));
  EXPECT_EQ(0, list.InsertColumn(0, L"From", LVCFMT_LEFT, 120));
  EXPECT_EQ(1, list.InsertColumn(1, L"Subject", LVCFMT_LEFT, 160));
  ASSERT_NE(nullptr, list.GetHeaderCtrl());
  EXPECT_EQ(2, list.GetHeaderCtrl()->GetItemCount());

  // 700 characters are more than a small fixed buffer would hold, so the comparison below fails if
  // reading cuts the text short.
  const CString longSubject(L'x', 700);
  for (int i = 0; i < 4; ++i) {
    CString from;
    from.Format(L"sender%d", i);
    EXPECT_EQ(i, list.InsertItem(i, from));
    // The data differs from the index, so a mix-up of the two would show: row 2 carries 102.
    list.SetItemData(i, 100 + i);
  }
  EXPECT_TRUE(list.SetItemText(2, 1, longSubject));
  EXPECT_STREQ(L"sender3", list.GetItemText(3, 0));
  EXPECT_STREQ(longSubject, list.GetItemText(2, 1));
  EXPECT_EQ(102u, list.GetItemData(2));

  // The second argument gives the new state bits and the third the mask of bits to change, so
  // other state bits stay as they are.
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  std::vector<int> selected;
  // GetNextSelectedItem returns the current index and moves the position on, to null after the
  // last one. That is why the loop has no step expression.
  for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != nullptr;)
    selected.push_back(list.GetNextSelectedItem(pos));
  EXPECT_EQ((std::vector<int>{1, 3}), selected);
  // The notifications went to the list itself.
  EXPECT_EQ((std::vector<int>{1, 3}), list.changed);
}

TEST_F(ControlHost, RangeControlsKeepTheirRangesAndPositions) {
  CProgressCtrl progress;
  ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, Place(), &host, 4));
  CSliderCtrl slider;
  ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, Place(), &host, 5));
  CSpinButtonCtrl spin;
  ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, Place(), &host, 6));

  struct Case {
    int lower;
    int upper;
    int position;
  };
  // The second case does not fit in 16 bits: cut to a low word, 65536 would become 0 and 70000
  // would become 4464. The third puts the position exactly on the lower bound.
  static const Case cases[] = {{0, 100, 40}, {-50, 70000, 65536}, {10, 20, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upper);
    int lower = 0;
    int upper = 0;
    // The range goes first because a position is held to the range in force. Set too early, the
    // second case's 65536 would stop at 100, the upper end left by the first case.
    progress.SetRange32(c.lower, c.upper);
    progress.SetPos(c.position);
    progress.GetRange(lower, upper);
    EXPECT_EQ(c.lower, lower);
    EXPECT_EQ(c.upper, upper);
    EXPECT_EQ(c.position, progress.GetPos());

    slider.SetRange(c.lower, c.upper, TRUE);
    slider.SetPos(c.position);
    slider.GetRange(lower, upper);
    EXPECT_EQ(c.lower, lower);
    EXPECT_EQ(c.upper, upper);
    EXPECT_EQ(c.position, slider.GetPos());

    // The spin button's plain range calls carry 16-bit values, so the 32-bit variants are needed
    // for the second case.
    spin.SetRange32(c.lower, c.upper);
    spin.SetPos32(c.position);
    spin.GetRange32(lower, upper);
    EXPECT_EQ(c.lower, lower);
    EXPECT_EQ(c.upper, upper);
    EXPECT_EQ(c.position, spin.GetPos32());
  }
  // Beyond the range, the position stops at its end.
  progress.SetRange32(0, 10);
  progress.SetPos(50);
  EXPECT_EQ(10, progress.GetPos());
}

TEST_F(ControlHost, TabsEditsAndDatesDoWhatTheyAreTold) {
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, Place(), &host, 7));
  EXPECT_EQ(0, tabs.InsertItem(0, L"General"));
  EXPECT_EQ(1, tabs.InsertItem(1, L"Filters"));
  // SetCurSel returns the tab that was selected before. That is 0, since the first tab inserted
  // became the current one.
  EXPECT_EQ(0, tabs.SetCurSel(1));
  EXPECT_EQ(1, tabs.GetCurSel());

  CEdit edit;
  // Line counts and line reads need a multiline edit. Without ES_AUTOHSCROLL it also wraps, and
  // wrapped rows count as lines, so the text has to be short enough for the control's width.
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, Place(), &host, 8));
  edit.SetWindowText(L"first line\r\nsecond");
  EXPECT_EQ(2, edit.GetLineCount());
  // GetLine copies the characters without a terminating null, so the zeroed buffer has to supply
  // it for the string comparison.
  wchar_t line[32] = {};
  EXPECT_EQ(6, edit.GetLine(1, line, 32));
  EXPECT_STREQ(L"second", line);
  // Too little room: only what fits.
  wchar_t shortLine[4] = {};
  // The buffer is filled to its end with "firs" and has no room for a terminator, so only the
  // count is checked.
  EXPECT_EQ(4, edit.GetLine(0, shortLine, 4));
  // The end is exclusive: 2 to 5 covers the three characters "rst" of "first".
  edit.SetSel(2, 5);
  int start = 0;
  int end = 0;
  edit.GetSel(start, end);
  EXPECT_EQ(2, start);
  EXPECT_EQ(5, end);

  SYSTEMTIME date = {};
  // 29 February exists in 2024 because it is a leap year, which makes it a date that careless
  // conversion would shift or reject.
  date.wYear = 2024;
  date.wMonth = 2;
  date.wDay = 29;
  CDateTimeCtrl picker;
  // DTS_SHOWNONE lets the picker hold no date at all, which SetTime(nullptr) below relies on.
  ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE | DTS_SHOWNONE, Place(), &host, 9));
  EXPECT_TRUE(picker.SetTime(&date));
  SYSTEMTIME read = {};
  EXPECT_TRUE(picker.GetTime(&read));
  EXPECT_EQ(29, read.wDay);
  EXPECT_EQ(2, read.wMonth);
  EXPECT_TRUE(picker.SetTime(nullptr));
  EXPECT_FALSE(picker.GetTime(&read));

  CMonthCalCtrl calendar;
  // Without MCS_MULTISELECT the calendar holds a single date, as SetCurSel and GetCurSel require.
  ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, Place(), &host, 10));
  EXPECT_TRUE(calendar.SetCurSel(&date));
  SYSTEMTIME chosen = {};
  EXPECT_TRUE(calendar.GetCurSel(&chosen));
  EXPECT_EQ(2024, chosen.wYear);
  EXPECT_EQ(29, chosen.wDay);
}

TEST_F(ControlHost, TreeViewWalksItsItemsAndKeepsTheirData) {
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_CHECKBOXES, Place(), &host, 11));
  HTREEITEM hRoot = tree.InsertItem(L"Mailboxes");
  // New items go after their existing siblings by default, so Inbox comes before the long name and
  // the sibling walk below follows insertion order.
  HTREEITEM hInbox = tree.InsertItem(L"Inbox", hRoot);
  const CString longName(L'n', 600);
  HTREEITEM hLong = tree.InsertItem(longName, hRoot);
  ASSERT_NE(nullptr, hLong);
  EXPECT_EQ(3u, tree.GetCount());
  EXPECT_EQ(hRoot, tree.GetRootItem());
  EXPECT_EQ(hInbox, tree.GetChildItem(hRoot));
  EXPECT_EQ(hLong, tree.GetNextSiblingItem(hInbox));
  EXPECT_EQ(nullptr, tree.GetNextSiblingItem(hLong));
  EXPECT_EQ(hRoot, tree.GetParentItem(hInbox));
  EXPECT_TRUE(tree.ItemHasChildren(hRoot));
  EXPECT_FALSE(tree.ItemHasChildren(hInbox));
  EXPECT_STREQ(longName, tree.GetItemText(hLong));
  EXPECT_TRUE(tree.SetItemText(hInbox, L"Received"));
  EXPECT_STREQ(L"Received", tree.GetItemText(hInbox));
  EXPECT_TRUE(tree.SetItemData(hInbox, 77));
  EXPECT_EQ(77u, tree.GetItemData(hInbox));
  // Check marks exist only because the tree was created with TVS_CHECKBOXES. The item left alone
  // must stay unchecked.
  EXPECT_TRUE(tree.SetCheck(hInbox, TRUE));
  EXPECT_TRUE(tree.GetCheck(hInbox));
  EXPECT_FALSE(tree.GetCheck(hLong));
  EXPECT_TRUE(tree.SelectItem(hLong));
  EXPECT_EQ(hLong, tree.GetSelectedItem());
}

TEST_F(ControlHost, ToolTipKnowsItsToolsAndTheirTexts) {
  CStatic label;
  ASSERT_TRUE(label.Create(L"Label", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &host));
  CToolTipCtrl tooltip;
  ASSERT_TRUE(tooltip.Create(&host));
  // With no rectangle or id given, the tool is the label window itself and is looked up by that
  // window alone.
  EXPECT_TRUE(tooltip.AddTool(&label, L"The whole label"));
  const CRect area(0, 0, 50, 50);
  // A tool that is only an area of a window is known by the window together with a nonzero id. The
  // later calls must pass the same host and 5 to reach it.
  EXPECT_TRUE(tooltip.AddTool(&host, L"A corner", &area, 5));
  EXPECT_EQ(2, tooltip.GetToolCount());
  CString text;
  tooltip.GetText(text, &label);
  EXPECT_STREQ(L"The whole label", text);
  tooltip.UpdateTipText(L"Changed", &host, 5);
  tooltip.GetText(text, &host, 5);
  EXPECT_STREQ(L"Changed", text);
  tooltip.DelTool(&label);
  EXPECT_EQ(1, tooltip.GetToolCount());
  // A tooltip is a popup owned by the host and not its child, and it is closed while the host
  // still exists.
  tooltip.DestroyWindow();
}

TEST_F(ControlHost, RichEditSelectsAndReplacesText) {
  // This loads the library that registers the rich edit window class, so Create would fail if it
  // came first.
  ASSERT_TRUE(AfxInitRichEdit2());
  CRichEditCtrl rich;
  ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, Place(), &host, 12));
  rich.SetWindowText(L"Subject: quarterly report");
  EXPECT_EQ(25, rich.GetTextLength());
  // "Subject: " takes positions 0 to 8, so 9 to 18 covers the nine letters of "quarterly"; "
  // report" adds the last seven of the 25 characters.
  rich.SetSel(9, 18);
  long start = 0;
  long end = 0;
  rich.GetSel(start, end);
  EXPECT_EQ(9, start);
  EXPECT_EQ(18, end);
  EXPECT_STREQ(L"quarterly", rich.GetSelText());
  rich.ReplaceSel(L"annual");
  CString text;
  rich.GetWindowText(text);
  EXPECT_STREQ(L"Subject: annual report", text);
  // Equal ends mean a bare caret, for which the selected text is empty.
  rich.SetSel(0, 0);
  EXPECT_TRUE(rich.GetSelText().IsEmpty());
}

TEST_F(ControlHost, ToolBarAndReBarHoldTheirButtonsAndBands) {
  CToolBarCtrl toolbar;
  // The two CCS styles keep the toolbar from sizing itself and from moving to the top edge of its
  // parent.
  ASSERT_TRUE(toolbar.Create(WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN, Place(), &host, 13));
  // The control tells the layout of TBBUTTON by its size, so this has to precede AddButtons.
  toolbar.SetButtonStructSize(sizeof(TBBUTTON));
  TBBUTTON buttons[3] = {};
  for (int i = 0; i < 3; ++i) {
    buttons[i].iBitmap = I_IMAGENONE;
    buttons[i].idCommand = 200 + i;
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = i == 1 ? BTNS_SEP : BTNS_BUTTON;
  }
  ASSERT_TRUE(toolbar.AddButtons(3, buttons));
  EXPECT_EQ(3, toolbar.GetButtonCount());
  // Separators take up an index as well: the commands 200, 201 and 202 sit at 0, 1 and 2.
  EXPECT_EQ(2, toolbar.CommandToIndex(202));
  EXPECT_TRUE(toolbar.EnableButton(202, FALSE));
  EXPECT_FALSE(toolbar.IsButtonEnabled(202));
  EXPECT_TRUE(toolbar.IsButtonEnabled(200));
  EXPECT_TRUE(toolbar.CheckButton(200));
  EXPECT_TRUE(toolbar.IsButtonChecked(200));
  TBBUTTON read = {};
  EXPECT_TRUE(toolbar.GetButton(1, &read));
  EXPECT_EQ(BTNS_SEP, read.fsStyle);

  CReBarCtrl rebar;
  ASSERT_TRUE(rebar.Create(WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN, Place(), &host, 14));
  REBARBANDINFO band = {};
  band.cbSize = sizeof(REBARBANDINFO);
  // The mask names the fields the rebar reads; a field set below without its bit here would be
  // ignored.
  band.fMask = RBBIM_CHILD | RBBIM_ID | RBBIM_CHILDSIZE;
  band.hwndChild = toolbar.m_hWnd;
  band.wID = 31;
  band.cyMinChild = 24;
  // An index of -1 appends the band at the end.
  ASSERT_TRUE(rebar.InsertBand(static_cast<UINT>(-1), &band));
  EXPECT_EQ(1u, rebar.GetBandCount());
  EXPECT_EQ(0, rebar.IDToIndex(31));
  EXPECT_EQ(-1, rebar.IDToIndex(32));
  REBARBANDINFO readBand = {};
  readBand.cbSize = sizeof(REBARBANDINFO);
  // For reading, the mask works the other way and selects the fields to be filled in.
  readBand.fMask = RBBIM_CHILD | RBBIM_ID;
  ASSERT_TRUE(rebar.GetBandInfo(0, &readBand));
  EXPECT_EQ(toolbar.m_hWnd, readBand.hwndChild);
  EXPECT_EQ(31u, readBand.wID);
  EXPECT_TRUE(rebar.DeleteBand(0));
  EXPECT_EQ(0u, rebar.GetBandCount());
}

TEST_F(ControlHost, ScrollBarStaticAndAnimationDoWhatTheyAreTold) {
  CScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 200, 16), &host, 15));
  SCROLLINFO info = {};
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = 99;
  info.nPage = 10;
  info.nPos = 30;
  EXPECT_TRUE(bar.SetScrollInfo(&info));
  EXPECT_EQ(30, bar.GetScrollPos());
  // The limit is the furthest position the thumb can reach with a full page showing: 99 - (10 - 1)
  // = 90.
  EXPECT_EQ(90, bar.GetScrollLimit());

  CStatic picture;
  ASSERT_TRUE(picture.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 20, 40, 60), &host));
  HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 32, nullptr);
  // SetBitmap returns the bitmap shown before, and a new control has none.
  EXPECT_EQ(nullptr, picture.SetBitmap(hBitmap));
  EXPECT_EQ(hBitmap, picture.GetBitmap());
  // The control goes first so that it no longer uses the bitmap when the test, which created it,
  // deletes it.
  picture.DestroyWindow();
  ::DeleteObject(hBitmap);

  CAnimateCtrl animation;
  ASSERT_TRUE(animation.Create(WS_CHILD | WS_VISIBLE, Place(), &host, 16));
  // No clip by that name: nothing opens, nothing plays.
  EXPECT_FALSE(animation.Open(L"no-such-clip.avi"));
  EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
