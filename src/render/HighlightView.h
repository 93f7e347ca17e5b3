#pragma once

#include "CodeBlockHandle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTextLayout>

#include <memory>
#include <vector>

class HighlightTheme;

/**
 * @brief Draws one code block: monospace text in the theme's colours on its root background with
 *        an 8-pixel padding.
 *
 * Line layouts are made when a line is first painted and kept until the line changes, so a growing
 * block costs only its new lines, and only once per frame. The implicit size is the text's size
 * (from the font's metrics) plus the padding.
 */
class HighlightView : public QQuickPaintedItem
{
    Q_OBJECT
    /** @brief The block to draw. */
    Q_PROPERTY(CodeBlockHandle *block READ block WRITE setBlock NOTIFY blockChanged)
    /** @brief Dark colour table instead of the light one. */
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY darkChanged)
    /** @brief Background colour in use (the theme's root background). */
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY darkChanged)

public:
    explicit HighlightView(QQuickItem *parent = nullptr);
    ~HighlightView() override;

    CodeBlockHandle *block() const { return m_block; }
    void setBlock(CodeBlockHandle *block);
    bool isDark() const { return m_dark; }
    void setDark(bool dark);
    QColor backgroundColor() const;

    void paint(QPainter *painter) override;

    static constexpr int kPadding = 8;
    /** @brief The base font: family "monospace" at the application's default size. */
    static QFont codeFont();

Q_SIGNALS:
    void blockChanged();
    void darkChanged();

private:
    void onBlockChanged(int firstLine);
    void relayout(int firstLine);
    qreal lineWidth(const QString &text, const QFontMetricsF &metrics) const;
    QTextLayout *layoutOf(int line);
    const HighlightTheme &theme() const;

    QPointer<CodeBlockHandle> m_block;
    QMetaObject::Connection m_connection;
    bool m_dark = false;
    QFont m_font;
    qreal m_lineHeight = 0;
    qreal m_advance = 0;
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    std::vector<qreal> m_widths;
};
