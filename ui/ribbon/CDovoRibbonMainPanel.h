#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/ribbon/CDovoRibbonPanel.h"

class CDovoRibbonSearchBox;

// The application menu: a column of commands, an element beside them (the
// recent files, as a rule) and a row of buttons at the bottom, with a box
// that searches the ribbon's commands at its left. It has no caption of its
// own. Its elements are kept in that order: the commands, the right-hand
// element, the bottom row, then the results of a search.
class CDovoRibbonMainPanel : public CDovoRibbonPanel {
  DECLARE_DYNCREATE(CDovoRibbonMainPanel)

 public:
  explicit CDovoRibbonMainPanel(LPCTSTR lpszName = L"", CDovoRibbonCategory* pParent = nullptr);
  ~CDovoRibbonMainPanel() override;

  // The backstage view's panel, derived from this one, is not the application menu.
  BOOL IsMainPanel() const override { return !IsBackstageView(); }
  // The plain application menu is never in display mode.
  virtual BOOL IsDisplayMode() const { return FALSE; }

  // --- Building it ---
  // A command, after the commands there are.
  void Add(std::unique_ptr<CDovoBaseRibbonElement> pElement) override;
  // A button of the bottom row, after those there are.
  void AddToBottom(std::unique_ptr<CDovoBaseRibbonElement> pElement);
  // The element of the right-hand column in place of any before it; nWidth
  // is at 96 DPI and the element may ask for more.
  void AddToRight(std::unique_ptr<CDovoBaseRibbonElement> pElement, int nWidth);
  // A recent files list with the caption as the right-hand element.
  void AddRecentFilesList(LPCTSTR lpszCaption, int nWidth = 300, BOOL bShowPins = FALSE);
  // The search box at the left of the bottom row; disabling removes it.
  // With bHideDisabled the commands their update handlers disable are never found.
  void EnableCommandSearch(BOOL bEnable, LPCTSTR lpszPrompt, LPCTSTR lpszKeys, int nCommandsMinWidth,
                           BOOL bHideDisabled = FALSE);

  // Every element goes, and with them the right-hand element, the bottom row and the results.
  void RemoveAll() override;

  // --- What it holds ---
  int GetCommandCount() const;
  int GetBottomCount() const { return m_nBottomCount; }
  int GetResultCount() const { return m_nResultCount; }
  BOOL IsShowingResults() const { return m_bShowResults; }
  CDovoBaseRibbonElement* GetRightElement() const { return m_pRightElement; }
  CDovoRibbonSearchBox* GetSearchBox() const { return m_pSearchBox; }
  // The column of commands, reaching over the right-hand element once that is placed.
  CRect GetCommandsRect() const;
  // The x of the line between the commands and the right-hand element.
  int GetSeparatorX() const { return m_nSeparatorX; }
  // Where the sub-menus of the commands open: over the right-hand element,
  // clear of the menu's shadow. FALSE without a right-hand element.
  BOOL GetMenuRect(CRect& rect) const;
  BOOL GetPreferredMenuLocation(CRect& rect) const override { return GetMenuRect(rect); }
  // The height the last layout used.
  int GetContentHeight() const { return m_nContentHeight; }

  // --- Layout and drawing ---
  // One width, measured without limits; the search box starts empty.
  void RecalcWidths(CDC* pDC, int nHeight) override;
  void Reposition(CDC* pDC, const CRect& rect) override;
  void OnDraw(CDC* pDC) override;
  // The application button drawn over the popup, where it lies on the ribbon.
  void DrawMainButton(CDC* pDC, CWnd* pPopupWnd);
  // The popup's border is drawn: the application button goes over it, except in the scenic look.
  void OnDrawMenuBorder(CDC* pDC, CWnd* pPopupWnd);
  // A press on the application button's place closes the menu, or the
  // backstage view the panel shows in; null then.
  CDovoBaseRibbonElement* MouseButtonPressed(CPoint point);

  // --- The search ---
  // Two characters or more list the ribbon's matching commands in place of
  // the menu's own; fewer bring those back.
  void OnSearch(const CString& strText);
  // A key typed in the search box while its results are listed: Up and Down
  // move among the results only, Enter runs the one highlighted. FALSE for
  // other keys and while no results are listed.
  BOOL OnSearchKey(UINT nChar);

  void CopyFrom(const CDovoRibbonPanel& src) override;

  // The ribbon's application button while the menu shows; not owned.
  CDovoBaseRibbonElement* m_pApplicationButton = nullptr;
  // Extra space above the first command.
  int m_nTopOffset = 0;
  // The look's layout mode for the menu, taken as it opens.
  int m_nLayoutMode = 0;
  // Filled with white when not empty; for derived panels.
  CRect m_rectWhite;
  // Set by the layout; derived panels and the looks' tests set them too.
  int m_nSeparatorX = 0;
  CRect m_rectCommands;

 private:
  void RemoveSearchResults();
  // The element is no longer pointed at by the panel's highlight.
  void TakeOut(CDovoBaseRibbonElement* pElement);
  int LayOutCommands(CDC* pDC, const CRect& rect, int y);
  void LayOutRightElement(CDC* pDC);
  int LayOutBottomRow(CDC* pDC, const CRect& rect, int y);
  // The application button's rectangle in the popup's client coordinates; empty without one.
  CRect MainButtonRectIn(CWnd* pPopupWnd) const;

  int m_nBottomCount = 0;
  CDovoBaseRibbonElement* m_pRightElement = nullptr;
  CDovoRibbonSearchBox* m_pSearchBox = nullptr;
  int m_nCommandsMinWidth = 0;
  BOOL m_bSearchHidesDisabled = FALSE;
  int m_nRightWidth = 0;
  int m_nResultCount = 0;
  BOOL m_bShowResults = FALSE;
  BOOL m_bLayoutInPlace = FALSE;
  int m_nContentHeight = 0;
  // The panel's own width as the last layout measured it, without the right-hand margin.
  int m_nPanelWidth = 0;
};
