/*
 * Implements CredentialStore on QtKeychain jobs: each call creates a job that deletes itself when
 * it finishes and has the insecure fallback off. run() starts a job and reports its outcome
 * through a completion in this object's context. readAll() and runAndWait() block their caller by
 * spinning a local event loop, with a timer bounding the wait. A missing entry is skipped by reads
 * and counts as success for deletes.
 */
#include "keychain/KeychainCredentialStore.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace {
// Falls back to the numeric error code when QtKeychain gives no text, so a failure always has a
// non-empty reason.
QString describe(const QKeychain::Job *job)
{
    // QtKeychain's texts name the key or the D-Bus problem, never the secret itself.
    return job->errorString().isEmpty() ? QStringLiteral("keyring error %1").arg(int(job->error()))
                                        : job->errorString();
}
} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service, int readTimeoutMs, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_readTimeoutMs(readTimeoutMs)
{
}

bool KeychainCredentialStore::readAll(const QStringList &keys, QHash<QString, QString> *values, QString *error)
{
    // One deadline covers the whole key list: with 3000 ms and a first key that answers after 2000
    // ms, the second key gets at most 1000 ms.
    const QDeadlineTimer deadline(m_readTimeoutMs);
    for (const QString &key : keys) {
        auto *job = new QKeychain::ReadPasswordJob(m_service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);

        QEventLoop loop;
        bool finished = false;
        QKeychain::Error code = QKeychain::NoError;
        QString text;
        QString problem;
        // The loop is the context: an answer that comes after the timeout finds nobody listening.
        connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *) {
            finished = true;
            code = job->error();
            if (code == QKeychain::NoError)
                text = job->textData();
            else
                problem = describe(job);
            loop.quit();
        });
        // qMax keeps the delay at zero once the deadline has passed, so the loop then quits on its
        // first pass.
        QTimer::singleShot(qMax<qint64>(0, deadline.remainingTime()), &loop, &QEventLoop::quit);
        job->start();
        // A job that finished inside start() needs no loop; running it anyway would only wait for
        // the timer.
        if (!finished)
            loop.exec(QEventLoop::ExcludeUserInputEvents);

        // A timeout fails the whole read, and values already inserted for earlier keys stay in
        // *values.
        if (!finished) {
            if (error)
                *error = tr("The keyring did not answer in time");
            return false;
        }
        // An absent entry is not an error; the key is simply left out of *values.
        if (code == QKeychain::EntryNotFound)
            continue;
        if (code != QKeychain::NoError) {
            if (error)
                *error = problem;
            return false;
        }
        if (values)
            values->insert(key, text);
    }
    return true;
}

void KeychainCredentialStore::run(QKeychain::Job *job, Completion done)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    // The lambda copies done because the job outlives this call; an empty done is skipped.
    connect(job, &QKeychain::Job::finished, this, [done](QKeychain::Job *finished) {
        const QKeychain::Error code = finished->error();
        // Deleting what is not there leaves the keyring as asked.
        const bool ok = code == QKeychain::NoError
            || (code == QKeychain::EntryNotFound && qobject_cast<QKeychain::DeletePasswordJob *>(finished));
        if (done)
            done(ok, ok ? QString() : describe(finished));
    });
    job->start();
}

void KeychainCredentialStore::writeAsync(const QString &key, const QString &value, Completion done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    run(job, std::move(done));
}

void KeychainCredentialStore::removeAsync(const QString &key, Completion done)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    run(job, std::move(done));
}

bool KeychainCredentialStore::runAndWait(QKeychain::Job *job, QString *error)
{
    QEventLoop loop;
    // Shared state rather than locals, because the completion can run after this function has
    // returned when the keyring answers late; the QPointer then finds the loop gone and skips
    // quit().
    auto state = std::make_shared<std::pair<bool, bool>>(false, false); // finished, ok
    auto problem = std::make_shared<QString>();
    QPointer<QEventLoop> guard(&loop);
    run(job, [state, problem, guard](bool ok, const QString &why) {
        *state = {true, ok};
        *problem = why;
        if (guard)
            guard->quit();
    });
    // The job may already have finished inside run(), and then no loop is needed.
    if (!state->first) {
        QTimer::singleShot(DefaultWriteTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Without an answer the reason is the timeout message; an answered failure passes on
    // describe()'s text.
    if (error)
        *error = state->first ? *problem : tr("The keyring did not answer in time");
    return state->first && state->second;
}

bool KeychainCredentialStore::write(const QString &key, const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    // The error text is dropped here; the caller learns only whether the write succeeded.
    return runAndWait(job, nullptr);
}

bool KeychainCredentialStore::remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    return runAndWait(job, nullptr);
}

std::unique_ptr<CredentialStore> createSystemCredentialStore()
{
    // Each call makes a new store under the service name "Zelvo" with the default read timeout.
    return std::make_unique<KeychainCredentialStore>(QStringLiteral("Zelvo"));
}
