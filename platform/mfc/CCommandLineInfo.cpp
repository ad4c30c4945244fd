/*
 * Turns command line parameters into a shell command, file and printer names and run mode flags.
 * ParseParam is called once for each parameter in order, sends it to the flag or the name parser,
 * and finishes the result in ParseLast when bLast is set. The order matters: names after the file
 * are kept only if /pt has come before them.
 */
#include "platform/mfc/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) {
  if (bFlag)
    ParseParamFlag(pszParam);
  else
    ParseParamNotFlag(pszParam);
  ParseLast(bLast);
}

// Flags are compared without regard to case, and unknown ones change nothing. The two print flags
// apply only while the command is still FileNew, so in "/p /pt" the first one stays.
void CCommandLineInfo::ParseParamFlag(const TCHAR* pszParam) {
  const CString flag(pszParam);
  if (flag.CompareNoCase(_T("pt")) == 0 && m_nShellCommand == FileNew) {
    m_nShellCommand = FilePrintTo;
  } else if (flag.CompareNoCase(_T("p")) == 0 && m_nShellCommand == FileNew) {
    m_nShellCommand = FilePrint;
  } else if (flag.CompareNoCase(_T("Register")) == 0 || flag.CompareNoCase(_T("Regserver")) == 0) {
    m_nShellCommand = AppRegister;
  } else if (flag.CompareNoCase(_T("Unregister")) == 0 || flag.CompareNoCase(_T("Unregserver")) == 0) {
    m_nShellCommand = AppUnregister;
  } else if (flag.CompareNoCase(_T("dde")) == 0) {
    m_nShellCommand = FileDDE;
  } else if (flag.CompareNoCase(_T("Embedding")) == 0) {
    m_bRunEmbedded = TRUE;
    m_bShowSplash = FALSE;
  } else if (flag.CompareNoCase(_T("Automation")) == 0) {
    m_bRunAutomated = TRUE;
    m_bShowSplash = FALSE;
  }
}

void CCommandLineInfo::ParseParamNotFlag(const TCHAR* pszParam) {
  // The file first; after /pt, the printer, its driver and its port.
  if (m_strFileName.IsEmpty())
    m_strFileName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
    m_strPrinterName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
    m_strDriverName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
    m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast) {
  if (!bLast) return;
  // A bare file name means open; with /p before it the command is no longer FileNew and stays
  // FilePrint.
  if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
  m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}
