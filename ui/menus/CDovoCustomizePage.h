#pragma once
#include <afxdlgs.h>
#include <afxwin.h>

#include "ui/menus/CButtonsTextList.h"

class CDovoToolbarButton;

// The Commands page of the Customize dialog: the catalogue's categories,
// the commands of the chosen one with their images, ready to be dragged
// onto bars, and the chosen command's description. Its rows point into the
// sheet's catalogue.
class CDovoCustomizePage : public CPropertyPage {
  DECLARE_DYNCREATE(CDovoCustomizePage)

 public:
  enum { IDD = 16104 };

  CDovoCustomizePage();
  ~CDovoCustomizePage() override = default;

  void SetAllCommandsName(LPCTSTR lpszName) { m_strAllCommands = lpszName; }

  CListBox m_wndCategory;
  CButtonsTextList m_wndTools;
  CString m_strButtonDescription;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSelchangeCategory();
  afx_msg void OnSelchangeUserTools();
  DECLARE_MESSAGE_MAP()

 private:
  // The command shown below the list; null clears the description.
  void OnChangeSelButton(CDovoToolbarButton* pButton);
  // Where "All Commands" takes the row to keep its order.
  int SortedPosition(const CString& text) const;

  CString m_strAllCommands;
};
