#pragma once

#include <QString>
#include <QtGlobal>

/**
 * @brief Every time limit and size bound of the completion services, in one place.
 *
 * A request never waits forever and never holds unbounded data: each limit ends it with a message
 * that names the limit. Tests inject small values so each fault case takes milliseconds.
 */
struct ServiceLimits {
    /** @brief Connecting, proxy and TLS handshakes and handing over the request. */
    int connectTimeoutMs = 60 * 1000;
    /** @brief A streamed reply (either wire form) during which no byte arrives. */
    int streamIdleTimeoutMs = 120 * 1000;
    /** @brief A whole (non-streamed) reply on the plain HTTP path and from TIRMO. */
    int wholeReplyTimeoutMs = 300 * 1000;
    /** @brief A whole reply of the SDK wire form. */
    int sdkWholeReplyTimeoutMs = 30 * 1000;
    /** @brief The TIRMO token request. */
    int tokenTimeoutMs = 60 * 1000;

    /** @brief The text of one reply, counted in UTF-8 bytes; a longer reply is cut here. */
    qint64 maxReplyBytes = 4 * 1024 * 1024;
    /** @brief One line or one event of a stream; a longer one cuts the reply. */
    qint64 maxEventBytes = 8 * 1024 * 1024;
    /** @brief A whole (non-streamed) response body; a larger one fails the request. */
    qint64 maxBodyBytes = 16 * 1024 * 1024;

    /** @brief "60 s", "250 ms": how a limit appears in messages. */
    static QString durationText(int ms)
    {
        if (ms % 1000 == 0)
            return QStringLiteral("%1 s").arg(ms / 1000);
        return QStringLiteral("%1 ms").arg(ms);
    }
    /** @brief "4 MiB", "300 bytes": how a bound appears in messages. */
    static QString sizeText(qint64 bytes)
    {
        if (bytes % (1024 * 1024) == 0)
            return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
        if (bytes % 1024 == 0)
            return QStringLiteral("%1 KiB").arg(bytes / 1024);
        return QStringLiteral("%1 bytes").arg(bytes);
    }
};
