#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class Prompt;
using PromptPtr = std::shared_ptr<Prompt>;
using PromptList = QList<PromptPtr>;

/** @brief A named system prompt; its id is the key of its conversation channel. */
class Prompt
{
public:
    /** @brief An empty id makes a new one with _generateId. */
    Prompt(QString title, QString content, QString category, QString id = QString(), bool selected = false);
    static PromptPtr create(const QString &title, const QString &content, const QString &category,
                            const QString &id = QString(), bool selected = false)
    {
        return std::make_shared<Prompt>(title, content, category, id, selected);
    }

    QString id;
    QString title;
    QString content;
    QString category;
    bool selected = false;

    /** @brief The built-in default prompt (id "-1"), made afresh on every call. */
    static PromptPtr defaultPrompt();

    /**
     * @brief Whole milliseconds since 1970 as decimal text, moved past every id in @p taken so that a
     *        prompt made in the same millisecond as another still gets its own id.
     */
    static QString _generateId(const QSet<QString> &taken = {});

    /**
     * @brief The prompt panel's ids: whole milliseconds since 1970 plus a fresh random integer from
     *        0 to 998, as decimal text, moved past every id in @p taken.
     */
    static QString _generatePromptId(const QSet<QString> &taken = {});

    /** @brief Compact JSON text: "id", "title", "content", "category", "selected" in this order. */
    QString toJson() const;
    /** @brief Throws DataFormatError on missing or mistyped members; a missing id gets a new one. */
    static PromptPtr fromJson(const QJsonObject &object, const QSet<QString> &taken = {});
    /** @brief "Prompt{id: …, title: …, content: …, category: …, selected: true|false}". */
    QString toString() const;
};
