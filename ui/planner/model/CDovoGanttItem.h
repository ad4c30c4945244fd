#pragma once
#include <afxdisp.h>

class CDovoGanttItemStorageBase;

// One task of a Gantt chart, as its storage keeps and archives it.
class CDovoGanttItem : public CObject {
  DECLARE_SERIAL(CDovoGanttItem)

 public:
  CDovoGanttItem();

  void Serialize(CArchive& ar) override;
  // Tells the item's storage that the item changed.
  virtual void Update();

  // The storage that holds the item; not owned.
  CDovoGanttItemStorageBase* storage = nullptr;
  int valueA = 1;
  int valueB = 1;
  // Kept in memory only.
  int valueC = 0;
  int valueD = 0;
  int valueE = 0;
  CString firstText;
  CString secondText;
  COleDateTime start;
  COleDateTime finish;
  double number = 0.0;
  COLORREF firstColor = CLR_DEFAULT;
  COLORREF secondColor = CLR_DEFAULT;
  DWORD valueF = 0;
  DWORD valueG = 0;
  // The key by which the storage finds the item.
  DWORD identifier = 0;
};
