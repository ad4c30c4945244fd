/*
 * Checks how SplitOleControlItems divides a dialog template: items whose class is written in
 * braces go to m_items, and the others stay in a rebuilt template in m_template. The rebuilt
 * template is proved by making a real dialog from it and listing its children. A template without
 * such items gives FALSE and leaves the info empty, and PreCreateDialog then hands back the
 * template it was given.
 */
#include <afxocc.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/DialogTemplate.h"

namespace {

// The binary form of the class id that the first test writes as text for item 2; the two must stay
// equal.
const CLSID kSomeControl = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};

// The ids of a template's items, in order, as the dialog manager reads them.
std::vector<int> ItemIds(const DLGTEMPLATE* pTemplate) {
  std::vector<int> ids;
  HWND hWnd = ::CreateDialogIndirectParamW(nullptr, pTemplate, nullptr, nullptr, 0);
  // No expected list holds -1, so a template that the dialog manager rejects shows up as a
  // mismatch and not as a dialog without items.
  if (hWnd == nullptr) return {-1};
  for (HWND child = ::GetWindow(hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    ids.push_back(::GetDlgCtrlID(child));
  ::DestroyWindow(hWnd);
  return ids;
}

TEST(OccDialogInfo, OleControlItemsLeaveTheTemplateWithTheirPlaces) {
  wintest::DialogTemplate dialog(WS_POPUP, 0, {0, 0, 200, 100});
  dialog.AddControl(WS_CHILD, {0, 0, 50, 12}, 1, wintest::DialogTemplate::kEdit);
  // Controls carry their saved state as creation data, odd lengths included.
  dialog.AddNamedControl(WS_CHILD | WS_TABSTOP, {0, 20, 100, 80}, 2, L"{8856F961-340A-11D0-A96B-00C04FD705A2}",
                         {1, 2, 3, 4, 5});
  dialog.AddControl(WS_CHILD, {60, 0, 110, 12}, 3, wintest::DialogTemplate::kButton);
  dialog.AddNamedControl(WS_CHILD, {0, 0, 10, 10}, 4, L"{not a class id}");
  dialog.AddControl(WS_CHILD, {120, 0, 170, 12}, 5, wintest::DialogTemplate::kButton);

  _AFX_OCC_DIALOG_INFO info;
  ASSERT_TRUE(SplitOleControlItems(dialog.get(), info));
  ASSERT_EQ(info.m_items.size(), 2u);
  const _AFX_OCC_DIALOG_INFO::Item& control = info.m_items[0];
  EXPECT_EQ(control.nID, 2u);
  EXPECT_TRUE(IsEqualCLSID(control.clsid, kSomeControl));
  EXPECT_EQ(control.dwStyle, static_cast<DWORD>(WS_CHILD | WS_TABSTOP));
  EXPECT_EQ(CRect(control.rect), CRect(0, 20, 100, 80));
  // The index is the item's zero-based place in the full template, regular items included: id 2 is
  // the second item, so 1, and id 4 is the fourth, so 3.
  EXPECT_EQ(control.nTemplateIndex, 1u);
  // A class text that is no class id makes a control nobody can create.
  EXPECT_EQ(info.m_items[1].nID, 4u);
  EXPECT_TRUE(IsEqualCLSID(info.m_items[1].clsid, CLSID_NULL));
  EXPECT_EQ(info.m_items[1].nTemplateIndex, 3u);

  const auto* pRegular = reinterpret_cast<const DLGTEMPLATE*>(info.m_template.data());
  EXPECT_EQ(pRegular->cdit, 3);
  EXPECT_EQ(ItemIds(pRegular), (std::vector<int>{1, 3, 5}));
}

TEST(OccDialogInfo, TemplatesWithoutOleControlsAreLeftAlone) {
  wintest::DialogTemplate dialog(WS_POPUP, 0, {0, 0, 200, 100});
  dialog.AddControl(WS_CHILD, {0, 0, 50, 12}, 1, wintest::DialogTemplate::kEdit);
  dialog.AddNamedControl(WS_CHILD, {0, 20, 50, 32}, 2, L"Button");
  _AFX_OCC_DIALOG_INFO info;
  EXPECT_FALSE(SplitOleControlItems(dialog.get(), info));
  EXPECT_TRUE(info.m_items.empty());
  EXPECT_TRUE(info.m_template.empty());
  COccManager manager;
  EXPECT_EQ(manager.PreCreateDialog(&info, dialog.get()), dialog.get());
}

}  // namespace
