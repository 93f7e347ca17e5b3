#pragma once

#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

class QQuickTextDocument;


/**
 * @brief QML handle of one rich-text block of a message; keeps the document of the view that shows
 *        it up to date without handing the text to QML.
 *
 * A replaced block is loaded with setHtml once. Plain words added to its open paragraph are inserted
 * at a cursor kept at the paragraph's end, so the document grows without being parsed again and only
 * that paragraph is laid out again.
 */
class TextBlockHandle : public QObject
{
    Q_OBJECT
    /** @brief Changes whenever the block's text changes. */
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    explicit TextBlockHandle(QObject *parent = nullptr) : QObject(parent) {}

    /** @brief Shows the block in @p document (a TextEdit's textDocument) from now on. */
    Q_INVOKABLE void attach(QQuickTextDocument *document);
    /** @brief Same for a plain document (tests, benchmarks). */
    void attachDocument(QTextDocument *document);

    /**
     * @brief The block's rich text is now @p html; plain text appended later goes in at html offset
     *        @p appendAt (-1: nothing is appended before the next replace).
     * @param shown the html the block showed until now (its earlier html with the appended text in
     *        place), or nullptr when @p html is that same html. When @p html only adds text at the
     *        append point, the text is inserted there instead of loading the html again.
     */
    void replace(const QString &html, int appendAt, const QString *shown = nullptr);
    /** @brief Plain text (no markup) added at the append point. */
    void append(const QString &plain);

    /**
     * @brief The height the block's document will roughly have at @p width, without making it: its
     *        lines (text length times the average character width of @p family at @p pixelSize,
     *        per paragraph, list item, table row and line break) plus the margins its html asks for.
     *        For a view that shows the block only once it comes near the visible area.
     */
    Q_INVOKABLE qreal estimatedHeight(qreal width, const QString &family, int pixelSize) const;

    int revision() const { return m_revision; }
    QTextDocument *document() const { return m_document; }

Q_SIGNALS:
    void changed();

private:
    void load();
    bool replaceParagraphText(const QString &shownHtml);
    void insert(const QString &plain);
    bool insertDifference(const QString &html, const QString &shown);

    QPointer<QTextDocument> m_document;
    QTextCursor m_cursor;   // at the append point of m_document
    QString m_html;         // as last replaced
    int m_appendAt = -1;
    int m_shownAppendAt = -1; // where the append point is in the html the document shows
    QString m_appended;     // plain text appended since (for a document attached later)
    int m_revision = 0;
};
