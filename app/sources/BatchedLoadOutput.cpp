#include "app/sources/BatchedLoadOutput.h"

BatchedLoadOutput::BatchedLoadOutput(size_t batchRows, Milliseconds clock)
    : m_batchRows(batchRows > 0 ? batchRows : 1), m_clock(clock) {
  m_waiting.reserve(m_batchRows);
}

// A pause may last long: what was read shows before the load waits. An open
// gate is only looked at: passing it would hold nothing, and each call on
// it costs a round trip to the system.
bool BatchedLoadOutput::Continue() {
  if (!IsPaused()) return !IsStopped();
  FlushRows();
  return PassGate();
}

void BatchedLoadOutput::AddRow(const MessageRow& row) { AddRow(MessageRow(row)); }

void BatchedLoadOutput::AddRow(MessageRow&& row) {
  m_waiting.push_back(std::move(row));
  if (m_waiting.size() >= m_batchRows || !m_handedOver || m_clock() - m_lastHandOver >= kBatchInterval) FlushRows();
}

bool BatchedLoadOutput::TakeCopyHolder(std::function<void()> holdCopy) {
  m_holdCopy = std::move(holdCopy);
  return true;
}

void BatchedLoadOutput::ShowEmptyPage() {
  FlushRows();
  SendEmptyPage();
}

void BatchedLoadOutput::FlushRows() {
  if (m_waiting.empty()) return;
  if (m_holdCopy) m_holdCopy();
  HandOver(m_waiting);
  m_waiting.clear();
  m_handedOver = true;
  m_lastHandOver = m_clock();
}
