#pragma once

#include <QObject>
#include <QString>

/**
 * @brief The choices behind a code element: language from the element's class, width, colour table,
 *        and the copy action.
 */
class CodeElementBuilder : public QObject
{
    Q_OBJECT
    /** @brief The localized notice shown after a successful copy ("Code copied to clipboard"). */
    Q_PROPERTY(QString copiedNotice READ copiedNotice CONSTANT)

public:
    explicit CodeElementBuilder(QObject *parent = nullptr) : QObject(parent) {}

    /** @brief The language of an element class attribute ("language-sql" -> "sql"); "" without one. */
    Q_INVOKABLE static QString languageFromClass(const QString &classAttribute);

    /**
     * @brief Width of a code element. A named language gets the full window width (limited to the
     *        width available in the bubble; the rest of a long line scrolls); otherwise the content's.
     */
    Q_INVOKABLE static qreal codeWidth(const QString &language, qreal windowWidth, qreal availableWidth,
                                       qreal contentWidth);

    /**
     * @brief Height of the text of a code block of @p lineCount lines with its padding (HighlightView's
     *        implicit height), known without laying out its lines.
     */
    Q_INVOKABLE static qreal codeHeight(int lineCount);

    /** @brief Places @p text (tabs kept) on the system clipboard; false when the write failed. */
    Q_INVOKABLE static bool copyCode(const QString &text);

    static QString copiedNotice();

    /** @brief Loads and compiles what highlighting needs before the first code block is shown. */
    Q_INVOKABLE static void warmUp();
};
