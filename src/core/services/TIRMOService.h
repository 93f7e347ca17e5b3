#pragma once

#include "services/PendingReply.h"
#include "services/ServiceLimits.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class PreferencesStore;

/**
 * @brief Completion requests to the TIRMO platform with an OAuth client-credentials token.
 *
 * The service key ("url" and "uaa" with "url", "clientid", "clientsecret") comes from a key file an
 * installation may supply, else from the "tirmoKeyJson" setting. The token response is cached in
 * "tirmo_token" with its fetch time in "token_saved_time" and a fingerprint of the key it belongs
 * to; it is reused until "expires_in" seconds have passed (clock set back: still valid), never for
 * another key, and a token without a numeric "expires_in" is fetched anew for every request.
 * Nothing of the key, the secret or the token is ever logged. The token request is limited by
 * tokenTimeoutMs, the completion request by wholeReplyTimeoutMs, both by the connection set-up
 * limit and the body bound; a refused completion fails with the server's message and the status.
 *
 * One object per request; it deletes itself when the request has settled.
 */
class TIRMOService : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; ///< milliseconds since 1970-01-01 UTC

    /** @brief The preference key holding the fingerprint of the key the cached token belongs to. */
    static QString tokenKeyFingerprintKey() { return QStringLiteral("tirmo_token_key"); }
    /** @brief The installation's key file when none is given: Zelvo/key.json in the config locations. */
    static QString defaultKeyFile();

    /**
     * @param keyFile installation-provided service key; empty for defaultKeyFile()
     * @param clock   current time; the system clock when empty
     */
    TIRMOService(PreferencesStore &store, const QString &keyFile = QString(), Clock clock = Clock(),
                 QObject *parent = nullptr);

    /** @brief The limits of the requests made from now on. */
    void setLimits(const ServiceLimits &limits) { m_limits = limits; }

    /** @brief Sends @p body (deployment_id, messages); finished(reply text) or failed(message). */
    PendingReply *getCompletionRawByTIRMO(const QByteArray &body);

    /** @brief The service key: the key file when it holds a JSON object, else the setting. Throws std::runtime_error. */
    QJsonObject loadKey() const;

    /** @brief A key's identity for the token cache: authorization server, client and platform. */
    static QString keyFingerprint(const QJsonObject &key);

private:
    struct Key {
        QString url;
        QString uaaUrl;
        QString clientId;
        QString clientSecret;
        QString fingerprint;
    };
    static Key validatedKey(const QJsonObject &key);
    /** @brief The cached access token when it is usable for @p key at @p now; empty otherwise. */
    QString cachedToken(const Key &key, qint64 now) const;
    void requestToken(const Key &key, qint64 now, const QByteArray &body, PendingReply *reply);
    void sendCompletion(const Key &key, const QString &token, const QByteArray &body, PendingReply *reply);

    PreferencesStore &m_store;
    QString m_keyFile;
    Clock m_clock;
    ServiceLimits m_limits;
};
