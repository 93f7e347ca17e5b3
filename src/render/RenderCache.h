#pragma once

#include "HighlightedCode.h"
#include "RenderBlock.h"

#include <QString>
#include <QVector>

#include <memory>

/**
 * @brief Process-wide caches keyed by content: highlighted code blocks and whole rendered messages.
 *
 * A list delegate that is created again for an unchanged message (scrolling back) reuses both.
 * Only finished content is stored, and stored objects are never changed again. Each cache holds at
 * most half of kMaxBytes, counted as the bytes its keys and values hold; the least recently used
 * entries go first.
 */
namespace RenderCache {

/** @brief What both caches may hold together. */
constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

/**
 * @brief Messages shorter than this and without code blocks are not kept: rendering such a text
 *        again costs a few microseconds, less than creating the row that shows it, while each entry
 *        holds ~0.5 KB of bookkeeping besides its key and blocks (a conversation of short questions
 *        would otherwise grow the cache by one entry per question).
 */
constexpr int kMinMessageChars = 256;

struct Message
{
    QVector<RenderBlock> blocks;
    int finishedCount = 0;
    int tailOffset = 0;
    int lastNodeOffset = 0;
    bool openFence = false;
    bool hasDefinitions = false;
    int appendAt = -1;
};

std::shared_ptr<HighlightedCode> findCode(const QString &language, const QString &raw);
/** @brief Stores a finished block (marks it shared). */
void insertCode(const std::shared_ptr<HighlightedCode> &code);

/**
 * @brief @p hardBreaks: rendered with MarkdownRenderer::setHardBreaks (a user's text), a key of its own.
 *        insertMessage() leaves out what is cheap to render again (kMinMessageChars).
 */
bool findMessage(const QString &content, bool dark, Message *out, bool hardBreaks = false);
void insertMessage(const QString &content, bool dark, const Message &message, bool hardBreaks = false);

void clear();

/** @brief Bytes held by the entries of both caches now (their keys and values). */
qint64 heldBytes();

} // namespace RenderCache
