#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

class CDovoBaseRibbonElement;
class CDovoRibbonBar;
class CDovoRibbonCategory;
class CDovoRibbonSeparator;

// The customization's list of commands: each line's item data is the ribbon
// element it stands for, drawn with its small image and its name. The bar
// owns the elements; the list owns only its own separator entry.
class CDovoRibbonCommandsListBox : public CListBox {
 public:
  // bIncludeSeparator gives the list a separator entry of its own;
  // bDrawDefaultIcon draws a bullet for elements without an image; with
  // bUniqueCommands an element with a menu is listed once too, like any other.
  explicit CDovoRibbonCommandsListBox(CDovoRibbonBar* pRibbonBar, BOOL bIncludeSeparator = TRUE,
                                      BOOL bDrawDefaultIcon = FALSE, BOOL bUniqueCommands = FALSE);
  ~CDovoRibbonCommandsListBox() override;

  CDovoRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
  BOOL IsUniqueCommands() const { return m_bUniqueCommands; }
  // The listed element with the command; null when none is listed.
  CDovoBaseRibbonElement* FindListedCommand(UINT uiCmdID) const;

  // The category's elements and the separator entry; empty for no category.
  void FillFromCategory(CDovoRibbonCategory* pCategory);
  // The bar's elements with the commands; 0 stands for the separator entry.
  // Commands the bar does not have are left out.
  void FillFromIDs(const std::vector<UINT>& lstCommands, BOOL bDeep);
  // Empties the list and lists the elements in order; the first line is selected.
  void AddElements(const std::vector<CDovoBaseRibbonElement*>& arElements, BOOL bDeep, BOOL bIgnoreSeparators);
  // Null without a selection.
  CDovoBaseRibbonElement* GetSelected() const;
  CDovoBaseRibbonElement* GetElement(int nIndex) const;
  // -1 when no line has the command.
  int FindCommand(UINT uiCommand) const;
  // FALSE when a line already has the element's command; separators may repeat.
  BOOL AddCommand(CDovoBaseRibbonElement* pElement, BOOL bSelect = TRUE, BOOL bDeep = TRUE);
  // Where every line's text starts: right of the widest small image.
  int GetTextOffset() const { return m_nTextOffset; }
  CDovoRibbonSeparator* GetSeparator() const { return m_pSeparator.get(); }

  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;

 protected:
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  DECLARE_MESSAGE_MAP()

 private:
  // The element's small image width and its margin, measured at the stored
  // image size so the text column does not move with the screen's DPI.
  static int ImageColumnWidth(const CDovoBaseRibbonElement& element);
  void ResetLines();

  CDovoRibbonBar* m_pRibbonBar;
  int m_nTextOffset = 0;
  std::unique_ptr<CDovoRibbonSeparator> m_pSeparator;
  BOOL m_bDrawDefaultIcon;
  BOOL m_bUniqueCommands;
};
