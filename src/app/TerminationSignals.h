#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

/**
 * @brief Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the event loop.
 *
 * The default action of those signals ends the process at once, skipping the store's final
 * flush; the session manager sends SIGTERM at logout and Ctrl+C sends SIGINT. The handler only
 * writes a byte to a socket pair (all a signal handler may safely do); the event loop reads it
 * and emits received(). A second signal while quitting ends the process the default way.
 * One instance at a time.
 */
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    /** @brief True when the handlers are in place (false if the socket pair could not be made). */
    bool isActive() const { return m_notifier != nullptr; }

Q_SIGNALS:
    /** @brief A termination signal arrived; @p signalNumber is SIGTERM, SIGINT or SIGHUP. */
    void received(int signalNumber);

private:
    void readPending();

    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, 3> m_previous{};
    int m_readFd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
