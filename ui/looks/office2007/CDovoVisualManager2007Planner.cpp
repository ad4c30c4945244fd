/*
 * Reads the planner's colours from a style section into the members that the planner drawing
 * methods use, and remakes the work brush when its colour is given.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/StyleSectionReading.h"

using namespace style_reading;

BOOL CDovoVisualManager2007::ParseStyleXMLPlanner(const CString& strItem) {
  // An empty section returns FALSE and leaves the colours and the brush as they were.
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tags(strItem);
  // Without the key the work brush keeps its handle: views may hold it.
  if (tags.ReadColor(L"WorkColor", m_clrPlannerDefault)) RemakeBrush(m_brPlannerWork, m_clrPlannerDefault);
  ReadColors(tags, {{L"NcAreaColor", &m_clrPlannerNcArea},
                    {L"NcLineColor", &m_clrPlannerNcLine},
                    {L"NcTextColor", &m_clrPlannerNcText}});
  WithItem(tags, L"TODAY", [this](CDovoTagManager& today) {
    ReadColors(today, {{L"Caption1Start", &m_clrPlannerTodayCaptionGradient[0]},
                       {L"Caption1Finish", &m_clrPlannerTodayCaptionGradient[1]},
                       {L"Caption2Start", &m_clrPlannerTodayCaptionGradient[2]},
                       {L"Caption2Finish", &m_clrPlannerTodayCaptionGradient[3]},
                       {L"BorderColor", &m_clrPlannerTodayBorder}});
  });
  // TRUE means that the section was not empty, not that a key was found in it.
  return TRUE;
}
