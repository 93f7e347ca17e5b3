#include "LongTextWatch.h"

#include "LongTextPieces.h"
#include "chat/MessageContent.h"

LongTextWatch::LongTextWatch(MessageContent *content)
    : QObject(content), m_content(content)
{
    if (content) {
        m_replaceRevision = content->replaceRevision();
        connect(content, &MessageContent::changed, this, &LongTextWatch::update);
    }
    update();
}

LongTextWatch *LongTextWatch::of(MessageContent *content)
{
    if (!content)
        return nullptr;
    if (auto *existing = content->findChild<LongTextWatch *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new LongTextWatch(content);
}

void LongTextWatch::update()
{
    if (!m_content)
        return;
    const QString &text = m_content->text();
    const int n = int(text.size());
    if (m_content->replaceRevision() != m_replaceRevision || n < m_scanned) {
        // Changed other than by growing: read it all again.
        m_replaceRevision = m_content->replaceRevision();
        m_scanned = 0;
        m_stretchStart = 0;
    } else if (m_needed) {
        return; // a text that needed pieces still does when it grows
    }
    bool needed = false;
    if (n > LongTextPieces::kAlwaysPiecesChars) {
        // Shown in pieces whatever its blank lines, and from now on (until replaced): not read at all.
        m_scanned = n;
        needed = true;
    } else if (m_scanned == 0 || n > m_scanned) {
        // As LongTextPieces::needsPieces, from where the last reading stopped: a blank line that
        // ends in the new text starts at most one character before it.
        int from = std::max(m_stretchStart, m_scanned - 1);
        for (;;) {
            const int at = LongTextPieces::blankLineAt(text, from);
            if (at < 0)
                break;
            needed = needed || at - m_stretchStart > LongTextPieces::kPieceChars;
            m_stretchStart = at + 2;
            from = m_stretchStart;
        }
        m_scanned = n;
    }
    needed = needed || n > LongTextPieces::kAlwaysPiecesChars || n - m_stretchStart > LongTextPieces::kPieceChars;
    if (needed != m_needed) {
        m_needed = needed;
        Q_EMIT neededChanged();
    }
}
