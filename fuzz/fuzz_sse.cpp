// The stream decoder on hostile bytes: the input is fed in reads of random length (the split points
// come from the input's first bytes), then the body ends. Every reply must end exactly once, stay
// within its bounds, and nothing may leak (LeakSanitizer checks at exit; QJsonDocument leaked on
// repeated keys, the JSON reader used now must not).
#include "services/SseDecoder.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Small bounds, so that the cut paths are reached with short inputs.
    ServiceLimits limits;
    limits.maxReplyBytes = 64 + data[0];
    limits.maxEventBytes = 128 + data[1];
    const unsigned seed = data[0] * 256u + data[1];
    data += 2;
    size -= 2;

    SseDecoder decoder(7, limits);
    QVector<ReplyChunk> out;
    size_t offset = 0;
    unsigned state = seed | 1u;
    while (offset < size) {
        state = state * 1103515245u + 12345u;
        const size_t piece = 1 + (state >> 16) % 97;
        const size_t length = piece < size - offset ? piece : size - offset;
        decoder.feed(reinterpret_cast<const char *>(data + offset), qsizetype(length), out);
        offset += length;
    }
    decoder.finish(out);

    int ends = 0;
    for (const ReplyChunk &chunk : out) {
        if (chunk.isEnd())
            ++ends;
        if (chunk.requestId != 7)
            __builtin_trap();
    }
    if (ends != 1 || !out.last().isEnd())
        __builtin_trap(); // every reply ends exactly once, with its last chunk
    if (decoder.replyBytes() > limits.maxReplyBytes)
        __builtin_trap();
    return 0;
}
