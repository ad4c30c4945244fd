#include <afxres.h>

#include <algorithm>
#include <memory>

#include "ui/foundation/CDovoLocalResource.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"

namespace {

// The library's texts of the print preview category.
constexpr UINT kCategoryName = 17091;
constexpr UINT kPrintPanelName = 17092;
constexpr UINT kZoomPanelName = 17093;
constexpr UINT kPreviewPanelName = 17094;
// The library's image strips of the category: eight 16 x 16 and six 32 x 32 images.
constexpr UINT kSmallImages = 17090;
constexpr UINT kLargeImages = 17089;
// The small images the panels show when collapsed.
constexpr int kPrintPanelImage = 4;
constexpr int kZoomPanelImage = 6;
constexpr int kPreviewPanelImage = 5;
// The one/two pages button's captions, when the program has them.
constexpr UINT kOnePageCaption = 61505;
constexpr UINT kTwoPagesCaption = 61506;

CString LoadText(UINT id) {
  CString text;
  if (!text.LoadString(id)) text.Empty();
  return text;
}

// The text after the line feed of the command's string, without its
// mnemonic marks.
CString LoadCommandLabel(UINT commandId) {
  CString label;
  AfxExtractSubString(label, LoadText(commandId), 1);
  label.Remove(L'&');
  return label;
}

CString OnePageOrTwoPagesLabel() {
  const CString onePage = LoadText(kOnePageCaption);
  const CString twoPages = LoadText(kTwoPagesCaption);
  return twoPages.GetLength() > onePage.GetLength() ? twoPages : onePage;
}

void AddButton(CDovoRibbonPanel& panel, UINT commandId, int smallImage, int largeImage) {
  const CString label = commandId == AFX_ID_PREVIEW_NUMPAGE ? OnePageOrTwoPagesLabel() : LoadCommandLabel(commandId);
  panel.Add(std::make_unique<CDovoRibbonButton>(commandId, label, smallImage, largeImage));
}

}  // namespace

void CDovoRibbonBar::EnablePrintPreview(BOOL bEnable) {
  // Leaving the mode first gives the hidden categories back.
  if (!bEnable) SetPrintPreviewMode(FALSE);
  m_bPrintPreviewEnabled = bEnable;
  if (bEnable || m_pPrintPreviewCategory == nullptr) return;
  const auto found = std::find_if(m_arCategories.begin(), m_arCategories.end(),
                                  [this](const auto& category) { return category.get() == m_pPrintPreviewCategory; });
  m_pPrintPreviewCategory = nullptr;
  if (found != m_arCategories.end()) RemoveCategory(static_cast<int>(found - m_arCategories.begin()));
}

CDovoRibbonCategory* CDovoRibbonBar::AddPrintPreviewCategory() {
  if (!m_bPrintPreviewEnabled) return nullptr;
  CDovoLocalResource libraryResources;
  auto category = std::make_unique<CDovoRibbonCategory>(this);
  category->CommonConstruct(this, LoadText(kCategoryName), kSmallImages, kLargeImages, CSize(16, 16), CSize(32, 32));
  category->m_bIsVisible = FALSE;
  category->m_bIsPrintPreview = TRUE;
  const auto addPanel = [&category](UINT name, int image) -> CDovoRibbonPanel& {
    return *category->AddPanel(LoadText(name), &category->GetSmallImages(), image);
  };

  CDovoRibbonPanel& print = addPanel(kPrintPanelName, kPrintPanelImage);
  AddButton(print, AFX_ID_PREVIEW_PRINT, 4, 0);
  CDovoRibbonPanel& zoom = addPanel(kZoomPanelName, kZoomPanelImage);
  AddButton(zoom, AFX_ID_PREVIEW_ZOOMIN, 6, 1);
  AddButton(zoom, AFX_ID_PREVIEW_ZOOMOUT, 7, 2);
  AddButton(zoom, AFX_ID_PREVIEW_NUMPAGE, 1, 4);
  CDovoRibbonPanel& preview = addPanel(kPreviewPanelName, kPreviewPanelImage);
  AddButton(preview, AFX_ID_PREVIEW_NEXT, 2, -1);
  AddButton(preview, AFX_ID_PREVIEW_PREV, 3, -1);
  preview.Add(std::make_unique<CDovoRibbonSeparator>(FALSE));
  AddButton(preview, AFX_ID_PREVIEW_CLOSE, 5, 3);

  m_arCategories.push_back(std::move(category));
  m_pPrintPreviewCategory = m_arCategories.back().get();
  return m_pPrintPreviewCategory;
}

void CDovoRibbonBar::SetPrintPreviewKeys(CDovoRibbonPanel* pPrintPanel, CDovoRibbonPanel* pZoomPanel,
                                         CDovoRibbonPanel* pPreviewPanel) {
  if (pPrintPanel != nullptr) pPrintPanel->SetKeys(L"zp");
  if (pZoomPanel != nullptr) pZoomPanel->SetKeys(L"zz");
  if (pPreviewPanel != nullptr) pPreviewPanel->SetKeys(L"zv");
  static const struct {
    UINT command;
    LPCTSTR keys;
  } kButtonKeys[] = {{AFX_ID_PREVIEW_PRINT, L"p"},   {AFX_ID_PREVIEW_ZOOMIN, L"qi"}, {AFX_ID_PREVIEW_ZOOMOUT, L"qo"},
                     {AFX_ID_PREVIEW_NUMPAGE, L"1"}, {AFX_ID_PREVIEW_NEXT, L"x"},    {AFX_ID_PREVIEW_PREV, L"v"},
                     {AFX_ID_PREVIEW_CLOSE, L"c"}};
  for (const auto& button : kButtonKeys) SetElementKeys(button.command, button.keys);
}

// A second call with the same state changes nothing: entering twice would
// take the print preview category for the application's own and lose the
// categories the first call hid.
void CDovoRibbonBar::SetPrintPreviewMode(BOOL bSet) {
  if (!m_bPrintPreviewEnabled || bSet == m_bPrintPreviewMode) return;
  if (bSet && m_pPrintPreviewCategory == nullptr && AddPrintPreviewCategory() == nullptr) return;
  m_bPrintPreviewMode = bSet;
  CDovoRibbonCategory* preview = m_pPrintPreviewCategory;
  if (bSet) {
    SetPrintPreviewKeys(preview->GetPanel(0), preview->GetPanel(1), preview->GetPanel(2));
    m_arHiddenForPrintPreview.clear();
    for (int index = 0; index < GetCategoryCount(); ++index) {
      CDovoRibbonCategory* category = GetCategory(index);
      if (category == preview || !category->IsVisible()) continue;
      category->m_bIsVisible = FALSE;
      m_arHiddenForPrintPreview.push_back(index);
    }
    preview->m_bIsVisible = TRUE;
    m_pActiveCategoryBeforePrintPreview = m_pActiveCategory;
    SetActiveCategory(preview);
    // A bar whose contexts hid every category shows the preview's while it lasts.
    if (m_bNoVisibleCategory) {
      m_bNoVisibleCategory = FALSE;
      RecalcFrameLayout();
    }
  } else {
    if (m_pActiveCategory != nullptr) m_pActiveCategory->GetTab().SetRect(CRect(0, 0, 0, 0));
    for (const int index : m_arHiddenForPrintPreview) {
      if (CDovoRibbonCategory* category = GetCategory(index)) category->m_bIsVisible = TRUE;
    }
    m_arHiddenForPrintPreview.clear();
    // The application may have removed the category while the preview showed it.
    if (preview != nullptr) preview->m_bIsVisible = FALSE;
    // The category active before may have been removed meanwhile.
    CDovoRibbonCategory* back = m_pActiveCategoryBeforePrintPreview;
    if (back == nullptr) back = FindFirstShownCategory();
    if (back != nullptr) {
      SetActiveCategory(back);
    } else {
      ClearActiveCategory();
      m_bNoVisibleCategory = TRUE;
    }
    m_pActiveCategoryBeforePrintPreview = nullptr;
  }
  RecalcLayout();
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoRibbonBar::ClearActiveCategory() {
  if (m_pActiveCategory == nullptr) return;
  m_pActiveCategory->GetTab().m_bIsSelected = FALSE;
  m_pActiveCategory->SetActive(FALSE);
  m_pActiveCategory = nullptr;
}
