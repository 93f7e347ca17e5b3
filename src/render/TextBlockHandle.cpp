#include "TextBlockHandle.h"

#include <QQuickTextDocument>
#include <QTextDocument>

namespace {
// Marks the append point while the html is loaded; a private-use character, searched for from the
// end (only closing tags follow the append point, so a marker-like character in the text comes earlier).
constexpr QChar kMarker(0xE000);
} // namespace

void TextBlockHandle::attach(QQuickTextDocument *document)
{
    attachDocument(document ? document->textDocument() : nullptr);
}

void TextBlockHandle::attachDocument(QTextDocument *document)
{
    if (document == m_document)
        return;
    m_document = document;
    m_cursor = QTextCursor();
    if (!document)
        return;
    // Streamed insertions must not pile up in an undo stack of a read-only view.
    document->setUndoRedoEnabled(false);
    load();
}

void TextBlockHandle::replace(const QString &html, int appendAt, bool unchanged)
{
    appendAt = appendAt >= 0 && appendAt <= html.size() ? appendAt : -1;
    if (unchanged && (appendAt < 0 || appendAt == m_shownAppendAt)) {
        // The document already shows this html: keep it, and the cursor where it still applies.
        m_html = html;
        m_appendAt = m_shownAppendAt = appendAt;
        m_appended.clear();
        if (appendAt < 0)
            m_cursor = QTextCursor();
        return;
    }
    if (html == m_html && appendAt == m_appendAt && m_appended.isEmpty())
        return;
    m_html = html;
    m_appendAt = m_shownAppendAt = appendAt;
    m_appended.clear();
    ++m_revision;
    load();
    Q_EMIT changed();
}

void TextBlockHandle::append(const QString &plain)
{
    if (plain.isEmpty())
        return;
    if (m_appendAt < 0) {
        qWarning("TextBlockHandle: text appended without an append point");
        return;
    }
    m_appended += plain;
    m_shownAppendAt += plain.toHtmlEscaped().size();
    ++m_revision;
    if (m_document)
        insert(plain);
    Q_EMIT changed();
}

void TextBlockHandle::load()
{
    if (!m_document)
        return;
    m_cursor = QTextCursor();
    if (m_appendAt < 0) {
        m_document->setHtml(m_html);
        return;
    }
    QString marked;
    marked.reserve(m_html.size() + 1);
    marked.append(QStringView(m_html).left(m_appendAt));
    marked.append(kMarker);
    marked.append(QStringView(m_html).mid(m_appendAt));
    m_document->setHtml(marked);
    QTextCursor found = m_document->find(QString(kMarker), m_document->characterCount(), QTextDocument::FindBackward);
    if (found.isNull()) {
        m_document->setHtml(m_html); // cannot happen with the renderer's html; show it without the marker
        return;
    }
    found.removeSelectedText();
    m_cursor = found;
    if (!m_appended.isEmpty())
        insert(m_appended);
}

void TextBlockHandle::insert(const QString &plain)
{
    if (m_cursor.isNull())
        return;
    // As the HTML reader would show it: runs of spaces become one space.
    const int pos = m_cursor.position();
    bool afterSpace = pos > 0 && m_document->characterAt(pos - 1) == QLatin1Char(' ');
    QString text;
    text.reserve(plain.size());
    for (const QChar ch : plain) {
        const bool space = ch == QLatin1Char(' ');
        if (!(space && afterSpace))
            text.append(ch);
        afterSpace = space;
    }
    m_cursor.insertText(text);
}
