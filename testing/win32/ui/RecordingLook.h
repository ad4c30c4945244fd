#pragma once
#include <afxwin.h>

#include <string>
#include <vector>

#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace wintest {

// One operation a window asked of the look, with its arguments as text.
struct LookCall {
  std::string operation;
  std::string arguments;
};

// A look for tests, current from its construction to its end: it records
// every operation the dialog layer and the controls ask of it, with their
// arguments, and answers the queries from the fields below; the drawing
// itself is the classic look's. Windows are named by their handles, rectangles
// as "left,top,right,bottom" (see describe below).
class RecordingLook : public CDovoVisualManager {
 public:
  // Replaces the current look.
  RecordingLook();
  ~RecordingLook() override;

  const std::vector<LookCall>& calls() const { return m_calls; }
  int count(const std::string& operation) const;
  // The arguments of the operation's last call; empty when it was not called.
  std::string lastArguments(const std::string& operation) const;
  void clear() { m_calls.clear(); }

  static std::string describe(const CWnd* pWnd);
  static std::string describe(const CRect& rect);
  static std::string describe(COLORREF colour);

  // Answers.
  BOOL m_ownerDrawCaption = FALSE;
  BOOL m_dwmCompositionEnabled = FALSE;
  BOOL m_smallSystemBorder = FALSE;
  BOOL m_darkTheme = FALSE;
  BOOL m_whiteBackgroundAllowed = TRUE;
  CSize m_ncButtonSize = CSize(0, 0);
  // TRUE: the look placed the caption buttons itself.
  BOOL m_layoutCaptionButtons = FALSE;
  BOOL m_setWindowRegion = FALSE;
  BOOL m_ncPaint = FALSE;
  // FALSE lets the dialog fall back to the system's background.
  BOOL m_fillDialog = TRUE;
  // The tooltip style the look gives; its corner cut, (0, 0) for none.
  CDovoToolTipStyle m_toolTipStyle;
  CSize m_toolTipCorner = CSize(0, 0);
  // TRUE: the look fills push buttons with m_pushButtonFace and asks for m_pushButtonText.
  BOOL m_drawPushButton = FALSE;
  COLORREF m_pushButtonFace = RGB(0x20, 0x40, 0x60);
  COLORREF m_pushButtonText = static_cast<COLORREF>(-1);
  BOOL m_focusOnPushButton = TRUE;
  CSize m_checkRadioSize = CSize(13, 13);
  BOOL m_ownerDrawStaticFrame = FALSE;
  // -1: the look's own answer.
  COLORREF m_disabledTextColor = static_cast<COLORREF>(-1);
  COLORREF m_urlLinkColor = static_cast<COLORREF>(-1);
  COLORREF m_urlLinkHoverColor = static_cast<COLORREF>(-1);
  CSize m_glyphImageSize = CSize(9, 9);
  // The tree's colours by item state; -1 (CLR_DEFAULT for lines) keeps the tree's own.
  enum TreeState { kTreeNormal, kTreeSelectedUnfocused, kTreeSelectedFocused, kTreeDisabled, kTreeStates };
  COLORREF m_treeFill[kTreeStates] = {static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1),
                                      static_cast<COLORREF>(-1)};
  COLORREF m_treeText[kTreeStates] = {static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1),
                                      static_cast<COLORREF>(-1)};
  COLORREF m_treeLine = CLR_DEFAULT;
  // FALSE: the look clears the line flag of the property sheet's header strip.
  BOOL m_propSheetHeaderLine = TRUE;

  BOOL IsOwnerDrawCaption() override;
  BOOL IsDwmCompositionEnabled() override;
  BOOL IsSmallSystemBorder() const override;
  BOOL IsDarkTheme() const override;
  BOOL IsWhiteBackgroundAllowed() const override;
  CSize GetNcBtnSize(BOOL bSmall) const override;
  BOOL OnLayoutCaptionButtons(CWnd* pWnd, const CObList& lstSysButtons, CRect rectCaption) override;
  BOOL OnSetWindowRegion(CWnd* pWnd, int cx, int cy) override;
  BOOL OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw) override;
  BOOL OnNcActivate(CWnd* pWnd, BOOL bActive) override;
  BOOL OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect) override;
  void OnFillWhiteDialog(CDC* pDC, CWnd* pDlg, CRect rect) override;
  CBrush& GetDlgBackBrush(CWnd* pDlg) override;
  void OnDrawDialogSizeGrip(CDC* pDC, CWnd* pDlg, CRect rect) override;
  BOOL OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPRECT pRectClip = nullptr) override;
  // Notes " glass" while the drawing-on-glass flag is set.
  void OnDrawRibbonProgressBar(CDC* pDC, CDovoRibbonProgressBar* pProgress, CRect rectProgress, CRect rectChunk,
                               BOOL bInfiniteMode) override;
  BOOL GetToolTipStyle(CDovoToolTipStyle& params, UINT nType = static_cast<UINT>(-1)) override;
  void OnFillToolTip(CDC* pDC, CDovoToolTipCtrl* pToolTip, CRect rect, COLORREF& clrText, COLORREF& clrLine) override;
  void GetToolTipTextMargins(CSize& size, CDovoToolTipCtrl* pToolTip) override;
  BOOL OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) override;
  BOOL IsDrawFocusRectOnPushButton(CDovoButton* pButton) override;
  CSize GetCheckRadioDefaultSize() override;
  // The theme's marks are never drawn; the calls are recorded.
  BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled, BOOL bPressed) override;
  BOOL DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled, BOOL bPressed) override;
  void OnDrawCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
  void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
  BOOL IsOwnerDrawStaticFrame(CDovoStatic* pStatic) override;
  void OnDrawEtchedSeparator(CDC* pDC, CDovoStatic* pStatic, CRect rect, BOOL bHorz) override;
  COLORREF GetDisabledTextColor() override;
  BOOL DrawTextOnGlass(CDC* pDC, const CString& strText, CRect rect, DWORD dwFlags, int nGlowSize,
                       COLORREF clrText) override;
  void OnDrawGroup(CDC* pDC, CDovoGroup* pGroup, CRect rect, const CString& strCaption) override;
  COLORREF GetURLLinkColor(CDovoButton* pLinkButton, BOOL bHover) override;
  void GetGlyphImageSize(CSize& size, BOOL bSmall) override;
  COLORREF OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                             BOOL bSelected) override;
  void OnDrawPin(CDC* pDC, const CRect& rect, BOOL bIsPinned, BOOL bBlack, BOOL bHot, BOOL bPressed,
                 BOOL bHighlighted) override;
  COLORREF GetTreeControlFillColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
  COLORREF GetTreeControlTextColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
  COLORREF GetTreeControlLineColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
  void OnDrawWindowBorder(CWnd* pWnd) override;
  void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass) override;
  void OnFillPropSheetHeaderArea(CDC* pDC, CDovoPropertySheet* pPropSheet, CRect rect, BOOL& bDrawLine) override;

 private:
  void record(const char* operation, const std::string& arguments = std::string()) const;
  // Records the tree query and names the state it answers for.
  TreeState treeState(const char* operation, CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                      BOOL bDisabled) const;

  mutable std::vector<LookCall> m_calls;
};

}  // namespace wintest
