// Where the "Calculator" button may start the desktop calculator from.
//
// Each window lists fixed Windows paths for the calculator ("c:\windows\calc.exe",
// "c:\WINNT\SYSTEM32\CALC.EXE", "c:\WINDOWS\SYSTEM32\CALC.EXE", and in one
// window "c:\SYSTEM32\CALC.EXE"). A folder at the root of a drive, or a Windows
// folder that is not the one this Windows runs from, can be created by any user,
// and a program planted there under the calculator's name would run with the
// engineer's rights. On Windows the calculator is therefore started only from
// the system directory as Windows itself reports it.
#pragma once

#include <QString>
#include <QStringList>

namespace zorva {

// The paths to try, in order, on Windows: the listed paths whose folder is the
// system directory and whose program is calc.exe (compared as Windows compares
// names: either separator, any case), each once; when none is, calc.exe in the
// system directory. Nothing when the system directory is not known (empty or
// not a drive-absolute folder such as "C:\Windows\System32").
QStringList windowsCalculatorPaths(const QStringList& listedPaths, const QString& systemDirectory);

// The Windows system directory as the system reports it; empty off Windows or
// when it cannot be had.
QString windowsSystemDirectory();

}  // namespace zorva
