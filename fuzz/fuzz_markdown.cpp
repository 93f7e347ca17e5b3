// Markdown to blocks, whole and streamed: the input is rendered at once, then fed in three pieces
// through the incremental model (the path the view uses).
#include "HighlightTheme.h"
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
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
