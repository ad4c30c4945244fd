#include "ui/pickers/CDovoCalculator.h"

#include <algorithm>

#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/DovoNumberFormat.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"

namespace {

// The calculator's own keys, row by row; a cell without a command stays empty.
const int kColumns = 5;
const struct {
  const wchar_t* label;
  UINT command;
} kOwnKeys[] = {
    {L"7", CDovoCalculator::kCommandDigit0 + 7}, {L"8", CDovoCalculator::kCommandDigit0 + 8},
    {L"9", CDovoCalculator::kCommandDigit0 + 9}, {L"/", CDovoCalculator::kCommandDivide},
    {L"C", CDovoCalculator::kCommandClear},      {L"4", CDovoCalculator::kCommandDigit0 + 4},
    {L"5", CDovoCalculator::kCommandDigit0 + 5}, {L"6", CDovoCalculator::kCommandDigit0 + 6},
    {L"*", CDovoCalculator::kCommandMultiply},   {L"<", CDovoCalculator::kCommandBackspace},
    {L"1", CDovoCalculator::kCommandDigit0 + 1}, {L"2", CDovoCalculator::kCommandDigit0 + 2},
    {L"3", CDovoCalculator::kCommandDigit0 + 3}, {L"-", CDovoCalculator::kCommandSubtract},
    {L"+/-", CDovoCalculator::kCommandSign},     {L"0", CDovoCalculator::kCommandDigit0},
    {L".", CDovoCalculator::kCommandPoint},      {L"=", CDovoCalculator::kCommandResult},
    {L"+", CDovoCalculator::kCommandAdd},        {L"", CDovoCalculator::kCommandNone},
};

// Sizes in pixels at scale 1.0.
const int kKeyWidth = 30;
const int kKeyHeight = 22;
const int kGap = 3;
const int kDisplayPadding = 4;

// Up to twelve significant digits: enough for money, without the noise of
// binary fractions.
const wchar_t kDefaultDisplayFormat[] = L"%.12g";

int Scaled(int pixels) { return static_cast<int>(pixels * dovoGlobalData.m_dpiScale); }

BOOL IsShiftDown() { return (::GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// The command of a key on the keyboard; none for keys the calculator does
// not take. Only layout-independent keys and the digit row count.
UINT CommandOfKey(UINT nChar) {
  if (nChar >= L'0' && nChar <= L'9' && !IsShiftDown()) return CDovoCalculator::kCommandDigit0 + (nChar - L'0');
  if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9) return CDovoCalculator::kCommandDigit0 + (nChar - VK_NUMPAD0);
  switch (nChar) {
    case VK_DECIMAL:
    case VK_OEM_PERIOD:
    case VK_OEM_COMMA:
      return CDovoCalculator::kCommandPoint;
    case VK_ADD:
      return CDovoCalculator::kCommandAdd;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
      return CDovoCalculator::kCommandSubtract;
    case VK_MULTIPLY:
      return CDovoCalculator::kCommandMultiply;
    case VK_DIVIDE:
      return CDovoCalculator::kCommandDivide;
    case VK_RETURN:
      return CDovoCalculator::kCommandResult;
    case VK_BACK:
      return CDovoCalculator::kCommandBackspace;
    case VK_DELETE:
      return CDovoCalculator::kCommandClear;
    default:
      return CDovoCalculator::kCommandNone;
  }
}

BOOL IsUserCommand(UINT nCommand) { return nCommand > 99; }

}  // namespace

BEGIN_MESSAGE_MAP(CDovoCalculator, CDovoPopupMenuBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDovoCalculator::CDovoCalculator(double dblValue, UINT /*nID*/, CDovoEdit* pParentEdit)
    : m_engine(dblValue), m_pParentEdit(pParentEdit) {}

CDovoCalculator::CDovoCalculator(double dblValue, UINT /*nID*/, CDovoRibbonComboBox* pParentCombo)
    : m_engine(dblValue), m_pParentEdit(nullptr), m_pParentCombo(pParentCombo) {}

void CDovoCalculator::SetExtraStringList(const CStringList& lstStrings) {
  m_lstExtraStrings.RemoveAll();
  m_lstExtraStrings.AddTail(&lstStrings);
}

void CDovoCalculator::SetExtraCommandIdList(const CList<UINT, UINT>& lstCommands) {
  m_lstExtraCommands.RemoveAll();
  m_lstExtraCommands.AddTail(&lstCommands);
}

void CDovoCalculator::SetDisplayFormat(LPCTSTR lpszFormat) {
  // Ribbon descriptions and owners hand formats in from outside: one that
  // would make printf read what is not there is not used.
  m_strDisplayFormat = DovoIsSingleNumberFormat(lpszFormat) ? lpszFormat : L"";
}

CString CDovoCalculator::GetDisplayText() const {
  const wchar_t* format = m_strDisplayFormat.IsEmpty() ? kDefaultDisplayFormat : m_strDisplayFormat.GetString();
  return CString(m_engine.GetDisplayText(format).c_str());
}

std::vector<CDovoCalculator::Key> CDovoCalculator::AllKeys() const {
  std::vector<Key> keys;
  for (const auto& own : kOwnKeys) keys.push_back({own.label, own.command});
  // An extra key needs both its label and its command.
  POSITION label = m_lstExtraStrings.GetHeadPosition();
  POSITION command = m_lstExtraCommands.GetHeadPosition();
  while (label != nullptr && command != nullptr) {
    const CString& text = m_lstExtraStrings.GetNext(label);
    keys.push_back({text, m_lstExtraCommands.GetNext(command)});
  }
  return keys;
}

CRect CDovoCalculator::DisplayRect() const {
  const int width = kColumns * Scaled(kKeyWidth) + (kColumns - 1) * Scaled(kGap);
  return CRect(CPoint(Scaled(kGap), Scaled(kGap)),
               CSize(width, dovoGlobalData.m_textHeight + 2 * Scaled(kDisplayPadding)));
}

CRect CDovoCalculator::GetKeyRect(UINT nCommand) const {
  if (nCommand == kCommandNone) return CRect();
  const std::vector<Key> keys = AllKeys();
  const auto found =
      std::find_if(keys.begin(), keys.end(), [nCommand](const Key& key) { return key.command == nCommand; });
  return found == keys.end() ? CRect() : KeyRectAt(static_cast<int>(found - keys.begin()));
}

CRect CDovoCalculator::KeyRectAt(int index) const {
  const CPoint origin(Scaled(kGap), DisplayRect().bottom + Scaled(kGap));
  const CPoint cell(index % kColumns, index / kColumns);
  return CRect(CPoint(origin.x + cell.x * (Scaled(kKeyWidth) + Scaled(kGap)),
                      origin.y + cell.y * (Scaled(kKeyHeight) + Scaled(kGap))),
               CSize(Scaled(kKeyWidth), Scaled(kKeyHeight)));
}

CSize CDovoCalculator::CalcSize(BOOL /*bVertical*/) const {
  const int rows = static_cast<int>((AllKeys().size() + kColumns - 1) / kColumns);
  const CRect display = DisplayRect();
  return CSize(display.right + Scaled(kGap),
               display.bottom + Scaled(kGap) + rows * (Scaled(kKeyHeight) + Scaled(kGap)));
}

int CDovoCalculator::HitTestKey(CPoint point) const {
  const std::vector<Key> keys = AllKeys();
  for (size_t index = 0; index < keys.size(); ++index) {
    if (keys[index].command != kCommandNone && KeyRectAt(static_cast<int>(index)).PtInRect(point)) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

void CDovoCalculator::ExecuteCommand(UINT nCommand) {
  if (nCommand >= kCommandDigit0 && nCommand <= kCommandDigit0 + 9) {
    m_engine.PressDigit(static_cast<int>(nCommand - kCommandDigit0));
  } else if (IsUserCommand(nCommand)) {
    if (m_pParentEdit != nullptr) m_pParentEdit->OnCalculatorUserCommand(this, nCommand);
    if (m_pParentCombo != nullptr) m_pParentCombo->OnCalculatorUserCommand(this, nCommand);
  } else {
    switch (nCommand) {
      case kCommandPoint:
        m_engine.PressPoint();
        break;
      case kCommandAdd:
        m_engine.PressOperation(DovoCalculatorEngine::Operation::add);
        break;
      case kCommandSubtract:
        m_engine.PressOperation(DovoCalculatorEngine::Operation::subtract);
        break;
      case kCommandMultiply:
        m_engine.PressOperation(DovoCalculatorEngine::Operation::multiply);
        break;
      case kCommandDivide:
        m_engine.PressOperation(DovoCalculatorEngine::Operation::divide);
        break;
      case kCommandSign:
        m_engine.PressSign();
        break;
      case kCommandBackspace:
        m_engine.PressBackspace();
        break;
      case kCommandClear:
        m_engine.Clear();
        break;
      case kCommandResult:
        m_engine.PressResult();
        // A failed calculation stays on the display and writes nothing.
        if (HasOwner() && !m_engine.HasError()) {
          PutResultIntoEdit();
          ClosePopup();
        }
        break;
      default:
        break;
    }
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CDovoCalculator::PutResultIntoEdit() {
  if (m_pParentCombo != nullptr) {
    m_pParentCombo->SetEditText(GetDisplayText());
    return;
  }
  if (m_pParentEdit->GetSafeHwnd() == nullptr) return;
  const CString result = GetDisplayText();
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
  if (nChar == VK_ESCAPE) {
    if (HasOwner()) ClosePopup();
    return;
  }
  const UINT command = CommandOfKey(nChar);
  if (command == kCommandNone) {
    CDovoPopupMenuBar::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  ExecuteCommand(command);
}

UINT CDovoCalculator::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CDovoCalculator::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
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
  if (HitTestKey(point) == pressed) ExecuteCommand(AllKeys()[static_cast<size_t>(pressed)].command);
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

void CDovoCalculator::DrawKey(CDC& dc, const Key& key, CRect rect, int state) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnDrawCalculatorButton(&dc, rect, this, state, static_cast<int>(key.command), this);
  dc.SetTextColor(look->GetCalculatorButtonTextColor(IsUserCommand(key.command), static_cast<int>(key.command)));
  dc.DrawText(key.label, rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

void CDovoCalculator::OnPaint() {
  CPaintDC dc(this);
  CRect rectClient;
  GetClientRect(rectClient);
  dc.FillRect(rectClient, &dovoGlobalData.m_brushBarFace);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  dc.SetBkMode(TRANSPARENT);

  CRect rectDisplay = DisplayRect();
  CDovoVisualManager::GetInstance()->OnDrawCalculatorDisplay(&dc, rectDisplay, GetDisplayText(), FALSE, this);
  rectDisplay.DeflateRect(Scaled(kDisplayPadding), 0);
  dc.SetTextColor(dovoGlobalData.m_colorWindowText);
  dc.DrawText(GetDisplayText(), rectDisplay, DT_SINGLELINE | DT_RIGHT | DT_VCENTER | DT_NOPREFIX);

  const std::vector<Key> keys = AllKeys();
  for (size_t index = 0; index < keys.size(); ++index) {
    if (keys[index].command == kCommandNone) continue;
    const int state = static_cast<int>(index) == m_nPressedKey ? 1 : 0;
    DrawKey(dc, keys[index], KeyRectAt(static_cast<int>(index)), state);
  }
  dc.SelectObject(oldFont);
}
