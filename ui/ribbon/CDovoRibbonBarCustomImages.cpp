/*
 * Measures and draws the image of a customized element. Both methods pick the source in the same
 * order: the bar's m_CustomImages when the element has an index into it, otherwise the ribbon's
 * own element with the same command. The two have to stay in step, or the size measured would
 * belong to another image than the one drawn.
 */
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

BOOL HasCommand(UINT id) { return id != 0 && id != static_cast<UINT>(-1); }

}  // namespace

CSize CDovoRibbonBar::GetCustomImageSize(const CDovoBaseRibbonElement* pElement,
                                         CDovoBaseRibbonElement::RibbonImageType type) const {
  if (pElement == nullptr) return CSize(0, 0);
  // The list has one size for all its images, so the type asked for plays no part.
  if (m_CustomImages.GetCount() > 0 && pElement->GetCustomImageIndex() >= 0) return m_CustomImages.GetImageSize();
  if (!HasCommand(pElement->GetID())) return CSize(0, 0);
  const CDovoBaseRibbonElement* own = FindByID(pElement->GetID(), FALSE, FALSE, TRUE);
  return own != nullptr ? own->GetImageSize(type) : CSize(0, 0);
}

BOOL CDovoRibbonBar::DrawCustomImage(CDC* pDC, CDovoBaseRibbonElement* pElement,
                                     CDovoBaseRibbonElement::RibbonImageType type, const CRect& rectImage) {
  if (pDC == nullptr || pElement == nullptr) return FALSE;
  const int index = pElement->GetCustomImageIndex();
  if (m_CustomImages.GetCount() > 0 && index >= 0) {
    CDovoImageDrawRecord record;
    if (!m_CustomImages.PrepareDrawImage(record)) return FALSE;
    const BOOL drawn = m_CustomImages.Draw(pDC, rectImage.left, rectImage.top, index, FALSE, pElement->IsDisabled());
    // Each successful PrepareDrawImage needs this call with the same record, whether or not the
    // drawing worked.
    m_CustomImages.EndDrawImage(record);
    return drawn;
  }
  if (!HasCommand(pElement->GetID())) return FALSE;
  CDovoBaseRibbonElement* own = FindByID(pElement->GetID(), FALSE, FALSE, TRUE);
  if (own == nullptr) return FALSE;
  // The ribbon's element draws in the custom element's state, then takes its own back.
  const BOOL disabled = own->m_bIsDisabled;
  own->m_bIsDisabled = pElement->IsDisabled();
  const BOOL drawn = own->DrawImage(pDC, type, rectImage);
  own->m_bIsDisabled = disabled;
  return drawn;
}
