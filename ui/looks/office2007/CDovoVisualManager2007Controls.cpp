#include "ui/looks/office2007/CDovoVisualManager2007.h"

// These sections are not read yet: each is left alone.
BOOL CDovoVisualManager2007::ParseStyleXMLPlanner(const CString& /*strItem*/) { return FALSE; }
BOOL CDovoVisualManager2007::ParseStyleXMLGrid(const CString& /*strItem*/) { return FALSE; }
BOOL CDovoVisualManager2007::ParseStyleXMLOutlook(const CString& /*strItem*/) { return FALSE; }
BOOL CDovoVisualManager2007::ParseStyleXMLPopup(const CString& /*strItem*/) { return FALSE; }
BOOL CDovoVisualManager2007::ParseStyleXMLSlider(const CString& /*strItem*/) { return FALSE; }
BOOL CDovoVisualManager2007::ParseStyleXMLCalculator(const CString& /*strItem*/) { return FALSE; }
