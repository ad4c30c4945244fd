#include "ui/frames/CDovoPrintPreviewView.h"

IMPLEMENT_DYNCREATE(CDovoPrintPreviewView, CPreviewView)
