/*
 * Reads each preference from the store on every call and uses the program's default only when the
 * key is absent, so the next read always sees the latest write. Each getter asks for one type, so
 * a key holding another type ends in the store's PreferenceTypeError rather than the default.
 */
#include "store/Settings.h"

#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

QString Settings::selectedModel() const
{
    // A stored empty text comes back as it is; only an absent key yields "gpt-4".
    return m_store.getString(PrefKeys::selectedModel).value_or(QStringLiteral("gpt-4"));
}

QString Settings::baseUrl() const
{
    return m_store.getString(PrefKeys::baseUrl).value_or(QString());
}

QString Settings::proxyUrl() const
{
    return m_store.getString(PrefKeys::proxyUrl).value_or(QString());
}

double Settings::temperatureValue() const
{
    return m_store.getDouble(PrefKeys::temperature).value_or(1.0);
}

bool Settings::useTIRMO() const
{
    return m_store.getBool(PrefKeys::useTIRMO).value_or(false);
}

bool Settings::continueConversationEnable() const
{
    return m_store.getBool(PrefKeys::continueConversationEnable).value_or(false);
}

bool Settings::streamModeEnable() const
{
    // The stored streaming flag is not consulted while useTIRMO() is true.
    if (useTIRMO())
        return false;
    return m_store.getBool(PrefKeys::streamModeEnable).value_or(true);
}

QString Settings::tirmoKeyJson() const
{
    return m_store.getString(PrefKeys::tirmoKeyJson).value_or(QString());
}

QString Settings::openaiApiKey() const
{
    return m_store.getString(PrefKeys::openaiApiKey).value_or(QString());
}

bool Settings::ttsEnable() const
{
    return m_store.getBool(PrefKeys::ttsEnable).value_or(false);
}

bool Settings::enableEnterKeyToSend() const
{
    return m_store.getBool(PrefKeys::enableEnterKeyToSend).value_or(true);
}
