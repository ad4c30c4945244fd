/*
 * Builds the calculator's buttons from the key table, places them and keeps the display in step
 * with the engine. Button 0 is the display and the keys follow it; Rebuild sets this order, and
 * GetDisplay and AdjustLocations count on it. A change to the extra keys remakes the buttons and
 * then lays them out. A change to the value goes to the engine first and then through
 * UpdateDisplay, which copies the text and memory state into the display button.
 */
#include "ui/pickers/CDovoCalculator.h"

#include <algorithm>
#include <memory>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/pickers/CCalculatorButton.h"
#include "ui/pickers/CCalculatorDisplay.h"

IMPLEMENT_DYNCREATE(CDovoCalculator, CDovoToolBar)

BEGIN_MESSAGE_MAP(CDovoCalculator, CDovoPopupMenuBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSELEAVE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_GETDLGCODE()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {

CRect ToCRect(const DovoCalculatorRect& rect) { return CRect(rect.left, rect.top, rect.right, rect.bottom); }

}  // namespace

CDovoCalculator::CDovoCalculator(double dblValue, UINT nID, CDovoEdit* pParentEdit)
    : m_engine(dblValue), m_nPromptCommand(nID), m_pParentEdit(pParentEdit) {
  // The keys are the calculator's own: never customized, no image column.
  m_locked = TRUE;
  m_bNoGutter = TRUE;
}

// The cast selects the constructor that takes an edit; a bare nullptr would fit both pointer
// overloads and not compile. At most one of the two owners is therefore set by the constructors.
CDovoCalculator::CDovoCalculator(double dblValue, UINT nID, CDovoRibbonComboBox* pParentCombo)
    : CDovoCalculator(dblValue, nID, static_cast<CDovoEdit*>(nullptr)) {
  m_pParentCombo = pParentCombo;
}

BOOL CDovoCalculator::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  m_rectDisplay.SetRectEmpty();
  return CDovoPopupMenuBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CDovoCalculator::CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID) {
  EnableLargeIconScaling(FALSE);
  if (!Create(pParentWnd, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, nID)) return FALSE;
  SetBarStyle(GetBarStyle() & ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
  MoveWindow(rect);
  // Raises the control above its siblings without moving, sizing or activating it; the zeros are
  // ignored because of the flags.
  SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetOwner(pParentWnd);
  m_nPromptCommand = nID;
  // The keys' commands go to the dialog, not to a frame it may not have.
  m_bRouteToFrameIfOwnerNotFrame = FALSE;
  InheritParentVisualStyle(pParentWnd);
  m_bIsDlgControl = dynamic_cast<CDialog*>(pParentWnd) != nullptr;
  m_bVisualManagerStyle = CDovoPopupMenuBar::IsVisualManagerStyle();
  return TRUE;
}

int CDovoCalculator::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
  m_images.SetImageSize(CSize(25, 20));
  if (m_images.Load(kKeyImagesId)) {
    m_images.SmoothResize(dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0);
  }
  MakeTints();
  // The focus the calculator takes is not handed back after each key.
  m_bKeepHotWhileFocused = FALSE;
  Rebuild();
  // Clicks outside reach the calculator, which closes its popup on them.
  if (HasOwner()) SetCapture();
  return 0;
}

LRESULT CDovoCalculator::OnChangeVisualManager(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  MakeTints();
  return 0;
}

void CDovoCalculator::MakeTints() {
  // Without loaded images there is nothing to tint, and the three strips stay as they are.
  if (m_images.GetCount() == 0) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const struct {
    CDovoToolBarImages& strip;
    BOOL extraText;
    UINT keyId;
  } tints[] = {
      {m_imagesDigits, FALSE, DovoCalculatorKey::kDigit},
      {m_imagesOperations, FALSE, DovoCalculatorKey::kClearEntry},
      {m_imagesExtraText, TRUE, DovoCalculatorKey::kFirstText},
  };
  // Each strip is emptied and copied afresh from the loaded images before it is tinted. A second
  // change of look thus starts from the original colours, not from the previous tint.
  for (const auto& tint : tints) {
    tint.strip.Clear();
    m_images.CopyTo(tint.strip);
    tint.strip.AdaptColors(RGB(0, 0, 0), look->GetCalculatorButtonTextColor(tint.extraText, tint.keyId), FALSE);
  }
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoCalculator::Rebuild() {
  RemoveAllButtons();
  auto insert = [this](std::unique_ptr<CDovoToolbarButton> button) {
    // An index of 0 or more means the bar has taken the button, so the pointer lets go of it. A
    // refused button is deleted when the lambda returns.
    if (InsertButton(button.get()) >= 0) button.release();
  };
  insert(std::make_unique<CCalculatorDisplay>(GetDisplayText()));
  for (const DovoCalculatorKeyDef& key : DovoCalculatorKeys(m_extraKeyIds, m_extraStrings)) {
    insert(std::make_unique<CCalculatorButton>(key));
  }
  const bool hasExtras = !m_extraKeyIds.empty() || !m_extraStrings.empty();
  // The rows are counted from the keys, the display left out.
  m_nRows = DovoCalculatorRows(static_cast<size_t>(GetCount()) - 1, hasExtras);
  m_nColumns = 5;
  // The new display button starts with its memory flag clear, while the engine keeps its memory
  // across a rebuild. This call brings the mark back.
  UpdateDisplay();
}

void CDovoCalculator::RebuildAndLayOut() {
  // Before the window exists the extra keys are only stored; OnCreate calls Rebuild, which picks
  // them up.
  if (GetSafeHwnd() == nullptr) return;
  Rebuild();
  AdjustLocations();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoCalculator::SetExtraStringList(const CStringList& lstStrings) {
  m_extraStrings.clear();
  // GetNext moves the position on, so the loop needs no step of its own.
  for (POSITION pos = lstStrings.GetHeadPosition(); pos != nullptr;) {
    m_extraStrings.emplace_back(lstStrings.GetNext(pos).GetString());
  }
  RebuildAndLayOut();
}

void CDovoCalculator::SetExtraCommandIdList(const CList<UINT, UINT>& lstCommands) {
  m_extraKeyIds.clear();
  for (POSITION pos = lstCommands.GetHeadPosition(); pos != nullptr;) m_extraKeyIds.push_back(lstCommands.GetNext(pos));
  RebuildAndLayOut();
}

void CDovoCalculator::SetDisplayFormat(LPCTSTR lpszFormat) {
  m_engine.SetDisplayFormat(lpszFormat);
  UpdateDisplay();
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoCalculator::SetValue(double dblValue) {
  m_engine.SetValue(dblValue);
  UpdateDisplay();
}

CCalculatorDisplay* CDovoCalculator::GetDisplay() const { return dynamic_cast<CCalculatorDisplay*>(GetButton(0)); }

void CDovoCalculator::UpdateDisplay() {
  CCalculatorDisplay* display = GetDisplay();
  // No display button exists before the first Rebuild. A value set that early stays in the engine,
  // and Rebuild reads it from there.
  if (display == nullptr) return;
  display->m_strText = GetDisplayText();
  display->m_bMemory = HasMemory();
  if (GetSafeHwnd() != nullptr) RedrawWindow(m_rectDisplay, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoCalculator::OnSize(UINT nType, int cx, int cy) {
  CDovoPopupMenuBar::OnSize(nType, cx, cy);
  Invalidate();
}

void CDovoCalculator::AdjustLocations() {
  // The popup holding the bar resizes itself for its shadow meanwhile.
  if (GetSafeHwnd() == nullptr || GetCount() == 0 || m_bResizing) return;
  CRect rectClient;
  GetClientRect(rectClient);
  TEXTMETRIC metrics{};
  {
    CClientDC dc(this);
    CFont* oldFont = SelectDefaultFont(&dc);
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(oldFont);
  }
  // The early return for an empty bar keeps this subtraction from wrapping below zero.
  const size_t keyCount = static_cast<size_t>(GetCount()) - 1;
  const DovoCalculatorPlaces places =
      DovoPlaceCalculatorKeys({rectClient.left, rectClient.top, rectClient.right, rectClient.bottom}, keyCount,
                              m_nColumns, m_nRows, metrics.tmHeight);
  m_nMargin = places.margin;
  m_rectDisplay = ToCRect(places.display);
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    CDovoToolbarButton* button = m_Buttons.GetNext(position);
    // The display takes index 0, so a key's place is one less than its button index: button 3 gets
    // places.keys[2].
    const CRect rect = index == 0 ? m_rectDisplay : ToCRect(places.keys[index - 1]);
    if (rect == button->m_rect) continue;
    button->m_rect = rect;
    button->OnMove();
  }
  UpdateTooltips();
}

// Both the ID and the digit must match, so the default digit of -1 finds only keys that are not
// digits. The display fails the cast and is passed over.
CRect CDovoCalculator::GetKeyRect(UINT nKeyId, int nDigit) const {
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    const auto* key = dynamic_cast<const CCalculatorButton*>(m_Buttons.GetNext(position));
    if (key != nullptr && key->m_nKeyId == nKeyId && key->m_nDigit == nDigit) return key->m_rect;
  }
  return CRect();
}

CSize CDovoCalculator::CalcSize(BOOL /*bVertical*/) const {
  if (GetCount() == 0) return CSize(0, 0);
  // A DC for the whole screen lets the size be worked out before the bar has a window.
  CWindowDC dc(nullptr);
  CFont* oldFont = const_cast<CDovoCalculator*>(this)->SelectDefaultFont(&dc);
  const int margin = m_nMargin;
  // All cells share one size, that of the largest need. With a margin of 3 a cell starts at 31 x
  // 31, and a text 40 wide raises the width to 40 + 6 + 8 = 54. Five columns then take 5 * 54 + 6
  // = 276. The display's text is measured along with the labels, so a long value widens the
  // columns too.
  CSize cell(25 + 2 * margin, 25 + 2 * margin);
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    const CSize text = dc.GetTextExtent(m_Buttons.GetNext(position)->m_strText);
    cell.cx = std::max<int>(cell.cx, text.cx + 2 * margin + 8);
    cell.cy = std::max<int>(cell.cy, text.cy + 2 * margin + 8);
  }
  dc.SelectObject(oldFont);
  return CSize(m_nColumns * cell.cx + 2 * margin, dovoGlobalData.m_textHeight + m_nRows * cell.cy + 6 * margin);
}

void CDovoCalculator::Serialize(CArchive& ar) {
  // A part that cannot be read whole throws before the keys are touched.
  CDovoPopupMenuBar::Serialize(ar);
  // Storing ends with the toolbar's part. After loading, the buttons are made again from the extra
  // lists this object already holds, because the archive carries neither those lists nor the
  // engine's state here.
  if (ar.IsStoring()) return;
  Rebuild();
  AdjustLocations();
}
