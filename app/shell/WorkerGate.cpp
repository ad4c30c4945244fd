#include "app/shell/WorkerGate.h"

WorkerGate::WorkerGate() : m_hRunEvent(::CreateEventW(nullptr, TRUE, TRUE, nullptr)) {}

WorkerGate::~WorkerGate() { ::CloseHandle(m_hRunEvent); }

void WorkerGate::Pause() { ::ResetEvent(m_hRunEvent); }

void WorkerGate::Resume() { ::SetEvent(m_hRunEvent); }

bool WorkerGate::IsPaused() const { return ::WaitForSingleObject(m_hRunEvent, 0) == WAIT_TIMEOUT; }

void WorkerGate::Pass() const { ::WaitForSingleObject(m_hRunEvent, INFINITE); }
