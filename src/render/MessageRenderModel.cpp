#include "MessageRenderModel.h"

#include "HighlightTheme.h"
#include "chat/MessageContent.h"
#include "MarkdownRenderer.h"
#include "RenderCache.h"

namespace {

int codeObjectsIn(const QVector<RenderBlock> &blocks, int from, int to)
{
    int n = 0;
    for (int i = from; i < to; ++i)
        n += blocks.at(i).kind == RenderBlock::Code ? 1 : blocks.at(i).copyTexts.size();
    return n;
}

// The text of @p raw up to the start of its last line (raw texts end with a line break).
QStringView completeLines(const QString &raw)
{
    return QStringView(raw).left(raw.lastIndexOf(QLatin1Char('\n'), raw.size() - 2) + 1);
}

// Whether @p candidate may show @p raw by updating itself: its text only grew or, for a block still
// open, changed only in its last line, which was still being written (the start of a closing fence is
// shown as code until the fence is complete): only that line is highlighted again.
bool canGrowInto(const std::shared_ptr<HighlightedCode> &candidate, const QString &language, const QString &raw)
{
    return candidate && !candidate->isShared() && candidate->languageName() == language
           && QStringView(raw).startsWith(candidate->isClosed() ? QStringView(candidate->rawSource())
                                                                : completeLines(candidate->rawSource()));
}

// Collects the code objects a render asks for, reusing @p pool entries by position and the object of
// the code block that was open (@p open) wherever that block now is: the text before it may have
// become other blocks or inline code, and the block keeps its highlighting and language guess.
struct CodeCollector
{
    QVector<std::shared_ptr<HighlightedCode>> pool;
    QVector<std::shared_ptr<HighlightedCode>> used;
    std::shared_ptr<HighlightedCode> open;

    std::shared_ptr<HighlightedCode> operator()(const QString &language, const QString &raw, bool closed, bool partial)
    {
        std::shared_ptr<HighlightedCode> code;
        // An empty block start would match any text (an inline span before the block).
        if (open && !completeLines(open->rawSource()).isEmpty() && canGrowInto(open, language, raw)) {
            code = std::move(open);
            open.reset();
        }
        const int index = used.size();
        if (!code && index < pool.size() && canGrowInto(pool.at(index), language, raw)
            && !used.contains(pool.at(index))) {
            code = pool.at(index);
            if (code == open)
                open.reset();
        }
        if (!code && closed)
            code = RenderCache::findCode(language, raw);
        if (!code)
            code = std::make_shared<HighlightedCode>(language);
        if (!code->isShared())
            code->setSource(raw, closed, partial);
        used.append(code);
        return code;
    }
};

} // namespace

MessageRenderModel::MessageRenderModel(QObject *parent)
    : QAbstractListModel(parent)
{
    m_frameTimer.setSingleShot(true);
    connect(&m_frameTimer, &QTimer::timeout, this, &MessageRenderModel::flush);
}

MessageRenderModel::~MessageRenderModel() = default;

int MessageRenderModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MessageRenderModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BlockRow &row = m_rows.at(index.row());
    switch (role) {
    case KindRole:
        return row.kind == RenderBlock::Code ? QStringLiteral("code")
               : row.kind == RenderBlock::Rule ? QStringLiteral("rule")
                                                : QStringLiteral("text");
    case Qt::DisplayRole:
    case HtmlRole:
        return row.html;
    case LanguageRole:
        return m_blocks.at(row.first).language;
    case CodeRole:
        return QVariant::fromValue<QObject *>(m_handles.at(index.row()));
    case CopyTextsRole:
        return row.copyTexts;
    case TextBlockRole:
        return QVariant::fromValue<QObject *>(m_textHandles.at(index.row()));
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageRenderModel::roleNames() const
{
    // Only the roles the views read: a view builds a type with one property per role name for
    // every model it shows, i.e. for every message row. The others stay readable through data().
    return {{KindRole, "kind"}, {CodeRole, "codeBlock"}, {TextBlockRole, "textBlock"}};
}

const QString &MessageRenderModel::currentText() const
{
    return m_source ? m_source->text() : m_pending;
}

void MessageRenderModel::setContent(const QString &content)
{
    if (content == m_pending)
        return;
    m_pending = content;
    Q_EMIT contentChanged();
    if (!m_source)
        scheduleApply();
}

QObject *MessageRenderModel::source() const
{
    return m_source;
}

void MessageRenderModel::setSource(QObject *source)
{
    auto *content = qobject_cast<MessageContent *>(source);
    if (content == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = content;
    if (content)
        connect(content, &MessageContent::changed, this, &MessageRenderModel::scheduleApply);
    Q_EMIT sourceChanged();
    Q_EMIT contentChanged();
    if (m_applied || content)
        fullRender(currentText());
}

void MessageRenderModel::scheduleApply()
{
    if (!m_applied) {
        flush(); // the first content shows at once, so the entry has its height when it appears
        return;
    }
    if (!m_frameTimer.isActive()) {
        const qint64 since = m_sinceApply.isValid() ? m_sinceApply.elapsed() : kFrameMs;
        m_frameTimer.start(int(std::max<qint64>(0, kFrameMs - since)));
    }
}

void MessageRenderModel::setDarkTheme(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkThemeChanged();
    if (m_applied && !sourceGone())
        fullRender(currentText()); // inline code colours are part of the rich text
}

void MessageRenderModel::setHardBreaks(bool on)
{
    if (on == m_hardBreaks)
        return;
    const bool kept = keepsLineBreaks();
    m_hardBreaks = on;
    Q_EMIT hardBreaksChanged();
    if (m_applied && !sourceGone() && keepsLineBreaks() != kept)
        fullRender(currentText());
}

bool MessageRenderModel::keepsLineBreaks() const
{
    return m_source ? m_source->keepsLineBreaks() : m_hardBreaks;
}

void MessageRenderModel::flush()
{
    m_frameTimer.stop();
    if (!m_applied || (m_source ? m_source->revision() != m_shownRevision : m_pending != m_text))
        apply(currentText());
    advanceGuesses();
}

void MessageRenderModel::noteGuess(const std::shared_ptr<HighlightedCode> &code)
{
    if (code && code->guessPending() && !m_guessing.contains(code))
        m_guessing.append(code);
}

void MessageRenderModel::advanceGuesses()
{
    QElapsedTimer spent;
    spent.start();
    for (int i = 0; i < m_guessing.size() && spent.nsecsElapsed() < HighlightedCode::kGuessBudgetNs;) {
        const std::shared_ptr<HighlightedCode> code = m_guessing.at(i);
        const bool changed = code->advanceGuess(HighlightedCode::kGuessBudgetNs - spent.nsecsElapsed());
        if (changed) {
            for (int row = 0; row < m_rows.size(); ++row) {
                if (m_handles.at(row) && m_blocks.at(m_rows.at(row).first).code == code)
                    m_handles.at(row)->setCode(code);
            }
        }
        if (code->guessPending() && !code->isShared()) {
            ++i;
            continue;
        }
        m_guessing.removeAt(i);
        if (code->isClosed() && !m_tailCode.contains(code))
            RenderCache::insertCode(code); // finished while its guess was under way
    }
    // The guesses go on in the next frames, also when no text arrives.
    if (!m_guessing.isEmpty() && !m_frameTimer.isActive())
        m_frameTimer.start(kFrameMs);
}

QString MessageRenderModel::copyText(int row, const QString &anchor) const
{
    if (row < 0 || row >= m_rows.size() || !anchor.startsWith(QLatin1String("zelvo-code:")))
        return {};
    bool ok = false;
    const int n = anchor.mid(11).toInt(&ok);
    const QStringList &texts = m_rows.at(row).copyTexts;
    return ok && n >= 0 && n < texts.size() ? texts.at(n) : QString();
}

void MessageRenderModel::apply(const QString &text)
{
    m_sinceApply.start();
    // Texts with kept line breaks are typed messages, which never stream: always rendered whole.
    if (keepsLineBreaks()) {
        fullRender(text);
        return;
    }
    const bool growing = m_applied && !m_fullMode && m_shownSize > 0
                         && (m_source ? sourceGrew(text) : extendsShownText(text));
    if (!growing) {
        fullRender(text);
        return;
    }
    // The parser's source lines are unreliable around carriage returns and NUL characters (rare in
    // replies): such a message is rendered whole from then on.
    const QStringView added = QStringView(text).mid(m_shownSize);
    if (added.contains(QLatin1Char('\r')) || added.contains(QChar(0))) {
        fullRender(text);
        return;
    }
    if (m_appendAt >= 0 && appendPlainText(text)) {
        setShown(text);
        Q_EMIT updated();
        return;
    }
    m_appendAt = -1;
    if (m_openFence && appendToOpenFence(text)) {
        setShown(text);
        Q_EMIT updated();
        return;
    }

    CodeCollector collector{m_tailCode, {}, m_openFence ? m_blocks.last().code : nullptr};
    MarkdownRenderer renderer(HighlightTheme::forDark(m_dark), std::ref(collector));
    const QString tail = text.mid(m_tailOffset);
    MarkdownRenderer::Result result = renderer.render(tail);
    if (result.hasDefinitions) {
        // Link and footnote definitions change earlier blocks: this message is rendered whole from now on.
        m_fullMode = true;
        fullRender(text);
        return;
    }
    const int nowFinished = result.blocks.size() - result.tailBlockCount;
    const int finishedCode = codeObjectsIn(result.blocks, 0, nowFinished);
    for (int i = 0; i < collector.used.size(); ++i) {
        noteGuess(collector.used.at(i));
        // A block whose guess is under way enters the cache once it is complete (advanceGuesses()).
        if (i < finishedCode && !collector.used.at(i)->guessPending())
            RenderCache::insertCode(collector.used.at(i));
    }
    m_tailCode = collector.used.mid(finishedCode);

    const int firstChanged = m_finishedCount;
    m_finishedCount += nowFinished;
    const int lastNodeOffset = m_tailOffset + result.lastNodeOffset;
    m_tailOffset += result.tailOffset;
    setShown(text);
    setAppendPoint(firstChanged + result.blocks.size() > 0 ? result.appendAt : -1, text);
    setBlocks(result.blocks, firstChanged, m_appendAt);
    m_openFence = false;
    if (result.lastIsOpenFence)
        beginOpenFence(text, lastNodeOffset);
    Q_EMIT updated();
}

// The message shown was destroyed (a list row kept for reuse lets its message go): the blocks stay
// as they are until the next message or content comes, instead of being emptied and built again.
bool MessageRenderModel::sourceGone() const
{
    return m_shownFromSource && !m_source;
}

void MessageRenderModel::setShown(const QString &text)
{
    m_shownSize = text.size();
    m_shownFromSource = m_source;
    if (m_source) {
        m_shownRevision = m_source->revision();
        m_shownReplaceRevision = m_source->replaceRevision();
        m_text.clear();
    } else {
        m_text = text;
    }
}

bool MessageRenderModel::sourceGrew(const QString &text) const
{
    return m_source->replaceRevision() == m_shownReplaceRevision && text.size() >= m_shownSize;
}

bool MessageRenderModel::extendsShownText(const QString &text)
{
    if (text.size() < m_text.size())
        return false;
    // The start and the end of the shown text are compared on every update. The whole shown text is
    // compared again once the text has grown by a quarter since the last full comparison, so the cost
    // stays linear in the reply length; texts only ever grow at the end or are replaced as a whole here.
    const QStringView now(text), shown(m_text);
    const int head = std::min(256, int(shown.size()));
    if (now.left(head) != shown.left(head))
        return false;
    const int from = std::max({0, m_tailOffset - 64, int(shown.size()) - 512});
    if (now.mid(from, shown.size() - from) != shown.mid(from))
        return false;
    if (text.size() - m_verifiedSize > std::max(4096, m_verifiedSize / 4)) {
        if (!now.startsWith(shown))
            return false;
        m_verifiedSize = text.size();
    }
    return true;
}

void MessageRenderModel::fullRender(const QString &text)
{
    m_verifiedSize = text.size();
    m_guessing.clear(); // a whole render makes its guesses at once
    RenderCache::Message message;
    QVector<std::shared_ptr<HighlightedCode>> used;
    const bool hardBreaks = keepsLineBreaks();
    if (RenderCache::findMessage(text, m_dark, &message, hardBreaks)) {
        for (const RenderBlock &b : message.blocks) {
            if (b.kind == RenderBlock::Code)
                used.append(b.code);
        }
    } else {
        CodeCollector collector;
        MarkdownRenderer renderer(HighlightTheme::forDark(m_dark), std::ref(collector));
        renderer.setHardBreaks(hardBreaks);
        const MarkdownRenderer::Result result = renderer.render(text);
        message.blocks = result.blocks;
        message.finishedCount = result.blocks.size() - result.tailBlockCount;
        message.tailOffset = result.tailOffset;
        message.lastNodeOffset = result.lastNodeOffset;
        message.openFence = result.lastIsOpenFence;
        message.hasDefinitions = result.hasDefinitions;
        message.appendAt = result.appendAt;
        const int finishedCode = codeObjectsIn(result.blocks, 0, message.finishedCount);
        for (int i = 0; i < finishedCode && i < collector.used.size(); ++i)
            RenderCache::insertCode(collector.used.at(i));
        // Closed code of the last block (inline spans, a fence that ended) is kept as well: the
        // message rendered again (a list row given it again) guesses no language again. What is kept
        // is never changed (a text that grows gets objects of its own); an open fence is not kept.
        for (int i = finishedCode; i < collector.used.size(); ++i)
            RenderCache::insertCode(collector.used.at(i));
        used = collector.used.mid(finishedCode);
        if (!message.openFence)
            RenderCache::insertMessage(text, m_dark, message, hardBreaks);
    }
    m_applied = true;
    setShown(text);
    m_finishedCount = message.finishedCount;
    m_tailOffset = message.tailOffset;
    m_fullMode = message.hasDefinitions || text.contains(QLatin1Char('\r')) || text.contains(QChar(0));
    m_tailCode = used;
    setAppendPoint(m_fullMode || message.blocks.isEmpty() ? -1 : message.appendAt, text);
    setBlocks(message.blocks, 0, m_appendAt);
    m_openFence = false;
    if (message.openFence)
        beginOpenFence(text, message.lastNodeOffset);
    Q_EMIT updated();
}

void MessageRenderModel::setAppendPoint(int appendAt, const QString &text)
{
    m_appendAt = appendAt;
    m_appendSpaces = 0;
    while (m_appendSpaces < text.size() && text.at(text.size() - 1 - m_appendSpaces) == QLatin1Char(' '))
        ++m_appendSpaces;
}

bool MessageRenderModel::appendPlainText(const QString &text)
{
    const QStringView added = QStringView(text).mid(m_shownSize);
    if (!MarkdownRenderer::isPlainAppend(QStringView(text).left(m_shownSize), added))
        return false;
    // Trailing spaces wait: the parser drops them at the end of a paragraph.
    int keep = added.size();
    while (keep > 0 && added.at(keep - 1) == QLatin1Char(' '))
        --keep;
    if (keep == 0) {
        m_appendSpaces += added.size();
        return true;
    }
    QString plain(m_appendSpaces, QLatin1Char(' '));
    plain.append(added.left(keep));
    const QString insert = plain.toHtmlEscaped();
    m_blocks.last().html.insert(m_appendAt, insert);
    m_appendAt += insert.size();
    m_appendSpaces = added.size() - keep;
    // The last row holds the last block (a paragraph): its html gains the text at its own append point.
    const int row = m_rows.size() - 1;
    BlockRow &shown = m_rows.last();
    if (shown.count == 1) {
        shown.html = m_blocks.last().html; // one block: the row shares its html
    } else {
        shown.html.insert(shown.appendAt, insert);
    }
    shown.appendAt += insert.size();
    if (TextBlockHandle *handle = m_textHandles.at(row))
        handle->append(plain);
    Q_EMIT dataChanged(index(row), index(row), {HtmlRole, Qt::DisplayRole});
    return true;
}

void MessageRenderModel::beginOpenFence(const QString &text, int fenceOffset)
{
    // The opening line of the last block: indentation, fence character and length.
    int pos = fenceOffset;
    int indent = 0;
    while (pos < text.size() && text.at(pos) == QLatin1Char(' ')) {
        ++pos;
        ++indent;
    }
    if (pos >= text.size() || (text.at(pos) != QLatin1Char('`') && text.at(pos) != QLatin1Char('~')))
        return;
    const QChar ch = text.at(pos);
    int len = 0;
    while (pos + len < text.size() && text.at(pos + len) == ch)
        ++len;
    const int nl = text.indexOf(QLatin1Char('\n'), pos);
    if (nl < 0 || text.contains(QLatin1Char('\r')) || m_blocks.isEmpty() || m_blocks.last().kind != RenderBlock::Code)
        return; // the cases the parser handles on its own
    m_openFence = true;
    m_fenceChar = ch;
    m_fenceLength = len;
    m_fenceIndent = indent;
    m_fenceBodyOffset = nl + 1;
    m_fenceScanOffset = nl + 1;
}

bool MessageRenderModel::appendToOpenFence(const QString &text)
{
    auto isClosingFence = [this](QStringView line) {
        int i = 0;
        while (i < line.size() && i < 4 && line.at(i) == QLatin1Char(' '))
            ++i;
        if (i > 3)
            return false;
        int len = 0;
        while (i + len < line.size() && line.at(i + len) == m_fenceChar)
            ++len;
        return len >= m_fenceLength && line.mid(i + len).trimmed().isEmpty();
    };
    const QStringView view(text);
    if (view.mid(m_shownSize).contains(QLatin1Char('\r')))
        return false;
    int pos = m_fenceScanOffset;
    for (;;) {
        const int nl = text.indexOf(QLatin1Char('\n'), pos);
        if (nl < 0)
            break;
        if (isClosingFence(view.mid(pos, nl - pos)))
            return false; // closed: the parser takes over
        pos = nl + 1;
    }
    if (pos < text.size() && isClosingFence(view.mid(pos)))
        return false;
    m_fenceScanOffset = pos;

    // The block's text as the parser delivers it: fence indentation removed, every line ended.
    QString raw;
    raw.reserve(text.size() - m_fenceBodyOffset + 1); // room for the line break added below
    if (m_fenceIndent == 0) {
        raw.append(view.mid(m_fenceBodyOffset));
    } else {
        int p = m_fenceBodyOffset;
        while (p < text.size()) {
            int nl = text.indexOf(QLatin1Char('\n'), p);
            const int end = nl < 0 ? text.size() : nl + 1;
            int strip = 0;
            while (strip < m_fenceIndent && p + strip < end && text.at(p + strip) == QLatin1Char(' '))
                ++strip;
            raw.append(view.mid(p + strip, end - p - strip));
            p = end;
        }
    }
    if (!raw.isEmpty() && !raw.endsWith(QLatin1Char('\n')))
        raw.append(QLatin1Char('\n'));

    RenderBlock &block = m_blocks.last();
    if (!block.code || block.code->isShared()) {
        auto fresh = std::make_shared<HighlightedCode>(block.language);
        block.code = fresh;
        m_tailCode = {fresh};
    }
    block.code->setGuessInSteps(true); // its language guesses are spread over frames (advanceGuesses())
    block.code->setSource(raw, false, !text.endsWith(QLatin1Char('\n')));
    noteGuess(block.code);
    if (CodeBlockHandle *handle = m_handles.last())
        handle->setCode(block.code);
    return true;
}

CodeBlockHandle *MessageRenderModel::makeCodeHandle(const BlockRow &row)
{
    if (row.kind != RenderBlock::Code)
        return nullptr;
    auto *handle = new CodeBlockHandle(this);
    handle->setCode(m_blocks.at(row.first).code);
    return handle;
}

TextBlockHandle *MessageRenderModel::makeTextHandle(const BlockRow &row)
{
    if (row.kind != RenderBlock::RichText)
        return nullptr;
    auto *handle = new TextBlockHandle(this);
    handle->replace(row.html, row.appendAt);
    return handle;
}

void MessageRenderModel::setBlocks(const QVector<RenderBlock> &tail, int first, int appendAt)
{
    // Blocks before `first` stay as they are; `tail` replaces the rest. The last block gets the
    // append point @p appendAt.
    const int newCount = first + tail.size();
    for (int i = first; i < std::min(int(m_blocks.size()), newCount); ++i) {
        const RenderBlock &incoming = tail.at(i - first);
        if (!m_blocks.at(i).sameContent(incoming) || m_blocks.at(i).copyTexts != incoming.copyTexts)
            m_blocks[i] = incoming;
    }
    m_blocks.resize(std::min(int(m_blocks.size()), newCount));
    for (int i = m_blocks.size(); i < newCount; ++i)
        m_blocks.append(tail.at(i - first));
    setRows(first, appendAt);
}

int MessageRenderModel::rowOfBlock(int block) const
{
    int row = m_rows.size() - 1;
    while (row > 0 && m_rows.at(row).first > block)
        --row;
    return row;
}

void MessageRenderModel::setRows(int firstBlock, int appendAt)
{
    // Rows before the one holding the first changed block stay; from that row on the rows are built
    // again. Where a row starts depends only on the blocks before it, so that row still starts there.
    const int oldCount = m_rows.size();
    const int from = m_rows.isEmpty() ? 0 : rowOfBlock(firstBlock);
    const int fromBlock = m_rows.isEmpty() ? 0 : m_rows.at(from).first;
    const QVector<BlockRow> rebuilt = BlockRows::build(m_blocks, fromBlock, appendAt);
    const int newCount = from + rebuilt.size();
    // Rows present before and after with the same kind are updated in place, so their delegates
    // survive; from the first row whose kind changes on, rows are removed and inserted again (a
    // delegate is chosen by kind when it is made).
    int keep = from;
    while (keep < std::min(oldCount, newCount) && m_rows.at(keep).kind == rebuilt.at(keep - from).kind)
        ++keep;
    for (int i = from; i < keep; ++i) {
        const BlockRow &incoming = rebuilt.at(i - from);
        const BlockRow shown = m_rows.at(i); // what the row's document shows now
        m_rows[i] = incoming;
        bool same = shown.html == incoming.html && shown.copyTexts == incoming.copyTexts;
        if (CodeBlockHandle *code = m_handles.at(i)) {
            const std::shared_ptr<HighlightedCode> &block = m_blocks.at(incoming.first).code;
            same = same && code->code() == block;
            code->setCode(block);
        }
        if (TextBlockHandle *text = m_textHandles.at(i))
            text->replace(incoming.html, incoming.appendAt, shown.html == incoming.html ? nullptr : &shown.html);
        // The row keeps its kind and its handle, which brings the new text to the view itself:
        // only the roles read from C++ change (a view updates no delegate for them).
        if (!same)
            Q_EMIT dataChanged(index(i), index(i), {Qt::DisplayRole, HtmlRole, LanguageRole, CopyTextsRole});
    }
    if (keep < oldCount) {
        beginRemoveRows({}, keep, oldCount - 1);
        for (int i = keep; i < oldCount; ++i) {
            if (m_handles.at(i))
                m_handles.at(i)->deleteLater();
            if (m_textHandles.at(i))
                m_textHandles.at(i)->deleteLater();
        }
        m_rows.resize(keep);
        m_handles.resize(keep);
        m_textHandles.resize(keep);
        endRemoveRows();
    }
    if (keep < newCount) {
        beginInsertRows({}, keep, newCount - 1);
        for (int i = keep; i < newCount; ++i) {
            const BlockRow &row = rebuilt.at(i - from);
            m_rows.append(row);
            m_handles.append(makeCodeHandle(row));
            m_textHandles.append(makeTextHandle(row));
        }
        endInsertRows();
    }
    if (oldCount != newCount)
        Q_EMIT countChanged();
}
