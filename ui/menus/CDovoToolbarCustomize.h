#pragma once
#include <afxdlgs.h>
#include <afxtempl.h>
#include <afxwin.h>

class CDovoToolbarButton;

// The Customize dialog. Started here with its command catalogue: named
// categories of button copies collected from the frame's menus, which also
// name the commands of buttons that have no text.
class CDovoToolbarCustomize : public CPropertySheet {
 public:
  // Command names keep their '&'.
  static constexpr UINT kKeepMnemonics = 0x100;

  // With `autoFromMenus` the catalogue is filled from the application's menus at once.
  CDovoToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL autoFromMenus = FALSE, UINT flags = 0);
  ~CDovoToolbarCustomize() override;
  CDovoToolbarCustomize(const CDovoToolbarCustomize&) = delete;
  CDovoToolbarCustomize& operator=(const CDovoToolbarCustomize&) = delete;

  // Adds a copy of the button to the category (and to "All Commands"),
  // before the element at `insertAt`, or last for -1. Buttons that may not
  // be customized, that have no name, or that the category holds already
  // are not added.
  void AddButton(LPCTSTR category, const CDovoToolbarButton& button, int insertAt = -1);
  // Every command of the menu, under `category`, or under each sub-menu's
  // name when null; `menuPath` prefixes their path names.
  void AddMenuCommands(HMENU menu, LPCTSTR category = nullptr, LPCTSTR menuPath = nullptr);
  // The shared menus of the document templates, then the frame's default menu.
  void AddCommandsFromMenus();
  // The name of the command in "All Commands"; null when it has none.
  LPCTSTR GetCommandName(UINT id) const;

 protected:
  using ButtonList = CList<CDovoToolbarButton*, CDovoToolbarButton*>;
  // Each category's list of copies; the lists and the copies are owned.
  CMap<CString, LPCTSTR, ButtonList*, ButtonList*> m_ButtonsByCategory{10};
  // The category names in the order they came, "All Commands" not among them.
  CStringList m_strCategoriesList;
  CString m_strAllCommands;
  // Not owned.
  CFrameWnd* m_pParentFrame;
  BOOL m_bAutoSetFromMenus;
  UINT m_uiFlags;
  BOOL m_bSaveMenuAmps;

 private:
  // A category's entry for the same command, or for the same sub-menu text; null for none.
  static CDovoToolbarButton* FindDuplicate(const ButtonList& list, const CDovoToolbarButton& button);
  // The name a button is catalogued under; empty when it is not catalogued.
  CString CatalogueName(const CDovoToolbarButton& button) const;
};
