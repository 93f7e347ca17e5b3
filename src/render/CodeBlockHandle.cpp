/*
 * Tracks which revision of a shared code block QML has seen and emits the first line to redraw.
 */
#include "CodeBlockHandle.h"

void CodeBlockHandle::setCode(const std::shared_ptr<HighlightedCode> &code)
{
    if (code == m_code) {
        if (!code || code->revision() == m_seenRevision)
            return;
        const int first = code->revision() == m_seenRevision + 1 ? code->lastFirstChanged() : 0;
        m_seenRevision = code->revision();
        Q_EMIT changed(first);
        return;
    }
    m_code = code;
    m_seenRevision = code ? code->revision() : -1;
    Q_EMIT changed(0);
}
