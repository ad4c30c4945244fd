/*
 * Opens menus that hold the user tools placeholder and compares the items shown with the expected
 * list. The manager has to exist and have its tools before the menu opens, because the placeholder
 * is replaced as the menu is created.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

const UINT kToolsEntry = 0x8000;
const UINT kFirstTool = 0x8010;

std::vector<std::wstring> ItemsOf(CDovoPopupMenu& popup) {
  std::vector<std::wstring> items;
  for (int index = 0; index < popup.GetMenuItemCount(); ++index) {
    const CDovoToolbarMenuButton* item = popup.GetMenuItem(index);
    items.push_back(item->IsSeparator() ? L"-" : std::wstring(item->m_strText));
  }
  return items;
}

// A command of 0 stands for a separator, whose text is null.
HMENU MenuOf(const std::vector<std::pair<UINT, const wchar_t*>>& items) {
  HMENU menu = ::CreatePopupMenu();
  for (const auto& [command, text] : items) {
    ::AppendMenuW(menu, command == 0 ? MF_SEPARATOR : MF_STRING, command, text);
  }
  return menu;
}

// Separators are added just where a neighbour lacks one, so two are never adjacent and none stands
// at either end. Without tools, the pair around the placeholder shrinks to one; a second
// placeholder vanishes.
TEST(PopupMenuUserToolsTest, ThePlaceholderBecomesTheToolsBetweenSeparators) {
  const struct {
    const char* what;
    std::vector<const wchar_t*> tools;
    std::vector<std::pair<UINT, const wchar_t*>> menu;
    std::vector<std::wstring> items;
  } cases[] = {
      {"two tools amid commands",
       {L"Notepad", L"Shell"},
       {{101, L"Options"}, {kToolsEntry, L"Tools"}, {102, L"Help"}},
       {L"Options", L"-", L"Notepad", L"Shell", L"-", L"Help"}},
      {"a separator already before and after",
       {L"Notepad"},
       {{101, L"Options"}, {0, nullptr}, {kToolsEntry, L"Tools"}, {0, nullptr}, {102, L"Help"}},
       {L"Options", L"-", L"Notepad", L"-", L"Help"}},
      {"no tools: no empty section",
       {},
       {{101, L"Options"}, {0, nullptr}, {kToolsEntry, L"Tools"}, {0, nullptr}, {102, L"Help"}},
       {L"Options", L"-", L"Help"}},
      {"only the first placeholder",
       {L"Notepad"},
       {{kToolsEntry, L"Tools"}, {101, L"Options"}, {kToolsEntry, L"Tools"}},
       {L"Notepad", L"-", L"Options"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    popuptest::FrameFixture fixture;
    // Ten IDs are available, 0x8010 to 0x8019, and the first tool made gets the lowest.
    CDovoUserToolsManager tools(kToolsEntry, kFirstTool, kFirstTool + 9);
    for (const wchar_t* label : c.tools) tools.CreateNewTool()->m_label = label;
    CDovoPopupMenu* popup = popuptest::OpenMenu(&fixture.frame(), MenuOf(c.menu));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ItemsOf(*popup), c.items);
    if (!c.tools.empty()) {
      // The first tool is at 0 if the menu starts with it, otherwise at 2, after "Options" and a
      // separator.
      EXPECT_EQ(popup->GetMenuItem(c.items[0] == L"Notepad" ? 0 : 2)->m_nID, kFirstTool);
    }
    popup->DestroyWindow();
  }
}

}  // namespace
