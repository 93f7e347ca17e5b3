/*
 * Builds the benchmark helpers that are not inline: the process's resident memory read from the
 * Linux proc file, and deterministic sample texts of an exact length. sampleReply grows Markdown
 * block by block, with prose, a list, one table and fenced code whose lines come from codeBlock,
 * and then cuts it to the size asked. singleParagraph strings words picked by a fixed-seed
 * generator, so every call with the same size returns the same text.
 */
#include "BenchSupport.h"

#include <QFile>

#include <unistd.h>

namespace bench {

double rssMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident page count; times the page size and divided by
    // 1024² gives MiB, for example 2560 pages of 4096 bytes is 10 MiB. It returns 0 when the file
    // cannot be opened or has fewer than two fields.
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

namespace {

QString codeBlock(int kind, int lines)
{
    QString s;
    for (int i = 0; i < lines; ++i) {
        // Eight templates, chosen by kind mod 8, repeated lines times with i filled in; templates
        // 6 and 7 add three text lines per iteration.
        switch (kind % 8) {
        case 0: s += QStringLiteral("    result_%1 = compute(value_%1, factor=%1)  # step %1\n").arg(i); break;
        case 1: s += QStringLiteral("  const item%1 = await fetchItem(%1); console.log(`item ${item%1.id}`);\n").arg(i); break;
        case 2: s += QStringLiteral("SELECT id, name FROM users WHERE id = %1 AND active = 1;\n").arg(i); break;
        case 3: s += QStringLiteral("    let mut v%1: Vec<u32> = vec![%1, %1 + 1]; println!(\"{:?}\", v%1);\n").arg(i); break;
        case 4: s += QStringLiteral("echo \"step %1\" && mkdir -p /tmp/dir%1 | grep -v x\n").arg(i); break;
        case 5: s += QStringLiteral("    std::vector<int> v%1{%1, 2}; std::cout << v%1.size() << std::endl;\n").arg(i); break;
        case 6: s += QStringLiteral("\tif err := run(%1); err != nil {\n\t\treturn err\n\t}\n").arg(i); break;
        default: s += QStringLiteral("  key_%1: value %1\n  list_%1:\n    - item %1\n").arg(i); break;
        }
    }
    return s;
}

} // namespace

QString sampleReply(int size)
{
    const char *const langs[] = {"python", "", "sql", "rust", "", "cpp", "go", ""};
    QString md = QStringLiteral("# Answer\n\nHere is a detailed explanation with **bold**, *italic*, `inline code` and a "
                                "link to www.example.com.\n\n");
    int block = 0;
    // Whole blocks are added until the length reaches size, so the text overshoots before the
    // final cut.
    while (md.size() < size) {
        for (int p = 0; p < 3; ++p) {
            md += QStringLiteral("This paragraph explains step %1 in some detail. It mentions `value_%1`, refers to "
                                 "https://example.org/docs/%1 and keeps going for a while so that it wraps over "
                                 "several lines in the view, as replies usually do.\n\n").arg(block * 3 + p);
        }
        md += QStringLiteral("1. First point about the approach\n2. Second point with `code`\n   - nested detail\n"
                             "   - another detail\n3. Third point\n\n");
        // The table appears only once, in the third block, with 12 rows.
        if (block == 2) {
            md += QStringLiteral("| Option | Meaning | Default |\n|---|---|---:|\n");
            for (int r = 0; r < 12; ++r)
                md += QStringLiteral("| opt%1 | does thing %1 | %1 |\n").arg(r);
            md += QLatin1Char('\n');
        }
        if (block % 4 < 3) { // code blocks all the way through, whatever the length
            // The fence tag and the code template both follow block % 8; empty tags give fences
            // with no language.
            md += QStringLiteral("```") + QLatin1String(langs[block % 8]) + QLatin1Char('\n') + codeBlock(block, 60)
                + QStringLiteral("```\n\n");
        }
        ++block;
    }
    // The cut can land anywhere, even inside a code fence or the heading text when size is small.
    return md.left(size);
}

QString singleParagraph(int size)
{
    static const char *const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing",
                                        "elit", "sed", "do", "eiusmod", "tempor", "incididunt", "ut", "labore"};
    QString s;
    // The extra 16 covers the overshoot of the last word plus its space, at most 12 characters,
    // before the truncate.
    s.reserve(size + 16);
    unsigned n = 1;
    while (s.size() < size) {
        // A linear congruential step starting from 1; unsigned arithmetic wraps mod 2³², so the
        // word sequence is the same on every call.
        n = n * 1103515245u + 12345u;
        // The bits from 16 upward, taken mod 15, index one of the 15 words.
        s += QLatin1String(words[(n >> 16) % 15]);
        s += QLatin1Char(' ');
    }
    // Cuts to exactly size characters, possibly mid-word.
    s.truncate(size);
    return s;
}

} // namespace bench
