#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

CString Button(UINT command, const wchar_t* kind = L"Button") {
  CString element;
  element.Format(L"<ELEMENT><ELEMENT_NAME>%s</ELEMENT_NAME><ID><VALUE>%u</VALUE></ID><TEXT>B%u</TEXT></ELEMENT>", kind,
                 command, command);
  return element;
}

// An application menu (10), a backstage (20), Home with a panel (40) and an
// extra element (41), a tab row (50, 51) and a toolbar of 51 and 50.
CString Description() {
  return L"<DOVO_RIBBON><HEADER><VERSION>1</VERSION></HEADER><RIBBON_BAR><CATEGORY_MAIN><NAME>File</NAME><ELEMENTS>" +
         Button(10) + L"</ELEMENTS></CATEGORY_MAIN><CATEGORY_BACKSTAGE><NAME>File</NAME><ELEMENTS>" +
         Button(20, L"Button_Command") +
         L"</ELEMENTS></CATEGORY_BACKSTAGE><CATEGORIES><CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><NAME>Home"
         L"</NAME><PANELS><PANEL><ELEMENT_NAME>Panel</ELEMENT_NAME><NAME>Edit</NAME><ELEMENTS>" +
         Button(40) + L"</ELEMENTS></PANEL></PANELS><ELEMENTS>" + Button(41) +
         L"</ELEMENTS></CATEGORY></CATEGORIES><TAB_ELEMENTS><ELEMENT_NAME>Group</ELEMENT_NAME><ELEMENTS>" + Button(50) +
         Button(51) +
         L"</ELEMENTS></TAB_ELEMENTS><QAT_ELEMENTS><ELEMENT_NAME>QAT</ELEMENT_NAME><ITEMS><ITEM><ID><VALUE>51</VALUE>"
         L"</ID></ITEM><ITEM><ID><VALUE>50</VALUE></ID></ITEM></ITEMS></QAT_ELEMENTS></RIBBON_BAR></DOVO_RIBBON>";
}

std::vector<UINT> Listed(const CDovoRibbonBar& bar, BOOL restricted) {
  CList<UINT, UINT> list;
  list.AddTail(99);
  bar.GetItemIDsList(list, restricted);
  std::vector<UINT> ids;
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) ids.push_back(list.GetNext(position));
  return ids;
}

// The menu's and the backstage's commands always; of the categories all, or
// only their extra elements; the toolbar's (ahead of the tab row's, so its
// order shows) and the tab row's only unrestricted. Each command once.
TEST(RibbonBarItemIds, TheBarsCommandsAreListedOnceEachByWhereTheyAre) {
  CDovoRibbonBar bar;
  ASSERT_TRUE(bar.LoadFromBuffer(Description()));
  ASSERT_EQ(bar.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{51, 50}));
  // Each panel lists its collapsed button too: -10 to -12 in building order.
  const UINT menuPanel = static_cast<UINT>(-10);
  const UINT backstagePanel = static_cast<UINT>(-11);
  const UINT editPanel = static_cast<UINT>(-12);
  EXPECT_EQ(Listed(bar, FALSE), (std::vector<UINT>{10, menuPanel, 20, backstagePanel, 40, editPanel, 41, 51, 50}));
  EXPECT_EQ(Listed(bar, TRUE), (std::vector<UINT>{10, menuPanel, 20, backstagePanel, 41}));
}

TEST(RibbonBarItemIds, AKeyOfMinusOneFindsThePanelInAnyCategory) {
  CDovoRibbonBar bar;
  ASSERT_TRUE(bar.LoadFromBuffer(Description()));
  CDovoRibbonCategory* view = bar.AddCategory(L"View");
  CDovoRibbonPanel* zoom = view->AddPanel(L"Zoom");
  zoom->m_nID = 7;
  EXPECT_EQ(bar.FindPanelByKey(-1, 7), zoom);
  EXPECT_EQ(bar.FindPanelByKey(view->m_nKey, 7), zoom);
  EXPECT_EQ(bar.FindPanelByKey(bar.GetCategory(0)->m_nKey, 7), nullptr);
}

}  // namespace
