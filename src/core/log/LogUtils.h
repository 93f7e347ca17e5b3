#pragma once

#include <QString>
#include <QTime>

#include <functional>

/**
 * @brief The diagnostic log: "[h:m:s.ms][Zelvo][L] tag:message", local time without leading zeros.
 *
 * Released builds write lines nowhere and compose them only for a sink; development builds
 * (ZELVO_DEVELOPMENT_LOG) print every line to stderr. Callers never pass keys, secrets, tokens or
 * authorization headers.
 */
class LogUtils
{
public:
    using Sink = std::function<void(const QString &line)>;

    static void debug(const QString &tag, const QString &message);
    static void info(const QString &tag, const QString &message);
    /** @brief Logs at level "E"; the tag is always "ChatScreen", whoever calls. */
    static void error(const QString &message);

    /**
     * @brief Composes the line for the current local time and hands it to the sink; returns it (empty
     *        when nothing receives it: a released build without a sink).
     */
    static QString _log(const QString &level, const QString &text);
    /** @brief Composes the line for a given time (pure; used by _log). */
    static QString composeLine(const QTime &time, const QString &level, const QString &text);

    /** @brief Receives every composed line in addition to the build's own output (tests use it). */
    static void setSink(Sink sink);
};
