#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

/**
 * @brief Consecutive pieces of a long Markdown text that render on their own, so that no single
 *        rich-text block has to be parsed or laid out whole.
 *
 * Cuts go where the Markdown allows them: between top-level blocks (a blank line outside a code
 * fence) when there is such a place; otherwise a paragraph is cut before a word (the next piece
 * continues it without a gap), a code fence at a line break (the next piece opens the fence again),
 * and text without any space at a grapheme boundary.
 */
namespace LongTextPieces {

/** @brief One piece: text.mid(from, length), shown after @p prefix. */
struct Piece
{
    int from = 0;
    int length = 0;
    /** @brief Continues the previous piece's paragraph or code block (drawn without a gap). */
    bool joined = false;
    /** @brief Opening fence line (with its line break) of a code block the piece continues. */
    QString prefix;
};

/** @brief Largest piece, in UTF-16 code units (a rich-text block this long lays out in a few ms). */
constexpr int kPieceChars = 16 * 1024;
/** @brief Longer than this, a text is always shown in pieces (it holds more blocks than a list of
 *         views should create at once, however short each is). */
constexpr int kAlwaysPiecesChars = 1024 * 1024;

/**
 * @brief Cuts @p text into pieces of at most @p maxLength characters (plus a fence prefix).
 * @param openFence the fence line @p text starts inside of ("" when none), as a Piece prefix.
 */
QVector<Piece> cut(QStringView text, int maxLength = kPieceChars, const QString &openFence = QString());

/** @brief Where the next "\n\n" at or after @p from starts, or -1 (found by its line breaks, which
 *         a long text has few of: much faster than a search for the pair). */
int blankLineAt(QStringView text, int from);

/**
 * @brief Whether @p text is worth showing in pieces: very long, or holding a stretch without a
 *        blank line (one paragraph or code block) longer than a piece.
 */
bool needsPieces(QStringView text);

} // namespace LongTextPieces
