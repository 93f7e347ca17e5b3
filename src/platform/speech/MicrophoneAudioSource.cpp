/*
 * Records from the chosen input device and emits audio in AudioSource's fixed format. start() asks
 * the device for the target format, falls back to its nearest supported one when refused, and
 * rejects formats that readSample() cannot decode. Each readyRead drains the device. Data already
 * in the target format passes through unchanged; anything else goes through convert(), which mixes
 * it to mono and resamples it linearly, with m_position carrying the resampling phase across
 * pieces. Device faults reported through stateChanged stop recording and are emitted as failed().
 */
#include "MicrophoneAudioSource.h"

#include "i18n/AppLocalizations.h"

#include <QAudioInput>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Host byte order matches AudioSource's contract, so data recorded in exactly this format can be
// emitted without conversion (see readAvailable()).
QAudioFormat targetFormat()
{
    QAudioFormat format;
    format.setSampleRate(AudioSource::kSampleRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QAudioFormat::LittleEndian
                                                                      : QAudioFormat::BigEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

// Accepts only PCM with at least one channel, a positive rate and one of the layouts readSample()
// decodes: signed 16 or 32 bit, unsigned 8 bit, or 32-bit float.
bool convertible(const QAudioFormat &format)
{
    if (format.codec() != QLatin1String("audio/pcm") || format.channelCount() < 1 || format.sampleRate() < 1)
        return false;
    switch (format.sampleType()) {
    case QAudioFormat::SignedInt:
        return format.sampleSize() == 16 || format.sampleSize() == 32;
    case QAudioFormat::UnSignedInt:
        return format.sampleSize() == 8;
    case QAudioFormat::Float:
        return format.sampleSize() == 32;
    default:
        return false;
    }
}

// One sample as a value in [-1, 1].
double readSample(const uchar *p, const QAudioFormat &format)
{
    const bool little = format.byteOrder() == QAudioFormat::LittleEndian;
    switch (format.sampleType()) {
    case QAudioFormat::SignedInt:
        if (format.sampleSize() == 16)
            return (little ? qFromLittleEndian<qint16>(p) : qFromBigEndian<qint16>(p)) / 32768.0;
        return (little ? qFromLittleEndian<qint32>(p) : qFromBigEndian<qint32>(p)) / 2147483648.0;
    case QAudioFormat::UnSignedInt:
        // Unsigned 8-bit centres on 128, so 0 becomes -1.0 and 255 becomes about 0.992.
        return (int(*p) - 128) / 128.0;
    case QAudioFormat::Float: {
        const quint32 bits = little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        float value;
        // The bytes are swapped as an integer first, then copied bit for bit into a float, which
        // avoids reading through a mismatched pointer type.
        std::memcpy(&value, &bits, sizeof value);
        return double(value);
    }
    default:
        return 0;
    }
}

} // namespace

MicrophoneAudioSource::MicrophoneAudioSource(QObject *parent)
    : AudioSource(parent)
{
}

MicrophoneAudioSource::~MicrophoneAudioSource()
{
    // Releases any running QAudioInput before the object goes away.
    stop();
}

QAudioDeviceInfo MicrophoneAudioSource::inputDevice()
{
    // Without a sound card QtMultimedia still lists a null input: that is no microphone.
    const QAudioDeviceInfo preferred = QAudioDeviceInfo::defaultInputDevice();
    if (!preferred.isNull())
        return preferred;
    const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &device : devices) {
        if (!device.isNull())
            return device;
    }
    return QAudioDeviceInfo();
}

bool MicrophoneAudioSource::isAvailable() const
{
    // Queries the device list afresh on every call, so a microphone plugged in later is found.
    return !inputDevice().isNull();
}

bool MicrophoneAudioSource::start()
{
    // A repeated start() first tears down the previous input, so only one QAudioInput is ever
    // live.
    stop();
    m_error.clear();
    const QAudioDeviceInfo device = inputDevice();
    if (device.isNull()) {
        m_error = AppLocalizations::current().no_microphone();
        return false;
    }
    m_format = targetFormat();
    // The nearest format may differ in rate, channel count, sample size or type, so it is checked
    // with convertible() below.
    if (!device.isFormatSupported(m_format))
        m_format = device.nearestFormat(m_format);
    if (!convertible(m_format)) {
        m_error = AppLocalizations::current().microphone_no_usable_format();
        return false;
    }
    // Resets the resampling phase so a new recording starts at its own first frame.
    m_position = 0;
    m_input = new QAudioInput(device, m_format, this);
    // Pieces of about 100 ms keep partial results current without waking up too often.
    m_input->setBufferSize(m_format.bytesForDuration(100000));
    connect(m_input, &QAudioInput::stateChanged, this, [this](QAudio::State state) {
        // The message is chosen before stop() because stop() clears m_input. m_error is set after
        // stop() so the text survives the teardown.
        if (state == QAudio::StoppedState && m_input && m_input->error() != QAudio::NoError) {
            const QString message = m_input->error() == QAudio::OpenError
                ? AppLocalizations::current().microphone_not_opened()
                : AppLocalizations::current().microphone_stopped();
            stop();
            m_error = message;
            Q_EMIT failed(message);
        }
    });
    m_device = m_input->start();
    // Either a null device or an error right after start() means the device did not open; stop()
    // deletes the half-started input.
    if (!m_device || m_input->error() != QAudio::NoError) {
        stop();
        m_error = AppLocalizations::current().microphone_not_opened();
        return false;
    }
    connect(m_device, &QIODevice::readyRead, this, &MicrophoneAudioSource::readAvailable);
    return true;
}

void MicrophoneAudioSource::stop()
{
    if (!m_input)
        return;
    QAudioInput *input = m_input;
    m_input = nullptr;
    m_device = nullptr;
    // Disconnecting first keeps the StoppedState caused by input->stop() from reaching the fault
    // handler. deleteLater() is used because stop() can run inside the input's own stateChanged
    // emission.
    input->disconnect(this);
    input->stop();
    input->deleteLater();
}

void MicrophoneAudioSource::readAvailable()
{
    if (!m_device)
        return;
    const QByteArray data = m_device->readAll();
    if (data.isEmpty())
        return;
    // Data that already matches the target format is emitted as is, skipping conversion and
    // leaving m_position untouched.
    if (m_format == targetFormat())
        Q_EMIT audioReady(data);
    else
        Q_EMIT audioReady(convert(data, m_format, m_position));
}

QByteArray MicrophoneAudioSource::convert(const QByteArray &data, const QAudioFormat &format, double &position)
{
    const int channels = format.channelCount();
    const int sampleBytes = format.sampleSize() / 8;
    const int frameBytes = sampleBytes * channels;
    const int frames = data.size() / frameBytes;
    // Input frames per output sample: for example 48000 Hz gives 3.0 and 44100 Hz gives 2.75625.
    const double step = double(format.sampleRate()) / AudioSource::kSampleRate;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());

    auto frameValue = [&](int frame) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += readSample(bytes + frame * frameBytes + c * sampleBytes, format);
        return sum / channels;
    };

    QByteArray out;
    // Estimates the output sample count as frames/step plus a two-sample margin, at two bytes per
    // sample.
    out.reserve(int(frames / step + 2) * 2);
    // position: where the next output sample falls, in input frames relative to this piece.
    while (position < frames) {
        const int index = int(position);
        const double fraction = position - index;
        const double a = frameValue(index);
        // At the last frame of a piece there is no next frame, so the value is held instead of
        // interpolated across the piece boundary.
        const double b = index + 1 < frames ? frameValue(index + 1) : a;
        const double value = qBound(-1.0, a + (b - a) * fraction, 1.0);
        // The clamp to [-1, 1] guarantees the scaled and rounded value fits in qint16.
        const qint16 sample = qint16(std::lround(value * 32767.0));
        out.append(reinterpret_cast<const char *>(&sample), sizeof sample);
        position += step;
    }
    // Rebases the phase onto the next piece. For example, at step 3 a piece of 100 frames yields
    // outputs at 0, 3, …, 99 (34 samples); position ends at 102, so the next piece starts at its
    // frame 2.
    position -= frames;
    return out;
}
