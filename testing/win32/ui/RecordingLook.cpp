/*
 * A visual manager that logs the calls made to it, so that a test can see what a control asked
 * for. An override typically records its name and its arguments as text first, then answers from a
 * field, passes the call on to CDovoVisualManager, or chooses between the two by a field. The log
 * keeps the order of the calls and is read back through count and lastArguments. A few size
 * queries answer without leaving a trace in it.
 */
#include "testing/win32/ui/RecordingLook.h"

#include <cstdio>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoTreeCtrl.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"

namespace wintest {

namespace {

// A look becomes current when it is made while none is.
BOOL WithoutCurrentLook() {
  // The result is only the argument for the base constructor; the call matters for destroying the
  // current look first.
  CDovoVisualManager::DestroyInstance(FALSE);
  return FALSE;
}

}  // namespace

// The argument is evaluated before the base constructor runs, the one moment at which the old look
// can still be removed in time. OnUpdateSystemColors follows once the base and the fields are
// built.
RecordingLook::RecordingLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }

RecordingLook::~RecordingLook() = default;

// Names must match exactly: a recorded "OnDrawCheckBox" does not count as "DrawCheckBox".
int RecordingLook::count(const std::string& operation) const {
  int calls = 0;
  for (const LookCall& call : m_calls) calls += call.operation == operation ? 1 : 0;
  return calls;
}

// Searches from the newest call backwards. An operation that was not recorded gives an empty
// string, so use count to prove that a call took place.
std::string RecordingLook::lastArguments(const std::string& operation) const {
  for (auto call = m_calls.rbegin(); call != m_calls.rend(); ++call) {
    if (call->operation == operation) return call->arguments;
  }
  return std::string();
}

std::string RecordingLook::describe(const CWnd* pWnd) {
  char text[32];
  // A null pointer and an object without a window give the same text. The form of %p depends on
  // the C library, so compare with another result of this function and not with a literal.
  std::snprintf(text, sizeof text, "%p", static_cast<void*>(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr));
  return text;
}

std::string RecordingLook::describe(const CRect& rect) {
  char text[64];
  // A rectangle from (20, 10) to (60, 40) reads "20,10,60,40": edges, not width and height. Four
  // 32-bit numbers with signs and commas take at most 47 characters, so the buffer holds them.
  std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", static_cast<long>(rect.left), static_cast<long>(rect.top),
                static_cast<long>(rect.right), static_cast<long>(rect.bottom));
  return text;
}

std::string RecordingLook::describe(COLORREF colour) {
  // The marker for "no colour given" has to be caught first, or it would print as eight digits. A
  // COLORREF keeps red in its lowest byte, so the digits run blue, green, red: RGB(255, 0, 0)
  // reads "#0000ff".
  if (colour == static_cast<COLORREF>(-1)) return "default";
  char text[16];
  std::snprintf(text, sizeof text, "#%06lx", static_cast<unsigned long>(colour));
  return text;
}

// Const because const overrides such as IsDarkTheme log their calls too.
void RecordingLook::record(const char* operation, const std::string& arguments) const {
  m_calls.push_back({operation, arguments});
}

BOOL RecordingLook::IsOwnerDrawCaption() {
  record("IsOwnerDrawCaption");
  return m_ownerDrawCaption;
}

BOOL RecordingLook::IsDwmCompositionEnabled() {
  record("IsDwmCompositionEnabled");
  // The answer comes from the field and not from the system, so a test can play through both cases
  // on one machine.
  return m_dwmCompositionEnabled;
}

BOOL RecordingLook::IsSmallSystemBorder() const {
  record("IsSmallSystemBorder");
  return m_smallSystemBorder;
}

BOOL RecordingLook::IsDarkTheme() const {
  record("IsDarkTheme");
  return m_darkTheme;
}

BOOL RecordingLook::IsWhiteBackgroundAllowed() const {
  record("IsWhiteBackgroundAllowed");
  return m_whiteBackgroundAllowed;
}

CSize RecordingLook::GetNcBtnSize(BOOL bSmall) const {
  record("GetNcBtnSize", bSmall ? "small" : "large");
  return m_ncButtonSize;
}

BOOL RecordingLook::OnLayoutCaptionButtons(CWnd* pWnd, const CObList& lstSysButtons, CRect rectCaption) {
  // Only the number of buttons is logged, not which they are. Nothing is laid out here, whatever
  // the field answers.
  record("OnLayoutCaptionButtons",
         describe(pWnd) + " buttons=" + std::to_string(lstSysButtons.GetCount()) + " " + describe(rectCaption));
  return m_layoutCaptionButtons;
}

BOOL RecordingLook::OnSetWindowRegion(CWnd* pWnd, int cx, int cy) {
  record("OnSetWindowRegion", describe(pWnd) + " " + std::to_string(cx) + "x" + std::to_string(cy));
  return m_setWindowRegion;
}

BOOL RecordingLook::OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw) {
  record("OnNcPaint",
         describe(pWnd) + " buttons=" + std::to_string(lstSysButtons.GetCount()) + " " + describe(rectRedraw));
  // Nothing is painted here, even when the answer is TRUE.
  return m_ncPaint;
}

BOOL RecordingLook::OnNcActivate(CWnd* pWnd, BOOL bActive) {
  record("OnNcActivate", describe(pWnd) + (bActive ? " active" : " inactive"));
  return CDovoVisualManager::OnNcActivate(pWnd, bActive);
}

BOOL RecordingLook::OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect) {
  record("OnFillDialog", describe(pDlg) + " " + describe(rect));
  // With the field off, the base is not called: nothing is filled and the answer is FALSE. With it
  // on, the base's own result decides.
  return m_fillDialog && CDovoVisualManager::OnFillDialog(pDC, pDlg, rect);
}

void RecordingLook::OnFillWhiteDialog(CDC* pDC, CWnd* pDlg, CRect rect) {
  record("OnFillWhiteDialog", describe(pDlg) + " " + describe(rect));
  CDovoVisualManager::OnFillWhiteDialog(pDC, pDlg, rect);
}

CBrush& RecordingLook::GetDlgBackBrush(CWnd* pDlg) {
  record("GetDlgBackBrush", describe(pDlg));
  return CDovoVisualManager::GetDlgBackBrush(pDlg);
}

void RecordingLook::OnDrawDialogSizeGrip(CDC* pDC, CWnd* pDlg, CRect rect) {
  record("OnDrawDialogSizeGrip", describe(pDlg) + " " + describe(rect));
  CDovoVisualManager::OnDrawDialogSizeGrip(pDC, pDlg, rect);
}

BOOL RecordingLook::OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPRECT pRectClip) {
  record("OnFillParentBarBackground", describe(pWnd));
  return CDovoVisualManager::OnFillParentBarBackground(pWnd, pDC, pRectClip);
}

void RecordingLook::OnDrawRibbonProgressBar(CDC* pDC, CDovoRibbonProgressBar* pProgress, CRect rectProgress,
                                            CRect rectChunk, BOOL bInfiniteMode) {
  // Reads for example "range=0..100 pos=30 0,0,200,20 chunk=0,0,60,20", with " infinite" and "
  // glass" added when they apply. The glass state is no argument but a static setting, so it is
  // read at the moment of the call.
  record("OnDrawRibbonProgressBar", "range=" + std::to_string(pProgress->GetRangeMin()) + ".." +
                                        std::to_string(pProgress->GetRangeMax()) +
                                        " pos=" + std::to_string(pProgress->GetPos()) + " " + describe(rectProgress) +
                                        " chunk=" + describe(rectChunk) + (bInfiniteMode ? " infinite" : "") +
                                        (CDovoToolBarImages::IsDrawingOnGlass() ? " glass" : ""));
  CDovoVisualManager::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
}

BOOL RecordingLook::GetToolTipStyle(CDovoToolTipStyle& params, UINT /*nType*/) {
  record("GetToolTipStyle");
  // Replaces the caller's whole style, and the same one is given for each tooltip type.
  params = m_toolTipStyle;
  return TRUE;
}

void RecordingLook::OnFillToolTip(CDC* pDC, CDovoToolTipCtrl* pToolTip, CRect rect, COLORREF& clrText,
                                  COLORREF& clrLine) {
  record("OnFillToolTip", describe(pToolTip) + " " + describe(rect));
  // Both colours are references handed on to the base; they are not part of the log.
  CDovoVisualManager::OnFillToolTip(pDC, pToolTip, rect, clrText, clrLine);
}

void RecordingLook::GetToolTipTextMargins(CSize& size, CDovoToolTipCtrl* pToolTip) {
  record("GetToolTipTextMargins", describe(pToolTip));
  size = m_toolTipCorner;
}

namespace {

// "state=1 hot pressed enabled": the flags that are set.
std::string describeMark(int state, BOOL hot, BOOL pressed, BOOL enabled) {
  // A flag that is off leaves no word, so a disabled mark shows by the lack of " enabled". The
  // last three parameters share one type and the drawing methods below order theirs differently,
  // so the compiler will not notice a swap.
  return "state=" + std::to_string(state) + (hot ? " hot" : "") + (pressed ? " pressed" : "") +
         (enabled ? " enabled" : "");
}

}  // namespace

BOOL RecordingLook::OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) {
  record("OnDrawPushButton", describe(pButton) + " " + describe(rect));
  // FALSE leaves the button undrawn and clrText as the caller set it. Otherwise the face is filled
  // and the text colour handed back, but the text itself is not drawn here.
  if (!m_drawPushButton) return FALSE;
  pDC->FillSolidRect(rect, m_pushButtonFace);
  clrText = m_pushButtonText;
  return TRUE;
}

BOOL RecordingLook::IsDrawFocusRectOnPushButton(CDovoButton* pButton) {
  record("IsDrawFocusRectOnPushButton", describe(pButton));
  return m_focusOnPushButton;
}

// Not logged, so count finds no calls of this name.
CSize RecordingLook::GetCheckRadioDefaultSize() { return m_checkRadioSize; }

BOOL RecordingLook::DrawCheckBox(CDC*, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled, BOOL bPressed) {
  record("DrawCheckBox", describe(rect) + " " + describeMark(nState, bHighlighted, bPressed, bEnabled));
  // FALSE whatever the arguments, and nothing is drawn. OnDrawCheckBox, logged under its own name,
  // is the one that passes on to the base.
  return FALSE;
}

BOOL RecordingLook::DrawRadioButton(CDC*, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled, BOOL bPressed) {
  // The checked flag stands in for the state, so a checked button reads "state=1" and an unchecked
  // one "state=0".
  record("DrawRadioButton", describe(rect) + " " + describeMark(bChecked, bHighlighted, bPressed, bEnabled));
  return FALSE;
}

void RecordingLook::OnDrawCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) {
  record("OnDrawCheckBox", describe(rect) + " " + describeMark(nState, bHighlighted, bPressed, bEnabled));
  CDovoVisualManager::OnDrawCheckBox(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void RecordingLook::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) {
  record("OnDrawRadioButton", describe(rect) + " " + describeMark(bOn, bHighlighted, bPressed, bEnabled));
  CDovoVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

BOOL RecordingLook::IsOwnerDrawStaticFrame(CDovoStatic* pStatic) {
  record("IsOwnerDrawStaticFrame", describe(pStatic));
  return m_ownerDrawStaticFrame;
}

void RecordingLook::OnDrawEtchedSeparator(CDC* pDC, CDovoStatic* pStatic, CRect rect, BOOL bHorz) {
  record("OnDrawEtchedSeparator", describe(pStatic) + " " + describe(rect) + (bHorz ? " horizontal" : " vertical"));
  CDovoVisualManager::OnDrawEtchedSeparator(pDC, pStatic, rect, bHorz);
}

COLORREF RecordingLook::GetDisabledTextColor() {
  record("GetDisabledTextColor");
  // -1 means that the test set no colour. RGB() leaves the top byte zero, so no colour made with
  // it can be mistaken for the marker.
  return m_disabledTextColor != static_cast<COLORREF>(-1) ? m_disabledTextColor
                                                          : CDovoVisualManager::GetDisabledTextColor();
}

BOOL RecordingLook::DrawTextOnGlass(CDC* pDC, const CString& strText, CRect rect, DWORD dwFlags, int nGlowSize,
                                    COLORREF clrText) {
  char format[16];
  // The flags are logged as one hexadecimal number: DT_CENTER | DT_VCENTER | DT_SINGLELINE is 1 +
  // 4 + 0x20 and reads "0x25".
  std::snprintf(format, sizeof format, "0x%lx", static_cast<unsigned long>(dwFlags));
  // The text is converted to the ANSI code page, so characters it lacks do not survive into the
  // log.
  record("DrawTextOnGlass", std::string(CStringA(strText).GetString()) + " " + describe(rect) + " format=" + format +
                                " glow=" + std::to_string(nGlowSize) + " colour=" + describe(clrText));
  return CDovoVisualManager::DrawTextOnGlass(pDC, strText, rect, dwFlags, nGlowSize, clrText);
}

void RecordingLook::OnDrawGroup(CDC* pDC, CDovoGroup* pGroup, CRect rect, const CString& strCaption) {
  // The text colour is not an argument but whatever the caller selected into the DC. It is read
  // before the base runs, since drawing could change it.
  record("OnDrawGroup", describe(pGroup) + " " + describe(rect) + " " + std::string(CStringA(strCaption).GetString()) +
                            " text=" + describe(pDC->GetTextColor()));
  CDovoVisualManager::OnDrawGroup(pDC, pGroup, rect, strCaption);
}

COLORREF RecordingLook::GetURLLinkColor(CDovoButton* pLinkButton, BOOL bHover) {
  record("GetURLLinkColor", describe(pLinkButton) + (bHover ? " hover" : " plain"));
  // The two colours fall back separately: with only the hover colour set, a plain link still gets
  // the base's colour.
  const COLORREF answer = bHover ? m_urlLinkHoverColor : m_urlLinkColor;
  return answer != static_cast<COLORREF>(-1) ? answer : CDovoVisualManager::GetURLLinkColor(pLinkButton, bHover);
}

void RecordingLook::GetGlyphImageSize(CSize& size, BOOL /*bSmall*/) { size = m_glyphImageSize; }

COLORREF RecordingLook::OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                                          BOOL bSelected) {
  // Here the focus flag is logged as " hot".
  record("OnFillListBoxItem",
         std::to_string(nItem) + " " + describe(rect) + (bFocused ? " hot" : "") + (bSelected ? " selected" : ""));
  return CDovoVisualManager::OnFillListBoxItem(pDC, pListBox, nItem, rect, bFocused, bSelected);
}

void RecordingLook::OnDrawPin(CDC* pDC, const CRect& rect, BOOL bIsPinned, BOOL bBlack, BOOL bHot, BOOL bPressed,
                              BOOL bHighlighted) {
  // The log has " disabled" for bHighlighted, and bPressed goes to the base without being logged.
  record("OnDrawPin", describe(rect) + (bIsPinned ? " pinned" : "") + (bBlack ? " dark" : " light") +
                          (bHot ? " hot" : "") + (bHighlighted ? " disabled" : ""));
  CDovoVisualManager::OnDrawPin(pDC, rect, bIsPinned, bBlack, bHot, bPressed, bHighlighted);
}

// Logs the flags as they came, then reduces them to one state that the callers use as an index, so
// the fill and text tables need an entry for each of the four. Disabled outranks selected, and
// focus counts only with a selection: focused but not selected is kTreeNormal.
RecordingLook::TreeState RecordingLook::treeState(const char* operation, CDovoTreeCtrl* pTreeCtrl, BOOL bSelected,
                                                  BOOL bFocused, BOOL bDisabled) const {
  record(operation, describe(pTreeCtrl) + (bSelected ? " selected" : "") + (bFocused ? " focused" : "") +
                        (bDisabled ? " disabled" : ""));
  if (bDisabled) return kTreeDisabled;
  if (!bSelected) return kTreeNormal;
  return bFocused ? kTreeSelectedFocused : kTreeSelectedUnfocused;
}

COLORREF RecordingLook::GetTreeControlFillColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                BOOL bDisabled) {
  return m_treeFill[treeState("GetTreeControlFillColor", pTreeCtrl, bSelected, bFocused, bDisabled)];
}

COLORREF RecordingLook::GetTreeControlTextColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                BOOL bDisabled) {
  return m_treeText[treeState("GetTreeControlTextColor", pTreeCtrl, bSelected, bFocused, bDisabled)];
}

COLORREF RecordingLook::GetTreeControlLineColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                BOOL bDisabled) {
  // Called just for its log entry; the state is dropped because one line colour serves them all.
  treeState("GetTreeControlLineColor", pTreeCtrl, bSelected, bFocused, bDisabled);
  return m_treeLine;
}

void RecordingLook::OnDrawWindowBorder(CWnd* pWnd) {
  record("OnDrawWindowBorder", describe(pWnd));
  CDovoVisualManager::OnDrawWindowBorder(pWnd);
}

void RecordingLook::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass) {
  record("OnDrawControlBorder", describe(pWnd) + " " + describe(rect) + (bDrawOnGlass ? " glass" : ""));
  CDovoVisualManager::OnDrawControlBorder(pDC, rect, pWnd, bDrawOnGlass);
}

void RecordingLook::OnFillPropSheetHeaderArea(CDC* pDC, CDovoPropertySheet* pPropSheet, CRect rect, BOOL& bDrawLine) {
  record("OnFillPropSheetHeaderArea", describe(pPropSheet) + " " + describe(rect));
  CDovoVisualManager::OnFillPropSheetHeaderArea(pDC, pPropSheet, rect, bDrawLine);
  // Comes after the base, which takes bDrawLine by reference and could set it. The field can only
  // take the line away: when it is on, the value stands as the base left it.
  if (!m_propSheetHeaderLine) bDrawLine = FALSE;
}

}  // namespace wintest
