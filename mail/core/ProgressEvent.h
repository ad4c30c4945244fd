#pragma once

#include <cstdint>

// What a caller hands to a long operation to hear how far it is and to abort it. The defaults do nothing
// and never abort. An out flag is set by the operation; true asks the operation to stop.
//
// The numbered notifications are further points of the interface, kept in its order around the named
// ones; nothing in this library calls them and every event keeps their defaults: nothing, a flag set to
// false, or an answer of false.
class ProgressEvent {
 public:
  virtual ~ProgressEvent() = default;

  // percent is 1 to 100 and only grows within one phase of an operation.
  virtual void percentDone(int percent, bool* abort);
  virtual void abortCheck(bool* abort);
  virtual void abortCheckWithArg(int value, bool* abort);
  virtual bool notification5();
  virtual void progressInfo(const char* name, const char* value);
  virtual void notification7(int first, int second);
  virtual void notification8(int first, int second);
  virtual void notification9(int first, int second, int third);
  virtual void notification10(int first, int second, int third, int fourth);
  virtual void notification11(int first, int second, int third, int fourth);
  virtual void notification12(int first, int second, int third, int fourth);
  virtual void notification13(int first, int second, int third, int fourth);
  virtual void notification14(int first, int second, int third);
  virtual void notification15(int first, int second, int third);
  virtual void notification16(int first, int second, int third);
  virtual void notification17(int value);
  virtual void notification18(int value, bool* flag);
  virtual void notification19(int first, int second);
  virtual void notification20(int value, bool* flag);
  virtual void notification21(int value, bool* flag);
  virtual void notification22(int first, int second);
  virtual void notification23(int value, bool* flag);
  virtual void notification24(int value, bool* flag);
  virtual void notification25(int value, bool* flag);
  // The byte counts are the low 32 bits of the totals so far.
  virtual void sendRate(uint32_t bytesSoFar, uint32_t bytesPerSecond);
  virtual void receiveRate(uint32_t bytesSoFar, uint32_t bytesPerSecond);
  virtual void notification28();
  virtual void notification29();
  virtual void notification30(int value);
  virtual void notification31();
  virtual void notification32(int value);
  virtual void notification33(int first, int second, bool* flag);
  virtual void notification34(int first, int second, int third, int fourth, int fifth);
  virtual void notification35(int first, int second, int third, int fourth, int fifth, int sixth, int seventh);
};
