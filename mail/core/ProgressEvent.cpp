/*
 * Gives the callbacks of the event interface bodies that ignore their arguments, so a subclass
 * overrides just the ones it needs. Those with an out flag write false to it, and the rest return
 * at once.
 */
#include "mail/core/ProgressEvent.h"

// The flag is written even though nothing is decided, so a caller that passes an unset variable
// still reads a definite answer.
void ProgressEvent::percentDone(int, bool* abort) { *abort = false; }

void ProgressEvent::abortCheck(bool* abort) { *abort = false; }

// ProgressMonitor passes its own sticky abort state here. It does so only while that state is
// false, so this write cannot erase an earlier abort.
void ProgressEvent::abortCheckWithArg(int, bool* abort) { *abort = false; }

bool ProgressEvent::notification5() { return false; }

// Neither pointer is read, so null strings do no harm with this default.
void ProgressEvent::progressInfo(const char*, const char*) {}
void ProgressEvent::notification7(int, int) {}
void ProgressEvent::notification8(int, int) {}
void ProgressEvent::notification9(int, int, int) {}
void ProgressEvent::notification10(int, int, int, int) {}
void ProgressEvent::notification11(int, int, int, int) {}
void ProgressEvent::notification12(int, int, int, int) {}
void ProgressEvent::notification13(int, int, int, int) {}
void ProgressEvent::notification14(int, int, int) {}
void ProgressEvent::notification15(int, int, int) {}
void ProgressEvent::notification16(int, int, int) {}
void ProgressEvent::notification17(int) {}

void ProgressEvent::notification18(int, bool* flag) { *flag = false; }

void ProgressEvent::notification19(int, int) {}

void ProgressEvent::notification20(int, bool* flag) { *flag = false; }

void ProgressEvent::notification21(int, bool* flag) { *flag = false; }

void ProgressEvent::notification22(int, int) {}

void ProgressEvent::notification23(int, bool* flag) { *flag = false; }

void ProgressEvent::notification24(int, bool* flag) { *flag = false; }

void ProgressEvent::notification25(int, bool* flag) { *flag = false; }

void ProgressEvent::sendRate(uint32_t, uint32_t) {}
void ProgressEvent::receiveRate(uint32_t, uint32_t) {}
void ProgressEvent::notification28() {}
void ProgressEvent::notification29() {}
void ProgressEvent::notification30(int) {}
void ProgressEvent::notification31() {}
void ProgressEvent::notification32(int) {}

void ProgressEvent::notification33(int, int, bool* flag) { *flag = false; }

void ProgressEvent::notification34(int, int, int, int, int) {}
void ProgressEvent::notification35(int, int, int, int, int, int, int) {}
