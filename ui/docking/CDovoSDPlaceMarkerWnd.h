#pragma once
#include <afxwin.h>

// The translucent preview of where a dragged pane would dock: a plain
// rectangle, or a body with a tab when the pane would join as a tab. A
// layered window is tinted; without layered windows it inverts the screen
// under it.
class CDovoSDPlaceMarkerWnd : public CWnd {
 public:
  static constexpr BYTE kOpacity = 100;
  static constexpr COLORREF kDefaultColor = RGB(47, 103, 190);

  CDovoSDPlaceMarkerWnd() = default;
  ~CDovoSDPlaceMarkerWnd() override = default;

  // The hidden preview popup, owned by the dock site.
  BOOL CreatePreview(CWnd* owner);
  // Shows the rectangle (screen).
  void ShowPlaceAt(CRect rect);
  // Shows the body (screen) with the tab; `tab` is in the body's
  // coordinates, its top being the tab's height above or below the body.
  void ShowTabbedPlaceAt(CRect body, CRect tab);
  void HidePlace();
  // The window repainted when the preview hides: the dragged frame.
  void SetSecondWindow(CWnd* window) { m_pWndSecond = window; }

  // The colour it paints with: the active caption's or the default.
  COLORREF BaseColor() const;
  // Draws the client as the window shows it.
  void Paint(CDC& dc, const CRect& client);

  BOOL IsTabbed() const { return m_bTabbed; }
  BOOL IsLayered() const { return m_bLayered; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void MoveAndShow(const CRect& window);

  // Not owned.
  CWnd* m_pWndOwner = nullptr;
  CWnd* m_pWndSecond = nullptr;
  CRect m_rectLast;
  CRect m_rectTab;
  BOOL m_bTabbed = FALSE;
  BOOL m_bShown = FALSE;
  BOOL m_bCaptionColored = FALSE;
  BOOL m_bLayered = FALSE;
};
