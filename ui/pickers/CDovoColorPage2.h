#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/pickers/CDovoColorPickerCtrl.h"

class CDovoColorDialog;

// The colour dialog's custom page: the hue and saturation picture, its
// luminance bar and the six values 0 to 255 in edits.
class CDovoColorPage2 : public CDovoPropertyPage {
  DECLARE_DYNCREATE(CDovoColorPage2)

 public:
  static constexpr UINT IDD = 16963;
  static constexpr UINT kPictureId = 16662;
  static constexpr UINT kLuminanceId = 16973;
  static constexpr UINT kRedId = 16964;
  static constexpr UINT kGreenId = 16965;
  static constexpr UINT kBlueId = 16966;
  static constexpr UINT kLuminanceEditId = 16967;
  static constexpr UINT kSaturationId = 16968;
  static constexpr UINT kHueId = 16969;
  static constexpr UINT kFirstSpinId = 16976;
  static constexpr UINT kLastSpinId = 16981;

  CDovoColorPage2() : CDovoPropertyPage(IDD) {}

  // The colour's values into the pickers and the edits.
  void UpdateFromRGB(BYTE red, BYTE green, BYTE blue);

  // A value 0 to 1 as the byte an edit shows, and back (0 gives 0.00196).
  static int HLSToByte(double value);
  static double ByteToHLS(int value);

  CDovoColorPickerCtrl m_wndLum;
  CDovoColorPickerCtrl m_wndHexColor;
  int m_r = 0;
  int m_b = 0;
  int m_g = 0;
  UINT m_l = 0;
  UINT m_h = 0;
  UINT m_s = 0;
  // Not owned.
  CDovoColorDialog* m_pDialog = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnRGBChanged();
  afx_msg void OnHLSChanged();
  afx_msg void OnLuminanceClicked();
  afx_msg void OnPictureClicked();
  afx_msg void OnPictureDoubleClicked();
  DECLARE_MESSAGE_MAP()

 private:
  // Writes the integers into the edits without hearing the edits' changes.
  void ShowValues();
  // The edits' texts are there and make numbers; FALSE leaves everything.
  BOOL ReadEdits(const UINT (&ids)[3]);

  BOOL m_bIsReady = FALSE;
  BOOL m_bInUpdate = FALSE;
};
