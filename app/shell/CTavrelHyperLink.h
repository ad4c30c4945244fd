#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoURLLinkButton.h"

// The program's link buttons.
class CTavrelHyperLink : public CDovoURLLinkButton {};
