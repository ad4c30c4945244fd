/*
 * Builds a status bar from an XML description, held in a resource or a buffer, through one shared
 * helper that loads first and constructs afterwards.
 */
#include "ui/ribbon/CDovoRibbonConstructor.h"
#include "ui/ribbon/CDovoRibbonInfo.h"
#include "ui/ribbon/CDovoRibbonInfoLoader.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

template <typename Load>
BOOL LoadAndConstruct(CDovoRibbonStatusBar& bar, Load load) {
  CDovoRibbonInfo info;
  CDovoRibbonInfoLoader loader(info, CDovoBaseInfo::PartStatusBar);
  // The loader fills info, which the constructor then reads; a failed load returns before the bar
  // is touched.
  if (!load(loader)) return FALSE;
  CDovoRibbonConstructor constructor(info);
  constructor.ConstructStatusBar(bar);
  return TRUE;
}

}  // namespace

BOOL CDovoRibbonStatusBar::LoadFromXML(LPCTSTR lpszXMLResID) {
  return LoadAndConstruct(
      *this, [lpszXMLResID](CDovoRibbonInfoLoader& loader) { return loader.LoadFromResource(lpszXMLResID); });
}

BOOL CDovoRibbonStatusBar::LoadFromBuffer(LPCTSTR lpszXMLBuffer) {
  return LoadAndConstruct(
      *this, [lpszXMLBuffer](CDovoRibbonInfoLoader& loader) { return loader.LoadFromBuffer(lpszXMLBuffer); });
}
