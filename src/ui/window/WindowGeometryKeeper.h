#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>

class PreferencesStore;
class QWindow;

/**
 * @brief Remembers the main window's place and size across runs, in the preferences store.
 *
 * restore() puts the window where it was when the application last quit, kept on a screen that
 * exists now (monitors come and go between runs); the window saves itself when the application
 * is about to quit.
 */
class WindowGeometryKeeper : public QObject
{
    Q_OBJECT

public:
    /** @brief A remembered frame (position of the frame, size of the contents) and whether maximized. */
    struct Geometry {
        QRect frame;
        bool maximized = false;
        bool operator==(const Geometry &other) const { return frame == other.frame && maximized == other.maximized; }
    };

    WindowGeometryKeeper(QWindow *window, PreferencesStore &store, QObject *parent = nullptr);

    /** @brief Applies the stored geometry, if any and usable; otherwise leaves the window as it is. */
    void restore();
    /** @brief Stores the window's current geometry. */
    void save();

    static QString encode(const Geometry &geometry);
    /** @brief nullopt for text that is not five comma-separated integers with a positive size. */
    static std::optional<Geometry> decode(const QString &text);
    /**
     * @brief @p wanted moved (and shrunk if needed) so that it lies within one of @p screens' available
     *        areas; on the first screen when it overlaps none, at least @p minimum in size.
     */
    static QRect fitted(const QRect &wanted, const QList<QRect> &screens, const QSize &minimum);

private:
    QPointer<QWindow> m_window;
    PreferencesStore &m_store;
};
