#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/pickers/CDovoFontDesc.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"

// A ribbon combo box of the installed fonts: each item's data word is its
// font description, shared by the element and its copies and freed by the
// last of them that lets it go.
class CDovoRibbonFontComboBox : public CDovoRibbonComboBox {
  DECLARE_DYNCREATE(CDovoRibbonFontComboBox)

 public:
  CDovoRibbonFontComboBox();
  // Fills the list at once.
  CDovoRibbonFontComboBox(UINT nID, int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                          BYTE nCharSet = DEFAULT_CHARSET, BYTE nPitchAndFamily = DEFAULT_PITCH, int nWidth = -1);
  ~CDovoRibbonFontComboBox() override;

  // Nothing changes for the same values and a filled list.
  void SetFontParams(int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                     BYTE nCharSet = DEFAULT_CHARSET, BYTE nPitchAndFamily = DEFAULT_PITCH);
  void RebuildFonts();
  const CDovoFontDesc* GetFontDesc(int nIndex = -1) const {
    return reinterpret_cast<const CDovoFontDesc*>(GetItemData(nIndex));
  }
  int GetFontType() const { return m_nFontType; }

  // Each name in the open list drawn in its own face.
  static BOOL m_bDrawUsingFont;

  void ClearData() override;
  void DropDownList() override;
  BOOL OnDrawDropListItem(CDC* pDC, int nIndex, CDovoToolbarMenuButton* pItem, BOOL bHighlight) override;
  CSize OnGetDropListItemSize(CDC* pDC, int nIndex, CDovoToolbarMenuButton* pItem, CSize sizeDefault) override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;

 protected:
  // Where a description is added, it is kept here; an item refused as a
  // duplicate leaves it to be freed.
  int AddFont(const CString& strText, const std::shared_ptr<CDovoFontDesc>& font);
  // Lists the enumerated fonts of the types asked for.
  void ListFonts(const std::vector<std::shared_ptr<CDovoFontDesc>>& fonts);

  int m_nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE;
  BYTE m_nCharSet = DEFAULT_CHARSET;
  BYTE m_nPitchAndFamily = DEFAULT_PITCH;
  // The owners of the items' descriptions.
  std::vector<std::shared_ptr<CDovoFontDesc>> m_fonts;
  // The pictures of the font types, loaded when the list is first drawn.
  CDovoToolBarImages m_imagesFontType;
};
