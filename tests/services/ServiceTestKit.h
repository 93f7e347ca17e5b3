#pragma once

// Shared pieces of the services tests: a throw-away preferences store, the reply stream with the
// chunks it carried, and waiting for a PendingReply's one outcome.

#include "services/PendingReply.h"
#include "services/ReplyStream.h"
#include "store/PreferencesStore.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

/** @brief The outcome of one request. */
struct Outcome {
    int deliveries = 0;  ///< finished + failed deliveries (must be 1)
    bool ok = false;  ///< finished (true) or failed
    QString text;     ///< reply text or failure message
    QString reasoning; ///< the reply's reasoning (PendingReply::reasoning)
    quint64 requestId = 0;
};

/** @brief Waits for @p reply to settle, then a little longer to catch a second delivery. */
inline Outcome awaitOutcome(PendingReply *reply, int timeoutMs = 5000)
{
    auto outcome = std::make_shared<Outcome>();
    outcome->requestId = reply->requestId();
    QObject::connect(reply, &PendingReply::finished, [outcome, reply](const QString &text) {
        ++outcome->deliveries;
        outcome->ok = true;
        outcome->text = text;
        outcome->reasoning = reply->reasoning();
    });
    QObject::connect(reply, &PendingReply::failed, [outcome](const QString &message) {
        ++outcome->deliveries;
        outcome->ok = false;
        outcome->text = message;
    });
    QElapsedTimer timer;
    timer.start();
    while (outcome->deliveries == 0 && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qWait(20);
    return *outcome;
}

/** @brief Records the reply stream, and when "" was delivered relative to the chunks. */
class ChunkLog : public QObject
{
public:
    explicit ChunkLog(ReplyStream *stream)
    {
        connect(stream, &ReplyStream::chunkPublished, this, [this](const ReplyChunk &chunk) { chunks.append(chunk); });
    }
    /** @brief Waits until a stop marker or error chunk arrived, then a little longer. */
    bool waitForEnd(int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (terminals() == 0 && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(30);
        return terminals() > 0;
    }
    int terminals() const
    {
        int count = 0;
        for (const ReplyChunk &chunk : chunks)
            count += chunk.isEnd() ? 1 : 0;
        return count;
    }
    /** @brief The pieces' texts joined. */
    QString text() const
    {
        QString all;
        for (const ReplyChunk &chunk : chunks) {
            if (chunk.isPiece())
                all += chunk.text;
        }
        return all;
    }
    /** @brief The reasoning chunks' texts joined. */
    QString reasoning() const
    {
        QString all;
        for (const ReplyChunk &chunk : chunks) {
            if (chunk.isReasoning())
                all += chunk.text;
        }
        return all;
    }
    /** @brief Exactly one stop or error, and it is the last chunk. */
    bool closedOnce() const { return terminals() == 1 && chunks.last().isEnd(); }
    const ReplyChunk &last() const { return chunks.last(); }

    QVector<ReplyChunk> chunks;
};

/** @brief A preferences store in a temporary directory, secrets in memory. */
struct TempStore {
    QTemporaryDir dir;
    std::unique_ptr<PreferencesStore> store{new PreferencesStore(dir.filePath(QStringLiteral("prefs.sqlite")))};
};

/** @brief A random text for secrets, so no sample secret lives in the sources. */
inline QString canary(const char *label)
{
    return QString::fromLatin1(label) + QLatin1Char('-')
        + QString::number(QRandomGenerator::global()->generate64(), 36);
}
