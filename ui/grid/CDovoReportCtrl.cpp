/*
 * Turns the base grid into a report: it presets selection and grid lines, makes report rows, and
 * keeps the heights and margins that previews need. SetRowHeight derives the group row and preview
 * heights from the base's row height, and the rows read them back when they measure and draw.
 * OnAfterLayout refreshes the automatic left margin once the base layout is done.
 */
#include "ui/grid/CDovoReportCtrl.h"

#include <algorithm>

#include "ui/grid/CDovoReportRow.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoReportCtrl, CDovoGridCtrl)

BEGIN_MESSAGE_MAP(CDovoReportCtrl, CDovoGridCtrl)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

const int kGroupRowExtraHeight = 16;
const int kPreviewExtraHeight = 2;
const int kPreviewBottomMargin = 2;
const int kAutoPreviewIndentInset = 3;

}  // namespace

CDovoReportCtrl::CDovoReportCtrl() {
  m_bWholeRowSel = TRUE;
  m_bDrawFocusRect = TRUE;
  m_bGridLines = FALSE;
  m_bLinesInRowsOnly = FALSE;
}

CDovoReportCtrl::~CDovoReportCtrl() = default;

CDovoGridRow* CDovoReportCtrl::CreateEmptyRow() { return new CDovoReportRow; }

CDovoGridRow* CDovoReportCtrl::CreateGroupRow(CString caption) { return new CDovoReportRow(caption, 0); }

CDovoGridRow* CDovoReportCtrl::CreateMultiLineRow(int /*lines*/) { return CreateRow(GetColumnCount()); }

int CDovoReportCtrl::GetRowExtraOffset() const { return 0; }

int CDovoReportCtrl::GetGroupIndent() const {
  // Three group columns indent by two levels. The lower bound of 0 keeps a grid without group
  // columns from getting a negative indent.
  return std::max(0, m_Columns.GetGroupColumnCount() - 1) * GetHierarchyLevelOffset();
}

void CDovoReportCtrl::SetRowHeight() {
  // The base goes first, because the heights below are built on the row heights it sets.
  CDovoGridCtrl::SetRowHeight();
  if (m_bIsPrinting && m_pPrintDC != nullptr) {
    // Printing has its own heights in printer units and returns early, so the screen heights stay
    // as they were.
    m_PrintParams.groupRowHeight = m_PrintParams.rowHeight + m_PrintParams.ScaleY(kGroupRowExtraHeight);
    TEXTMETRIC metrics = {};
    m_pPrintDC->GetTextMetrics(&metrics);
    m_nPrintPreviewHeight =
        m_bPreview ? m_nPreviewLines * metrics.tmHeight + m_PrintParams.ScaleY(kPreviewExtraHeight) : 0;
    return;
  }
  m_nLargeRowHeight = m_nRowHeight + kGroupRowExtraHeight;
  // Reset before the early return, so that switching previews off leaves no old height behind.
  m_nPreviewHeight = 0;
  if (!m_bPreview || GetSafeHwnd() == nullptr) return;
  CClientDC dc(this);
  CFont* oldFont = SelectGridFont(&dc);
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(oldFont);
  // Three lines of 16 pixels give 3 * 16 + 2 = 50.
  m_nPreviewHeight = m_nPreviewLines * metrics.tmHeight + kPreviewExtraHeight;
}

void CDovoReportCtrl::EnablePreview(BOOL enable, int lines) {
  m_bPreview = enable;
  m_nPreviewLines = std::max(1, lines);
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
    // Heights already measured belong to the old settings; forgetting them makes the rows measure
    // again at the next layout.
    if (auto* row = dynamic_cast<CDovoReportRow*>(m_lstRows.GetNext(pos))) row->ForgetPreviewHeight();
  }
  if (GetSafeHwnd() == nullptr) return;
  // The rows measure against the new limit even where the layout places
  // them before it sets the heights.
  SetRowHeight();
  AdjustLayout();
}

// The CRect holds four margins, not corners. With a row height of 21 and no margins set, a plain
// row gets 10, 21, 10 and 2.
CRect CDovoReportCtrl::GetPreviewMargins(CDovoGridRow* row) const {
  const int half = m_nRowHeight / 2;
  const int top = row != nullptr && row->IsGroup() ? m_nLargeRowHeight : m_nRowHeight;
  return CRect(m_nPreviewLeftMargin < 0 ? half : m_nPreviewLeftMargin, top,
               m_nPreviewRightMargin < 0 ? half : m_nPreviewRightMargin, kPreviewBottomMargin);
}

void CDovoReportCtrl::EnableAutoPreviewIndent(BOOL enable) {
  m_bAutoPreviewIndent = enable;
  // Back to half the row height. With the indent on, the layout that follows replaces it through
  // OnAfterLayout.
  m_nPreviewLeftMargin = -1;
  if (GetSafeHwnd() != nullptr) AdjustLayout();
}

void CDovoReportCtrl::OnAfterLayout() {
  CDovoGridCtrl::OnAfterLayout();
  if (m_bAutoPreviewIndent) m_nPreviewLeftMargin = kAutoPreviewIndentInset + GetWidthBeforePreviewStart();
}

int CDovoReportCtrl::GetWidthBeforePreviewStart() const {
  int width = 0;
  for (int position = m_Columns.Begin(); position != m_Columns.End();) {
    const int column = m_Columns.Next(position);
    // The start column itself is not counted. Without a marked column the loop adds up all the
    // columns it is given.
    if (column == -1 || m_Columns.IsColumnPreviewStart(column)) break;
    width += m_Columns.GetColumnWidth(column);
  }
  return width;
}

CDC* CDovoReportCtrl::GetMeasuringDC() {
  // The DC is kept between calls, so whoever selects a font into it must select the old one back.
  if (m_pMeasuringDC == nullptr && GetSafeHwnd() != nullptr) m_pMeasuringDC = std::make_unique<CClientDC>(this);
  return m_pMeasuringDC.get();
}

// Group rows are filled in the look's colour for them, asked afresh before
// each paint so that a change of look or of system colours shows.
void CDovoReportCtrl::OnPaint() {
  const COLORREF group = CDovoVisualManager::GetInstance()->GetReportCtrlGroupBackgroundColor();
  // The brush is made anew just when the colour differs or there is no brush yet. The old one is
  // deleted first, since a CBrush that still holds a handle cannot take another.
  if (m_ColorData.m_GroupColors.m_clrBackground != group || m_brGroupBackground.GetSafeHandle() == nullptr) {
    m_ColorData.m_GroupColors.m_clrBackground = group;
    if (m_brGroupBackground.GetSafeHandle() != nullptr) m_brGroupBackground.DeleteObject();
    m_brGroupBackground.CreateSolidBrush(group);
  }
  CDovoGridCtrl::OnPaint();
}
