#pragma once
#include <afxwin.h>

class CImageList;
class CDovoTasksPaneTask;
class CDovoVisualManager;

// The parts of a task that every look draws alike; each look picks the
// separator's pen and the colour of a hot task without one of its own.

// One line across the middle of the task's rectangle.
void DrawTaskSeparator(CDC* pDC, const CDovoTasksPaneTask& task, CPen* pen);

// The icon at the top left, then the name, transparent: a hot command
// underlined in its own hot colour or hotFallback, a disabled one greyed;
// any other task in its own colour or commandFallback (a command) or the
// window text (a label). -1 for commandFallback takes the window text too.
void DrawTaskIconAndName(const CDovoVisualManager& look, CDC* pDC, const CDovoTasksPaneTask& task, CImageList* pIcons,
                         BOOL bIsHighlighted, COLORREF hotFallback,
                         COLORREF commandFallback = static_cast<COLORREF>(-1));
