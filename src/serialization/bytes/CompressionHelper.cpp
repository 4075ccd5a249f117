#include "serialization/bytes/CompressionHelper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "serialization/SerializerError.h"
#include "serialization/bytes/Buffer.h"

namespace brimvale::CompressionHelper {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 128;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

void Check(const z_stream& stream, int status) {
    if (status == Z_OK || status == Z_STREAM_END) return;
    if (status == Z_BUF_ERROR) throw SerializerError("gzip: the stream ends early");
    throw SerializerError(std::string("gzip: ") + (stream.msg ? stream.msg : zError(status)));
}

/// Feeds the input to the stream and collects what comes out, until the stream ends.
ByteArray Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush) {
    if (input.size() > Buffer::kMaxSize) throw SerializerError("gzip: the input is too large");
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    Buffer output;
    std::array<char, kChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunkSize;
        status = step(&stream, flush);
        Check(stream, status);
        output.WriteBytes({chunk.data(), kChunkSize - stream.avail_out});
    }
    return ByteArray(output.AsArraySegment());
}

} // namespace

ByteArray Compress(std::string_view data) {
    z_stream stream{};
    Check(stream, deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                               Z_DEFAULT_STRATEGY));
    const StreamCloser closer(&stream, deflateEnd);
    return Pump(stream, data, deflate, Z_FINISH);
}

ByteArray DeCompress(std::string_view data) {
    z_stream stream{};
    Check(stream, inflateInit2(&stream, kGzipWindowBits));
    const StreamCloser closer(&stream, inflateEnd);
    return Pump(stream, data, inflate, Z_NO_FLUSH);
}

} // namespace brimvale::CompressionHelper
