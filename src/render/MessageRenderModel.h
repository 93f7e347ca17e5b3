#pragma once

#include "BlockRows.h"
#include "CodeBlockHandle.h"
#include "RenderBlock.h"
#include "TextBlockHandle.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <memory>

/**
 * @brief The blocks of one message for QML, kept up to date cheaply while the message grows.
 *
 * Finished top-level blocks are kept; an update re-parses only from the start of the last one, and
 * while that is an open code fence not even that: new lines are highlighted from the saved state, and
 * guesses of its language are spread over the following frames (the block keeps its colours until a
 * guess is complete), also after the block closed and when no more text arrives.
 * Plain words added to an open paragraph extend its rich text without parsing.
 * Content changes are coalesced to at most one update per frame (the first one applies at once).
 *
 * The model's rows are the blocks joined into BlockRows: adjacent rich-text blocks share one row and
 * its document (see BlockRows), code blocks and rules have a row each.
 *
 * The text comes either from a MessageContent (source; the chat list's rows) or from the content
 * property. A source is read by reference when an update applies, never copied, and its revisions
 * say whether the text only grew: the text is never compared with what is shown.
 */
class MessageContent;

class MessageRenderModel : public QAbstractListModel
{
    Q_OBJECT
    /** @brief The message text (Markdown), when no source is set. */
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    /** @brief The MessageContent to show (takes precedence over content). */
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    /** @brief Code colours from the dark table (inline code inside rich text depends on it). */
    Q_PROPERTY(bool darkTheme READ darkTheme WRITE setDarkTheme NOTIFY darkThemeChanged)
    /**
     * @brief Line breaks inside paragraphs are kept (a user's typed text); replies leave it off.
     *        A message given as source decides for itself (a user's message keeps them), so a
     *        list row given another message renders it once, whichever of its properties is set first.
     */
    Q_PROPERTY(bool hardBreaks READ hardBreaks WRITE setHardBreaks NOTIFY hardBreaksChanged)
    /** @brief Number of rows (a run of rich-text blocks, a code block or a rule each). */
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles {
        KindRole = Qt::UserRole + 1, ///< "kind": "text", "code" or "rule" (roles without a name: C++ only)
        HtmlRole,                    ///< rich text of a text row (its blocks joined)
        LanguageRole,                ///< fence language of a code block ("" when none)
        CodeRole,                    ///< "codeBlock": CodeBlockHandle of a code block
        CopyTextsRole,               ///< texts of the inline code anchors of a text row
        TextBlockRole,               ///< "textBlock": TextBlockHandle of a text row (its view's document)
    };
    Q_ENUM(Roles)

    explicit MessageRenderModel(QObject *parent = nullptr);
    ~MessageRenderModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString content() const { return currentText(); }
    void setContent(const QString &content);
    QObject *source() const;
    void setSource(QObject *source);
    bool darkTheme() const { return m_dark; }
    void setDarkTheme(bool dark);
    bool hardBreaks() const { return m_hardBreaks; }
    void setHardBreaks(bool on);
    /** @brief Whether line breaks are kept for what is shown: the source's own choice, else hardBreaks. */
    bool keepsLineBreaks() const;

    /** @brief Applies pending content now instead of at the next frame. */
    Q_INVOKABLE void flush();
    /** @brief Text behind anchor "zelvo-code:N" of text row @p row ("" when unknown). */
    Q_INVOKABLE QString copyText(int row, const QString &anchor) const;

    const QVector<RenderBlock> &blocks() const { return m_blocks; }
    /** @brief The rows the blocks are shown in (BlockRows::build() of blocks()). */
    const QVector<BlockRow> &rows() const { return m_rows; }
    /** @brief A code block's language guess is still under way (flush() goes on with it). */
    bool guessing() const { return !m_guessing.isEmpty(); }
    /** @brief Number of blocks that later text can no longer change. */
    int finishedCount() const { return m_finishedCount; }

    /** @brief Frame interval used to coalesce updates, in milliseconds. */
    static constexpr int kFrameMs = 16;

Q_SIGNALS:
    void contentChanged();
    void sourceChanged();
    void darkThemeChanged();
    void hardBreaksChanged();
    void countChanged();
    /** @brief Emitted after the blocks were brought up to date with the content. */
    void updated();

private:
    const QString &currentText() const;
    void scheduleApply();
    void setShown(const QString &text);
    bool sourceGone() const;
    bool sourceGrew(const QString &text) const;
    void apply(const QString &text);
    void fullRender(const QString &text);
    bool extendsShownText(const QString &text);
    bool appendToOpenFence(const QString &text);
    bool appendPlainText(const QString &text);
    void setAppendPoint(int appendAt, const QString &text);
    void beginOpenFence(const QString &text, int fenceOffset);
    void noteGuess(const std::shared_ptr<HighlightedCode> &code);
    void advanceGuesses();
    void setBlocks(const QVector<RenderBlock> &tail, int first, int appendAt);
    void setRows(int firstBlock, int appendAt);
    int rowOfBlock(int block) const;
    CodeBlockHandle *makeCodeHandle(const BlockRow &row);
    TextBlockHandle *makeTextHandle(const BlockRow &row);

    QString m_pending;
    QString m_text; // the content the blocks show (without a source)
    QPointer<MessageContent> m_source;
    int m_shownSize = 0;              // length of the text the blocks show
    quint64 m_shownRevision = 0;      // source revisions the blocks show
    quint64 m_shownReplaceRevision = 0;
    bool m_dark = false;
    bool m_hardBreaks = false;
    bool m_applied = false;
    bool m_shownFromSource = false;   // the blocks show a source's text (which may since be gone)
    QVector<RenderBlock> m_blocks;
    QVector<BlockRow> m_rows;
    QVector<CodeBlockHandle *> m_handles; // parallel to m_rows (null for other rows)
    QVector<TextBlockHandle *> m_textHandles; // parallel to m_rows (null for other rows)
    int m_finishedCount = 0;
    int m_tailOffset = 0;
    bool m_fullMode = false;
    int m_verifiedSize = 0; // the shown text was last compared in full at this length
    // The last block is a fenced code block still waiting for its closing fence.
    bool m_openFence = false;
    QChar m_fenceChar;
    int m_fenceLength = 0;
    int m_fenceIndent = 0;
    int m_fenceBodyOffset = 0;   // where the block's first content line starts
    int m_fenceScanOffset = 0;   // lines before this offset hold no closing fence
    QVector<std::shared_ptr<HighlightedCode>> m_tailCode; // code objects of the tail, for reuse
    QVector<std::shared_ptr<HighlightedCode>> m_guessing; // code blocks whose language guess is under way
    // Plain text appended to the shown text goes into the last block's html at this offset (-1: the
    // parser decides); the shown text's trailing spaces are not in the html yet.
    int m_appendAt = -1;
    int m_appendSpaces = 0;
    QTimer m_frameTimer;
    QElapsedTimer m_sinceApply;
};
