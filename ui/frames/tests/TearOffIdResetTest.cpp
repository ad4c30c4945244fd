#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoTearOffIdManager.h"

namespace {

constexpr UINT kFirstId = 0x9200;
constexpr UINT kLastId = 0x9203;

// A menu bar whose "Edit" and "View" sub-menus tear off; "View" holds a
// "Zoom" sub-menu that tears off too.
HMENU TearOffMenuBar() {
  HMENU bar = ::CreateMenu();
  HMENU zoom = ::CreatePopupMenu();
  ::AppendMenuW(zoom, MF_STRING, 0xE130, L"In");
  for (const wchar_t* label : {L"&Edit", L"&View"}) {
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenuW(popup, MF_STRING, 0xE122, L"Cut");
    if (label[1] == L'V') ::AppendMenuW(popup, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(zoom), L"Zoom");
    ::AppendMenuW(bar, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(popup), label);
  }
  return bar;
}

std::vector<int> Usage(const CDovoTearOffIdManager& manager) {
  return std::vector<int>(manager.m_arUsage.GetData(), manager.m_arUsage.GetData() + manager.m_arUsage.GetSize());
}

// Ids held by bars that are not in the menu outlive its reset.
TEST(TearOffIdResetTest, ResettingAMenuFreesOnlyTheIdsWrittenInIt) {
  CDovoTearOffIdManager manager(kFirstId, kLastId);
  const UINT heldElsewhere = manager.GetFreeId();
  ASSERT_EQ(heldElsewhere, kFirstId);
  const HMENU bar = TearOffMenuBar();
  manager.SetupTearOffMenus(bar);
  ASSERT_EQ(Usage(manager), (std::vector<int>{1, 1, 1, 1})) << "Edit, View and Zoom took the other three";

  manager.Reset(bar);
  EXPECT_EQ(Usage(manager), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(manager.GetFreeId(), kFirstId + 1);
  manager.Reset(nullptr);
  EXPECT_EQ(Usage(manager), (std::vector<int>{0, 0, 0, 0})) << "without a menu, every id";
  ::DestroyMenu(bar);
}

}  // namespace
