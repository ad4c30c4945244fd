#pragma once
#include <afxwin.h>

#include "ui/controls/ScrollBarColors.h"

// The library's scroll bar. While its visual style asks for it (the look
// draws scroll bars, or the bar has colours of its own) it lays out, paints
// and drives itself: arrows and channel repeat their scroll codes on timers,
// and the thumb is dragged with the bar's own geometry. The system control
// keeps the scroll information.
class CDovoScrollBar : public CScrollBar {
 public:
  // What HitTest answers.
  enum Part {
    kOutside = 0,
    kFirstArrow = 1,
    kSecondArrow = 2,
    kThumb = 3,
    kChannelBefore = 4,
    kChannelAfter = 5,
    kChannelOnly = 6,
  };
  enum VisualStyle { kSystem = 0, kLook = 1, kLookAlternate = 2, kOwnerDraw = 3, kOwnColors = 4 };
  // What "ZURE_ON_DRAW_SCROLLBAR" hands to the owner, by address in lParam.
  struct DrawRecord {
    enum Kind { kChannelPart = 0, kArrowButton = 1, kThumbPart = 2 };
    CDC* pDC;
    CDovoScrollBar* pScrollBar;
    int nKind;
    int rect[4];
    BOOL bFirst;
    BOOL bHorz;
    BOOL bHighlighted;
    BOOL bPressed;
    BOOL bDisabled;
  };

  // Whether the system lays the bar out and paints it: always in the system
  // style, never with the bar's own colours, and in the other styles unless
  // the current look draws scroll bars itself.
  BOOL IsDrawnBySystem() const;
  static constexpr UINT_PTR kFirstDelayTimer = 1111;
  static constexpr UINT_PTR kRepeatTimer = 2222;
  static constexpr UINT kFirstDelay = 500;
  static constexpr UINT kRepeatDelay = 50;

  BOOL IsOnGlass() const { return m_bOnGlass; }
  // A record without a background keeps the bar as it is; else the bar
  // paints itself in these colours from now on.
  void SetColors(const ScrollBarColors& colors, BOOL bRedraw = TRUE);
  const ScrollBarColors& GetColors() const { return m_Colors; }

  virtual int HitTest(CPoint ptScreen) const;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // 2 takes the look's first skin of each pair; 3 and 4 are drawn by the
  // owner or by the bar itself without the look.
  int m_nVisualStyle = kLook;
  // The mouse is over the bar.
  BOOL m_bHot = FALSE;
  // The object deletes itself after its window is gone.
  BOOL m_bAutoDelete = FALSE;

 protected:
  struct Layout {
    CRect rectFirst, rectSecond, rectChannel, rectThumb;
  };

  virtual void DoPaint(CDC* pDC);
  virtual void DrawThumb(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);
  virtual void DrawButton(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                          BOOL bDisabled);
  virtual void FillBackground(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                              BOOL bDisabled);
  virtual void DoScroll();
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  CRect GetThumbRect(const CRect& rectClient, BOOL bHorz) const;
  // The scroll position for a thumb that starts offset pixels after the
  // first travel limit.
  int GetPosFromThumb(int nOffset, int nFirstLimit, int nLastLimit);
  void PrepareColors();
  COLORREF DrawColoredPart(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);

  BOOL IsHorizontal() const { return (GetStyle() & SBS_VERT) == 0; }
  BOOL IsCustomHandling() const;
  BOOL IsDrawnDisabled() const;
  int GetArrowMetric(BOOL bHorz) const;
  Layout GetLayout(const CRect& rectClient, BOOL bHorz, BOOL bWithThumb) const;
  BOOL OwnerDraw(CDC* pDC, int nKind, const CRect& rect, BOOL bFirst, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                 BOOL bDisabled);
  void SendScroll(UINT nCode, int nPos = 0);
  void SetHotPart(int nPart);
  void RedrawNow();
  void TrackMouse(UINT nFlags, CPoint point);
  void DragThumb(CPoint point);
  void EndInteraction();
  void KillRepeatTimers();
  LRESULT SetScrollQuietly(UINT message, WPARAM wParam, LPARAM lParam);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  afx_msg void OnCancelMode();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bOnGlass = FALSE;
  BOOL m_bTracked = FALSE;
  int m_nHotPart = kOutside;
  // kThumb while the thumb is dragged.
  int m_nPressedPart = kOutside;
  // Gets the capture back when the bar lets it go; a handle, since a
  // temporary window object would not outlive the message.
  HWND m_hPrevCapture = nullptr;
  UINT m_nArrowsState = ESB_ENABLE_BOTH;
  UINT_PTR m_nFirstDelayTimer = 0;
  UINT_PTR m_nRepeatTimer = 0;
  CPoint m_ptPress = CPoint(0, 0);
  CRect m_rectThumb;
  CRect m_rectThumbAtPress;
  int m_nTrackPos = 0;
  ScrollBarColors m_Colors;
};
