#pragma once
#include <afxwin.h>

// The tooltip that shows a cut text in full, laid exactly over it. The grid
// makes it when its own window is set up. It never takes the activation or
// the mouse: mouse input that reaches it goes on to its owner.
class CDovoInplaceToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CDovoInplaceToolTipCtrl)

 public:
  CDovoInplaceToolTipCtrl() = default;
  ~CDovoInplaceToolTipCtrl() override;

  // A hidden pop-up owned by `owner`, which hears the tip's mouse input.
  BOOL Create(CWnd* owner);
  // Shows the text over a screen rectangle without taking the activation,
  // sized to the text and kept inside the work area; the same rectangle and
  // text again change nothing.
  void Track(const CRect& rect, const CString& text);
  void Hide();
  // Forgets the text and the rectangle and hides the window.
  void Deactivate();
  const CString& GetText() const { return m_strText; }
  const CRect& GetLastRect() const { return m_rectLast; }
  // Space around the text, in pixels: left and right, and above and below
  // a text of several lines.
  void SetTextMargin(int margin) { m_nTextMargin = margin; }
  int GetTextMargin() const { return m_nTextMargin; }
  // A multi-line text wraps at word breaks instead of staying on one line.
  void SetMultiLine(BOOL multiLine) { m_bMultiLine = multiLine; }
  BOOL IsMultiLine() const { return m_bMultiLine; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL IsWrapped() const;
  HFONT GetTipFont() const;
  // The tip's size for the text over rect.
  CSize MeasureTip(const CRect& rect);
  CRect PlaceTip(const CRect& rect, CSize size) const;
  // Mouse input goes on to the owner at the same screen point; a press or
  // a release hides the tip first.
  void ForwardMouseMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The look's tooltip background; text and border colours as the look
  // wants them.
  void FillLikeLookToolTips(CDC* dc, const CRect& rect, COLORREF& text, COLORREF& border);

  CString m_strText;
  CRect m_rectLast;
  int m_nTextMargin = 10;
  BOOL m_bMultiLine = FALSE;
  // Given by WM_SETFONT; not owned.
  HFONT m_hFont = nullptr;
  // The grid the tip belongs to; not owned.
  CWnd* m_pOwner = nullptr;
};
