#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>

/**
 * @brief A one-shot timer for QML that fires when its interval has passed, not some frames later.
 *
 * QML's Timer runs on the animation clock: while nothing else animates, a long interval becomes a
 * coarse system timer that may fire up to 5 % late (50 ms of a one-second wait). This one is a
 * precise QTimer; it starts when @c running is true once the object is complete.
 */
class PreciseTimer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    /** @brief Milliseconds from start to triggered. */
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    /** @brief True from start until triggered (or stopped). */
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)

public:
    explicit PreciseTimer(QObject *parent = nullptr);

    int interval() const { return m_timer.interval(); }
    void setInterval(int msec);
    bool isRunning() const { return m_running; }
    void setRunning(bool running);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void intervalChanged();
    void runningChanged();
    /** @brief The interval has passed since the timer started. */
    void triggered();

private:
    void apply();

    QTimer m_timer;
    bool m_running = false;
    bool m_complete = false;
};
