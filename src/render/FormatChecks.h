#pragma once

#include <QString>
#include <QStringList>

/**
 * @brief Cheap structural checks of file formats: a format is only chosen for a text that has its shape.
 *
 * Typical-construct scores alone confuse formats that share a look (INI and TOML, YAML and Makefile,
 * XML and HTML) and take e-mails or notices with "Name: value" lines for YAML. Inputs are bounded
 * samples that may end mid-document (a streamed block): a document cut short at its end still counts.
 */
namespace FormatChecks {

/** @brief True when @p text (starting with '{' or '[') is a JSON document, possibly cut short at its end. */
[[nodiscard]] bool isJson(const QString &text);

enum class KeyValueFormat { Neither, Ini, Toml };

/**
 * @brief TOML when every value is a TOML value and every key and table name is valid TOML; INI when
 *        there are sections or ";" comments and the rest is not TOML (";" comments, unquoted texts).
 */
[[nodiscard]] KeyValueFormat keyValueFormat(const QStringList &lines);

/**
 * @brief True when every line is YAML (mappings, list items, block scalars, continuations) and the
 *        keys look like a program's (lower-case identifiers), not like the labels of a form or letter.
 */
[[nodiscard]] bool isYaml(const QStringList &lines);

/** @brief True when there is a ".PHONY" line, or a "target:" line with a tab-indented recipe or variables. */
[[nodiscard]] bool isMakefile(const QStringList &lines);

/** @brief True for a unified diff: a hunk header, a "diff" line, or both file lines ("--- ", "+++ "). */
[[nodiscard]] bool isDiff(const QStringList &lines);

/** @brief True when some line is a style declaration ("color: red;"), as every style sheet has. */
[[nodiscard]] bool hasCssDeclarations(const QStringList &lines);

enum class MarkupFormat { Neither, Xml, Html };

/**
 * @brief For a text that starts with a tag: HTML by its doctype or mostly HTML element names; XML by its
 *        declaration, or when it is well-formed and its element names are mostly not HTML's.
 */
[[nodiscard]] MarkupFormat markupFormat(const QString &text);

} // namespace FormatChecks
