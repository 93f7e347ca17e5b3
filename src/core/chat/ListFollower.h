#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

/**
 * @brief Whether the message list follows new content, and the delayed scroll to its end.
 *
 * All scroll requests share one restartable timer: it fires ScrollDelayMs after the first pending
 * request and, when more came meanwhile, once more ScrollDelayMs after the latest, so the list ends
 * where the last request wanted without a timer per request.
 */
class ListFollower : public QObject
{
    Q_OBJECT

public:
    static constexpr int ScrollDelayMs = 500;

    explicit ListFollower(QObject *parent = nullptr);

    bool autoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool on);

    /** @brief When following, asks for a scroll to the end ScrollDelayMs from now. */
    void requestScrollToEnd();
    /** @brief Follow again and show the end now (a send, a channel switch). */
    void follow();

    void onScrollStart();
    void onScrollEnd();
    /** @brief Edge check: at the bottom extent sets autoScroll, at the top keeps it, in between clears it. */
    void onScrollEdge(bool atExtent, bool atTop);
    /** @brief The list's scroll offset changed: runs the three listeners in their order. */
    void listScrolled(bool atTop, bool atBottom);

Q_SIGNALS:
    void autoScrollChanged();
    /** @brief Animate the list to its end, measured now. */
    void scrollToEndRequested();
    /** @brief Show the end of the list and keep following it. */
    void followRequested();

private:
    void onScrollTimer();

    bool m_autoScroll = true;
    QTimer m_scrollTimer;               ///< the one pending list scroll
    QElapsedTimer m_scrollTimerStart;   ///< when m_scrollTimer was last started
    QElapsedTimer m_lastScrollRequest;  ///< when the latest scroll was asked for
};
