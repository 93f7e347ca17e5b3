#include "models/ChannelDecoder.h"

#include "models/DataFormatError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QThread>

ChannelDecoder::ChannelDecoder(const QString &promptId, const QString &stored, quint64 revision)
    : m_revision(revision)
{
    // The thread writes the records or the error and nothing else; they are read only after it
    // finished (wait() in take() orders the two).
    m_thread.reset(QThread::create([this, promptId, stored] {
        try {
            m_records = decode(promptId, stored);
        } catch (...) {
            m_error = std::current_exception();
        }
    }));
    // Connected before the start: the relay is queued to this object's thread, never missed.
    connect(m_thread.get(), &QThread::finished, this, &ChannelDecoder::finished);
    m_thread->start();
}

ChannelDecoder::~ChannelDecoder()
{
    m_thread->wait();
}

bool ChannelDecoder::isFinished() const
{
    return m_thread->isFinished();
}

ChatMessageList ChannelDecoder::take()
{
    m_thread->wait();
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
    return std::exchange(m_records, {});
}

ChatMessageList ChannelDecoder::decode(const QString &promptId, const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw DataFormatError(QStringLiteral("The conversation of channel %1 is not valid JSON: %2")
                                  .arg(promptId, error.errorString()));
    if (!document.isArray())
        throw DataFormatError(QStringLiteral("The conversation of channel %1 is not a JSON array").arg(promptId));
    ChatMessageList records;
    const QJsonArray array = document.array();
    records.reserve(array.size());
    for (const QJsonValue &item : array) {
        if (!item.isObject())
            throw DataFormatError(QStringLiteral("The conversation of channel %1 holds a non-object").arg(promptId));
        records.append(ChatMessage::fromJson(item.toObject()));
    }
    return records;
}
