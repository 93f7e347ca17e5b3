#pragma once

#include "RenderBlock.h"

#include <QString>
#include <QVector>

#include <functional>

class HighlightTheme;

/**
 * @brief Turns GitHub-flavoured Markdown into blocks: Qt rich text for prose, code blocks for fences.
 *
 * cmark-gfm with the table, strikethrough, autolink and tasklist extensions and footnotes. Emoji
 * shortcodes are replaced in text. Raw HTML is shown as text, never interpreted. Images are shown as
 * their description (nothing is fetched). Nesting deeper than a fixed limit is flattened.
 */
class MarkdownRenderer
{
public:
    /**
     * @brief Supplies the highlighted code for a block: (language, raw text, closed, last line still
     *        being written) -> object. Lets the caller reuse objects across updates; a fresh object
     *        is made when unset.
     */
    using CodeProvider =
        std::function<std::shared_ptr<HighlightedCode>(const QString &, const QString &, bool, bool)>;

    /** @brief Result of rendering: blocks, plus where the last top-level block starts. */
    struct Result
    {
        QVector<RenderBlock> blocks;
        /**
         * @brief Blocks that appended text may still change: those of the last top-level node, and of
         *        a list or table before it (which may still absorb the last node).
         */
        int tailBlockCount = 0;
        /** @brief Character offset where the nodes of those blocks start (0 when none). */
        int tailOffset = 0;
        /** @brief Character offset where the last top-level node starts. */
        int lastNodeOffset = 0;
        /** @brief The last top-level node is a fenced code block without its closing fence. */
        bool lastIsOpenFence = false;
        /** @brief The input defines link references or footnotes (later text may change earlier blocks). */
        bool hasDefinitions = false;
        /**
         * @brief Where plain text appended to the input goes in the last block's html, or -1.
         *
         * Set when the input ends inside a paragraph's text on a line that already holds text, so
         * that appending characters without Markdown meaning (see isPlainAppend()) only extends that
         * text: the last block's html then gains the escaped characters at this offset. Trailing
         * spaces are dropped by the parser until more text follows them.
         */
        int appendAt = -1;
    };

    /**
     * @brief True when @p added, appended to @p shown (whose Result had an appendAt), cannot change
     *        the block or inline structure: letters, digits, spaces and harmless punctuation, with no
     *        trigger of links, autolinks, emphasis, code, HTML, entities, escapes or emoji in the
     *        word it extends.
     */
    static bool isPlainAppend(QStringView shown, QStringView added);

    explicit MarkdownRenderer(const HighlightTheme &theme, CodeProvider provider = {});

    Result render(const QString &markdown) const;

    /**
     * @brief Line breaks inside a paragraph are kept as line breaks (what cmark's HARDBREAKS option
     *        does for its own HTML): for texts people typed, where a line break is meant as one.
     *        Off by default: replies are Markdown, where a single line break joins lines.
     */
    void setHardBreaks(bool on) { m_hardBreaks = on; }
    bool hardBreaks() const { return m_hardBreaks; }

    /** @brief Paragraph text size in pixels. */
    static constexpr int kParagraphPixelSize = 14;
    /** @brief Deepest list/quote nesting drawn as nesting; deeper levels are drawn flat. */
    static constexpr int kMaxNesting = 12;

private:
    const HighlightTheme &m_theme;
    CodeProvider m_provider;
    bool m_hardBreaks = false;
};
