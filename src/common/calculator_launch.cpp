/*
 * Picks the calculator paths to offer on Windows: listed entries are kept only when they name
 * calc.exe in the system directory, compared after normalising their spelling, with the system
 * directory plus calc.exe as the fallback.
 */
#include "common/calculator_launch.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace zorva {

namespace {

const QString kCalculatorProgram = QStringLiteral("calc.exe");

// A Windows path in one spelling: backslashes, no trailing separator, lower case.
QString comparable(QString path)
{
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (path.size() > 3 && path.endsWith(QLatin1Char('\\'))) path.chop(1);
    return path.toLower();
}

// "X:\..." with a drive letter: a folder that does not depend on the working directory.
bool isDriveAbsolute(const QString& path)
{
    return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == QLatin1Char(':') &&
           (path[2] == QLatin1Char('\\') || path[2] == QLatin1Char('/'));
}

}  // namespace

QStringList windowsCalculatorPaths(const QStringList& listedPaths, const QString& systemDirectory)
{
    // An empty or relative directory, as on other systems, yields no paths at all.
    if (!isDriveAbsolute(systemDirectory)) return {};
    const QString system = comparable(systemDirectory);
    QStringList paths;
    QStringList seen;
    for (const QString& listed : listedPaths) {
        const QString path = comparable(listed);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('\\'));
        if (slash < 0 || path.mid(slash + 1) != kCalculatorProgram) continue;
        // For "c:\calc.exe" the slash is at index 2, so the folder keeps its backslash to match a
        // normalised drive root.
        const QString folder = slash == 2 ? path.left(3) : path.left(slash);
        if (folder != system || seen.contains(path)) continue;
        seen << path;
        // Duplicates are judged by the normalised form, but each path is returned as it was
        // listed.
        paths << listed;
    }
    if (paths.isEmpty()) {
        QString folder = systemDirectory;
        if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('\\');
        paths << folder + kCalculatorProgram;
    }
    return paths;
}

QString windowsSystemDirectory()
{
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH + 1);
    // GetSystemDirectoryW returns 0 on failure and the size it needs when the buffer is too small,
    // so both give an empty result.
    if (length == 0 || length > MAX_PATH) return {};
    return QString::fromWCharArray(buffer, static_cast<int>(length));
#else
    return {};
#endif
}

}  // namespace zorva
