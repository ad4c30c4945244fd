#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A slider element, usually the zoom of a ribbon status bar: a channel, a
// thumb at an integer position and optional zoom buttons at its ends. Every
// slider with its command ID in one ribbon shows the same position.
class CDovoRibbonSlider : public CDovoBaseRibbonElement {
  DECLARE_DYNCREATE(CDovoRibbonSlider)

 public:
  BOOL CanShowImage() const override { return FALSE; }
  enum StyleBits : DWORD {
    kVertical = 0x2,
    kTicksTopLeft = 0x4,
    kTicksBothSides = 0x8,
  };
  // The parts GetHitTestPart answers.
  enum Part { kPartNone = -1, kPartThumb = 0, kPartChannel = 1, kPartZoomIn = 2, kPartZoomOut = 3 };

  CDovoRibbonSlider() = default;
  CDovoRibbonSlider(UINT nID, int nWidth = 100, DWORD dwStyle = 0);

  DWORD GetStyle() const { return m_dwStyle; }
  // Drawn upright: a vertical style, except on the quick access toolbar.
  BOOL IsVertical() const { return (m_dwStyle & kVertical) != 0 && !m_bQuickAccessMode; }

  void SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
  }
  int GetRangeMin() const { return m_nMin; }
  int GetRangeMax() const { return m_nMax; }
  // Kept within the range; every other slider with the command follows.
  void SetPos(int nPos, BOOL bRedraw = TRUE);
  int GetPos() const { return m_nPos; }
  void SetZoomButtons(BOOL bSet = TRUE) { m_bZoomButtons = bSet; }
  BOOL HasZoomButtons() const { return m_bZoomButtons; }

  int GetHitTestPart(CPoint point) const;
  // Not clamped to the range.
  int GetPosFromPoint(CPoint point) const;
  void RecalcThumb();
  // The ribbon's frame hears the command.
  void NotifyPosChanged();

  CRect GetZoomOutRect() const { return m_rectZoomOut; }
  CRect GetZoomInRect() const { return m_rectZoomIn; }
  CRect GetChannelRect() const { return m_rectChannel; }
  CRect GetThumbRect() const { return m_rectThumb; }

  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  CSize GetRegularSize(CDC* pDC) override;
  void OnAfterChangeRect(CDC* pDC) override;
  BOOL IsWholeRowHeight() const override { return IsVertical(); }
  BOOL IsAutoRepeatMode(int& nDelay) const override;
  BOOL OnAutoRepeat() override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                    BOOL bHighlighted) override;
  void OnDraw(CDC* pDC) override;
  void OnLButtonDown(CPoint point) override;
  void OnLButtonUp(CPoint point) override;
  void OnMouseMove(CPoint point) override;
  BOOL OnProcessKey(UINT nChar) override;
  BOOL CanChangeImage() const override { return FALSE; }

 protected:
  // Moves to the position, when it is another, and tells the frame.
  void MoveTo(int nPos);

  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  int m_nPageSize = 10;
  BOOL m_bZoomButtons = FALSE;
  int m_nWidth = 100;
  DWORD m_dwStyle = 0;
  CRect m_rectZoomOut;
  CRect m_rectZoomIn;
  CRect m_rectChannel;
  CRect m_rectThumb;
  CRect m_rectLabel;
  int m_nHighlighted = kPartNone;
  int m_nPressed = kPartNone;
};
