#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

class CDovoMenuBar;
class CDovoPopupMenu;

// The Customize dialog's Menu page: chooses which of the frame's menus the
// menu bar shows while it is edited, resets a frame menu to its resource,
// opens a context menu of the context menu manager as a popup to edit and
// resets it, and sets the menu animation and shadows of every menu. The
// buttons of each menu travel through the menu hash, keyed by the menu's
// handle.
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
  // The edited context popup tells the page as its window goes; its items
  // and place are kept. The argument is not read.
  void CloseContextMenu(CDovoPopupMenu* pMenu);
  // Keeps the open context popup's place and items for its next opening.
  void SaveContextMenuState();

  // Where the next edited context popup opens, in screen coordinates.
  static inline CPoint m_ptContextMenuPos{100, 100};

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSelchangeMenuList();
  afx_msg void OnDestroy();
  afx_msg void OnResetFrameMenu();
  afx_msg void OnSelchangeContextMenuList();
  afx_msg void OnResetContextMenu();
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
  // The context menu open for editing; it deletes itself as it closes.
  CDovoPopupMenu* m_pContextMenu = nullptr;
  // The resource of the context menu open for editing.
  UINT m_uiContextMenuResId = 0;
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
  // Opens the first sub-menu of the context menu chosen in the list.
  void OpenContextMenu();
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
