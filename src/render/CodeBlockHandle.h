#pragma once

#include "HighlightedCode.h"

#include <QObject>

#include <memory>

/** @brief QML handle of one code block of a message; follows the block while it grows. */
class CodeBlockHandle : public QObject
{
    Q_OBJECT
    /** @brief The language named after the fence ("" when none). */
    Q_PROPERTY(QString language READ language NOTIFY changed)
    /** @brief The block's text as delivered by the parser, tabs kept (what a tap copies). */
    Q_PROPERTY(QString source READ source NOTIFY changed)
    /** @brief Name of the definition used for colours ("" = plain text). */
    Q_PROPERTY(QString definitionName READ definitionName NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)

public:
    explicit CodeBlockHandle(QObject *parent = nullptr) : QObject(parent) {}

    void setCode(const std::shared_ptr<HighlightedCode> &code);
    const std::shared_ptr<HighlightedCode> &code() const { return m_code; }

    QString language() const { return m_code ? m_code->languageName() : QString(); }
    QString source() const { return m_code ? m_code->rawSource() : QString(); }
    QString definitionName() const { return m_code ? m_code->definitionName() : QString(); }
    int lineCount() const { return m_code ? m_code->lineCount() : 0; }

Q_SIGNALS:
    /** @brief Lines from @p firstLine on have new text or colours. */
    void changed(int firstLine);

private:
    std::shared_ptr<HighlightedCode> m_code;
    int m_seenRevision = -1;
};
