#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/menus/CButtonsList.h"

class CDovoToolbarButton;
class CDovoUserTool;

// The "Button Appearance" dialog: whether a toolbar button shows its image,
// its text or both, whether the image is the command's own or a user image,
// and the button's text. New and edited user images are drawn in the image
// editor; nothing changes, neither the button nor the user images, before OK.
class CButtonAppearanceDlg : public CDialog {
 public:
  enum { IDD = 16132 };
  static constexpr UINT kButtonText = 16500;
  static constexpr UINT kImageOnly = 16505;
  static constexpr UINT kTextOnly = 16506;
  static constexpr UINT kImageAndText = 16507;
  static constexpr UINT kImageList = 16508;
  static constexpr UINT kNewImage = 16509;
  static constexpr UINT kEditImage = 16510;
  static constexpr UINT kUserImage = 16529;
  static constexpr UINT kDefaultImage = 16530;
  static constexpr UINT kDefaultImageArea = 16531;
  static constexpr UINT kDescription = 16603;

  // pImages: the user image strip, null when the application has none.
  CButtonAppearanceDlg(CDovoToolbarButton* pButton, CDovoToolBarImages* pImages, CWnd* pParent, int iStartImage,
                       BOOL bMenuMode);
  ~CButtonAppearanceDlg() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnNewImage();
  afx_msg void OnEditImage();
  afx_msg void OnSelectImage();
  afx_msg void OnImageOnly();
  afx_msg void OnImageAndText();
  afx_msg void OnTextOnly();
  afx_msg void OnUserImage();
  afx_msg void OnDefaultImage();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableControls();
  void RebuildImageList();
  void DeleteImageButtons();
  int ButtonImage() const;
  BOOL HasUserStrip() const { return m_pImages != nullptr; }
  BOOL IsStripReadOnly() const { return m_pImages != nullptr && m_pImages->IsReadOnly(); }
  BOOL Is32BitStrip() const { return m_pImages != nullptr && m_pImages->GetBitsPerPixel() == 32; }
  // A bitmap of the strip's image size to draw in; null when none could be made.
  HBITMAP CreateImageBitmap(BOOL reportFailure);
  BOOL EditBitmap(CBitmap& bitmap);

  CButton m_wndDefaultImageRadio;
  CButton m_wndUserImageRadio;
  CStatic m_wndDefaultImageArea;
  CEdit m_wndButtonText;
  CButton m_wndNewImage;
  CButtonsList m_wndImageList;
  CButton m_wndEditImage;
  CString m_strButtonText;
  CString m_strDescription;
  // Not owned.
  CDovoToolbarButton* m_pButton;
  CDovoToolBarImages* m_pImages;
  // The user images as the dialog shows and edits them; they replace the
  // strip's only on OK.
  CDovoToolBarImages m_workImages;
  BOOL m_bImagesChanged = FALSE;
  int m_iStartImage;
  CList<CDovoToolbarButton*, CDovoToolbarButton*> m_lstImageButtons;
  int m_iImage = -1;
  BOOL m_bImage = FALSE;
  BOOL m_bText = FALSE;
  BOOL m_bMenuMode;
  BOOL m_bUserImage = FALSE;
  CRect m_rectDefaultImage;
  CString m_strAccel;
  CDovoUserTool* m_pUserTool = nullptr;
};
