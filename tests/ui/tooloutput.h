#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A tool's standard output, or an empty string when it fails.
inline QString OutputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
