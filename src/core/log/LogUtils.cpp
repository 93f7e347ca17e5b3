/*
 * Routes every log line through one optional sink: debug, info and error add a one-letter level
 * and a tag, and _log stamps the local time and hands the line on. The sink sits in a
 * function-local static guarded by sinkMutex, held both by setSink and for the whole of _log, so
 * the sink runs under the lock and must not log or call setSink itself.
 */
#include "log/LogUtils.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace {
QMutex sinkMutex;
LogUtils::Sink &sinkSlot()
{
    static LogUtils::Sink sink;
    return sink;
}
} // namespace

void LogUtils::debug(const QString &tag, const QString &message)
{
    _log(QStringLiteral("D"), tag + QLatin1Char(':') + message);
}

void LogUtils::info(const QString &tag, const QString &message)
{
    _log(QStringLiteral("I"), tag + QLatin1Char(':') + message);
}

void LogUtils::error(const QString &message)
{
    _log(QStringLiteral("E"), QStringLiteral("ChatScreen:") + message);
}

QString LogUtils::composeLine(const QTime &time, const QString &level, const QString &text)
{
    // Fields are not zero-padded: 9:05:03.007 becomes "[9:5:3.7]".
    return QLatin1Char('[') + QString::number(time.hour()) + QLatin1Char(':') + QString::number(time.minute())
        + QLatin1Char(':') + QString::number(time.second()) + QLatin1Char('.') + QString::number(time.msec())
        + QStringLiteral("][Zelvo][") + level + QStringLiteral("] ") + text;
}

QString LogUtils::_log(const QString &level, const QString &text)
{
    QMutexLocker lock(&sinkMutex);
#ifndef ZELVO_DEVELOPMENT_LOG
    // Nothing reads the line: not composed at all. Reading the local time looks at the time zone
    // file (system calls), on the UI thread, for every line.
    if (!sinkSlot())
        return QString();
#endif
    const QString line = composeLine(QTime::currentTime(), level, text);
#ifdef ZELVO_DEVELOPMENT_LOG
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
#endif
    // Development builds reach this line even without a sink, so the check stays.
    if (sinkSlot())
        sinkSlot()(line);
    return line;
}

void LogUtils::setSink(Sink sink)
{
    QMutexLocker lock(&sinkMutex);
    sinkSlot() = std::move(sink);
}
