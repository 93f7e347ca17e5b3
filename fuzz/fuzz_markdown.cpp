// Markdown to blocks, whole and streamed: the input is rendered at once, then fed in three pieces
// through the incremental model (the path the view uses). The same input is also cut as a long
// message is, with a small piece size, and the pieces must cover it exactly.
#include "HighlightTheme.h"
#include "LongTextPieces.h"
#include "MarkdownRenderer.h"
#include "MessageRenderModel.h"
#include "RenderCache.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// Pieces follow each other without gap or overlap, none is longer than the bound, and none ends
// between the two halves of a surrogate pair.
static void checkPieces(const QString &text, int maxLength)
{
    const QVector<LongTextPieces::Piece> pieces = LongTextPieces::cut(text, maxLength);
    int next = 0;
    for (const LongTextPieces::Piece &piece : pieces) {
        if (piece.from != next || piece.length <= 0 || piece.length > std::max(maxLength, 64))
            __builtin_trap();
        next = piece.from + piece.length;
        if (next < text.size() && text.at(next).isLowSurrogate() && text.at(next - 1).isHighSurrogate())
            __builtin_trap();
    }
    if (next != text.size())
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    checkPieces(text, 64 + (size > 0 ? data[0] : 0) * 4);
    const MarkdownRenderer::Result whole = MarkdownRenderer(HighlightTheme::dark()).render(text);
    if (whole.tailBlockCount > whole.blocks.size() || whole.tailOffset > text.size())
        __builtin_trap();

    MessageRenderModel model;
    const int a = text.size() / 3, b = 2 * text.size() / 3;
    for (int end : {a, b, int(text.size())}) {
        model.setContent(text.left(end));
        model.flush();
    }
    if (model.rowCount() != whole.blocks.size())
        __builtin_trap(); // streamed and whole rendering must agree on the block structure
    RenderCache::clear();
    return 0;
}
