/*
 * Replays a fixed buffer of samples from a timer. Each tick emits the number of samples the
 * elapsed time, scaled by the speed, calls for. Once the buffer is used up, ticks keep emitting
 * noise-only silence until stop(). samplesFinished() fires on the tick whose range covers the
 * buffer's end.
 */
#include "PcmAudioSource.h"

#include <QTimer>

#include <cstring>

namespace {
// Nominal tick interval; start() divides it by the speed, so speed 2 ticks every 25 ms.
constexpr int kPieceMilliseconds = 50;
}

PcmAudioSource::PcmAudioSource(const QByteArray &samples, QObject *parent)
    : AudioSource(parent)
    , m_samples(samples)
    , m_timer(new QTimer(this))
{
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kPieceMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &PcmAudioSource::deliver);
}

bool PcmAudioSource::start()
{
    stop();
    if (!m_startError.isEmpty()) {
        m_error = m_startError;
        return false;
    }
    m_error.clear();
    m_sent = 0;
    m_clock.start();
    // qMax keeps the interval at least 1 ms: at speed 100, 50/100 truncates to 0 and is raised to
    // 1.
    m_timer->start(qMax(1, int(kPieceMilliseconds / m_speed)));
    return true;
}

void PcmAudioSource::stop()
{
    m_timer->stop();
}

bool PcmAudioSource::isRunning() const
{
    return m_timer->isActive();
}

void PcmAudioSource::deliver()
{
    // Deliver as many samples as the elapsed time allows, like a device buffer would.
    const qint64 due = qint64(m_clock.elapsed() * m_speed * kSampleRate / 1000);
    if (due <= m_sent)
        return;
    const qint64 total = m_samples.size() / 2;
    QByteArray piece(int(due - m_sent) * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(piece.data());
    bool finishedNow = false;
    for (qint64 i = m_sent; i < due; ++i) {
        int value = 0;
        if (i < total) {
            qint16 sample;
            std::memcpy(&sample, m_samples.constData() + i * 2, sizeof sample);
            value = sample;
        } else if (i == total) {
            finishedNow = true;
        }
        if (m_noiseLevel > 0) {
            // A linear congruential step; the upper bits give an offset uniform over [-level,
            // level], 129 values for level 64.
            m_noise = m_noise * 1664525u + 1013904223u;
            value += int((m_noise >> 16) % quint32(2 * m_noiseLevel + 1)) - m_noiseLevel;
        }
        out[i - m_sent] = qint16(qBound(-32768, value, 32767));
    }
    m_sent = due;
    Q_EMIT audioReady(piece);
    if (finishedNow)
        Q_EMIT samplesFinished();
}
