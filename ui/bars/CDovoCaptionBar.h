#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"
#include "ui/foundation/CDovoToolBarImages.h"

// One line across the top or bottom of a frame: an image, a message whose
// parts may be links or bold, a push button (plain or drop-down) and, as a
// message bar, a close box. Clicks go to the bar's owner: the button's
// command as WM_COMMAND, a link as DOVO_WM_ON_CLICK_CAPTIONBAR_HYPERLINK with
// the link's index among the links.
class CDovoCaptionBar : public CDovoControlBar {
  DECLARE_DYNCREATE(CDovoCaptionBar)

 public:
  enum BarElementAlignment { ALIGN_INVALID = 0, ALIGN_LEFT = 1, ALIGN_RIGHT = 2, ALIGN_CENTER = 3 };
  // What a text part is; any other value is plain text.
  enum TextPartKind { PART_PLAIN = 0, PART_LINK = 1, PART_BOLD = 2 };
  // The tooltip tools of the four areas.
  enum ToolId : UINT { TOOL_CLOSE = 1, TOOL_TEXT = 2, TOOL_IMAGE = 3, TOOL_BUTTON = 4 };
  // The tooltip type of caption bars in the tooltip manager.
  static constexpr UINT kToolTipType = 0x400;

  CDovoCaptionBar() = default;
  ~CDovoCaptionBar() override;

  // A bar of `height` pixels, -1 for a height from its content. The owner
  // is the parent.
  virtual BOOL Create(DWORD style, CWnd* parent, UINT id, int height = -1, BOOL messageBarMode = FALSE);

  // Content. Each setter lays the bar out again and repaints it.
  // The text is shown as it is, except that a character of code 8 starts and
  // ends a link: "Read \bthe notes\b first" has one link.
  void SetText(const CString& text, BarElementAlignment alignment = ALIGN_LEFT);
  // The text in parts of the given kinds; links and bold parts are kept in
  // the message text between characters of code 8.
  void SetTextParts(const CStringArray& parts, const CArray<int, int>& kinds,
                    BarElementAlignment alignment = ALIGN_LEFT);
  void RemoveText() { SetText(CString()); }
  // The bar does not own the icon.
  void SetIcon(HICON icon, BarElementAlignment alignment = ALIGN_LEFT);
  // The bar keeps its own copy of the bitmap; `transparent` -1 for none.
  void SetBitmap(HBITMAP bitmap, COLORREF transparent, BOOL stretch = FALSE,
                 BarElementAlignment alignment = ALIGN_LEFT);
  void RemoveImage();
  void SetImageToolTip(const CString& toolTip, const CString& description = CString());
  // Command 0 gives a button that does nothing; a drop-down button sends its
  // command on the press, a plain one on the release.
  void SetButton(const CString& text, UINT command, BarElementAlignment alignment = ALIGN_LEFT, BOOL dropDown = TRUE);
  void RemoveButton() { SetButton(CString(), 0); }
  void SetButtonToolTip(const CString& toolTip, const CString& description = CString());
  void EnableButton(BOOL enable = TRUE);
  // A latched button stays drawn as pressed.
  void SetButtonPressed(BOOL latched = TRUE);
  void SetMessageBarMode(BOOL messageBarMode);
  void SetFlatBorder(BOOL flat = TRUE);

  BOOL IsMessageBarMode() const { return m_bIsMessageBarMode; }
  const CString& GetText() const { return m_strText; }
  // The link under a client point as last painted, -1 for none.
  int HitTestLink(CPoint point) const;

  // The areas as last laid out, in client coordinates.
  CRect GetImageRect() const { return m_rectImage; }
  CRect GetTextRect() const { return m_rectDrawText; }
  CRect GetButtonRect() const { return m_rectButton; }
  CRect GetCloseRect() const { return m_rectClose; }
  BOOL IsTextClipped() const { return m_bTextIsTruncated; }
  int GetBarHeight() const { return m_nBarHeight; }

  // Layout and painting.
  void RecalcLayout() override;
  void AdjustLayout() override;
  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  void DoPaint(CDC* pDC) override;
  void OnDrawNonClient() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL CanBeAttached() const override { return FALSE; }

  virtual void OnDrawBackground(CDC* pDC, CRect rect);
  virtual void OnDrawBorder(CDC* pDC, CRect rect);
  virtual void OnDrawText(CDC* pDC, CRect rect, const CString& text);
  virtual void OnDrawImage(CDC* pDC, CRect rect);
  virtual void OnDrawButton(CDC* pDC, CRect rect, const CString& text, BOOL enabled);
  virtual CSize GetTextSize(CDC* pDC, const CString& text);
  // TRUE hides the bar after its close box was clicked.
  virtual BOOL OnClickCloseButton() { return TRUE; }

  // Colours, -1 for the look's: the text, the message bar's information
  // area and the border bands.
  COLORREF m_clrBarText = static_cast<COLORREF>(-1);
  COLORREF m_clrBarBackground = static_cast<COLORREF>(-1);
  COLORREF m_clrBarBorder = static_cast<COLORREF>(-1);
  // The bar shows a message with an information area and a close box.
  BOOL m_bIsMessageBarMode = FALSE;

  // Sizes, in pixels: the non-client bands above and below, the distance to
  // the client edges, and the room between the items.
  int m_nBorderSize = 4;
  int m_nMargin = 4;
  int m_nHorzElementOffset = 4;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT createStruct);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSysColorChange();
  afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
  afx_msg void OnNcPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnRButtonUp(UINT flags, CPoint point);
  afx_msg void OnDestroy();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT hitTest, UINT message);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
  void OnDrawNonClientForPrint(CDC* pDC) override;
  DECLARE_MESSAGE_MAP()

  // Cuts `rect` away from `area`: from its left or right edge, or, when it
  // lies inside, keeping the part on the side `rightSide` names the other.
  void ExcludeRect(CRect& area, const CRect& rect, BOOL rightSide) const;
  // Moves `rect` inside `bounds` less `margin`; with `keepWidth` it keeps its
  // width where it can, otherwise an edge past the bounds is cut.
  static void KeepRectInside(CRect& rect, const CRect& bounds, int margin, BOOL keepWidth);

  CToolTipCtrl* m_pToolTip = nullptr;

  HICON m_hIcon = nullptr;
  CDovoToolBarImages m_Bitmap;
  BOOL m_bStretchImage = FALSE;
  BarElementAlignment m_bmpAlignment = ALIGN_LEFT;
  CRect m_rectImage;
  CString m_strImageToolTip;
  CString m_strImageDescription;

  HFONT m_hFont = nullptr;
  CString m_strText;
  CStringArray m_arTextParts;
  CArray<int, int> m_arTextPartTypes;
  CArray<CRect, const CRect&> m_arLinksRects;
  BarElementAlignment m_textAlignment = ALIGN_LEFT;
  CRect m_rectText;
  CRect m_rectDrawText;
  BOOL m_bTextIsTruncated = FALSE;
  int m_nHotLink = -1;
  int m_nPressedLink = -1;

  CString m_strBtnText;
  CString m_strButtonToolTip;
  CString m_strButtonDescription;
  UINT m_uiBtnID = 0;
  BarElementAlignment m_btnAlignment = ALIGN_LEFT;
  CRect m_rectButton;
  BOOL m_bIsBtnPressed = FALSE;
  BOOL m_bIsBtnHighlighted = FALSE;
  BOOL m_bIsBtnForcePressed = FALSE;
  BOOL m_bTracked = FALSE;
  BOOL m_bBtnEnabled = TRUE;
  BOOL m_bBtnHasDropDownArrow = TRUE;

  int m_nDefaultHeight = -1;
  int m_nBarHeight = 0;
  BOOL m_bFlatBorder = FALSE;

  BOOL m_bIsCloseBtnPressed = FALSE;
  BOOL m_bIsCloseBtnHighlighted = FALSE;
  CRect m_rectClose;

 private:
  // The button acts: it has a command and is enabled.
  BOOL IsButtonActive() const { return m_uiBtnID != 0 && m_bBtnEnabled; }
  BOOL HasImage() const { return m_hIcon != nullptr || m_Bitmap.GetCount() > 0; }
  CSize GetImageSize() const;
  CFont* GetFont() const;
  int GetMessageBarMargin() const;
  int CalcBarHeight();
  void SplitText();
  void UpdateTooltips();
  void AddTools();
  void LayOutAndRepaint();
  // The close box takes its place and its room off the area.
  void PlaceCloseBox(CRect& area);
  // The image, the button and the text, in the client area.
  void PlaceItems(CDC& dc, const CRect& client);
  void DrawBorderBands(CDC& dc);
  void DrawDropDownArrow(CDC* pDC, const CRect& button, int textRight);
  // The part of the text in `font` from `x`; answers its width.
  int DrawTextPart(CDC* pDC, const CString& part, CFont* font, int x, const CRect& rect);
  void SendButtonCommand();
};
