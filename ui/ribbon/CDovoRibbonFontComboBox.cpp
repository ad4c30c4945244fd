/*
 * Fills a ribbon combo box with the installed fonts and draws its open list. RebuildFonts
 * enumerates the fonts, ListFonts filters and names them, and AddFont stores a raw pointer as each
 * item's data word while m_fonts keeps the object alive. The two must therefore change together.
 * The default constructor leaves the list empty, to be filled when it is first dropped down.
 */
#include "ui/ribbon/CDovoRibbonFontComboBox.h"

#include <algorithm>
#include <map>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoToolbarFontCombo.h"
#include "ui/pickers/DovoFontTypeImages.h"

IMPLEMENT_DYNCREATE(CDovoRibbonFontComboBox, CDovoRibbonComboBox)

BOOL CDovoRibbonFontComboBox::m_bDrawUsingFont = FALSE;

namespace {

// Room left of a font's name in the open list.
constexpr int kFontNameOffset = 22;

}  // namespace

CDovoRibbonFontComboBox::CDovoRibbonFontComboBox() { m_bIsAutoCompleteEdit = TRUE; }

CDovoRibbonFontComboBox::CDovoRibbonFontComboBox(UINT nID, int nFontType, BYTE nCharSet, BYTE nPitchAndFamily,
                                                 int nWidth)
    : CDovoRibbonComboBox(nID, TRUE, nWidth),
      m_nFontType(nFontType),
      m_nCharSet(nCharSet),
      m_nPitchAndFamily(nPitchAndFamily) {
  m_bIsAutoCompleteEdit = TRUE;
  RebuildFonts();
}

CDovoRibbonFontComboBox::~CDovoRibbonFontComboBox() { ClearData(); }

void CDovoRibbonFontComboBox::ClearData() {
  // The copies hold the same descriptions: each lets go of its own share.
  m_fonts.clear();
  // The items stay but their data words become 0, so none points to a freed description and
  // OnDrawDropListItem declines to draw them.
  std::fill(m_lstItemData.begin(), m_lstItemData.end(), 0);
}

int CDovoRibbonFontComboBox::AddFont(const CString& strText, const std::shared_ptr<CDovoFontDesc>& font) {
  const int count = GetCount();
  const int index = AddItem(strText, reinterpret_cast<DWORD_PTR>(font.get()));
  // The growth in count shows that the item was really added; for a refused duplicate no share is
  // kept.
  if (GetCount() > count) m_fonts.push_back(font);
  return index;
}

void CDovoRibbonFontComboBox::RebuildFonts() {
  RemoveAllItems();
  CDovoToolbarFontCombo::FontList fonts;
  // This makes a temporary just for its constructor, which is given the list to fill; it is gone
  // at the end of the statement.
  CDovoToolbarFontCombo(fonts, m_nFontType, m_nCharSet, m_nPitchAndFamily);
  ListFonts(fonts);
}

void CDovoRibbonFontComboBox::ListFonts(const std::vector<std::shared_ptr<CDovoFontDesc>>& fonts) {
  std::map<CString, int> scripts;
  // Counts how often each name occurs, before the type filter: a name listed three times, once per
  // script, is shown by its full name, and a name listed once stays plain.
  for (const auto& font : fonts) ++scripts[font->m_strName];
  for (const auto& font : fonts) {
    if ((font->m_nType & m_nFontType) == 0) continue;
    AddFont(scripts[font->m_strName] < 2 ? font->m_strName : font->GetFullName(), font);
  }
}

void CDovoRibbonFontComboBox::SetFontParams(int nFontType, BYTE nCharSet, BYTE nPitchAndFamily) {
  if (GetCount() > 0 && nFontType == m_nFontType && nCharSet == m_nCharSet && nPitchAndFamily == m_nPitchAndFamily) {
    return;
  }
  m_nFontType = nFontType;
  m_nCharSet = nCharSet;
  m_nPitchAndFamily = nPitchAndFamily;
  RebuildFonts();
}

void CDovoRibbonFontComboBox::DropDownList() {
  // Passing the current values means that only an empty list is rebuilt here.
  SetFontParams(m_nFontType, m_nCharSet, m_nPitchAndFamily);
  CDovoRibbonComboBox::DropDownList();
}

BOOL CDovoRibbonFontComboBox::OnDrawDropListItem(CDC* pDC, int nIndex, CDovoToolbarMenuButton* pItem,
                                                 BOOL /*bHighlight*/) {
  if (m_imagesFontType.GetCount() == 0) DovoLoadFontTypeImages(m_imagesFontType);
  const CDovoFontDesc* font = nIndex >= 0 ? GetFontDesc(nIndex) : nullptr;
  const LPCTSTR text = GetItem(nIndex);
  if (font == nullptr || text == nullptr || pItem == nullptr) return FALSE;
  if ((font->m_nType & (DEVICE_FONTTYPE | TRUETYPE_FONTTYPE)) != 0) {
    m_imagesFontType.DrawEx(pDC, pItem->m_rect, font->GetImageIndex());
  }
  CRect rectText = pItem->m_rect;
  rectText.left += kFontNameOffset;
  CFont ownFace;
  CFont* oldFont = nullptr;
  // Symbol fonts keep the normal face, since their own would turn the name into pictures.
  if (m_bDrawUsingFont && font->m_nCharSet != SYMBOL_CHARSET) {
    LOGFONT logFont{};
    dovoGlobalData.m_fontMain.GetLogFont(&logFont);
    lstrcpyn(logFont.lfFaceName, font->m_strName, LF_FACESIZE);
    if (font->m_nCharSet != DEFAULT_CHARSET) logFont.lfCharSet = font->m_nCharSet;
    // A negative height measures the characters and a positive one the cell, so the 4 is added
    // away from zero: -12 becomes -16 and 12 becomes 16.
    logFont.lfHeight += logFont.lfHeight < 0 ? -4 : 4;
    if (ownFace.CreateFontIndirect(&logFont)) oldFont = pDC->SelectObject(&ownFace);
  }
  pDC->DrawText(text, -1, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // ownFace is deleted on return, and a font must not be deleted while it is selected into a DC.
  if (oldFont != nullptr) pDC->SelectObject(oldFont);
  return TRUE;
}

CSize CDovoRibbonFontComboBox::OnGetDropListItemSize(CDC* /*pDC*/, int /*nIndex*/, CDovoToolbarMenuButton* /*pItem*/,
                                                     CSize sizeDefault) {
  return CSize(sizeDefault.cx + kFontNameOffset, sizeDefault.cy);
}

void CDovoRibbonFontComboBox::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonComboBox::CopyFrom(src);
  const auto* combo = dynamic_cast<const CDovoRibbonFontComboBox*>(&src);
  if (combo == nullptr) return;
  m_nFontType = combo->m_nFontType;
  m_nCharSet = combo->m_nCharSet;
  m_nPitchAndFamily = combo->m_nPitchAndFamily;
  // Copying the vector takes a share in each description, so the copy's items stay valid after the
  // source is gone.
  m_fonts = combo->m_fonts;
}
