#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"
#include "ui/menus/CDovoImageEditorPaletteBar.h"
#include "ui/menus/CImagePaintArea.h"
#include "ui/pickers/CDovoColorBar.h"

// The "Edit Button Image" dialog: one bitmap edited in place, pixel by pixel,
// with a preview at its real size. There is no undo: a caller that gets
// IDCANCEL throws the bitmap away.
class CDovoImageEditDlg : public CDovoDialog {
 public:
  // The bitmap must outlive the dialog; -1 takes the bitmap's own depth.
  CDovoImageEditDlg(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel = -1);
  ~CDovoImageEditDlg() override = default;

  // The colour pick tool chose a pixel's colour: the colour bar selects it,
  // it becomes the drawing colour and the pencil the tool again.
  BOOL OnPickColor(COLORREF color);

  static constexpr UINT IDD = 16133;
  static constexpr UINT kPaintArea = 16513;
  static constexpr UINT kColorLocation = 16516;
  static constexpr UINT kPreview = 16519;
  static constexpr UINT kPaletteLocation = 16533;
  // The commands of the tool palette.
  static constexpr UINT kFillTool = 16901;
  static constexpr UINT kPencilTool = 16902;
  static constexpr UINT kPickTool = 16903;
  static constexpr UINT kLineTool = 16904;
  static constexpr UINT kRectangleTool = 16905;
  static constexpr UINT kEllipseTool = 16906;
  static constexpr UINT kCopy = 16907;
  static constexpr UINT kPaste = 16908;
  static constexpr UINT kClear = 16909;
  // The palette's toolbar resource and its images with alpha.
  static constexpr UINT kPaletteToolBar = 16138;
  static constexpr UINT kPaletteHotImages = 16139;

  CStatic m_wndColorLocation;
  CStatic m_wndPaletteBarLocation;
  CStatic m_wndPreview;
  CImagePaintArea m_wndPaintArea;
  // Not owned.
  CBitmap* m_pBitmap;
  CSize m_sizeImage = CSize(0, 0);
  int m_nBitsPerPixel;
  CRect m_rectPreviewFrame;
  CRect m_rectPreviewImage;
  CDovoImageEditorPaletteBar m_wndPaletteBar;
  CDovoColorBar m_wndColorBar;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnPaint();
  afx_msg void OnClear();
  afx_msg void OnCopy();
  afx_msg void OnPaste();
  afx_msg void OnUpdatePaste(CCmdUI* pCmdUI);
  afx_msg void OnTool(UINT nID);
  afx_msg void OnUpdateTool(CCmdUI* pCmdUI);
  afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  afx_msg void OnColor();
  DECLARE_MESSAGE_MAP()

 private:
  CRect DialogRectOf(CWnd& control) const;
  void CreatePaletteBar();
  void CreateColorBar();
  // Copies the image onto the clipboard; FALSE when any step failed.
  BOOL CopyToClipboard();
  void FitPaintArea();
  void RefreshImage();
  BOOL PasteBitmap(HBITMAP clipboardBitmap);
};
