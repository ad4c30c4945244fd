#include "ui/frames/CDovoMainClientAreaWnd.h"

IMPLEMENT_DYNAMIC(CDovoMainClientAreaWnd, CWnd)
