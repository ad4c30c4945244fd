#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

class CDovoMenuBar;

// The Customize dialog's Menu page: chooses which of the frame's menus the
// menu bar shows while it is edited, resets a frame menu to its resource,
// and sets the menu animation and shadows of every menu. The bar's buttons
// of each menu travel through the menu hash, keyed by the menu's handle.
class CDovoMenuPage : public CPropertyPage {
  DECLARE_DYNCREATE(CDovoMenuPage)

 public:
  enum { IDD = 16134 };
  static constexpr UINT kMenuDescription = 16506;
  static constexpr UINT kMenuIcon = 16507;
  static constexpr UINT kContextMenuCaption = 16508;
  static constexpr UINT kContextHint = 16519;
  static constexpr UINT kContextFrame = 16520;
  static constexpr UINT kMenuAnimationsLabel = 16543;
  static constexpr UINT kMenuList = 16621;
  static constexpr UINT kContextMenuList = 16622;
  static constexpr UINT kResetContextMenu = 16623;
  static constexpr UINT kResetFrameMenu = 16624;
  static constexpr UINT kMenuAnimations = 16625;
  static constexpr UINT kMenuShadows = 16626;

  explicit CDovoMenuPage(CFrameWnd* pParentFrame = nullptr, BOOL bAutoSet = FALSE);

  // Shows the menu of the template (null: the default menu) on the bar;
  // FALSE when the list has no such item. Unless bSavePrev, the bar's
  // buttons are not saved under the menu shown before.
  BOOL SelectMenu(CDocTemplate* pTemplate, BOOL bSavePrev = TRUE);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSelchangeMenuList();
  afx_msg void OnDestroy();
  afx_msg void OnResetFrameMenu();
  DECLARE_MESSAGE_MAP()

  CStatic m_wndMenuAnimationsLabel;
  CComboBox m_wndMenuAnimations;
  CButton m_wndMenuShadows;
  CButton m_wndContextFrame;
  CStatic m_wndContextHint;
  CButton m_wndResetContextMenu;
  CStatic m_wndContextMenuCaption;
  CComboBox m_wndContextMenus;
  CStatic m_wndIcon;
  CComboBox m_wndMenus;
  CString m_strMenuDescription;
  CString m_strContextMenuName;
  CString m_strMenuName;
  int m_iMenuAnimationType;
  BOOL m_bMenuShadows;
  CDovoMenuBar* m_pMenuBar = nullptr;
  // The menu the bar showed when the page opened, shown again when it closes.
  HMENU m_hmenuActive = nullptr;
  // The menu shown, and edited, on the bar now.
  HMENU m_hmenuShown = nullptr;
  BOOL m_bDefaultMenuActive = FALSE;
  BOOL m_bAutoFromMenus;
  // Told of menu resets; may be null. Not owned.
  CFrameWnd* m_pParentFrame;

 private:
  // The bar's buttons are kept under the menu.
  void SaveMenuBarButtons(HMENU hMenu);
  // Adds the menus of the document templates; answers the item of the
  // active menu, -1 when none is.
  int AddTemplateMenus();
  void InitContextMenus();
  void HideUnofferedOptions();
  // The template's menu, or the default menu, loaded anew from its resource
  // and handed to every holder; answer the menu replaced, null when nothing
  // was reloaded. A replaced default menu that the frame may still hold is
  // to be kept.
  HMENU ReloadTemplateMenu(CMultiDocTemplate& docTemplate, HMENU& hNewMenu);
  HMENU ReloadDefaultMenu(HMENU& hNewMenu, BOOL& bKeepOld);
  // Sends the reset to the parent frame; the bar is laid out again when asked.
  void TellMenuReset(UINT uiResId);
};
