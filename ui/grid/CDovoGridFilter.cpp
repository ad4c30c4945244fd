#include "ui/grid/CDovoGridFilter.h"

GridColumnFilterInfo* CDovoGridFilter::GetColumnInfo(int column) {
  std::unique_ptr<GridColumnFilterInfo>& info = m_mapColumns[column];
  if (info == nullptr) {
    info = std::make_unique<GridColumnFilterInfo>();
    info->nColumn = column;
  }
  return info.get();
}
