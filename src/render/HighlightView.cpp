#include "HighlightView.h"

#include "HighlightTheme.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

HighlightView::HighlightView(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_font(codeFont())
{
    m_lineHeight = QFontMetricsF(m_font).lineSpacing();
    m_advance = QFontMetricsF(m_font).horizontalAdvance(QLatin1Char('M'));
    setImplicitSize(2 * kPadding, 2 * kPadding);
}

HighlightView::~HighlightView() = default;

QFont HighlightView::codeFont()
{
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

const HighlightTheme &HighlightView::theme() const
{
    return HighlightTheme::forDark(m_dark);
}

QColor HighlightView::backgroundColor() const
{
    return theme().backgroundColor();
}

void HighlightView::setBlock(CodeBlockHandle *block)
{
    if (block == m_block)
        return;
    disconnect(m_connection);
    m_block = block;
    if (block)
        m_connection = connect(block, &CodeBlockHandle::changed, this, &HighlightView::onBlockChanged);
    Q_EMIT blockChanged();
    relayout(0);
}

void HighlightView::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    relayout(0);
}

void HighlightView::onBlockChanged(int firstLine)
{
    relayout(firstLine);
}

void HighlightView::relayout(int firstLine)
{
    const HighlightedCode *code = m_block && m_block->code() ? m_block->code().get() : nullptr;
    const int lines = code ? code->lineCount() : 0;
    firstLine = std::max(0, std::min(firstLine, int(m_layouts.size())));
    m_layouts.resize(size_t(firstLine));
    m_widths.resize(size_t(firstLine));
    // Line layouts are made when a line is first painted: a line still being written is shaped
    // once per frame at most, not once per update. Sizes come from the font's metrics.
    const QFontMetricsF metrics(m_font);
    for (int i = firstLine; i < lines; ++i) {
        m_layouts.push_back(nullptr);
        m_widths.push_back(lineWidth(code->lineText(i), metrics));
    }
    qreal width = 0;
    for (qreal w : m_widths)
        width = std::max(width, w);
    setImplicitSize(std::ceil(width) + 2 * kPadding, std::ceil(lines * m_lineHeight) + 2 * kPadding);
    update();
}

qreal HighlightView::lineWidth(const QString &text, const QFontMetricsF &metrics) const
{
    // A monospace font gives every printable ASCII character the same advance.
    bool ascii = true;
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E) {
            ascii = false;
            break;
        }
    }
    return ascii ? text.size() * m_advance : metrics.horizontalAdvance(text);
}

QTextLayout *HighlightView::layoutOf(int i)
{
    std::unique_ptr<QTextLayout> &slot = m_layouts[size_t(i)];
    if (slot)
        return slot.get();
    const HighlightedCode *code = m_block && m_block->code() ? m_block->code().get() : nullptr;
    if (!code || i >= code->lineCount())
        return nullptr;
    const HighlightTheme &t = theme();
    CodeStyle base;
    base.color = t.textColor();
    const QVector<StyledSpan> spans = convertNodes(code->lineNodes(i), t, base);
    QVector<QTextLayout::FormatRange> formats;
    formats.reserve(spans.size());
    int pos = 0;
    for (const StyledSpan &span : spans) {
        QTextLayout::FormatRange range;
        range.start = pos;
        range.length = span.text.size();
        range.format.setForeground(span.style.color.isValid() ? span.style.color : t.textColor());
        if (span.style.italic)
            range.format.setFontItalic(true);
        if (span.style.bold)
            range.format.setFontWeight(QFont::Bold);
        formats.append(range);
        pos += range.length;
    }
    slot = std::make_unique<QTextLayout>(code->lineText(i), m_font);
    slot->setCacheEnabled(true);
    slot->setFormats(formats);
    slot->beginLayout();
    QTextLine line = slot->createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    slot->endLayout();
    return slot.get();
}

void HighlightView::paint(QPainter *painter)
{
    painter->fillRect(QRectF(0, 0, width(), height()), theme().backgroundColor());
    // Only lines inside the painted area are drawn (and laid out, the first time).
    const QRectF clip = painter->clipBoundingRect().isEmpty() ? QRectF(0, 0, width(), height())
                                                               : painter->clipBoundingRect();
    const int first = std::max(0, int((clip.top() - kPadding) / m_lineHeight));
    const int last = std::min(int(m_layouts.size()) - 1, int((clip.bottom() - kPadding) / m_lineHeight) + 1);
    for (int i = first; i <= last; ++i) {
        if (QTextLayout *layout = layoutOf(i))
            layout->draw(painter, QPointF(kPadding, kPadding + i * m_lineHeight));
    }
}
