#include "ui/pickers/CDovoCalculator.h"

namespace {

struct KeyName {
  UINT code;
  const wchar_t* name;
};

// 1 to 16 the standard keys, 50 to 59 the extended function keys.
constexpr KeyName kKeyNames[] = {
    {1, L"CE"},   {2, L"C"},     {3, L"MC"},   {4, L"MR"},   {5, L"M+"},    {6, L"+"},    {7, L"-"},
    {8, L"*"},    {9, L"/"},     {10, L"+/-"}, {11, L"."},   {12, L"Sqrt"}, {13, L"%"},   {14, L"="},
    {15, L"1/x"}, {16, L"<-"},   {50, L"Sin"}, {51, L"Cos"}, {52, L"Tan"},  {53, L"X^2"}, {54, L"X^3"},
    {55, L"Exp"}, {56, L"10^x"}, {57, L"Ln"},  {58, L"Log"}, {59, L"Pi"},
};

}  // namespace

CString CDovoCalculator::GetCommandName(UINT uiCmd) {
  for (const KeyName& key : kKeyNames) {
    if (key.code == uiCmd) return key.name;
  }
  return CString();
}

UINT CDovoCalculator::GetCommandByName(LPCTSTR lpszName) {
  if (lpszName == nullptr) return 0;
  for (const KeyName& key : kKeyNames) {
    if (::_wcsicmp(key.name, lpszName) == 0) return key.code;
  }
  return 0;
}
