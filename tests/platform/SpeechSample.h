#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QSysInfo>

/**
 * @brief Spoken English generated on the spot: espeak-ng (a voice PocketSphinx's US model
 *        recognises) resampled by sox to 16 kHz mono signed 16-bit raw samples in host byte
 *        order, with 0.3 s of silence before and after. Empty with @p error set on failure.
 */
inline QByteArray makeSpeechSample(const QString &directory, const QString &text, QString *error)
{
    const QDir dir(directory);
    const QString wav = dir.filePath(QStringLiteral("speech.wav"));
    const QString raw = dir.filePath(QStringLiteral("speech.raw"));
    auto run = [error](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            *error = program + QStringLiteral(" failed: ") + process.errorString() + QLatin1Char(' ')
                + QString::fromLocal8Bit(process.readAllStandardError());
            return false;
        }
        return true;
    };
    const QString endian = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QStringLiteral("-L") : QStringLiteral("-B");
    if (!run(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("en-us+m3"), QStringLiteral("-s"),
                                           QStringLiteral("120"), QStringLiteral("-w"), wav, text}))
        return {};
    if (!run(QStringLiteral("sox"), {wav, QStringLiteral("-r"), QStringLiteral("16000"), QStringLiteral("-c"),
                                     QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"),
                                     QStringLiteral("-e"), QStringLiteral("signed-integer"), endian,
                                     QStringLiteral("-t"), QStringLiteral("raw"), raw, QStringLiteral("pad"),
                                     QStringLiteral("0.3"), QStringLiteral("0.3")}))
        return {};
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    return file.readAll();
}
