#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonButton.h"

// A pane of a ribbon status bar: a text, and an icon, as wide as a sample
// text so that the bar does not jump when the text changes. A static pane
// never looks hot or pressed. While its strip holds images it shows an
// animation in place of its text.
class CDovoRibbonStatusBarPane : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonStatusBarPane)

 public:
  CDovoRibbonStatusBarPane();
  // The icon is not owned.
  CDovoRibbonStatusBarPane(UINT nID, LPCTSTR lpszText, BOOL bIsStatic = FALSE, HICON hIcon = nullptr,
                           LPCTSTR lpszAlmostLargeText = nullptr, BOOL bAlphaBlendIcon = FALSE);
  ~CDovoRibbonStatusBarPane() override;

  // TRUE for a pane in the bar's extended area on the right.
  BOOL IsExtended() const { return m_bIsExtended; }
  BOOL IsStatic() const { return m_bIsStatic; }
  // The sample text whose width the pane keeps.
  void SetAlmostLargeText(LPCTSTR lpszText);
  CString GetAlmostLargeText() const { return m_strAlmostLargeText; }
  // TA_LEFT, TA_CENTER or TA_RIGHT.
  void SetTextAlign(int nAlign) { m_nTextAlign = nAlign; }
  int GetTextAlign() const { return m_nTextAlign; }
  // The text is wider than the sample and shows cut.
  BOOL IsTextTruncated() const { return m_bIsTextTruncated; }

  CString GetToolTipText() const override;
  CSize GetIntermediateSize(CDC* pDC) override;
  BOOL HasLargeMode() const override { return FALSE; }
  BOOL HasIntermediateMode() const override { return TRUE; }
  BOOL HasCompactMode() const override { return FALSE; }
  // The pane takes the bar's full height.
  BOOL CanStretchVertically() const override { return TRUE; }
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  // The animation turns with the reading order.
  void OnRTLChanged(BOOL /*bIsRTL*/) override { m_AnimImages.Mirror(); }
  void OnDraw(CDC* pDC) override;
  void OnCalcTextSize(CDC* pDC) override;
  int DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                     COLORREF clrText = static_cast<COLORREF>(-1)) override;
  BOOL HasMenuImage() const override { return m_AnimImages.GetCount() == 0; }
  COLORREF OnFillBackground(CDC* pDC) override;
  void OnDrawBorder(CDC* /*pDC*/) override {}
  int GetTextOffset() const override { return m_szMargin.cx / 2; }
  // The pane keeps its own margins.
  void SetMargin(const CSize& /*sizeMargin*/) override { m_szMargin = kMargin; }

  // The frames of the animation, shown one after the other every nFrameDelay
  // milliseconds until nDuration milliseconds passed (for ever with INFINITE).
  CDovoToolBarImages m_AnimImages;
  void StartAnimation(UINT nFrameDelay = 500, UINT nDuration = INFINITE);
  void StopAnimation();
  BOOL IsAnimating() const { return m_nAnimTimerID != 0; }
  int GetAnimationIndex() const { return m_nAnimationIndex; }
  // Called when an animation stops.
  virtual void OnFinishAnimation() {}

  BOOL m_bIsExtended = FALSE;

 protected:
  static const CSize kMargin;
  static void CALLBACK AnimationTimerProc(HWND hWnd, UINT uMsg, UINT_PTR nIDEvent, DWORD dwTime);
  void OnAnimationTimer(DWORD dwTime);

  BOOL m_bIsStatic = TRUE;
  CString m_strAlmostLargeText;
  int m_nTextAlign = TA_LEFT;
  BOOL m_bIsTextTruncated = FALSE;
  UINT_PTR m_nAnimTimerID = 0;
  // -1 shows the pane without its text.
  int m_nAnimationIndex = -1;
  DWORD m_dwAnimationStart = 0;
  DWORD m_dwAnimationDuration = INFINITE;
};
