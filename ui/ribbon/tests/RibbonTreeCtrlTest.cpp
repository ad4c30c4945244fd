/*
 * Drives a ribbon's command tree through its public calls and through window messages, then checks
 * the rows, the selection, the tick boxes and the painted pixels. A test makes a tree on the
 * shared frame, fills it nested with FillTree or flat with FillFlat, and reads the rows back as
 * plain strings. Rows exist only after a fill, so filling comes before selecting, expanding or
 * clicking. Change notifications are counted by a subclass on the fixture's window, in one global
 * counter that SetUp resets.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/mfc/tests/CStringPrinting.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCaptionRow.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonTreeCtrl.h"
#include "ui/ribbon/tests/CustomizationRibbonTest.h"

namespace {

using namespace ribbontest;

// The callback ignores its reference data and counts here instead, at namespace scope. The value
// therefore outlasts a test, and SetUp has to reset it.
int g_itemChanges = 0;

// Only counts; the message still goes on to the window's own procedure, so the frame behaves as it
// would without the subclass.
LRESULT CALLBACK CountItemChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == DOVO_WM_GRID_ITEM_CHANGED) ++g_itemChanges;
  return ::DefSubclassProc(window, message, wParam, lParam);
}

class RibbonTreeCtrl : public CustomizationRibbonTest {
 protected:
  // The base SetUp has to run first, since it provides the m_window that is subclassed here.
  void SetUp() override {
    CustomizationRibbonTest::SetUp();
    g_itemChanges = 0;
    ASSERT_TRUE(::SetWindowSubclass(m_window, CountItemChanges, 1, 0));
  }
  // Undoes SetUp in reverse order, taking the subclass off before the base class cleans up.
  // Callback and id 1 together identify a subclass, so both must match the SetWindowSubclass call.
  void TearDown() override {
    ::RemoveWindowSubclass(m_window, CountItemChanges, 1);
    CustomizationRibbonTest::TearDown();
  }

  // A shown tree on the frame below the ribbon, with its one column.
  std::unique_ptr<CDovoRibbonTreeCtrl> MakeTree(CDovoRibbonCustomizationData* data, BOOL showHidden = FALSE) {
    // The tree works from the caller's data when it is filled later, so data must outlive the
    // tree. The tests declare it before the tree, which destroys the tree first.
    auto tree = std::make_unique<CDovoRibbonTreeCtrl>(data, &m_ribbon, showHidden);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. A failed
    // Create is reported, but the test carries on with the tree.
    EXPECT_TRUE(tree->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 160, 290, 440), m_frame, 400));
    tree->InsertColumn(0, L"Name", 260);
    return tree;
  }
  // Gives a row as one plain string. Captions get brackets, so "[Main Tabs]" cannot be mistaken
  // for a tab called "Main Tabs". Tab rows hold a check item when the tree has a customization and
  // are read through it; other rows give their first item's label. The row must not be null.
  static std::string RowText(CDovoGridRow* row) {
    CString text;
    if (row->IsKindOf(RUNTIME_CLASS(CDovoGridCaptionRow))) {
      text = L"[" + row->GetName() + L"]";
    } else if (auto* check = dynamic_cast<CDovoGridCheckItem*>(row->GetItem(0))) {
      text = check->GetText();
    } else {
      text = row->GetItem(0)->GetLabel();
    }
    return CStringA(text).GetString();
  }
  // Walks the tree's row list and keeps only rows without a parent, so groups and commands never
  // appear in the result and the captions stay in place between the tabs.
  static std::vector<std::string> TopRows(const CDovoRibbonTreeCtrl& tree) {
    std::vector<std::string> rows;
    for (int index = 0; index < tree.GetRowCount(); ++index) {
      CDovoGridRow* row = tree.GetRow(index);
      if (row != nullptr && row->GetParent() == nullptr) rows.push_back(RowText(row));
    }
    return rows;
  }
  // Matches the text RowText gives, so a caption is looked up with its brackets and a user's tab
  // with its " (Custom)" ending. Returns the first match, or null when there is none.
  static CDovoGridRow* FindTopRow(const CDovoRibbonTreeCtrl& tree, const std::string& text) {
    for (int index = 0; index < tree.GetRowCount(); ++index) {
      CDovoGridRow* row = tree.GetRow(index);
      if (row != nullptr && row->GetParent() == nullptr && RowText(row) == text) return row;
    }
    return nullptr;
  }
  // Takes a point in the tree's client coordinates. SendMessage returns only after the tree has
  // handled the press and the release, so the result can be checked right away.
  void Click(CDovoRibbonTreeCtrl& tree, CPoint point) {
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
};

// Main tabs come under one caption, contextual tabs under one caption per
// context; the print preview's tab never shows.
TEST_F(RibbonTreeCtrl, EachKindListsItsTabsUnderTheirCaptions) {
  const struct {
    const char* what;
    int kind;
    std::vector<std::string> rows;
  } cases[] = {
      {"main tabs", CDovoRibbonTreeCtrl::kMainTabs, {"[Main Tabs]", "Home", "View"}},
      {"tool tabs", CDovoRibbonTreeCtrl::kToolTabs, {"[Picture Tools]", "Format", "Crop", "[Table Tools]", "Layout"}},
      {"all tabs",
       CDovoRibbonTreeCtrl::kAllTabs,
       {"[Main Tabs]", "Home", "View", "[Picture Tools]", "Format", "Crop", "[Table Tools]", "Layout"}},
  };
  // With print preview off, the absence of its tab from the lists below would prove nothing.
  ASSERT_TRUE(m_ribbon.IsPrintPreviewEnabled());
  const auto tree = MakeTree(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One tree is filled three times, so a fill must replace the earlier rows. The second case
    // expects exactly five rows, with none of the three main tab rows left over.
    tree->FillTree(c.kind, L"Main Tabs");
    EXPECT_EQ(TopRows(*tree), c.rows);
    EXPECT_FALSE(tree->IsFlatMode());
  }
}

TEST_F(RibbonTreeCtrl, TabsGroupsAndCommandsNestAndStartCollapsed) {
  const auto tree = MakeTree(nullptr);
  tree->FillTree(CDovoRibbonTreeCtrl::kMainTabs, L"Main Tabs");
  CDovoGridRow* home = FindTopRow(*tree, "Home");
  ASSERT_NE(home, nullptr);
  // The static CategoryOf, PanelOf and ElementOf lead from a row back to the ribbon object it
  // stands for, one for each level of the tree.
  EXPECT_EQ(CDovoRibbonTreeCtrl::CategoryOf(home), m_home);
  EXPECT_FALSE(home->IsExpanded());
  ASSERT_EQ(home->GetSubItemsCount(), 2);
  CDovoGridRow* clipboard = home->GetSubItem(0);
  EXPECT_EQ(RowText(clipboard), "Clipboard");
  EXPECT_EQ(CDovoRibbonTreeCtrl::PanelOf(clipboard), m_home->GetPanel(0));
  EXPECT_FALSE(clipboard->IsExpanded());
  std::vector<std::string> commands;
  // The subitems can be read while the group is still collapsed; collapsing affects what is shown,
  // not which rows exist.
  for (int index = 0; index < clipboard->GetSubItemsCount(); ++index) {
    commands.push_back(RowText(clipboard->GetSubItem(index)));
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"Paste", "Cut", "Copy"}))
      << "no row for the collapsed group's button, nor for a separator";
  EXPECT_EQ(CDovoRibbonTreeCtrl::ElementOf(clipboard->GetSubItem(1)), m_ribbon.FindByID(kCut));
  // Asks for a command by id among the rows of one panel. Copy is found although its group is
  // collapsed; Bold is not among them.
  EXPECT_TRUE(tree->PanelRowsContainID(m_home->GetPanel(0), kCopy));
  EXPECT_FALSE(tree->PanelRowsContainID(m_home->GetPanel(0), kBold));
}

// Main tabs the bar hides come only with the flag; hidden contextual tabs
// always do, since a context hides them until it shows.
TEST_F(RibbonTreeCtrl, HiddenMainTabsShowOnlyWhenAskedFor) {
  m_view->m_bIsVisible = FALSE;
  // Format must be hidden here, or its presence in both lists would not show that hidden
  // contextual tabs are listed.
  ASSERT_FALSE(m_format->IsVisible());
  const struct {
    BOOL showHidden;
    std::vector<std::string> rows;
  } cases[] = {
      {FALSE, {"[Main Tabs]", "Home", "[Picture Tools]", "Format", "Crop", "[Table Tools]", "Layout"}},
      {TRUE, {"[Main Tabs]", "Home", "View", "[Picture Tools]", "Format", "Crop", "[Table Tools]", "Layout"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.showHidden);
    // The flag is given to the constructor, so a second case needs a new tree and not just another
    // fill.
    const auto tree = MakeTree(nullptr, c.showHidden);
    tree->FillTree(CDovoRibbonTreeCtrl::kAllTabs, L"Main Tabs");
    EXPECT_EQ(TopRows(*tree), c.rows);
  }
}

// A tab the user made is marked " (Custom)" and is listed only with the
// customization; a tab without a name shows a blank; a removed one is gone.
TEST_F(RibbonTreeCtrl, TheCustomizationNamesMarksAndHidesTabs) {
  CDovoRibbonCustomizationData data;
  // Hiding a tab in the customization only clears its tick: View keeps its row in the customized
  // tree, so the user can turn it on again. The tree without data ignores the setting.
  data.ShowCategory(*m_view, FALSE);
  data.SetCategoryName(*m_home, L"Start");
  m_crop->SetName(L"");
  // Context 0 turns Crop from a picture tab into a main tab, which is why it is expected under the
  // "[Main Tabs]" caption below.
  m_crop->m_uiContextID = 0;
  m_crop->m_bIsVisible = TRUE;
  m_crop->m_bIsCustom = TRUE;
  m_crop->SetName(L"Mine");
  // Layout is the only tab of its context, so once it is pending deletion the "[Table Tools]"
  // caption goes with it.
  m_layout->m_bPendingDelete = TRUE;
  data.AddCustomCategory(*m_crop, 2, 0);

  // Without the customization Home keeps its own name rather than "Start", and the user's tab is
  // left out altogether.
  const auto plain = MakeTree(nullptr);
  plain->FillTree(CDovoRibbonTreeCtrl::kAllTabs, L"Main Tabs");
  EXPECT_EQ(TopRows(*plain), (std::vector<std::string>{"[Main Tabs]", "Home", "View", "[Picture Tools]", "Format"}));

  const auto customized = MakeTree(&data);
  customized->FillTree(CDovoRibbonTreeCtrl::kMainTabs, L"Main Tabs");
  EXPECT_EQ(TopRows(*customized), (std::vector<std::string>{"[Main Tabs]", "Start", "View", "Mine (Custom)"}));
  const struct {
    std::string row;
    BOOL ticked;
  } marks[] = {{"Start", TRUE}, {"View", FALSE}, {"Mine (Custom)", TRUE}};
  for (const auto& m : marks) {
    SCOPED_TRACE(m.row);
    CDovoGridRow* row = FindTopRow(*customized, m.row);
    ASSERT_NE(row, nullptr);
    auto* check = dynamic_cast<CDovoGridCheckItem*>(row->GetItem(0));
    ASSERT_NE(check, nullptr);
    // Compared with VARIANT_FALSE and not with TRUE, because a true VARIANT_BOOL is -1 while TRUE
    // is 1.
    EXPECT_EQ(check->GetValue().boolVal != VARIANT_FALSE, m.ticked);
  }

  // The name comes from the ribbon tab itself, so the tree without data shows the blank after a
  // refill.
  m_view->SetName(L"");
  plain->FillTree(CDovoRibbonTreeCtrl::kMainTabs, L"Main Tabs");
  EXPECT_EQ(TopRows(*plain), (std::vector<std::string>{"[Main Tabs]", "Home", " "}));
}

TEST_F(RibbonTreeCtrl, ACaptionRowTakesNoSelection) {
  const auto tree = MakeTree(nullptr);
  tree->FillTree(CDovoRibbonTreeCtrl::kAllTabs, L"Main Tabs");
  // Paints at once, before the row rectangles are read for the clicks.
  tree->UpdateWindow();
  CDovoGridRow* caption = FindTopRow(*tree, "[Picture Tools]");
  CDovoGridRow* home = FindTopRow(*tree, "Home");
  ASSERT_NE(caption, nullptr);
  ASSERT_FALSE(caption->GetRect().IsRectEmpty());
  Click(*tree, caption->GetRect().CenterPoint());
  EXPECT_EQ(tree->GetCurSel(), nullptr);
  // Counterpart to the caption click: the same helper does select a tab row, so the null selection
  // above is due to the kind of row.
  Click(*tree, home->GetRect().CenterPoint());
  EXPECT_EQ(tree->GetCurSel(), home) << "a tab row is selected by a click";
}

// Space, or a click on the box, ticks a tab off and on and tells the owner.
TEST_F(RibbonTreeCtrl, SpaceAndTheBoxToggleATabsCheckBox) {
  CDovoRibbonCustomizationData data;
  const auto tree = MakeTree(&data);
  tree->FillTree(CDovoRibbonTreeCtrl::kMainTabs, L"Main Tabs");
  tree->UpdateWindow();
  CDovoGridRow* view = FindTopRow(*tree, "View");
  ASSERT_NE(view, nullptr);
  // Space acts on the selected row, so View has to be selected before the key is sent.
  tree->SelectRow(view);
  auto* check = dynamic_cast<CDovoGridCheckItem*>(view->GetItem(0));
  ASSERT_NE(check, nullptr);
  // Reads the item again at each call, so the checks below see the state after the latest key or
  // click.
  const auto ticked = [&] { return check->GetValue().boolVal != VARIANT_FALSE; };
  ASSERT_TRUE(ticked());
  tree->SendMessage(WM_CHAR, L' ', 0);
  EXPECT_FALSE(ticked());
  EXPECT_EQ(g_itemChanges, 1);
  const CRect cell = check->GetRect();
  // The box sits at the left end of the cell and is about as wide as the cell is high. In a cell
  // 16 pixels high the click lands 8 pixels in, on the box.
  Click(*tree, CPoint(cell.left + cell.Height() / 2, cell.CenterPoint().y));
  EXPECT_TRUE(ticked());
  EXPECT_EQ(g_itemChanges, 2);
  // Four pixels from the right edge is well past the box, so this click falls on the name part of
  // the cell.
  Click(*tree, CPoint(cell.right - 4, cell.CenterPoint().y));
  EXPECT_TRUE(ticked()) << "a click on the name leaves the box";
}

// In the flat list a typed letter goes to the next command that starts with
// it, whatever its case, and wraps to the top once.
TEST_F(RibbonTreeCtrl, TypingInTheFlatListJumpsToTheNextMatchAndWraps) {
  const auto tree = MakeTree(nullptr);
  std::vector<CDovoBaseRibbonElement*> elements;
  // Passed in an order that is not alphabetical, so the sorted rows expected below show that
  // FillFlat does the sorting.
  for (const UINT id : {kPaste, kCut, kCopy, kBold, kZoom, kPrint}) elements.push_back(m_ribbon.FindByID(id));
  tree->FillFlat(elements);
  EXPECT_TRUE(tree->IsFlatMode());
  std::vector<std::string> rows;
  for (int index = 0; index < tree->GetRowCount(); ++index) rows.push_back(RowText(tree->GetRow(index)));
  EXPECT_EQ(rows, (std::vector<std::string>{"Bold", "Copy", "Cut", "Paste", "Print", "Zoom"}));

  // The search starts after the selected row. From no selection, c finds Copy, then Cut; nothing
  // after Cut starts with c, so the third c wraps to Copy. P and p then give Paste and Print. No
  // row starts with x, so Print stays selected.
  const struct {
    wchar_t key;
    std::string selected;
  } steps[] = {{L'c', "Copy"}, {L'c', "Cut"}, {L'c', "Copy"}, {L'P', "Paste"}, {L'p', "Print"}, {L'x', "Print"}};
  for (const auto& s : steps) {
    tree->SendMessage(WM_CHAR, s.key, 0);
    ASSERT_NE(tree->GetCurSel(), nullptr);
    EXPECT_EQ(RowText(tree->GetCurSel()), s.selected) << static_cast<char>(s.key);
  }
}

// A standard tab right after another context's tabs cannot move up; a tab
// the user made in that place can.
TEST_F(RibbonTreeCtrl, TheFirstStandardTabOfAContextCannotMoveUp) {
  const auto tree = MakeTree(nullptr);
  tree->FillTree(CDovoRibbonTreeCtrl::kAllTabs, L"Main Tabs");
  const struct {
    std::string row;
    BOOL first;
    BOOL last;
  } cases[] = {{"Home", TRUE, FALSE},
               {"View", FALSE, TRUE},
               {"Format", TRUE, FALSE},
               {"Crop", FALSE, TRUE},
               {"Layout", TRUE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // IsFirstInGroup and IsLastInGroup answer for the selected row, so the selection is set first.
    // Layout is alone in its context and counts as both first and last.
    tree->SelectRow(FindTopRow(*tree, c.row));
    EXPECT_EQ(tree->IsFirstInGroup(), c.first);
    EXPECT_EQ(tree->IsLastInGroup(), c.last);
  }
  // Format stays in its place and only its custom mark changes, so the different answer below
  // comes from the mark alone. The tree needs a customization, even an empty one, to list it.
  m_format->m_bIsCustom = TRUE;
  CDovoRibbonCustomizationData data;
  const auto customized = MakeTree(&data);
  customized->FillTree(CDovoRibbonTreeCtrl::kAllTabs, L"Main Tabs");
  customized->SelectRow(FindTopRow(*customized, "Format (Custom)"));
  EXPECT_FALSE(customized->IsFirstInGroup());
  customized->SelectRow(nullptr);
  // With nothing selected there is nothing to move up, and the answer is the same as for a first
  // row.
  EXPECT_TRUE(customized->IsFirstInGroup());
}

TEST_F(RibbonTreeCtrl, RowsKnowTheirContextAndTheirNeighbours) {
  const auto tree = MakeTree(nullptr);
  tree->FillTree(CDovoRibbonTreeCtrl::kAllTabs, L"Main Tabs");
  CDovoGridRow* view = FindTopRow(*tree, "View");
  CDovoGridRow* format = FindTopRow(*tree, "Format");
  // The context id is 0 for main tabs and also where there is no neighbouring row. The second
  // argument is an offset in rows: +1 looks at the next tab, -1 at the previous one.
  EXPECT_EQ(tree->GetRowContextID(view), 0u);
  EXPECT_EQ(tree->GetRowContextID(view, +1), kPictureContext) << "over the caption row";
  EXPECT_EQ(tree->GetRowContextID(format->GetSubItem(0), 0), kPictureContext) << "a group climbs to its tab";
  EXPECT_EQ(tree->GetRowContextID(format, -1), 0u);
  EXPECT_EQ(tree->GetRowContextID(FindTopRow(*tree, "Layout"), +1), 0u) << "no row after the last";

  tree->SelectRow(view);
  // FALSE goes up and TRUE goes down. The result tells whether a neighbour was found.
  EXPECT_TRUE(tree->SelectNeighbourRow(FALSE));
  EXPECT_EQ(tree->GetCurSel(), FindTopRow(*tree, "Home"));
  EXPECT_FALSE(tree->SelectNeighbourRow(FALSE)) << "a caption row is no neighbour to select";
  CDovoGridRow* clipboard = FindTopRow(*tree, "Home")->GetSubItem(0);
  tree->SelectRow(clipboard);
  EXPECT_TRUE(tree->SelectNeighbourRow(TRUE));
  EXPECT_EQ(RowText(tree->GetCurSel()), "Font");
  // Font is the last of Home's two groups. View comes after it in the tree but has another parent,
  // so the search ends here.
  EXPECT_FALSE(tree->SelectNeighbourRow(TRUE));
}

// A selected command is filled with the highlight while the tree has the
// focus and with the button face when it has not.
TEST_F(RibbonTreeCtrl, ASelectedCommandLosesItsHighlightWithTheFocus) {
  const auto tree = MakeTree(nullptr);
  tree->FillTree(CDovoRibbonTreeCtrl::kMainTabs, L"Main Tabs");
  CDovoGridRow* home = FindTopRow(*tree, "Home");
  home->Expand(TRUE);
  home->GetSubItem(0)->Expand(TRUE);
  // Home and Clipboard start collapsed. Both are expanded and the layout is redone so that Cut has
  // a place on screen whose pixels can be read.
  tree->AdjustLayout();
  CDovoGridRow* cut = home->GetSubItem(0)->GetSubItem(1);
  tree->SelectRow(cut);
  const struct {
    const char* what;
    bool focused;
    COLORREF fill;
  } cases[] = {{"focused", true, ::GetSysColor(COLOR_HIGHLIGHT)}, {"not focused", false, dovoGlobalData.m_colorFace}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.focused) {
      tree->SetFocus();
    } else {
      m_frame->SetFocus();
    }
    // Invalidates and paints at once; otherwise the capture could still show the fill from before
    // the focus moved.
    tree->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const wintest::MemoryCanvas canvas = wintest::captureClient(tree->GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    const CRect row = cut->GetRect();
    // Sampled near the right edge, beyond the short label, so the pixel shows the row's fill and
    // not its text.
    EXPECT_EQ(canvas.pixel(row.right - 4, row.CenterPoint().y), c.fill);
  }
}

// Compares no pixels: it fails only when the capture or the saving fails. The picture is for
// looking at, and shows an unticked View, two open groups and a selected command with the focus.
TEST_F(RibbonTreeCtrl, TheTreeIsSavedAsAPicture) {
  CDovoRibbonCustomizationData data;
  data.ShowCategory(*m_view, FALSE);
  const auto tree = MakeTree(&data);
  tree->FillTree(CDovoRibbonTreeCtrl::kAllTabs, L"Main Tabs");
  CDovoGridRow* home = FindTopRow(*tree, "Home");
  home->Expand(TRUE);
  home->GetSubItem(0)->Expand(TRUE);
  FindTopRow(*tree, "View")->Expand(TRUE);
  FindTopRow(*tree, "View")->GetSubItem(0)->Expand(TRUE);
  tree->AdjustLayout();
  tree->SelectRow(home->GetSubItem(0)->GetSubItem(1));
  tree->SetFocus();
  tree->RedrawWindow();
  const wintest::MemoryCanvas canvas = wintest::captureClient(tree->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  // TEST_OUTPUT_DIR is joined to the file name by the preprocessor's rules for adjacent literals,
  // so it has to be defined as a string literal.
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-command-tree.png"));
}

}  // namespace
