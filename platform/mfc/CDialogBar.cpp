#include "platform/mfc/CDialogBar.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)
