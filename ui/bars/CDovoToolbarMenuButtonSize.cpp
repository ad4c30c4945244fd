/*
 * Measures a menu button, either as a toolbar button or as a row of a popup menu. The base class
 * measures image and text, then the arrow's room and the margins are added; in a popup menu the
 * bar's row height replaces the measured one. Measuring also changes the item: it records the
 * orientation and rewrites the shortcut after the tab in its text, which must happen before the
 * base class measures that text.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr UINT kLabelRowId = 0xFFFFFFFE;

BOOL IsSystemCommand(UINT id) { return id >= 0xF000 && id <= 0xF1EF; }

}  // namespace

int CDovoToolbarMenuButton::GetArrowExtra(BOOL bHorz) const {
  if (!m_bArrow && !m_bMenuMode) return 0;
  int extra = 0;
  if (m_bMenuMode) {
    extra = bHorz ? dovoGlobalData.m_textWidth : dovoGlobalData.m_textHeight;
  } else {
    const CSize glyph = CDovoGlyphImages::Size();
    extra = bHorz ? glyph.cx : glyph.cy;
    // Large icons double the glyph before the final 2 is taken off: a 9-pixel glyph gives 7, or 16
    // when large.
    if (CDovoToolBar::m_bLargeIcons) extra *= 2;
  }
  return extra - 2;
}

void CDovoToolbarMenuButton::UpdateShortcutLabel() {
  if (!m_bMenuMode || CDovoKeyboardManager::GetInstance() == nullptr || IsSystemCommand(m_nID)) return;
  const int tab = m_strText.Find(L'\t');
  // The old shortcut is cut before the lookup, so repeated measuring does not pile up labels and a
  // removed shortcut disappears.
  if (tab >= 0) m_strText = m_strText.Left(tab);
  CString label;
  if (!GetKeyboardShortcutText(label)) return;
  m_strText += L'\t';
  m_strText += label;
}

CSize CDovoToolbarMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
  m_bHorzMenu = bHorz;
  if (!m_bVisible) return CSize(0, 0);
  const int arrowExtra = GetArrowExtra(bHorz);
  UpdateShortcutLabel();

  CFont* oldFont = m_nID == kLabelRowId ? pDC->SelectObject(&dovoGlobalData.m_fontMainBold) : nullptr;
  CSize size = CDovoToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
  if (oldFont != nullptr) pDC->SelectObject(oldFont);

  if (auto* menuBar = dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent)) {
    size.cy = menuBar->GetRowHeight();
    // A drop-down list sizes its own rows.
    if (auto* listBar = dynamic_cast<CDovoDropDownListBar*>(menuBar)) {
      // The list receives the size with the row height set, but without the arrow's room and the
      // margins added below.
      return listBar->GetList().OnGetItemSize(pDC, this, size);
    }
  }
  const int margin = CDovoVisualManager::GetInstance()->GetMenuImageMargin();
  if (bHorz) {
    size.cx += arrowExtra;
  } else {
    size.cy += arrowExtra;
  }
  if (m_bMenuMode) {
    size.cx += 6 + sizeDefault.cx;
  } else if (bHorz) {
    size.cx += 2 * margin;
  } else {
    size.cy += 2 * margin;
  }
  return size;
}
