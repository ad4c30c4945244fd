#pragma once
#include <afxdlgs.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

class CComboBox;
class CDovoCustomizePage;
class CDovoKeyboardPage;
class CDovoMenuPage;
class CDovoMousePage;
class CDovoOptionsPage;
class CDovoToolBar;
class CDovoToolbarsPage;
class CDovoToolsPage;
class CDovoToolbarButton;
class CDovoUserTool;

// What the Customize dialog offers; the application usually passes the
// first four.
enum : UINT {
  CUSTOMIZE_MENU_SHADOWS = 0x001,
  CUSTOMIZE_TEXT_LABELS = 0x002,
  CUSTOMIZE_LOOK_2000 = 0x004,
  CUSTOMIZE_MENU_ANIMATIONS = 0x008,
  CUSTOMIZE_NO_HELP_BUTTON = 0x010,
  CUSTOMIZE_CONTEXT_HELP = 0x020,
  CUSTOMIZE_NO_TOOLS = 0x080,
  CUSTOMIZE_KEEP_MNEMONICS = 0x100,
  CUSTOMIZE_NO_LARGE_ICONS = 0x200,
};

// The modeless Customize dialog. While it is open every toolbar is in
// customize mode and the rest of the frame is disabled. It owns its pages
// and the command catalogue: named categories of button copies collected
// from the frame's menus, which its pages show.
class CDovoToolbarCustomize : public CPropertySheet {
  DECLARE_DYNAMIC(CDovoToolbarCustomize)

 public:
  using ButtonList = CObList;
  using PageClassList = CList<CRuntimeClass*, CRuntimeClass*>;

  // extraPages: runtime classes of further pages, added after the
  // library's own and before the Options page.
  CDovoToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus = FALSE,
                        UINT uiFlags = CUSTOMIZE_MENU_SHADOWS | CUSTOMIZE_TEXT_LABELS | CUSTOMIZE_LOOK_2000 |
                                       CUSTOMIZE_MENU_ANIMATIONS,
                        const PageClassList* extraPages = nullptr);
  ~CDovoToolbarCustomize() override;
  CDovoToolbarCustomize(const CDovoToolbarCustomize&) = delete;
  CDovoToolbarCustomize& operator=(const CDovoToolbarCustomize&) = delete;

  // Fills the list with every command once, by its path name when it has one.
  virtual void FillAllCommandsList(CListBox& wndListOfCommands) const;
  // Hooks of the Tools page, which may check or veto the user's edits.
  virtual void OnInitToolsPage() {}
  virtual void OnBeforeChangeTool(CDovoUserTool* pSelTool) { (void)pSelTool; }
  virtual void OnAfterChangeTool(CDovoUserTool* pSelTool) { (void)pSelTool; }
  // Asked before the sheet closes while it has a Tools page.
  virtual BOOL ValidateTools(CObList& lstTools) {
    (void)lstTools;
    return TRUE;
  }
  // Runs the button image editor on the bitmap; TRUE when the user chose OK.
  virtual BOOL EditButtonImage(CWnd* pParent, CBitmap* pBitmap, int nBitsPerPixel);
  // Asked by the Keyboard page before it assigns a key; FALSE refuses.
  virtual BOOL OnAssignKey(ACCEL* pAccel) {
    (void)pAccel;
    return TRUE;
  }
  // Opens the sheet modeless and enters customize mode.
  virtual BOOL Create();

  // The catalogue. A copy of the button joins the category (index -1:
  // at the end) and "All Commands".
  void AddButton(LPCTSTR lpszCategory, const CDovoToolbarButton& button, int iInsertBefore = -1);
  // Walks the menu: its sub-menus become categories (or go into the given
  // one) and their commands buttons whose second text is the menu path.
  void AddMenuCommands(const CMenu* pMenu, LPCTSTR lpszCategory = nullptr, LPCTSTR lpszMenuPath = nullptr);
  void AddCommandsFromMenus();
  void AddUserTools(LPCTSTR lpszCategory);
  // The categories in the order they were made, then "All Commands"; each
  // item's data is the category's button list. Without bIncludeEmpty a
  // category with no real command is left out.
  void FillCategoriesComboBox(CComboBox& wndCategory, BOOL bIncludeEmpty = TRUE) const;
  void FillCategoriesListBox(CListBox& wndCategory, BOOL bIncludeEmpty = TRUE) const;
  // The name the catalogue gives the command; null when it has none.
  LPCTSTR GetCommandName(UINT uiCmd) const;
  // The buttons of the list whose text is exactly this one.
  int GetCountInCategory(LPCTSTR lpszItemName, const ButtonList& lstCommands) const;

  // Enables (leaving) or disables (entering) the frame around the toolbars
  // and switches every toolbar's customize mode.
  void SetFrameCustomizeMode(BOOL bCustomize);

  UINT GetFlags() const { return m_uiFlags; }
  // A toolbar shown or hidden while the sheet is open: its tick follows.
  void OnToolBarShown(CDovoToolBar* pToolBar, BOOL bShown);
  const CString& GetAllCommandsName() const { return m_strAllCommands; }
  const CStringList& GetCategoryNames() const { return m_sortedCategories; }
  // The list of the category, null when it has none.
  ButtonList* GetCategory(LPCTSTR lpszCategory) const;
  CFrameWnd* GetParentFrame() const { return m_pParentFrame; }

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // The pages, in the order the sheet shows them; made by the constructor,
  // deleted by the destructor.
  void CreatePages();
  void DeletePages();
  void ReadFrame();
  // Customize sheets show no OK and Apply; Close takes Cancel's place in a
  // row of its own, Help at its left.
  void HideModelessButtons();
  void PlaceCloseButton();
  void PlaceHelpButton(int top);
  void SendHelpRequest();
  // The Tools page's hook refuses the tools: the page comes to the front and the sheet stays.
  BOOL ToolsRefused();
  // The name the catalogue keeps for the button; empty when it keeps none.
  CString CatalogueName(const CDovoToolbarButton& button, BOOL& bToolButton) const;
  void SetFrameChildrenEnabled(BOOL bEnable);

  // Category name -> its list of buttons; the sheet owns lists and buttons.
  CMap<CString, LPCTSTR, ButtonList*, ButtonList*> m_ButtonsByCategory{10};
  // The category names in the order they were made, without "All Commands".
  CStringList m_sortedCategories;
  CDovoCustomizePage* m_pCustomizePage = nullptr;
  CDovoToolbarsPage* m_pToolbarsPage = nullptr;
  // Null when the flags leave the Tools page out.
  CDovoToolsPage* m_pToolsPage = nullptr;
  CDovoKeyboardPage* m_pKeyboardPage = nullptr;
  CDovoMenuPage* m_pMenuPage = nullptr;
  CDovoMousePage* m_pMousePage = nullptr;
  CDovoOptionsPage* m_pOptionsPage = nullptr;
  // Pages made from the runtime classes given to the constructor; owned.
  CList<CPropertyPage*, CPropertyPage*> m_listCustomPages;
  CString m_strAllCommands;
  CFrameWnd* m_pParentFrame;  // not owned
  BOOL m_bAutoSetFromMenus;
  UINT m_uiFlags;
  BOOL m_bSaveMenuAmps;
  CDovoButton m_btnHelp;
  // The frame's stand-in command for its list of toolbars; never catalogued.
  UINT m_uiControlBarMenuId = 0;
  BOOL m_bHasMenuBar = FALSE;
};

// The open Customize dialog, null when none is open.
extern CDovoToolbarCustomize* g_pActiveCustomizeSheet;
