#pragma once

#include <QtGlobal>

/**
 * @brief Checks bytes for well-formed UTF-8 as they arrive (overlong forms, surrogates and code
 *        points above U+10FFFF are rejected). The state survives between calls, so a character
 *        split between two reads is checked as one.
 */
class Utf8Validator
{
public:
    /** @brief Number of leading bytes of @p data that are valid; @p size when all are. */
    qsizetype validPrefix(const unsigned char *data, qsizetype size)
    {
        for (qsizetype i = 0; i < size; ++i) {
            const unsigned char b = data[i];
            if (m_need == 0) {
                if (b < 0x80)
                    continue;
                m_lo = 0x80;
                m_hi = 0xBF;
                if (b >= 0xC2 && b <= 0xDF) {
                    m_need = 1;
                } else if (b == 0xE0) {
                    m_need = 2;
                    m_lo = 0xA0;
                } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
                    m_need = 2;
                } else if (b == 0xED) {
                    m_need = 2;
                    m_hi = 0x9F;
                } else if (b == 0xF0) {
                    m_need = 3;
                    m_lo = 0x90;
                } else if (b >= 0xF1 && b <= 0xF3) {
                    m_need = 3;
                } else if (b == 0xF4) {
                    m_need = 3;
                    m_hi = 0x8F;
                } else {
                    return i;
                }
            } else {
                if (b < m_lo || b > m_hi)
                    return i;
                m_lo = 0x80;
                m_hi = 0xBF;
                --m_need;
            }
        }
        return size;
    }
    /** @brief True between the bytes of one character (the input so far ends inside it). */
    bool inCharacter() const { return m_need != 0; }

    /** @brief Whole-buffer check. */
    static bool isValid(const char *data, qsizetype size)
    {
        Utf8Validator validator;
        return validator.validPrefix(reinterpret_cast<const unsigned char *>(data), size) == size
            && !validator.inCharacter();
    }

private:
    int m_need = 0;
    unsigned char m_lo = 0x80;
    unsigned char m_hi = 0xBF;
};
