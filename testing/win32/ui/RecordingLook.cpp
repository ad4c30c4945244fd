#include "testing/win32/ui/RecordingLook.h"

#include <cstdio>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"

namespace wintest {

namespace {

// A look becomes current when it is made while none is.
BOOL WithoutCurrentLook() {
  CDovoVisualManager::DestroyInstance(FALSE);
  return FALSE;
}

}  // namespace

RecordingLook::RecordingLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }

RecordingLook::~RecordingLook() = default;

int RecordingLook::count(const std::string& operation) const {
  int calls = 0;
  for (const LookCall& call : m_calls) calls += call.operation == operation ? 1 : 0;
  return calls;
}

std::string RecordingLook::lastArguments(const std::string& operation) const {
  for (auto call = m_calls.rbegin(); call != m_calls.rend(); ++call) {
    if (call->operation == operation) return call->arguments;
  }
  return std::string();
}

std::string RecordingLook::describe(const CWnd* pWnd) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", static_cast<void*>(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr));
  return text;
}

std::string RecordingLook::describe(const CRect& rect) {
  char text[64];
  std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", static_cast<long>(rect.left), static_cast<long>(rect.top),
                static_cast<long>(rect.right), static_cast<long>(rect.bottom));
  return text;
}

void RecordingLook::record(const char* operation, const std::string& arguments) const {
  m_calls.push_back({operation, arguments});
}

BOOL RecordingLook::IsOwnerDrawCaption() {
  record("IsOwnerDrawCaption");
  return m_ownerDrawCaption;
}

BOOL RecordingLook::IsDwmCompositionEnabled() {
  record("IsDwmCompositionEnabled");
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
  return m_ncPaint;
}

BOOL RecordingLook::OnNcActivate(CWnd* pWnd, BOOL bActive) {
  record("OnNcActivate", describe(pWnd) + (bActive ? " active" : " inactive"));
  return CDovoVisualManager::OnNcActivate(pWnd, bActive);
}

BOOL RecordingLook::OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect) {
  record("OnFillDialog", describe(pDlg) + " " + describe(rect));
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
  record("OnDrawRibbonProgressBar", "range=" + std::to_string(pProgress->GetRangeMin()) + ".." +
                                        std::to_string(pProgress->GetRangeMax()) +
                                        " pos=" + std::to_string(pProgress->GetPos()) + " " + describe(rectProgress) +
                                        " chunk=" + describe(rectChunk) + (bInfiniteMode ? " infinite" : "") +
                                        (CDovoToolBarImages::IsDrawingOnGlass() ? " glass" : ""));
  CDovoVisualManager::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
}

}  // namespace wintest
