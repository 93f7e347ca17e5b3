/*
 * Maps the language name written after a code fence to a KSyntaxHighlighting definition, using one
 * shared Repository. A name is tried in a fixed order. Empty, plain-text and overlong names come
 * back invalid. Next come the alias table, then definition names compared in lower case, and last
 * a lookup by file extension or file name. Every table is a function-local static, built on its
 * first use and read-only afterwards.
 */
#include "SyntaxRepository.h"

#include <QHash>

namespace SyntaxRepository {

KSyntaxHighlighting::Repository &instance()
{
    // Built on the first call, which loads every definition; every later caller gets this same
    // object.
    static KSyntaxHighlighting::Repository repository;
    return repository;
}

namespace {

const QHash<QString, QString> &aliases()
{
    // Keys are lower case because they are matched against the trimmed, lowercased fence name.
    // Values are looked up in byLowerName() after lowercasing, so they must equal a definition
    // name apart from case. An alias whose target has no definition returns an invalid definition
    // and does not fall through to the file-name lookup.
    static const QHash<QString, QString> map = {
        {QStringLiteral("py"), QStringLiteral("Python")},
        {QStringLiteral("python3"), QStringLiteral("Python")},
        {QStringLiteral("py3"), QStringLiteral("Python")},
        {QStringLiteral("gyp"), QStringLiteral("Python")},
        {QStringLiteral("js"), QStringLiteral("JavaScript")},
        {QStringLiteral("node"), QStringLiteral("JavaScript")},
        {QStringLiteral("nodejs"), QStringLiteral("JavaScript")},
        {QStringLiteral("mjs"), QStringLiteral("JavaScript")},
        {QStringLiteral("cjs"), QStringLiteral("JavaScript")},
        {QStringLiteral("jsx"), QStringLiteral("JavaScript React (JSX)")},
        {QStringLiteral("ts"), QStringLiteral("TypeScript")},
        {QStringLiteral("tsx"), QStringLiteral("TypeScript React (TSX)")},
        {QStringLiteral("cpp"), QStringLiteral("C++")},
        {QStringLiteral("cxx"), QStringLiteral("C++")},
        {QStringLiteral("cc"), QStringLiteral("C++")},
        {QStringLiteral("hpp"), QStringLiteral("C++")},
        {QStringLiteral("h"), QStringLiteral("C")},
        {QStringLiteral("cs"), QStringLiteral("C#")},
        {QStringLiteral("csharp"), QStringLiteral("C#")},
        {QStringLiteral("sh"), QStringLiteral("Bash")},
        {QStringLiteral("shell"), QStringLiteral("Bash")},
        {QStringLiteral("console"), QStringLiteral("Bash")},
        {QStringLiteral("shellsession"), QStringLiteral("Bash")},
        {QStringLiteral("zsh"), QStringLiteral("Zsh")},
        {QStringLiteral("yml"), QStringLiteral("YAML")},
        {QStringLiteral("jsonc"), QStringLiteral("JSON")},
        {QStringLiteral("json5"), QStringLiteral("JSON")},
        {QStringLiteral("rs"), QStringLiteral("Rust")},
        {QStringLiteral("golang"), QStringLiteral("Go")},
        {QStringLiteral("kt"), QStringLiteral("Kotlin")},
        {QStringLiteral("kts"), QStringLiteral("Kotlin")},
        {QStringLiteral("docker"), QStringLiteral("Dockerfile")},
        {QStringLiteral("containerfile"), QStringLiteral("Dockerfile")},
        {QStringLiteral("rb"), QStringLiteral("Ruby")},
        {QStringLiteral("php"), QStringLiteral("PHP/PHP")},
        {QStringLiteral("md"), QStringLiteral("Markdown")},
        {QStringLiteral("htm"), QStringLiteral("HTML")},
        {QStringLiteral("xhtml"), QStringLiteral("HTML")},
        {QStringLiteral("svg"), QStringLiteral("XML")},
        {QStringLiteral("mysql"), QStringLiteral("SQL (MySQL)")},
        {QStringLiteral("postgresql"), QStringLiteral("SQL (PostgreSQL)")},
        {QStringLiteral("postgres"), QStringLiteral("SQL (PostgreSQL)")},
        {QStringLiteral("psql"), QStringLiteral("SQL (PostgreSQL)")},
        {QStringLiteral("plsql"), QStringLiteral("SQL (Oracle)")},
        {QStringLiteral("sqlite"), QStringLiteral("SQL")},
        {QStringLiteral("ps1"), QStringLiteral("PowerShell")},
        {QStringLiteral("pwsh"), QStringLiteral("PowerShell")},
        {QStringLiteral("ps"), QStringLiteral("PowerShell")},
        {QStringLiteral("bat"), QStringLiteral("MS-DOS Batch")},
        {QStringLiteral("cmd"), QStringLiteral("MS-DOS Batch")},
        {QStringLiteral("batch"), QStringLiteral("MS-DOS Batch")},
        {QStringLiteral("make"), QStringLiteral("Makefile")},
        {QStringLiteral("mk"), QStringLiteral("Makefile")},
        {QStringLiteral("tex"), QStringLiteral("LaTeX")},
        {QStringLiteral("patch"), QStringLiteral("Diff")},
        {QStringLiteral("pl"), QStringLiteral("Perl")},
        {QStringLiteral("r"), QStringLiteral("R Script")},
        {QStringLiteral("hs"), QStringLiteral("Haskell")},
        {QStringLiteral("ex"), QStringLiteral("Elixir")},
        {QStringLiteral("exs"), QStringLiteral("Elixir")},
        {QStringLiteral("clj"), QStringLiteral("Clojure")},
        {QStringLiteral("objc"), QStringLiteral("Objective-C")},
        {QStringLiteral("objectivec"), QStringLiteral("Objective-C")},
        {QStringLiteral("gradle"), QStringLiteral("Groovy")},
        {QStringLiteral("gql"), QStringLiteral("GraphQL")},
        {QStringLiteral("proto"), QStringLiteral("Protobuf")},
        {QStringLiteral("ini"), QStringLiteral("INI Files")},
        {QStringLiteral("cfg"), QStringLiteral("INI Files")},
        {QStringLiteral("conf"), QStringLiteral("INI Files")},
        {QStringLiteral("vim"), QStringLiteral("Vim Script")},
        {QStringLiteral("tf"), QStringLiteral("Terraform")},
        {QStringLiteral("hcl"), QStringLiteral("Terraform")},
    };
    return map;
}

const QHash<QString, KSyntaxHighlighting::Definition> &byLowerName()
{
    // Keys are lowercased definition names, so "c++" and "C++" both find the C++ definition; if
    // two names differed only in case, the later insert would win.
    static const QHash<QString, KSyntaxHighlighting::Definition> map = [] {
        QHash<QString, KSyntaxHighlighting::Definition> h;
        const auto definitions = instance().definitions();
        for (const auto &def : definitions)
            h.insert(def.name().toLower(), def);
        return h;
    }();
    return map;
}

const QStringList &plainNames()
{
    // Fence names meaning "no highlighting"; they return an invalid definition before any table is
    // consulted.
    static const QStringList names = {QStringLiteral("text"), QStringLiteral("txt"), QStringLiteral("plain"),
                                      QStringLiteral("plaintext"), QStringLiteral("none"), QStringLiteral("output")};
    return names;
}

} // namespace

KSyntaxHighlighting::Definition definitionForLanguage(const QString &name)
{
    // For example " Python " becomes "python".
    const QString key = name.trimmed().toLower();
    // Names longer than 64 characters are rejected without any lookup.
    if (key.isEmpty() || plainNames().contains(key) || key.size() > 64)
        return {};
    const auto &names = byLowerName();
    // Aliases come before definition names, so "php" resolves to "PHP/PHP" through the table.
    const QString alias = aliases().value(key);
    if (!alias.isEmpty())
        return names.value(alias.toLower());
    // A direct name match, such as "rust" or "javascript".
    const auto it = names.constFind(key);
    if (it != names.constEnd())
        return it.value();
    // Finally a file extension or file name ("vue", "Dockerfile", "CMakeLists.txt").
    if (!key.contains(QLatin1Char('/'))) {
        // Tries the key as an extension: "vue" is looked up as "file.vue".
        KSyntaxHighlighting::Definition def = instance().definitionForFileName(QStringLiteral("file.") + key);
        if (!def.isValid())
            def = instance().definitionForFileName(name.trimmed());
        return def;
    }
    // Names containing '/' that match no alias or definition name end here as an invalid
    // definition.
    return {};
}

} // namespace SyntaxRepository
