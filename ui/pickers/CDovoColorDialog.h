#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/pickers/CDovoColorPickerCtrl.h"

class CDovoColorPage1;
class CDovoColorPage2;
class CDovoPropertySheetCtrl;

// The library's own dialog for choosing any colour: a standard page of
// colour cells and a custom page of hue, saturation and lightness, the new
// colour over the current one, a pick from anywhere on the screen and a copy
// of the new colour as text. Below 8 bits per pixel it hands the choice to
// the system's colour dialog.
class CDovoColorDialog : public CDovoDialog {
 public:
  static constexpr UINT IDD = 16961;
  static constexpr UINT kPickButtonId = 17045;
  static constexpr UINT kPlaceholderId = 16970;
  static constexpr UINT kSwatchId = 16662;
  static constexpr UINT kPickBitmapId = 17046;
  static constexpr UINT kPickCursorId = 16145;

  // Flags are reserved; a given palette stays the caller's.
  CDovoColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr, CPalette* pPalette = nullptr);
  ~CDovoColorDialog() override;

  COLORREF GetColor() const { return m_NewColor; }
  CPalette* GetPalette() const { return m_pPalette; }
  BOOL IsPicking() const { return m_bPickerMode; }

  void SetNewColor(COLORREF color);
  void UpdateStandardPage(BYTE red, BYTE green, BYTE blue);
  void UpdateCustomPage(BYTE red, BYTE green, BYTE blue);

  CDovoPropertySheetCtrl* GetSheet() const { return m_pPropSheet; }
  CDovoColorPage1* GetStandardPage() const { return m_pColourSheetOne; }
  CDovoColorPage2* GetCustomPage() const { return m_pColourSheetTwo; }
  CDovoColorPickerCtrl& GetSwatch() { return m_wndColors; }

  // Ctrl+C and Ctrl+Insert copy the new colour as "RGB (r, g, b)".
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnDestroy();
  afx_msg void OnSysColorChange();
  afx_msg void OnPickFromScreen();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  DECLARE_MESSAGE_MAP()

 private:
  // The system's 256 palette entries.
  void RebuildPalette();
  // The system's dialog in place of this one; ends this one with its result.
  void RunSystemDialog();
  void CopyColorToClipboard();
  // Every waiting message until the pick ends.
  void RunPickLoop();

  CDovoButton m_btnColorSelect;
  CStatic m_wndStaticPlaceHolder;
  CDovoColorPickerCtrl m_wndColors;
  // Deletes itself with its window.
  CDovoPropertySheetCtrl* m_pPropSheet = nullptr;
  CDovoColorPage1* m_pColourSheetOne = nullptr;
  CDovoColorPage2* m_pColourSheetTwo = nullptr;
  COLORREF m_CurrentColor;
  COLORREF m_NewColor;
  // The caller's, or the dialog's own while m_bIsMyPalette.
  CPalette* m_pPalette;
  BOOL m_bIsMyPalette;
  BOOL m_bPickerMode = FALSE;
  HCURSOR m_hcurPicker = nullptr;
};
