/*
 * Warms up highlighting by running HighlightedCode over short sample snippets, one language per
 * step. When the samples run out, the steps pass to LanguageDetector::warmUpStep() until it
 * returns false. warmUpHighlighting() starts at most once and first calls
 * SyntaxRepository::instance(). With an application, it chains the steps through zero-delay
 * timers; without one, it runs them all at once. Progress is kept in the static index inside
 * warmUpStep().
 */
#include "HighlightWarmUp.h"

#include "HighlightedCode.h"
#include "LanguageDetector.h"
#include "SyntaxRepository.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

namespace {

bool warmUpStep();

// The timer fires on a later pass of the event loop. Each step queues the next only while
// warmUpStep() returns true.
void scheduleNextStep()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (warmUpStep())
            scheduleNextStep();
    });
}

// One language per step, so that the event loop (frames, the chat screen being built) keeps going.
bool warmUpStep()
{
    // Keywords, strings, numbers, comments and calls: the rules most lines reach.
    struct Sample { const char *language; const char *code; };
    // Each sample uses keywords, strings, numbers and comments in its language.
    static const Sample samples[] = {
        {"python", "import os\ndef f(x: int) -> str:\n    # note\n    return f\"{x:>3}\" if x > 0.5 else 'n'\n"},
        {"javascript", "const a = await fetch(`/x/${id}`); // c\nfunction g(b) { return b ?? [1, 2.5, 'q']; }\n"},
        {"typescript", "interface P { id: number }\nexport const h = (p: P): string => `${p.id}`; /* c */\n"},
        {"cpp", "#include <vector>\nint main() { std::vector<int> v{1, 2}; return v.size() > 0 ? 0 : 1; } // c\n"},
        {"c", "#include <stdio.h>\nint main(void) { printf(\"%d\\n\", 0x1F); return 0; } /* c */\n"},
        {"java", "public class A { public static void main(String[] a) { System.out.println(\"x\" + 1L); } }\n"},
        {"bash", "#!/bin/bash\nfor f in *.txt; do echo \"$f\" | grep -v x > \"${f%.txt}.out\"; done # c\n"},
        {"sql", "SELECT id, COUNT(*) FROM t WHERE name LIKE 'a%' GROUP BY id; -- c\n"},
        {"json", "{\"a\": [1, 2.5, true, null], \"b\": {\"c\": \"d\"}}\n"},
        {"rust", "fn main() { let mut v: Vec<u32> = vec![1]; println!(\"{:?}\", v); } // c\n"},
        {"go", "package main\nimport \"fmt\"\nfunc main() { if err := run(); err != nil { fmt.Println(err) } }\n"},
        {"yaml", "key: value\nlist:\n  - item # c\n  - 'quoted'\n"},
        {"html", "<div class=\"a\"><a href=\"#\">x</a><!-- c --></div>\n"},
        {"css", ".a > b:hover { color: #fff; margin: 0 1px; } /* c */\n"},
    };
    // This index persists across calls. After the last sample, every call goes to the language
    // detector.
    static size_t next = 0;
    if (next >= sizeof(samples) / sizeof(samples[0])) {
        // Then whatever the start-up's step-wise warm-up of language detection has not done yet.
        return LanguageDetector::warmUpStep();
    }
    const Sample &sample = samples[next++];
    // The result is thrown away when the step returns. The step runs only for what highlighting
    // the sample leaves behind.
    HighlightedCode code(QString::fromLatin1(sample.language));
    code.setSource(QString::fromLatin1(sample.code), true);
    return true;
}

} // namespace

void warmUpHighlighting()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    SyntaxRepository::instance();
    // Without a QCoreApplication there is no event loop to post to, so the loop below runs every
    // step before returning.
    if (QCoreApplication::instance())
        scheduleNextStep();
    else
        while (warmUpStep()) {
        }
}
