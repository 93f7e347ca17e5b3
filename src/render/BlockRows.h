#pragma once

#include "RenderBlock.h"

#include <QString>
#include <QStringList>
#include <QVector>

/**
 * @brief One row of a message's view: a run of adjacent rich-text blocks shown in one document, or
 *        one code block, or one rule.
 *
 * A view item per block costs far more to make than the text it shows; a document per run of prose,
 * lists, tables and quotes costs one. Rows depend only on the blocks, so a streamed message and the
 * same text rendered whole have the same rows.
 */
struct BlockRow
{
    RenderBlock::Kind kind = RenderBlock::RichText;
    /** @brief Index of the row's first block. */
    int first = 0;
    /** @brief Number of blocks in the row. */
    int count = 1;
    /**
     * @brief RichText: the blocks' html in one document, each block after the first set 8 px below
     *        the one before (the gap the view leaves between rows). Anchors "zelvo-code:N" are
     *        numbered through the row.
     */
    QString html;
    /** @brief RichText: copyTexts of the blocks in order (by the row's anchor numbers). */
    QStringList copyTexts;
    /** @brief RichText row ending with the message's last block: where appended text goes in html (-1: none). */
    int appendAt = -1;
};

namespace BlockRows {

/**
 * @brief A run takes no further block once its html holds this many characters: a change of its
 *        last block while a reply streams loads the run's document again, and this bounds that.
 */
constexpr int kRunHtmlLimit = 1024;

/**
 * @brief The rows of @p blocks from block @p from on (a block where a row starts), the last block
 *        having its append point at @p appendAt of its html (-1: none).
 */
QVector<BlockRow> build(const QVector<RenderBlock> &blocks, int from = 0, int appendAt = -1);

} // namespace BlockRows
