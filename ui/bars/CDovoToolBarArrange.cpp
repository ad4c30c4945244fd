/*
 * Sizes a toolbar, wraps its buttons into rows and places them in the window. Each calculation
 * copies the buttons into a BarLayout, lets CDovoToolBarLayout work on the copy and stores back
 * just the wraps or the places. The order matters: AdjustLayout marks the labelled buttons, fits
 * the bar to its rebar band or parent and then calls AdjustLocations, which reads the client area
 * that results. Sizing goes the same way: the label row height is measured first, SizeToLength
 * stores the wraps, and CalcSize reads them again from the buttons.
 */
#include <algorithm>
#include <vector>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoDropDownToolBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolBarLayout.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/foundation/DovoParentFrameWnd.h"

namespace {

// Serves both as a length without limit and as a mark: CalcLayout returns it for a stretched side,
// and FitToParent looks for exactly this value to put the parent's extent in its place.
constexpr int kUnbounded = 32767;
// A toolbar never gets smaller than this along and across its orientation.
constexpr int kMinimumLength = 40;
constexpr int kMinimumThickness = 16;
constexpr int kChevronReach = 10;

// Measures the bar's buttons in a client DC with the bar's font: its own
// across a horizontal bar, the vertical font down a vertical one.
class ButtonMeasure : public CDovoToolBarMeasure {
 public:
  // The old font is kept so that the destructor can select it back while m_dc still exists; the
  // members are destroyed after the destructor's body has run.
  explicit ButtonMeasure(CDovoToolBar& bar) : m_bar(bar), m_dc(&bar) {
    m_pOldFont = bar.IsHorizontal() ? bar.SelectDefaultFont(&m_dc) : m_dc.SelectObject(&dovoGlobalData.m_fontVertDown);
  }
  ~ButtonMeasure() override {
    if (m_pOldFont != nullptr) m_dc.SelectObject(m_pOldFont);
  }
  ButtonMeasure(const ButtonMeasure&) = delete;
  ButtonMeasure& operator=(const ButtonMeasure&) = delete;

  // An index without a button measures as empty. The button's natural width is kept, but in a
  // labelled horizontal bar its height gives way to the common row height, so m_nLabelRowHeight
  // and m_bLabelRowValid must be up to date before a layout runs.
  CSize MeasureButton(int index, CSize defaultSize, BOOL horizontal) override {
    CDovoToolbarButton* pButton = m_bar.GetButton(index);
    if (pButton == nullptr) return CSize(0, 0);
    CSize size = pButton->OnCalculateSize(&m_dc, defaultSize, horizontal);
    // Labels make one row height for all buttons.
    if (horizontal && (m_bar.m_bLabelRowValid || pButton->m_bTextBelow)) size.cy = m_bar.GetRowHeight();
    return size;
  }

 private:
  CDovoToolBar& m_bar;
  CClientDC m_dc;
  CFont* m_pOldFont = nullptr;
};

// The layout of the bar's buttons as they stand; Store* write its results back.
class BarLayout {
 public:
  explicit BarLayout(CDovoToolBar& bar)
      : m_bar(bar),
        m_measure(bar),
        m_layout(m_measure, CSize(bar.GetColumnWidth(), bar.GetRowHeight()), bar.GetButtonSize()) {
    for (POSITION position = bar.m_Buttons.GetHeadPosition(); position != nullptr;) {
      const CDovoToolbarButton* pButton = bar.m_Buttons.GetNext(position);
      if (pButton == nullptr) break;
      CDovoToolBarLayout::Item item;
      item.separator = pButton->IsSeparator();
      item.shown = pButton->m_bVisible;
      item.wrap = pButton->m_bWrap;
      item.hidden = pButton->m_bIsHidden;
      item.rect = pButton->m_rect;
      m_layout.items.push_back(item);
    }
    CCustomizeButton* pChevron = bar.GetCustomizeButton();
    m_layout.horizontal = bar.IsHorizontal();
    m_layout.floating = bar.IsFloating();
    m_layout.customizeMode = CDovoToolBar::IsCustomizeMode();
    // The chevron takes part as such only while it is the last button of the list.
    m_layout.hasChevron = pChevron != nullptr && !bar.m_Buttons.IsEmpty() && bar.m_Buttons.GetTail() == pChevron;
    // The signed comparison makes an id of all ones count as no command, just like 0.
    m_layout.chevronHasCommand = pChevron != nullptr && static_cast<int>(pChevron->m_uiCustomizeCmdId) > 0;
    m_layout.chevronEmpty = pChevron != nullptr && pChevron->m_bIsEmpty;
    m_layout.centreRows = m_layout.floating && bar.m_bTextLabels;
  }

  // Gives callers the layout itself, so that they can run it or override an input such as floating
  // before they store the results.
  CDovoToolBarLayout* operator->() { return &m_layout; }

  // Writes back the row breaks alone. Rectangles and hidden flags stay as they were until
  // AdjustLocations stores the places.
  void StoreWraps() {
    int index = 0;
    for (POSITION position = m_bar.m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
      CDovoToolbarButton* pButton = m_bar.m_Buttons.GetNext(position);
      if (pButton == nullptr || index >= static_cast<int>(m_layout.items.size())) break;
      pButton->m_bWrap = m_layout.items[index].wrap;
    }
  }

  // Places and shows each button, telling it of every change, and lists the
  // buttons behind the chevron.
  void StorePlaces() {
    int index = 0;
    for (POSITION position = m_bar.m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
      CDovoToolbarButton* pButton = m_bar.m_Buttons.GetNext(position);
      if (pButton == nullptr || index >= static_cast<int>(m_layout.items.size())) break;
      const CDovoToolBarLayout::Item& item = m_layout.items[index];
      if (pButton->m_bIsHidden != item.hidden) {
        // The flag is set before OnShow, and the rectangle below before OnMove, so a button that
        // looks at its own state in these calls finds the new one.
        pButton->m_bIsHidden = item.hidden;
        pButton->OnShow(!item.hidden);
      }
      if (pButton->m_rect != item.rect) {
        pButton->m_rect = item.rect;
        pButton->OnMove();
      }
    }
    CCustomizeButton* pChevron = m_bar.GetCustomizeButton();
    if (pChevron == nullptr) return;
    pChevron->m_bIsEmpty = m_layout.chevronEmpty;
    // The list is rebuilt from scratch on each pass. It borrows the buttons from m_Buttons, so
    // emptying it deletes nothing.
    pChevron->m_lstInvisibleButtons.RemoveAll();
    for (const int hidden : m_layout.overflow) pChevron->m_lstInvisibleButtons.AddTail(m_bar.GetButton(hidden));
  }

 private:
  CDovoToolBar& m_bar;
  ButtonMeasure m_measure;
  CDovoToolBarLayout m_layout;
};

void SetChevronEmpty(CCustomizeButton* pChevron, BOOL bEmpty) {
  if (pChevron != nullptr) pChevron->m_bIsEmpty = bEmpty;
}

// The band of the rebar that holds `bar`, with its child sizes; -1 when
// none does.
int FindRebarBand(CDovoReBar& rebar, HWND bar, REBARBANDINFO& band) {
  const int count = static_cast<int>(rebar.SendMessage(RB_GETBANDCOUNT));
  for (int index = 0; index < count; ++index) {
    // The record is cleared for each band, since the control reads cbSize and fMask to learn what
    // to fill in. On success the mask stays set, and FitRebarBand sends the same record back.
    band = REBARBANDINFO{};
    band.cbSize = dovoGlobalData.GetRebarBandInfoSize();
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
    if (rebar.SendMessage(RB_GETBANDINFO, index, reinterpret_cast<LPARAM>(&band)) && band.hwndChild == bar) {
      return index;
    }
  }
  return -1;
}

// A floating bar's frame can be moved and closed, nothing more; a bar that
// cannot be closed greys the Close item.
void TrimSystemMenu(CDovoMiniFrameWnd& miniFrame, BOOL bCanClose) {
  CMenu* pMenu = miniFrame.GetSystemMenu(FALSE);
  if (pMenu == nullptr) return;
  // OnSize comes here again and again; deleting an item that is already gone merely fails, so
  // repeating it does no harm.
  for (const UINT command : {SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE}) pMenu->DeleteMenu(command, MF_BYCOMMAND);
  if (!bCanClose) pMenu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

}  // namespace

// Returns the height of the tallest button with text below it, or 0 when the bar shows no labels
// or is vertical. It asks the buttons directly and not through ButtonMeasure, which would answer
// with the old row height. The flag is set only if the labels need more than the plain button:
// with buttons 22 high, a tallest label button of 36 sets it and one of 20 does not.
int CDovoToolBar::CalcMaxButtonHeight() {
  m_bLabelRowValid = FALSE;
  if (!m_bTextLabels || !IsHorizontal()) return 0;
  CClientDC dc(this);
  CFont* pOldFont = SelectDefaultFont(&dc);
  int nMaxHeight = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton == nullptr) break;
    if (!pButton->m_bTextBelow) continue;
    // An empty text would be measured too low, so the default text is filled in first.
    if (pButton->m_strText.IsEmpty()) SetDefaultButtonText(pButton);
    nMaxHeight = std::max<int>(nMaxHeight, pButton->OnCalculateSize(&dc, GetButtonSize(), TRUE).cy);
  }
  dc.SelectObject(pOldFont);
  m_bLabelRowValid = GetButtonSize().cy < nMaxHeight;
  return nMaxHeight;
}

// Measures the rows as the stored wrap flags define them and changes no button. Callers pass TRUE
// for a vertical bar.
CSize CDovoToolBar::CalcSize(BOOL bVertHorz) {
  BarLayout layout(*this);
  return layout->CalcSize(bVertHorz);
}

int CDovoToolBar::WrapButtons(int nWidth, int nHeight) {
  BarLayout layout(*this);
  const int nRows = layout->WrapButtons(nWidth, nHeight);
  layout.StoreWraps();
  return nRows;
}

// Chooses the row breaks for the given length and stores them in the buttons, where the next
// CalcSize picks them up.
void CDovoToolBar::SizeToLength(int nLength, BOOL bVert) {
  BarLayout layout(*this);
  layout->SizeToLength(nLength, bVert);
  layout.StoreWraps();
}

CSize CDovoToolBar::StretchToLength(int nLength, BOOL bVert) {
  // The chevron counts as present while the bar is measured, so that room is kept for it.
  SetChevronEmpty(GetCustomizeButton(), FALSE);
  m_nLabelRowHeight = CalcMaxButtonHeight();
  SizeToLength(nLength, bVert);
  const CSize size = CalcSize(!IsHorizontal());
  // Outside a dock bar the resulting length is remembered, and CalcLayout returns to it for
  // LM_MRUWIDTH and for floating bars.
  if (GetParentDockBar() == nullptr) m_nMRUWidth = IsHorizontal() ? size.cx : size.cy;
  return size;
}

CSize CDovoToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  // A length of -1 means that none is given, so CalcLayout decides by the mode and the bar's
  // style.
  return CalcLayout((bHorz ? LM_HORZ : 0) | (bStretch ? LM_STRETCH : 0), -1);
}

// Works in three steps: choose the row breaks unless the bar has a fixed size, measure the result,
// then add the window's edges and any stretch. The first matching case picks the length, so the
// remembered width goes before the dock modes, and these before an explicit nLength. A bar without
// the dynamic style ends in the last case whatever length is passed.
CSize CDovoToolBar::CalcLayout(DWORD dwMode, int nLength) {
  CCustomizeButton* pChevron = GetCustomizeButton();
  SetChevronEmpty(pChevron, FALSE);
  m_nLabelRowHeight = CalcMaxButtonHeight();
  const CRect borders = GetSafeHwnd() != nullptr ? GetNonClientBorders() : CRect(0, 0, 0, 0);
  const CSize insets(borders.left + borders.right, borders.top + borders.bottom);
  const BOOL bDynamic = (m_dwBarStyle & CBRS_SIZE_DYNAMIC) != 0;
  if ((m_dwBarStyle & CBRS_SIZE_FIXED) == 0) {
    if (bDynamic && (dwMode & LM_MRUWIDTH) != 0) {
      SizeToLength(m_nMRUWidth, FALSE);
    } else if (bDynamic && (dwMode & LM_HORZDOCK) != 0) {
      SizeToLength(kUnbounded, FALSE);
    } else if (bDynamic && (dwMode & LM_VERTDOCK) != 0) {
      SizeToLength(0, FALSE);
    } else if (bDynamic && nLength != -1) {
      // The length is the window's; the buttons get what the edges leave.
      const BOOL bLengthY = (dwMode & LM_LENGTHY) != 0;
      // With a window length of 200 and edges of 3 on the left and right, the buttons get 194.
      SizeToLength(nLength - (bLengthY ? insets.cy : insets.cx), bLengthY);
    } else if (bDynamic && (m_dwBarStyle & CBRS_FLOATING) != 0) {
      SizeToLength(m_nMRUWidth, FALSE);
    } else {
      SizeToLength((dwMode & LM_HORZ) != 0 ? kUnbounded : 0, FALSE);
    }
  }
  const BOOL bVert = (dwMode & LM_HORZ) == 0;
  CSize size = CalcSize(bVert);
  // A chevron with no command of its own and no buttons behind it has nothing to offer. It is
  // marked empty and the bar is measured again, because the first size still counted it as
  // present.
  if (pChevron != nullptr && static_cast<int>(pChevron->m_uiCustomizeCmdId) <= 0 &&
      pChevron->m_lstInvisibleButtons.IsEmpty()) {
    SetChevronEmpty(pChevron, TRUE);
    size = CalcSize(bVert);
  }
  // Stored before the edges are added, because SizeToLength takes the room for the buttons alone.
  // Saving the window width would make the bar grow by its edges with each commit.
  if ((dwMode & LM_COMMIT) != 0 && IsFloating() && bDynamic && !bVert) m_nMRUWidth = size.cx;
  size += insets;
  // Comes after the edges are added, so that the stretched side stays at exactly kUnbounded and
  // FitToParent can recognize it.
  if ((dwMode & LM_STRETCH) != 0) {
    if (bVert) {
      size.cy = std::max<int>(size.cy, kUnbounded);
    } else {
      size.cx = std::max<int>(size.cx, kUnbounded);
    }
  }
  RebuildMnemonics();
  return size;
}

void CDovoToolBar::AdjustLocations() {
  if (m_Buttons.IsEmpty() || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  // The snapshot takes the wraps chosen earlier; this method moves, shows and hides buttons but
  // does not store new wraps.
  BarLayout layout(*this);
  // A bar in a rebar that is being customized keeps its chevron hidden.
  if (IsCustomizeMode() && dynamic_cast<CDovoReBar*>(GetParent()) != nullptr) layout->floating = TRUE;
  layout->AdjustLocations(client);
  layout.StorePlaces();
  UpdateTooltips();
  RedrawCustomizeButton();
}

void CDovoToolBar::AdjustLayout() {
  if (GetSafeHwnd() == nullptr) return;
  const BOOL bLabels = m_bTextLabels && IsHorizontal();
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton == nullptr) break;
    // Must be set before anything is measured, since CalcMaxButtonHeight skips buttons without it.
    // Separators have no text to place.
    pButton->m_bTextBelow = !pButton->IsSeparator() && bLabels;
  }
  auto* pRebar = dynamic_cast<CDovoReBar*>(GetParent());
  if (pRebar != nullptr) {
    FitRebarBand(*pRebar);
  } else {
    FitToParent();
  }
  // Has to follow the fitting, because the buttons are laid out in the client area as it is after
  // the resize.
  AdjustLocations();
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// The band takes the bar's size: as high as its rows, ideally as wide as its
// buttons, and never narrower than one button.
void CDovoToolBar::FitRebarBand(CDovoReBar& rebar) {
  REBARBANDINFO band;
  const int index = FindRebarBand(rebar, GetSafeHwnd(), band);
  if (index < 0) return;
  m_nLabelRowHeight = CalcMaxButtonHeight();
  const CRect borders = GetNonClientBorders();
  const CSize size = CalcSize(FALSE) + CSize(borders.left + borders.right, borders.top + borders.bottom);
  // Without this bit the message leaves the band's child window alone. The size fields not
  // overwritten below go back as they were read.
  band.fMask &= ~RBBIM_CHILD;
  band.cxMinChild = m_defaultButtonSize.cx;
  band.cyMinChild = std::max<int>(size.cy, 0);
  band.cxIdeal = std::max<int>(size.cx, 0);
  rebar.SendMessage(RB_SETBANDINFO, index, reinterpret_cast<LPARAM>(&band));
}

void CDovoToolBar::FitToParent() {
  CFrameWnd* pFrame = GetParentFrameWnd(this);
  CWnd* pParent = GetParent();
  if (pFrame == nullptr || pParent == nullptr) return;
  const BOOL bHorz = IsHorizontal();
  // A bar outside a dock bar asks to be stretched, so one side comes back as kUnbounded and is
  // replaced below.
  CSize size = CalcFixedLayout(GetParentDockBar() == nullptr, bHorz);
  CRect parentClient;
  pParent->GetClientRect(parentClient);
  // A limit of 0 or less means none: in a parent 800 wide, m_nMaxStretch of 500 gives 500 and 0
  // gives 800.
  const auto limited = [this](int length) { return m_nMaxStretch > 0 ? std::min(length, m_nMaxStretch) : length; };
  if (size.cx == kUnbounded) {
    size.cx = limited(parentClient.Width());
  } else if (size.cy == kUnbounded) {
    size.cy = limited(parentClient.Height());
  }
  auto* pTabWnd = dynamic_cast<CDovoTabWnd*>(pParent);
  // Inside a tab window the bar fills the tabs area, whatever size was calculated.
  if (pTabWnd != nullptr) {
    CRect tabsArea;
    pTabWnd->GetTabsRect(tabsArea);
    SetWindowPos(nullptr, 0, 0, tabsArea.Width(), tabsArea.Height(), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  } else {
    ResizeWindowTo(size);
  }
  CDovoDockBar* pDockBar = GetParentDockBar();
  CDovoDockBarRow* pRow = pDockBar != nullptr ? pDockBar->FindRowByBar(this) : nullptr;
  auto* pMiniFrame = dynamic_cast<CDovoMiniFrameWnd*>(pParent);
  // A visible docked bar lets its row and the frame follow, and a floating one its mini frame. A
  // drop-down bar is left out of the last case, so it does not make the frame lay itself out.
  if (!IsFloating() && IsVisible() && pRow != nullptr) {
    // The row is as thick as the bar across it.
    const int thickness = bHorz ? size.cy : size.cx;
    if (pRow->GetExtent() != thickness) pDockBar->ResizeRow(pRow, thickness);
    pFrame->RecalcLayout();
  } else if (pMiniFrame != nullptr) {
    pMiniFrame->RecalcLayout();
    pMiniFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  } else if (dynamic_cast<CDovoDropDownToolBar*>(this) == nullptr) {
    pFrame->RecalcLayout();
  }
}

// Only the thickness across the bar matters: along it the bar may stretch.
void CDovoToolBar::ResizeWindowTo(CSize size) {
  const BOOL bHorz = IsHorizontal();
  CRect window;
  GetWindowRect(window);
  const BOOL bChanged = bHorz ? (window.Height() != size.cy && size.cy != kUnbounded)
                              : (window.Width() != size.cx && size.cx != kUnbounded);
  if (bChanged) {
    CSize windowSize = size;
    // While customizing, the bar may shrink below the minimum. Otherwise a horizontal bar of 30 by
    // 12 becomes 40 by 16.
    if (!IsCustomizeMode()) {
      const CSize minimum = bHorz ? CSize(kMinimumLength, kMinimumThickness) : CSize(kMinimumThickness, kMinimumLength);
      windowSize = CSize(std::max<int>(size.cx, minimum.cx), std::max<int>(size.cy, minimum.cy));
    }
    SetWindowPos(nullptr, 0, 0, windowSize.cx, windowSize.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  }
}

void CDovoToolBar::RedrawCustomizeButton() {
  CCustomizeButton* pChevron = GetCustomizeButton();
  if (GetSafeHwnd() == nullptr || pChevron == nullptr) return;
  // The chevron can paint beyond its own rectangle, so its extra size and a fixed reach to the
  // right and bottom are added, and the frame is redrawn too.
  CRect rect = pChevron->GetInvalidateRect();
  rect.InflateRect(pChevron->m_sizeExtra);
  rect.right += kChevronReach;
  rect.bottom += kChevronReach;
  RedrawWindow(rect, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoToolBar::EnableTextLabels(BOOL bEnable) {
  // Menu items always show their text beside the image.
  if (m_menuMode) return;
  m_bTextLabels = bEnable;
  AdjustLayout();
}

// Rounds the corners of a docked bar if the visual manager asks for it; in other cases it removes
// the region, so that a bar torn off its dock bar gets its full rectangle back.
void CDovoToolBar::ApplyWindowShape() {
  if (GetSafeHwnd() == nullptr) return;
  if (GetParentDockBar() == nullptr || !CDovoVisualManager::GetInstance()->IsToolBarShapeRounded(this)) {
    SetWindowRgn(nullptr, FALSE);
    return;
  }
  // Region coordinates count from the window's own corner, and the right and bottom edges are
  // excluded, hence the added 1: a window of 200 by 30 needs 201 by 31.
  CRect rect;
  GetWindowRect(rect);
  // The window owns the region once it is set.
  SetWindowRgn(::CreateRoundRectRgn(0, 0, rect.Width() + 1, rect.Height() + 1, kCornerSize, kCornerSize), FALSE);
}

void CDovoToolBar::OnSize(UINT nType, int cx, int cy) {
  // A region of the old size would clip the grown bar.
  ApplyWindowShape();
  CDovoBaseToolBar::OnSize(nType, cx, cy);
  if (IsCustomizeMode() && !m_locked) OnCancelMode();
  // The flag lets a caller resize the bar without having the buttons placed again at once.
  if (!m_bSuspendRelayoutOnSize) AdjustLocations();
  CDovoMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
  if (pMiniFrame != nullptr) TrimSystemMenu(*pMiniFrame, CanBeClosed());
}

void CDovoToolBar::OnWindowPosChanging(WINDOWPOS* pWndPos) {
  CDovoBaseToolBar::OnWindowPosChanging(pWndPos);
  if (dynamic_cast<CDovoReBar*>(GetParent()) != nullptr) AdjustLayout();
}

// The rebar moves a bar without resizing it, and a grown bar has parts its
// old paint never covered.
void CDovoToolBar::OnWindowPosChanged(WINDOWPOS* pWndPos) {
  // Copied first, because the field is overwritten before the base class is called.
  const CSize previous = m_lastWindowSize;
  // A move alone leaves cx and cy of the record unset.
  CRect window;
  GetWindowRect(window);
  m_lastWindowSize = window.Size();
  CDovoBaseToolBar::OnWindowPosChanged(pWndPos);
  // Growth in one direction is enough: from 200 by 30 to 180 by 40 counts, while a bar that merely
  // shrinks is not fully redrawn outside a rebar.
  const BOOL bGrew = m_lastWindowSize.cx > previous.cx || m_lastWindowSize.cy > previous.cy;
  if (bGrew || dynamic_cast<CDovoReBar*>(GetParent()) != nullptr) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  }
  RedrawCustomizeButton();
}
