#include "app/sources/BatchedLoadOutput.h"

BatchedLoadOutput::BatchedLoadOutput(size_t batchRows, Milliseconds clock)
    : m_batchRows(batchRows > 0 ? batchRows : 1), m_clock(clock) {
  m_waiting.reserve(m_batchRows);
}

// A pause may last long: what was read shows before the load waits.
bool BatchedLoadOutput::Continue() {
  if (IsPaused()) FlushRows();
  return PassGate();
}

void BatchedLoadOutput::AddRow(const MessageRow& row) {
  m_waiting.push_back(row);
  if (m_waiting.size() >= m_batchRows || !m_handedOver || m_clock() - m_lastHandOver >= kBatchInterval) FlushRows();
}

void BatchedLoadOutput::ShowEmptyPage() {
  FlushRows();
  SendEmptyPage();
}

void BatchedLoadOutput::FlushRows() {
  if (m_waiting.empty()) return;
  HandOver(m_waiting);
  m_waiting.clear();
  m_handedOver = true;
  m_lastHandOver = m_clock();
}
