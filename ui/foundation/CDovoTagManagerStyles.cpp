/*
 * Reads tooltip styles and grid colours from tagged text. Each Read method cuts its tag out of the
 * current buffer and passes the content to the matching Parse method, which fills a fresh object
 * and assigns it whole at the end. Items missing from the text therefore take the type's defaults,
 * not the caller's earlier values. The Parse methods succeed even when no item is found, so a Read
 * method fails only when ExcludeTag does.
 */
#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/grid/CDovoGridColors.h"

BOOL CDovoTagManager::ParseToolTipParams(const CString& text, CDovoToolTipStyle& style) {
  CDovoTagManager tags(text);
  CDovoToolTipStyle read;
  tags.ReadBool(L"BALLON", read.m_bBalloonTooltip);
  tags.ReadBool(L"DRAW_ICON", read.m_bDrawIcon);
  tags.ReadBool(L"DRAW_DESCRIPTION", read.m_bDrawDescription);
  tags.ReadInt(L"MAX_DESC_WIDTH", read.m_nMaxDescrWidth);
  tags.ReadBool(L"ROUNDED_CORNERS", read.m_bRoundedCorners);
  tags.ReadBool(L"BOLD_LABEL", read.m_bBoldLabel);
  tags.ReadColor(L"COLOR_FILL", read.m_clrFill);
  tags.ReadColor(L"COLOR_FILLGRADIENT", read.m_clrFillGradient);
  tags.ReadInt(L"GRADIENT_ANGLE", read.m_nGradientAngle);
  tags.ReadColor(L"COLOR_TEXT", read.m_clrText);
  tags.ReadColor(L"COLOR_BORDER", read.m_clrBorder);
  tags.ReadBool(L"DRAW_SEPARATOR", read.m_bDrawSeparator);
  style = read;
  return TRUE;
}

// ParseGridColors reaches this through ReadColorData for each of its blocks. A block that gives
// only COLOR_TEXT still replaces the other fields with the defaults of ColorData.
BOOL CDovoTagManager::ParseColorData(const CString& text, CDovoGridColors::ColorData& colors) {
  CDovoTagManager tags(text);
  CDovoGridColors::ColorData read;
  tags.ReadColor(L"COLOR_FILL", read.m_clrBackground);
  tags.ReadColor(L"COLOR_TEXT", read.m_clrText);
  tags.ReadColor(L"COLOR_FILLGRADIENT", read.m_clrGradient);
  tags.ReadInt(L"GRADIENT_ANGLE", read.m_nGradientAngle);
  tags.ReadColor(L"COLOR_BORDER", read.m_clrBorder);
  colors = read;
  return TRUE;
}

// The blocks are cut out first: each holds a COLOR_TEXT of its own.
BOOL CDovoTagManager::ParseGridColors(const CString& text, CDovoGridColors& colors) {
  CDovoTagManager tags(text);
  CDovoGridColors read;
  // The pointers lead into the local read, so both loops must finish before it is copied to
  // colors.
  const struct {
    LPCTSTR tag;
    CDovoGridColors::ColorData* block;
  } blocks[] = {{L"EVEN_COLORS", &read.m_EvenColors},
                {L"ODD_COLORS", &read.m_OddColors},
                {L"GROUP_COLORS", &read.m_GroupColors},
                {L"GROUP_SEL_COLORS", &read.m_GroupSelColors},
                {L"SEL_COLORS", &read.m_SelColors},
                {L"HEADER_COLORS", &read.m_HeaderColors},
                {L"HEADER_SEL_COLORS", &read.m_HeaderSelColors},
                {L"OFFSET_COLORS", &read.m_LeftOffsetColors}};
  // The result is ignored on purpose of format: an absent block simply keeps the defaults of read.
  for (const auto& block : blocks) tags.ReadColorData(block.tag, *block.block);
  const struct {
    LPCTSTR tag;
    COLORREF* color;
  } singles[] = {{L"COLOR_BACKGROUND", &read.m_clrBackground}, {L"COLOR_TEXT", &read.m_clrText},
                 {L"COLOR_HEADER", &read.m_clrHeader},         {L"COLOR_H_LINE", &read.m_clrHorzLine},
                 {L"COLOR_V_LINE", &read.m_clrVertLine},       {L"COLOR_PREVIEW_TEXT", &read.m_clrPreviewText}};
  // This loop has to stay after the one above. While EVEN_COLORS is still in the buffer, a search
  // for COLOR_TEXT could find the text colour of that block instead of the grid's own.
  for (const auto& single : singles) tags.ReadColor(single.tag, *single.color);
  colors = read;
  return TRUE;
}

// With the tag absent, the parse is skipped and style keeps what the caller had.
BOOL CDovoTagManager::ReadToolTipParams(LPCTSTR tag, CDovoToolTipStyle& style) {
  CString text;
  return ExcludeTag(tag, text) && ParseToolTipParams(text, style);
}

BOOL CDovoTagManager::ReadColorData(LPCTSTR tag, CDovoGridColors::ColorData& colors) {
  CString text;
  return ExcludeTag(tag, text) && ParseColorData(text, colors);
}

BOOL CDovoTagManager::ReadGridColors(LPCTSTR tag, CDovoGridColors& colors) {
  CString text;
  return ExcludeTag(tag, text) && ParseGridColors(text, colors);
}
