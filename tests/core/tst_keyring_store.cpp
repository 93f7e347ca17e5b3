/*
 * Runs PreferencesStore and KeychainCredentialStore against a real Secret Service, in the mode
 * that ZELVO_TEST_KEYRING chooses, and checks every outcome against present(). With a keyring,
 * secrets round-trip and plain rows move into it. Without one, secrets stay in memory only and
 * plain rows are kept on disk. Each run uses a random service name, each test function gets a
 * fresh temporary directory, and one log sink collects every line. This lets
 * verifyNowhereOnDiskOrInLog look for canary secrets in both files and log, while keyringContents
 * reads entries directly from the keyring under that service name.
 */
#include "StoreTestSupport.h"

#include "keychain/KeychainCredentialStore.h"
#include "log/LogUtils.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"
#include "store/Settings.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace StoreTestSupport;

/**
 * The store over the real Secret Service. The test runner provides the environment and says which
 * one: ZELVO_TEST_KEYRING=present (an unlocked gnome-keyring on a private bus) or absent (a bus
 * without any Secret Service).
 */
class TestKeyringStore : public QObject
{
    Q_OBJECT

    QString m_mode;
    QString m_service; // a service name of this run only, so parallel tests never share entries
    // Held by pointer so that init() can replace it for each test; the old directory and its files
    // go when it is replaced.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_file;
    // Filled by the sink set in initTestCase and never cleared, so checks see the lines of every
    // earlier test too.
    QStringList m_logLines;

    bool present() const { return m_mode == QLatin1String("present"); }

    // Reads only the three secret keys. On failure it warns and returns whatever was filled, so a
    // caller sees an unreadable keyring as missing entries.
    QHash<QString, QString> keyringContents()
    {
        KeychainCredentialStore keyring(m_service);
        QHash<QString, QString> values;
        QString error;
        const bool ok = keyring.readAll({PrefKeys::openaiApiKey, PrefKeys::tirmoKeyJson, PrefKeys::tirmoToken},
                                        &values, &error);
        if (!ok)
            qWarning("keyring unreadable: %s", qPrintable(error));
        return values;
    }

    void verifyNowhereOnDiskOrInLog(const QStringList &secrets)
    {
        for (const QString &secret : secrets) {
            // An empty list means that no file under this test's directory holds the secret in any
            // form the helper searches for.
            QCOMPARE(filesContaining(m_tmp->path(), secret), QStringList());
            for (const QString &line : qAsConst(m_logLines))
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_mode = qEnvironmentVariable("ZELVO_TEST_KEYRING");
        // Any other value, including an unset variable, skips the whole test case rather than
        // failing it.
        if (m_mode != QLatin1String("present") && m_mode != QLatin1String("absent"))
            QSKIP("Run through scripts/run-tests.sh, which sets ZELVO_TEST_KEYRING=present or absent");
        // The service name ends in a random 64-bit number written in hex, so entries from another
        // run cannot be read or removed here.
        m_service = QStringLiteral("Zelvo-test-%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
        // The sink captures this object, so cleanupTestCase clears it before the object goes away.
        LogUtils::setSink([this](const QString &line) { m_logLines << line; });
    }
    void cleanupTestCase()
    {
        LogUtils::setSink({});
        // Only the present mode has entries to clear; all three secret keys under this run's
        // service are removed.
        if (present()) {
            KeychainCredentialStore keyring(m_service);
            for (const QLatin1String key : {PrefKeys::openaiApiKey, PrefKeys::tirmoKeyJson, PrefKeys::tirmoToken})
                keyring.remove(key);
        }
    }
    void init()
    {
        // A new directory for each test function, so a store never sees the file of an earlier
        // test.
        m_tmp = std::make_unique<QTemporaryDir>();
        m_file = m_tmp->filePath(QStringLiteral("data/preferences.sqlite"));
        // The store file lives in a data subdirectory, which has to exist before the store opens
        // it.
        QDir().mkpath(QFileInfo(m_file).path());
    }

    void systemStoreUsesTheAppServiceName()
    {
        // Checked in both modes: the system store is a KeychainCredentialStore under the app's own
        // service name, not this run's name.
        const std::unique_ptr<CredentialStore> store = createSystemCredentialStore();
        auto *keychain = dynamic_cast<KeychainCredentialStore *>(store.get());
        QVERIFY(keychain);
        QCOMPARE(keychain->service(), QStringLiteral("Zelvo"));
    }

    void credentialStoreAnswersQuickly()
    {
        KeychainCredentialStore keyring(m_service);
        QHash<QString, QString> values;
        QString error;
        QElapsedTimer clock;
        clock.start();
        // Reading a key that was never written must answer within two seconds even when there is
        // no Secret Service, so start-up cannot hang on it.
        const bool ok = keyring.readAll({QStringLiteral("never_written")}, &values, &error);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // In the present mode the read succeeds with no error. In the absent mode it fails with an
        // error message. In both modes no values come back.
        QCOMPARE(ok, present());
        QVERIFY(values.isEmpty());
        QCOMPARE(error.isEmpty(), present());
        if (!present())
            return;

        const QString secret = canary(QStringLiteral("direct"));
        bool done = false;
        bool accepted = false;
        // The write reports through a callback; QTRY_VERIFY runs the event loop until the callback
        // has run or its timeout passes.
        keyring.writeAsync(PrefKeys::tirmoToken, secret, [&](bool ok, const QString &) { done = true; accepted = ok; });
        QTRY_VERIFY(done);
        QVERIFY(accepted);
        QCOMPARE(keyringContents().value(PrefKeys::tirmoToken), secret);
        QVERIFY(keyring.remove(PrefKeys::tirmoToken));
        // Removing an entry that is already gone still returns true.
        QVERIFY(keyring.remove(PrefKeys::tirmoToken)); // already gone: still fine
        QVERIFY(!keyringContents().contains(PrefKeys::tirmoToken));
    }

    void secretsRoundTripAndSurviveReopening()
    {
        const QStringList secrets{canary(QStringLiteral("api")), canary(QStringLiteral("key")), canary(QStringLiteral("token"))};
        {
            KeychainCredentialStore keyring(m_service);
            PreferencesStore store(m_file, &keyring);
            // The spy exists before any write, so each secretStorageUnavailable emission is
            // counted.
            QSignalSpy reported(&store, &PreferencesStore::secretStorageUnavailable);
            QCOMPARE(store.secretsPersistent(), present());
            store.setString(PrefKeys::openaiApiKey, secrets[0]);
            store.setString(PrefKeys::tirmoKeyJson, secrets[1]);
            store.setString(PrefKeys::tirmoToken, secrets[2]);
            store.setString(PrefKeys::baseUrl, QStringLiteral("http://127.0.0.1:1"));
            // Settings reads the new value from memory before any flush, whatever the keyring
            // does.
            QCOMPARE(Settings(store).openaiApiKey(), secrets[0]); // in memory at once, either way
            QCOMPARE(Settings(store).tirmoKeyJson(), secrets[1]);
            store.flush();
            // Without a keyring, three secrets are written but the problem is reported once.
            QCOMPARE(reported.count(), present() ? 0 : 1); // told once, not per secret
            QCOMPARE(store.secretsPersistent(), present());
        }
        // The store has ended by now, so everything it would write has been written.
        verifyNowhereOnDiskOrInLog(secrets);

        KeychainCredentialStore keyring(m_service);
        PreferencesStore reopened(m_file, &keyring);
        // A plain setting persists in both modes; only the secrets depend on the keyring.
        QCOMPARE(reopened.getString(PrefKeys::baseUrl), QStringLiteral("http://127.0.0.1:1"));
        if (present()) {
            QCOMPARE(reopened.getString(PrefKeys::openaiApiKey), secrets[0]);
            QCOMPARE(reopened.getString(PrefKeys::tirmoKeyJson), secrets[1]);
            QCOMPARE(reopened.getString(PrefKeys::tirmoToken), secrets[2]);
            // Removing one secret and flushing deletes only that keyring entry; the API key stays.
            reopened.remove(PrefKeys::tirmoToken);
            reopened.flush();
            QCOMPARE(keyringContents().value(PrefKeys::openaiApiKey), secrets[0]);
            QVERIFY(!keyringContents().contains(PrefKeys::tirmoToken));
        } else {
            // Memory only: gone after the restart, and never written anywhere.
            QVERIFY(!reopened.containsKey(PrefKeys::openaiApiKey));
            QVERIFY(!reopened.containsKey(PrefKeys::tirmoToken));
        }
    }

    void plainSecretsMigrate()
    {
        const QString apiKey = canary(QStringLiteral("plainapi"));
        const QString token = canary(QStringLiteral("plaintoken"));
        {
            // Plain rows under prefixed keys, written before any store opens the file.
            RawDatabase raw(m_file); // what an older version left behind
            QVERIFY(raw.put(diskKey(PrefKeys::openaiApiKey), TextRow, apiKey.toUtf8()));
            QVERIFY(raw.put(diskKey(PrefKeys::tirmoToken), TextRow, token.toUtf8()));
            QVERIFY(raw.put(diskKey(PrefKeys::selectedModel), TextRow, "gpt-4"));
        }
        {
            KeychainCredentialStore keyring(m_service);
            PreferencesStore store(m_file, &keyring);
            QCOMPARE(store.getString(PrefKeys::openaiApiKey), apiKey);
            store.flush();
            // After a flush the plain row is gone only if the keyring took the value; without one
            // it stays on disk.
            const bool rowsLeft = RawDatabase(m_file).value(diskKey(PrefKeys::openaiApiKey)).has_value();
            // Moved only once the keyring holds it; without a keyring the old row is kept, not lost.
            QCOMPARE(rowsLeft, !present());
            QCOMPARE(RawDatabase(m_file).value(diskKey(PrefKeys::tirmoToken)).has_value(), !present());
        }
        if (present()) {
            // Both migrated values now live under this run's service name.
            QCOMPARE(keyringContents().value(PrefKeys::openaiApiKey), apiKey);
            QCOMPARE(keyringContents().value(PrefKeys::tirmoToken), token);
            verifyNowhereOnDiskOrInLog({apiKey, token});
        }
        KeychainCredentialStore keyring(m_service);
        PreferencesStore reopened(m_file, &keyring);
        // In both modes the reopened store reads the secrets, from the keyring or from the kept
        // plain rows.
        QCOMPARE(reopened.getString(PrefKeys::openaiApiKey), apiKey);
        QCOMPARE(reopened.getString(PrefKeys::tirmoToken), token);
        QCOMPARE(reopened.getString(PrefKeys::selectedModel), QStringLiteral("gpt-4"));
    }
};

QTEST_GUILESS_MAIN(TestKeyringStore)
#include "tst_keyring_store.moc"
