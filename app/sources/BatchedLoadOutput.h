#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "app/sources/MailListLoader.h"

// A load's output that hands its rows over to the list's thread in
// batches. Each handover is one call across threads, which costs far more
// than the row it carries, so rows wait on the worker until a batch is full
// or the last handover is a few tens of milliseconds old; a load slower
// than that still hands each row over as it comes. The rows waiting go
// before the load is held at a pause, before the empty page of a stop and
// at the end (FlushRows), so the list holds every row read so far, in the
// order read; the message copy holds the last one's message by then.
class BatchedLoadOutput : public MailListLoadOutput {
 public:
  using Milliseconds = ULONGLONG(WINAPI*)();
  static constexpr size_t kBatchRows = 256;
  static constexpr ULONGLONG kBatchInterval = 40;

  explicit BatchedLoadOutput(size_t batchRows = kBatchRows, Milliseconds clock = &::GetTickCount64);

  bool Continue() final;
  void AddRow(const MessageRow& row) final;
  void AddRow(MessageRow&& row) final;
  bool TakeCopyHolder(std::function<void()> holdCopy) final;
  void ShowEmptyPage() final;
  // Hands over the rows waiting, if any.
  void FlushRows();

 protected:
  // Carries the rows to the list, in order, and returns once they are in it.
  virtual void HandOver(const std::vector<MessageRow>& rows) = 0;
  // Whether the load would be held at its next pass of the gate.
  virtual bool IsPaused() const = 0;
  // Holds while the load is paused; false once it is to stop. Passed only
  // when the gate was found paused.
  virtual bool PassGate() = 0;
  virtual void SendEmptyPage() = 0;

 private:
  size_t m_batchRows;
  Milliseconds m_clock;
  std::vector<MessageRow> m_waiting;
  std::function<void()> m_holdCopy;
  bool m_handedOver = false;  // the first row goes at once
  ULONGLONG m_lastHandOver = 0;
};
