/*
 * Hands one ribbon style string to a reader bound to this manager and returns its result.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/RibbonSectionReader.h"

BOOL CDovoVisualManager2007::ParseStyleXMLRibbon(const CString& strItem) {
  style_reading::RibbonSectionReader reader(*this);
  return reader.Read(strItem);
}
