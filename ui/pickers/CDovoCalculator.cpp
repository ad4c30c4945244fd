#include "ui/pickers/CDovoCalculator.h"

#include <algorithm>

#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"

namespace {

// Ctrl as it was when the key message came, not as it is by now.
BOOL IsCtrlDown() { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }

CRect ToCRect(const DovoCalculatorRect& rect) { return CRect(rect.left, rect.top, rect.right, rect.bottom); }

}  // namespace

BEGIN_MESSAGE_MAP(CDovoCalculator, CDovoPopupMenuBar)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_GETDLGCODE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDovoCalculator::CDovoCalculator(double dblValue, UINT /*nID*/, CDovoEdit* pParentEdit)
    : m_engine(dblValue), m_pParentEdit(pParentEdit) {
  Rebuild();
}

CDovoCalculator::CDovoCalculator(double dblValue, UINT /*nID*/, CDovoRibbonComboBox* pParentCombo)
    : m_engine(dblValue), m_pParentEdit(nullptr), m_pParentCombo(pParentCombo) {
  Rebuild();
}

void CDovoCalculator::Rebuild() {
  m_keys = DovoCalculatorKeys(m_extraKeyIds, m_extraStrings);
  const bool hasExtras = !m_extraKeyIds.empty() || !m_extraStrings.empty();
  m_nRows = DovoCalculatorRows(m_keys.size(), hasExtras);
  m_nColumns = 5;
  m_nPressedKey = -1;
  if (GetSafeHwnd() == nullptr) return;
  Layout();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoCalculator::SetExtraStringList(const CStringList& lstStrings) {
  m_extraStrings.clear();
  for (POSITION pos = lstStrings.GetHeadPosition(); pos != nullptr;) {
    m_extraStrings.emplace_back(lstStrings.GetNext(pos).GetString());
  }
  Rebuild();
}

void CDovoCalculator::SetExtraCommandIdList(const CList<UINT, UINT>& lstCommands) {
  m_extraKeyIds.clear();
  for (POSITION pos = lstCommands.GetHeadPosition(); pos != nullptr;) m_extraKeyIds.push_back(lstCommands.GetNext(pos));
  Rebuild();
}

void CDovoCalculator::SetDisplayFormat(LPCTSTR lpszFormat) {
  m_engine.SetDisplayFormat(lpszFormat);
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoCalculator::SetValue(double dblValue) {
  m_engine.SetValue(dblValue);
  if (GetSafeHwnd() != nullptr) InvalidateRect(m_rectDisplay);
}

int CDovoCalculator::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
  Layout();
  return 0;
}

void CDovoCalculator::OnSize(UINT nType, int cx, int cy) {
  CDovoPopupMenuBar::OnSize(nType, cx, cy);
  Layout();
  Invalidate();
}

void CDovoCalculator::Layout() {
  m_keyRects.clear();
  m_rectDisplay.SetRectEmpty();
  if (GetSafeHwnd() == nullptr) return;
  CRect rectClient;
  GetClientRect(rectClient);
  CClientDC dc(this);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  TEXTMETRIC metrics{};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(oldFont);
  const DovoCalculatorPlaces places =
      DovoPlaceCalculatorKeys({rectClient.left, rectClient.top, rectClient.right, rectClient.bottom}, m_keys.size(),
                              m_nColumns, m_nRows, metrics.tmHeight);
  m_nMargin = places.margin;
  m_rectDisplay = ToCRect(places.display);
  for (const DovoCalculatorRect& rect : places.keys) m_keyRects.push_back(ToCRect(rect));
}

CRect CDovoCalculator::GetKeyRect(UINT nKeyId, int nDigit) const {
  for (size_t index = 0; index < m_keys.size() && index < m_keyRects.size(); ++index) {
    if (m_keys[index].keyId == nKeyId && m_keys[index].digit == nDigit) return m_keyRects[index];
  }
  return CRect();
}

CSize CDovoCalculator::CalcSize(BOOL /*bVertical*/) const {
  if (m_keys.empty()) return CSize(0, 0);
  CWindowDC dc(nullptr);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const int margin = m_nMargin;
  CSize cell(25 + 2 * margin, 25 + 2 * margin);
  auto fit = [&](const CString& label) {
    const CSize text = dc.GetTextExtent(label);
    cell.cx = std::max<int>(cell.cx, text.cx + 2 * margin + 8);
    cell.cy = std::max<int>(cell.cy, text.cy + 2 * margin + 8);
  };
  fit(GetDisplayText());
  for (const DovoCalculatorKeyDef& key : m_keys) fit(key.label.c_str());
  dc.SelectObject(oldFont);
  return CSize(m_nColumns * cell.cx + 2 * margin, dovoGlobalData.m_textHeight + m_nRows * cell.cy + 6 * margin);
}

int CDovoCalculator::HitTestKey(CPoint point) const {
  for (size_t index = 0; index < m_keyRects.size(); ++index) {
    if (m_keyRects[index].PtInRect(point)) return static_cast<int>(index);
  }
  return -1;
}

void CDovoCalculator::PressKey(size_t index) {
  const DovoCalculatorKeyDef& key = m_keys[index];
  if (m_engine.HasError() && key.keyId != DovoCalculatorKey::kClearEntry && key.keyId != DovoCalculatorKey::kClear) {
    return;
  }
  if (key.keyId >= DovoCalculatorKey::kFirstText) {
    const UINT keyId = key.keyId;
    m_engine.PressKey(keyId);
    if (m_pParentEdit != nullptr) {
      m_pParentEdit->OnCalculatorUserCommand(this, keyId);
    } else if (m_pParentCombo != nullptr) {
      m_pParentCombo->OnCalculatorUserCommand(this, keyId);
    } else {
      OnUserCommand(keyId);
    }
    m_engine.StartNewNumber();
  } else if (key.digit >= 0) {
    m_engine.PressDigit(key.digit);
  } else {
    m_engine.PressKey(key.keyId);
    // A failed calculation stays on the display and writes nothing.
    if (key.keyId == DovoCalculatorKey::kEquals && HasOwner() && !m_engine.HasError()) {
      PutResultIntoOwner();
      ClosePopup();
      return;
    }
  }
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CDovoCalculator::ProcessKey(UINT nCode, BOOL bVirtualKey) {
  if (nCode == VK_ESCAPE && HasOwner()) {
    ClosePopup();
    return TRUE;
  }
  const int found = DovoFindCalculatorKey(m_keys, nCode, bVirtualKey != FALSE, IsCtrlDown() != FALSE);
  if (found < 0) return FALSE;
  PressKey(static_cast<size_t>(found));
  return TRUE;
}

void CDovoCalculator::PutResultIntoOwner() {
  const CString result = GetDisplayText();
  if (m_pParentCombo != nullptr) {
    if (m_pParentCombo->GetEditText() != result) m_pParentCombo->SetEditText(result);
    return;
  }
  if (m_pParentEdit->GetSafeHwnd() == nullptr) return;
  CString current;
  m_pParentEdit->GetWindowText(current);
  // The same number changes nothing and tells nobody.
  if (result == current) return;
  m_pParentEdit->SetWindowText(result);
  m_pParentEdit->OnAfterUpdate();
}

// Posted: the popup owns this bar and goes with its window.
void CDovoCalculator::ClosePopup() {
  if (auto* popup = dynamic_cast<CDovoPopupMenu*>(GetParent())) popup->PostMessage(WM_CLOSE);
}

void CDovoCalculator::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!ProcessKey(nChar, TRUE)) CDovoPopupMenuBar::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDovoCalculator::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!ProcessKey(nChar, FALSE)) CDovoPopupMenuBar::OnChar(nChar, nRepCnt, nFlags);
}

UINT CDovoCalculator::OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_WANTCHARS; }

void CDovoCalculator::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  SetFocus();
  m_nPressedKey = HitTestKey(point);
  if (m_nPressedKey < 0) return;
  SetCapture();
  Invalidate();
}

void CDovoCalculator::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
  const int pressed = m_nPressedKey;
  m_nPressedKey = -1;
  if (::GetCapture() == m_hWnd) ReleaseCapture();
  if (pressed < 0) return;
  Invalidate();
  if (HitTestKey(point) == pressed) PressKey(static_cast<size_t>(pressed));
}

void CDovoCalculator::OnDestroy() {
  if (m_pParentCombo != nullptr) m_pParentCombo->OnCalculatorClosed(GetParent());
  if (m_pParentEdit != nullptr && m_pParentEdit->m_pCalcPopup == GetParent()) {
    m_pParentEdit->m_pCalcPopup = nullptr;
    if (m_pParentEdit->GetSafeHwnd() != nullptr) m_pParentEdit->SetFocus();
  }
  CDovoPopupMenuBar::OnDestroy();
}

BOOL CDovoCalculator::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoCalculator::DrawKey(CDC& dc, const DovoCalculatorKeyDef& key, const CRect& rect, int state) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect face = rect;
  look->OnDrawCalculatorButton(&dc, face, this, state, static_cast<int>(key.keyId), this);
  dc.SetTextColor(look->GetCalculatorButtonTextColor(key.extraText, static_cast<int>(key.keyId)));
  CRect text = rect;
  dc.DrawText(key.label.c_str(), text, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

void CDovoCalculator::OnPaint() {
  CPaintDC dc(this);
  CRect rectClient;
  GetClientRect(rectClient);
  dc.FillRect(rectClient, &dovoGlobalData.m_brushBarFace);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  dc.SetBkMode(TRANSPARENT);

  const CString shown = GetDisplayText();
  CRect rectDisplay = m_rectDisplay;
  CDovoVisualManager::GetInstance()->OnDrawCalculatorDisplay(&dc, rectDisplay, shown, HasMemory(), this);
  dc.SetTextColor(dovoGlobalData.m_colorWindowText);
  CRect rectText = m_rectDisplay;
  if (HasMemory()) {
    rectText.left += dc.GetTextExtent(L"M").cx;
    CRect rectMemory = m_rectDisplay;
    rectMemory.DeflateRect(4, 2);
    dc.DrawText(L"M", rectMemory, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
  }
  rectText.DeflateRect(4, 2);
  dc.DrawText(shown, rectText, DT_SINGLELINE | DT_RIGHT | DT_VCENTER | DT_NOPREFIX);

  for (size_t index = 0; index < m_keys.size() && index < m_keyRects.size(); ++index) {
    const int state = static_cast<int>(index) == m_nPressedKey ? 1 : 0;
    DrawKey(dc, m_keys[index], m_keyRects[index], state);
  }
  dc.SelectObject(oldFont);
}
