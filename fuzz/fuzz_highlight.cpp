// The highlighter wrapper: first byte picks a language (or detection), the rest is code, given
// growing in two steps and then closed; every line is converted to styled spans.
#include "HighlightNodes.h"
#include "HighlightTheme.h"
#include "HighlightedCode.h"
#include "LanguageDetector.h"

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
    if (size == 0)
        return 0;
    static const char *const languages[] = {"", "python", "cpp", "html", "markdown", "sql", "bash", "php",
                                            "json", "yaml", "rust", "js", "latex", "diff", "nosuch", "xml"};
    const QString language = QString::fromLatin1(languages[data[0] % 16]);
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));

    HighlightedCode hc(language);
    hc.setSource(code.left(code.size() / 2), false, true);
    hc.setSource(code, false, false);
    hc.setSource(code, true);
    const HighlightTheme &theme = HighlightTheme::light();
    for (int i = 0; i < hc.lineCount(); ++i) {
        int length = 0;
        for (const StyledSpan &span : convertNodes(hc.lineNodes(i), theme, *theme.style(0)))
            length += span.text.size();
        if (length != hc.lineText(i).size())
            __builtin_trap(); // the spans must cover the line exactly
        for (const HighlightRun &run : hc.lineRuns(i)) {
            if (run.start < 0 || run.start + run.length > hc.lineText(i).size())
                __builtin_trap();
        }
    }
    (void)LanguageDetector::detect(code);
    return 0;
}
