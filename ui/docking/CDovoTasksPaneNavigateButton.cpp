/*
 * Registers the button with MFC's serialization, under schema 1.
 */
#include "ui/docking/CDovoTasksPaneNavigateButton.h"

IMPLEMENT_SERIAL(CDovoTasksPaneNavigateButton, CDovoToolbarButton, 1)
