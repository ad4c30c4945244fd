#pragma once
#include <afxwin.h>

// A pop-up with the whole text of a cell that cuts it, shown below and right
// of the cell. While it is up it holds the mouse and hands every move,
// press and key on to the window the user meant, so that it never gets in
// the way: it goes as soon as the mouse leaves the cell, a button is
// pressed or a key is struck.
class CTitleTip : public CWnd {
 public:
  // A colour value that keeps the tip's own colour (its high byte 255).
  static constexpr COLORREF kDefaultColour = 0xFF000000;
  // Where the tip stands from the cell's top left.
  static constexpr int kOffset = 20;

  // The owner is the control whose cells the tip shows, for its life.
  explicit CTitleTip(CWnd* owner) : m_pOwner(owner) {}
  ~CTitleTip() override;

  // Shows the text (lines apart by "\r\n") for the cell, given in the
  // owner's client coordinates, unless the tip is up already, the cell is
  // empty, nothing of this thread has the focus or the text fits the cell.
  void Show(const CRect& cell, const CString& text, COLORREF textColour = kDefaultColour,
            COLORREF backColour = kDefaultColour);
  void Hide();
  BOOL IsShown() const { return GetSafeHwnd() != nullptr && IsWindowVisible(); }
  // The cell in screen coordinates, while the tip is up.
  const CRect& GetCellRect() const { return m_rectCell; }
  const CString& GetText() const { return m_strText; }

  // Hands on what reaches the tip while it is up: the mouse (which it
  // captures) and, passed to it by its owner, the keys.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  static LPCTSTR WindowClassName() { return _T("ZTitleTip"); }

 protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL CreateTipWindow();
  CFont* OwnerFont() const;
  CSize MeasureText(CDC& dc, const CString& text) const;
  void RelayMouseMove(const MSG& msg);
  void RelayPress(const MSG& msg);
  void RelayKey(const MSG& msg);
  // Posts a mouse message to the window at the screen point, as a client
  // message where it is in the window's client area and as the non-client
  // one elsewhere.
  void PostMouse(CWnd* target, UINT clientMessage, WPARAM keys, CPoint screen) const;
  CPoint ScreenPointOf(const MSG& msg) const;

  CWnd* m_pOwner;
  CRect m_rectCell;
  CString m_strText;
  COLORREF m_textColour = kDefaultColour;
  COLORREF m_backColour = kDefaultColour;
  // The time of the last left press handed on, for the double click.
  DWORD m_lastLeftPress = 0;
  bool m_hasLeftPress = false;
};
