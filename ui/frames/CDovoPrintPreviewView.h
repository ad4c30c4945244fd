#pragma once
#include <afxpriv.h>

// The print preview of the library's frames. The frame lays it out in the
// area its docked bars leave, as it does its own view.
class CDovoPrintPreviewView : public CPreviewView {
  DECLARE_DYNCREATE(CDovoPrintPreviewView)
};
