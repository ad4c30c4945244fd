#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/controls/CDovoDialog.h"
#include "ui/menus/CButtonsList.h"

class CDovoToolBarImages;
class CDovoToolbarButton;

// Asks for the display name and the image of a command in a group the user
// made; the images come from the ribbon's customization strip. The caller sets
// m_strName and m_iSelImage (-1 for none) before DoModal and reads them back
// after IDOK.
class CDovoRibbonItemDlg : public CDovoDialog {
 public:
  static constexpr UINT IDD = 17277;
  static constexpr UINT kImageListId = 16508;
  static constexpr UINT kNameLabelId = 17273;
  static constexpr UINT kNameEditId = 17069;

  // The strip is not owned and outlives the dialog.
  CDovoRibbonItemDlg(CDovoToolBarImages& images, CWnd* pParent = nullptr);
  ~CDovoRibbonItemDlg() override;

  CString m_strName;
  int m_iSelImage = -1;
  CButtonsList m_wndButtonsList;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // The clicked image becomes the caller's only with OK.
  void OnOK() override;
  afx_msg void OnSelectImage();
  DECLARE_MESSAGE_MAP()

 private:
  CDovoToolBarImages& m_images;
  int m_iChosenImage = -1;
  // One per image of the strip, shown by the list.
  std::vector<std::unique_ptr<CDovoToolbarButton>> m_buttons;
};
