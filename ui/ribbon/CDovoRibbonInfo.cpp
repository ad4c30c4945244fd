/*
 * Turns the ribbon's tagged text into a tree of bars, categories, panels and elements, and writes
 * that tree back under the same tags. Reading takes the header first, because the sizes found
 * there are copied into the image strips of each part once that part has been read. A separate
 * walk then gives out pointers to the image entries of the finished tree, for a loader to fill.
 * Those pointers lead into this object, so they hold until the tree is read again or changed.
 */
#include "ui/ribbon/CDovoRibbonInfo.h"

#include "ui/ribbon/CDovoBaseRibbonInfoPalettes.h"
#include "ui/ribbon/RibbonInfoItems.h"

using namespace ribboninfo;

namespace {

// Items open inside one another; every level of a menu or group takes two
// (its list and its item). Far beyond what a designed ribbon holds, and
// shallow enough that the item-by-item readers stay quick and on the stack.
constexpr int kMaxTagNesting = 128;

BOOL IsNamed(const CDovoBaseInfo::XBase& object, LPCTSTR name) { return object.GetElementName() == name; }

// Reads into a temporary, so a failed read leaves the caller's size, usually the default, as it
// was.
void ReadSize(CDovoTagManager& tags, LPCTSTR tag, CSize& size) {
  CSize read;
  if (tags.ReadSize(tag, read)) size = read;
}

// Groups placed right in a list have their images cut at the size given.
void SizeGroupImages(const CDovoRibbonInfoElements& elements, const CSize& size) {
  for (const auto& element : elements) {
    // The element name stands in for a type check: the cast holds as long as whatever reports
    // "Group" is an XElementGroup.
    if (IsNamed(*element, L"Group"))
      static_cast<CDovoBaseRibbonInfo::XElementGroup&>(*element).m_Images.m_Image.SetImageSize(size);
  }
}

}  // namespace

CDovoRibbonInfo::CDovoRibbonInfo() : CDovoBaseRibbonInfo(1, PartRibbonBar | PartStatusBar) {
  m_RibbonBar.m_Images.m_Image.SetImageSize(CSize(16, 16));
  m_StatusBar.m_Images.m_Image.SetImageSize(CSize(16, 16));
}

// Each FALSE is returned before the first member is written, so a refused text leaves the
// description unchanged. Once the header is found the answer is TRUE, even when a selected part is
// missing or its own read fails.
BOOL CDovoRibbonInfo::FromTag(const CString& strText) {
  if ((GetParts() & (PartRibbonBar | PartStatusBar)) == 0) return FALSE;
  CDovoTagManager document(strText);
  if (!document.IsNestingWithin(kMaxTagNesting)) return FALSE;
  CString root;
  // Both root names read alike, but ToTag writes DOVO_RIBBON, so a text read under the other root
  // changes its root when it is written again.
  if (!document.ExcludeTag(L"DOVO_RIBBON", root) && !document.ExcludeTag(L"AFX_RIBBON", root)) return FALSE;
  CDovoTagManager parts(root);
  CString header;
  if (!parts.ExcludeTag(L"HEADER", header)) return FALSE;

  CDovoTagManager headerItems(header);
  headerItems.ReadUInt(L"VERSION", m_uiVersion);
  headerItems.ReadUInt(L"VERSION_STAMP", m_uiVersionStamp);
  CString sizes;
  // The sizes must be in place before the parts are read, since the sizing calls below copy them
  // into the strips. Without a SIZES tag the members keep what they held: 16, 32 and 14 pixels in
  // a new object.
  if (headerItems.ExcludeTag(L"SIZES", sizes)) {
    CDovoTagManager sizeItems(sizes);
    ReadSize(sizeItems, L"IMAGE_SMALL", m_sizeImageSmall);
    ReadSize(sizeItems, L"IMAGE_LARGE", m_sizeImageLarge);
    ReadSize(sizeItems, L"IMAGE_SBGROUP", m_sizeImageStatusGroup);
  }
  CDovoTagManager part;
  // The tests run left to right: a part that is not selected is not parsed, and a part that fails
  // to read is not sized.
  if ((GetParts() & PartRibbonBar) != 0 && parts.ExcludeTag(L"RIBBON_BAR", part) && m_RibbonBar.FromTag(part)) {
    SizeRibbonBarImages();
  }
  if ((GetParts() & PartStatusBar) != 0 && parts.ExcludeTag(L"STATUS_BAR", part) && m_StatusBar.FromTag(part)) {
    SizeStatusBarImages();
  }
  return TRUE;
}

// Has to run before the pictures are loaded, because a strip is cut by its cell size: 160 pixels
// of width at 16 give 10 images.
void CDovoRibbonInfo::SizeRibbonBarImages() {
  m_RibbonBar.m_Images.m_Image.SetImageSize(m_sizeImageSmall);
  if (auto& menu = m_RibbonBar.m_MainCategory) {
    menu->m_SmallImages.m_Image.SetImageSize(m_sizeImageSmall);
    menu->m_LargeImages.m_Image.SetImageSize(m_sizeImageLarge);
  }
  // The small strip alone is sized here, in step with CollectImages, which takes just that one
  // from the backstage too.
  if (auto& backstage = m_RibbonBar.m_BackstageCategory)
    backstage->m_SmallImages.m_Image.SetImageSize(m_sizeImageSmall);
  const auto sizeCategory = [this](XCategory& category) {
    category.m_SmallImages.m_Image.SetImageSize(m_sizeImageSmall);
    category.m_LargeImages.m_Image.SetImageSize(m_sizeImageLarge);
    for (const auto& panel : category.m_arPanels) SizeGroupImages(panel->m_arElements, m_sizeImageSmall);
  };
  for (const auto& category : m_RibbonBar.m_arCategories) sizeCategory(*category);
  for (const auto& context : m_RibbonBar.m_arContexts) {
    for (const auto& category : context->m_arCategories) sizeCategory(*category);
  }
}

void CDovoRibbonInfo::SizeStatusBarImages() {
  m_StatusBar.m_Images.m_Image.SetImageSize(m_sizeImageSmall);
  SizeGroupImages(m_StatusBar.m_Elements.m_arElements, m_sizeImageStatusGroup);
  SizeGroupImages(m_StatusBar.m_ExElements.m_arElements, m_sizeImageStatusGroup);
}

// Appends to strOut and does not clear it first. With neither part selected strOut stays as it
// was.
void CDovoRibbonInfo::ToTag(CString& strOut) const {
  if ((GetParts() & (PartRibbonBar | PartStatusBar)) == 0) return;
  CString header;
  // Always written: left out, a version of 0 would read back as a new document's.
  CString version;
  version.Format(L"%u", m_uiVersion);
  WriteRaw(header, L"VERSION", version);
  WriteUInt(header, L"VERSION_STAMP", m_uiVersionStamp, 0);
  CString sizes;
  // The defaults given here equal the members' initial values in the class. Keep the two in step:
  // a size left out for being the default reads back as whatever the member started with.
  WriteSize(sizes, L"IMAGE_SMALL", m_sizeImageSmall, CSize(16, 16));
  WriteSize(sizes, L"IMAGE_LARGE", m_sizeImageLarge, CSize(32, 32));
  WriteSize(sizes, L"IMAGE_SBGROUP", m_sizeImageStatusGroup, CSize(14, 14));
  CDovoTagManager::AppendTag(header, L"SIZES", sizes);

  CString root;
  CDovoTagManager::AppendTag(root, L"HEADER", header);
  CString part;
  if ((GetParts() & PartRibbonBar) != 0) {
    m_RibbonBar.ToTag(part);
    CDovoTagManager::AppendTag(root, L"RIBBON_BAR", part);
  }
  if ((GetParts() & PartStatusBar) != 0) {
    // With both parts selected, part still holds the ribbon bar's text here, which must not end up
    // under STATUS_BAR.
    part.Empty();
    m_StatusBar.ToTag(part);
    CDovoTagManager::AppendTag(root, L"STATUS_BAR", part);
  }
  CDovoTagManager::AppendTag(strOut, L"DOVO_RIBBON", root);
}

// Walks both bars whatever parts are selected. Entries that name no resource are listed too; the
// loader clears their strips and counts them as loaded.
void CDovoRibbonInfo::CollectImages(std::vector<XImage*>& arImages) {
  arImages.clear();
  arImages.push_back(&m_RibbonBar.m_Images);
  if (auto& button = m_RibbonBar.m_btnMain) {
    arImages.push_back(&button->m_Image);
    arImages.push_back(&button->m_ImageScenic);
  }
  if (auto& menu = m_RibbonBar.m_MainCategory) {
    arImages.push_back(&menu->m_SmallImages);
    arImages.push_back(&menu->m_LargeImages);
  }
  if (auto& backstage = m_RibbonBar.m_BackstageCategory) arImages.push_back(&backstage->m_SmallImages);
  for (const auto& element : m_RibbonBar.m_TabElements.m_arButtons) CollectElementImages(*element, arImages);
  const auto collectCategory = [&arImages](XCategory& category) {
    arImages.push_back(&category.m_SmallImages);
    arImages.push_back(&category.m_LargeImages);
    for (const auto& panel : category.m_arPanels) {
      for (const auto& element : panel->m_arElements) CollectElementImages(*element, arImages);
    }
  };
  for (const auto& category : m_RibbonBar.m_arCategories) collectCategory(*category);
  for (const auto& context : m_RibbonBar.m_arContexts) {
    for (const auto& category : context->m_arCategories) collectCategory(*category);
  }
  arImages.push_back(&m_StatusBar.m_Images);
  for (const auto* list : {&m_StatusBar.m_Elements, &m_StatusBar.m_ExElements}) {
    for (const auto& element : list->m_arElements) {
      if (IsNamed(*element, L"Group")) arImages.push_back(&static_cast<XElementGroup&>(*element).m_Images);
    }
  }
}

// Goes depth first, a strip before those of the items inside it: a group holding a palette gives
// the group's strip, then the palette's, then those of the palette's sub-items.
void CDovoRibbonInfo::CollectElementImages(XElement& element, std::vector<XImage*>& arImages) {
  if (IsNamed(element, L"Button_Palette")) {
    arImages.push_back(&static_cast<XElementButtonPalette&>(element).m_Images);
  } else if (IsNamed(element, L"Group")) {
    auto& group = static_cast<XElementGroup&>(element);
    arImages.push_back(&group.m_Images);
    for (const auto& inner : group.m_arButtons) CollectElementImages(*inner, arImages);
  }
  // Kept apart from the chain above so that a palette, already matched there, has its sub-items
  // visited as well. The cast needs all three kinds to derive from XElementButton.
  if (IsNamed(element, L"Button") || IsNamed(element, L"Button_Color") || IsNamed(element, L"Button_Palette")) {
    for (const auto& item : static_cast<XElementButton&>(element).m_arSubItems) CollectElementImages(*item, arImages);
  }
}
