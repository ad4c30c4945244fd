#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/foundation/CDovoToolBarImages.h"

// The library's push button, check box, three-state box and radio button. It
// paints itself through the current look in look-drawing mode, through the
// Windows theme when themed buttons are on, or with its own classic borders;
// it shows images or a standard glyph beside its text.
class CDovoButton : public CButton {
  DECLARE_DYNAMIC(CDovoButton)

 public:
  enum FlatStyle { BUTTONSTYLE_3D = 0, BUTTONSTYLE_FLAT = 1, BUTTONSTYLE_SEMIFLAT = 2, BUTTONSTYLE_NOBORDERS = 3 };
  enum AlignStyle { ALIGN_LEFT = 0, ALIGN_RIGHT = 1, ALIGN_CENTER = 2 };
  // The auto-repeat timer; its ticks repeat the click while the button is held.
  static constexpr UINT_PTR kAutoRepeatTimer = 1;
  // The tooltip type the button asks the tooltip manager for.
  static constexpr UINT kTooltipType = 0x40;

  CDovoButton();
  ~CDovoButton() override;

  BOOL IsHighlighted() const { return m_bHighlighted; }
  BOOL IsPushed() const { return m_bPushed; }
  BOOL IsPressed() const { return m_bPushed && m_bHighlighted; }
  BOOL IsDefaultButton() const { return m_bDefaultButton; }
  BOOL IsChecked() const { return m_bChecked; }
  BOOL IsOnGlass() const { return m_bOnGlass; }
  BOOL IsBackstageMode() const { return m_bBackstageMode; }

  // Unchecked set: normal, hot and disabled bitmaps from resources.
  void SetImage(UINT uiImage, UINT uiImageHot = 0, UINT uiImageDisabled = 0) {
    SetImageEx(uiImage, uiImageHot, FALSE, uiImageDisabled);
  }
  // A zero normal id only clears the set.
  void SetImageEx(UINT uiImage, UINT uiImageHot, BOOL bChecked, UINT uiImageDisabled = 0);
  void SetIconImage(HICON hIcon, BOOL bAutoDestroy = TRUE, HICON hIconHot = nullptr, HICON hIconDisabled = nullptr,
                    BOOL bAlphaBlend = FALSE) {
    SetIconImageEx(hIcon, bAutoDestroy, hIconHot, FALSE, hIconDisabled, bAlphaBlend);
  }
  // The icons are destroyed afterwards only with bAutoDestroy.
  void SetIconImageEx(HICON hIcon, BOOL bAutoDestroy, HICON hIconHot, BOOL bChecked, HICON hIconDisabled = nullptr,
                      BOOL bAlphaBlend = FALSE);
  void SetBitmapImage(HBITMAP hBitmap, BOOL bAutoDestroy = TRUE, HBITMAP hBitmapHot = nullptr, BOOL bMap3dColors = TRUE,
                      HBITMAP hBitmapDisabled = nullptr) {
    SetBitmapImageEx(hBitmap, bAutoDestroy, hBitmapHot, bMap3dColors, FALSE, hBitmapDisabled);
  }
  // The bitmaps are deleted afterwards only with bAutoDestroy; the first null
  // one ends the list, so a disabled bitmap needs a hot one.
  void SetBitmapImageEx(HBITMAP hBitmap, BOOL bAutoDestroy, HBITMAP hBitmapHot, BOOL bMap3dColors, BOOL bChecked,
                        HBITMAP hBitmapDisabled = nullptr);
  // A standard glyph in place of images; -1 keeps the normal glyph or variant when disabled.
  void SetStdImage(int nGlyph, int nVariant = 0, int nGlyphDisabled = -1, int nVariantDisabled = 0);
  void ClearImages(BOOL bChecked);
  void ScaleImagesForDPI();
  // PNG or bitmap resource of the current resource module; null when missing. The caller owns it.
  static HBITMAP LoadBitmapResource(UINT uiBmpResId);

  void SetDrawText(BOOL bSet = TRUE, BOOL bRedraw = TRUE);
  // Milliseconds between repeated clicks while held; 0 or less is off.
  void SetAutoRepeatDelay(int nDelay) { m_nAutoRepeatTimeDelay = nDelay; }
  // Null text deactivates the tooltip.
  void SetTooltip(LPCTSTR lpszToolTipText);
  CToolTipCtrl* GetToolTipCtrl() const { return m_pToolTip; }
  // Null keeps the class cursor. Borrowed.
  void SetMouseCursor(HCURSOR hCursor) { m_hCursor = hCursor; }
  void SetMouseCursorHand();

  // Pixels between a check mark and its text for a DC of that horizontal resolution.
  static int CheckTextSpacing(int logPixelsX);

  static void EnableThemedButtons(BOOL bEnable = TRUE) { m_bWinXPTheme = bEnable; }
  static BOOL IsThemedButtonsEnabled() { return m_bWinXPTheme; }

  virtual void CleanUp();
  virtual CSize SizeToContent(BOOL bCalcOnly = FALSE);
  // Paints the parent's background under the button, clipped to rect.
  virtual void OnDrawParentBackground(CDC* pDC, CRect rect);

  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;

  int m_nFlatStyle = BUTTONSTYLE_3D;
  // Check boxes and radio buttons take it from their style.
  int m_nAlignStyle = ALIGN_CENTER;
  BOOL m_bRightImage = FALSE;
  // Wins over m_bRightImage.
  BOOL m_bTopImage = FALSE;
  // The face is the parent's background; no look and no check mark either.
  BOOL m_bTransparent = FALSE;
  BOOL m_bDrawFocus = TRUE;
  BOOL m_bHighlightChecked = TRUE;
  BOOL m_bGrayDisabled = TRUE;
  // The click is reported at button down.
  BOOL m_bResponseOnButtonDown = FALSE;
  BOOL m_bDontUseWinXPTheme = FALSE;
  // The current look draws the button; the dialog re-skinning sets it directly.
  BOOL m_bVisualManagerStyle = FALSE;
  BOOL m_bOnGlass = FALSE;
  // Read by the looks' push-button drawing only.
  BOOL m_bBackstageMode = FALSE;

  // Shift of the content while pressed, in the classic drawing.
  CSize m_sizePushOffset{2, 2};
  // -1: the default colours.
  COLORREF m_clrRegular = static_cast<COLORREF>(-1);
  COLORREF m_clrHover = static_cast<COLORREF>(-1);
  COLORREF m_clrFace = static_cast<COLORREF>(-1);

 protected:
  virtual void OnDraw(CDC* pDC, const CRect& rect, UINT uiState);
  virtual void OnFillBackground(CDC* pDC, const CRect& rectClient);
  // Shrinks rectClient to the area inside the border.
  virtual void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState);
  virtual void OnDrawFocusRect(CDC* pDC, const CRect& rectClient);
  virtual void OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState);
  virtual void OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT uiState);
  // Returns the font that was selected before.
  virtual HFONT SelectFont(CDC* pDC);
  virtual int GetImageHorzMargin() const { return 10; }
  virtual int GetVertMargin() const { return 5; }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;

  void InitStyle(DWORD dwStyle);
  // Places a span of that height in rect as BS_TOP, BS_BOTTOM or BS_VCENTER of a
  // multi-line style say; centred otherwise.
  static void PlaceVertically(CRect& rect, int height, DWORD dwStyle);
  // Paints the parent's background and the check or radio mark, and narrows
  // rect to the text beside the mark.
  void DrawCheckMark(CDC* pDC, CRect& rect, int logPixelsX);
  // TRUE when the look drew the face and border; rect is then the inside.
  BOOL DrawPushButtonThroughLook(CDC* pDC, CRect& rect, UINT uiState);
  // Strip 0 normal, 1 hot, 2 disabled of the checked or unchecked set.
  CDovoToolBarImages& ImageSet(BOOL bChecked, int index);
  // Resizes a strip just filled when the images follow the DPI scale.
  void ScaleStripForDPI(CDovoToolBarImages& strip);
  // Image 0 of the strip that fits the state, or the standard glyph.
  void DrawImage(CDC* pDC, const CRect& rectImage, UINT uiState);
  BOOL IsCheckOrRadio() const { return (m_bCheckButton || m_bRadioButton) && (GetStyle() & BS_PUSHLIKE) == 0; }
  BOOL IsThemed() const { return m_bWinXPTheme && !m_bDontUseWinXPTheme; }
  // The window text when the text is drawn, else empty.
  CString GetDrawnText() const;
  // WM_COMMAND with BN_CLICKED to the parent, when there is one.
  void ReportClick();
  // The state a click gives an auto check box or three-state box.
  void AdvanceCheckState();
  void UncheckRadioButtonsInGroup();
  // Right/Down forward, Left/Up backward; TRUE when another radio button took the check.
  BOOL NavigateRadioGroup(BOOL bForward);
  void EndMouseInteraction();
  void RedrawNow();

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnDestroy();
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetImage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetImage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bWasDblClk = FALSE;
  BOOL m_bPushed = FALSE;
  BOOL m_bClickiedInside = FALSE;
  BOOL m_bHighlighted = FALSE;
  BOOL m_bCaptured = FALSE;
  BOOL m_bHover = FALSE;
  // Also TRUE while indeterminate.
  BOOL m_bChecked = FALSE;
  BOOL m_bIndeterminate = FALSE;
  // Also set for three-state boxes.
  BOOL m_bCheckButton = FALSE;
  BOOL m_b3State = FALSE;
  BOOL m_bRadioButton = FALSE;
  BOOL m_bAutoCheck = FALSE;
  BOOL m_bDefaultButton = FALSE;
  BOOL m_bLeftText = FALSE;
  BOOL m_bDrawText = TRUE;
  BOOL m_bImagesScaled = FALSE;

  // Width 0: no image.
  CSize m_sizeImage{0, 0};
  CDovoToolBarImages m_Image;
  CDovoToolBarImages m_ImageHot;
  CDovoToolBarImages m_ImageDisabled;
  CDovoToolBarImages m_ImageChecked;
  CDovoToolBarImages m_ImageCheckedHot;
  CDovoToolBarImages m_ImageCheckedDisabled;
  int m_nStdImageId = -1;
  int m_nStdImageDisabledId = -1;
  int m_StdImageState = 0;
  int m_StdImageStateDisabled = 0;

  // Owned; made and deleted through the tooltip manager.
  CToolTipCtrl* m_pToolTip = nullptr;
  HCURSOR m_hCursor = nullptr;
  // The text colour the look asks for while it paints.
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  // Borrowed; null means DEFAULT_GUI_FONT.
  HFONT m_hFont = nullptr;
  int m_nAutoRepeatTimeDelay = 0;

  static inline BOOL m_bWinXPTheme = FALSE;
  static inline BOOL m_bWinXPThemeDecided = FALSE;
};
