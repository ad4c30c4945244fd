#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/controls/CDovoToolTipStyle.h"

class CDovoBaseRibbonElement;
class CDovoToolBar;
class CDovoToolBarImages;
class CDovoToolbarButton;

// The library's tooltip window. It paints, in the colours of its style or of
// the current look, an optional icon, the label (bold when a description
// follows), an optional separator and a word-wrapped description; it sizes
// itself when the system is about to show it and stays inside the work area
// of its monitor. For a ribbon element it shows the element's image and a
// prompt line under a rule. A balloon style leaves everything to the system.
class CDovoToolTipCtrl : public CToolTipCtrl {
  DECLARE_DYNCREATE(CDovoToolTipCtrl)

 public:
  explicit CDovoToolTipCtrl(const CDovoToolTipStyle* pParams = nullptr);

  // Null takes the default style.
  void SetParams(const CDovoToolTipStyle* pParams);
  const CDovoToolTipStyle& GetParams() const { return m_Params; }

  // The text under the label; tabs become four spaces.
  virtual void SetDescription(const CString& strDescription);
  // The ribbon element whose tip shows, and the prompt under it; the prompt
  // shows only for an element with a command.
  void SetRibbonButton(CDovoBaseRibbonElement* pRibbonButton, const CString& strPrompt);
  // The screen position of the next show; (-1, -1) lets the system place it.
  void SetLocation(CPoint pt) { m_ptLocation = pt; }
  // Description widths for icons up to 32 pixels wide and for wider ones;
  // 0 lets the style's maximum width wrap the description.
  void SetFixedWidth(int nSmallIconWidth, int nLargeIconWidth) {
    m_nFixedWidthSmall = nSmallIconWidth;
    m_nFixedWidthLarge = nLargeIconWidth;
  }
  int GetFixedWidth() const;

  virtual CSize GetIconSize();
  virtual void OnFillBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrLine);
  virtual CString GetLabel();
  virtual void OnDrawBorder(CDC* pDC, CRect rect, COLORREF clrLine);
  // FALSE when there is no icon to draw.
  virtual BOOL OnDrawIcon(CDC* pDC, CRect rectImage);
  virtual CSize OnDrawLabel(CDC* pDC, CRect rect, BOOL bCalcOnly);
  virtual CSize OnDrawDescription(CDC* pDC, CRect rect, BOOL bCalcOnly);
  virtual void OnDrawSeparator(CDC* pDC, int x1, int x2, int y);
  virtual CSize OnDrawPrompt(CDC* pDC, CRect rect, BOOL bCalcOnly);

  // Where a tip of `size` at `topLeft` goes so that it stays inside
  // `workArea` and clear of the cursor; `moved` tells whether the tip was
  // placed already and is set when it has to be. A tip that does not fit
  // below goes above the cursor, or above `ceiling` when that is given.
  static CPoint KeepInWorkArea(CPoint topLeft, CSize size, CPoint cursor, int cursorHeight, const CRect& workArea,
                               BOOL& moved, const LONG* ceiling = nullptr);

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnShow(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnPop(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  // Icons up to this width take the small-icon description width.
  static constexpr int kSmallIconWidth = 32;

  BOOL IsDrawDescription() const { return m_Params.m_bDrawDescription && !m_strDescription.IsEmpty(); }

  // The toolbar that owns the tip, its button under the pointer and that
  // button's images; all borrowed.
  CDovoToolBar* m_pToolBar = nullptr;
  CDovoToolBarImages* m_pHotImages = nullptr;
  CDovoToolbarButton* m_pHotButton = nullptr;
  CDovoBaseRibbonElement* m_pRibbonButton = nullptr;
  CString m_strPrompt;
  int m_nRibbonImageType = 0;
  CString m_strDescription;
  CSize m_sizeImage{0, 0};
  CSize m_sizeCornerRounded{0, 0};
  int m_nHorzMargin = 0;
  int m_nVertMargin = 0;
  CPoint m_ptLocation{-1, -1};
  int m_nFixedWidthSmall = 0;
  int m_nFixedWidthLarge = 0;
  BOOL m_bRestoreDefaultDelays = FALSE;
  CDovoToolTipStyle m_Params;

 private:
  // The owning toolbar's button under the pointer, and the images it shows.
  void FindHotToolbarButton();
  // Draws the hot button's image as the button itself would, without its text.
  void DrawHotButtonImage(CDC* pDC, CRect rectImage);
  void UpdateDelays();
  void Paint(CDC& dc);
  // The size the tip needs for its icon, texts and margins.
  CSize MeasureContent();
  // Measures the tip, then moves and sizes it; TRUE when it placed itself.
  BOOL FitToContent();
};
