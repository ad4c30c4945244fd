/*
 * Reads the task pane and tab sections of a style's XML into this look's colours, pens and
 * renderers. The parsers wrap their text in a tag manager, pull out nested sections and wrap those
 * in turn, so that a key is looked up within its own section. A nested section that is absent is
 * skipped, and the members it would set keep their values. The drawing code for tabs and task
 * panes uses the results.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/StyleSectionReading.h"

using namespace style_reading;

// An empty section returns FALSE with nothing changed; otherwise the result is TRUE even if no
// known tag was found.
BOOL CDovoVisualManager2007::ParseStyleXMLTask(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  ReadColors(tm, {{L"GradientDark", &m_clrTaskPaneGradientDark}, {L"GradientLight", &m_clrTaskPaneGradientLight}});
  CString group;
  if (tm.ExcludeTag(L"GROUP", group)) ReadTaskGroup(group);
  tm.ReadControlRenderer(L"SCROLL_BUTTON", m_ctrlTaskScrollBtn, MakeResourceID(L"TASKPANE_SCROLL_BTN"));
  return TRUE;
}

void CDovoVisualManager2007::ReadTaskGroup(const CString& strItem) {
  CDovoTagManager tm(strItem);
  // One row per kind of group, pairing each key with the member it fills. CAPTION and AREA both
  // use DarkNormal and LightNormal, so their lists must stay apart. The initializer lists point to
  // arrays that live as long as this table; a row copied out of the function would dangle.
  const struct {
    LPCTSTR name;
    std::initializer_list<ColorKey> caption;
    std::initializer_list<ColorKey> area;
  } kinds[] = {
      {L"NORMAL",
       {{L"DarkNormal", &m_clrTaskPaneGroupCaptionDark},
        {L"LightNormal", &m_clrTaskPaneGroupCaptionLight},
        {L"DarkHighlighted", &m_clrTaskGroupCaptionDarkHighlighted},
        {L"LightHighlighted", &m_clrTaskGroupCaptionLightHighlighted},
        {L"TextNormal", &m_clrTaskGroupCaptionText},
        {L"TextHighlighted", &m_clrTaskGroupCaptionTextHighlighted}},
       {{L"DarkNormal", &m_clrTaskPaneGroupAreaDark}, {L"LightNormal", &m_clrTaskPaneGroupAreaLight}}},
      {L"SPECIAL",
       {{L"DarkNormal", &m_clrTaskPaneGroupCaptionSpecialDark},
        {L"LightNormal", &m_clrTaskPaneGroupCaptionSpecialLight},
        {L"DarkHighlighted", &m_clrTaskSpecialCaptionDarkHighlighted},
        {L"LightHighlighted", &m_clrTaskSpecialCaptionLightHighlighted},
        {L"TextNormal", &m_clrTaskSpecialCaptionText},
        {L"TextHighlighted", &m_clrTaskSpecialCaptionTextHighlighted}},
       {{L"DarkNormal", &m_clrTaskPaneGroupAreaSpecialDark}, {L"LightNormal", &m_clrTaskPaneGroupAreaSpecialLight}}}};
  for (const auto& kind : kinds) {
    CString text;
    // A style may define one kind and leave the other alone.
    if (!tm.ExcludeTag(kind.name, text)) continue;
    CDovoTagManager item(text);
    CString part;
    if (item.ExcludeTag(L"CAPTION", part)) {
      CDovoTagManager caption(part);
      ReadColors(caption, kind.caption);
    }
    if (item.ExcludeTag(L"AREA", part)) {
      CDovoTagManager area(part);
      ReadColors(area, kind.area);
    }
  }
  // The border is shared by both kinds, so it is read from the group itself. The pen follows the
  // colour and is remade only when a colour was read.
  if (tm.ReadColor(L"BORDER", m_clrTaskPaneGroupBorder)) RemakePen(m_penTaskPaneGroupBorder, m_clrTaskPaneGroupBorder);
}

BOOL CDovoVisualManager2007::ParseStyleXMLTabs(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  ReadColors(tm, {{L"TextColorActive", &m_clrTabTextActive},
                  {L"TextColorInactive", &m_clrTabTextInactive},
                  {L"TextColorHighlighted", &m_clrTabTextHighlighted}});
  CString text;
  if (tm.ExcludeTag(L"3D", text)) {
    CDovoTagManager item(text);
    ReadTabButton(item, L"TAB_3D", m_ctrlTab3D);
    ReadColors(item, {{L"Face", &m_clrTab3DFace},
                      {L"Black", &m_clrTab3DBlack},
                      {L"Dark", &m_clrTab3DDark},
                      {L"DarkShadow", &m_clrTab3DDarkShadow},
                      {L"Light", &m_clrTab3DLight},
                      {L"Highlight", &m_clrTab3DHighlight},
                      {L"TextActive", &m_clrTab3DTextActive},
                      {L"TextInactive", &m_clrTab3DTextInactive},
                      {L"TextHighlighted", &m_clrTab3DTextHighlighted}});
  }
  // FLAT uses many of the same keys as 3D for different members, such as Face, so it needs a tag
  // manager of its own.
  if (tm.ExcludeTag(L"FLAT", text)) {
    CDovoTagManager item(text);
    ReadTabButton(item, L"TAB_FLAT", m_ctrlTabFlat);
    ReadColors(item, {{L"Face", &m_clrTabFlatFace},
                      {L"Black", &m_clrTabFlatBlack},
                      {L"Dark", &m_clrTabFlatDark},
                      {L"DarkShadow", &m_clrTabFlatDarkShadow},
                      {L"Light", &m_clrTabFlatLight},
                      {L"Highlight", &m_clrTabFlatHighlight}});
    ReadTabFlatPens(item);
    ReadColors(item, {{L"TextActive", &m_clrTabFlatTextActive},
                      {L"TextInactive", &m_clrTabFlatTextInactive},
                      {L"TextHighlighted", &m_clrTabFlatTextHighlighted}});
  }
  return TRUE;
}

// The second renderer is the first upside down, for tabs at the bottom.
void CDovoVisualManager2007::ReadTabButton(CDovoTagManager& tm, LPCTSTR image, CDovoControlRenderer (&renderers)[2]) {
  CDovoControlRendererParams params;
  params.SetResourceID(MakeResourceID(image));
  if (!tm.ReadControlRendererParams(L"BUTTON", params)) return;
  renderers[0].Create(params);
  renderers[1].Create(params, TRUE);
}

// Only the colours found remake their pens; the others keep theirs.
void CDovoVisualManager2007::ReadTabFlatPens(CDovoTagManager& tm) {
  // Index 0 is the normal tab and 1 the active one, as DrawFlatTab picks them. The entries hold
  // references, so RemakePen works on the members themselves.
  const struct {
    LPCTSTR key;
    CPen& pen;
  } pens[] = {{L"BorderInnerNormal", m_penTabFlatInner[0]},
              {L"BorderInnerActive", m_penTabFlatInner[1]},
              {L"BorderOuterNormal", m_penTabFlatOuter[0]},
              {L"BorderOuterActive", m_penTabFlatOuter[1]}};
  for (const auto& entry : pens) {
    COLORREF colour = CLR_NONE;
    if (tm.ReadColor(entry.key, colour)) RemakePen(entry.pen, colour);
  }
}
