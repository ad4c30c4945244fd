/*
 * Reads a ribbon style item through a reader that works on this manager.
 */
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/office2010/RibbonSectionReader2010.h"

BOOL CDovoVisualManager2010::ParseStyleXMLRibbon(const CString& strItem) {
  style_reading::RibbonSectionReader2010 reader(*this);
  return reader.Read(strItem);
}
