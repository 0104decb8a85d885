// Where "Calculator" may start the calculator on Windows: only from the system
// directory as Windows reports it, never from a listed drive-root path.
#include <gtest/gtest.h>

#include "common/calculator_launch.h"
#include "common/calculator_window.h"

using namespace zorva;

namespace {

// The lists the windows carry: the standard order, the water softener's and
// kitchen's order, and the standpipe window's list with its drive-root third path.
const QStringList kStandard = standardCalculatorPaths();
// The water softener's and kitchen's order: the Windows folder first, then the two system folders.
const QStringList kSoftener{"c:\\windows\\calc.exe", "c:\\WINDOWS\\SYSTEM32\\CALC.EXE", "c:\\WINNT\\SYSTEM32\\CALC.EXE"};
// The standpipe list swaps in a drive-root folder as its third path and leaves out the upper-case
// WINDOWS system folder.
const QStringList kStandpipe{"c:\\windows\\calc.exe", "c:\\WINNT\\SYSTEM32\\CALC.EXE", "c:\\SYSTEM32\\CALC.EXE"};

// Each case gives the listed paths and the reported system directory; the result is the list of
// paths to try, in order.
TEST(CalculatorLaunch, WindowsStartsOnlyFromTheReportedSystemDirectory)
{
    struct Case {
        QStringList listed;
        QString systemDirectory;
        QStringList expected;
        const char* why;
    };
    // A listed path is kept, in its listed spelling, only when it names calc.exe in the system
    // directory. The comparison ignores case, a trailing separator and slash direction, and a
    // second spelling of the same file is dropped. When no listed path qualifies, calc.exe is
    // appended to the system directory as reported. An empty, relative or drive-less directory
    // gives an empty list.
    const Case cases[] = {
        {kStandard, "C:\\Windows\\System32", {"c:\\WINDOWS\\SYSTEM32\\CALC.EXE"},
         "the listed path in the system directory, whatever its case"},
        {kSoftener, "C:\\Windows\\System32", {"c:\\WINDOWS\\SYSTEM32\\CALC.EXE"}, "another order, the same one path"},
        {kStandard, "C:\\WINNT\\system32", {"c:\\WINNT\\SYSTEM32\\CALC.EXE"}, "an older Windows folder"},
        {kStandpipe, "C:\\Windows\\System32", {"C:\\Windows\\System32\\calc.exe"},
         "c:\\SYSTEM32 is a drive-root folder anyone can make: calc.exe from the system directory"},
        {kStandard, "D:\\Windows\\System32", {"D:\\Windows\\System32\\calc.exe"},
         "Windows on another drive: the c: folders are not the system's"},
        {kStandard, "C:\\Windows\\System32\\", {"c:\\WINDOWS\\SYSTEM32\\CALC.EXE"}, "a trailing separator"},
        {kStandard, "C:/Windows/System32", {"c:\\WINDOWS\\SYSTEM32\\CALC.EXE"}, "forward slashes"},
        {{"c:\\WINDOWS\\SYSTEM32\\CALC.EXE", "C:\\Windows\\System32\\calc.exe"}, "C:\\Windows\\System32",
         {"c:\\WINDOWS\\SYSTEM32\\CALC.EXE"}, "one program tried once"},
        {{"C:\\Windows\\System32\\cmd.exe"}, "C:\\Windows\\System32", {"C:\\Windows\\System32\\calc.exe"},
         "no other program of the system directory"},
        {{}, "C:\\Windows\\System32", {"C:\\Windows\\System32\\calc.exe"}, "no list"},
        {kStandard, "", {}, "the system directory not reported: nothing is started"},
        {kStandard, "Windows\\System32", {}, "a relative folder depends on the working directory"},
        {kStandard, "\\Windows\\System32", {}, "no drive"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowsCalculatorPaths(c.listed, c.systemDirectory), c.expected) << c.why;
}

TEST(CalculatorLaunch, NoListedDriveRootPathIsEverTried)
{
    // Every list is tried against three system directories, including one that no listed path lies
    // in.
    for (const QStringList& listed : {kStandard, kSoftener, kStandpipe})
        for (const QString& system : {QStringLiteral("C:\\Windows\\System32"), QStringLiteral("C:\\WINNT\\System32"),
                                      QStringLiteral("E:\\Win\\Sys")})
            for (const QString& path : windowsCalculatorPaths(listed, system)) {
                EXPECT_NE(path.toLower(), "c:\\system32\\calc.exe");
                EXPECT_NE(path.toLower(), "c:\\windows\\calc.exe") << "the Windows folder is not the system directory";
                // With E:\Win\Sys no listed path matches, so the only path is the appended one,
                // which must still start with that directory.
                EXPECT_TRUE(path.toLower().startsWith(QString(system).toLower() + "\\")) << path.toStdString();
            }
}

TEST(CalculatorLaunch, NoSystemDirectoryOffWindows)
{
#ifndef Q_OS_WIN
    // Off Windows no directory is reported, which by the empty-directory case above leaves nothing
    // to start.
    EXPECT_TRUE(windowsSystemDirectory().isEmpty());
#else
    EXPECT_FALSE(windowsSystemDirectory().isEmpty());
#endif
}

}  // namespace
