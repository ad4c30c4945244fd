/*
 * Turns a ribbon customization into registry text and back, going through a
 * CDovoRibbonCustomizationInfo record in both directions.
 */
#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoRibbonCustomizationCollector.h"
#include "ui/ribbon/CDovoRibbonCustomizationConstructor.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonCustomizationInfo.h"

// The text is kept as one registry string, so it is written on one line.
BOOL CDovoRibbonCustomizationData::SaveToXML(CString& strXML) const {
  strXML.Empty();
  CDovoRibbonCustomizationInfo info;
  CDovoRibbonCustomizationCollector(info).Collect(*this);
  const BOOL formatOutput = CDovoTagManager::s_formatOutput;
  // The flag is static and so shared with other tag writing; the caller's value is put back after
  // ToTag.
  CDovoTagManager::s_formatOutput = FALSE;
  info.ToTag(strXML);
  CDovoTagManager::s_formatOutput = formatOutput;
  return !strXML.IsEmpty();
}

BOOL CDovoRibbonCustomizationData::LoadFromXML(const CString& strXML) {
  // Runs before parsing, so a failed load leaves the customization reset, not as it was.
  Reset();
  CDovoRibbonCustomizationInfo info;
  if (!info.FromTag(strXML)) return FALSE;
  CDovoRibbonCustomizationConstructor(info).Construct(*this);
  return TRUE;
}
