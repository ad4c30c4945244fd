#pragma once
#include <afxwin.h>

class CDovoTasksPaneGroup;
class CDovoVisualManager;

// The parts of a task group's caption that every look lays out alike; each
// look paints the bar behind them and picks the text colour.

// The group's pane is a tool box: its caption opens and closes with a box.
BOOL IsToolBoxGroup(const CDovoTasksPaneGroup& group);

// The pane's own caption text offset, or the look's when the pane has none.
int TasksGroupCaptionOffset(const CDovoVisualManager& look, const CDovoTasksPaneGroup& group, BOOL bHorz);

// Places the expanding box 6 pixels into `area`, centred in it, and draws it
// in the bar text colour (on the bar face with bFillBox). Returns where the
// text may start.
int DrawToolBoxExpandingBox(CDovoVisualManager& look, CDC* pDC, const CDovoTasksPaneGroup& group, const CRect& area,
                            BOOL bFillBox);

// The tool box's caption bar in `colour`, a pixel in from the sides and
// clear of the bottom row, with its expanding box when bCanCollapse (on the
// bar face with bFillBox). Returns where the text may start.
int DrawToolBoxCaptionBar(CDovoVisualManager& look, CDC* pDC, const CDovoTasksPaneGroup& group, const CRect& caption,
                          COLORREF colour, BOOL bCanCollapse, BOOL bFillBox);

// The caption icon, when it leaves room for the text and the glyph; TRUE when drawn.
BOOL DrawTasksGroupCaptionIcon(CDovoVisualManager& look, CDC* pDC, CDovoTasksPaneGroup* pGroup, const CRect& caption,
                               BOOL bIsHighlighted, BOOL bIsSelected, BOOL bCanCollapse);

// The name in the bold font, indented by the pane's (or the look's) caption
// offsets plus extraIndent, clear of the glyph square when bCanCollapse.
void DrawTasksGroupCaptionText(const CDovoVisualManager& look, CDC* pDC, const CDovoTasksPaneGroup& group,
                               const CRect& caption, BOOL bIconShown, BOOL bCanCollapse, COLORREF colour, UINT format,
                               int extraIndent);

// The glyph-sized square at the caption's right end; empty when the caption is too small for it.
CRect TasksGroupCollapseGlyphBox(const CRect& caption);
// The down arrow of a collapsed group, the up arrow of an open one.
UINT TasksGroupCollapseGlyph(const CDovoTasksPaneGroup& group);

// The open or closed arrow at the caption's right end, raised while hot;
// nothing when the caption is too small for it.
void DrawTasksGroupCollapseGlyph(CDC* pDC, const CDovoTasksPaneGroup& group, const CRect& caption, BOOL bIsHighlighted);
