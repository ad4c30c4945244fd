#include "ui/bars/CDovoOutlookBarPane.h"

#include <algorithm>

#include "ui/bars/CDovoOutlookButton.h"

namespace {

// Round the column and between its buttons.
constexpr int kPaneMargin = 4;
// Above the image and below the label of a button.
constexpr int kButtonPadding = 6;
constexpr int kPaneImageSide = 32;

}  // namespace

CDovoToolBarImages& CDovoOutlookBarPane::SharedPaneImages() {
  static CDovoToolBarImages images;
  return images;
}

BOOL CDovoOutlookBarPane::Create(CWnd* parent, DWORD style, UINT id) {
  ButtonImages().SetImageSize(CSize(kPaneImageSide, kPaneImageSide));
  return CreateEx(parent, TBSTYLE_FLAT, style, CRect(1, 1, 1, 1), id);
}

void CDovoOutlookBarPane::EnablePrivateImages(BOOL enable) {
  if (GetCount() > 0) return;
  m_privateImages = enable;
  ButtonImages().SetImageSize(CSize(kPaneImageSide, kPaneImageSide));
}

int CDovoOutlookBarPane::AddButton(HICON icon, LPCTSTR label, UINT id, int insertAt, BOOL alphaBlend) {
  auto* button = new CDovoOutlookButton;
  button->m_nID = id;
  button->m_strText = label != nullptr ? label : _T("");
  button->m_bText = TRUE;
  button->m_iImage = icon != nullptr ? ButtonImages().AddIcon(icon, alphaBlend) : -1;
  button->m_bImage = button->m_iImage >= 0;
  const int index = InsertButton(button, insertAt);
  if (index < 0) {
    delete button;
    return -1;
  }
  AdjustLocations();
  Invalidate();
  return index;
}

int CDovoOutlookBarPane::GetPaneButtonHeight() const {
  const int image = ButtonImages().GetCount() > 0 ? ButtonImages().GetImageSize().cy : 0;
  return image + dovoGlobalData.m_textHeight + 2 * kButtonPadding;
}

void CDovoOutlookBarPane::AdjustLocations() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  const int height = GetPaneButtonHeight();
  const CSize imageSize = ButtonImages().GetImageSize();
  CClientDC dc(this);
  CFont* oldFont = SelectDefaultFont(&dc);
  int y = client.top + kPaneMargin - m_scrollOffset;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* button = m_Buttons.GetNext(position);
    button->m_rect = CRect(client.left + kPaneMargin, y, client.right - kPaneMargin, y + height);
    button->m_bTextBelow = button->m_bImage;
    // The button measures its label against the column: one too wide for
    // it is drawn left-aligned with an ellipsis.
    if (auto* outlookButton = dynamic_cast<CDovoOutlookButton*>(button)) {
      outlookButton->m_sizeImage = imageSize;
      outlookButton->OnCalculateSize(&dc, CSize(button->m_rect.Width(), imageSize.cy), FALSE);
    }
    y += height + kPaneMargin;
  }
  dc.SelectObject(oldFont);
  UpdateTooltips();
}

void CDovoOutlookBarPane::ScrollUp() {
  if (m_scrollOffset <= 0) return;
  m_scrollOffset = std::max(0, m_scrollOffset - GetPaneButtonHeight() - kPaneMargin);
  m_firstVisibleButton = std::max(0, m_firstVisibleButton - 1);
  AdjustLocations();
  Invalidate();
}

void CDovoOutlookBarPane::ScrollDown() {
  CRect client;
  GetClientRect(client);
  CDovoToolbarButton* last = GetCount() > 0 ? GetButton(GetCount() - 1) : nullptr;
  if (last == nullptr || last->m_rect.bottom <= client.bottom) return;
  m_scrollOffset += GetPaneButtonHeight() + kPaneMargin;
  m_firstVisibleButton++;
  AdjustLocations();
  Invalidate();
}

void CDovoOutlookBarPane::OnChangeImageStrip(CDovoToolbarButton* /*pButton*/, CDovoToolBarImages*& pImages) {
  pImages = &ButtonImages();
}
