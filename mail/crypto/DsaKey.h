#pragma once

#include <tommath.h>

// A DSA key of big integers; verification needs p, q, g and y. The record owns its integers and wipes
// them when it goes.
struct DsaKey {
  DsaKey();
  ~DsaKey();
  DsaKey(const DsaKey&) = delete;
  DsaKey& operator=(const DsaKey&) = delete;

  // False when memory for the integers could not be had; verification then refuses the key.
  bool ready = false;
  // 0 for a public key.
  int keyType = 0;
  mp_int g;
  mp_int q;
  mp_int p;
  mp_int x;
  mp_int y;
};
