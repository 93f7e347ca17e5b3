#pragma once

#include <QMetaType>
#include <QString>

/**
 * @brief One chunk of the reply stream: a reply piece, a piece of the model's reasoning, the stop
 *        marker, an error, or the mark of a reply cut at a size bound.
 *
 * The stop marker is its own kind, never recognised by text, so a reply piece "stop" is just text.
 * Reasoning (what a model thinks before it answers) travels apart from the reply text, so nothing
 * that works on the answer (history, speech, copying) ever sees it.
 * A truncated mark ends a reply like the stop marker (the text so far is the reply), but says that
 * the reply was cut at a bound, not finished by the server.
 */
struct ReplyChunk {
    enum class Kind { Piece, Reasoning, Stop, Error, Truncated };

    Kind kind = Kind::Piece;
    QString text;            ///< the piece's or the reasoning's text, the error text, or the bound that cut the reply; empty for the stop marker
    quint64 requestId = 0;   ///< the request that produced it (PendingReply::requestId)

    static ReplyChunk piece(const QString &text, quint64 requestId = 0) { return {Kind::Piece, text, requestId}; }
    static ReplyChunk reasoning(const QString &text, quint64 requestId = 0) { return {Kind::Reasoning, text, requestId}; }
    static ReplyChunk stop(quint64 requestId = 0) { return {Kind::Stop, QString(), requestId}; }
    static ReplyChunk error(const QString &text, quint64 requestId = 0) { return {Kind::Error, text, requestId}; }
    static ReplyChunk truncated(const QString &reason, quint64 requestId = 0) { return {Kind::Truncated, reason, requestId}; }

    bool isPiece() const { return kind == Kind::Piece; }
    bool isReasoning() const { return kind == Kind::Reasoning; }
    /** @brief A stop marker, error or truncated mark: the last chunk of a reply. */
    bool isEnd() const { return kind == Kind::Stop || kind == Kind::Error || kind == Kind::Truncated; }
    bool isStop() const { return kind == Kind::Stop; }
    bool isError() const { return kind == Kind::Error; }
    bool isTruncated() const { return kind == Kind::Truncated; }
    /** @brief The chat message role of the chunk: "error" for errors, "assistant" otherwise. */
    QString role() const { return isError() ? QStringLiteral("error") : QStringLiteral("assistant"); }
};
Q_DECLARE_METATYPE(ReplyChunk)
