/*
 * Saves a window's frame and maximized flag as one comma-separated preference string, and applies
 * them again on the next start. restore() decodes the stored string, fits the frame onto a screen
 * that exists now, and maximizes the window if it was maximized. save() is connected to
 * aboutToQuit in the constructor and writes only when the value differs from the one already
 * stored. encode(), decode() and fitted() are static and keep no state, so each can be tested
 * alone.
 */
#include "window/WindowGeometryKeeper.h"

#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWindow>

#include <algorithm>

WindowGeometryKeeper::WindowGeometryKeeper(QWindow *window, PreferencesStore &store, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_store(store)
{
    // save runs once the application is about to quit. m_window is a QPointer, so if the window
    // was destroyed earlier it is null and save returns at once.
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &WindowGeometryKeeper::save);
}

void WindowGeometryKeeper::restore()
{
    if (!m_window)
        return;
    const auto stored = m_store.getString(PrefKeys::windowGeometry);
    // Missing text and malformed text both end in nullopt, and the window then keeps its current
    // place.
    const auto geometry = stored ? decode(*stored) : std::nullopt;
    if (!geometry)
        return;
    QList<QRect> screens;
    const auto all = QGuiApplication::screens();
    for (QScreen *screen : all)
        screens.append(screen->availableGeometry());
    const QRect frame = fitted(geometry->frame, screens, m_window->minimumSize());
    // The size is set before the position, so the frame is placed with its final size.
    m_window->resize(frame.size());
    m_window->setFramePosition(frame.topLeft());
    // Maximizing comes last, so the normal frame set above is the one the window returns to.
    if (geometry->maximized)
        m_window->showMaximized();
}

void WindowGeometryKeeper::save()
{
    if (!m_window)
        return;
    Geometry geometry;
    geometry.maximized = m_window->windowStates().testFlag(Qt::WindowMaximized);
    // A maximized window's own size says nothing about the size to return to; keep the last one.
    const auto stored = m_store.getString(PrefKeys::windowGeometry);
    const auto previous = stored ? decode(*stored) : std::nullopt;
    if (geometry.maximized && previous)
        geometry.frame = previous->frame;
    else
        geometry.frame = QRect(m_window->framePosition(), m_window->size());
    // The write is skipped when nothing changed, for example when a maximized window reuses its
    // previous frame.
    if (!previous || !(*previous == geometry))
        m_store.setString(PrefKeys::windowGeometry, encode(geometry));
}

QString WindowGeometryKeeper::encode(const Geometry &geometry)
{
    const QRect &r = geometry.frame;
    // Example: a frame at (10, 20), 800 by 600 and maximized, gives "10,20,800,600,1".
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(geometry.maximized ? 1 : 0);
}

std::optional<WindowGeometryKeeper::Geometry> WindowGeometryKeeper::decode(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 5)
        return std::nullopt;
    int values[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        // Each part is trimmed first, so " 10, 20,800,600,0" decodes too.
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // A zero or negative size, or a flag other than 0 or 1, rejects the whole text.
    if (values[2] <= 0 || values[3] <= 0 || (values[4] != 0 && values[4] != 1))
        return std::nullopt;
    return Geometry{QRect(values[0], values[1], values[2], values[3]), values[4] == 1};
}

QRect WindowGeometryKeeper::fitted(const QRect &wanted, const QList<QRect> &screens, const QSize &minimum)
{
    if (screens.isEmpty())
        return wanted;
    // The screen holding most of the window, else the first one.
    QRect area = screens.first();
    qint64 best = 0;
    // Only a strictly larger overlap replaces the choice. On a tie the earlier screen wins, and
    // with no overlap the first screen stays.
    for (const QRect &screen : screens) {
        const QRect common = screen.intersected(wanted);
        const qint64 size = qint64(common.width()) * common.height();
        if (size > best) {
            best = size;
            area = screen;
        }
    }
    // The lower bound is capped at the area's size so it never exceeds the upper bound. For
    // example, 2000 by 1200 on a 1920 by 1080 area becomes 1920 by 1080, even when the minimum is
    // larger.
    const QSize size(std::clamp(wanted.width(), std::min(minimum.width(), area.width()), area.width()),
                     std::clamp(wanted.height(), std::min(minimum.height(), area.height()), area.height()));
    QRect result(wanted.topLeft(), size);
    // A frame that lies on no screen at all is centred on the first screen before clamping.
    if (best == 0)
        result.moveCenter(area.center());
    // QRect::right() is left + width - 1, so the upper bound is the last left edge at which the
    // whole width still fits. When the width equals the area's width, that bound equals the area's
    // left edge.
    result.moveLeft(std::clamp(result.left(), area.left(), area.right() + 1 - size.width()));
    result.moveTop(std::clamp(result.top(), area.top(), area.bottom() + 1 - size.height()));
    return result;
}
