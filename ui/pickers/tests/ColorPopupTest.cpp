/*
 * Checks two things about the colour popup: what its colour bar holds straight after construction,
 * and whether Create is refused while toolbars are being customized. Both tests build their popup
 * through one helper, so the values expected of the bar are the ones passed there. The second test
 * flips a static toolbar flag and must set it back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/tests/SilentMenuSounds.h"
#include "ui/pickers/CColorPopup.h"

namespace {

const COLORREF kAutomatic = static_cast<COLORREF>(-1);

CColorPopup* NewPopup() {
  CArray<COLORREF, COLORREF> colors;
  colors.Add(RGB(255, 0, 0));
  colors.Add(RGB(0, 0, 255));
  const CList<COLORREF, COLORREF> none;
  return new CColorPopup(colors, RGB(0, 0, 255), nullptr, nullptr, nullptr, none, 4, -1, -1, RGB(0, 0, 0), 0);
}

TEST(ColorBarTest, APopupBarHoldsWhatItWasOpenedWithAndItsButtonsComeAndGoWithTheirLabels) {
  std::unique_ptr<CColorPopup> popup(NewPopup());
  CDovoColorBar& bar = popup->GetColorBar();
  EXPECT_FALSE(bar.m_bStandalone);
  EXPECT_EQ(bar.GetColors().GetSize(), 2);
  EXPECT_EQ(bar.GetColor(), RGB(0, 0, 255));
  EXPECT_EQ(bar.GetColumns(), 4);
  EXPECT_EQ(bar.GetAutomaticLabel(), CString());

  bar.SetAutomaticButton(L"Automatic", RGB(9, 9, 9));
  EXPECT_EQ(bar.GetAutomaticLabel(), CString(L"Automatic"));
  EXPECT_EQ(bar.GetAutomaticColor(), RGB(9, 9, 9));
  // A FALSE third argument takes the button away although the text is unchanged; the empty label
  // below does the same.
  bar.SetAutomaticButton(L"Automatic", kAutomatic, FALSE);
  EXPECT_EQ(bar.GetAutomaticLabel(), CString());
  bar.SetAutomaticButton(L"", kAutomatic);
  EXPECT_EQ(bar.GetAutomaticLabel(), CString());

  bar.SetOtherButton(L"More colours...", FALSE);
  EXPECT_EQ(bar.GetOtherLabel(), CString(L"More colours..."));
  EXPECT_TRUE(bar.IsSystemColorDialog());
  bar.SetOtherButton(L"More colours...", TRUE, FALSE);
  EXPECT_EQ(bar.GetOtherLabel(), CString());
  EXPECT_FALSE(bar.IsSystemColorDialog());
}

// A popup that fails to open stays with its creator; one that opened goes
// with its window.
TEST(ColorPopupTest, WhileToolbarsAreCustomizedOnlyAPopupAllowedThenOpens) {
  SilentMenuSounds silentSounds;
  wintest::TestWindow host{SIZE{200, 100}};
  CWnd* parent = CWnd::FromHandle(host.handle());
  CDovoToolBar::m_bCustomizeMode = TRUE;
  std::unique_ptr<CColorPopup> refused(NewPopup());
  EXPECT_FALSE(refused->Create(parent, 60, 60, nullptr));
  EXPECT_EQ(refused->GetSafeHwnd(), nullptr);

  // Kept as a raw pointer because an opened popup is freed by DestroyWindow below, and a smart
  // pointer would free it twice.
  CColorPopup* allowed = NewPopup();
  allowed->m_bEnabledInCustomizeMode = TRUE;
  const BOOL opened = allowed->Create(parent, 60, 60, nullptr);
  // Reset ahead of the assertion, which leaves the test at once on failure and would otherwise
  // keep the static flag set for later tests.
  CDovoToolBar::m_bCustomizeMode = FALSE;
  ASSERT_TRUE(opened);
  EXPECT_NE(allowed->GetColorBar().GetSafeHwnd(), nullptr);
  allowed->DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
