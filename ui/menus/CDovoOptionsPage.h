#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

// The Customize dialog's Options page: the toolbar and menu options of the
// whole program, each applied as soon as its box changes, and the reset of
// the recorded command usage.
class CDovoOptionsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDovoOptionsPage)

 public:
  enum { IDD = 16137 };
  static constexpr UINT kShowTooltips = 16651;
  static constexpr UINT kShowShortcutKeys = 16652;
  static constexpr UINT kLargeIcons = 16653;
  static constexpr UINT kLook2000 = 16654;
  static constexpr UINT kRecentlyUsedMenus = 16655;
  static constexpr UINT kShowAllMenusAfterDelay = 16656;
  static constexpr UINT kResetUsageData = 16657;
  static constexpr UINT kPersonalizedLabel = 16538;
  static constexpr UINT kPersonalizedLine = 16539;
  static constexpr UINT kVisualizations = 17001;

  // The options as they are now are what the page starts from.
  explicit CDovoOptionsPage(BOOL bIsMenuBarExist = FALSE);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnShowTooltips();
  afx_msg void OnShowShortcutKeys();
  afx_msg void OnLargeIcons();
  afx_msg void OnLook2000();
  afx_msg void OnRecentlyUsedMenus();
  afx_msg void OnShowAllMenusAfterDelay();
  afx_msg void OnResetUsageData();
  afx_msg void OnVisualizations() {}
  DECLARE_MESSAGE_MAP()

  CButton m_wndVisualizations;
  CButton m_wndLook2000;
  CButton m_wndLargeIcons;
  CButton m_wndRecentlyUsedMenus;
  CButton m_wndResetUsageData;
  CStatic m_wndPersonalizedLabel;
  CStatic m_wndPersonalizedLine;
  CButton m_wndShowAllMenusAfterDelay;
  CButton m_wndShowShortcutKeys;
  BOOL m_bShowTooltips;
  BOOL m_bShowShortcutKeys;
  BOOL m_bRecentlyUsedMenus;
  BOOL m_bShowAllMenusAfterDelay;
  BOOL m_bLargeIcons;
  BOOL m_bLook2000;
  BOOL m_bIsMenuBarExist;
};
